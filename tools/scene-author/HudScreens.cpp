/*
 * Builds the five modal screens that cover play: pause, stage clear, objective clear, the one
 * after a catch, and the hint offer. buildScreens runs one builder for each; a builder gets a
 * hidden screen and its card from modalScreen, fills the card from top to bottom, and keeps
 * pointers in Hud for the wiring that runs later. Nothing here reacts to a press: a button only
 * stores a list of calls, each naming an object id and a method, so the target objects must exist
 * before the screens are built.
 */
#include "HudParts.h"
#include "HudWidgets.h"

namespace scene_author::hud {

namespace {

// These numbers are written into the scene as the argument of GamePlay.Paused. The compiler does
// not tie them to the receiving method, so a change here has to be made there too.
constexpr int kResume = 1;
constexpr int kRestart = 2;
constexpr int kBackToMenu = 3;

// The y offset counts downwards from the card's centre. On the pause card, 400 high, -130 puts the
// 60-high box from -160 to -100, which leaves 40 above it.
Object& title(Object& card, const std::string& key, const std::string& english, double y) {
    Object& o = label(card, key, english, 40, anchored(0.5, 0.5, 480, 60, 0, y));
    o.component("Text")["fontStyle"] = "Bold";
    return o;
}

void pauseScreen(Hud& hud, Object& canvasRoot, int c) {
    Object* card = nullptr;
    // modalScreen sets `card`, so it has to run before the first use of *card.
    hud.pause = &modalScreen(canvasRoot, "Pause", card, 400);
    title(*card, "hud.pause.title", "PAUSED", -130);
    // Buttons are 68 high and 85 apart, which leaves a gap of 17. The last one, at 130, ends at
    // 164, inside the card's half height of 200.
    textButton(*card, "Resume", "hud.pause.resume", "RESUME", -40, colors::action,
               Json::array({call(c, "GamePlay.Paused", kResume)}));
    textButton(*card, "Restart", "hud.pause.restart", "RESTART", 45, colors::quiet,
               Json::array({call(c, "GamePlay.Paused", kRestart)}));
    textButton(*card, "Menu", "hud.menu", "MENU", 130, colors::quiet,
               Json::array({call(c, "GamePlay.Paused", kBackToMenu)}));
}

// Only chapter 3 shows it; Levels holds it because resuming hides it.
void clearScreen(Hud& hud, Object& canvasRoot, int c) {
    Object* card = nullptr;
    // With two buttons the card shrinks to 320; the title at -90 keeps the same margin of 40 to
    // the top edge.
    hud.clear = &modalScreen(canvasRoot, "Clear", card, 320);
    title(*card, "hud.clear.title", "STAGE CLEARED", -90);
    textButton(*card, "Continue", "hud.continue", "CONTINUE", 0, colors::action,
               Json::array({call(c, "GamePlay.Paused", kResume)}));
    textButton(*card, "Menu", "hud.menu", "MENU", 85, colors::quiet,
               Json::array({call(c, "GamePlay.Paused", kBackToMenu)}));
}

// Closing it shows the Dog again (it was hidden with the screen) and gives back the whole play screen.
void objectiveClearScreen(Hud& hud, Object& canvasRoot, int c) {
    Object* card = nullptr;
    hud.objectveClear = &modalScreen(canvasRoot, "objectveClear", card, 320);
    title(*card, "hud.objective_clear.title", "OBJECTIVE CLEARED", -90);
    // One press carries two calls, the closing one listed before the resume. The button's own
    // pointer is kept in Hud as well, beside the screen's.
    hud.objectveClearContinue =
        &textButton(*card, "Continue", "hud.continue", "CONTINUE", 0, colors::action,
                    Json::array({call(c, "RayCastingObjects.OnclickObjectiveClearClose"),
                                 call(c, "GamePlay.Paused", kResume)}));
    textButton(*card, "Menu", "hud.menu", "MENU", 85, colors::quiet,
               Json::array({call(c, "GamePlay.Paused", kBackToMenu)}));
}

// The text a screen shows for two seconds when a video it asked for has not come yet.
Object& noVideoMessage(Object& parent, double y) {
    // The label is a child of the inactive box, so one switch on the box shows or hides the
    // message. Callers hand the box to the behaviour that shows it, not the label.
    Object& o = element(parent, "NoVideo", anchored(0.5, 0.5, 440, 40, 0, y));
    o.inactive();
    label(o, "hud.no_video", "NO VIDEO AVAILABLE", 24).component("Text")["color"] = rgba(colors::blood);
    return o;
}

// "Continue here" and its message sit together, so chapter 2 can take both away at once. The behaviour
// they call lives on an object that is always active, so its scene start clears its pending video.
void resumeOffer(Hud& hud, Object& canvasRoot, Object& card) {
    hud.resumeCtrl = &canvasRoot.child("ResumeCtrl");
    Json& resume = hud.resumeCtrl->add("ResumeAfterFailed");
    // Offsets inside the holder count from its own centre, which sits at -10 on the card. The
    // button at -10 therefore lands at -20 on the card, and the message at 40 lands at 30.
    Object& holder = element(card, "ResumeHolder", anchored(0.5, 0.5, 520, 110, 0, -10));
    hud.resumeHolder = &holder;
    textButton(holder, "ContinueHere", "hud.tries.continue_here", "CONTINUE HERE ▶", -10, colors::action,
               Json::array({call(hud.resumeCtrl->id(), "ResumeAfterFailed.RewardVideo")}));
    resume["no_vedio_availbe"] = noVideoMessage(holder, 40).id();
}

// The retry buttons call DogAttack on the object whose id is targets.dog, while Menu goes to the
// controller. That object must carry a DogAttack for the presses to reach anything.
void triesScreen(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    Object* card = nullptr;
    hud.triesScreen = &modalScreen(canvasRoot, "TriesScreen", card, 600);
    Object& heading = title(*card, "hud.tries.title", "HE CAUGHT YOU", -240);
    heading.component("Text")["color"] = rgba(colors::blood);
    Object& countDown = element(*card, "CountDown", anchored(0.5, 0.5, 200, 110, 0, -140));
    // The Text sits on CountDown itself and has no LocalizedText, so no string table entry
    // competes with the digits. wireHudAndPlayer passes this object to GamePlay.
    Json& digits = countDown.add("Text");
    digits["text"] = "9";
    digits["fontSize"] = 96;
    digits["fontStyle"] = "Bold";
    digits["color"] = rgba(colors::ink);
    digits["alignment"] = "MiddleCenter";
    digits["raycastTarget"] = false;
    hud.countDownText = &countDown;
    resumeOffer(hud, canvasRoot, *card);
    textButton(*card, "AnotherChance", "hud.tries.another_chance", "ANOTHER CHANCE ▶", 75, colors::action,
               Json::array({call(targets.dog, "DogAttack.AD_ForAnotherChance")}));
    textButton(*card, "RestartChapter", "hud.tries.restart", "RESTART CHAPTER", 160, colors::quiet,
               Json::array({call(targets.dog, "DogAttack.RestartComplete")}));
    textButton(*card, "Menu", "hud.menu", "MENU", 245, colors::quiet,
               Json::array({call(targets.controller, "GamePlay.Paused", kBackToMenu)}));
}

void hintOffer(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    Object* card = nullptr;
    hud.hintOffer = &modalScreen(canvasRoot, "HintOffer", card, 400);
    title(*card, "hud.hint.title", "NEED A HINT?", -140);
    label(*card, "hud.hint.body", "Watch a video to see where to go next.", 26,
          anchored(0.5, 0.5, 460, 70, 0, -75));
    // The method name comes from the targets, so the scene being built decides which call starts
    // the video.
    textButton(*card, "WatchVideo", "hud.hint.watch", "WATCH VIDEO ▶", 15, colors::action,
               Json::array({call(targets.controller, targets.hintVideo)}));
    textButton(*card, "NoThanks", "hud.hint.no_thanks", "NO THANKS", 100, colors::quiet,
               Json::array({call(targets.controller, "Hints.OnclickHintNoThanks")}));
    // The message box spans 140 to 180, just under the last button, which ends at 134, and still
    // inside the half height of 200.
    hud.hintNoVideo = &noVideoMessage(*card, 160);
}

} // namespace

// Every Hud pointer set here must be in place before wireHudAndPlayer and the hunters' wiring read
// it. The ids in `targets` are copied into the buttons at once, so changing `targets` afterwards
// has no effect.
void buildScreens(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    pauseScreen(hud, canvasRoot, targets.controller);
    clearScreen(hud, canvasRoot, targets.controller);
    objectiveClearScreen(hud, canvasRoot, targets.controller);
    triesScreen(hud, canvasRoot, targets);
    hintOffer(hud, canvasRoot, targets);
}

} // namespace scene_author::hud
