#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// Shows the enemy the player chose ("EnemySelection" 1 to 3) and keeps the others hidden: each variant is a
// complete character with its own build, hunt and sounds, all hidden in the scene data. It chooses when it
// first comes alive, so the chosen one comes alive at the same moment as its chapter, and its own start-up
// runs where a lone hunter's would; a hidden variant is then found by no look-up.
// The menu stores only 1 to 3, but a chapter scene loaded straight from a fresh store reads 0, and a chapter
// without its enemy cannot be lost: any value outside 1 to 3 shows the first variant.
class EnemyVariant : public engine::Behaviour {
public:
    static constexpr int kVariantCount = 3;
    static constexpr int kFallbackVariant = 1;

    // By "EnemySelection"; element 0 is not used.
    std::vector<engine::Handle<engine::GameObject>> variants;

    void Awake() override;

    // The variant a stored selection shows.
    static int shownVariant(int selection);
};

} // namespace game
