/*
 * Plays chapters from route files through a bot and writes progress and a summary to a stream. The
 * entry point takes the chapters in order, loads a route for each, tells the bot which screens to
 * count and hands both to a per-chapter player, or uses the guided player instead of a route. The
 * per-chapter player performs the objectives in turn, walking first the catches asked for before
 * each one. A catch leads to a retry, with texts rewritten for that try, or to a restart and a
 * replay. A stuck bot throws, which ends the chapter and becomes the problem in its summary.
 */
#include "autoplay/Autoplay.h"

#include "autoplay/Bot.h"
#include "autoplay/GuidedPlayer.h"
#include "autoplay/Route.h"

#include <cstdio>
#include <ostream>

namespace autoplay {
namespace {

std::string seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", double(value));
    return text;
}

// `cleared` means that every objective was performed. `problem` can be set even then, when the
// menu does not show the unlock.
struct ChapterResult {
    bool cleared = false;
    std::string problem;
};

// The `tries`-th of the words "A|B|C", empty past the last.
std::string wordFor(const std::string& words, int tries) {
    // Skips `tries` - 1 separators: in "A|B|C", 2 gives "B", while 4 runs out of separators and
    // gives an empty string.
    std::size_t from = 0;
    for (int i = 1; i < tries && from != std::string::npos; ++i) {
        from = words.find('|', from);
        if (from != std::string::npos) ++from;
    }
    return from == std::string::npos ? std::string() : words.substr(from, words.find('|', from) - from);
}

// In a retry's text, "{set}" becomes the letter of the try after `tries` tries taken, "{catch}" its number
// and "{catch:A|B|C}" the word at that place.
std::string forTry(std::string text, int tries) {
    // One try taken gives "a", two give "b". A text used with 0 tries must hold no "{set}", as no
    // letter stands for it.
    const std::string letter(1, char('a' + tries - 1));
    for (std::size_t at = text.find("{set}"); at != std::string::npos; at = text.find("{set}"))
        text.replace(at, 5, letter);
    static const std::string open = "{catch";
    // With 2 tries taken, "{catch:red|blue}" becomes "blue" and a bare "{catch}" becomes "2".
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open)) {
        const std::size_t close = text.find('}', at);
        // An unclosed token would be found again for ever, so the rest of the text stays as it is.
        if (close == std::string::npos) break;
        const std::string words = text.substr(at + open.size(), close - at - open.size());
        const std::string word =
            !words.empty() && words.front() == ':' ? wordFor(words.substr(1), tries) : std::to_string(tries);
        text.replace(at, close - at + 1, word);
    }
    return text;
}

// The step comes by value, so the route's own copy keeps its placeholders for the next try.
RouteStep forTry(RouteStep step, int tries) {
    for (std::string* text : {&step.path, &step.prompt, &step.target, &step.avoid})
        *text = forTry(*text, tries);
    return step;
}

std::string times(int count) {
    return std::to_string(count) + (count == 1 ? " time" : " times");
}

// One chapter's route played through, with the catches asked for walked on the route's capture paths in
// turn. A catch that starts the chapter over plays the route again from its restart, and the catches still
// asked for come where their paths say, in the replay too.
class ChapterPlay {
public:
    ChapterPlay(Bot& bot, const Route& route, int captures, std::ostream& out)
        : bot_(bot), route_(route), asked_(captures), out_(out),
          chapter_("chapter " + std::to_string(route.chapter)), start_(bot.gameTime()),
          capturesBefore_(bot.captures()), hintsBefore_(bot.hintsBought()) {}

    ChapterResult play() {
        ChapterResult result;
        try {
            for (const Objective& objective : route_.objectives) {
                // A replay begun by a catch stops just short of this objective, so it is still the
                // next one to perform.
                capturesBefore(objective);
                perform(objective, 0);
                ++done_;
                out_ << chapter_ << " [" << done_ << "/" << route_.objectives.size() << "] " << objective.name
                     << " (" << elapsed() << ")" << std::endl;
            }
            result.cleared = true;
            if (!route_.unlocks.empty() && !bot_.isPressable(route_.unlocks))
                result.problem = "the menu does not show " + route_.unlocks + " open";
        } catch (const BotStuck& stuck) {
            result.problem =
                "stuck at \"" + (doing_.empty() ? std::string("the start") : doing_) + "\": " + stuck.what();
        }
        summarise(result);
        return result;
    }

private:
    std::string elapsed() const { return seconds(bot_.gameTime() - start_); }

