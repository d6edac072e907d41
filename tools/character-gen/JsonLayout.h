#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Writes scene data the way the hand-written scenes read: one object a line block, arrays of numbers and
// short objects on one line, so a prefab's diff shows which part or which key changed.
class JsonLayout {
public:
    static std::string write(const nlohmann::ordered_json& value);

private:
    static void writeValue(const nlohmann::ordered_json& value, int depth, std::string& out);
    static bool fitsOnOneLine(const nlohmann::ordered_json& value);
};
