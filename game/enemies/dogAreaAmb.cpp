#include "enemies/dogAreaAmb.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<dogAreaAmb> dogAreaTable("dogAreaAmb", [](auto& t) {
    t.classField("babyCryConter", &dogAreaAmb::babyCryConter);
    t.classField("reduceActDist4dog", &dogAreaAmb::reduceActDist4dog);
    t.classField("exitActiveDisCntrlr", &dogAreaAmb::exitActiveDisCntrlr);
});
} // namespace

} // namespace game
