/*
 * Checks which camera is picked for the screen, the matrices and rays a camera yields, how a
 * culling mask is read from JSON, and how CameraShake displaces its object and puts it back. The
 * base fixture installs the render systems before any camera is made; the second fixture builds on
 * it with one camera whose shake is off and whose rest pose is known. Tests change a camera, step
 * frames where time matters, then ask the model again.
 */
#include "engine/render/RenderModelSystem.h"
#include "engine/world/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/NoRefs.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::CameraShake;

class CameraModelTest : public testing_support::EngineFixture {
protected:
    CameraModelTest() { engine::render::install(*engine_); }

    Camera& camera(const char* name, float depth) {
        Camera& cam = make(name).addComponent<Camera>();
        cam.setDepth(depth);
        return cam;
    }
};

TEST_F(CameraModelTest, ScreenCameraIsTheLiveOneOfGreatestDepthWithoutATargetTexture) {
    Camera& low = camera("Low", -1.0f);
    Camera& high = camera("High", 2.0f);
    // The greatest depth of the three, so a choice by depth alone would return this one.
    Camera& texture = camera("Texture", 5.0f);
    texture.setTargetTexture("TorchView");
    EXPECT_EQ(Camera::active(*engine_), &high);

    high.setEnabled(false);
    EXPECT_EQ(Camera::active(*engine_), &low);
    high.setEnabled(true);
    // The component is enabled again, yet its inactive object keeps it from being live.
    high.gameObject().setActive(false);
    EXPECT_EQ(Camera::active(*engine_), &low);

    low.setEnabled(false);
    EXPECT_EQ(Camera::active(*engine_), nullptr) << "a texture camera never draws the screen";
    EXPECT_EQ(Camera::allEnabled(*engine_), std::vector<Camera*>{&texture});
}

TEST_F(CameraModelTest, OfEqualDepthsTheCameraSwitchedOnLastWins) {
    Camera& play = camera("Play", 0.0f);
    Camera& cinematic = camera("Cinematic", 0.0f);
    EXPECT_EQ(Camera::active(*engine_), &cinematic);
    // Switching off and on moves play behind cinematic in the list of enabled cameras, and among
    // equal depths the later one wins.
    play.setEnabled(false);
    play.setEnabled(true);
    EXPECT_EQ(Camera::active(*engine_), &play);
    EXPECT_EQ(Camera::allEnabled(*engine_), (std::vector<Camera*>{&cinematic, &play}));
}

TEST_F(CameraModelTest, DestroyedCameraLeavesTheModel) {
    Camera& main = camera("Main", 0.0f);
    Camera& other = camera("Other", 1.0f);
    // Other has the greater depth, so an entry left behind would be returned in place of main.
    engine_->scenes().destroy(other.gameObject());
    step();
    EXPECT_EQ(Camera::active(*engine_), &main);
}

TEST_F(CameraModelTest, ViewAndProjectionPutWhatTheCameraFacesOnScreen) {
    Camera& cam = camera("Eye", 0.0f);
    cam.transform().setPosition({1, 2, 3});
    cam.transform().setEulerAngles({0, 90, 0}); // facing world +X; its right is world -Z
    const glm::mat4 clip = cam.projectionMatrix(16.0f / 9.0f) * cam.viewMatrix();

    auto ndc = [&](glm::vec3 world) {
        glm::vec4 p = clip * glm::vec4(world, 1.0f);
        return glm::vec3(p) / p.w;
    };
    // With the eye at (1, 2, 3) facing +X, this point is 10 units straight ahead. It must land in
    // the centre of the picture, and a depth between -1 and 1 puts it between the near and far
    // planes.
    const glm::vec3 ahead = ndc({11, 2, 3});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    EXPECT_GT(ndc({11, 2, 2}).x, 0.0f) << "the camera's right shows on the right";
    EXPECT_GT(ndc({11, 3, 3}).y, 0.0f) << "up shows up";
    // Kept undivided, because dividing by a negative w would flip the point back to a plausible
    // position on screen.
    const glm::vec4 behind = clip * glm::vec4(-9, 2, 3, 1);
    EXPECT_LT(behind.w, 0.0f) << "what is behind the camera is clipped";

    const glm::vec4 eye = cam.viewMatrix() * glm::vec4(11, 2, 3, 1);
    EXPECT_NEAR(eye.z, -10.0f, 1e-4f) << "eye space looks down -Z";
}

TEST_F(CameraModelTest, ViewportRaysStartAtTheCameraAndSpreadByTheFieldOfView) {
    Camera& cam = camera("Eye", 0.0f);
    cam.transform().setPosition({0, 1.6f, 0});
    cam.transform().setEulerAngles({0, 180, 0});
    cam.setFieldOfView(90.0f);

    const Camera::Ray centre = cam.viewportPointToRay({0.5f, 0.5f}, 2.0f);
    EXPECT_NEAR(glm::distance(centre.origin, glm::vec3(0, 1.6f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(centre.direction, cam.transform().forward()), 0.0f, 1e-5f);

    // Screen Y runs upwards here, so (640, 720) is the middle of the top edge. Its ray leaves the
    // centre ray by half the vertical field of view, 90 / 2 = 45 degrees.
    const Camera::Ray top = cam.screenPointToRay({640, 720}, {1280, 720});
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, centre.direction))), 45.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0.0f);
}

