/*
 * Renders a JSON value as brief text: scalars print with long strings cut, while containers print
 * one level deep with nested ones collapsed to placeholders.
 */
#include "engine/core/JsonText.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string scalar(const Json& value, std::size_t maxLength) {
    // The cut counts bytes and may split a UTF-8 sequence; the replace handler then emits a
    // replacement character where the default one would throw.
    if (value.is_string() && value.get_ref<const std::string&>().size() > maxLength)
        return Json(value.get_ref<const std::string&>().substr(0, maxLength))
                   .dump(-1, ' ', false, Json::error_handler_t::replace);
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string shallow(const Json& value, std::size_t maxLength) {
    if (value.is_array()) return "[...]";
    if (value.is_object()) return "{...}";
    return scalar(value, maxLength);
}

} // namespace

std::string JsonText::brief(const Json& value, std::size_t maxLength) {
    if (!value.is_structured()) {
        std::string text = scalar(value, maxLength);
        return text.size() > maxLength + 2 ? text.substr(0, maxLength) + "..." : text;
    }
    const bool array = value.is_array();
    std::string text(1, array ? '[' : '{');
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        // Tested before each element, so the last one added can carry the text past maxLength, and
        // the marker appears only when elements remain.
        if (text.size() > maxLength) {
            text += ",...";
            break;
        }
        if (!first) text += ',';
        first = false;
        if (!array) text += scalar(Json(it.key()), maxLength) + ':';
        text += shallow(*it, maxLength);
    }
    text += array ? ']' : '}';
    return text;
}

} // namespace engine
