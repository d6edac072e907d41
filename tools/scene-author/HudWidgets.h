#pragma once

#include "SceneBuilder.h"

#include <string>

namespace scene_author::hud {

// Where an element sits in its parent, in the 1280 x 720 reference pixels the canvases scale from, with y
// downwards: anchor (0, 0) is the top-left corner.
struct Rect {
    Json anchorMin = Json::array({0.5, 0.5});
    Json anchorMax = Json::array({0.5, 0.5});
    Json pivot = Json::array({0.5, 0.5});
    Json size = Json::array({100, 100});
    Json position = Json::array({0, 0});
};

Rect stretch();
// A box of `w` x `h` centred at (x, y) from the anchor point (ax, ay) of its parent.
Rect anchored(double ax, double ay, double w, double h, double x, double y);
// Stretched between two anchor points, inset by nothing.
Rect spanning(double minX, double minY, double maxX, double maxY);

namespace colors {
inline constexpr Color ink{0.91, 0.87, 0.79, 1.0};
inline constexpr Color dim{0.62, 0.58, 0.52, 1.0};
inline constexpr Color blood{0.75, 0.1, 0.08, 1.0};
inline constexpr Color plate{0.06, 0.05, 0.05, 0.72};
inline constexpr Color card{0.08, 0.06, 0.06, 0.94};
inline constexpr Color veil{0.0, 0.0, 0.0, 0.72};
inline constexpr Color action{0.36, 0.12, 0.09, 0.95};
inline constexpr Color quiet{0.2, 0.18, 0.17, 0.95};
} // namespace colors

Object& element(Object& parent, const std::string& name, const Rect& r);
Object& image(Object& parent, const std::string& name, const Rect& r, Color color, bool raycastTarget = true);
// A white icon of assets/ui tinted by `color`; it never catches a touch itself.
Object& icon(Object& parent, const std::string& name, const std::string& sprite, const Rect& r, Color color);
// A text whose words come from the string tables by `key`; `english` stands until the table is read.
Object& label(Object& parent, const std::string& key, const std::string& english, int fontSize,
              const Rect& r = stretch());

Json call(int target, const std::string& method);
Json call(int target, const std::string& method, const Json& argument);
Object& button(Object& parent, const std::string& name, const Rect& r, Color color, Json onClick);
// A wide button with a localized caption.
Object& textButton(Object& parent, const std::string& name, const std::string& key,
                   const std::string& english, double y, Color color, Json onClick);

Object& canvas(SceneBuilder& scene, const std::string& name, int sortingOrder);
// A screen that blocks every touch below it: a veil over everything and a card in the middle.
Object& modalScreen(Object& canvasRoot, const std::string& name, Object*& cardOut, double cardHeight);

} // namespace scene_author::hud
