#include "chapters/Chapter3Handler.h"

#include "engine/reflect/ClassRegistry.h"
#include "enemies/DogAttack.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"

namespace game {

namespace {
const engine::ClassTable<Chapter3Handler> chapter3Table("Chapter3Handler", [](auto& t) {
    t.field("enemy", &Chapter3Handler::enemy);
    t.field("monstrSlipCam", &Chapter3Handler::monstrSlipCam);
    t.field("enemyPendHit", &Chapter3Handler::enemyPendHit);
    t.field("enmyGlass", &Chapter3Handler::enmyGlass);
    t.field("monstAtBarel", &Chapter3Handler::monstAtBarel);
    t.field("monsCrying", &Chapter3Handler::monsCrying);
    t.field("particles_Chap3", &Chapter3Handler::particles_Chap3);
    t.field("slipPartcls_In_All", &Chapter3Handler::slipPartcls_In_All);
    t.field("pickups", &Chapter3Handler::pickups);
    t.field("brokenGlasses", &Chapter3Handler::brokenGlasses);
    t.field("handsToHide", &Chapter3Handler::handsToHide);
    t.field("audioClips", &Chapter3Handler::audioClips);
    t.field("monsAngryAudSrce", &Chapter3Handler::monsAngryAudSrce);
    t.field("monsFeetAwSond", &Chapter3Handler::monsFeetAwSond);
    t.field("monsFeetHitSond", &Chapter3Handler::monsFeetHitSond);
    t.field("monsFeetRollSond", &Chapter3Handler::monsFeetRollSond);
    t.field("eventComonCam", &Chapter3Handler::eventComonCam);
    t.field("pendulumCam", &Chapter3Handler::pendulumCam);
    t.field("glassTrigger", &Chapter3Handler::glassTrigger);
    t.field("barrel", &Chapter3Handler::barrel);
    t.field("barrelParent", &Chapter3Handler::barrelParent);
    t.field("bGlassCam", &Chapter3Handler::bGlassCam);
    t.field("dogMeet", &Chapter3Handler::dogMeet);
    t.field("dog", &Chapter3Handler::dog);
    t.field("barrelSet", &Chapter3Handler::barrelSet);
    t.field("pendulum", &Chapter3Handler::pendulum);
    t.field("penduTriger", &Chapter3Handler::penduTriger);
    t.field("barrelTriger", &Chapter3Handler::barrelTriger);
    t.field("monsCryingCam", &Chapter3Handler::monsCryingCam);
    t.field("finalDocs", &Chapter3Handler::finalDocs);
    t.field("dogObj", &Chapter3Handler::dogObj);
    t.field("rayCastObj", &Chapter3Handler::rayCastObj);
    t.field("eventSObj", &Chapter3Handler::eventSObj);
    t.classField("discounterc3", &Chapter3Handler::discounterc3);
    t.classField("paritclConter", &Chapter3Handler::paritclConter);
    t.classField("nxtObjCnter", &Chapter3Handler::nxtObjCnter);
    t.classField("finalCounter", &Chapter3Handler::finalCounter);
    t.classField("hitPasGM", &Chapter3Handler::hitPasGM);
    t.method("PickUp_Objects", &Chapter3Handler::PickUp_Objects);
    t.method("DROP_Objects", &Chapter3Handler::DROP_Objects);
    t.method("OPEN_Door_Individual", &Chapter3Handler::OPEN_Door_Individual);
    t.method("NEXT_Disc", &Chapter3Handler::NEXT_Disc);
    t.method("Hide_Hand", &Chapter3Handler::Hide_Hand);
    t.method("ObjectiveClear", &Chapter3Handler::ObjectiveClear);
    t.method("ObjectiveClearL5", &Chapter3Handler::ObjectiveClearL5);
    t.method("Resume", &Chapter3Handler::Resume);
    t.method("PhoneCalling", &Chapter3Handler::PhoneCalling);
    t.method("Back2Menu", &Chapter3Handler::Back2Menu);
    t.method("Fade_INOUT", &Chapter3Handler::Fade_INOUT);
    t.method("Fade_OUT", &Chapter3Handler::Fade_OUT);
    t.method("DisableEnemy", &Chapter3Handler::DisableEnemy);
    t.method("EnableEnemy", &Chapter3Handler::EnableEnemy);
    t.method("DisableMonster", &Chapter3Handler::DisableMonster);
    t.method("EnableMonster", &Chapter3Handler::EnableMonster);
    t.method("SetUpendulum", &Chapter3Handler::SetUpendulum);
    t.method("PenduFall", &Chapter3Handler::PenduFall);
    t.method("PenduHit", &Chapter3Handler::PenduHit);
    t.method("WoaSound", &Chapter3Handler::WoaSound);
    t.method("EstablishBrokenGlasses", &Chapter3Handler::EstablishBrokenGlasses);
    t.method("BarrelParentTrue", &Chapter3Handler::BarrelParentTrue);
    t.method("OnclickBarrel_KICK", &Chapter3Handler::OnclickBarrel_KICK);
    t.method("Disable_BarrelParent", &Chapter3Handler::Disable_BarrelParent);
    t.method("Onclick_Fires", &Chapter3Handler::Onclick_Fires);
});
} // namespace

void Chapter3Handler::Start() {}

void Chapter3Handler::Update() {}

void Chapter3Handler::PickUp_Objects() {}
void Chapter3Handler::DROP_Objects() {}
void Chapter3Handler::OPEN_Door_Individual() {}
void Chapter3Handler::NEXT_Disc(int discVal) { discounterc3 = discVal; }
void Chapter3Handler::Hide_Hand() {}
void Chapter3Handler::ObjectiveClear() {}
void Chapter3Handler::ObjectiveClearL5() {}
void Chapter3Handler::Resume() {}
void Chapter3Handler::PhoneCalling() {}
void Chapter3Handler::Back2Menu() {}
void Chapter3Handler::EnablingHintButton() {}

} // namespace game
