/*
 * Builds a child figure from a set of measures and colours: a tree of joints carrying simple
 * shapes, with looping clips sampled from pose functions. childBuilds supplies the measures and
 * makeChild turns one set into a finished rig, skeleton first and clips after, because each pose
 * is made from the rig it moves. Builders and poses are tied together only by joint names such as
 * "Knee.R", so renaming a joint means changing both. The onesie flag chooses between baby and
 * older child throughout, in clothing, head and motion.
 */
#include "Child.h"

#include "Clip.h"
#include "Pose.h"
#include "Waves.h"

namespace {

using waves::bob;
using waves::lift;
using waves::swing;

// The ankle height is also the height of the foot box, and it is part of the hip height from which
// the whole figure hangs.
constexpr float kAnkleHeight = 0.05f;
constexpr float kSpineAboveHips = 0.06f;
constexpr float kNeck = 0.05f;
// Height of the surface the crying pose lies on; no other pose uses it.
constexpr float kMattressHeight = 0.8f;

const Paint kEyes{{0.06f, 0.05f, 0.05f}};
const Paint kMouth{{0.35f, 0.08f, 0.08f}};
const Paint kDummy{{0.35f, 0.6f, 0.85f}};

// Scales the colour alone and sets the paint's second value to zero, whatever the source had
// there. Factors below one darken.
Paint shade(const Paint& paint, float factor) {
    return {paint.color * factor, glm::vec3(0.0f)};
}

// Height of the Hips joint at rest, for the baby 0.05 + 0.12 + 0.14 = 0.31. The crying pose
// subtracts the same sum, so the two have to agree.
float hipHeight(const ChildBuild& b) {
    return kAnkleHeight + b.shin + b.thigh;
}

// Each joint sits at the top of its bone and the mesh is centred half a bone below it, so turning
// a joint swings the limb from its upper end. The capsules are given slightly more than the bone's
// length, which makes neighbours overlap at the knee. The right side lies on positive x, and a
// side other than "R" is treated as left.
void buildLeg(Rig& rig, int hips, const ChildBuild& b, const std::string& side) {
    const float x = side == "R" ? 1.0f : -1.0f;
    const std::string s = "." + side;
    const float thick = b.limb * 1.3f;
    const int hip = rig.joint(hips, "Hip" + s, {x * b.hipWidth * 0.5f, -0.02f, 0.0f});
    rig.part(hip, "Thigh" + s, Shape::Capsule, {0.0f, -b.thigh * 0.5f, 0.0f}, {thick, b.thigh + 0.05f, thick},
             b.trousers);
    const int knee = rig.joint(hip, "Knee" + s, {0.0f, -b.thigh, 0.0f});
    // With a onesie the lower leg takes the trousers' colour; otherwise it is bare skin, which
    // makes the trousers shorts.
    rig.part(knee, "Shin" + s, Shape::Capsule, {0.0f, -b.shin * 0.5f, 0.0f},
             {thick * 0.9f, b.shin + 0.04f, thick * 0.9f}, b.onesie ? b.trousers : b.skin);
    const int ankle = rig.joint(knee, "Ankle" + s, {0.0f, -b.shin, 0.0f});
    // The box is centred half its height below the ankle, so its top meets the joint, and it is
    // moved towards positive z, the side the face is on.
    rig.part(ankle, "Foot" + s, Shape::Box, {0.0f, -kAnkleHeight * 0.5f, 0.03f},
             {thick * 1.1f, kAnkleHeight, thick * 2.0f}, b.shoes);
}

void buildArm(Rig& rig, int spine, const ChildBuild& b, const std::string& side) {
    const float x = side == "R" ? 1.0f : -1.0f;
    const std::string s = "." + side;
    // The shoulder stands a little outside the chest: for the baby 0.1 + 0.3 * 0.065 = 0.1195 from
    // the middle. The arm is 0.065 thick, so its inner side at 0.087 still sinks into the chest
    // and leaves no gap.
    const int shoulder = rig.joint(spine, "Shoulder" + s,
                                   {x * (b.shoulderWidth * 0.5f + b.limb * 0.3f), b.torso - 0.04f, 0.0f});
    rig.part(shoulder, "UpperArm" + s, Shape::Capsule, {0.0f, -b.upperArm * 0.5f, 0.0f},
             {b.limb, b.upperArm + 0.04f, b.limb}, b.shirt);
    const int elbow = rig.joint(shoulder, "Elbow" + s, {0.0f, -b.upperArm, 0.0f});
    rig.part(elbow, "Forearm" + s, Shape::Capsule, {0.0f, -b.forearm * 0.5f, 0.0f},
             {b.limb * 0.9f, b.forearm + 0.03f, b.limb * 0.9f}, b.onesie ? b.shirt : b.skin);
    // There is no wrist joint: the hand hangs from the elbow and moves rigidly with the forearm.
    rig.part(elbow, "Hand" + s, Shape::Sphere, {0.0f, -b.forearm - 0.03f, 0.0f},
             {b.limb * 0.9f, b.limb * 1.1f, b.limb * 0.9f}, b.skin);
}

// Sizes and offsets on the head are fractions of its height, measured from the Head joint at the
// bottom of the skull, so changing that one measure scales the whole face together.
void buildHead(Rig& rig, int spine, const ChildBuild& b) {
    const float h = b.head;
    const int neck = rig.joint(spine, "Neck", {0.0f, b.torso, 0.0f});
    rig.part(neck, "NeckMesh", Shape::Capsule, {0.0f, 0.02f, 0.0f}, {b.limb, 0.08f, b.limb}, b.skin);
    const int head = rig.joint(neck, "Head", {0.0f, kNeck, 0.0f});
    // Round, with the eyes low in the face: the proportions that read as a child.
    rig.part(head, "Skull", Shape::Sphere, {0.0f, h * 0.5f, 0.0f}, {h * 0.9f, h, h * 0.92f}, b.skin);
    rig.part(head, "Nose", Shape::Sphere, {0.0f, h * 0.38f, h * 0.44f}, {h * 0.12f, h * 0.1f, h * 0.08f},
             shade(b.skin, 0.9f));
    for (const std::string side : {"R", "L"}) {
        const float x = side == "R" ? 1.0f : -1.0f;
        rig.part(head, "Eye." + side, Shape::Sphere, {x * h * 0.17f, h * 0.46f, h * 0.41f},
                 {h * 0.11f, h * 0.11f, h * 0.05f}, kEyes);
        // The cheeks are the skin with more red and less green and blue. A skin whose red is above
        // about 0.95 would pass 1 here.
        rig.part(head, "Cheek." + side, Shape::Sphere, {x * h * 0.24f, h * 0.32f, h * 0.34f},
                 {h * 0.2f, h * 0.16f, h * 0.12f}, {b.skin.color * glm::vec3(1.05f, 0.85f, 0.85f)});
        rig.part(head, "Ear." + side, Shape::Sphere, {x * h * 0.45f, h * 0.45f, 0.0f},
                 {h * 0.08f, h * 0.2f, h * 0.14f}, shade(b.skin, 0.92f));
    }
    // The mouth and the dummy hang from this joint, so a pose that turns the jaw moves both.
    const int jaw = rig.joint(head, "Jaw", {0.0f, h * 0.24f, h * 0.3f});
    rig.part(jaw, "Mouth", Shape::Box, {0.0f, 0.0f, h * 0.13f}, {h * 0.22f, h * 0.06f, h * 0.04f}, kMouth);
    // A onesie ends the head here with a bonnet in the shirt's colour, so the hair colour is not
    // read for such a build. The dummy is centred at 0.17 of the head's height against the mouth's
    // 0.13 and is taller, so it covers the mouth.
    if (b.onesie) {
        rig.part(head, "Bonnet", Shape::Sphere, {0.0f, h * 0.62f, -h * 0.06f},
                 {h * 0.98f, h * 0.86f, h * 0.9f}, b.shirt);
        rig.part(jaw, "Dummy", Shape::Sphere, {0.0f, 0.0f, h * 0.17f}, {h * 0.22f, h * 0.16f, h * 0.06f},
                 kDummy);
        return;
    }
    rig.part(head, "Hair", Shape::Sphere, {0.0f, h * 0.68f, -h * 0.05f}, {h * 0.95f, h * 0.7f, h * 0.94f},
             b.hair);
    rig.part(head, "Fringe", Shape::Box, {0.0f, h * 0.82f, h * 0.34f}, {h * 0.7f, h * 0.14f, h * 0.12f},
             b.hair, {-20.0f, 0.0f, 0.0f});
}

// The belly reaches up to about 0.63 of the torso and the chest starts at 0.45, so the two overlap
// and no gap shows at the waist.
void buildTorso(Rig& rig, int spine, const ChildBuild& b) {
    const float t = b.torso;
    rig.part(spine, "Belly", Shape::Sphere, {0.0f, t * 0.3f, 0.01f},
             {b.shoulderWidth * 0.95f, t * 0.65f, b.chestDepth * 1.15f}, b.shirt);
    rig.part(spine, "Chest", Shape::Box, {0.0f, t * 0.7f, 0.0f}, {b.shoulderWidth, t * 0.5f, b.chestDepth},
             b.shirt);
    // The stripes that follow sit at 0.55 and 0.75 of the torso, both within the chest. Being
    // 0.006 larger than the chest they stand out 0.003 on each side; at equal size the surfaces
    // would coincide and flicker.
    if (b.onesie) return;
    // Two stripes across the jumper.
    for (int stripe = 0; stripe < 2; ++stripe)
        rig.part(spine, "Stripe" + std::to_string(stripe), Shape::Box,
                 {0.0f, t * (0.55f + 0.2f * float(stripe)), 0.0f},
                 {b.shoulderWidth + 0.006f, t * 0.07f, b.chestDepth + 0.006f}, shade(b.shirt, 0.45f));
}

Rig buildChildRig(const ChildBuild& b) {
    Rig rig(b.name);
    // The root of the tree and the only joint made to slide, so poses move the whole body through
    // it. The other joints only turn.
    const int hips = rig.slidingJoint(-1, "Hips", {0.0f, hipHeight(b), 0.0f});
    rig.part(hips, "Pelvis", Shape::Box, {0.0f, 0.02f, 0.0f},
             {b.hipWidth + b.limb * 1.3f, 0.12f, b.chestDepth * 0.95f}, b.trousers);
    for (const std::string side : {"R", "L"})
        buildLeg(rig, hips, b, side);
    const int spine = rig.joint(hips, "Spine", {0.0f, kSpineAboveHips, 0.0f});
    buildTorso(rig, spine, b);
    for (const std::string side : {"R", "L"})
        buildArm(rig, spine, b, side);
    buildHead(rig, spine, b);
    return rig;
}

// The phase u is multiplied by whole numbers only, so faster movements also complete full turns
// within the cycle and the loop closes without a jump.
Pose idle(const Rig& rig, float u) {
    Pose pose(rig);
    pose.turn("Hips", {0.0f, 0.0f, 2.5f * swing(u)});
    // The spine's sideways roll is the exact opposite of the hips', 2.5 against -2.5, so the
    // weight shifts while the upper body stays upright.
    pose.turn("Spine", {2.0f * swing(u * 2.0f), 6.0f * swing(u, 0.2f), -2.5f * swing(u)});
    pose.turn("Head", {4.0f * swing(u, 0.3f), 18.0f * swing(u), 6.0f * swing(u, 0.25f)});
    pose.turnBoth("Shoulder", {-4.0f + 4.0f * swing(u * 2.0f, 0.1f), 0.0f, 6.0f});
    pose.turnBoth("Elbow", {-12.0f, 0.0f, 0.0f});
    return pose;
}

// Quick short steps with a bounce and arms swinging wide; `wobble` rolls the body over each foot the
// way a toddler keeps its balance.
Pose walking(const Rig& rig, float u, float wobble) {
    Pose pose(rig);
    for (const std::string side : {"R", "L"}) {
        // Half a cycle between the legs makes one swing forward while the other swings back.
        const float offset = side == "R" ? 0.0f : 0.5f;
        const float hip = -28.0f * swing(u, offset);
        const float knee = 6.0f + 50.0f * lift(u, offset);
        pose.turn("Hip." + side, {hip, 0.0f, (2.0f + wobble * 0.5f) * (side == "R" ? 1.0f : -1.0f)});
        pose.turn("Knee." + side, {knee, 0.0f, 0.0f});
        // The ankle takes back 80 percent of the pitch of hip and knee, which keeps the foot
        // nearly level. With the hip at -28 and the knee at 6 the sum is -22, the ankle turns 17.6
        // and the foot is left at -4.4.
        pose.turn("Ankle." + side, {-(hip + knee) * 0.8f, 0.0f, 0.0f});
    }
    pose.slide("Hips", {0.0f, 0.02f * bob(u) - 0.015f, 0.0f});
    pose.turn("Hips", {0.0f, 6.0f * swing(u), wobble * swing(u, 0.25f)});
    // The spine works against the hips, as its turns add to theirs. With a wobble of 8 the hips
    // roll by 8 and the spine by -4.8, so the chest rolls by only 3.2.
    pose.turn("Spine", {4.0f, -8.0f * swing(u), -wobble * 0.6f * swing(u, 0.25f)});
    pose.turn("Head", {-3.0f + 3.0f * bob(u, 0.1f), 4.0f * swing(u), wobble * 0.5f * swing(u, 0.3f)});
    pose.turn("Shoulder.R", {30.0f * swing(u, 0.5f), 0.0f, 8.0f + wobble});
    pose.turn("Shoulder.L", {30.0f * swing(u), 0.0f, -8.0f - wobble});
    pose.turnBoth("Elbow", {-30.0f, 0.0f, 0.0f});
    return pose;
}

// On its back in the cot, crying: legs kicking, fists waving at the ceiling, the head rolling side to side.
Pose crying(const Rig& rig, const ChildBuild& b, float u) {
    Pose pose(rig);
    // A slide is an offset from the rest position, so the standing height is taken off. For the
    // baby this is 0.8 + 0.07 - 0.31 = 0.56, which puts the hips at 0.87, half a chest depth above
    // the mattress.
    pose.slide("Hips", {0.0f, kMattressHeight + b.chestDepth * 0.5f - hipHeight(b), 0.0f});
    // A quarter turn back about x points the face up; the angles below are relative to this lying
    // body.
    pose.turn("Hips", {-90.0f, 0.0f, 0.0f});
    // Around -60 the thighs are raised off the mattress, and the knees' 60 folds the shins back
    // level with it. The legs kick twice per cycle, half a kick apart.
    pose.turn("Hip.R", {-60.0f + 25.0f * swing(u * 2.0f), 0.0f, 12.0f});
    pose.turn("Hip.L", {-60.0f + 25.0f * swing(u * 2.0f, 0.5f), 0.0f, -12.0f});
    pose.turn("Knee.R", {60.0f + 25.0f * lift(u * 2.0f), 0.0f, 0.0f});
    pose.turn("Knee.L", {60.0f + 25.0f * lift(u * 2.0f, 0.5f), 0.0f, 0.0f});
    pose.turn("Head", {-8.0f, 30.0f * swing(u), 0.0f});
    pose.turn("Jaw", {20.0f + 12.0f * lift(u * 4.0f), 0.0f, 0.0f});
    pose.turn("Shoulder.R", {-130.0f + 30.0f * swing(u * 3.0f), 0.0f, 25.0f});
    // An offset of 0.4 and not a half keeps the fists from alternating exactly.
    pose.turn("Shoulder.L", {-130.0f + 30.0f * swing(u * 3.0f, 0.4f), 0.0f, -25.0f});
    pose.turnBoth("Elbow", {-50.0f + 25.0f * swing(u * 3.0f, 0.2f), 0.0f, 0.0f});
    return pose;
}

// "Come on": the right arm waves overhead, the body bobbing on its toes.
Pose waving(const Rig& rig, float u) {
    Pose pose(rig);
    pose.slide("Hips", {0.0f, 0.015f * lift(u * 2.0f), 0.0f});
    pose.turn("Spine", {-3.0f, 8.0f, 3.0f * swing(u)});
    pose.turn("Head", {-6.0f, 0.0f, 8.0f * swing(u, 0.2f)});
    // The arm hangs down at rest, so a turn of 90 about z would hold it straight out to the side;
    // 150 brings it near overhead, and the swing adds up to 20 either way.
    pose.turn("Shoulder.R", {-10.0f, 0.0f, 150.0f + 20.0f * swing(u * 2.0f)});
    pose.turn("Elbow.R", {-25.0f, 0.0f, 0.0f});
    pose.turn("Shoulder.L", {-6.0f, 0.0f, -6.0f});
    pose.turn("Elbow.L", {-15.0f, 0.0f, 0.0f});
    return pose;
}

} // namespace

