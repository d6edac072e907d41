#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Console;
class Engine;
} // namespace engine

namespace autoplay {

// What `--autoplay` asks for: the chapters to play in order, where their routes are, and whether a watcher
// wants real-time frames.
struct AutoplaySettings {
    std::vector<int> chapters;
    std::filesystem::path routes;
    bool paced = false;
    int captures = 0; // the tries on which the bot lets the hunter catch it, from the first, in the chapter
                      // asked for
    bool opensEarlierChapters = false; // a later chapter was asked for, so the ones before it play first
    // The chapters asked for are played with no route, by the objective panels, hints and prompts only; the
    // ones played first to open them still follow their routes.
    bool guided = false;

    // "chapter1", "chapter2", "chapter3" or "all". Chapters open only in order, and a fresh store has only
    // the first open, so asking for a later chapter plays the ones before it first.
    static bool chaptersFor(const std::string& choice, AutoplaySettings& settings, std::string& error);
};

// Plays the chapters from the menu through the console's inputs, printing a line per objective and a summary
// per chapter to `out`. 0 when every chapter was cleared and the menu shows the next one open.
int playChapters(engine::Console& console, engine::Engine& engine, const AutoplaySettings& settings,
                 std::ostream& out);

} // namespace autoplay
