#include "engine/scene/Lifecycle.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

bool byHookOrder(const Component* a, const Component* b) {
    auto* x = static_cast<const Behaviour*>(a);
    auto* y = static_cast<const Behaviour*>(b);
    if (x->executionOrder() != y->executionOrder()) return x->executionOrder() < y->executionOrder();
    return x->sceneOrder() < y->sceneOrder();
}

// A change of active state touches a handful of behaviours; sorting them in place spares the buffer that
// std::stable_sort would allocate. Both sorts are stable, so the hook order is the same either way.
constexpr std::size_t kFewToSort = 32;

void sortByHookOrder(std::vector<Component*>& behaviours) {
    if (behaviours.size() > kFewToSort) {
        std::stable_sort(behaviours.begin(), behaviours.end(), byHookOrder);
        return;
    }
    for (auto next = behaviours.begin(); next != behaviours.end(); ++next)
        std::rotate(std::upper_bound(behaviours.begin(), next, *next, byHookOrder), next, next + 1);
}

// The lists a delivery gathers its components in. A hook may change active states again, so deliveries
// nest: each takes the next free list and hands it back empty, and the lists keep their capacity, so that
// switching an object on and off allocates nothing once it has been done. (A deque, so that a deeper
// delivery adding a list leaves the outer ones where they are.) Per thread, as each engine is. An engine
// that outlives its thread's pool (one held in a static, torn down after the thread's own objects) gets a
// list of its own for each delivery.
thread_local bool scratchPoolGone = false; // trivially destroyed, so it can be read to the thread's end

class ScratchList {
public:
    ScratchList() : list_(scratchPoolGone ? &own_ : &take()) {}
    ~ScratchList() {
        list_->clear();
        if (list_ != &own_) --pool().inUse;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<Component*>& operator*() const { return *list_; }
    std::vector<Component*>* operator->() const { return list_; }

private:
    struct Pool {
        std::deque<std::vector<Component*>> lists;
        std::size_t inUse = 0;
        Pool() = default;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        ~Pool() { scratchPoolGone = true; }
    };
    static Pool& pool() {
        thread_local Pool scratch;
        return scratch;
    }
    static std::vector<Component*>& take() {
        Pool& scratch = pool();
        if (scratch.inUse == scratch.lists.size()) scratch.lists.emplace_back();
        return scratch.lists[scratch.inUse++];
    }

    std::vector<Component*> own_;
    std::vector<Component*>* list_;
};

// Sets the hierarchy state of `object` and below, collecting the components of every object whose state
// changed (depth-first, which is scene order within a subtree).
void updateStates(GameObject& object, bool parentActive, std::vector<Component*>& changed,
                  bool (*set)(GameObject&, bool)) {
    bool nowActive = parentActive && object.activeSelf();
    if (!set(object, nowActive)) return;
    for (const auto& component : object.components()) changed.push_back(component.get());
    for (Transform* child : object.transform().children())
        updateStates(child->gameObject(), nowActive, changed, set);
}

} // namespace

void Lifecycle::hierarchyChanged(GameObject& root, bool parentActive) {
    ScratchList changed;
    updateStates(root, parentActive, *changed, [](GameObject& object, bool active) {
        if (object.destroyed_ || object.activeInHierarchy_ == active) return false;
        object.setHierarchyState(active);
        return true;
    });
    deliver(*changed);
}

void Lifecycle::componentChanged(Component& component) {
    ScratchList changed;
    changed->push_back(&component);
    deliver(*changed);
}

void Lifecycle::startScene(Scene& scene) {
    scene.live_ = true;
    ScratchList changed;
    for (GameObject* root : scene.roots()) {
        updateStates(*root, true, *changed, [](GameObject& object, bool active) {
            object.setHierarchyState(active);
            return true;
        });
    }
    deliver(*changed);
}

void Lifecycle::startSubtree(GameObject& root) {
    Transform* parent = root.transform().parent();
    hierarchyChanged(root, parent ? parent->gameObject().activeInHierarchy() : root.sceneIsLive());
}

void Lifecycle::deliver(std::vector<Component*>& changed) {
    ScratchList scratch;
    std::vector<Component*>& behaviours = *scratch;
    for (Component* c : changed) {
        if (dynamic_cast<Behaviour*>(c)) behaviours.push_back(c);
        else goLive(*c);
    }
    sortByHookOrder(behaviours);
    for (Component* c : behaviours) {
        goLive(*c);
        goDead(*c);
    }
    for (Component* c : changed)
        if (!dynamic_cast<Behaviour*>(c)) goDead(*c);
}

// Awake and enable, if the component's state asks for it. Each step re-reads the state, since a hook may
// have changed it (an Awake that deactivates its own object).
void Lifecycle::goLive(Component& c) {
    GameObject& owner = *c.owner_;
    if (owner.destroyed_ || !owner.activeInHierarchy_) return;
    auto* behaviour = dynamic_cast<Behaviour*>(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        if (behaviour) behaviour->Awake();
        else c.onAwake();
    }
    if (c.enabled_ && !c.live_ && owner.activeInHierarchy_ && !owner.destroyed_) {
        c.live_ = true;
        if (behaviour) behaviour->OnEnable();
        else c.onEnabled();
    }
}

void Lifecycle::goDead(Component& c) {
    GameObject& owner = *c.owner_;
    bool ownerActive = owner.activeInHierarchy_ && !owner.destroyed_;
    if (c.live_ && !(c.enabled_ && ownerActive)) {
        c.live_ = false;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) behaviour->OnDisable();
        else c.onDisabled();
    }
    if (!ownerActive)
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) owner.scene().host().behaviourStopped(*behaviour);
}

void Lifecycle::collect(GameObject& root, std::vector<Component*>& out) {
    for (const auto& component : root.components()) out.push_back(component.get());
    for (Transform* child : root.transform().children()) collect(child->gameObject(), out);
}

void Lifecycle::destroying(GameObject& root) {
    ScratchList scratchAll;
    std::vector<Component*>& all = *scratchAll;
    collect(root, all);
    for (Component* c : all)
        if (!c->owner_->destroyed_) c->owner_->markDestroyed();
    deliver(all); // everything live goes dead: OnDisable, routines stopped
    ScratchList scratchBehaviours;
    std::vector<Component*>& behaviours = *scratchBehaviours;
    for (Component* c : all)
        if (dynamic_cast<Behaviour*>(c)) behaviours.push_back(c);
    sortByHookOrder(behaviours);
    for (Component* c : behaviours) destroying(*c);
    for (Component* c : all)
        if (!dynamic_cast<Behaviour*>(c)) destroying(*c);
}

void Lifecycle::destroying(Component& c) {
    if (c.live_) {
        c.live_ = false;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) behaviour->OnDisable();
        else c.onDisabled();
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
        SceneHost& host = c.owner_->scene().host();
        host.behaviourStopped(*behaviour);
        if (c.awoken_) behaviour->OnDestroy();
        host.behaviourRemoved(*behaviour);
    } else {
        c.onDestroying();
    }
}

} // namespace engine