TEST_F(CameraModelTest, CullingMaskReadsBitsOrLayerNames) {
    engine::SceneFolder folder;
    folder.layers = {{"Default", 0}, {"IgnoreRaycast", 2}, {"Walls", 8}};
    const engine::ClassInfo* info = engine::ClassRegistry::instance().find("Camera");
    ASSERT_NE(info, nullptr);
    const engine::FieldInfo* field = info->findField("cullingMask");
    ASSERT_NE(field, nullptr);

    // A list of names sets the bit of each layer's number: Default 0 and Walls 8 give 1 + 256 =
    // 257. A number is taken as the bits themselves and has to fit 32 of them; -1 is accepted as
    // all bits set, while -2 and 4294967296 (2 to the power 32) are refused. A bare string is not
    // a list, even when it names a layer.
    struct Case {
        const char* data;
        bool ok;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {R"(["Default", "Walls"])", true, (1u << 0) | (1u << 8)},
        {R"([])", true, 0u},
        {R"(5)", true, 5u},
        {R"(-1)", true, 0xFFFFFFFFu},
        {R"(["Default", "Ceiling"])", false, 0u},
        {R"(-2)", false, 0u},
        {R"(4294967296)", false, 0u},
        {R"("Walls")", false, 0u},
    };
    testing_support::NoRefs resolver(folder);
    for (const Case& c : cases) {
        Camera& cam = camera("Cam", 0.0f);
        std::string error;
        EXPECT_EQ(field->read(cam, engine::Json::parse(c.data), resolver, error), c.ok) << c.data;
        if (c.ok)
            EXPECT_EQ(cam.cullingMask().bits, c.bits) << c.data;
        else
            EXPECT_FALSE(error.empty()) << c.data;
    }
    std::string error;
    Camera& cam = camera("Cam", 0.0f);
    field->read(cam, engine::Json::parse(R"(["Ceiling"])"), resolver, error);
    EXPECT_NE(error.find("\"Ceiling\""), std::string::npos) << "the message names the layer: " << error;
}

class CameraShakeTest : public CameraModelTest {
protected:
    CameraShakeTest() : shake_(camera("Main", 0.0f).gameObject().addComponent<CameraShake>()) {
        // Off before the pose is set, so that the rest values recorded below contain no shake
        // offset.
        shake_.setEnabled(false);
        shake_.transform().setLocalPosition(rest_);
        shake_.transform().setLocalEulerAngles({10, 20, 0});
        restRotation_ = shake_.transform().localRotation();
    }

    // The quaternions q and -q are the same rotation, so the absolute value of their dot product
    // is what must be close to 1.
    bool atRest() const {
        return glm::distance(shake_.transform().localPosition(), rest_) < 1e-6f &&
               std::abs(glm::dot(shake_.transform().localRotation(), restRotation_)) > 1.0f - 1e-6f;
    }

    CameraShake& shake_;
    glm::vec3 rest_{0, 1.6f, 0};
    glm::quat restRotation_{};
};

TEST_F(CameraShakeTest, ShakesOnlyWhileSwitchedOnAndRestoresTheRestPose) {
    step(5);
    EXPECT_TRUE(atRest());

    shake_.setEnabled(true);
    int moved = 0;
    glm::vec3 previous = rest_;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        const glm::vec3 now = shake_.transform().localPosition();
        // An offset of up to the amplitude on each of three axes reaches at most amplitude *
        // sqrt(3), the corner of a cube.
        EXPECT_LE(glm::distance(now, rest_), shake_.amplitude() * std::sqrt(3.0f) + 1e-5f);
        // Measured against the previous frame, since a constant offset from the rest pose would
        // not be a shake.
        if (glm::distance(now, previous) > 1e-4f) ++moved;
        previous = now;
    }
    EXPECT_GT(moved, 25) << "the camera keeps moving while the shake is on";

    shake_.setEnabled(false);
    // No step comes before this check: switching off has to restore the pose at once.
    EXPECT_TRUE(atRest());
    step(3);
    EXPECT_TRUE(atRest());
}

TEST_F(CameraShakeTest, GameMovesTheRestPoseWhileShaking) {
    shake_.setEnabled(true);
    step(3);
    // The callback reads rest_ when it runs, so it holds for the old pose and for the one set
    // below. It needs the shake offset to be gone by the time a frame starts.
    engine_->onFrameStart(
        [this] { EXPECT_TRUE(atRest()) << "the game's frame sees the camera where it put it"; });
    step(2);
    // A position set during the shake becomes the new rest pose, and switching off returns to it,
    // not to the pose at switch-on.
    rest_ = {2, 1.6f, 0};
    shake_.transform().setLocalPosition(rest_);
    step(2);
    shake_.setEnabled(false);
    EXPECT_TRUE(atRest());
}

TEST_F(CameraShakeTest, DurationSwitchesTheShakeOff) {
    shake_.setDuration(0.5f);
    shake_.setEnabled(true);
    stepSeconds(0.25f);
    EXPECT_TRUE(shake_.enabled());
    // 0.25 s + 0.5 s = 0.75 s, past the duration of 0.5 s.
    stepSeconds(0.5f);
    EXPECT_FALSE(shake_.enabled());
    EXPECT_TRUE(atRest());
}

} // namespace
