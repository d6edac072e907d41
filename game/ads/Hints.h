#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

// Hints bought with a rewarded video. For now only what the reward dispatch, the interaction hub and the
// objective pointer reach: the targets and their indices, the marker, the button, the pending-reward flags
// and the grants.
class Hints : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> hintObjects;
    engine::Handle<engine::GameObject> hintParticleEffct;
    engine::Handle<engine::GameObject> hintBtn;
    // The progression step taken when a hint is granted; with additer, the target index of chapters 1 and 2.
    static inline int hintCounter = 0;
    // Distance read-out.
    engine::Handle<engine::Text> finalDistTxt;
    // 1: hints of chapters 1 and 2 place the marker.
    static inline int hintController = 0;
    // Offset added to the hint counter to form the target index in chapters 1 and 2.
    static inline int additer = 0;
    // Pending-reward flags: 1 while a hint of chapters 1 and 2 (hint_bool) or of chapter 3 (hint_boolChp3)
    // waits for a completed video.
    static inline int hint_bool = 0;
    static inline int hint_boolChp3 = 0;
    // The target index of chapter 3.
    static inline int hintConter3 = 0;

    // Virtual so that a test can watch when the dispatch grants.
    virtual void OnClick_Hints();
    virtual void HintsChap3();
};

} // namespace game
