#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// The chapter scene's hub of player interaction: the look ray, the hand prompts and the scene's doors and
// sound sources that other classes address by index. For now only what the level set-up reaches: the door
// and sound tables, the chapter-3 flag and the switch that gives the play controls back.
class RayCastingObjects : public engine::Behaviour {
public:
    // Music and sound sources by index; to switch one on or off is to enable or disable it.
    std::vector<engine::Handle<engine::AudioSource>> allMusicSources;
    // Doors by index; a door offers its prompt only while tagged "Door1".
    std::vector<engine::Handle<engine::GameObject>> all_Doors;
    // 1 while chapter 3 runs (it runs with the chapter-2 selection); 0 otherwise.
    static inline int makeItFALSE = 0;

    // The play controls come back; they belong to the gameplay HUD, which does not show them yet.
    void Gui_ON();
};

} // namespace game
