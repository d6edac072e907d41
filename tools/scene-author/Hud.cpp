#include "Hud.h"

namespace scene_author {

namespace {

struct Rect {
    Json anchorMin = Json::array({0.5, 0.5});
    Json anchorMax = Json::array({0.5, 0.5});
    Json pivot = Json::array({0.5, 0.5});
    Json size = Json::array({100, 100});
    Json position = Json::array({0, 0});
};

Rect stretch() {
    return {Json::array({0, 0}), Json::array({1, 1}), Json::array({0.5, 0.5}), Json::array({0, 0}),
            Json::array({0, 0})};
}

Rect anchored(double ax, double ay, double w, double h, double x, double y) {
    return {Json::array({num(ax), num(ay)}), Json::array({num(ax), num(ay)}), Json::array({0.5, 0.5}),
            Json::array({num(w), num(h)}), Json::array({num(x), num(y)})};
}

Object& element(Object& parent, const std::string& name, const Rect& r) {
    Object& o = parent.child(name);
    Json& rt = o.add("RectTransform");
    rt["anchorMin"] = r.anchorMin;
    rt["anchorMax"] = r.anchorMax;
    rt["pivot"] = r.pivot;
    rt["sizeDelta"] = r.size;
    rt["anchoredPosition"] = r.position;
    return o;
}

Object& image(Object& parent, const std::string& name, const Rect& r, Color color,
              bool raycastTarget = true) {
    Object& o = element(parent, name, r);
    Json& img = o.add("Image");
    img["color"] = rgba(color);
    if (!raycastTarget) img["raycastTarget"] = false;
    return o;
}

Object& label(Object& parent, const std::string& text, int fontSize, const Rect& r = stretch()) {
    Object& o = element(parent, "Label", r);
    Json& t = o.add("Text");
    t["text"] = text;
    t["fontSize"] = fontSize;
    t["color"] = rgba({0.91, 0.87, 0.79, 1.0});
    t["alignment"] = "MiddleCenter";
    t["raycastTarget"] = false;
    return o;
}

Json call(int target, const std::string& method) {
    return Json{{"target", target}, {"method", method}};
}

template <class A> Json call(int target, const std::string& method, A argument) {
    return Json{{"target", target}, {"method", method}, {"argument", argument}};
}

Object& button(Object& parent, const std::string& name, const Rect& r, Color color, Json onClick) {
    Object& o = image(parent, name, r, color);
    Json& b = o.add("Button");
    b["transition"] = "ColorTint";
    b["normalColor"] = Json::array({1, 1, 1, 1});
    b["highlightedColor"] = Json::array({1.25, 1.12, 1.1, 1});
    b["pressedColor"] = Json::array({0.55, 0.5, 0.5, 1});
    b["disabledColor"] = Json::array({0.42, 0.42, 0.42, 0.65});
    b["onClick"] = std::move(onClick);
    return o;
}

Object& canvas(SceneBuilder& scene, const std::string& name, int sortingOrder) {
    Object& o = scene.root(name);
    Json& c = o.add("Canvas");
    c["sortingOrder"] = sortingOrder;
    c["matchWidthOrHeight"] = 1.0;
    return o;
}

// A hand prompt: hidden until the look ray finds its tag; the hand icon above a word saying what it does.
Object& prompt(Object& playScreen, const std::string& name, const std::string& word, double y, Json onClick) {
    Object& o = button(playScreen, name, anchored(0.5, 0.5, 150, 150, 230, y), {0.1, 0.1, 0.1, 0.55},
                       std::move(onClick));
    o.inactive();
    image(o, "Hand", anchored(0.5, 0.5, 72, 84, 0, 18), {0.93, 0.85, 0.7, 0.95}, false);
    label(o, word, 22, anchored(0.5, 0, 150, 40, 0, 24));
    return o;
}

void playScreen(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    // Shown from the start until the intro's skip is wired to show it.
    Object& play = element(canvasRoot, "PlayScreen", stretch());
    hud.playScreen = &play;

    Object& base = image(play, "JoystickBase", anchored(0, 0, 220, 220, 170, 170), {1, 1, 1, 0.12});
    Object& knob = image(base, "JoystickKnob", anchored(0.5, 0.5, 90, 90, 0, 0), {1, 1, 1, 0.3});
    base.add("Joystick")["handle"] = knob.id();
    hud.joystickBase = &base;
    hud.joystickKnob = &knob;

    const int c = targets.controller;
    hud.handgui = &prompt(play, "handgui", "TAKE", 0,
                          Json::array({call(c, "RayCastingObjects.OnclickHitOnGameObjects", 0)}));
    hud.doorgui = &prompt(play, "doorgui", "OPEN", 0,
                          Json::array({call(c, "RayCastingObjects.OnclickHitOnGameObjects", 1)}));
    hud.handguiDumy =
        &prompt(play, "handguiDumy", "TAKE", 0, Json::array({call(c, "RayCastingObjects.HandGuiDummy")}));
    hud.hand4Others = &prompt(play, "hand4Others", "HIT", 0,
                              Json::array({call(c, "RayCastingObjects.OnClickHittingOthers")}));
    hud.hand2Distruct = &prompt(play, "hand2Distruct", "BREAK", 0,
                                Json::array({call(c, "RayCastingObjects.OnClickDistructibles")}));
    hud.hand2pikdrop = &prompt(play, "hand2pikdrop", "PICK UP", 0,
                               Json::array({call(c, "RayCastingObjects.OnclickPicknDrops")}));
    hud.glowHand =
        &prompt(play, "glowHand", "PRESS", 0, Json::array({call(c, "RayCastingObjects.OnclickGlowBtns")}));
    // The jail buttons' handler is bound once its class takes calls by name.
    for (int i = 0; i < 3; ++i)
        hud.jailGlowHands[i] =
            &prompt(play, "jailGlowHand" + std::to_string(i + 1), "PRESS", 0, Json::array());

    hud.hintBtn =
        &button(play, "HintBtn", anchored(1, 1, 110, 110, -80, -200), {0.2, 0.17, 0.1, 0.7}, Json::array());
    label(*hud.hintBtn, "?", 48);
    hud.meter = &element(play, "Meter", anchored(0.5, 1, 300, 40, 0, -40));
    Json& meterText = hud.meter->add("Text");
    meterText["text"] = "";
    meterText["fontSize"] = 22;
    meterText["alignment"] = "MiddleCenter";
    meterText["raycastTarget"] = false;

    Object& touch = image(canvasRoot, "Touch",
                          {Json::array({0.4, 0}), Json::array({1, 1}), Json::array({0.5, 0.5}),
                           Json::array({0, 0}), Json::array({0, 0})},
                          {1, 1, 1, 0});
    touch.add("TouchDragField");
    hud.touch = &touch;

    Object& disc = button(canvasRoot, "discOuter", anchored(0, 1, 120, 120, 90, -90), {0.15, 0.12, 0.1, 0.8},
                          Json::array({call(c, "Events_Scripts.OnClick_DiscPopOut")}));
    disc.inactive();
    label(disc, "!", 56);
    hud.discOuter = &disc;

    hud.hitBlodImg = &image(canvasRoot, "hitBlodImg", stretch(), {0.45, 0, 0, 0.45}, false);
    hud.hitBlodImg->inactive();

    Json skip = Json::array();
    hud.skipBtn = &button(canvasRoot, "SkipBtn",
                          {Json::array({1.0, 0}), Json::array({1.0, 0}), Json::array({0.0, 0.0}),
                           Json::array({176, 64}), Json::array({-200.0, 24.0})},
                          {0.1, 0.1, 0.1, 0.75}, skip);
    hud.skipBtn->tagged("skipBtn");
    Object& skipLabel = label(*hud.skipBtn, "SKIP »", 24);
    skipLabel.add("LocalizedText")["key"] = "intro.skip";
}

// The objective texts of the chapters, by the panel index the objective disc shows.
const char* const kPanelTexts[] = {
    "",
    "Get into the house: find the key hidden in the front garden and open the front door.",
    "It's locked. You need the right key.",
    "You escaped! Chapter 1 complete — +100 coins.",
    "Chapter 2 is unlocked. Back to the menu…",
    "He's coming! Take the baby out through the annex's back door to the car.",
    "You got the baby out!",
    "Chapter 2 complete — +100 coins.",
    "Chapter 3 is unlocked.",
    "Locked in the cellar. Find a key in your cell and work the cell door open.",
    "Turn all three jail buttons green to open the jail-room door.",
    "Break the crates in the storeroom — one of them hides a key.",
    "Press the three glow switches in the utility room to unlock the yard door.",
    "Take the gate key in the dog's yard. Keep away from the dog!",
    "Unlock the back gate and run out into the lane.",
    "Someone has come into the house. Press the glow switches in the living-room closet, then in the "
    "dining-room closet.",
    "The back corridor is open. Find the key to the back stairs.",
    "Go upstairs and find the key to the master bedroom.",
    "An enemy sleeps in the master bedroom. Take the golden key — don't go near him, don't touch anything.",
    "A baby is crying outside. Go to the back yard: front door, side path, back gate.",
    "Open the garden annex with the golden key.",
    "Get the baby out!",
    "He woke up… You are locked in again: take the key in your cell, then batter the door down.",
    "The door is down. Press the three glow switches in the switch closet.",
    "Two switches to go.",
    "One switch to go.",
    "Key in hand? Use it on its door — then tap the disc again for your next step.",
};

void panels(Hud& hud, Object& canvasRoot) {
    int index = 0;
    for (const char* text : kPanelTexts) {
        Object& panel = image(canvasRoot, "Panel" + std::to_string(index++),
                              anchored(0.5, 1, 760, 110, 0, -110), {0.05, 0.04, 0.04, 0.8}, false);
        panel.inactive();
        label(panel, text, 24);
        hud.discriptions.push_back(&panel);
    }
}

void screens(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    Object& clear = image(canvasRoot, "objectveClear", stretch(), {0, 0, 0, 0.7});
    clear.inactive();
    label(clear, "OBJECTIVE CLEARED", 44, anchored(0.5, 0.5, 800, 80, 0, 80));
    hud.objectveClearContinue =
        &button(clear, "Continue", anchored(0.5, 0.5, 260, 72, 0, -60), {0.2, 0.16, 0.1, 0.9},
                Json::array({call(clear.id(), "GameObject.SetActive", false),
                             call(targets.dog, "GameObject.SetActive", true)}));
    label(*hud.objectveClearContinue, "CONTINUE", 28);
    hud.objectveClear = &clear;

    Object& tries = image(canvasRoot, "TriesScreen", stretch(), {0, 0, 0, 0.8});
    tries.inactive();
    label(tries, "CAUGHT", 44, anchored(0.5, 0.5, 800, 80, 0, 120));
    hud.triesScreen = &tries;
}

} // namespace

Hud buildHud(SceneBuilder& scene, const HudTargets& targets) {
    Hud hud;
    playScreen(hud, canvas(scene, "GameCanvas", 0), targets);
    Object& fade = canvas(scene, "FadeCanvas", 10);
    hud.fadeImage = &image(fade, "FadeImage", stretch(), {0, 0, 0, 0}, false);
    panels(hud, canvas(scene, "PanelsCanvas", 20));
    screens(hud, canvas(scene, "ScreensCanvas", 30), targets);
    return hud;
}

} // namespace scene_author
