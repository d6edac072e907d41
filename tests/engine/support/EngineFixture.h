#pragma once

#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A fresh engine per test with an in-memory store, an empty scene named "Test" and every class-wide field
// back at zero. Frames advance only through step().
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineFixture();
    ~EngineFixture() override;

    engine::Scene& scene() { return *engine_->scenes().activeScene(); }
    engine::GameObject& make(const char* name, engine::Transform* parent = nullptr) {
        return scene().createObject(name, parent);
    }
    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine_->step(dt);
    }
    void stepSeconds(float seconds, float dt = kFrame);

    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