// The baby sets every measure the builders read, while the boy sets only his name and colours and
// takes his measures from the defaults in ChildBuild. Changing those defaults therefore resizes
// the boy and leaves the baby as it is.
std::vector<ChildBuild> childBuilds() {
    ChildBuild baby;
    baby.name = "Baby";
    baby.thigh = 0.14f;
    baby.shin = 0.12f;
    baby.torso = 0.24f;
    baby.upperArm = 0.12f;
    baby.forearm = 0.11f;
    baby.shoulderWidth = 0.2f;
    baby.hipWidth = 0.13f;
    baby.chestDepth = 0.14f;
    baby.limb = 0.065f;
    baby.head = 0.2f;
    baby.onesie = true;
    baby.skin = {{0.93f, 0.76f, 0.66f}};
    baby.shirt = {{0.92f, 0.9f, 0.75f}};
    // The same colour as the shirt, so that body and legs read as one garment.
    baby.trousers = {{0.92f, 0.9f, 0.75f}};
    baby.shoes = {{0.85f, 0.8f, 0.7f}};

    ChildBuild boy;
    boy.name = "Boy";
    boy.skin = {{0.8f, 0.6f, 0.48f}};
    boy.shirt = {{0.2f, 0.35f, 0.6f}};
    boy.trousers = {{0.25f, 0.22f, 0.18f}};
    boy.shoes = {{0.08f, 0.07f, 0.07f}};
    boy.hair = {{0.22f, 0.14f, 0.08f}};
    return {baby, boy};
}

