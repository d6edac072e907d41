// Checks the scenes of a scene folder before they ship: scene-check [--list] FOLDER [SCENE...]
// With no scene named, every scene of the folder's build list. Exit status 0 when nothing is wrong.

#include "SceneCheck.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    bool list = false;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--list")
            list = true;
        else
            arguments.push_back(argument);
    }
    if (arguments.empty()) {
        std::cerr << "usage: scene-check [--list] FOLDER [SCENE...]\n";
        return 2;
    }
    scene_check::SceneChecker checker;
    std::string error;
    if (!checker.open(arguments.front(), error)) {
        std::cerr << error << "\n";
        return 2;
    }
    std::vector<std::string> scenes(arguments.begin() + 1, arguments.end());
    if (scenes.empty()) scenes = checker.buildList();

    std::size_t problems = 0;
    for (const std::string& scene : scenes) {
        const scene_check::SceneReport report = checker.check(scene);
        if (list)
            for (const std::string& line : report.checked)
                std::cout << "checked " << line << "\n";
        for (const std::string& line : report.problems)
            std::cout << line << "\n";
        problems += report.problems.size();
    }
    std::cout << scenes.size() << " scene" << (scenes.size() == 1 ? "" : "s") << " checked, " << problems
              << " problem" << (problems == 1 ? "" : "s") << "\n";
    return problems == 0 ? 0 : 1;
}
