#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A volume across a passage: whichever way the player crosses it, the part of the house ahead is shown
// and the part left behind hidden, so only what can be seen is drawn.
class SegmentsONOFF : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> go_ON;
    engine::Handle<engine::GameObject> go_OFF;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void switchSegments(const engine::Collider& other);
};

} // namespace game
