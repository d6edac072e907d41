#include "enemies/EnableDist.h"

#include "chapters/Chapter3Handler.h"
#include "enemies/DogAttack.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Tag.h"
#include "engine/world/SceneManager.h"
#include "interaction/GamePlay.h"
#include "interaction/SceneElements.h"

namespace game {

namespace {

// Element of Chapter3Handler.enemy that the pendulum drags along.
constexpr std::size_t kMonster = 2;

const engine::ClassTable<EnableDist> enableDistTable("EnableDist", [](auto& t) {
    t.field("enemyDragPlace", &EnableDist::enemyDragPlace);
    t.method("ReduceDistance", &EnableDist::ReduceDistance);
});

const engine::Tag kPlayerTag("Player");
const engine::Tag kPendulumTag("PenduON");

// The play screen is hidden while a fade or a cut-scene runs: the pendulum's drop waits for play. A scene
// without a play screen has nothing that hides play.
bool playScreenShown(engine::SceneManager& scenes) {
    const GamePlay* play = scenes.find<GamePlay>();
    const engine::GameObject* screen = play ? play->PlayScreen.get() : nullptr;
    return !screen || screen->activeSelf();
}

// The drop goes through the chain's table, the way its drop button reaches it, so this volume needs no
// more of chapter 3's script than the operation's name.
void runDrop(Chapter3Handler& handler) {
    const engine::ClassInfo* chain = engine::ClassRegistry::instance().find(typeid(Chapter3Handler));
    const engine::MethodInfo* drop = chain ? chain->findMethod("DROP_Objects") : nullptr;
    if (!drop) {
        engine::Log::warning(handler.gameObject().path() + ": Chapter3Handler.DROP_Objects is not callable");
        return;
    }
    drop->call(handler);
}

} // namespace

void EnableDist::Start() {
    DogAttack::ActivationDistance = -1;
}

void EnableDist::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& entering = other.gameObject();
    if (entering.compareTag(kPlayerTag)) {
        DogAttack::ActivationDistance = kArmedDistance;
        invoke(&EnableDist::ReduceDistance, kArmedSeconds);
    }
    if (entering.compareTag(kPendulumTag)) onPendulum();
}

void EnableDist::ReduceDistance() {
    DogAttack::ActivationDistance = -1;
}

void EnableDist::onPendulum() {
    if (pendulumDropped_ || !playScreenShown(scenes())) return;
    auto* handler = scenes().find<Chapter3Handler>();
    if (!handler) return;
    pendulumDropped_ = true;
    engine::GameObject* monster = scene_elements::element(handler->enemy, kMonster);
    if (monster && enemyDragPlace) monster->transform().setPosition(enemyDragPlace->position());
    runDrop(*handler);
}

} // namespace game
