#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace game {

class RayCastingObjects;

// Chapter 2's sleeping-enemy room, on the room's trigger volume. The sleeper of "EnemySelection" wakes when
// the player comes too close or hits something inside the room; it then turns, stands, runs at the player
// and punches, and the capture follows. The same room ends the baby-seen cut-scene: the camera glides to the
// baby, the sleepers go and the baby follows the player.
class EnmyRoomSilence : public engine::Behaviour {
public:
    static constexpr int kWakeDistance = 2;
    static constexpr int kWakeDistanceAfterCapture = 1;
    static constexpr int kPunchDistance = 2;
    static constexpr float kTurnRate = 3.0f;
    static constexpr float kRunSpeed = 3.0f;
    static constexpr float kBabyGlideRate = 3.0f;

    // The sleepers by "EnemySelection" (1 to 3); element 0 belongs to no selection.
    std::vector<engine::Handle<engine::GameObject>> enmySnorings;
    // The head of each sleeper, by the same index: the wake camera turns to it.
    std::vector<engine::Handle<engine::GameObject>> enmySnoringHeadPoint;
    // The wake-up camera; the running sleeper heads for it.
    engine::Handle<engine::GameObject> camSlerpToEnmy;
    engine::Handle<engine::GameObject> EnmyLookRotationpoint;
    engine::Handle<engine::GameObject> enmyReplaceToChair;
    engine::Handle<engine::GameObject> jail2Door;
    engine::Handle<engine::GameObject> babyLerpPoint;
    engine::Handle<engine::GameObject> babyCrying;
    engine::Handle<engine::GameObject> GoldenKeyReplacer;

    // 1 while the player is inside the room's volume: a hit then wakes the sleeper.
    static inline int enmyAwknConter = 0;
    // 1 while the wake camera and the sleeper turn.
    static inline int slerpCounter = 0;
    // 1 while the sleeper runs at the player.
    static inline int run2Player = 0;
    // The player this close to the running sleeper is punched; -1 once punched.
    static inline int enmy4SilncRomDist = 0;
    // 1 while the running sleeper moves.
    static inline int enmyStopDist = 0;
    // The player this close to the sleeper wakes it; -1 once awake.
    static inline int close2EnmyDist = 0;

    engine::Handle<engine::Transform> this_Player;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnemyAwaken();
    void EnmyReplacementChap2();
    // The wake-up cut-scene's steps and the end of the baby-seen one, reached through scheduled calls.
    void CamSlerp2Enmy();
    void SitToStandAnim();
    void RunningAndPunchingChp2();
    void PunchAndHitChap2();
    void EnemyComing();
    void EnablingPlayer();

private:
    int selection() const;
    engine::GameObject* sleeper() const;
    void glideBabyCamera(RayCastingObjects& hub);
    void turnTowardHead(engine::GameObject& sleeper);
    void runAtPlayer(RayCastingObjects& hub, engine::GameObject& sleeper);
    void punch(RayCastingObjects& hub, engine::GameObject& sleeper);
    void wakeBaby();
};

} // namespace game
