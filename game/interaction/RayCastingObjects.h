#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

#include <memory>
#include <vector>

namespace game {

class Events_Scripts;
class GamePlay;

// The chapter scene's hub of player interaction: the look ray and its hand prompts, the counters of the
// key-and-door chain, the carried objects, and the doors, devices, cameras and sound sources that nearly
// every other class addresses by index. Its operations are spread over files named by what they do:
// RayCastingObjects.cpp (scene start, look ray), _KeysAndDoors, _Objects (pick, hit, break),
// _GlowSwitches and _Capture (capture, recovery and the play-control switches).
class RayCastingObjects : public engine::Behaviour {
public:
    // Chapter-wide progress lives in class-wide fields: they outlive the scene and Start brings them to the
    // chapter's starting values.

    engine::RaycastHit hit;
    engine::Handle<engine::Transform> maiCam;
    engine::Handle<engine::Transform> incamDumyKey;
    engine::Handle<engine::Transform> keys;
    static inline engine::Handle<engine::GameObject> goInfo;
    static inline engine::Handle<engine::GameObject> goInfoKey1;
    static inline engine::Handle<engine::GameObject> fetchInfo_4C3;
    engine::AudioClipRef distrucSound;
    engine::AudioClipRef keyFallSound;
    engine::AudioClipRef doorOpSound;
    engine::AudioClipRef clickSound;
    std::vector<std::shared_ptr<const engine::Prefab>> distructibles;
    std::vector<engine::Handle<engine::GameObject>> glowSwichTry1;
    std::vector<engine::Handle<engine::GameObject>> glowSwichTry2;
    std::vector<engine::Handle<engine::GameObject>> glowSwichTry3;
    std::vector<engine::Handle<engine::AudioSource>> allMusicSources;
    std::vector<engine::Handle<engine::GameObject>> all_Doors;
    std::vector<engine::Handle<engine::GameObject>> all_ObjDevics;
    engine::Handle<engine::GameObject> handgui;
    engine::Handle<engine::GameObject> handguiDumy;
    engine::Handle<engine::GameObject> hhtht1;
    engine::Handle<engine::GameObject> hhtht2;
    engine::Handle<engine::GameObject> hhtht3;
    engine::Handle<engine::GameObject> glowHand;
    engine::Handle<engine::GameObject> hand4Others;
    engine::Handle<engine::GameObject> hand2pikdrop;
    engine::Handle<engine::GameObject> hand2Distruct;
    engine::Handle<engine::GameObject> doorgui;
    engine::Handle<engine::GameObject> replacer;
    engine::Handle<engine::GameObject> jailReplacer;
    engine::Handle<engine::GameObject> jailReplacerchap2;
    engine::Handle<engine::GameObject> boy2WithPlyrInJail;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> destroyedObj;
    engine::Handle<engine::GameObject> jailGlowHand1;
    engine::Handle<engine::GameObject> jailGlowHand2;
    engine::Handle<engine::GameObject> jailGlowHand3;
    engine::Handle<engine::GameObject> handsNew;
    static inline int hand_Controller = 0;
    static inline int door_Controller = 0;
    static inline int swichsCounter = 0;
    static inline int keyFondContr = 0;
    static inline int dgDrOpCntr = 0;
    static inline int isShowingAD = 0;
    static inline int rayRange = 0;
    static inline int bJailCounter = 0;
    static inline int yy = 0;
    static inline int jailLvlCompltCnter = 0;
    static inline int stopKeyCounter = 0;
    static inline int _2ndChapJailCont = 0;
    static inline int jailDorBreakCont = 0;
    static inline int jail2Enabled = 0;
    static inline int babyLerpCamContr = 0;
    static inline int globalHintControler = 0;
    static inline int hintingGoldKeyContr = 0;
    static inline int discHandler = 0;
    static inline int discSwicher = 0;
    static inline int swichOnOffCntr = 0;
    // 1 while chapter 3 runs (it runs with the chapter-2 selection); 0 otherwise.
    static inline int makeItFALSE = 0;
    static inline int dogyLokrCnter = 0;
    engine::Handle<engine::Animation> lockerDogy;
    engine::Handle<engine::GameObject> zDog;
    engine::Handle<GamePlay> gmply;

    // Scene start and look ray (RayCastingObjects.cpp).
    void Start() override;
    void Update() override;

    // Keys and doors (RayCastingObjects_KeysAndDoors.cpp).
    void OnclickHitOnGameObjects(int gui_value);
    engine::Routine CallObjectiveClearScreen();
    // The cleared-objective screen's close button: the screen goes, the dog and the controls come back.
    void OnclickObjectiveClearClose();
    void BabySeenActions();
    void InvokingBabyCam();

    // Objects to pick, hit and break (RayCastingObjects_Objects.cpp).
    void OnclickPicknDrops();
    void ThrowObjects();
    void RemovingRigidBody();
    void OnClickHittingOthers();
    void NormRangeTo5();
    void OnClickDistructibles();

    // Glow switches (RayCastingObjects_GlowSwitches.cpp).
    void OnclickGlowBtns();

    // Capture and recovery, and the play controls (RayCastingObjects_Capture.cpp).
    void Gui_OFF();
    void Gui_ON();
    void SwitchigLerpCam();
    void Hit_Punch_Lough_Sound();
    void PlayerFallAnim();
    void LaughingAnimationChp2();
    void FadingIn();
    void FadeingOut();
    void CloseThings();
    void HandGuiDummy();

private:
    void showIntroFigure();
    void startChapter2();
    void takeKey();
    void holdKey(engine::GameObject& key);
    void freeWayToJailDoor();
    void tapDoor();
    void destroyCarriedKey();
    void openDoorOfKey(int door);
    void openFrontDoor();
    void openBabyRoomDoor(Events_Scripts* events);
    void playChapter1Fall();
    void wakeInChapter1Jail();
    void wakeInChapter2Jail();
};

} // namespace game
