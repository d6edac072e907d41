/*
 * Declares a behaviour that acts as a measuring instrument: its registered methods copy their
 * arguments into public fields, which a test compares after the call, and Light leaves a count and
 * a list of frames.
 */
#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace reflect_testing {

enum class Hum { Quiet, Loud };

// A behaviour whose registered methods take every kind of argument and note what they got.
class ProbeLamp : public engine::Behaviour {
public:
    int lit = 0;
    int level = 0;
    engine::Handle<engine::GameObject> aimedAt;
    Hum hum = Hum::Quiet;
    float brightness = 0.0f;
    bool blinking = false;
    std::string label;
    engine::Handle<ProbeLamp> partner;
    // Gains one entry per Light call, in call order, so its size keeps pace with lit.
    std::vector<long long> litOnFrames;
    std::vector<engine::Handle<engine::GameObject>> bulbs;

    void Light();
    void Dim(int newLevel) { level = newLevel; }
    void Aim(engine::Handle<engine::GameObject> at, Hum newHum) {
        aimedAt = at;
        hum = newHum;
    }
    void Tune(float newBrightness, bool blink, const std::string& newLabel) {
        brightness = newBrightness;
        blinking = blink;
        label = newLabel;
    }
    void Pair(engine::Handle<ProbeLamp> other) { partner = other; }
    // Left out of the class table.
    void Flicker() {}
};

} // namespace reflect_testing

// Supplies the text for each Hum value. It stands outside reflect_testing because a template can
// be specialised only in a namespace that encloses it.
template <> struct engine::EnumNames<reflect_testing::Hum> {
    static constexpr std::pair<reflect_testing::Hum, const char*> names[] = {
        {reflect_testing::Hum::Quiet, "Quiet"}, {reflect_testing::Hum::Loud, "Loud"}};
};
