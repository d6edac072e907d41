#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// A lock that opens after its button has been pressed a set number of times. Its object has two faces,
// child 0 unlocked and child 1 locked, and an animation player with the clip "Unlocking". One lock can also
// drive a row of other locks that open one after another, each after its own number of presses.
class ManagementButtons : public engine::Behaviour {
public:
    static constexpr const char* kUnlockingClip = "Unlocking";

    // Presses that open this lock; 0 or less never does.
    int counterBtn = 0;
    int plusPlus = 0;
    // This object's own animation player, taken when the scene starts.
    engine::Handle<engine::Animation> anim;
    // Presses that open this lock when another lock's row drives it.
    int counterBtnOthers = 0;
    // Presses counted towards the row's current lock.
    int plusPlusOthers = 0;
    // The row's next lock to open, by index in othersAnims.
    int nextAnimOthers = 0;
    // The row this lock drives; each element's object carries its own ManagementButtons.
    std::vector<engine::Handle<engine::Animation>> othersAnims;

    void Start() override;

    // Button entry points: one press for this lock, one press for the row's current lock.
    void CheckCompletion();
    void Others2CheckCompletion();

private:
    static void showFaces(engine::GameObject& lock, bool unlocked);
    static void unlock(engine::Animation& lock);
};

} // namespace game
