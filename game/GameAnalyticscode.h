#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The analytics hook-up of the menu scene; it reports nothing, so its hooks stay empty.
class GameAnalyticscode : public engine::Behaviour {
public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

} // namespace game
