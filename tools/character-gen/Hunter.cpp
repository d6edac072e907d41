/*
 * Builds monsters in human form from a set of proportions and makes their clips. makeHunter()
 * first turns a HunterBuild into a rig, from the hips outwards, then poses that rig by joint name:
 * loops through Clip::cycle, the punches and the waking through Clip::sequence. One set of pose
 * functions serves all builds, so what differs between bodies, the stoop and the hip height, is
 * worked into the angles and slides. Pose angles come on top of the rest pose. stand() and reach()
 * give starting values that a pose then refines, so they are called before the turns that refine
 * them.
 */
#include "Hunter.h"

#include "Clip.h"
#include "Pose.h"
#include "Waves.h"

namespace {

using waves::bob;
using waves::lift;
using waves::swing;

// Counts towards the hip height and is also the thickness of the foot box.
constexpr float kAnkleHeight = 0.07f;
constexpr float kSpineAboveHips = 0.1f;
constexpr float kNeck = 0.09f;
constexpr float kSeatHeight = 0.5f; // the sleeper's armchair

const Paint kTeeth{{0.62f, 0.58f, 0.42f}};
const Paint kMouth{{0.12f, 0.02f, 0.02f}};

// Gives a darker tone of the same paint for nails, brow and hollows. The second colour, the one
// that makes the eyes shine, is set to black, so a shaded part does not glow.
Paint shade(const Paint& paint, float factor) {
    return {paint.color * factor, glm::vec3(0.0f)};
}

// Rest height of the "Hips" joint: 0.07 + 0.5 + 0.52 = 1.09 m for Hunter1. The seated poses
// subtract it to turn a height above the floor into a slide from rest.
float hipHeight(const HunterBuild& b) {
    return kAnkleHeight + b.shin + b.thigh;
}

// The joints are spaced by the plain bone lengths, while the capsules are longer, by 0.08 m for
// the thigh and 0.06 m for the shin. They overlap at the knee, so no gap opens when it bends.
void buildLeg(Rig& rig, int hips, const HunterBuild& b, const std::string& side) {
    const float x = side == "R" ? 1.0f : -1.0f;
    const std::string s = "." + side;
    const float thick = b.limb * 1.35f;
    const int hip = rig.joint(hips, "Hip" + s, {x * b.hipWidth * 0.5f, -0.03f, 0.0f});
    rig.part(hip, "Thigh" + s, Shape::Capsule, {0.0f, -b.thigh * 0.5f, 0.0f},
             {thick, b.thigh + 0.08f, thick * 1.05f}, b.trousers);
    const int knee = rig.joint(hip, "Knee" + s, {0.0f, -b.thigh, 0.0f});
    rig.part(knee, "Shin" + s, Shape::Capsule, {0.0f, -b.shin * 0.5f, 0.0f},
             {thick * 0.85f, b.shin + 0.06f, thick * 0.9f}, b.trousers);
    const int ankle = rig.joint(knee, "Ankle" + s, {0.0f, -b.shin, 0.0f});
    rig.part(ankle, "Foot" + s, Shape::Box, {0.0f, -kAnkleHeight * 0.5f, 0.06f}, {0.12f, kAnkleHeight, 0.28f},
             b.shoes);
}

// There is no wrist: hand and claws hang from the elbow and move with the forearm. A bare chest
// bares the upper arm too; the forearm is skin either way.
void buildArm(Rig& rig, int spine, const HunterBuild& b, const std::string& side) {
    const float x = side == "R" ? 1.0f : -1.0f;
    const std::string s = "." + side;
    const Paint& sleeve = b.bareChest ? b.skin : b.shirt;
    const int shoulder = rig.joint(spine, "Shoulder" + s,
                                   {x * (b.shoulderWidth * 0.5f + b.limb * 0.3f), b.torso - 0.06f, 0.0f});
    rig.part(shoulder, "UpperArm" + s, Shape::Capsule, {0.0f, -b.upperArm * 0.5f, 0.0f},
             {b.limb, b.upperArm + 0.06f, b.limb}, sleeve);
    const int elbow = rig.joint(shoulder, "Elbow" + s, {0.0f, -b.upperArm, 0.0f});
    rig.part(elbow, "Forearm" + s, Shape::Capsule, {0.0f, -b.forearm * 0.5f, 0.0f},
             {b.limb * 0.85f, b.forearm + 0.04f, b.limb * 0.85f}, b.skin);
    rig.part(elbow, "Hand" + s, Shape::Box, {0.0f, -b.forearm - 0.05f, 0.0f}, {0.035f, 0.12f, 0.09f}, b.skin);
    // Long fingers bent into claws, darker at the nails.
    rig.part(elbow, "Claws" + s, Shape::Box, {0.0f, -b.forearm - 0.14f, 0.02f}, {0.03f, 0.08f, 0.08f},
             shade(b.skin, 0.6f), {-25.0f, 0.0f, 0.0f});
}

void buildHead(Rig& rig, int spine, const HunterBuild& b) {
    // Skull, face, hair and jaw are laid out in fractions of h, so the head can be resized by this
    // one number.
    const float h = b.head;
    // At rest the turns of spine, neck and head cancel: for a stoop of 20 that is 20 + 8 - 28 = 0,
    // a level face. A change to the 8 here needs the same change in the head joint.
    const int neck = rig.joint(spine, "Neck", {0.0f, b.torso, 0.01f}, {8.0f, 0.0f, 0.0f});
    rig.part(neck, "NeckMesh", Shape::Capsule, {0.0f, 0.04f, 0.0f}, {b.limb, 0.16f, b.limb}, b.skin);
    // The head leans back about as far as the back stoops, so the face looks ahead, jutting forward.
    const int head = rig.joint(neck, "Head", {0.0f, kNeck, 0.01f}, {-b.stoop - 8.0f, 0.0f, 0.0f});
    rig.part(head, "Skull", Shape::Sphere, {0.0f, h * 0.52f, 0.0f}, {h * 0.8f, h * 1.05f, h * 0.95f}, b.skin);
    rig.part(head, "Brow", Shape::Box, {0.0f, h * 0.66f, h * 0.38f}, {h * 0.72f, h * 0.11f, h * 0.14f},
             shade(b.skin, 0.7f));
    rig.part(head, "Nose", Shape::Box, {0.0f, h * 0.5f, h * 0.46f}, {h * 0.12f, h * 0.2f, h * 0.1f},
             shade(b.skin, 0.85f));
    rig.part(head, "Mouth", Shape::Box, {0.0f, h * 0.28f, h * 0.33f}, {h * 0.5f, h * 0.14f, h * 0.2f},
             kMouth);
    rig.part(head, "UpperTeeth", Shape::Box, {0.0f, h * 0.32f, h * 0.43f}, {h * 0.44f, h * 0.06f, h * 0.04f},
             kTeeth);
    for (const std::string side : {"R", "L"}) {
        const float x = side == "R" ? 1.0f : -1.0f;
        rig.part(head, "Socket." + side, Shape::Sphere, {x * h * 0.17f, h * 0.56f, h * 0.36f},
                 {h * 0.2f, h * 0.15f, h * 0.1f}, shade(b.skin, 0.45f));
        // The front of the eye reaches 0.44 h and that of the socket 0.41 h, so the eye shows in
        // front of its dark hollow.
        rig.part(head, "Eye." + side, Shape::Sphere, {x * h * 0.17f, h * 0.56f, h * 0.41f},
                 {h * 0.13f, h * 0.1f, h * 0.06f}, b.eyes);
    }
    if (b.lankHair) {
        rig.part(head, "Hair", Shape::Sphere, {0.0f, h * 0.7f, -h * 0.06f}, {h * 0.86f, h * 0.72f, h * 0.92f},
                 b.hair);
        // Strands 0, 1 and 2 hang at -0.24, 0 and 0.24 h across. The middle one is longer, 0.62 h
        // against 0.5 h, and further back, 0.4 h against 0.36 h, which makes the ends uneven.
        for (int strand = 0; strand < 3; ++strand)
            rig.part(
                head, "Strand" + std::to_string(strand), Shape::Box,
                {h * (-0.24f + 0.24f * float(strand)), h * 0.34f, -h * (0.36f + 0.04f * float(strand % 2))},
                {h * 0.16f, h * (0.5f + 0.12f * float(strand % 2)), h * 0.06f}, b.hair,
                {-12.0f, 0.0f, -8.0f + 8.0f * float(strand)});
    }
    // Only the chin and the lower teeth hang from this hinge. It lies near the middle of the head,
    // well behind the teeth, so a positive X turn opens the mouth.
    const int jaw = rig.joint(head, "Jaw", {0.0f, h * 0.3f, h * 0.02f});
    rig.part(jaw, "JawMesh", Shape::Box, {0.0f, -h * 0.06f, h * 0.2f}, {h * 0.6f, h * 0.16f, h * 0.5f},
             shade(b.skin, 0.85f));
    rig.part(jaw, "LowerTeeth", Shape::Box, {0.0f, h * 0.03f, h * 0.42f}, {h * 0.42f, h * 0.05f, h * 0.04f},
             kTeeth);
}

// Heights are fractions of the torso length. Waist and chest overlap, the waist ending at 0.51 t
// and the chest starting at 0.405 t, so the body has no gap at the middle.
void buildTorso(Rig& rig, int spine, const HunterBuild& b) {
    const float t = b.torso;
    const Paint& cloth = b.bareChest ? b.skin : b.shirt;
    rig.part(spine, "Waist", Shape::Box, {0.0f, t * 0.25f, 0.0f},
             {b.shoulderWidth * 0.74f, t * 0.52f, b.chestDepth * 0.9f}, cloth);
    rig.part(spine, "Chest", Shape::Box, {0.0f, t * 0.68f, 0.0f}, {b.shoulderWidth, t * 0.55f, b.chestDepth},
             cloth);
    // A capsule's length runs along Y, so the 90 degree roll lays it across the shoulders.
    rig.part(spine, "Shoulders", Shape::Capsule, {0.0f, t - 0.05f, 0.0f},
             {b.limb * 1.2f, b.shoulderWidth + b.limb * 0.6f, b.chestDepth * 0.8f}, cloth,
             {0.0f, 0.0f, 90.0f});
    // The sphere is as deep as chest and belly together and moved forward by 0.45 of the belly, so
    // nearly all the extra shows in front. For Hunter2 its front is at 0.054 + 0.21 = 0.264 m, the
    // chest's at 0.15 m.
    if (b.belly > 0.0f)
        rig.part(spine, "Belly", Shape::Sphere, {0.0f, t * 0.3f, b.belly * 0.45f},
                 {b.shoulderWidth * 0.8f, t * 0.55f, b.chestDepth + b.belly}, cloth);
    // Patches 0.012 m thick are centred 0.004 m outside the chest. They stand out by 0.01 m and
    // reach 0.002 m inside, so their faces do not coincide with the chest's and flicker.
    const float front = b.chestDepth * 0.5f + 0.004f;
    if (b.bareChest)
        for (int rib = 0; rib < 4; ++rib)
            rig.part(spine, "Rib" + std::to_string(rib), Shape::Box,
                     {0.0f, t * (0.5f + 0.08f * float(rib)), front},
                     {b.shoulderWidth * 0.66f - 0.03f * float(rib % 2), 0.018f, 0.012f},
                     shade(b.skin, 0.62f));
    // What follows belongs to the torn shirt alone; a part meant for other builds too goes above
    // this line.
    if (!b.tornShirt) return;
    rig.part(spine, "Rip0", Shape::Box, {0.07f, t * 0.62f, front}, {0.1f, 0.17f, 0.012f}, b.skin,
             {0.0f, 0.0f, 28.0f});
    // This rip lies on the waist, whose front is at 0.45 of the chest's depth, not at 0.5, so
    // `front` would leave it floating.
    rig.part(spine, "Rip1", Shape::Box, {-0.09f, t * 0.3f, b.chestDepth * 0.45f + 0.004f},
             {0.08f, 0.12f, 0.012f}, b.skin, {0.0f, 0.0f, -15.0f});
    rig.part(spine, "RipBack", Shape::Box, {0.04f, t * 0.55f, -front}, {0.14f, 0.1f, 0.012f}, b.skin,
             {0.0f, 0.0f, 10.0f});
    // Strips of cloth at the hem. The middle one hangs lower and is longer, 0.18 m against 0.14 m.
    for (int rag = 0; rag < 3; ++rag)
        rig.part(spine, "Rag" + std::to_string(rag), Shape::Box,
                 {-0.1f + 0.1f * float(rag), -0.04f - 0.02f * float(rag % 2), b.chestDepth * 0.42f},
                 {0.06f, 0.14f + 0.04f * float(rag % 2), 0.012f}, b.shirt,
                 {0.0f, 0.0f, -12.0f + 12.0f * float(rag)});
}

Rig buildHunterRig(const HunterBuild& b) {
    Rig rig(b.name);
    // The one sliding joint of the figure: sinking, bobbing and stepping forward all go through
    // it.
    const int hips = rig.slidingJoint(-1, "Hips", {0.0f, hipHeight(b), 0.0f});
    rig.part(hips, "Pelvis", Shape::Box, {0.0f, 0.03f, 0.0f},
             {b.hipWidth + b.limb * 1.4f, 0.2f, b.chestDepth * 0.9f}, b.trousers);
    for (const std::string side : {"R", "L"})
        buildLeg(rig, hips, b, side);
    // The stoop is the spine's rest turn, so chest, arms and head all inherit it, and stoopOf()
    // reads it back from here.
    const int spine = rig.joint(hips, "Spine", {0.0f, kSpineAboveHips, 0.0f}, {b.stoop, 0.0f, 0.0f});
    buildTorso(rig, spine, b);
    for (const std::string side : {"R", "L"})
        buildArm(rig, spine, b, side);
    buildHead(rig, spine, b);
    return rig;
}

// Knees a little bent and feet flat: the stance every standing clip starts from.
void stand(Pose& pose) {
    // The turns cancel down the leg, -5 + 10 - 5 = 0 front to back and 3 - 3 = 0 sideways, which
    // is what keeps the feet flat. Change one and another must make up for it.
    pose.turnBoth("Hip", {-5.0f, 0.0f, 3.0f});
    pose.turnBoth("Knee", {10.0f, 0.0f, 0.0f});
    pose.turnBoth("Ankle", {-5.0f, 0.0f, -3.0f});
    pose.slide("Hips", {0.0f, -0.01f, 0.0f});
}

// One leg of a gait: the hip swings `reach` degrees either way about `lean`, the knee folds by `fold` while
// the foot is off the ground, and the ankle keeps the foot about level with the floor.
void stride(Pose& pose, const std::string& side, float phase, float offset, float reach, float fold,
            float lean) {
    const float hip = lean - reach * swing(phase, offset);
    // The 8 degrees leave a little bend in the knee while the foot is down.
    const float knee = 8.0f + fold * lift(phase, offset);
    pose.turn("Hip." + side, {hip, 0.0f, 2.0f * (side == "R" ? 1.0f : -1.0f)});
    pose.turn("Knee." + side, {knee, 0.0f, 0.0f});
    // The ankle takes back the turns above it: with the hip at -6 and the knee at 8 on the ground
    // it gets -2, a sum of 0. In the air 0.3 of the fold is added, 13.5 degrees for a fold of 45,
    // so the toes hang.
    pose.turn("Ankle." + side, {-(hip + knee) + 0.3f * fold * lift(phase, offset), 0.0f, 0.0f});
}

// How far the back leans forward at rest; arms raised ahead must be lifted that much more.
float stoopOf(const Rig& rig) {
    // Taking the angle from the rig saves handing the build to each pose. The rig must have a
    // joint named "Spine".
    return rig.joints()[std::size_t(rig.find("Spine"))].rest.x;
}

// Both arms held out in front, one higher: the reach that makes a figure in the dark a hunter.
void reach(Pose& pose, const Rig& rig, float lift = 0.0f) {
    // `lift` is the parameter here, in degrees, not the wave of that name, and a negative value
    // lowers the arms. With a stoop of 20 the right shoulder gets -100, which the leaning spine
    // brings back to 80 degrees up from hanging.
    pose.turn("Shoulder.R", {-80.0f - stoopOf(rig) - lift, 0.0f, 10.0f});
    pose.turn("Shoulder.L", {-66.0f - stoopOf(rig) - lift, 0.0f, -12.0f});
    pose.turnBoth("Elbow", {-14.0f, 0.0f, 0.0f});
}

Pose idle(const Rig& rig, float u) {
    Pose pose(rig);
    stand(pose);
    // Keeps the 0.01 m dip of stand() and adds the breathing to it.
    pose.slide("Hips", {0.0f, -0.01f + 0.005f * swing(u * 2.0f), 0.0f});
    pose.turn("Hips", {0.0f, 0.0f, 2.0f * swing(u)});
    // The spine's roll is the hips' with the sign turned, so the weight shifts from leg to leg
    // while the shoulders stay about level.
    pose.turn("Spine", {2.5f * swing(u * 2.0f), 5.0f * swing(u, 0.2f), -2.0f * swing(u)});
    pose.turn("Neck", {4.0f, 8.0f * swing(u, 0.1f), 0.0f});
    pose.turn("Head", {3.0f * swing(u, 0.3f), 14.0f * swing(u), 12.0f * swing(u, 0.25f)});
    pose.turn("Jaw", {12.0f + 7.0f * swing(u * 3.0f), 0.0f, 0.0f});
    pose.turnBoth("Shoulder", {-14.0f + 5.0f * swing(u * 2.0f, 0.1f), 0.0f, 9.0f});
    pose.turnBoth("Elbow", {-22.0f + 5.0f * swing(u * 2.0f, 0.2f), 0.0f, 0.0f});
    return pose;
}

// A shamble: the left leg drags behind a shorter step, the body rolls over the good leg, arms out.
Pose walking(const Rig& rig, float u) {
    Pose pose(rig);
    stride(pose, "R", u, 0.0f, 26.0f, 45.0f, -6.0f);
    // A reach of 17 against 26 and a fold of 22 against 45 make the limp. Both legs still share
    // one period, half a cycle apart, so the loop closes.
    stride(pose, "L", u, 0.5f, 17.0f, 22.0f, -6.0f);
    pose.slide("Hips", {0.0f, 0.022f * bob(u) - 0.03f, 0.0f});
    pose.turn("Hips", {0.0f, 7.0f * swing(u), 5.0f * swing(u, 0.25f)});
    pose.turn("Spine", {4.0f * bob(u, 0.1f), -9.0f * swing(u), -4.0f * swing(u, 0.25f)});
    pose.turn("Neck", {8.0f, 0.0f, 0.0f});
    pose.turn("Head", {5.0f * bob(u, 0.2f), 6.0f * swing(u, 0.1f), 14.0f * swing(u, 0.3f)});
    pose.turn("Jaw", {14.0f + 10.0f * swing(u * 2.0f), 0.0f, 0.0f});
    reach(pose, rig);
    // These are the shoulder angles of reach() with a sway of 7 degrees about them, so a change to
    // the arms there has to be made here as well.
    pose.turn("Shoulder.R", {-80.0f - stoopOf(rig) + 7.0f * swing(u, 0.5f), 0.0f, 10.0f});
    pose.turn("Shoulder.L", {-66.0f - stoopOf(rig) + 7.0f * swing(u), 0.0f, -12.0f});
    pose.turnBoth("Elbow", {-14.0f + 6.0f * swing(u * 2.0f), 0.0f, 0.0f});
    return pose;
}

// A headlong run: long strides, knees high, the body pitched forward, arms flailing against the legs and
// the jaw hanging open.
Pose running(const Rig& rig, float u) {
    Pose pose(rig);
    stride(pose, "R", u, 0.0f, 44.0f, 85.0f, -14.0f);
    stride(pose, "L", u, 0.5f, 44.0f, 85.0f, -14.0f);
    // With the legs spread this far the hips must ride lower, or the feet would leave the floor:
    // 0.07 m is taken off here against 0.03 m in the walk.
    pose.slide("Hips", {0.0f, 0.045f * bob(u, 0.1f) - 0.07f, 0.0f});
    pose.turn("Hips", {6.0f, 10.0f * swing(u), 4.0f * swing(u, 0.25f)});
    // The steady pitches of hips, spine, neck and head nearly cancel, 6 + 18 - 8 - 14 = 2 degrees,
    // so the body is thrown forward while the face still looks ahead.
    pose.turn("Spine", {18.0f + 4.0f * bob(u), -14.0f * swing(u), 0.0f});
    pose.turn("Neck", {-8.0f, 0.0f, 0.0f});
    pose.turn("Head", {-14.0f + 5.0f * bob(u), 0.0f, 10.0f * swing(u, 0.3f)});
    pose.turn("Jaw", {28.0f + 10.0f * swing(u * 2.0f), 0.0f, 0.0f});
    pose.turn("Shoulder.R", {-55.0f + 45.0f * swing(u), 0.0f, 20.0f});
    pose.turn("Shoulder.L", {-55.0f - 45.0f * swing(u), 0.0f, -20.0f});
    pose.turn("Elbow.R", {-50.0f - 15.0f * swing(u), 0.0f, 0.0f});
    pose.turn("Elbow.L", {-50.0f + 15.0f * swing(u), 0.0f, 0.0f});
    return pose;
}

// One fist, then the other: each drawn back with the shoulders turned away, then driven at the player's
// face with a step onto the right foot.
Clip::Json punching(const Rig& rig) {
    // drawBack() and strike() both begin with this pose, so the joints they leave alone keep its
    // angles.
    auto guard = [&rig] {
        Pose pose(rig);
        stand(pose);
        reach(pose, rig, -10.0f);
        pose.turn("Jaw", {12.0f, 0.0f, 0.0f});
        return pose;
    };
    // A negative twist takes the left shoulder back and a positive one the right, so its sign must
    // suit the side. The head turns back by 0.6 of it, 18 of 30 degrees, to stay on the player.
    auto drawBack = [&](const std::string& side, float twist) {
        Pose pose = guard();
        const std::string other = side == "L" ? "R" : "L";
        const float out = side == "R" ? 1.0f : -1.0f;
        pose.turn("Shoulder." + side, {35.0f, 0.0f, 35.0f * out});
        pose.turn("Elbow." + side, {-110.0f, 0.0f, 0.0f});
        pose.turn("Shoulder." + other, {-60.0f, 0.0f, 8.0f * -out});
        pose.turn("Spine", {-4.0f, twist, 0.0f});
        pose.turn("Head", {0.0f, -twist * 0.6f, 0.0f});
        pose.turn("Jaw", {22.0f, 0.0f, 0.0f});
        return pose;
    };
    // The twist has the opposite sign to the one that drew the fist back, -30 and then 24 for the
    // left, so the shoulder travels with the blow. The step is the same whichever fist strikes.
    auto strike = [&](const std::string& side, float twist) {
        Pose pose = guard();
        const std::string other = side == "L" ? "R" : "L";
        const float out = side == "R" ? 1.0f : -1.0f;
        // The 98 allows for the spine leaning in by 16 below, as well as for the stoop: -98 + 16 =
        // -82, an arm almost level.
        pose.turn("Shoulder." + side, {-98.0f - stoopOf(rig), 0.0f, -4.0f * out});
        pose.turn("Elbow." + side, {-4.0f, 0.0f, 0.0f});
        pose.turn("Shoulder." + other, {-20.0f, 0.0f, 25.0f * -out});
        pose.turn("Elbow." + other, {-95.0f, 0.0f, 0.0f});
        pose.turn("Spine", {16.0f, twist, 0.0f});
        pose.turn("Head", {-6.0f, -twist * 0.5f, 0.0f});
        pose.turn("Jaw", {32.0f, 0.0f, 0.0f});
        // Hip, knee and ankle sum to 0 in both legs, -32 + 30 + 2 and 14 + 12 - 26, so the feet
        // stay flat in the step.
        pose.turn("Hip.R", {-32.0f, 0.0f, 3.0f});
        pose.turn("Knee.R", {30.0f, 0.0f, 0.0f});
        pose.turn("Ankle.R", {2.0f, 0.0f, 0.0f});
        pose.turn("Hip.L", {14.0f, 0.0f, -3.0f});
        pose.turn("Knee.L", {12.0f, 0.0f, 0.0f});
        pose.turn("Ankle.L", {-26.0f, 0.0f, 0.0f});
        pose.slide("Hips", {0.0f, -0.05f, 0.12f});
        return pose;
    };
    // Each strike is listed twice, 0.16 s apart, which holds the fist out at the end of the blow.
    // The clip ends in the guard it began with.
    return Clip::sequence(rig, "Zombie Punching", "once",
                          {{0.0f, guard()},
                           {0.35f, drawBack("L", -30.0f)},
                           {0.52f, strike("L", 24.0f)},
                           {0.68f, strike("L", 24.0f)},
                           {0.92f, drawBack("R", 28.0f)},
                           {1.08f, strike("R", -22.0f)},
                           {1.24f, strike("R", -22.0f)},
                           {1.7f, guard()}});
}

// Head thrown back, jaw working and shoulders shaking, hands clutching the belly.
Pose laughing(const Rig& rig, float u) {
    Pose pose(rig);
    stand(pose);
    // Four shakes a cycle leave six of the 24 keys for each. Spine and elbows share this wave;
    // hips, neck and shoulders run at shifted phases, so the body does not move as one block.
    const float shake = swing(u * 4.0f);
    pose.slide("Hips", {0.0f, -0.02f + 0.012f * swing(u * 4.0f, 0.3f), 0.0f});
    pose.turn("Hips", {0.0f, 0.0f, 3.0f * swing(u)});
    pose.turn("Spine", {-16.0f - 5.0f * shake, 6.0f * swing(u), 0.0f});
    pose.turn("Neck", {-20.0f - 6.0f * swing(u * 4.0f, 0.1f), 0.0f, 0.0f});
    pose.turn("Head", {-18.0f, 0.0f, 8.0f * swing(u)});
    pose.turn("Jaw", {6.0f + 26.0f * lift(u * 4.0f), 0.0f, 0.0f});
    // Upper arms turned in, so the bent forearms cross the belly.
    pose.turnBoth("Shoulder", {-8.0f - 6.0f * swing(u * 4.0f, 0.2f), -55.0f, 16.0f});
    pose.turnBoth("Elbow", {-85.0f + 8.0f * shake, 0.0f, 0.0f});
    return pose;
}

// "Come here": one arm out, the hand curling back twice, the head cocked.
Pose beckoning(const Rig& rig, float u) {
    Pose pose(rig);
    stand(pose);
    pose.turn("Spine", {4.0f + 2.0f * swing(u), -8.0f, 0.0f});
    pose.turn("Head", {4.0f * swing(u * 2.0f), 10.0f, 16.0f + 4.0f * swing(u)});
    pose.turn("Jaw", {10.0f + 6.0f * swing(u * 2.0f, 0.2f), 0.0f, 0.0f});
    pose.turn("Shoulder.L", {-82.0f - stoopOf(rig), 0.0f, -8.0f});
    // Two curls a cycle, the elbow folding from -20 to -100 degrees. The forearm does the
    // beckoning, as the hand has no joint of its own.
    pose.turn("Elbow.L", {-20.0f - 80.0f * lift(u * 2.0f), 0.0f, 0.0f});
    pose.turn("Shoulder.R", {-10.0f, 0.0f, 9.0f});
    pose.turn("Elbow.R", {-20.0f, 0.0f, 0.0f});
    return pose;
}

// Slumped in the armchair, head fallen to one side, snoring through an open jaw.
Pose sleeping(const Rig& rig, const HunterBuild& b, float u) {
    Pose pose(rig);
    // Puts the hips 0.08 m above the seat whatever the length of the legs: for Hunter2 that is 0.5
    // + 0.08 - 0.99 = -0.41 m from rest.
    pose.slide("Hips", {0.0f, kSeatHeight + 0.08f - hipHeight(b), -0.1f});
    // The thighs lie almost level and the shins hang almost upright, -88 + 84 = -4 degrees; the
    // ankle's 2 brings the soles near flat.
    pose.turnBoth("Hip", {-88.0f, 0.0f, 7.0f});
    pose.turnBoth("Knee", {84.0f, 0.0f, 0.0f});
    pose.turnBoth("Ankle", {2.0f, 0.0f, -7.0f});
    // Taking off the stoop straightens the back, and 10 degrees more lean it into the chair.
    // Breathing moves it between 14 and 6 degrees back.
    pose.turn("Spine", {-b.stoop - 10.0f + 4.0f * swing(u), 0.0f, 0.0f});
    pose.turn("Neck", {32.0f + 2.0f * swing(u, 0.1f), 0.0f, 0.0f});
    pose.turn("Head", {10.0f, 0.0f, 24.0f + 3.0f * swing(u, 0.15f)});
    pose.turn("Jaw", {20.0f + 8.0f * swing(u, 0.2f), 0.0f, 0.0f});
    pose.turnBoth("Shoulder", {-28.0f, 0.0f, 8.0f});
    pose.turnBoth("Elbow", {-50.0f, 0.0f, 0.0f});
    return pose;
}

// The sleeper wakes: the head comes up and round to the player, the body leans forward and twists off
// the chair, rises, and stands ready with its arms out.
Clip::Json standingUp(const Rig& rig, const HunterBuild& b) {
    // The clip starts from sleeping() at phase 0, the first pose of "SittingSleep". Waking and
    // leaning are built on it too, so whatever they do not turn stays as it was in the chair.
    Pose waking = sleeping(rig, b, 0.0f);
    waking.turn("Spine", {-b.stoop, 0.0f, 0.0f});
    waking.turn("Neck", {0.0f, 0.0f, 0.0f});
    waking.turn("Head", {0.0f, 40.0f, 0.0f});
    waking.turn("Jaw", {26.0f, 0.0f, 0.0f});
    Pose leaning = sleeping(rig, b, 0.0f);
    // This is 0.06 m higher and 0.12 m further forward than the sleeper, which brings the weight
    // towards the feet before the legs push.
    leaning.slide("Hips", {0.0f, kSeatHeight + 0.14f - hipHeight(b), 0.02f});
    // The yaw of the hips goes 35, 15 and 0 over the last three poses, which is the twist off the
    // chair.
    leaning.turn("Hips", {0.0f, 35.0f, 0.0f});
    leaning.turnBoth("Hip", {-100.0f, 0.0f, 7.0f});
    leaning.turnBoth("Knee", {105.0f, 0.0f, 0.0f});
    leaning.turnBoth("Ankle", {-5.0f, 0.0f, -7.0f});
    leaning.turn("Spine", {32.0f, -15.0f, 0.0f});
    leaning.turn("Neck", {-10.0f, 0.0f, 0.0f});
    leaning.turn("Head", {-16.0f, 20.0f, 0.0f});
    leaning.turn("Jaw", {18.0f, 0.0f, 0.0f});
    leaning.turnBoth("Shoulder", {-45.0f, 0.0f, 14.0f});
    leaning.turnBoth("Elbow", {-30.0f, 0.0f, 0.0f});
    // From here on the poses start from the standing rest, not from the sleeper, so the slide is a
    // plain drop of 0.12 m and needs no hip height.
    Pose rising(rig);
    rising.slide("Hips", {0.0f, -0.12f, 0.0f});
    rising.turn("Hips", {0.0f, 15.0f, 0.0f});
    rising.turnBoth("Hip", {-45.0f, 0.0f, 4.0f});
    rising.turnBoth("Knee", {60.0f, 0.0f, 0.0f});
    rising.turnBoth("Ankle", {-15.0f, 0.0f, -4.0f});
    rising.turn("Spine", {22.0f, -6.0f, 0.0f});
    rising.turn("Head", {-12.0f, 8.0f, 0.0f});
    rising.turn("Jaw", {22.0f, 0.0f, 0.0f});
    // The -30 holds the arms below their final reach, so they come up as the figure straightens.
    reach(rising, rig, -30.0f);
    Pose ready(rig);
    stand(ready);
    reach(ready, rig);
    ready.turn("Jaw", {20.0f, 0.0f, 0.0f});
    return Clip::sequence(
        rig, "Crouch Turn To Stand", "once",
        {{0.0f, sleeping(rig, b, 0.0f)}, {0.5f, waking}, {1.1f, leaning}, {1.7f, rising}, {2.4f, ready}});
}

} // namespace

