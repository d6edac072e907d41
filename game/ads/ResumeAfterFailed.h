#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The resume offered after a failure, paid for with a rewarded video. For now only what the reward dispatch
// reaches: the pending-reward flag and the grant.
class ResumeAfterFailed : public engine::Behaviour {
public:
    // Pending-reward flag: 1 while a resume waits for a completed video.
    static inline int countdown_bool = 0;

    // Virtual so that a test can watch when the dispatch grants.
    virtual void OnclickResumeAfterFailed();
};

} // namespace game
