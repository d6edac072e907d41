#include "enemies/DogAttack.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<DogAttack> dogAttackTable("DogAttack", [](auto& t) {
    t.classField("counterGet2ndChnce", &DogAttack::counterGet2ndChnce);
    t.method("ReversGameAtJial", &DogAttack::ReversGameAtJial);
});
} // namespace

void DogAttack::ReversGameAtJial() {}

} // namespace game