std::vector<HunterBuild> hunterBuilds() {
    // Fields not set keep the defaults of HunterBuild. This one needs no shirt colour, since a
    // bare chest makes torso and sleeves take the skin.
    HunterBuild gaunt;
    gaunt.name = "Hunter1";
    gaunt.thigh = 0.52f;
    gaunt.shin = 0.5f;
    gaunt.torso = 0.52f;
    gaunt.upperArm = 0.37f;
    gaunt.forearm = 0.35f;
    gaunt.shoulderWidth = 0.37f;
    gaunt.hipWidth = 0.21f;
    gaunt.chestDepth = 0.17f;
    gaunt.limb = 0.072f;
    gaunt.head = 0.25f;
    gaunt.stoop = 20.0f;
    gaunt.skin = {{0.34f, 0.42f, 0.30f}};
    gaunt.trousers = {{0.16f, 0.17f, 0.18f}};
    gaunt.shoes = {{0.07f, 0.06f, 0.05f}};
    gaunt.eyes = {{0.3f, 0.35f, 0.1f}, {1.7f, 2.0f, 0.5f}};
    gaunt.bareChest = true;

    HunterBuild heavy;
    heavy.name = "Hunter2";
    heavy.thigh = 0.47f;
    heavy.shin = 0.45f;
    heavy.torso = 0.58f;
    heavy.upperArm = 0.33f;
    heavy.forearm = 0.31f;
    heavy.shoulderWidth = 0.56f;
    heavy.hipWidth = 0.32f;
    heavy.chestDepth = 0.3f;
    heavy.limb = 0.13f;
    // A value above 0 is what adds the belly sphere in buildTorso().
    heavy.belly = 0.12f;
    heavy.head = 0.28f;
    heavy.stoop = 10.0f;
    heavy.skin = {{0.50f, 0.34f, 0.24f}};
    heavy.shirt = {{0.27f, 0.16f, 0.07f}};
    heavy.trousers = {{0.20f, 0.13f, 0.07f}};
    heavy.shoes = {{0.10f, 0.07f, 0.04f}};
    heavy.eyes = {{0.4f, 0.1f, 0.05f}, {2.2f, 0.7f, 0.15f}};

    HunterBuild tall;
    tall.name = "Hunter3";
    tall.thigh = 0.52f;
    tall.shin = 0.5f;
    tall.torso = 0.56f;
    tall.upperArm = 0.39f;
    tall.forearm = 0.36f;
    tall.shoulderWidth = 0.43f;
    tall.hipWidth = 0.24f;
    tall.chestDepth = 0.2f;
    tall.limb = 0.082f;
    tall.head = 0.25f;
    tall.stoop = 12.0f;
    tall.skin = {{0.78f, 0.76f, 0.70f}};
    tall.shirt = {{0.55f, 0.05f, 0.04f}};
    tall.trousers = {{0.12f, 0.12f, 0.14f}};
    tall.shoes = {{0.06f, 0.05f, 0.05f}};
    tall.eyes = {{0.3f, 0.35f, 0.4f}, {1.3f, 1.7f, 2.2f}};
    // The rips are patches of skin colour laid on the shirt, so they show by the contrast between
    // the two paints.
    tall.tornShirt = true;
    tall.lankHair = true;
    tall.hair = {{0.05f, 0.045f, 0.04f}};
    return {gaunt, heavy, tall};
}

