#pragma once

#include "engine/ads/TestAdScreen.h"
#include "engine/ads/TestAdSettings.h"

#include <functional>
#include <memory>

namespace engine::ads {

class AdWorker;

enum class ShowFailure { TestFailure, AlreadyShowing };

// One request to put a full-screen ad up. Every callback runs on the network's worker thread.
struct FullScreenShow {
    FullScreenAdView view;
    std::function<void()> opened;
    std::function<void(ShowEnd)> ended;
    std::function<void(ShowFailure)> failed;
};

// Plays full-screen test ads for one network: opens them on the shared screen, ends them by the outcome
// setting after the duration (half of it for a skip or a close), or earlier when the player presses a button.
class FullScreenPlayer {
public:
    FullScreenPlayer(AdWorker& worker, TestAdScreen& screen, const TestAdSettings& settings)
        : worker_(worker), screen_(screen), settings_(settings) {}

    void play(FullScreenShow show);

private:
    struct Session {
        FullScreenShow show;
        TestAdScreen::ShowId id = 0;
        bool finished = false;
    };

    void start(const std::shared_ptr<Session>& session);
    void finish(Session& session, ShowEnd end);
    ShowEnd unattendedEnd(FullScreenKind kind) const;

    AdWorker& worker_;
    TestAdScreen& screen_;
    const TestAdSettings& settings_;
};

} // namespace engine::ads