// The pose lambdas hold references to the local rig and to the build, so they can be called only
// while this function runs.
Rig makeChild(const ChildBuild& b) {
    Rig rig = buildChildRig(b);
    const float wobble = b.onesie ? 8.0f : 2.0f;
    // Goes into the argument where Idle has 2.6, so it sets how long the walk cycle is and not a
    // distance. The smaller value gives the baby quicker steps.
    const float stepLength = b.onesie ? 0.45f : 0.7f;
    rig.addClip(Clip::cycle(rig, "Idle", 2.6f, 20, [&rig](float u) { return idle(rig, u); }));
    rig.addClip(Clip::cycle(rig, "Walking", stepLength, 12,
                            [&rig, wobble](float u) { return walking(rig, u, wobble); }));
    // The same motion again under a second name; a change to one of the two has to be made to the
    // other as well.
    rig.addClip(Clip::cycle(rig, "walk", stepLength, 12,
                            [&rig, wobble](float u) { return walking(rig, u, wobble); }));
    // Both kinds of child have a clip of this name, but with different motion: the baby cries
    // lying down and the older child waves.
    if (b.onesie)
        rig.addClip(
            Clip::cycle(rig, "CommobAnim", 1.2f, 16, [&rig, &b](float u) { return crying(rig, b, u); }));
    else
        rig.addClip(Clip::cycle(rig, "CommobAnim", 1.4f, 16, [&rig](float u) { return waving(rig, u); }));
    // Has to name a clip added above. With a onesie the figure starts out lying and crying,
    // without one it stands idle.
    rig.setDefaultClip(b.onesie ? "CommobAnim" : "Idle");
    return rig;
}
