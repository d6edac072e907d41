#pragma once

#include "support/SceneFolderFixture.h"

#include <string>
#include <vector>

namespace reflect_testing {

// A scene folder holding the miniature scenes of tests/engine/reflect/scenes/, by name.
class ReflectScenes : public testing_support::SceneFolderFixture {
protected:
    explicit ReflectScenes(const std::vector<std::string>& scenes);

    // Loads the scene now; false when it did not start.
    bool load(const std::string& scene);
    // The logged error lines that contain `fragment`.
    static std::vector<std::string> errorsWith(const std::string& fragment);

private:
    std::vector<std::string> scenes_;
};

} // namespace reflect_testing
