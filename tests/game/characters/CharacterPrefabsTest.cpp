/*
 * Checks the shipped character prefabs against what the chapters need of them: named clips, moving
 * joints, size, facing and glowing eyes. The fixture copies the prefabs into a temporary folder
 * with an empty scene, and place() puts one at the origin without rotation, so world positions can
 * be read as the character's own measurements. The pose helpers compare joint rotations over time,
 * while meshBounds measures how far the visible parts reach. The table of played clips also serves
 * as the list of characters to copy and, in several tests, to loop over.
 */
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/SceneManager.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Animation;
using engine::GameObject;
using engine::Transform;

// Shared by all three hunters, because any of them can be the chosen variant and must then play
// the same clips.
const std::vector<std::string> kHunterClips = {"Idle",           "Walking",         "walk",
                                               "Zombie Running", "Zombie Punching", "Laughing",
                                               "CommobAnim",     "SittingSleep",    "Crouch Turn To Stand"};

// The clips the chapters play on each character, by name.
const std::map<std::string, std::vector<std::string>> kClipsPlayed = {
    {"Dog", {"Idle", "walk", "run", "attack 2"}},
    {"Hunter1", kHunterClips},
    {"Hunter2", kHunterClips},
    {"Hunter3", kHunterClips},
    {"Baby", {"Idle", "Walking", "walk", "CommobAnim"}},
    {"Boy", {"Idle", "Walking", "walk", "CommobAnim"}},
};

// The companions are people, not things in the dark.
bool isCompanion(const std::string& name) {
    return name == "Baby" || name == "Boy";
}

// Starts inside out, so the first added point sets both corners. With no points it keeps min at
// 1e9 and max at -1e9, which makes the height checks fail for a character without meshes.
struct Bounds {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    void add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// The shipped prefabs in a folder with one empty scene to place them in.
class CharacterPrefabsTest : public game_testing::GameFixture {
protected:
    CharacterPrefabsTest() : folder_(uniqueTempFolder("hh-characters")) {
        // The prefabs folder must exist before the copies below, and all files must be in place
        // before useScenes and load read them.
        std::filesystem::create_directories(folder_ / "prefabs");
        std::ofstream(folder_ / "build.json") << R"({"scenes": ["Stage"]})";
        std::ofstream(folder_ / "Stage.json") << R"({"objects": []})";
        for (const auto& [name, clips] : kClipsPlayed)
            std::filesystem::copy_file(shippedScenes() / "prefabs" / (name + ".json"),
                                       folder_ / "prefabs" / (name + ".json"));
        useScenes(folder_);
        load("Stage");
    }
    ~CharacterPrefabsTest() override {
        // The scene is unloaded before the folder it was loaded from is deleted.
        scenes().unloadAll();
        std::filesystem::remove_all(folder_);
    }

    GameObject* place(const std::string& name) {
        std::string error;
        auto prefab = scenes().prefab(name, error);
        EXPECT_TRUE(prefab) << error;
        // A missing or broken prefab records a failure and gives null, so callers assert on the
        // result before using it.
        return prefab ? scenes().instantiate(*prefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)) : nullptr;
    }

