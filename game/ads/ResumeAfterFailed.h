#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

class DogAttack;

// The resume offered on the tries screen, paid for with a rewarded video: the countdown stops, the screen
// closes and play goes on where the capture happened, with the hunter harmless for a while. In chapter 2 a
// capture that has sent the player to the jail resumes there, through the jail reversal, so the next try's
// objects are in place.
class ResumeAfterFailed : public engine::Behaviour {
public:
    static constexpr float kNoVideoMessageSeconds = 2.0f;
    static constexpr float kDisarmedSeconds = 15.0f;
    static constexpr float kRearmedAttackDistance = 2.5f;

    engine::Handle<engine::GameObject> enemySplitCam;
    engine::Handle<engine::GameObject> enemySnoringFallCam;
    engine::Handle<engine::GameObject> no_vedio_availbe;
    static inline bool RewardShow = false;
    // Pending-reward flag: 1 while a resume waits for a completed video.
    static inline int countdown_bool = 0;

    void Start() override;

    // The tries screen's video button.
    void RewardVideo();
    void OnCLiclvedio_button();
    // The grant of a completed video. Virtual so that a test can watch when the dispatch grants.
    virtual void OnclickResumeAfterFailed();
    void OnclickEnableEnemy();

private:
    void resumeInPlace(DogAttack& hunter);

    // The hunter disarmed by the last resume, re-armed when its time is up.
    engine::Handle<engine::GameObject> disarmed_;
};

} // namespace game
