#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// Chapter 3's script. For now what the barrel's walker reaches; the chapter itself comes with chapter 3.
class Chapter3Handler : public engine::Behaviour {
public:
    // The barrel that rolls and spins.
    engine::Handle<engine::GameObject> barrel;
};

} // namespace game
