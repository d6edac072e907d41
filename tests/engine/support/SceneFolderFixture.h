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
    // Writes build.json listing `scenes` and points the engine at the folder.
    void useFolder(const std::string& scenesJsonArray);

    std::filesystem::path root_;
};

} // namespace testing_support
