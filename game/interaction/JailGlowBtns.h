#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

class RayCastingObjects;

// The jail's lock of three buttons. Each tap steps a button red, blue, green and back to red; the lock opens
// the jail room's door in the first frame in which all three are green. Only button 1's flag is cleared
// when it opens, so greening button 1 again while 2 and 3 stay green opens it once more.
class JailGlowBtns : public engine::Behaviour {
public:
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::GameObject> taken1;
    engine::Handle<engine::GameObject> taken2;
    engine::Handle<engine::GameObject> taken3;
    // Taps on each button in its current cycle: 1 red, 2 blue, 3 green (then back to 0).
    static inline int bJailCounter1 = 0;
    static inline int bJailCounter2 = 0;
    static inline int bJailCounter3 = 0;
    // 1 while that button is green.
    static inline int y1 = 0;
    static inline int y2 = 0;
    static inline int y3 = 0;

    void Start() override;
    void Update() override;

    void OnclickB_Jail_GlowBtns1();
    void OnclickB_Jail_GlowBtns2();
    void OnclickB_Jail_GlowBtns3();

private:
    void stepButton(engine::Handle<engine::GameObject>& taken,
                    engine::Handle<engine::GameObject> RayCastingObjects::*lookedAt, int& taps, int& green);
    void unlock();
};

} // namespace game
