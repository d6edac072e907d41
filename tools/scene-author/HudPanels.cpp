/*
 * Turns a list of panel texts into hidden banner objects on the canvas it is given, and holds the
 * default list. A panel's position in the list becomes both the number in its object name and its
 * slot in hud.discriptions, so list order is part of the contract: inserting or removing an entry
 * in the middle renumbers the ones after it. buildHud passes either levelsPanels() or a caller's
 * own list, and its canvas sits above the fade.
 */
#include "HudParts.h"
#include "HudWidgets.h"

namespace scene_author::hud {

namespace {

// Element 0 has no writer and stays empty.
const std::vector<PanelText> kPanels = {
    {"", ""},
    {"panel.front_door",
     "Get into the house: find the key hidden in the front garden and open the front door."},
    {"panel.locked_door", "It's locked. You need the right key."},
    {"panel.chapter1_complete", "You escaped! Chapter 1 complete — +100 coins."},
    {"panel.chapter2_unlocked", "Chapter 2 is unlocked. Back to the menu…"},
    {"panel.he_is_coming", "He's coming! Take the baby out through the annex's back door to the car."},
    {"panel.baby_out", "You got the baby out!"},
    {"panel.chapter2_complete", "Chapter 2 complete — +100 coins."},
    {"panel.chapter3_unlocked", "Chapter 3 is unlocked."},
    {"panel.cellar", "Locked in the cellar. Find a key in your cell and work the cell door open."},
    {"panel.jail_buttons", "Turn all three jail buttons green to open the jail-room door."},
    {"panel.storeroom_crates", "Break the crates in the storeroom — one of them hides a key."},
    {"panel.utility_switches", "Press the three glow switches in the utility room to unlock the yard door."},
    {"panel.gate_key", "Take the gate key in the dog's yard. Keep away from the dog!"},
    {"panel.back_gate", "Unlock the back gate and run out into the lane."},
    {"panel.closet_switches", "Someone has come into the house. Press the glow switches in the living-room "
                              "closet, then in the dining-room closet."},
    {"panel.back_stairs_key", "The back corridor is open. Find the key to the back stairs."},
    {"panel.bedroom_key", "Go upstairs and find the key to the master bedroom."},
    {"panel.golden_key", "An enemy sleeps in the master bedroom. Take the golden key — don't go near him, "
                         "don't touch anything."},
    {"panel.baby_crying", "A baby is crying outside. Go to the back yard: front door, side path, back gate."},
    {"panel.garden_annex", "Open the garden annex with the golden key."},
    {"panel.get_baby_out", "Get the baby out!"},
    {"panel.woke_up", "He woke up… You are locked in again: take the key in your cell, then batter the door "
                      "down."},
    {"panel.door_down", "The door is down. Press the three glow switches in the switch closet."},
    {"panel.two_switches", "Two switches to go."},
    {"panel.one_switch", "One switch to go."},
    {"panel.use_your_key", "Key in hand? Use it on its door — then tap the disc again for your next step."},
};

// A banner that opens out of the disc's right side. It never takes a touch, so a panel left up over the
// look area does not stop the player turning.
Object& panel(Object& canvasRoot, int index, const PanelText& text) {
    Rect r = anchored(0, 0, 760, 112, 0, 76);
    // The pivot on the left edge keeps that edge at x = 146 while the banner scales: at 0.8 it is
    // 608 wide and ends at 754, at full size 760 wide and ends at 906.
    r.pivot = Json::array({0, 0.5});
    r.position = Json::array({146, 76});
    Object& o = image(canvasRoot, "Panel" + std::to_string(index), r, colors::plate, false);
    o.inactive();
    image(o, "Edge",
          {Json::array({0, 0}), Json::array({0, 1}), Json::array({0, 0.5}), Json::array({6, 0}),
           Json::array({0, 0})},
          colors::blood, false);
    // The text box is 760 - 48 = 712 wide and 112 - 16 = 96 high, nudged 4 to the right, away from
    // the edge strip.
    Rect inset = stretch();
    inset.size = Json::array({-48, -16});
    inset.position = Json::array({4, 0});
    Object& words = label(o, text.key, text.english, 25, inset);
    words.component("Text")["alignment"] = "MiddleLeft";
    // The group covers the children too, so the label lets touches through although its own call
    // sets nothing about them.
    Json& group = o.add("CanvasGroup");
    group["interactable"] = false;
    group["blocksRaycasts"] = false;
    Json& appear = o.add("UiAppear");
    appear["fromScale"] = 0.8;
    appear["duration"] = 0.18;
    return o;
}

} // namespace

// Appends without clearing, so slots match list positions only if hud.discriptions is empty on
// entry, as in the fresh Hud of buildHud. The blank element 0 gets a panel as well, which keeps
// "Panel1" in slot 1.
void buildPanels(Hud& hud, Object& canvasRoot, const std::vector<PanelText>& panels) {
    int index = 0;
    for (const PanelText& text : panels)
        hud.discriptions.push_back(&panel(canvasRoot, index++, text));
}

} // namespace scene_author::hud

namespace scene_author {

// The reference stays valid for the whole run, but the list is filled during static
// initialisation, so don't call this from another file's static initialiser.
const std::vector<PanelText>& levelsPanels() {
    return hud::kPanels;
}

} // namespace scene_author