    void perform(const Objective& objective, int tries, const std::string& label = std::string()) {
        // Set before the steps run, so that a BotStuck thrown by one of them is reported under
        // this name.
        doing_ = forTry(objective.name, tries) + label;
        for (const RouteStep& step : objective.steps)
            bot_.perform(tries > 0 ? forTry(step, tries) : step);
    }

    // Takes the paths in turn: two paths and three catches asked for give first, second, first. A
    // path whose objective has not come yet holds back those after it. `catches_` is read afresh
    // each round, since a replay inside playCapture can walk further catches.
    void capturesBefore(const Objective& objective) {
        while (catches_ < asked_ && !route_.caught.empty()) {
            const CapturePath& path = route_.caught[std::size_t(catches_) % route_.caught.size()];
            if (path.before != objective.name) return;
            playCapture(path);
        }
    }

    void playCapture(const CapturePath& path) {
        // Counted before anything is played, so that a replay begun by this catch does not walk it
        // again.
        ++catches_;
        doing_ = "caught on try " + std::to_string(triesTaken_ + 1);
        for (const RouteStep& step : path.steps)
            bot_.perform(step);
        // Its steps waited for what shows the catch; the game may strike again before it starts over.
        if (!path.shows.empty()) ++caughtUnseen_;
        out_ << chapter_ << " [caught] " << doing_ << ", ";
        std::string refused;
        // An empty `refused` means that the chance was granted or that none was asked for.
        if (path.chance) refused = bot_.askForChance(*path.chance);
        if (path.countsTries && refused.empty()) {
            ++triesTaken_;
            // The first counted catch leaves 3 of the 4 tries; its retry is labelled try 2 and
            // picks its texts with 1.
            const int left = kTries - triesTaken_;
            out_ << left << (left == 1 ? " try" : " tries") << " left (" << elapsed() << ")" << std::endl;
            for (const Objective& retry : path.retry)
                playRetry(retry, " [try " + std::to_string(triesTaken_ + 1) + "] ", triesTaken_);
            return;
        }
        if (!refused.empty()) out_ << "another chance refused (" << refused << " shows), ";
        out_ << "the chapter starts again (" << elapsed() << ")" << std::endl;
        ++startedOver_;
        triesTaken_ = 0;
        const std::string label = " [after catch " + std::to_string(catches_) + "] ";
        // These retries go by `catches_`, which keeps rising over restarts, because `triesTaken_`
        // has just gone back to 0.
        if (!path.retry.empty() && refused.empty()) {
            for (const Objective& retry : path.retry)
                playRetry(retry, label, catches_);
            return;
        }
        // Reached when the path has no retry of its own or the chance was refused; the route must
        // then have a restart. Zero tries leaves the steps as written.
        playRetry(route_.restart->start, label, 0);
        replay(path.before, label);
    }

    void playRetry(const Objective& objective, const std::string& label, int tries) {
        const std::string name = forTry(objective.name, tries);
        perform(objective, tries, label);
        out_ << chapter_ << label << name << " (" << elapsed() << ")" << std::endl;
    }

    // The route's objectives from the restart's up to the one named `until`, with the catches still asked
    // for on the way.
    void replay(const std::string& until, const std::string& label) {
        // `until` is tested before the restart's objective, so when both are the same nothing is
        // replayed. The objective `until` itself is left to the caller.
        bool replaying = false;
        for (const Objective& objective : route_.objectives) {
            if (objective.name == until) return;
            replaying = replaying || objective.name == route_.restart->from;
            if (!replaying) continue;
            capturesBefore(objective);
            playRetry(objective, label, 0);
        }
    }

