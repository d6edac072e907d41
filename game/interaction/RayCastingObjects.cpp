#include "interaction/RayCastingObjects.h"

#include "engine/reflect/ClassRegistry.h"
#include "interaction/GamePlay.h"

namespace game {

namespace {
const engine::ClassTable<RayCastingObjects> rayCastingTable("RayCastingObjects", [](auto& t) {
    t.field("maiCam", &RayCastingObjects::maiCam);
    t.field("incamDumyKey", &RayCastingObjects::incamDumyKey);
    t.field("keys", &RayCastingObjects::keys);
    t.field("distrucSound", &RayCastingObjects::distrucSound);
    t.field("keyFallSound", &RayCastingObjects::keyFallSound);
    t.field("doorOpSound", &RayCastingObjects::doorOpSound);
    t.field("clickSound", &RayCastingObjects::clickSound);
    t.field("distructibles", &RayCastingObjects::distructibles);
    t.field("glowSwichTry1", &RayCastingObjects::glowSwichTry1);
    t.field("glowSwichTry2", &RayCastingObjects::glowSwichTry2);
    t.field("glowSwichTry3", &RayCastingObjects::glowSwichTry3);
    t.field("allMusicSources", &RayCastingObjects::allMusicSources);
    t.field("all_Doors", &RayCastingObjects::all_Doors);
    t.field("all_ObjDevics", &RayCastingObjects::all_ObjDevics);
    t.field("handgui", &RayCastingObjects::handgui);
    t.field("handguiDumy", &RayCastingObjects::handguiDumy);
    t.field("hhtht1", &RayCastingObjects::hhtht1);
    t.field("hhtht2", &RayCastingObjects::hhtht2);
    t.field("hhtht3", &RayCastingObjects::hhtht3);
    t.field("glowHand", &RayCastingObjects::glowHand);
    t.field("hand4Others", &RayCastingObjects::hand4Others);
    t.field("hand2pikdrop", &RayCastingObjects::hand2pikdrop);
    t.field("hand2Distruct", &RayCastingObjects::hand2Distruct);
    t.field("doorgui", &RayCastingObjects::doorgui);
    t.field("replacer", &RayCastingObjects::replacer);
    t.field("jailReplacer", &RayCastingObjects::jailReplacer);
    t.field("jailReplacerchap2", &RayCastingObjects::jailReplacerchap2);
    t.field("boy2WithPlyrInJail", &RayCastingObjects::boy2WithPlyrInJail);
    t.field("player", &RayCastingObjects::player);
    t.field("destroyedObj", &RayCastingObjects::destroyedObj);
    t.field("jailGlowHand1", &RayCastingObjects::jailGlowHand1);
    t.field("jailGlowHand2", &RayCastingObjects::jailGlowHand2);
    t.field("jailGlowHand3", &RayCastingObjects::jailGlowHand3);
    t.field("handsNew", &RayCastingObjects::handsNew);
    t.field("lockerDogy", &RayCastingObjects::lockerDogy);
    t.field("zDog", &RayCastingObjects::zDog);
    t.field("gmply", &RayCastingObjects::gmply);
    t.classField("goInfo", &RayCastingObjects::goInfo);
    t.classField("goInfoKey1", &RayCastingObjects::goInfoKey1);
    t.classField("fetchInfo_4C3", &RayCastingObjects::fetchInfo_4C3);
    t.classField("hand_Controller", &RayCastingObjects::hand_Controller);
    t.classField("door_Controller", &RayCastingObjects::door_Controller);
    t.classField("swichsCounter", &RayCastingObjects::swichsCounter);
    t.classField("keyFondContr", &RayCastingObjects::keyFondContr);
    t.classField("dgDrOpCntr", &RayCastingObjects::dgDrOpCntr);
    t.classField("isShowingAD", &RayCastingObjects::isShowingAD);
    t.classField("rayRange", &RayCastingObjects::rayRange);
    t.classField("bJailCounter", &RayCastingObjects::bJailCounter);
    t.classField("yy", &RayCastingObjects::yy);
    t.classField("jailLvlCompltCnter", &RayCastingObjects::jailLvlCompltCnter);
    t.classField("stopKeyCounter", &RayCastingObjects::stopKeyCounter);
    t.classField("_2ndChapJailCont", &RayCastingObjects::_2ndChapJailCont);
    t.classField("jailDorBreakCont", &RayCastingObjects::jailDorBreakCont);
    t.classField("jail2Enabled", &RayCastingObjects::jail2Enabled);
    t.classField("babyLerpCamContr", &RayCastingObjects::babyLerpCamContr);
    t.classField("globalHintControler", &RayCastingObjects::globalHintControler);
    t.classField("hintingGoldKeyContr", &RayCastingObjects::hintingGoldKeyContr);
    t.classField("discHandler", &RayCastingObjects::discHandler);
    t.classField("discSwicher", &RayCastingObjects::discSwicher);
    t.classField("swichOnOffCntr", &RayCastingObjects::swichOnOffCntr);
    t.classField("makeItFALSE", &RayCastingObjects::makeItFALSE);
    t.classField("dogyLokrCnter", &RayCastingObjects::dogyLokrCnter);
    t.method("OnclickHitOnGameObjects", &RayCastingObjects::OnclickHitOnGameObjects);
    t.method("BabySeenActions", &RayCastingObjects::BabySeenActions);
    t.method("InvokingBabyCam", &RayCastingObjects::InvokingBabyCam);
    t.method("OnclickPicknDrops", &RayCastingObjects::OnclickPicknDrops);
    t.method("ThrowObjects", &RayCastingObjects::ThrowObjects);
    t.method("RemovingRigidBody", &RayCastingObjects::RemovingRigidBody);
    t.method("OnClickHittingOthers", &RayCastingObjects::OnClickHittingOthers);
    t.method("NormRangeTo5", &RayCastingObjects::NormRangeTo5);
    t.method("OnClickDistructibles", &RayCastingObjects::OnClickDistructibles);
    t.method("OnclickGlowBtns", &RayCastingObjects::OnclickGlowBtns);
    t.method("Gui_OFF", &RayCastingObjects::Gui_OFF);
    t.method("Gui_ON", &RayCastingObjects::Gui_ON);
    t.method("SwitchigLerpCam", &RayCastingObjects::SwitchigLerpCam);
    t.method("Hit_Punch_Lough_Sound", &RayCastingObjects::Hit_Punch_Lough_Sound);
    t.method("PlayerFallAnim", &RayCastingObjects::PlayerFallAnim);
    t.method("LaughingAnimationChp2", &RayCastingObjects::LaughingAnimationChp2);
    t.method("FadingIn", &RayCastingObjects::FadingIn);
    t.method("FadeingOut", &RayCastingObjects::FadeingOut);
    t.method("CloseThings", &RayCastingObjects::CloseThings);
    t.method("HandGuiDummy", &RayCastingObjects::HandGuiDummy);
});
} // namespace

void RayCastingObjects::Start() {}

void RayCastingObjects::Update() {}

} // namespace game
