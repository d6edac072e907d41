/*
 * Turns rectangles, colours and texts into scene objects with UI components stored as JSON. The
 * builders stack: element makes the object and its RectTransform, image and label add to that,
 * button adds to image, and textButton and modalScreen combine them. Each returns the object it
 * made, so a caller can still adjust a component afterwards, as the screen titles do with their
 * font style.
 */
#include "HudWidgets.h"

namespace scene_author::hud {

Rect stretch() {
    return spanning(0, 0, 1, 1);
}

// Both anchors are the same point, so the size is absolute and does not follow the parent. A 520 x
// 400 card centred in 1280 x 720 covers 380 to 900 across and 160 to 560 down.
Rect anchored(double ax, double ay, double w, double h, double x, double y) {
    return {Json::array({num(ax), num(ay)}), Json::array({num(ax), num(ay)}), Json::array({0.5, 0.5}),
            Json::array({num(w), num(h)}), Json::array({num(x), num(y)})};
}

// Here the anchors lie apart and the size is zero, so the box takes its extent from the parent
// alone and grows with it.
Rect spanning(double minX, double minY, double maxX, double maxY) {
    return {Json::array({num(minX), num(minY)}), Json::array({num(maxX), num(maxY)}), Json::array({0.5, 0.5}),
            Json::array({0, 0}), Json::array({0, 0})};
}

Object& element(Object& parent, const std::string& name, const Rect& r) {
    Object& o = parent.child(name);
    Json& rt = o.add("RectTransform");
    rt["anchorMin"] = r.anchorMin;
    rt["anchorMax"] = r.anchorMax;
    rt["pivot"] = r.pivot;
    rt["sizeDelta"] = r.size;
    rt["anchoredPosition"] = r.position;
    return o;
}

Object& image(Object& parent, const std::string& name, const Rect& r, Color color, bool raycastTarget) {
    Object& o = element(parent, name, r);
    Json& img = o.add("Image");
    img["color"] = rgba(color);
    // The flag is written only to turn touches off; without it the image catches them.
    if (!raycastTarget) img["raycastTarget"] = false;
    return o;
}

Object& icon(Object& parent, const std::string& name, const std::string& sprite, const Rect& r, Color color) {
    Object& o = image(parent, name, r, color, false);
    o.component("Image")["sprite"] = sprite;
    return o;
}

Object& label(Object& parent, const std::string& key, const std::string& english, int fontSize,
              const Rect& r) {
    Object& o = element(parent, "Label", r);
    Json& t = o.add("Text");
    t["text"] = english;
    t["fontSize"] = fontSize;
    t["color"] = rgba(colors::ink);
    t["alignment"] = "MiddleCenter";
    t["raycastTarget"] = false;
    // With an empty key no LocalizedText is added, and the given text stays as it is.
    if (!key.empty()) o.add("LocalizedText")["key"] = key;
    return o;
}

// `target` is an object id and `method` has the form "Component.Method". This form leaves the
// argument entry out altogether instead of writing a null.
Json call(int target, const std::string& method) {
    return Json{{"target", target}, {"method", method}};
}

Json call(int target, const std::string& method, const Json& argument) {
    return Json{{"target", target}, {"method", method}, {"argument", argument}};
}

Object& button(Object& parent, const std::string& name, const Rect& r, Color color, Json onClick) {
    Object& o = image(parent, name, r, color);
    Json& b = o.add("Button");
    b["transition"] = "ColorTint";
    // The state colours are factors on the image's colour, so white leaves it unchanged.
    // Highlighting a button with red 0.36 gives 0.36 x 1.25 = 0.45.
    b["normalColor"] = Json::array({1, 1, 1, 1});
    b["highlightedColor"] = Json::array({1.25, 1.12, 1.1, 1});
    b["pressedColor"] = Json::array({0.55, 0.5, 0.5, 1});
    b["disabledColor"] = Json::array({0.42, 0.42, 0.42, 0.65});
    b["onClick"] = std::move(onClick);
    return o;
}

Object& textButton(Object& parent, const std::string& name, const std::string& key,
                   const std::string& english, double y, Color color, Json onClick) {
    Object& o = button(parent, name, anchored(0.5, 0.5, 360, 68, 0, y), color, std::move(onClick));
    label(o, key, english, 28);
    return o;
}

Object& canvas(SceneBuilder& scene, const std::string& name, int sortingOrder) {
    Object& o = scene.root(name);
    Json& c = o.add("Canvas");
    c["sortingOrder"] = sortingOrder;
    // Matching the height keeps every element its size on a wide phone; the corners move apart.
    c["referenceResolution"] = Json::array({1280, 720});
    // At 1.0 the height alone sets the scale: on a screen 1440 pixels high everything doubles, and
    // a 68-high button takes 136 pixels.
    c["matchWidthOrHeight"] = 1.0;
    return o;
}

// The veil is the screen object itself and the card its child, so switching the screen on or off
// takes both along.
Object& modalScreen(Object& canvasRoot, const std::string& name, Object*& cardOut, double cardHeight) {
    Object& screen = image(canvasRoot, name, stretch(), colors::veil);
    screen.inactive();
    Object& card = image(screen, "Card", anchored(0.5, 0.5, 520, cardHeight, 0, 0), colors::card);
    image(card, "Rule",
          {Json::array({0, 0}), Json::array({1, 0}), Json::array({0.5, 0}), Json::array({0, 4}),
           Json::array({0, 0})},
          colors::blood, false);
    cardOut = &card;
    return screen;
}

} // namespace scene_author::hud