Rig makeHunter(const HunterBuild& b) {
    // The clips are made from the finished rig, so joints have to be added before this point.
    Rig rig = buildHunterRig(b);
    rig.addClip(Clip::cycle(rig, "Idle", 3.2f, 24, [&rig](float u) { return idle(rig, u); }));
    // The same motion is stored again under "walk" below; a new length or key count must go into
    // both.
    rig.addClip(Clip::cycle(rig, "Walking", 1.5f, 16, [&rig](float u) { return walking(rig, u); }));
    // The chapter-3 monster walks by this name.
    rig.addClip(Clip::cycle(rig, "walk", 1.5f, 16, [&rig](float u) { return walking(rig, u); }));
    rig.addClip(Clip::cycle(rig, "Zombie Running", 0.72f, 12, [&rig](float u) { return running(rig, u); }));
    rig.addClip(punching(rig));
    rig.addClip(Clip::cycle(rig, "Laughing", 1.2f, 24, [&rig](float u) { return laughing(rig, u); }));
    rig.addClip(Clip::cycle(rig, "CommobAnim", 1.6f, 16, [&rig](float u) { return beckoning(rig, u); }));
    rig.addClip(
        Clip::cycle(rig, "SittingSleep", 4.0f, 16, [&rig, &b](float u) { return sleeping(rig, b, u); }));
    // Meant to follow "SittingSleep", so both take the build as well as the rig, for the seat
    // height and the stoop.
    rig.addClip(standingUp(rig, b));
    rig.setDefaultClip("Idle");
    return rig;
}
