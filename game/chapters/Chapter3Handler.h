#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <vector>

namespace engine {
template <class T> class ClassTable;
} // namespace engine

namespace game {

class DogAttack;
class Events_Scripts;
class RayCastingObjects;

// Chapter 3's script: a chain of numbered stages. The player picks something up, uses it (the drop), the
// screen fades, a cut-scene shows what it did to the dog or the monster, then the clear screen or play again.
// The chain's operations live in Chapter3Handler.cpp; the cut-scenes and set pieces they set off (the fade's
// dispatcher, the dog and the monster, pendulum, glass, barrel and fires) in files of their own.
class Chapter3Handler : public engine::Behaviour {
public:
    // Element 2 is the monster; the length bounds the variant loops, so it reaches past the highest variant.
    std::vector<engine::Handle<engine::GameObject>> enemy;
    // Per variant ("EnemySelection" 1 to 3; element 0 a placeholder).
    std::vector<engine::Handle<engine::GameObject>> monstrSlipCam;
    std::vector<engine::Handle<engine::GameObject>> enemyPendHit;
    std::vector<engine::Handle<engine::GameObject>> enmyGlass;
    std::vector<engine::Handle<engine::GameObject>> monstAtBarel;
    std::vector<engine::Handle<engine::GameObject>> monsCrying;
    // Highlight markers: exactly the one at paritclConter is active.
    std::vector<engine::Handle<engine::GameObject>> particles_Chap3;
    std::vector<engine::Handle<engine::GameObject>> slipPartcls_In_All;
    // Armed by the chain (tagged "key1") at set stages.
    std::vector<engine::Handle<engine::GameObject>> pickups;
    std::vector<engine::Handle<engine::GameObject>> brokenGlasses;
    std::vector<engine::Handle<engine::GameObject>> handsToHide;
    // One-shot effects 0..6, played on the hub's one-shot source (allMusicSources[6]).
    std::vector<engine::AudioClipRef> audioClips;
    engine::Handle<engine::AudioSource> monsAngryAudSrce;
    engine::Handle<engine::AudioSource> monsFeetAwSond;
    engine::Handle<engine::AudioSource> monsFeetHitSond;
    engine::Handle<engine::AudioSource> monsFeetRollSond;
    engine::Handle<engine::GameObject> eventComonCam;
    engine::Handle<engine::GameObject> pendulumCam;
    engine::Handle<engine::GameObject> glassTrigger;
    // The barrel that rolls and spins, and its carrier (a PatrolBehaviorNew moves it down the ramp).
    engine::Handle<engine::GameObject> barrel;
    engine::Handle<engine::GameObject> barrelParent;
    engine::Handle<engine::GameObject> bGlassCam;
    engine::Handle<engine::GameObject> dogMeet;
    engine::Handle<engine::GameObject> dog;
    engine::Handle<engine::GameObject> barrelSet;
    engine::Handle<engine::GameObject> pendulum;
    engine::Handle<engine::GameObject> penduTriger;
    engine::Handle<engine::GameObject> barrelTriger;
    engine::Handle<engine::GameObject> monsCryingCam;
    // Rises every frame once the closing scene runs.
    engine::Handle<engine::GameObject> finalDocs;
    // Looked up when the scene starts.
    engine::Handle<DogAttack> dogObj;
    engine::Handle<RayCastingObjects> rayCastObj;
    engine::Handle<Events_Scripts> eventSObj;

    // The objective disc on screen.
    static inline int discounterc3 = 0;
    // The highlight marker on; from 15 to 19 also the next fire.
    static inline int paritclConter = 0;
    // The stage, 0 to 15.
    static inline int nxtObjCnter = 0;
    // 1 once the closing scene runs.
    static inline int finalCounter = 0;
    // The object picked up last.
    static inline engine::Handle<engine::GameObject> hitPasGM;

    void Start() override;
    void Update() override;

    // The chain (Chapter3Handler.cpp).
    void PickUp_Objects();
    void DROP_Objects();
    void OPEN_Door_Individual();
    void NEXT_Disc(int discVal);
    void Hide_Hand();
    void ObjectiveClear();
    void ObjectiveClearL5();
    void Resume();
    void PhoneCalling();
    void Back2Menu();

    // The cut-scenes (Chapter3Handler_CutScenes.cpp).
    void Fade_INOUT();
    void Fade_OUT();

    // The dog and the monster (Chapter3Handler_Creatures.cpp).
    void DisableEnemy();
    void EnableEnemy();
    void DisableMonster();
    void EnableMonster();

    // The traps (Chapter3Handler_Traps.cpp).
    void SetUpendulum();
    void PenduFall();
    void PenduHit();
    void WoaSound();
    void EstablishBrokenGlasses();
    void BarrelParentTrue();
    void OnclickBarrel_KICK();
    void Disable_BarrelParent();
    void Onclick_Fires();

private:
    // Declared here so that the scheduled private steps can be registered with the others.
    static const engine::ClassTable<Chapter3Handler> classTable;

    // The stages the chain's steps look for.
    enum Stage : int {
        kDogStage = 0,
        kSlickFloorStage = 1,
        kAfterSlipStage = 2,
        kRopeStage = 3,
        kHookArmedStage = 4,
        kSandbagArmedStage = 5,
        kPendulumRigStage = 6,
        kPendulumStage = 7,
        kAfterPendulumStage = 8,
        kGlassSmashStage = 9,
        kGlassStage = 10,
        kAfterGlassStage = 11,
        kBarrelStage = 12,
        kKickStage = 13,
        kFireStage = 14,
        kPhoneStage = 15,
    };
    static constexpr std::size_t kMonster = 2;
    // audioClips, by what they sound.
    enum Effect : std::size_t {
        kDogGrowl = 0,
        kMonsterGroan = 1,
        kHeavyImpact = 2,
        kRopeCreak = 3,
        kGlassCrash = 4,
        kFireWhoosh = 5,
        kMonsterSobbing = 6,
    };
    // The hub's sources this script switches.
    static constexpr std::size_t kPhoneCall = 0;
    static constexpr std::size_t kBackgroundMusic = 1;
    static constexpr std::size_t kAmbience = 5;
    static constexpr std::size_t kFireCrackle = 11;

    void EnablingHintButton();
    void EnabelAttack();
    void BeingNormal();

    // The chain's steps (Chapter3Handler.cpp).
    void resetChain();
    void takeIntoHand(engine::GameObject& object);
    void runPickUpStages();
    void runDropStage();
    void playOnEffects(const engine::AudioClipRef& clip) const;
    void playEffect(Effect clip) const;
    static void switchSound(const engine::Handle<engine::AudioSource>& source, bool on);
    void setHintButton(bool shown) const;
    void showHintButton() const;
    void setMainCamera(bool shown) const;
    void setDiscShown(bool shown) const;
    engine::GameObject* monster() const;
    int variant() const;
    bool isVariantIndex(std::size_t size) const;

    // The cut-scene of each stage (Chapter3Handler_CutScenes.cpp).
    void playCutScene(int stage, std::size_t v);

    // The dog and the monster (Chapter3Handler_Creatures.cpp).
    void enrageMonster();
    static bool enragesTheMonster(int stage);
};

} // namespace game
