#include "autoplay/Autoplay.h"

#include "autoplay/Bot.h"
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

ChapterResult playChapter(Bot& bot, const Route& route, std::ostream& out) {
    const std::string chapter = "chapter " + std::to_string(route.chapter);
    ChapterResult result;
    const float start = bot.gameTime();
    const int capturesBefore = bot.captures();
    std::size_t done = 0;
    try {
        for (const Objective& objective : route.objectives) {
            for (const RouteStep& step : objective.steps) bot.perform(step);
            ++done;
            out << chapter << " [" << done << "/" << route.objectives.size() << "] " << objective.name << " ("
                << seconds(bot.gameTime() - start) << ")" << std::endl;
        }
        result.cleared = true;
        if (!route.unlocks.empty() && !bot.isPressable(route.unlocks))
            result.problem = "the menu does not show " + route.unlocks + " open";
    } catch (const BotStuck& stuck) {
        const std::string step = done < route.objectives.size() ? route.objectives[done].name : "the end";
        result.problem = "stuck at \"" + step + "\": " + stuck.what();
    }
    out << "summary: " << chapter << " " << (result.cleared ? "cleared" : "not cleared")
        << ", game time " << seconds(bot.gameTime() - start) << ", tries used " << bot.captures() - capturesBefore
        << ", hints bought 0";
    if (!route.unlocks.empty() && result.problem.empty()) out << ", the menu shows " << route.unlocks << " open";
    if (!result.problem.empty()) out << "; " << result.problem;
    out << std::endl;
    return result;
}

} // namespace

bool AutoplaySettings::chaptersFor(const std::string& choice, std::vector<int>& chapters, std::string& error) {
    const std::vector<std::string> names{"chapter1", "chapter2", "chapter3"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (choice == names[i]) {
            chapters.clear();
            for (std::size_t c = 1; c <= i + 1; ++c) chapters.push_back(int(c));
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
    std::vector<Route> routes;
    for (int chapter : settings.chapters) {
        Route route;
        std::string error;
        if (!Route::load(settings.routes / ("chapter" + std::to_string(chapter) + ".json"), route, error)) {
            out << "autoplay: " << error << std::endl;
            return 2;
        }
        routes.push_back(std::move(route));
    }
    if (settings.chapters.size() > 1 && settings.chapters.front() == 1)
        out << "autoplay: chapters open in order, so chapter 1 is played first" << std::endl;
    Bot bot(console, engine, settings.paced);
    for (const Route& route : routes) {
        bot.watchForCaptures(route.capture);
        ChapterResult result = playChapter(bot, route, out);
        if (!result.cleared || !result.problem.empty()) return 1;
    }
    return 0;
}

} // namespace autoplay
