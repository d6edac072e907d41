#pragma once

#include "engine/scene/Behaviour.h"

// A sample behaviour for the platform walkthrough: on a trigger volume, it logs what enters and leaves it
// ("trigger: enter Player", "trigger: leave Player") and counts both.
class TriggerReporter : public engine::Behaviour {
public:
    int entered = 0;
    int left = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
