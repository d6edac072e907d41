/*
 * Maps key names to actions, along with the look settings, and moves both to and from a JSON file.
 * Key names are folded to lower case on the way in and on look-up, so the table ignores case.
 * Loading parses the file, checks it against the known actions and settings, and replaces the
 * current bindings only when everything passed. Saving goes through a second file that is then
 * renamed.
 */
#include "engine/input/InputBindings.h"

#include "engine/core/DataFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

namespace engine {
namespace {

using Json = nlohmann::json;

// The actions a bindings file may name; one missing here is refused by fromJson even if defaults()
// binds it.
constexpr std::array kActions = {actions::kForward,  actions::kBack,  actions::kLeft,      actions::kRight,
                                 actions::kInteract, actions::kPause, actions::kFullscreen};

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool isAction(std::string_view name) {
    return std::find(kActions.begin(), kActions.end(), name) != kActions.end();
}

std::string knownActions() {
    std::string list;
    for (std::string_view action : kActions)
        list += (list.empty() ? "" : ", ") + std::string(action);
    return list;
}

} // namespace

InputBindings InputBindings::defaults() {
    InputBindings bindings;
    // Several keys may share an action, but a key has one action: a second row for the same key
    // would replace the first.
    const std::pair<const char*, std::string_view> keys[] = {
        {"W", actions::kForward},     {"Up", actions::kForward},
        {"S", actions::kBack},        {"Down", actions::kBack},
        {"A", actions::kLeft},        {"Left", actions::kLeft},
        {"D", actions::kRight},       {"Right", actions::kRight},
        {"E", actions::kInteract},    {"Gamepad A", actions::kInteract},
        {"Escape", actions::kPause},  {"Gamepad Start", actions::kPause},
        {"F11", actions::kFullscreen}};
    for (const auto& [key, action] : keys)
        bindings.bind(key, action);
    return bindings;
}

// An unbound key gives an empty view. Otherwise the view points into the table, so it must not be
// kept past a rebind or unbind of that key.
std::string_view InputBindings::actionOf(std::string_view keyName) const {
    const auto found = keys_.find(lowerCase(keyName));
    return found == keys_.end() ? std::string_view() : std::string_view(found->second);
}

// Takes any action text; fromJson does its own check before calling this.
void InputBindings::bind(std::string_view keyName, std::string_view action) {
    keys_[lowerCase(keyName)] = std::string(action);
}

void InputBindings::unbind(std::string_view keyName) {
    keys_.erase(lowerCase(keyName));
}

// Names written here must match those fromJson accepts, which refuses unknown ones. Keys come out
// in lower case, "Gamepad A" as "gamepad a".
Json InputBindings::toJson() const {
    return {{"keys", keys_},
            {"lookScale", look.lookScale},
            {"invertLook", look.invertLook},
            {"stickLookSpeed", look.stickLookSpeed}};
}

bool InputBindings::fromJson(const Json& data, InputBindings& out, std::string& error) {
    if (!data.is_object()) {
        error = "expected an object with \"keys\"";
        return false;
    }
    InputBindings read = out; // what the file leaves out stays as it was
    for (const auto& [key, value] : data.items()) {
        if (key == "keys") {
            if (!value.is_object()) {
                error = "\"keys\" must map key names to actions";
                return false;
            }
            // A "keys" object replaces the whole table: one that lists just "E" leaves a single
            // binding. A file without "keys" keeps them all.
            read.keys_.clear();
            for (const auto& [keyName, action] : value.items()) {
                // The type test comes first because get<std::string>() throws on a value that is
                // not a string.
                if (!action.is_string() || !isAction(action.get<std::string>())) {
                    error = "key \"" + keyName + "\": " + JsonText::brief(action) + " is not an action (" +
                            knownActions() + ")";
                    return false;
                }
                // "W" and "w" in one file land on the same entry, and the one visited later wins.
                read.bind(keyName, action.get<std::string>());
            }
        } else if (key == "lookScale" || key == "stickLookSpeed") {
            float speed = 0.0f;
            std::string ignored;
            if (!toNumber(value, speed, ignored) || speed <= 0.0f) {
                error = "\"" + key + "\" must be a number above 0 and at most " +
                        numberText(std::numeric_limits<float>::max());
                return false;
            }
            (key == "lookScale" ? read.look.lookScale : read.look.stickLookSpeed) = speed;
        } else if (key == "invertLook") {
            if (!value.is_boolean()) {
                error = "\"invertLook\" must be true or false";
                return false;
            }
            read.look.invertLook = value.get<bool>();
        } else {
            error = "unknown setting \"" + key + "\" (keys, lookScale, invertLook, stickLookSpeed)";
            return false;
        }
    }
    out = std::move(read);
    return true;
}

bool InputBindings::load(const std::filesystem::path& file, std::string& error) {
    Json data;
    if (!DataFile::readJson(file, DataFile::kBindings, data, error)) return false;
    if (!fromJson(data, *this, error)) {
        // fromJson knows nothing of the file, so its name is put in front here.
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool InputBindings::save(const std::filesystem::path& file, std::string& error) const {
    // Written beside and renamed over, so a crash mid-write leaves the old file whole.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, which some platforms refuse on an
        // open file.
        std::ofstream out(temporary, std::ios::trunc);
        out << toJson().dump(2) << '\n';
        if (!out) {
            error = temporary.string() + ": cannot be written";
            return false;
        }
    }
    // With an error_code, a failed rename is reported through `error` like the other failures and
    // does not throw.
    std::error_code failure;
    std::filesystem::rename(temporary, file, failure);
    if (failure) {
        error = file.string() + ": " + failure.message();
        return false;
    }
    return true;
}

} // namespace engine
