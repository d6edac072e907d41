#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace testing_support {

// An engine with the physics system, stepped one fixed step per frame.
class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() { engine::physics::install(*engine_); }

    engine::GameObject& box(const char* name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        engine::GameObject& object = make(name);
        object.transform().setPosition(position);
        object.addComponent<engine::BoxCollider>().setSize(size);
        return object;
    }
    void fixedSteps(int count) { step(count, engine::Time::kFixedDeltaTime); }
};

// Counts the trigger messages its object hears and names the other side of each.
class TriggerProbe : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { record(enters, other); }
    void OnTriggerStay(engine::Collider& other) override { record(stays, other); }
    void OnTriggerExit(engine::Collider& other) override { record(exits, other); }

    int enters = 0;
    int stays = 0;
    int exits = 0;
    std::vector<std::string> others;

private:
    void record(int& counter, engine::Collider& other) {
        ++counter;
        others.push_back(other.gameObject().name());
    }
};

} // namespace testing_support
