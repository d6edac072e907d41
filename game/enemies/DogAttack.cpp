#include "enemies/DogAttack.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<DogAttack> dogAttackTable("DogAttack", [](auto& t) {
    t.field("replaceFindObjsChap2_1", &DogAttack::replaceFindObjsChap2_1);
    t.field("replaceFindObjsChap2_2", &DogAttack::replaceFindObjsChap2_2);
    t.field("replaceFindObjsChap2_3", &DogAttack::replaceFindObjsChap2_3);
    t.field("tryScreenGui", &DogAttack::tryScreenGui);
    t.classField("ActivationDistance", &DogAttack::ActivationDistance);
    t.classField("counterGet2ndChnce", &DogAttack::counterGet2ndChnce);
    t.classField("tryLeftCounter", &DogAttack::tryLeftCounter);
    t.method("CheckIfTries", &DogAttack::CheckIfTries);
    t.method("ReversGameAtJial", &DogAttack::ReversGameAtJial);
});
} // namespace

// The hunt is built with the hunters.
void DogAttack::CheckIfTries() {}

void DogAttack::ReversGameAtJial() {}

} // namespace game
