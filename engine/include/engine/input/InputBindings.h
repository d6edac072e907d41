#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Names of the actions keys are bound to.
namespace actions {
inline constexpr std::string_view kForward = "forward";
inline constexpr std::string_view kBack = "back";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kRight = "right";
inline constexpr std::string_view kInteract = "interact";
inline constexpr std::string_view kPause = "pause";
inline constexpr std::string_view kFullscreen = "fullscreen";
} // namespace actions

// How device look input is scaled: mouse drags and the right stick (finger drags are taken as they are).
struct LookSettings {
    float lookScale = 1.0f;
    bool invertLook = false;
    float stickLookSpeed = 600.0f; // pixels of drag per second with the stick fully over

    glm::vec2 adjust(glm::vec2 look) const {
        return glm::vec2(look.x, invertLook ? -look.y : look.y) * lookScale;
    }
};

// Which key does what, by key name ("W", "Up", "Escape", "F11", "Gamepad A"; letter case does not matter),
// and the look settings. Kept in a small JSON file the player may edit:
//     {"keys": {"W": "forward", "E": "interact", ...}, "lookScale": 1, "invertLook": false}
class InputBindings {
public:
    static InputBindings defaults();

    // The action of a key, or "" when it is not bound.
    std::string_view actionOf(std::string_view keyName) const;
    void bind(std::string_view keyName, std::string_view action);
    void unbind(std::string_view keyName);
    const std::map<std::string, std::string>& keys() const { return keys_; }

    LookSettings look;

    // On any error (a missing or broken file, an unknown action) `error` names the file and the problem and
    // these bindings stay as they were.
    bool load(const std::filesystem::path& file, std::string& error);
    bool save(const std::filesystem::path& file, std::string& error) const;
    nlohmann::json toJson() const;
    static bool fromJson(const nlohmann::json& data, InputBindings& out, std::string& error);

private:
    std::map<std::string, std::string> keys_; // lower-case key name -> action
};

} // namespace engine
