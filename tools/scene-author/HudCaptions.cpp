#include "HudParts.h"
#include "HudWidgets.h"

#include <string>

namespace scene_author::hud {
namespace {

constexpr Color kCaptionBox{0.0, 0.0, 0.0, 0.62};
constexpr Color kCaptionInk{0.95, 0.93, 0.88, 1.0};
constexpr double kLineHeight = 52;
constexpr double kLineGap = 8;

// One caption line: a dark box along the caption area, its text inset from the box's ends. Neither takes
// a touch, so the joystick and the look area beside it keep theirs.
Object& captionLine(Object& area, int index, Json& boxes, Json& texts) {
    Object& line = image(area, "Line" + std::to_string(index),
                         {Json::array({0, 1}), Json::array({1, 1}), Json::array({0.5, 1}),
                          Json::array({0, kLineHeight}), Json::array({0, -index * (kLineHeight + kLineGap)})},
                         kCaptionBox, false)
                       .inactive();
    Object& text = element(line, "Text",
                           {Json::array({0, 0}), Json::array({1, 1}), Json::array({0.5, 0.5}),
                            Json::array({-24, 0}), Json::array({0, 0})});
    Json& t = text.add("Text");
    t["text"] = "";
    t["fontSize"] = 26;
    t["color"] = rgba(kCaptionInk);
    t["alignment"] = "MiddleCenter";
    t["raycastTarget"] = false;
    boxes.push_back(line.id());
    texts.push_back(text.id());
    return line;
}

} // namespace

// Above the play screen, the fade and the panels, below the modal screens; along the bottom edge, clear of
// the joystick on the left and of the hand prompts above it.
void buildCaptions(SceneBuilder& scene) {
    Object& area = element(canvas(scene, "CaptionsCanvas", 25), "Captions",
                           {Json::array({0.5, 1}), Json::array({0.5, 1}), Json::array({0.5, 1}),
                            Json::array({640, 2 * kLineHeight + kLineGap}), Json::array({0, -28})});
    Json boxes = Json::array(), texts = Json::array();
    for (int line = 0; line < 2; ++line)
        captionLine(area, line, boxes, texts);
    Json& captions = area.add("Captions");
    captions["lineBoxes"] = boxes;
    captions["lineTexts"] = texts;
    captions["showSeconds"] = 2.5;
}

} // namespace scene_author::hud
