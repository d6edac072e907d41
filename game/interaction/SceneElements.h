#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "interaction/RayCastingObjects.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The doors, devices, sources and screens of the chapter scene as the game's classes address them: by index
// or by reference, leaving alone what a scene does not hold (a chapter scene under construction, a test
// scene, an object already destroyed), so an element a scene leaves out costs that step and nothing more.
namespace game::scene_elements {

// Music and effect sources of the chapter scene, by index.
inline constexpr std::size_t kOneShotEffects = 6;

template <class T> T* element(const std::vector<engine::Handle<T>>& table, std::size_t index) {
    return index < table.size() ? table[index].get() : nullptr;
}

// The component of that class on the referenced object, or null.
template <class T> T* component(const engine::Handle<engine::GameObject>& object) {
    return object ? object->getComponent<T>() : nullptr;
}

inline void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    setActive(object.get(), active);
}

inline void setActive(const std::vector<engine::Handle<engine::GameObject>>& objects, std::size_t index,
                      bool active) {
    setActive(element(objects, index), active);
}

inline void setAllActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        setActive(object, active);
}

// Switches the component of that class on an object, if the object has one.
template <class T> void setComponentEnabled(engine::GameObject* object, bool enabled) {
    if (object)
        if (T* found = object->getComponent<T>()) found->setEnabled(enabled);
}

template <class T> void setComponentEnabled(const engine::Handle<engine::GameObject>& object, bool enabled) {
    setComponentEnabled<T>(object.get(), enabled);
}

inline void playClip(engine::GameObject* object, std::string_view clip) {
    if (!object) return;
    if (auto* animation = object->getComponent<engine::Animation>()) animation->play(clip);
}

// The one place a door is opened: it swings open and no longer offers the door prompt.
inline void openDoor(engine::GameObject* door) {
    if (!door) return;
    playClip(door, "Open All");
    door->setTag("Untagged");
}

inline void switchSource(const RayCastingObjects& hub, std::size_t index, bool on) {
    if (engine::AudioSource* source = element(hub.allMusicSources, index)) source->setEnabled(on);
}

inline void switchSource(const RayCastingObjects* hub, std::size_t index, bool on) {
    if (hub) switchSource(*hub, index, on);
}

// Every click, door, key, hit and break sound goes once, at full volume, through the one-shot source.
inline void playOnEffects(const RayCastingObjects& hub, const engine::AudioClipRef& clip) {
    if (engine::AudioSource* effects = element(hub.allMusicSources, kOneShotEffects))
        effects->playOneShot(clip, 1.0f);
}

inline void switchCamera(const engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* camera = object->getComponent<engine::Camera>()) camera->setEnabled(on);
}

inline void switchImage(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(on);
}

} // namespace game::scene_elements
