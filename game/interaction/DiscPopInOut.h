#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// The objective disc on the play screen: its two buttons swap on every tap and it pops in and out with the
// clips "Disc pop out" and "Disc pop in" of its own animation player. In chapters 1 and 2 a tap also opens
// or shuts the objective panel; in chapter 3 the disc only animates, since that chapter chooses its panels.
class DiscPopInOut : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> popIn;
    engine::Handle<engine::GameObject> popOut;

    void OnclickDisc_PopOut();
    void OnclickDisc_PopIn();

private:
    void play(const char* clip);
};

} // namespace game
