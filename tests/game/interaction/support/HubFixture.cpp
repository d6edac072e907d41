/*
 * Starts a chapter of the miniature scene and answers questions about it for the hub's cases.
 * Objects are looked up by path on each call, and a wrong path throws, so the helpers can use the
 * result without a null check.
 */
#include "interaction/support/HubFixture.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "menu/Menu_S.h"

#include <stdexcept>

namespace hub_testing {

void HubFixture::startChapter(int chapter) {
    // The chapter number is static and must be set before the load, so that the new scene's first
    // frame already sees it.
    game::Menu_S::level_Selectr = chapter;
    load("Levels");
    step();
}

engine::GameObject& HubFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

void HubFixture::lookAt(const std::string& path) {
    EXPECT_EQ(run("lookat " + path), R"({"ok":true})");
    step();
}

std::vector<std::string> HubFixture::shownPrompts() {
    std::vector<std::string> shown;
    // Tests each prompt's own active flag, for direct children of the play screen only.
    for (engine::Transform* prompt : object("/PlayScreen").transform().children())
        if (prompt->gameObject().activeSelf()) shown.push_back(prompt->gameObject().name());
    return shown;
}

bool HubFixture::cameraOn(const std::string& path) {
    return object(path).get<engine::Camera>().enabled();
}

bool HubFixture::sourceOn(int index) {
    return object("/Source" + std::to_string(index)).get<engine::AudioSource>().enabled();
}

bool HubFixture::playing(const std::string& path, const std::string& clip) {
    return object(path).get<engine::Animation>().isPlaying(clip);
}

} // namespace hub_testing
