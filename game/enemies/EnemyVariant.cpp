/*
 * Activates the variant that matches the stored enemy choice and deactivates the rest, once, in
 * Awake.
 */
#include "enemies/EnemyVariant.h"

#include "ProgressKeys.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"

namespace game {

int EnemyVariant::shownVariant(int selection) {
    // A stored 2 gives 2, while 0, -1 and 4 all give 1.
    return selection >= 1 && selection <= kVariantCount ? selection : kFallbackVariant;
}

void EnemyVariant::Awake() {
    const int shown = shownVariant(prefs().getInt(keys::kEnemySelection));
    // Empty handles are skipped, so a missing variant leaves the others working.
    for (std::size_t i = 1; i < variants.size(); ++i)
        if (variants[i]) variants[i]->setActive(int(i) == shown);
}

static const engine::ClassTable<EnemyVariant> enemyVariantTable("EnemyVariant", [](auto& t) {
    t.field("variants", &EnemyVariant::variants).needsAt({1, 2, 3});
});

} // namespace game
