/*
 * Takes a full-screen ad through opening and ending on the worker's thread. play() queues start(),
 * which opens the screen and queues finish() for the end of the planned time; a button press
 * queues finish() as well. The session is shared by these tasks, so it lives until the last of
 * them is gone.
 */
#include "ads/FullScreenPlayer.h"

#include "ads/AdWorker.h"

namespace engine::ads {

void FullScreenPlayer::play(FullScreenShow show) {
    auto session = std::make_shared<Session>();
    session->show = std::move(show);
    worker_.schedule(0.0, [this, session] { start(session); });
}

void FullScreenPlayer::start(const std::shared_ptr<Session>& session) {
    const FullScreenShow& show = session->show;
    if (settings_.outcome == ShowOutcome::Fail) {
        show.failed(ShowFailure::TestFailure);
        return;
    }
    // A press comes from another thread; its ending is queued behind this start so it always follows it.
    auto endEarly = [this, session](ShowEnd end) { worker_.schedule(0.0, [this, session, end] { finish(*session, end); }); };
    std::optional<TestAdScreen::ShowId> id = screen_.open(show.view, settings_.durationSeconds, endEarly);
    if (!id) {
        show.failed(ShowFailure::AlreadyShowing);
        return;
    }
    session->id = *id;
    show.opened();
    bool watched = settings_.outcome == ShowOutcome::Complete;
    double seconds = watched ? settings_.durationSeconds : settings_.durationSeconds / 2.0;
    ShowEnd end = watched ? ShowEnd::Completed : unattendedEnd(show.view.kind);
    worker_.schedule(seconds, [this, session, end] { finish(*session, end); });
}

void FullScreenPlayer::finish(Session& session, ShowEnd end) {
    // The press and the timer can both arrive; the first closes the ad and the second does
    // nothing. Both run on the worker thread, so the flag needs no lock.
    if (session.finished) return;
    session.finished = true;
    screen_.close(session.id);
    session.show.ended(end);
}

ShowEnd FullScreenPlayer::unattendedEnd(FullScreenKind kind) const {
    bool canSkip = kind != FullScreenKind::Interstitial;
    // An interstitial cannot be skipped, so the Skip outcome closes it instead.
    return settings_.outcome == ShowOutcome::Skip && canSkip ? ShowEnd::Skipped : ShowEnd::Closed;
}

} // namespace engine::ads
