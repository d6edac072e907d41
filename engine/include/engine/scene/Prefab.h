#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

// A template object kept as scene data (one root object with its children), instantiated at run time.
// References inside it use its own ids. Prefabs live in the scene folder's prefabs/ and are named by file.
class Prefab {
public:
    Prefab(std::string name, std::filesystem::path file, nlohmann::json root)
        : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    const nlohmann::json& root() const { return root_; }

private:
    std::string name_;
    std::filesystem::path file_;
    nlohmann::json root_;
};

} // namespace engine
