#pragma once

#include "enemies/Chase_n_Punch_Script.h"
#include "enemies/EnmyRoomSilence.h"
#include "enemies/support/HuntSceneFixture.h"
#include "interaction/RayCastingObjects.h"

#include <glm/glm.hpp>
#include <string>

namespace game_testing {

// The hunters' miniature chapter with the hub and, far from the dog, the sleeping-enemy room: a trigger, the
// sleeper of each variant 6 m north of the player facing it, their head points, the wake camera on the
// player, the punch and baby cameras, the chair, the jail door; and the door-1 chase with its runners and
// points. Every sleeper and runner has the clips the cut-scenes play.
class EnemyRoomFixture : public HuntSceneFixture {
protected:
    static constexpr glm::vec3 kPlayerAt{0.0f, 0.0f, 30.0f};
    static constexpr glm::vec3 kChairAt{0.0f, 0.0f, 36.0f};

    // Starts the chapter with the stored enemy selection, then the room and the chase.
    void startRoom(int selection, int chapter = 2);
    game::RayCastingObjects& hub() { return *hub_; }
    game::EnmyRoomSilence& room() { return object("/Room").get<game::EnmyRoomSilence>(); }
    game::Chase_n_Punch_Script& chase() { return object("/Chase").get<game::Chase_n_Punch_Script>(); }
    engine::Collider& playerCollider() { return *playerCollider_; }
    bool playing(const std::string& path, const std::string& clip);
    bool cameraOn(const std::string& path);
    bool sourceOn(std::size_t index);
    // Tells the room the player walked in (or out).
    void enterRoom();
    void leaveRoom();
    // The player taps the hit prompt on a loose bucket.
    void hitSomething();

private:
    engine::GameObject& figure(const std::string& name, glm::vec3 at, float yaw);
    engine::GameObject& point(const std::string& name, glm::vec3 at);
    engine::GameObject& camera(const std::string& name, engine::GameObject* parent);
    void addRoom();
    void addChase();

    game::RayCastingObjects* hub_ = nullptr;
    engine::Collider* playerCollider_ = nullptr;
};

} // namespace game_testing