    // Every object's local rotation below the character, by path.
    static void collectPose(const Transform& t, const std::string& path,
                            std::map<std::string, glm::quat>& out) {
        for (const Transform* child : t.children()) {
            // Paths such as "Hips/Spine/Neck/Head" keep joints of the same name under different
            // parents apart. The character's root has no entry, so turning the whole figure does
            // not count as a joint moving.
            const std::string childPath =
                path.empty() ? child->gameObject().name() : path + "/" + child->gameObject().name();
            out[childPath] = child->localRotation();
            collectPose(*child, childPath, out);
        }
    }
    static std::map<std::string, glm::quat> pose(const GameObject& character) {
        std::map<std::string, glm::quat> out;
        collectPose(character.transform(), "", out);
        return out;
    }
    static float degreesBetween(glm::quat a, glm::quat b) {
        // The dot product of two unit quaternions is the cosine of half the angle between them:
        // for a 90 degree turn it is 0.707, acos gives 45 and doubling gives 90. The absolute
        // value is needed because q and -q are the same rotation, and the cap at 1 keeps rounding
        // from pushing acos out of its range.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    }

    // Where the character's meshes reach, from the corners of each built-in shape; `leaveOut` names a
    // joint whose parts do not count.
    static Bounds meshBounds(const GameObject& character, const std::string& leaveOut = "") {
        Bounds bounds;
        // An explicit stack visits the whole hierarchy, and the order does not matter for bounds.
        std::vector<const Transform*> open{&character.transform()};
        while (!open.empty()) {
            const Transform* t = open.back();
            open.pop_back();
            // A skipped child is never pushed, so everything below it is left out as well. The
            // starting object itself is not compared with the name.
            for (const Transform* child : t->children())
                if (child->gameObject().name() != leaveOut) open.push_back(child);
            const auto* renderer = t->gameObject().getComponent<engine::MeshRenderer>();
            if (!renderer) continue;
            // The built-in capsule is 2 units tall and the other shapes are treated as 1 unit
            // tall, both centred on their origin.
            const float halfHeight = renderer->mesh().shape == engine::MeshShape::Capsule ? 1.0f : 0.5f;
            // The eight corners of the enclosing box are taken to world space, so scale and
            // rotation count. For a tilted rounded part the result can reach slightly beyond its
            // surface.
            for (float x : {-0.5f, 0.5f})
                for (float y : {-halfHeight, halfHeight})
                    for (float z : {-0.5f, 0.5f})
                        bounds.add(t->transformPoint({x, y, z}));
        }
        return bounds;
    }

    std::filesystem::path folder_;
};

TEST_F(CharacterPrefabsTest, EveryClipTheChaptersPlayIsThere) {
    for (const auto& [name, clips] : kClipsPlayed) {
        GameObject* character = place(name);
        ASSERT_TRUE(character) << name;
        // Looked up on the root only; a player on a child object would not satisfy this.
        const auto* animation = character->getComponent<Animation>();
        ASSERT_TRUE(animation) << name << " has no animation player on its root";
        for (const std::string& clip : clips)
            EXPECT_TRUE(animation->state(clip)) << name << " lacks \"" << clip << "\"";
        EXPECT_FALSE(character->getComponent<engine::Collider>())
            << name << ": the game gives the root its collider";
    }
}

// Each clip turns the limbs, not just the whole figure: during playback at least a few joints turn, and
// the joints a motion is about are among them.
TEST_F(CharacterPrefabsTest, EveryClipMovesTheLimbs) {
    // By clip name, the dog's as "Dog/<clip>".
    const std::map<std::string, std::vector<std::string>> limbsOf = {
        {"Dog/walk", {"FrontHip.L", "RearHip.R", "FrontKnee.L"}},
        {"Dog/run", {"FrontHip.L", "RearHip.R", "FrontKnee.R"}},
        {"Dog/attack 2", {"FrontHip.L", "Jaw"}},
        {"walk", {"Hip.L", "Knee.L", "Hip.R"}},
        {"Walking", {"Hip.L", "Knee.L", "Hip.R"}},
        {"Zombie Running", {"Hip.L", "Knee.R", "Shoulder.L", "Elbow.R"}},
        {"Zombie Punching", {"Shoulder.L", "Elbow.L", "Spine"}},
        {"Laughing", {"Jaw", "Spine"}},
        {"SittingSleep", {"Spine", "Jaw"}},
        {"Crouch Turn To Stand", {"Spine", "Head"}},
    };
    for (const auto& [name, clips] : kClipsPlayed) {
        GameObject* character = place(name);
        ASSERT_TRUE(character);
        auto* animation = character->getComponent<Animation>();
        // Goes through the clips the prefab really has, not the table above, so additional clips
        // are held to the same rule.
        for (const auto& state : animation->states()) {
            const std::string clip = state->name();
            // Eight moments through the clip; a joint moves when it turns away from where it stood at the
            // first.
            animation->play(clip);
            // The first sample lies half an interval in and seven more follow, so sampling ends at
            // about 7.5 eighths of the clip, before it ends or wraps. If kFrame were 1/60, a 2 s
            // clip would give 15 frames per interval, samples from frame 7 to frame 112 of 120.
            // The minimum of 1 keeps very short clips advancing.
            const int frames = std::max(1, int(std::lround(state->length() / 8.0f / kFrame)));
            step(frames / 2);
            const auto first = pose(*character);
            std::map<std::string, float> farthest;
            for (int moment = 1; moment < 8; ++moment) {
                step(frames);
                // Keeps the largest turn seen, so a joint that swings out and back still counts.
                // The lookup in the first pose throws for an unknown path, so the joints must stay
                // the same during playback.
                for (const auto& [path, rotation] : pose(*character))
                    farthest[path] = std::max(farthest[path], degreesBetween(first.at(path), rotation));
            }
            // Turns of 3 degrees or less are ignored. The path is cut to its last name, so
            // "Hips/Spine" becomes "Spine"; without a slash, rfind gives npos, adding 1 wraps to 0
            // and the whole name stays.
            std::vector<std::string> moved;
            for (const auto& [path, degrees] : farthest)
                if (degrees > 3.0f) moved.push_back(path.substr(path.rfind('/') + 1));
            EXPECT_GE(moved.size(), 3u) << name << " \"" << clip << "\" moves too little";
            // The dog needs its own keys because "walk" exists for people too, with other joint
            // names. Clips without an entry, such as "Idle", only have to pass the count of three
            // joints.
            if (auto limbs = limbsOf.find(name == "Dog" ? "Dog/" + clip : clip); limbs != limbsOf.end()) {
                for (const std::string& joint : limbs->second) {
                    EXPECT_NE(std::find(moved.begin(), moved.end(), joint), moved.end())
                        << name << " \"" << clip << "\" leaves " << joint << " still";
                }
            }
            // Stopped before the next clip starts, so each one is measured by itself.
            animation->stop();
        }
        scenes().destroy(*character);
        step();
    }
}

TEST_F(CharacterPrefabsTest, StandOnTheFloorAtTheirSizeFacingForward) {
    struct Size {
        std::string name;
        float minHeight, maxHeight;
    };
    // The ranges are total heights in world units, from the floor to the highest mesh corner.
    for (const Size& size : std::vector<Size>{{"Hunter1", 1.9f, 2.1f},
                                              {"Hunter2", 1.9f, 2.1f},
                                              {"Hunter3", 1.9f, 2.1f},
                                              {"Baby", 0.75f, 0.95f},
                                              {"Boy", 1.2f, 1.45f}}) {
        GameObject* character = place(size.name);
        ASSERT_TRUE(character);
        // No clip has been played and no frame stepped, so this measures the pose stored in the
        // prefab.
        const Bounds bounds = meshBounds(*character);
        EXPECT_NEAR(bounds.min.y, 0.0f, 0.03f) << size.name << "'s feet";
        EXPECT_GE(bounds.max.y, size.minHeight) << size.name;
        EXPECT_LE(bounds.max.y, size.maxHeight) << size.name;
        // The joint chain is part of what is required of the prefab: renaming or moving one of
        // these joints means changing this lookup too.
        const Transform* head = character->transform().find("Hips")->find("Spine")->find("Neck")->find("Head");
        // With the character placed unrotated, a nose further along z than the skull means that it
        // looks along +Z.
        EXPECT_GT(head->find("Nose")->position().z, head->find("Skull")->position().z)
            << size.name << " faces +Z";
    }
    GameObject* dog = place("Dog");
    ASSERT_TRUE(dog);
    // The tail is left out because it would lengthen the body beyond the rump.
    const Bounds bounds = meshBounds(*dog, "Tail");
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.03f) << "the dog's paws";
    EXPECT_GT(bounds.max.z - bounds.min.z, 0.9f) << "the dog's length, nose to rump";
    EXPECT_LT(bounds.max.z - bounds.min.z, 1.15f) << "the dog's length, nose to rump";
    // Starting at the chest measures that joint and whatever hangs below it, so the neck and head
    // do not raise the result unless they are its children.
    Bounds chest = meshBounds(dog->transform().find("Body")->find("Chest")->gameObject());
    EXPECT_NEAR(chest.max.y, 0.6f, 0.06f) << "the dog's shoulder";
    const Transform* head = dog->transform().find("Body")->find("Neck")->find("Head");
    EXPECT_GT(head->position().z, 0.3f) << "the dog faces +Z";
}

