#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {
class NavMeshAgent;
class Rigidbody;
} // namespace engine

namespace game {

class RayCastingObjects;
class randommove;

// A hunter that catches the player: the dog (`doggy` 1) or the zombie-like enemy (`doggy` 0). Every frame it
// roams, chases or catches by the distances held in the class-wide thresholds, which volumes and chapter
// scripts move as the player walks through the house. A catch costs a try and leads, by chapter, to the
// tries screen, to the jail reversal or to a reload.
//
// Where its operations are:
//   DogAttack.cpp               start-up, the class table, the helpers the files share
//   DogAttack_Hunt.cpp          the frame update: item hiding, chase, catch, hold and roam
//   DogAttack_Attack.cpp        the attack cinematic, the tries screen and the reloads
//   DogAttack_JailReversal.cpp  the reversal after a capture, the object sets, the doors and the restart
class DogAttack : public engine::Behaviour {
public:
    enum class HuntState { Roaming, Chasing, Caught };

    static constexpr float kChaseSpeed = 6.0f;
    static constexpr float kRoamSpeed = 1.5f;
    static constexpr float kAttackDistance = 2.5f;
    static constexpr float kItemHidingDistance = 3.0f;
    static constexpr float kStartingTries = 4.0f;
    // A catch with this many tries left or more switches the navigation agent off; fewer only stop it.
    static constexpr float kTriesForAgentOff = 3.0f;
    static constexpr float kAttackCrossFadeSeconds = 0.1f;
    static constexpr float kLaughDelaySeconds = 2.0f;
    static constexpr float kTriesUiDelaySeconds = 2.0f;
    static constexpr float kCheckTriesDelaySeconds = 2.0f;
    static constexpr float kReversalDelaySeconds = 2.0f;
    static constexpr float kChapter3RestartSeconds = 3.0f;
    static constexpr float kReloadAfterCatchSeconds = 4.0f;
    static constexpr float kDoorTagDelaySeconds = 3.0f;
    static constexpr float kKeyBoxesDelaySeconds = 3.0f;
    static constexpr float kCountdownStart = 9.0f;

    int doggy = 0;
    engine::Handle<engine::Transform> player;
    engine::Handle<engine::Transform> playerForDist;
    engine::Handle<engine::Transform> _me;
    engine::Handle<engine::Transform> firstBoyInJail;
    engine::Handle<engine::Transform> animalForDist;
    engine::Handle<engine::Transform> initialJailPpint4BoyChp2;
    std::vector<engine::Handle<engine::GameObject>> itemIgnored;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs1;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs2;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs3;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs11;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs22;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs33;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs111;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs222;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjs333;
    std::vector<engine::Handle<engine::GameObject>> dgGlowBtns;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_1;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_2;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_3;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_11;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_22;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_33;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_111;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_222;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_333;
    std::vector<engine::Handle<engine::GameObject>> dogGlowBtn;
    std::vector<engine::Handle<engine::GameObject>> goldenKeyReplecates;
    engine::Handle<engine::GameObject> enmyAttackCam;
    engine::Handle<engine::GameObject> model;
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> dogAttackCam;
    engine::Handle<engine::GameObject> tryScreenGui;
    engine::Handle<engine::GameObject> dogPosition;
    engine::Handle<engine::GameObject> dog;
    // Activation range between the player and `animalForDist`; -1 means never active.
    static inline int ActivationDistance = 0;
    // 1: a chapter-2 catch that reaches the jail reversal reloads the chapter.
    static inline int coughtAfterKeyFond = 0;
    static inline int coughtAftComing = 0;
    // Pending-reward flag: 1 while another chance waits for a completed video.
    static inline int counterGet2ndChnce = 0;
    // Catch range between `_me` and the player; -1 from a catch until the hunt is restored.
    static inline float attackDist = 0.0f;
    // Tries left, in whole numbers.
    static inline float tryLeftCounter = 0.0f;
    static inline float itemIgnrDist = 0.0f;
    engine::Handle<engine::GameObject> gameCompScrpt;
    engine::Handle<engine::GameObject> meter;

    void Start() override;
    void Update() override;

    // What the hunter did in its last frame (read by its sounds).
    HuntState huntState() const { return huntState_; }

    // The attack and the tries screen (DogAttack_Attack.cpp).
    void Attack();
    void LoughingAinmChp2Coming();
    void LeftTriesUi();
    // Shows the tries screen, or reloads the scene with no tries left.
    void CheckIfTries();
    void AD_ForAnotherChance();
    void CoughtAfterComingMons();
    void Chaper3Restart();

    // The reversal after a capture (DogAttack_JailReversal.cpp). Virtual so that a test can watch when the
    // reward dispatch grants.
    virtual void ReversGameAtJial();
    void ReplacingFindingObjects();
    void ReplacingFindingObjectsChap2();
    void AllDoorClosing();
    void ClosingDoor4Chp2();
    void TagDoor10and11();
    void KeyBoxes2False();
    void RestartComplete();

private:
    // The frame update's steps (DogAttack_Hunt.cpp).
    void hideItemsNearDog();
    void findPlayer();
    float activationDistance() const;
    bool inRange() const;
    void chase();
    void catchPlayer();
    void hold();
    void roam();
    void freezeBody();

    // Navigation, wandering and body of the hunter's own object; null when the scene gives none.
    engine::NavMeshAgent* agent() const;
    randommove* wanderer() const;
    engine::Rigidbody* body() const;
    void playOnModel(const char* clip);

    // The attack's parts.
    void enemyAttack(RayCastingObjects* lookAt);
    void requestInterstitial();

    // The reversal's paths.
    void putBackAfterCapture();
    void chapter2Jail();
    void chapter1Jail();
    void restartChapter2();
    void swapGoldenKey(std::size_t used);

    HuntState huntState_ = HuntState::Roaming;
};

} // namespace game
