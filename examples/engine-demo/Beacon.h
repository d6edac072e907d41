#pragma once

#include "engine/scene/Behaviour.h"

// A sample behaviour for the console walkthrough (docs/console.md): on Start it schedules one "Flash" after
// `flashDelay` seconds and starts a routine that counts a pulse every `pulseSeconds`, both in game time.
class Beacon : public engine::Behaviour {
public:
    float flashDelay = 1.0f;
    float pulseSeconds = 0.5f;
    int flashes = 0;
    int pulses = 0;
    static inline int beaconsStarted = 0;

    void Start() override;
    void Flash();

private:
    engine::Routine pulse();
};
