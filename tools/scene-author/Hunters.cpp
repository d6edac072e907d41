/*
 * Equips hunters for chasing and being heard, builds the yard dog, and fills in the DogAttack
 * fields. The work falls into two stages: equipHunter and buildDog run while objects are being
 * made, and wireHunter runs once the player, the HUD and both chapters exist, because it stores
 * their ids. A hunter must have received its DogAttack before the second stage.
 */
#include "Hunters.h"

namespace scene_author {

namespace {

// The source starts silent and stopped. Its id goes to HunterSounds, the component that holds all
// three sources of a hunter.
Object& loopingSource(Object& hunter, const std::string& name, const char* clip) {
    Object& o = hunter.child(name);
    Json& source = o.add("AudioSource");
    source["clip"] = clip;
    source["loop"] = true;
    source["volume"] = 0;
    source["playOnAwake"] = false;
    return o;
}

} // namespace

void equipHunter(Object& hunter, HunterVoice voice, double radius, double height, bool on) {
    // A trigger: a chase moves the hunter by its position, on into the player after a catch, and a solid
    // capsule would shove the player's controller along, through the walls behind.
    Json& collider = hunter.add("CapsuleCollider");
    // `enabled` is written only when the part starts off, here and for the agent and the
    // wandering. The body, spacing and sounds are added alike in both cases.
    if (!on) collider["enabled"] = false;
    collider["isTrigger"] = true;
    // Half the height puts the capsule's foot at the hunter's origin: the dog, 0.9 high, gets its
    // centre at 0.45.
    collider["center"] = vec({0, height / 2.0, 0});
    collider["radius"] = num(radius);
    collider["height"] = num(height);
    Json& body = hunter.add("Rigidbody");
    // Kinematic and without gravity, so physics neither pushes nor drops a hunter that is moved by
    // its position.
    body["isKinematic"] = true;
    body["useGravity"] = false;
    Json& agent = hunter.add("NavMeshAgent");
    if (!on) agent["enabled"] = false;
    agent["speed"] = 1.5;
    agent["radius"] = num(radius);
    agent["height"] = num(height);
    Json& wander = hunter.add("randommove");
    if (!on) wander["enabled"] = false;
    // Spacing is a little wider than the body: the dog's 0.35 becomes 0.5.
    hunter.add("HunterSpacing")["radius"] = num(radius + 0.15);
    Object& steps = loopingSource(hunter, "Footsteps", "footstep");
    Object& growl = loopingSource(hunter, "Growl", voice.growlClip);
    Object& music = loopingSource(hunter, "ChaseMusic", "chase_music");
    Json& sounds = hunter.add("HunterSounds");
    sounds["footsteps"] = steps.id();
    sounds["growl"] = growl.id();
    sounds["chaseMusic"] = music.id();
    // The cry is stored as a clip name, unlike the three entries above, which are ids of source
    // objects.
    sounds["chaseCry"] = voice.cryClip;
}

// The returned pointers refer to objects made through `scene`, so use them only while it lives.
// DogAttack is added here without values; wireHunter supplies them.
Dog buildDog(SceneBuilder& scene, CharacterPrefabs& prefabs) {
    Dog d;
    Object& root = scene.root("DogRoot");
    d.post = &root.child("DogPost").at({10, 0, 21});
    // It starts at its post, facing the house, so a player at the yard door sees its eyes first.
    Object& dog = character(root, prefabs, "Dog", "Dog", {10, 0, 21}, 180, "Idle");
    equipHunter(dog, {"dog_growl", "dog_bark"}, 0.35, 0.9, true);
    dog.add("DogAttack");
    d.camera = &dog.child("DogCam").at({0, 0.7, 0.6});
    d.camera->add("Camera")["enabled"] = false;
    d.camera->component("Camera")["fieldOfView"] = 70;
    d.attackCamPlaceholder = &root.child("DogAttackCamPlaceholder").inactive();
    d.dog = &dog;
    return d;
}

// Every pointer in `shared` and `own` must be set, since each is dereferenced for its id without a
// check. Empty lists are fine.
Json& wireHunter(Object& hunter, const HuntSharedValues& shared, const HunterOwnValues& own) {
    Json& a = hunter.component("DogAttack");
    a["doggy"] = own.doggy;
    a["player"] = shared.player->id();
    a["playerForDist"] = shared.player->id();
    a["_me"] = hunter.id();
    a["animalForDist"] = hunter.id();
    a["model"] = hunter.id();
    a["enmyAttackCam"] = own.attackCam->id();
    a["itemIgnored"] = ids(own.itemIgnored);
    for (int t = 0; t < 3; ++t)
        a["replaceFindObjs" + std::to_string(t + 1)] = ids(shared.chapter1Sets[t]);
    for (int t = 0; t < 3; ++t)
        a["replaceFindObjsChap2_" + std::to_string(t + 1)] = ids(shared.chapter2Sets[t]);
    // Both fields take the same list, so keep the two lines in step.
    a["dgGlowBtns"] = ids(shared.dogSwitches);
    a["dogGlowBtn"] = ids(shared.dogSwitches);
    a["goldenKeyReplecates"] = ids(shared.goldenKeys);
    a["dog"] = shared.dog->id();
    a["dogPosition"] = shared.dogPost->id();
    a["dogAttackCam"] = shared.dogCamera->id();
    a["tryScreenGui"] = shared.tryScreen->id();
    a["gameCompScrpt"] = shared.gameComplete->id();
    a["meter"] = shared.meter->id();
    a["firstBoyInJail"] = shared.firstBoyInJail->id();
    a["initialJailPpint4BoyChp2"] = shared.chapter2JailCentre->id();
    return a;
}

} // namespace scene_author
