/*
 * Turns a JSON value into indented text by recursion: a value is either printed whole on one line
 * or opened as a block whose members face the same choice one level deeper. The text collects in a
 * single string passed down by reference, and keys keep their insertion order.
 */
#include "JsonLayout.h"

namespace {

constexpr std::size_t kLineWidth = 110;

std::string indent(int depth) {
    return std::string(std::size_t(depth) * 2, ' ');
}

// Nested lists count too, so [[0,1],[2,3]] passes, and so does an empty array.
bool isNumberList(const nlohmann::ordered_json& value) {
    if (!value.is_array()) return false;
    for (const auto& element : value)
        if (!element.is_number() && !isNumberList(element)) return false;
    return true;
}

} // namespace

std::string JsonLayout::write(const nlohmann::ordered_json& value) {
    std::string out;
    writeValue(value, 0, out);
    out += '\n';
    return out;
}

bool JsonLayout::fitsOnOneLine(const nlohmann::ordered_json& value) {
    // Plain values and number lists stay on one line whatever their length.
    if (!value.is_structured() || isNumberList(value)) return true;
    if (value.contains("children") || value.contains("components") || value.contains("tracks")) return false;
    // The limit applies to the compact text, before indentation and the added spaces.
    return value.dump().size() <= kLineWidth;
}

void JsonLayout::writeValue(const nlohmann::ordered_json& value, int depth, std::string& out) {
    if (fitsOnOneLine(value)) {
        // nlohmann's compact form, with a space after each separator as the scenes are written.
        std::string compact = value.dump();
        bool inString = false;
        for (std::size_t i = 0; i < compact.size(); ++i) {
            const char c = compact[i];
            out += c;
            if (c == '"' && (i == 0 || compact[i - 1] != '\\')) inString = !inString;
            if (!inString && (c == ',' || c == ':')) out += ' ';
        }
        return;
    }
    // An empty object or array never gets this far, since its two characters fit on one line.
    const bool isObject = value.is_object();
    out += isObject ? "{\n" : "[\n";
    std::size_t index = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++index) {
        out += indent(depth + 1);
        if (isObject) out += nlohmann::ordered_json(it.key()).dump() + ": ";
        writeValue(*it, depth + 1, out);
        if (index + 1 < value.size()) out += ',';
        out += '\n';
    }
    out += indent(depth) + (isObject ? "}" : "]");
}
