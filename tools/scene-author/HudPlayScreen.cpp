#include "HudParts.h"
#include "HudWidgets.h"

namespace scene_author::hud {

namespace {

// A plate with an icon on it: the play screen's buttons all look alike.
Object& iconButton(Object& parent, const std::string& name, const std::string& sprite, const Rect& r,
                   Json onClick) {
    Object& o = button(parent, name, r, colors::plate, std::move(onClick));
    icon(o, "Icon", sprite, anchored(0.5, 0.5, 60, 60, 0, 0), colors::ink);
    return o;
}

// A hand prompt: hidden until the look ray finds its tag, then it grows in under the crosshair.
Object& prompt(Object& playScreen, const std::string& name, Json onClick) {
    Object& o =
        button(playScreen, name, anchored(0.5, 0.5, 132, 132, 0, 120), colors::plate, std::move(onClick));
    o.inactive();
    icon(o, "Hand", "hand.png", anchored(0.5, 0.5, 92, 92, 0, 0), colors::ink);
    Json& appear = o.add("UiAppear");
    appear["fromScale"] = 0.6;
    appear["duration"] = 0.2;
    return o;
}

void prompts(Hud& hud, Object& play, int c) {
    hud.handgui =
        &prompt(play, "handgui", Json::array({call(c, "RayCastingObjects.OnclickHitOnGameObjects", 0)}));
    hud.doorgui =
        &prompt(play, "doorgui", Json::array({call(c, "RayCastingObjects.OnclickHitOnGameObjects", 1)}));
    hud.handguiDumy = &prompt(play, "handguiDumy", Json::array({call(c, "RayCastingObjects.HandGuiDummy")}));
    hud.hand4Others =
        &prompt(play, "hand4Others", Json::array({call(c, "RayCastingObjects.OnClickHittingOthers")}));
    hud.hand2Distruct =
        &prompt(play, "hand2Distruct", Json::array({call(c, "RayCastingObjects.OnClickDistructibles")}));
    hud.hand2pikdrop =
        &prompt(play, "hand2pikdrop", Json::array({call(c, "RayCastingObjects.OnclickPicknDrops")}));
    hud.glowHand = &prompt(play, "glowHand", Json::array({call(c, "RayCastingObjects.OnclickGlowBtns")}));
    // Bound to the jail buttons' lock once it carries its behaviour (chapter 1 builds it after the HUD).
    for (int i = 0; i < 3; ++i)
        hud.jailGlowHands[i] = &prompt(play, "jailGlowHand" + std::to_string(i + 1), Json::array());
}

void stick(Hud& hud, Object& play) {
    Object& base = image(play, "JoystickBase", anchored(0, 1, 240, 240, 190, -190), {1, 1, 1, 0.55});
    base.component("Image")["sprite"] = "joystick_ring.png";
    Object& knob = image(base, "JoystickKnob", anchored(0.5, 0.5, 104, 104, 0, 0), {1, 1, 1, 0.5});
    knob.component("Image")["sprite"] = "joystick_knob.png";
    base.add("Joystick")["handle"] = knob.id();
    hud.joystickBase = &base;
    hud.joystickKnob = &knob;
}

// Top right, out of the thumbs' way: pause, then the torch and its battery, then the hint.
void rightColumn(Hud& hud, Object& play, int c) {
    hud.pauseBtn = &iconButton(play, "PauseBtn", "pause.png", anchored(1, 0, 92, 92, -66, 62),
                               Json::array({call(c, "GamePlay.Paused", 0)}));
    hud.torchBtn = &iconButton(play, "TorchBtn", "torch.png", anchored(1, 0, 92, 92, -66, 172),
                               Json::array({call(c, "Events_Scripts.OnclickTorchTurn_ONOFF")}));

    Object& battery = icon(play, "Battery", "battery.png", anchored(1, 0, 120, 60, -196, 172), colors::ink);
    Object& fill = icon(battery, "litLifFill", "battery_cell.png", anchored(0.5, 0.5, 120, 42, 0, 0),
                        {0.96, 0.8, 0.36, 1});
    Json& cell = fill.component("Image");
    cell["imageType"] = "Filled";
    cell["fillMethod"] = "Horizontal";
    hud.batteryFill = &fill;

    Object& video = button(play, "vidBtn4BetLif", anchored(1, 0, 236, 54, -196, 240), colors::action,
                           Json::array({call(c, "GamePlay.CallRewarVideoBatteryCharge")}));
    video.inactive();
    label(video, "hud.battery.video", "NEW BATTERY ▶", 20);
    hud.batteryVideoBtn = &video;

    hud.hintBtn = &button(play, "HintBtn", anchored(1, 0, 92, 92, -66, 282), colors::plate,
                          Json::array({call(c, "Hints.WatchHintVdeo")}));
    label(*hud.hintBtn, "", "?", 52);
}

void meter(Hud& hud, Object& play) {
    // The hints show it with their target.
    hud.meter = &element(play, "Meter", anchored(0.5, 1, 220, 44, 0, -44));
    hud.meter->inactive();
    Json& text = hud.meter->add("Text");
    text["text"] = "";
    text["fontSize"] = 28;
    text["color"] = rgba(colors::ink);
    text["alignment"] = "MiddleCenter";
    text["raycastTarget"] = false;
    // How far the way out is, small under the meter.
    hud.finalDistTxt = &element(play, "finalDistTxt", anchored(0.5, 1, 200, 22, 0, -11));
    Json& exit = hud.finalDistTxt->add("Text");
    exit["text"] = "";
    exit["fontSize"] = 16;
    exit["color"] = rgba(colors::dim);
    exit["alignment"] = "MiddleCenter";
    exit["raycastTarget"] = false;
}

Json scaleTrack(double peak, double length) {
    const Json one = vec({1, 1, 1});
    return Json::array({Json{
        {"path", ""},
        {"property", "localScale"},
        {"keys", Json::array({Json::array({0, one}), Json::array({num(length * 0.4), vec({peak, peak, 1})}),
                              Json::array({num(length), one})})}}});
}

// Top left: the disc swaps its two faces on every tap and bounces as it does.
void disc(Hud& hud, Object& canvasRoot) {
    Object& disc = element(canvasRoot, "discOuter", anchored(0, 0, 112, 112, 76, 76));
    disc.inactive();
    hud.discPopOut = &button(disc, "PopOut", stretch(), colors::ink,
                             Json::array({call(disc.id(), "DiscPopInOut.OnclickDisc_PopOut")}));
    hud.discPopOut->component("Image")["sprite"] = "disc.png";
    hud.discPopIn = &button(disc, "PopIn", stretch(), {0.96, 0.8, 0.36, 1},
                            Json::array({call(disc.id(), "DiscPopInOut.OnclickDisc_PopIn")}));
    hud.discPopIn->component("Image")["sprite"] = "disc.png";
    hud.discPopIn->inactive();
    Json& popper = disc.add("DiscPopInOut");
    popper["popIn"] = hud.discPopIn->id();
    popper["popOut"] = hud.discPopOut->id();
    Json& animation = disc.add("Animation");
    animation["playAutomatically"] = false;
    animation["clips"] = Json::array({
        Json{{"name", "Disc pop out"}, {"length", 0.3}, {"wrap", "once"}, {"tracks", scaleTrack(1.18, 0.3)}},
        Json{{"name", "Disc pop in"}, {"length", 0.3}, {"wrap", "once"}, {"tracks", scaleTrack(0.86, 0.3)}},
    });
    hud.discOuter = &disc;
}

} // namespace

void buildPlayHud(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    const int c = targets.controller;
    // The look area lies under the play screen, so the buttons drawn over it take their own taps and the
    // rest of the right side turns the view.
    Object& touch = image(canvasRoot, "Touch", spanning(0.35, 0, 1, 1), {1, 1, 1, 0});
    touch.add("TouchDragField");
    hud.touch = &touch;

    // Hidden until the intro ends or is skipped.
    Object& play = element(canvasRoot, "PlayScreen", stretch());
    play.inactive();
    hud.playScreen = &play;
    stick(hud, play);
    image(play, "Crosshair", anchored(0.5, 0.5, 6, 6, 0, 0), {0.91, 0.87, 0.79, 0.55}, false);
    prompts(hud, play, c);
    rightColumn(hud, play, c);
    meter(hud, play);

    disc(hud, canvasRoot);

    hud.hitBlodImg = &image(canvasRoot, "hitBlodImg", stretch(), {0.55, 0, 0, 0.55}, false);
    hud.hitBlodImg->inactive();

    hud.skipBtn = &button(canvasRoot, "SkipBtn", anchored(1, 1, 190, 64, -125, -62), colors::plate,
                          Json::array({call(c, "Events_Scripts.Onclick_Skip", 1)}));
    hud.skipBtn->tagged("skipBtn");
    label(*hud.skipBtn, "intro.skip", "SKIP »", 26);
}

} // namespace scene_author::hud
