#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// The chapter scene's event panels and objective disc. For now only what the level set-up and the
// interaction hub reach; the panels' behaviour comes with the HUD.
class Events_Scripts : public engine::Behaviour {
public:
    // Objective and message panels by index.
    std::vector<engine::Handle<engine::GameObject>> Discriptions;
    // The disc with its buttons.
    engine::Handle<engine::GameObject> discOuter;
    // The blood overlay shown when the player is hit.
    engine::Handle<engine::GameObject> hitBlodImg;
    // Cameras: elements 0 to 2 are the intro's, element 3 the camera of play.
    std::vector<engine::Handle<engine::GameObject>> camSwicthes;
    // 1 once door 9 has been opened.
    static inline int heIsCmngCntr = 0;
    // 1 while the blood overlay fades out.
    static inline int bloodScrnContr = 0;
    // Reaching the jail point within this distance completes the chapter; -1 never does.
    static inline float jailCounter = 0.0f;

    // Built with the HUD.
    void OnClick_DiscPopIN();
    void OnClick_DiscPopOut();
    void Onclick_Close_All_Events();
};

} // namespace game
