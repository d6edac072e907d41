#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// The dog yard's volume. While the player stays in it the hunters notice the player within 3 units, the
// background music gives way to the yard's sounds (the baby's crying once the key-and-door chain has
// reached it) and, in chapter 2 at the golden key's step, the objective moves on once. Leaving it
// disarms the hunters until door 9 has opened.
class dogAreaAmb : public engine::Behaviour {
public:
    static constexpr int kActivationDistanceInArea = 3;

    // 1: the baby cries while the player is in the area.
    static inline int babyCryConter = 0;
    // 1: the dog's activation range is held at 3 while the player is in the area.
    static inline int reduceActDist4dog = 0;
    // 1: leaving the area deactivates the hunters.
    static inline int exitActiveDisCntrlr = 0;
    // 1 until the area has moved the objective on once.
    static inline int dischndlrchanger = 0;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