    void summarise(const ChapterResult& result) {
        // The bot counts catches on the route's capture screen; those on other screens are added
        // here. Five catches, one of which started the chapter over, are reported as 4 tries used.
        const int caught = bot_.captures() - capturesBefore_ + caughtUnseen_;
        out_ << "summary: " << chapter_ << " " << (result.cleared ? "cleared" : "not cleared")
             << ", game time " << elapsed() << ", tries used " << caught - startedOver_ << ", hints bought "
             << bot_.hintsBought() - hintsBefore_;
        if (startedOver_ > 0) out_ << ", caught " << times(caught);
        if (!route_.unlocks.empty() && result.problem.empty())
            out_ << ", the menu shows " << route_.unlocks << " open";
        if (!route_.cleared.empty() && result.problem.empty()) out_ << ", " << route_.cleared;
        if (!result.problem.empty()) out_ << "; " << result.problem;
        out_ << std::endl;
    }

    // The tries a chapter gives.
    static constexpr int kTries = 4;

    Bot& bot_;
    const Route& route_;
    const int asked_;
    std::ostream& out_;
    const std::string chapter_;
    const float start_;
    // One bot plays several chapters and its counts run on, so the summary subtracts where they
    // stood at this chapter's start.
    const int capturesBefore_;
    const int hintsBefore_;
    std::size_t done_ = 0;
    int catches_ = 0;
    // Tries taken since the chapter last started: they choose the try's keys and copies.
    int triesTaken_ = 0;
    int startedOver_ = 0;
    // Catches on paths whose catch is not the route's capture screen.
    int caughtUnseen_ = 0;
    std::string doing_;
};

} // namespace

bool AutoplaySettings::chaptersFor(const std::string& choice, AutoplaySettings& settings,
                                   std::string& error) {
    std::vector<int>& chapters = settings.chapters;
    const std::vector<std::string> names{"chapter1", "chapter2", "chapter3"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (choice == names[i]) {
            // "chapter3" gives 1, 2, 3 and marks the first two as mere openers; "chapter1" gives 1
            // alone.
            chapters.clear();
            for (std::size_t c = 1; c <= i + 1; ++c)
                chapters.push_back(int(c));
            settings.opensEarlierChapters = i > 0;
            return true;
        }
    if (choice == "all") {
        // The same list as for "chapter3", but without the flag set here, so each chapter counts
        // as asked for.
        chapters = {1, 2, 3};
        return true;
    }
    error = "--autoplay takes chapter1, chapter2, chapter3 or all, not \"" + choice + "\"";
    return false;
}

// Stops at the first chapter that fails: 2 when its route does not load, 1 when it is not cleared
// or its unlock does not show.
int playChapters(engine::Console& console, engine::Engine& engine, const AutoplaySettings& settings,
                 std::ostream& out) {
    if (settings.opensEarlierChapters)
        out << "autoplay: chapters open in order and a fresh store has only chapter 1 open, so the chapters "
               "before "
               "the one asked for are played first"
            << std::endl;
    if (settings.guided)
        out << "autoplay: guided: no route for the chapters asked for, only the objective panels, a hint "
               "bought for every step and the prompts"
            << (settings.opensEarlierChapters ? "; the chapters before them follow their routes" : "")
            << std::endl;
    Bot bot(console, engine, settings.paced);
    for (int chapter : settings.chapters) {
        // The chapters played only to open a later one are played straight through.
        const bool asked = !settings.opensEarlierChapters || chapter == settings.chapters.back();
        if (asked && settings.guided) {
            if (!GuidedPlayer(bot, out).play(chapter)) return 1;
            continue;
        }
        // Each route is read when its chapter comes, so that the chapters before a missing one still play.
        Route route;
        std::string error;
        if (!Route::load(settings.routes / ("chapter" + std::to_string(chapter) + ".json"), route, error)) {
            out << "summary: chapter " << chapter << " not played; " << error << std::endl;
            return 2;
        }
        bot.watchForCaptures(route.capture);
        bot.watchForHints(route.hintBuy, route.hintShown);
        ChapterResult result = ChapterPlay(bot, route, asked ? settings.captures : 0, out).play();
        // A cleared chapter with a problem fails too, since the next one has to be open in the
        // menu.
        if (!result.cleared || !result.problem.empty()) return 1;
    }
    return 0;
}

} // namespace autoplay
