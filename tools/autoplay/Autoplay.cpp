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

struct ChapterResult {
    bool cleared = false;
    std::string problem;
};

// "{set}" in a retry's text becomes the letter of the try after `catches` catches.
std::string forTry(std::string text, int catches) {
    const std::string letter(1, char('a' + catches - 1));
    for (std::size_t at = text.find("{set}"); at != std::string::npos; at = text.find("{set}"))
        text.replace(at, 5, letter);
    return text;
}

RouteStep forTry(RouteStep step, int catches) {
    for (std::string* text : {&step.path, &step.prompt, &step.target, &step.avoid})
        *text = forTry(*text, catches);
    return step;
}

// One capture and the next try up to where it happened: the walk into the hunter, the tries screen's
// choice, then the retry objectives with that try's keys.
void playCapture(Bot& bot, const Route& route, int catches, float start, std::string& doing,
                 std::ostream& out) {
    const std::string chapter = "chapter " + std::to_string(route.chapter);
    doing = "caught on try " + std::to_string(catches + 1);
    for (const RouteStep& step : route.caught.steps)
        bot.perform(step);
    const int left = 4 - (catches + 1);
    out << chapter << " [caught] " << doing << ", ";
    if (route.caught.countsTries)
        out << left << (left == 1 ? " try" : " tries") << " left";
    else
        out << "the chapter starts again";
    out << " (" << seconds(bot.gameTime() - start) << ")" << std::endl;
    for (const Objective& retry : route.caught.retry) {
        const std::string name = forTry(retry.name, catches + 1);
        doing = name + (route.caught.countsTries ? " (try " + std::to_string(catches + 2) + ")"
                                                 : " (after catch " + std::to_string(catches + 1) + ")");
        for (const RouteStep& step : retry.steps)
            bot.perform(forTry(step, catches + 1));
        out << chapter << (route.caught.countsTries ? " [try " : " [after catch ")
            << (route.caught.countsTries ? catches + 2 : catches + 1) << "] " << name << " ("
            << seconds(bot.gameTime() - start) << ")" << std::endl;
    }
}

ChapterResult playChapter(Bot& bot, const Route& route, int captures, std::ostream& out) {
    const std::string chapter = "chapter " + std::to_string(route.chapter);
    ChapterResult result;
    const float start = bot.gameTime();
    const int capturesBefore = bot.captures();
    std::size_t done = 0;
    int catches = 0;
    std::string doing;
    try {
        for (const Objective& objective : route.objectives) {
            for (; objective.name == route.caught.before && catches < captures; ++catches)
                playCapture(bot, route, catches, start, doing, out);
            doing = objective.name;
            for (const RouteStep& step : objective.steps)
                bot.perform(step);
            ++done;
            out << chapter << " [" << done << "/" << route.objectives.size() << "] " << objective.name << " ("
                << seconds(bot.gameTime() - start) << ")" << std::endl;
        }
        result.cleared = true;
        if (!route.unlocks.empty() && !bot.isPressable(route.unlocks))
            result.problem = "the menu does not show " + route.unlocks + " open";
    } catch (const BotStuck& stuck) {
        result.problem =
            "stuck at \"" + (doing.empty() ? std::string("the start") : doing) + "\": " + stuck.what();
    }
    const int caught = bot.captures() - capturesBefore;
    out << "summary: " << chapter << " " << (result.cleared ? "cleared" : "not cleared") << ", game time "
        << seconds(bot.gameTime() - start) << ", tries used " << (route.caught.countsTries ? caught : 0)
        << ", hints bought 0";
    if (!route.caught.countsTries && caught > 0)
        out << ", caught " << caught << (caught == 1 ? " time" : " times");
    if (!route.unlocks.empty() && result.problem.empty())
        out << ", the menu shows " << route.unlocks << " open";
    if (!route.cleared.empty() && result.problem.empty()) out << ", " << route.cleared;
    if (!result.problem.empty()) out << "; " << result.problem;
    out << std::endl;
    return result;
}

} // namespace

bool AutoplaySettings::chaptersFor(const std::string& choice, AutoplaySettings& settings,
                                   std::string& error) {
    std::vector<int>& chapters = settings.chapters;
    const std::vector<std::string> names{"chapter1", "chapter2", "chapter3"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (choice == names[i]) {
            chapters.clear();
            for (std::size_t c = 1; c <= i + 1; ++c)
                chapters.push_back(int(c));
            settings.opensEarlierChapters = i > 0;
            return true;
        }
    if (choice == "all") {
        chapters = {1, 2, 3};
        return true;
    }
    error = "--autoplay takes chapter1, chapter2, chapter3 or all, not \"" + choice + "\"";
    return false;
}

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
        ChapterResult result = playChapter(bot, route, asked ? settings.captures : 0, out);
        if (!result.cleared || !result.problem.empty()) return 1;
    }
    return 0;
}

} // namespace autoplay
