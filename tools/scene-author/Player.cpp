/*
 * Builds the player with its cameras and hand-held things, creates the game controller, and
 * connects the controller to player and HUD. buildGameController can run very early, because it
 * adds its components without values and gives later builders an id to refer to. wireHudAndPlayer
 * fills the fields once HUD and player are complete; what depends on the chapters is added
 * separately by the level builder.
 */
#include "Player.h"

#include "Devices.h"
#include "Followers.h"
#include "Geometry.h"

namespace scene_author {

// hud.joystickBase and hud.touch must be set, as both are dereferenced here. The returned pointers
// refer to objects made through `scene`.
Player buildPlayer(SceneBuilder& scene, const Hud& hud, Vec3 start, bool cameraOn) {
    Player p;
    Object& player = scene.root("Player").tagged("Player").onLayer("Player").at(start);
    Json& controller = player.add("CharacterController");
    // The origin is at the feet: a height of 1.8 with its centre at 0.9 reaches from 0 to 1.8. The
    // camera at 1.6 sits 0.2 below the top.
    controller["height"] = 1.8;
    controller["radius"] = 0.35;
    controller["center"] = vec({0, 0.9, 0});
    Object& camera = player.child("MainCamera").tagged("MainCamera").at({0, 1.6, 0});
    Json& fp = player.add("FirstPersonController");
    fp["joystick"] = hud.joystickBase->id();
    fp["cameraPivot"] = camera.id();
    lookByTouch(player, *hud.touch);
    Json& cam = camera.add("Camera");
    // Written only when the camera starts off, which lets another camera show the opening.
    if (!cameraOn) cam["enabled"] = false;
    cam["fieldOfView"] = 65;
    cam["backgroundColor"] = Json::array({0, 0, 0.01, 1.0});
    // Torch, hold point, dummy key and hands are children of the camera, so they follow the view
    // up and down as well as sideways.
    p.torchHolder = &buildTorchHolder(camera);
    p.holdPoint = &camera.child("HoldPoint").at({0.25, -0.2, 0.55});
    // The holder is what gets switched, and the key's shape goes with it. It sits on the left,
    // opposite the torch at x 0.26.
    p.dummyKey = &camera.child("DummyKeyInHand").at({-0.25, -0.25, 0.5}).inactive();
    shape(*p.dummyKey, "Key", "box", {0, 0, 0}, {0.16, 0.03, 0.03}, palette::steel);
    p.hands = &camera.child("Hands").at({0, -0.35, 0.35});
    shape(*p.hands, "Left", "capsule", {-0.22, 0, 0}, {0.08, 0.12, 0.08}, palette::skin);
    shape(*p.hands, "Right", "capsule", {0.22, 0, 0}, {0.08, 0.12, 0.08}, palette::skin);
    // Attached to the player and not to the main camera, so looking up or down does not tilt it.
    // It stands 0.6 ahead and is turned by 180 degrees, so it looks back at the player.
    p.punchCam = &cinematicCamera(player, "PunchCam", {0, 0.4, 0.6}, {-30, 180, 0});
    p.wakeCamera = &player.child("WakeCam").at({0, 1.6, -0.3});
    // Starts disabled, at the main camera's height but 0.3 further back.
    p.wakeCamera->add("Camera")["enabled"] = false;
    p.body = &player.child("PlayerBody");
    shape(*p.body, "Torso", "capsule", {0, 0.8, -0.1}, {0.4, 0.5, 0.25}, palette::cloth);
    p.player = &player;
    p.camera = &camera;
    return p;
}

// Later wiring looks these components up by name, so a type it uses has to be in this list first.
Object& buildGameController(SceneBuilder& scene) {
    Object& controller = scene.root("GameController");
    for (const char* type :
         {"RayCastingObjects", "GamePlay", "Events_Scripts", "FadeManager", "Hints", "WayPointerController"})
        controller.add(type);
    return controller;
}

// Every Hud and Player pointer read here must be set, since none is checked. Run it after both
// builders have finished.
void wireHudAndPlayer(Object& controller, const Hud& hud, const Player& player) {
    Json& r = controller.component("RayCastingObjects");
    r["maiCam"] = player.camera->id();
    r["incamDumyKey"] = player.dummyKey->id();
    r["handgui"] = hud.handgui->id();
    r["handguiDumy"] = hud.handguiDumy->id();
    r["glowHand"] = hud.glowHand->id();
    r["hand4Others"] = hud.hand4Others->id();
    r["hand2pikdrop"] = hud.hand2pikdrop->id();
    r["hand2Distruct"] = hud.hand2Distruct->id();
    r["doorgui"] = hud.doorgui->id();
    r["replacer"] = player.holdPoint->id();
    r["player"] = player.player->id();
    for (int i = 0; i < 3; ++i)
        r["jailGlowHand" + std::to_string(i + 1)] = hud.jailGlowHands[i]->id();
    r["handsNew"] = player.hands->id();
    // The controller refers to itself here, because GamePlay sits on the same object.
    r["gmply"] = controller.id();

    Json& g = controller.component("GamePlay");
    g["Pause"] = hud.pause->id();
    g["Clear"] = hud.clear->id();
    g["objectveClear"] = hud.objectveClear->id();
    g["PlayScreen"] = hud.playScreen->id();
    g["Touch"] = hud.touch->id();
    g["Diss"] = hud.panelsCanvas->id();
    // This is the holder of all five torches, not a single one.
    g["lightSelected"] = player.torchHolder->id();
    g["vidBtn4BetLif"] = hud.batteryVideoBtn->id();
    g["litLifFill"] = hud.batteryFill->id();
    // The base comes first, then the knob; the two are told apart by position alone.
    g["JoyStick"] = Json::array({hud.joystickBase->id(), hud.joystickKnob->id()});
    g["countDownText"] = hud.countDownText->id();

    Json& e = controller.component("Events_Scripts");
    e["Discriptions"] = ids(hud.discriptions);
    e["discPopIn"] = hud.discPopIn->id();
    e["discPopOut"] = hud.discPopOut->id();
    e["discOuter"] = hud.discOuter->id();
    e["hitBlodImg"] = hud.hitBlodImg->id();
    e["skipBtn"] = hud.skipBtn->id();
    e["player"] = player.player->id();

    controller.component("FadeManager")["fadeImage"] = hud.fadeImage->id();

    Json& h = controller.component("Hints");
    h["hintBtn"] = hud.hintBtn->id();
    h["wachintSccreen"] = hud.hintOffer->id();
    h["no_vedio_availbe"] = hud.hintNoVideo->id();
    h["finalDistTxt"] = hud.finalDistTxt->id();
    // Distance is measured from the camera object, not from the player's root at the feet.
    h["startDist"] = player.camera->id();

    Json& pointer = controller.component("WayPointerController");
    pointer["mainCam"] = player.camera->id();
    pointer["meter"] = hud.meter->id();
}

} // namespace scene_author
