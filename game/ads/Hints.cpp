#include "ads/Hints.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<Hints> hintsTable("Hints", [](auto& t) {
    t.classField("hint_bool", &Hints::hint_bool);
    t.classField("hint_boolChp3", &Hints::hint_boolChp3);
    t.method("OnClick_Hints", &Hints::OnClick_Hints);
    t.method("HintsChap3", &Hints::HintsChap3);
});
} // namespace

void Hints::OnClick_Hints() {}

void Hints::HintsChap3() {}

} // namespace game
