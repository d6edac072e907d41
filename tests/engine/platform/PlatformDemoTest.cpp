#include "engine/core/Log.h"
#include "engine/platform/Console.h"
#include "engine/platform/PlatformCommands.h"
#include "engine/platform/PlatformSystems.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

using nlohmann::json;

// The sample house room of examples/platform-demo, driven through the console as its walkthrough does: a
// wall across the room with a gap at its east end (x from 2 to 6), the player south of it facing east, an
// agent sent to a target north of it, a trigger volume on the player's way, a key and a hinged door.
class PlatformDemoTest : public testing_support::EngineFixture {
protected:
    static constexpr float kWallEndX = 2.0f;

    PlatformDemoTest() : console_(*engine_, kFrame) {
        engine::Log::clear();
        engine::installPlatformSystems(*engine_, false);
        engine::addPlatformCommands(console_, *engine_);
        engine::SceneFolder folder;
        std::string error;
        EXPECT_TRUE(engine::SceneFolder::open(std::filesystem::path(HH_SOURCE_DIR) / "examples" / "platform-demo",
                                              folder, error))
            << error;
        engine_->scenes().setFolder(std::move(folder));
        EXPECT_TRUE(engine_->scenes().loadSceneNow(0));
    }
    ~PlatformDemoTest() override { engine_->scenes().unloadAll(); }

    json run(const std::string& command) {
        const std::string line = console_.execute(command);
        json answer = json::parse(line, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << command << " answered " << line;
        return answer;
    }
    json ok(const std::string& command) {
        json answer = run(command);
        EXPECT_EQ(answer.value("ok", false), true) << command << " answered " << answer.dump();
        return answer;
    }
    static float distance(const json& point, glm::vec3 to) {
        return glm::distance(glm::vec3(point[0].get<float>(), point[1].get<float>(), point[2].get<float>()), to);
    }

    engine::Console console_;
};

TEST_F(PlatformDemoTest, ThePathRunsAroundTheWallAndTheAgentWalksItToItsTarget) {
    const json path = ok("path /House/Target");
    const json& points = path["points"];
    ASSERT_GE(points.size(), 3u);
    EXPECT_TRUE(path["complete"].get<bool>());
    EXPECT_LT(distance(points.front(), {-4.0f, 0.0f, -3.0f}), 0.3f); // under the player's feet
    EXPECT_LT(distance(points.back(), {-4.0f, 0.0f, 3.0f}), 0.3f);
    const bool throughTheGap = std::any_of(points.begin(), points.end(), [](const json& p) {
        return p[0].get<float>() > kWallEndX && std::abs(p[2].get<float>()) < 1.0f;
    });
    EXPECT_TRUE(throughTheGap) << points.dump();
    EXPECT_GT(path["length"].get<float>(), 12.0f); // the straight line through the wall is 6

    ok("seconds 2");
    const json halfway = ok("obj /House/Agent")["position"];
    EXPECT_LT(halfway[2].get<float>(), 0.5f) << "still south of the wall after 2 s: " << halfway.dump();
    ok("seconds 6");
    EXPECT_LT(distance(ok("obj /House/Agent")["position"], {-4.0f, 0.0f, 3.0f}), 0.1f);
    EXPECT_EQ(ok("get /House/Agent WalkTo.arrived")["value"], true);
}

struct LookCase {
    const char* target;
    const char* path;
    const char* tag;
};

class PlatformDemoRayTest : public PlatformDemoTest, public testing::WithParamInterface<LookCase> {};

// The key lies beyond the trigger volume, which the ray passes through.
TEST_P(PlatformDemoRayTest, TheRayFromTheScreenCameraReportsWhatItHits) {
    ok(std::string("lookat ") + GetParam().target);
    const json hit = ok("ray");
    EXPECT_EQ(hit["hit"], true);
    EXPECT_EQ(hit["path"], GetParam().path);
    EXPECT_EQ(hit["tag"], GetParam().tag);
    EXPECT_LT(distance(hit["point"], engine_->scenes().findByPath(GetParam().path)->transform().position()), 0.6f);
    EXPECT_GT(hit["distance"].get<float>(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Demo, PlatformDemoRayTest,
                         testing::Values(LookCase{"/House/Key", "/House/Key", "Key"},
                                         LookCase{"/House/Door/Panel", "/House/Door/Panel", "Door"}));

TEST_F(PlatformDemoTest, TheRayReportsNoHitWhenTheCameraLooksAtTheOpenSky) {
    ok("input look 0 1000"); // the camera tilts up to its limit; the room has no ceiling
    ok("frames 1");
    EXPECT_EQ(ok("ray").dump(), R"x({"hit":false,"ok":true})x");
}

TEST_F(PlatformDemoTest, TheTriggerReportsThePlayerEnteringThenLeaving) {
    ok("lookat \"/House/Doorway Trigger\"");
    ok("input move 0 1");
    ok("seconds 2");
    ok("input release");
    EXPECT_GT(ok("obj /Player")["position"][0].get<float>(), 1.0f) << "the player is through the volume";

    const json log = ok("log 50");
    std::vector<std::string> lines;
    for (const json& line : log["lines"])
        if (line.get<std::string>().find("trigger:") != std::string::npos) lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("info: trigger: enter Player", "info: trigger: leave Player"));
}

TEST_F(PlatformDemoTest, TheOpenClipSwingsTheDoorOverItsLengthAndLeavesItOpen) {
    const auto yaw = [this] { return ok("obj /House/Door")["rotation"][1].get<float>(); };
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    ok("call /House/Door Animation.Play \"Open\"");
    ok("seconds 0.75");
    EXPECT_NEAR(yaw(), 315.0f, 1.0f);
    ok("seconds 0.75");
    EXPECT_NEAR(yaw(), 270.0f, 0.1f);
    ok("seconds 1");
    EXPECT_NEAR(yaw(), 270.0f, 0.1f);
    // The panel's collider swung with it: it now stands along the west wall, into the room.
    EXPECT_LT(distance(ok("obj /House/Door/Panel")["position"], {-6.0f, 1.05f, -5.6f}), 0.05f);
}

TEST_F(PlatformDemoTest, WrongPathsAndWordsAreErrorsAndTheRunGoesOn) {
    EXPECT_EQ(run("path /House/Nowhere").dump(), R"x({"error":"no object at /House/Nowhere","ok":false})x");
    EXPECT_EQ(run("path").dump(), R"x({"error":"usage: path PATH","ok":false})x");
    EXPECT_EQ(run("ray far").dump(), R"x({"error":"usage: ray","ok":false})x");
    ok("set /Player Transform.position [0,1,-30]"); // outside the house, off the mesh
    EXPECT_EQ(run("path /House/Target").dump(),
              R"x({"error":"no navigation path from the player to /House/Target (one of them is off the mesh)","ok":false})x");
    ok("set /Player/Camera Camera.enabled false");
    EXPECT_EQ(run("ray").dump(), R"x({"error":"no camera draws the screen","ok":false})x");
}
