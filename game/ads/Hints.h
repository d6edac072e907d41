#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// Hints bought with a rewarded video. For now only what the reward dispatch reaches: the two pending-reward
// flags and the two grants.
class Hints : public engine::Behaviour {
public:
    // Pending-reward flags: 1 while a hint of chapters 1 and 2 (hint_bool) or of chapter 3 (hint_boolChp3)
    // waits for a completed video.
    static inline int hint_bool = 0;
    static inline int hint_boolChp3 = 0;

    // Virtual so that a test can watch when the dispatch grants.
    virtual void OnClick_Hints();
    virtual void HintsChap3();
};

} // namespace game
