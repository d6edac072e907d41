/*
 * Builds the dog's rig from simple shapes on named joints, then poses that rig to make its clips.
 * The skeleton grows from the body outwards, because a joint needs its parent's index, and the
 * pose functions reach the joints by name, so a joint renamed in one place must be renamed in the
 * other. The cyclic motions are functions of a phase that Clip::cycle samples; the attack is a
 * list of timed poses. Angles are in degrees, and a positive X turn tips an upright part forward
 * and swings a hanging one back.
 */
#include "Dog.h"

#include "Clip.h"
#include "Pose.h"
#include "Waves.h"

#include <string>

namespace {

using waves::bob;
using waves::lift;
using waves::swing;

const Paint kCoat{{0.26f, 0.19f, 0.13f}};
const Paint kSaddle{{0.13f, 0.10f, 0.08f}}; // the dark back and tail
const Paint kMuzzle{{0.22f, 0.16f, 0.11f}};
const Paint kNose{{0.03f, 0.03f, 0.03f}};
const Paint kTeeth{{0.85f, 0.80f, 0.66f}};
const Paint kGums{{0.45f, 0.08f, 0.08f}};
// Eyeshine: the green-gold a dog's eyes throw back at a torch.
const Paint kEyes{{0.2f, 0.25f, 0.05f}, {1.6f, 1.5f, 0.35f}};

// Goes with the front leg's lengths to put the sole at y 0: 0.46 - 0.02 to the hip - 0.22 to the
// knee - 0.2 to the middle of the paw - 0.02 for half its height = 0. Change one and the others
// must follow.
constexpr float kBodyHeight = 0.46f;

// Adds one leg, "R" at +x and "L" at -x. The joint names put together here, such as "FrontHip.R",
// are put together again in stride(), so both must use the same pattern.
void buildLeg(Rig& rig, int body, const std::string& end, const std::string& side, bool front) {
    const float x = side == "R" ? 0.085f : -0.085f;
    const std::string suffix = "." + side;
    const std::string hipName = (front ? "FrontHip" : "RearHip") + suffix;
    const std::string kneeName = (front ? "FrontKnee" : "RearKnee") + suffix;
    if (front) {
        const int hip = rig.joint(body, hipName, {x, -0.02f, 0.24f});
        rig.part(hip, "Forearm" + suffix, Shape::Capsule, {0.0f, -0.1f, 0.0f}, {0.08f, 0.26f, 0.09f}, kCoat);
        const int knee = rig.joint(hip, kneeName, {0.0f, -0.22f, 0.0f});
        rig.part(knee, "Pastern" + suffix, Shape::Capsule, {0.0f, -0.1f, 0.0f}, {0.055f, 0.22f, 0.055f},
                 kCoat);
        rig.part(knee, end + suffix, Shape::Box, {0.0f, -0.2f, 0.025f}, {0.07f, 0.04f, 0.1f}, kSaddle);
        return;
    }
    // Hind legs stand in a zig-zag, thigh forward and hock back, which reads as a dog at a glance.
    const int hip = rig.joint(body, hipName, {x, 0.02f, -0.27f}, {-18.0f, 0.0f, 0.0f});
    rig.part(hip, "Thigh" + suffix, Shape::Capsule, {0.0f, -0.11f, 0.0f}, {0.1f, 0.3f, 0.14f}, kCoat);
    // The 36 degrees take the lower leg from -18 to +18, the same slant the other way.
    const int knee = rig.joint(hip, kneeName, {0.0f, -0.24f, 0.0f}, {36.0f, 0.0f, 0.0f});
    rig.part(knee, "Hock" + suffix, Shape::Capsule, {0.0f, -0.11f, 0.0f}, {0.055f, 0.24f, 0.055f}, kCoat);
    // The paw's own -18 cancels the slant that is left, -18 + 36 - 18 = 0, so the sole lies flat.
    rig.part(knee, end + suffix, Shape::Box, {0.0f, -0.225f, 0.04f}, {0.07f, 0.04f, 0.1f}, kSaddle,
             {-18.0f, 0.0f, 0.0f});
}

void buildHead(Rig& rig, int body) {
    // The neck tips 60 degrees forward and the head joint turns 60 back, so the skull and its
    // parts are laid out level, with z running along the snout.
    const int neck = rig.joint(body, "Neck", {0.0f, 0.06f, 0.3f}, {60.0f, 0.0f, 0.0f});
    rig.part(neck, "NeckMesh", Shape::Capsule, {0.0f, 0.08f, 0.0f}, {0.11f, 0.25f, 0.13f}, kCoat);
    const int head = rig.joint(neck, "Head", {0.0f, 0.18f, 0.0f}, {-60.0f, 0.0f, 0.0f});
    rig.part(head, "Skull", Shape::Sphere, {0.0f, 0.03f, 0.0f}, {0.17f, 0.15f, 0.19f}, kCoat);
    rig.part(head, "Snout", Shape::Box, {0.0f, 0.0f, 0.16f}, {0.075f, 0.07f, 0.18f}, kMuzzle);
    rig.part(head, "Nose", Shape::Sphere, {0.0f, 0.025f, 0.25f}, {0.045f, 0.035f, 0.035f}, kNose);
    rig.part(head, "Fangs", Shape::Box, {0.0f, -0.04f, 0.22f}, {0.065f, 0.022f, 0.03f}, kTeeth);
    for (const std::string side : {"R", "L"}) {
        const float x = side == "R" ? 1.0f : -1.0f;
        rig.part(head, "Eye." + side, Shape::Sphere, {0.048f * x, 0.055f, 0.075f}, {0.032f, 0.028f, 0.03f},
                 kEyes);
        // x mirrors the roll, -28 on the right and 28 on the left, so both ears splay outwards.
        const int ear =
            rig.joint(head, "Ear." + side, {0.055f * x, 0.09f, -0.04f}, {-15.0f, 0.0f, -28.0f * x});
        rig.part(ear, "EarFlap." + side, Shape::Box, {0.0f, 0.035f, 0.0f}, {0.05f, 0.075f, 0.02f}, kSaddle);
        rig.part(ear, "EarTip." + side, Shape::Box, {0.0f, 0.08f, 0.0f}, {0.025f, 0.03f, 0.018f}, kSaddle);
    }
    // The hinge sits at the back of the mouth, so a positive X turn drops the front. When closed,
    // the lower fangs are at z 0.05 + 0.14 = 0.19, just behind the upper ones at 0.22.
    const int jaw = rig.joint(head, "Jaw", {0.0f, -0.035f, 0.05f});
    rig.part(jaw, "LowerJaw", Shape::Box, {0.0f, -0.015f, 0.075f}, {0.08f, 0.03f, 0.15f}, kMuzzle);
    rig.part(jaw, "Tongue", Shape::Box, {0.0f, 0.002f, 0.06f}, {0.05f, 0.01f, 0.1f}, kGums);
    rig.part(jaw, "LowerFangs", Shape::Box, {0.0f, 0.012f, 0.14f}, {0.065f, 0.02f, 0.02f}, kTeeth);
}

Rig buildDogRig() {
    Rig rig("Dog");
    // The one joint here made to slide. Clip keys localPosition for sliding joints alone, so the
    // whole dog is raised, sunk and thrown forward through this one.
    const int body = rig.slidingJoint(-1, "Body", {0.0f, kBodyHeight, 0.0f});
    // A deep chest and a tucked-up loin: the hound's outline.
    rig.part(body, "Chest", Shape::Capsule, {0.0f, 0.0f, 0.11f}, {0.22f, 0.46f, 0.32f}, kCoat,
             {90.0f, 0.0f, 0.0f});
    rig.part(body, "Loin", Shape::Capsule, {0.0f, 0.04f, -0.16f}, {0.17f, 0.4f, 0.19f}, kCoat,
             {84.0f, 0.0f, 0.0f});
    rig.part(body, "Saddle", Shape::Box, {0.0f, 0.13f, -0.02f}, {0.13f, 0.04f, 0.5f}, kSaddle);
    for (const std::string side : {"R", "L"}) {
        buildLeg(rig, body, "FrontPaw", side, true);
        buildLeg(rig, body, "RearPaw", side, false);
    }
    buildHead(rig, body);
    // Turned back from upright, 65 degrees at the root and 15 more at the tip, so the tail trails
    // nearly level behind.
    const int tail = rig.joint(body, "Tail", {0.0f, 0.08f, -0.34f}, {-65.0f, 0.0f, 0.0f});
    rig.part(tail, "TailBase", Shape::Capsule, {0.0f, 0.1f, 0.0f}, {0.065f, 0.22f, 0.065f}, kSaddle);
    const int tip = rig.joint(tail, "TailTip", {0.0f, 0.2f, 0.0f}, {-15.0f, 0.0f, 0.0f});
    rig.part(tip, "TailEnd", Shape::Capsule, {0.0f, 0.09f, 0.0f}, {0.04f, 0.2f, 0.04f}, kSaddle);
    return rig;
}

// One leg of a gait: the hip swings `reach` degrees either way about `lean`, and the lower joint folds
// by `fold` degrees while the paw is off the ground.
void stride(Pose& pose, const std::string& leg, const std::string& side, float phase, float offset,
            float reach, float fold, float lean = 0.0f) {
    // A negative X turn brings the leg forward, hence the minus. The run's forelegs, with lean -8
    // and reach 48, swing between -56 and 40 degrees.
    pose.turn(leg + "Hip." + side, {lean - reach * swing(phase, offset), 0.0f, 0.0f});
    pose.turn(leg + "Knee." + side, {fold * lift(phase, offset), 0.0f, 0.0f});
}

// The phase is multiplied by whole numbers only, here and in the other cycles, so each wave is
// complete when the loop ends; a factor of 1.5 would make it jump.
Pose idle(const Rig& rig, float phase) {
    Pose pose(rig);
    pose.slide("Body", {0.0f, 0.004f * swing(phase * 2.0f), 0.0f});
    pose.turn("Neck", {3.0f * swing(phase, 0.1f), 0.0f, 0.0f});
    pose.turn("Head", {0.0f, 22.0f * swing(phase), 6.0f * swing(phase, 0.3f)});
    // Six pants in a cycle of 24 samples leave four keys for each, so a faster pant would need
    // more keys in makeDog().
    pose.turn("Jaw", {10.0f + 7.0f * swing(phase * 6.0f), 0.0f, 0.0f}); // panting
    pose.turnBoth("Ear", {6.0f * swing(phase, 0.6f), 0.0f, 0.0f});
    pose.turn("Tail", {0.0f, 18.0f * swing(phase * 2.0f), 0.0f});
    pose.turn("TailTip", {0.0f, 14.0f * swing(phase * 2.0f, -0.1f), 0.0f});
    return pose;
}

// A four-beat walk: each paw a quarter cycle after the one before, hind, fore, the other hind, the other
// fore.
Pose walk(const Rig& rig, float phase) {
    Pose pose(rig);
    stride(pose, "Rear", "R", phase, 0.0f, 20.0f, 40.0f);
    stride(pose, "Front", "R", phase, -0.25f, 22.0f, 55.0f);
    stride(pose, "Rear", "L", phase, -0.5f, 20.0f, 40.0f);
    stride(pose, "Front", "L", phase, -0.75f, 22.0f, 55.0f);
    pose.slide("Body", {0.0f, 0.008f * bob(phase), 0.0f});
    pose.turn("Body", {1.5f * bob(phase, 0.1f), 3.0f * swing(phase), 2.0f * swing(phase, 0.25f)});
    // Neck and head undo the body's motion: the neck yaws 3 degrees against the body's 3, and the
    // nods of neck and head cancel, leaving a steady 6 - 4 = 2 degrees down.
    pose.turn("Neck", {4.0f * bob(phase, 0.2f) + 6.0f, -3.0f * swing(phase), 0.0f});
    pose.turn("Head", {-4.0f * bob(phase, 0.2f) - 4.0f, 0.0f, 0.0f});
    pose.turn("Jaw", {6.0f + 4.0f * swing(phase * 2.0f), 0.0f, 0.0f});
    pose.turn("Tail", {-5.0f, 16.0f * swing(phase), 0.0f});
    pose.turn("TailTip", {0.0f, 18.0f * swing(phase, -0.15f), 0.0f});
    return pose;
}

// A rotary gallop: the forelegs land close together, the hind legs half a cycle later, the back rocking
// between them.
Pose run(const Rig& rig, float phase) {
    Pose pose(rig);
    stride(pose, "Front", "R", phase, 0.0f, 48.0f, 85.0f, -8.0f);
    stride(pose, "Front", "L", phase, -0.1f, 48.0f, 85.0f, -8.0f);
    stride(pose, "Rear", "R", phase, -0.5f, 42.0f, 60.0f, 4.0f);
    stride(pose, "Rear", "L", phase, -0.6f, 42.0f, 60.0f, 4.0f);
    pose.slide("Body", {0.0f, 0.035f * swing(phase, 0.3f) - 0.02f, 0.0f});
    pose.turn("Body", {8.0f * swing(phase, 0.05f), 0.0f, 0.0f});
    // This is the wave of the body's pitch, subtracted, so the head does not rock with the back.
    // The neck's 22 degrees less the head's 14 leave the muzzle 8 down.
    pose.turn("Neck", {22.0f - 8.0f * swing(phase, 0.05f), 0.0f, 0.0f});
    pose.turn("Head", {-14.0f, 0.0f, 0.0f});
    pose.turn("Jaw", {22.0f + 8.0f * swing(phase), 0.0f, 0.0f});
    pose.turnBoth("Ear", {-45.0f, 0.0f, 10.0f});
    pose.turn("Tail", {-25.0f + 10.0f * swing(phase), 0.0f, 0.0f});
    pose.turn("TailTip", {10.0f * swing(phase, -0.2f), 0.0f, 0.0f});
    return pose;
}

// The spring at the player: a crouch, the lunge with forelegs up and jaws wide, two bites and a shake.
Clip::Json attack(const Rig& rig) {
    // This pose both opens and closes the clip, which is what lets it loop without a jump.
    auto crouch = [&rig] {
        Pose pose(rig);
        pose.slide("Body", {0.0f, -0.08f, -0.05f});
        pose.turn("Body", {8.0f, 0.0f, 0.0f});
        pose.turnBoth("RearHip", {-30.0f, 0.0f, 0.0f});
        pose.turnBoth("RearKnee", {45.0f, 0.0f, 0.0f});
        pose.turnBoth("FrontHip", {-25.0f, 0.0f, 0.0f});
        pose.turnBoth("FrontKnee", {50.0f, 0.0f, 0.0f});
        pose.turn("Neck", {28.0f, 0.0f, 0.0f});
        pose.turn("Head", {-20.0f, 0.0f, 0.0f});
        pose.turn("Jaw", {14.0f, 0.0f, 0.0f});
        pose.turnBoth("Ear", {-50.0f, 0.0f, 12.0f});
        pose.turn("Tail", {-30.0f, 0.0f, 0.0f});
        return pose;
    };
    // `headDip` goes into neck and head alike, so 14 lowers the muzzle by 28 in all. `shake` is a
    // yaw of the neck and a roll of the head.
    auto lunge = [&rig](float jaw, float headDip, float shake) {
        Pose pose(rig);
        pose.slide("Body", {0.0f, 0.12f, 0.22f});
        pose.turn("Body", {-28.0f, 0.0f, 0.0f});
        pose.turnBoth("RearHip", {30.0f, 0.0f, 0.0f});
        pose.turnBoth("RearKnee", {-10.0f, 0.0f, 0.0f});
        pose.turnBoth("FrontHip", {-85.0f, 0.0f, 0.0f});
        pose.turnBoth("FrontKnee", {70.0f, 0.0f, 0.0f});
        pose.turn("Neck", {-5.0f + headDip, shake, 0.0f});
        pose.turn("Head", {18.0f + headDip, 0.0f, shake});
        pose.turn("Jaw", {jaw, 0.0f, 0.0f});
        pose.turnBoth("Ear", {-55.0f, 0.0f, 12.0f});
        pose.turn("Tail", {-20.0f, 0.0f, 0.0f});
        return pose;
    };
    // The jaw going from 48 to 4 is the first bite, from 44 to 2 the second. It then stays at 2
    // while the shake goes from 18 to -18, so the grip holds, and opens to 30 before the dog drops
    // back.
    return Clip::sequence(rig, "attack 2", "loop",
                          {{0.0f, crouch()},
                           {0.22f, lunge(48.0f, 0.0f, 0.0f)},
                           {0.34f, lunge(4.0f, 14.0f, 0.0f)},
                           {0.46f, lunge(44.0f, 0.0f, 0.0f)},
                           {0.58f, lunge(2.0f, 16.0f, 18.0f)},
                           {0.7f, lunge(2.0f, 16.0f, -18.0f)},
                           {0.82f, lunge(30.0f, 4.0f, 0.0f)},
                           {1.1f, crouch()}});
}

} // namespace

Rig makeDog() {
    // The skeleton must be complete before the first clip, because a clip gets its tracks from the
    // joints the rig has at that moment. The lambdas hold this local rig by reference and are done
    // with when cycle() returns.
    Rig rig = buildDogRig();
    rig.addClip(Clip::cycle(rig, "Idle", 2.4f, 24, [&rig](float u) { return idle(rig, u); }));
    rig.addClip(Clip::cycle(rig, "walk", 0.9f, 16, [&rig](float u) { return walk(rig, u); }));
    rig.addClip(Clip::cycle(rig, "run", 0.42f, 12, [&rig](float u) { return run(rig, u); }));
    rig.addClip(attack(rig));
    rig.setDefaultClip("Idle");
    return rig;
}
