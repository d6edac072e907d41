/*
 * Turns each step's overlapping pairs into enter, stay and exit messages by comparing them with
 * the pairs kept from the step before. update() stores the new list before it delivers, so pairs
 * removed by take() or forget() during a message are seen by its enter and stay loops through
 * tracks(). Pairs hold handles and are matched by id, and the handles are read again at delivery.
 */
#include "physics/TriggerTracker.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

enum class Message { Enter, Stay, Exit };

void tell(Behaviour& behaviour, Message message, Collider& other) {
    switch (message) {
    case Message::Enter: behaviour.OnTriggerEnter(other); break;
    case Message::Stay: behaviour.OnTriggerStay(other); break;
    case Message::Exit: behaviour.OnTriggerExit(other); break;
    }
}

// As GameObject::getComponents<Behaviour>() picks them.
Behaviour* asBehaviour(Component& component) {
    // With a type id of zero the test falls back to dynamic_cast.
    if (const std::uint32_t typeId = typeIdOf<Behaviour>())
        return component.isOfType(typeId) ? static_cast<Behaviour*>(&component) : nullptr;
    return dynamic_cast<Behaviour*>(&component);
}

// The behaviours the object has when the message starts hear it, even if one of them adds or removes
// components. Most objects have a few: those are gathered on the stack, as a message goes out every step.
void tell(GameObject& object, Message message, Collider& other) {
    // A destroyed or inactive object hears nothing, not even an exit.
    if (object.isDestroyed() || !object.activeInHierarchy()) return;
    constexpr std::size_t kOnStack = 16;
    std::array<Behaviour*, kOnStack> few;
    std::size_t count = 0;
    for (const auto& component : object.components()) {
        Behaviour* behaviour = asBehaviour(*component);
        if (!behaviour) continue;
        // A 17th behaviour does not fit. Nothing has been sent yet, so starting over with the full
        // list tells no behaviour twice.
        if (count == kOnStack) {
            for (Behaviour* each : object.getComponents<Behaviour>())
                tell(*each, message, other);
            return;
        }
        few[count++] = behaviour;
    }
    for (std::size_t i = 0; i < count; ++i)
        tell(*few[i], message, other);
}

void deliver(const TriggerTracker::Pair& pair, Message message) {
    Collider* trigger = pair.trigger.get();
    Collider* other = pair.other.get();
    if (!trigger || !other) return;
    tell(trigger->gameObject(), message, *other);
    // The behaviours just told may have destroyed either collider, so both handles are read again
    // before the pointers are used.
    if (pair.trigger.get() && pair.other.get()) tell(other->gameObject(), message, *trigger);
}

bool touches(const TriggerTracker::Pair& pair, const Collider& collider) {
    return pair.trigger.id() == collider.id() || pair.other.id() == collider.id();
}

} // namespace

// Order does not matter: two triggers listed as (A, B) in one step and (B, A) in the next are
// still the same pair.
bool TriggerTracker::Pair::operator==(const Pair& p) const {
    return (trigger.id() == p.trigger.id() && other.id() == p.other.id()) ||
           (trigger.id() == p.other.id() && other.id() == p.trigger.id());
}

bool TriggerTracker::tracks(const Pair& pair) const {
    return std::find(pairs_.begin(), pairs_.end(), pair) != pairs_.end();
}

void TriggerTracker::update(const std::vector<Pair>& overlaps) {
    exits_.clear();
    enters_.clear();
    for (const Pair& pair : pairs_)
        if (std::find(overlaps.begin(), overlaps.end(), pair) == overlaps.end()) exits_.push_back(pair);
    for (const Pair& pair : overlaps)
        if (!tracks(pair)) enters_.push_back(pair);
    // Replaced after both comparisons, which need the old list, and before any message. With P and
    // Q before and Q and R now, P exits, R enters, and Q and R stay.
    pairs_ = overlaps;

    // A message may switch colliders off, which ends their pairs at once: later messages of this step
    // go only to pairs still tracked.
    for (const Pair& pair : exits_) deliver(pair, Message::Exit);
    for (const Pair& pair : enters_)
        if (tracks(pair)) deliver(pair, Message::Enter);
    for (const Pair& pair : overlaps)
        if (tracks(pair)) deliver(pair, Message::Stay);
}

// Removes the pairs without sending anything. They are copied out first, so that the caller can
// pass them to deliverExits().
std::vector<TriggerTracker::Pair> TriggerTracker::take(const Collider& collider) {
    std::vector<Pair> ended;
    for (const Pair& pair : pairs_)
        if (touches(pair, collider)) ended.push_back(pair);
    std::erase_if(pairs_, [&](const Pair& pair) { return touches(pair, collider); });
    return ended;
}

void TriggerTracker::deliverExits(const std::vector<Pair>& ended) {
    for (const Pair& pair : ended) deliver(pair, Message::Exit);
}

void TriggerTracker::forget(const Scene& scene) {
    std::erase_if(pairs_, [&](const Pair& pair) {
        Collider* trigger = pair.trigger.get();
        Collider* other = pair.other.get();
        // Pairs with a dead handle are dropped too; that test comes first because the scene is
        // reached through both colliders.
        return !trigger || !other || &trigger->gameObject().scene() == &scene || &other->gameObject().scene() == &scene;
    });
}

} // namespace engine
