#include "HudParts.h"
#include "HudWidgets.h"

namespace scene_author::hud {

namespace {

constexpr int kResume = 1;
constexpr int kRestart = 2;
constexpr int kBackToMenu = 3;

Object& title(Object& card, const std::string& key, const std::string& english, double y) {
    Object& o = label(card, key, english, 40, anchored(0.5, 0.5, 480, 60, 0, y));
    o.component("Text")["fontStyle"] = "Bold";
    return o;
}

void pauseScreen(Hud& hud, Object& canvasRoot, int c) {
    Object* card = nullptr;
    hud.pause = &modalScreen(canvasRoot, "Pause", card, 400);
    title(*card, "hud.pause.title", "PAUSED", -130);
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
    hud.objectveClearContinue =
        &textButton(*card, "Continue", "hud.continue", "CONTINUE", 0, colors::action,
                    Json::array({call(c, "RayCastingObjects.OnclickObjectiveClearClose"),
                                 call(c, "GamePlay.Paused", kResume)}));
    textButton(*card, "Menu", "hud.menu", "MENU", 85, colors::quiet,
               Json::array({call(c, "GamePlay.Paused", kBackToMenu)}));
}

void triesScreen(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    Object* card = nullptr;
    hud.triesScreen = &modalScreen(canvasRoot, "TriesScreen", card, 500);
    Object& heading = title(*card, "hud.tries.title", "HE CAUGHT YOU", -190);
    heading.component("Text")["color"] = rgba(colors::blood);
    Object& countDown = element(*card, "CountDown", anchored(0.5, 0.5, 200, 110, 0, -90));
    Json& digits = countDown.add("Text");
    digits["text"] = "9";
    digits["fontSize"] = 96;
    digits["fontStyle"] = "Bold";
    digits["color"] = rgba(colors::ink);
    digits["alignment"] = "MiddleCenter";
    digits["raycastTarget"] = false;
    hud.countDownText = &countDown;
    textButton(*card, "AnotherChance", "hud.tries.another_chance", "ANOTHER CHANCE ▶", 20, colors::action,
               Json::array({call(targets.dog, "DogAttack.AD_ForAnotherChance")}));
    textButton(*card, "RestartChapter", "hud.tries.restart", "RESTART CHAPTER", 105, colors::quiet,
               Json::array({call(targets.dog, "DogAttack.RestartComplete")}));
    textButton(*card, "Menu", "hud.menu", "MENU", 190, colors::quiet,
               Json::array({call(targets.controller, "GamePlay.Paused", kBackToMenu)}));
}

} // namespace

void buildScreens(Hud& hud, Object& canvasRoot, const HudTargets& targets) {
    pauseScreen(hud, canvasRoot, targets.controller);
    clearScreen(hud, canvasRoot, targets.controller);
    objectiveClearScreen(hud, canvasRoot, targets.controller);
    triesScreen(hud, canvasRoot, targets);
}

} // namespace scene_author::hud