// A hunter's eyes glow, so it shows where it looks before the torch finds its body; a companion's do not.
TEST_F(CharacterPrefabsTest, HuntersEyesCatchTheTorchLight) {
    // The dog is not a companion either, so it also has to show two glowing eyes.
    for (const auto& [name, clips] : kClipsPlayed) {
        GameObject* character = place(name);
        ASSERT_TRUE(character);
        std::vector<const Transform*> open{&character->transform()};
        int glowing = 0;
        while (!open.empty()) {
            const Transform* t = open.back();
            open.pop_back();
            for (const Transform* child : t->children())
                open.push_back(child);
            const auto* renderer = t->gameObject().getComponent<engine::MeshRenderer>();
            // Counts parts whose name begins with "Eye." and whose emission colour is longer than
            // 1 as a vector: (0.6, 0.6, 0.6) has length 1.04 and counts, while (1, 0, 0) is
            // exactly 1 and does not. A companion may have eyes, as long as they stay below that.
            if (renderer && t->gameObject().name().rfind("Eye.", 0) == 0 &&
                glm::length(glm::vec3(renderer->material().emissionColor())) > 1.0f)
                ++glowing;
        }
        EXPECT_EQ(glowing, isCompanion(name) ? 0 : 2) << name;
    }
}

// Lying in its cot the baby cries on its back on the mattress, its face to the ceiling.
TEST_F(CharacterPrefabsTest, TheBabyCriesOnItsBackInTheCot) {
    GameObject* baby = place("Baby");
    ASSERT_TRUE(baby);
    baby->get<Animation>().play("CommobAnim");
    // A few frames let the clip pose the joints; measured straight after play, the baby could
    // still be standing.
    step(3);
    const Bounds bounds = meshBounds(*baby);
    // The root was placed at height 0 and there is no cot in this scene, so the clip itself has to
    // lift the body to between 0.72 and 0.88.
    EXPECT_NEAR(bounds.min.y, 0.8f, 0.08f) << "on the mattress";
    EXPECT_LT(bounds.max.y, 1.3f) << "lying down";
    const Transform* head = baby->transform().find("Hips")->find("Spine")->find("Neck")->find("Head");
    // Here the nose is compared with the skull by height, not along z as for the standing figures,
    // since lying on the back turns the face upwards.
    EXPECT_GT(head->find("Nose")->position().y, head->find("Skull")->position().y) << "face up";
}

} // namespace
