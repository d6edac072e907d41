#include "ads/Hints.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<Hints> hintsTable("Hints", [](auto& t) {
    t.field("hintObjects", &Hints::hintObjects).needsIn("Levels", 41).needsIn("Chap3", 21);
    t.field("hintParticleEffct", &Hints::hintParticleEffct);
    t.field("hintBtn", &Hints::hintBtn);
    t.classField("hintCounter", &Hints::hintCounter);
    t.field("finalDistTxt", &Hints::finalDistTxt);
    t.classField("hintController", &Hints::hintController);
    t.classField("additer", &Hints::additer);
    t.classField("hint_bool", &Hints::hint_bool);
    t.classField("hint_boolChp3", &Hints::hint_boolChp3);
    t.classField("hintConter3", &Hints::hintConter3);
    t.method("OnClick_Hints", &Hints::OnClick_Hints);
    t.method("HintsChap3", &Hints::HintsChap3);
});
} // namespace

void Hints::OnClick_Hints() {}

void Hints::HintsChap3() {}

} // namespace game
