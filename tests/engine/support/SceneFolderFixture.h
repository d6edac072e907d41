#pragma once

#include "support/EngineFixture.h"

#include <filesystem>
#include <string>

namespace testing_support {

// An engine whose scene folder is a fresh temporary directory the test writes files into.
class SceneFolderFixture : public EngineFixture {
protected:
    SceneFolderFixture();
    ~SceneFolderFixture() override;

    void write(const std::string& relative, const std::string& text);
    // Copies a scene file kept with the suites, such as "nav/scenes/Yard.json" (under tests/engine), into
    // the folder under its own file name.
    void copyScene(const std::string& suiteFile);
    // Writes build.json listing `scenes` and points the engine at the folder.
    void useFolder(const std::string& scenesJsonArray);

    std::filesystem::path root_;
};

} // namespace testing_support
