#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

class Hints;

// The objective pointer's distance meters: how far the hinted target is from the player's camera, in whole
// metres followed by "m". One meter for chapters 1 and 2, a second for chapter 3; the hints choose the target
// and show the meter, and a meter keeps its last text while it is not updated.
class WayPointerController : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    // The player's camera; distances are measured from its position.
    engine::Handle<engine::Transform> mainCam;
    // The meter of chapters 1 and 2.
    engine::Handle<engine::Text> meter;
    // The meter of chapter 3.
    engine::Handle<engine::Text> meterChp3;
    // 1: the meter of chapters 1 and 2 is updated every frame.
    static inline int PointerControler = 0;

    void Start() override;
    void Update() override;

    // A distance as the meters show it: the whole metres (fraction dropped) and "m".
    static std::string meterText(float distance);

private:
    void updateMeter(const Hints& hints);
    void updateChapter3Meter(const Hints& hints);
    // The position of the element of Hints.hintObjects at `index`, if there is one.
    static std::optional<glm::vec3> hintPosition(const Hints& hints, int index);
    void show(engine::Text* text, glm::vec3 targetPosition) const;
};

} // namespace game
