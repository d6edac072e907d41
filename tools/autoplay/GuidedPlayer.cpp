#include "autoplay/GuidedPlayer.h"

#include "autoplay/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

namespace autoplay {
namespace {

const std::string kPlayScreen = "/GameCanvas/PlayScreen";
const std::string kHintButton = "/GameCanvas/PlayScreen/HintBtn";
const std::string kHintOffer = "/ScreensCanvas/HintOffer";
const std::string kWatchVideo = "/ScreensCanvas/HintOffer/Card/WatchVideo";
const std::string kNoInternet = "/nointernetconnect";
const std::string kAdLoading = "/AdloadingScreen";
const std::string kMeter = "/GameCanvas/PlayScreen/Meter";
const std::string kMarker = "HintMarker";
const std::string kPanels = "/PanelsCanvas/Panel";
// Tapped open, the disc shows the panel of the objective at hand.
const std::string kDiscOpen = "/GameCanvas/discOuter/PopOut";
const std::string kDiscClose = "/GameCanvas/discOuter/PopIn";
constexpr int kPanelCount = 30;
const std::string kPlayer = "/Player";
// A catch brings up the tries screen in chapters 1 and 2, the blood in chapter 3.
const std::string kTriesScreen = "/ScreensCanvas/TriesScreen";
const std::string kBlood = "/GameCanvas/hitBlodImg";
// The doors a player sees: every door's leaf, and the gates'.
const std::string kDoorLeaf = "Leaf";
// The cards a player closes to play on.
const std::vector<std::string> kContinues = {"/ScreensCanvas/objectveClear/Card/Continue",
                                             "/ScreensCanvas/Clear/Card/Continue"};
// Everything that comes up under the crosshair when the view rests on something to use.
const std::vector<std::string> kPrompts = {
    "/GameCanvas/PlayScreen/handgui",       "/GameCanvas/PlayScreen/doorgui",
    "/GameCanvas/PlayScreen/hand4Others",   "/GameCanvas/PlayScreen/hand2Distruct",
    "/GameCanvas/PlayScreen/hand2pikdrop",  "/GameCanvas/PlayScreen/glowHand",
    "/GameCanvas/PlayScreen/jailGlowHand1", "/GameCanvas/PlayScreen/jailGlowHand2",
    "/GameCanvas/PlayScreen/jailGlowHand3", "/GameCanvas/PlayScreen/suspenseHand1",
    "/GameCanvas/PlayScreen/suspenseHand2", "/GameCanvas/PlayScreen/SuspenseHand",
    "/GameCanvas/PlayScreen/handguiDumy"};
const std::string kHandPrompt = "/GameCanvas/PlayScreen/handgui";
const std::string kDoorPrompt = "/GameCanvas/PlayScreen/doorgui";
// The button a place in the room shows once the player stands at it.
const std::string kRoomButton = "ActionBtn";

// A hint's marker glows on the thing itself; a little farther out stand the things around it.
constexpr float kOnTheMarker = 0.75f;
constexpr float kAroundTheMarker = 2.5f;
constexpr int kThingsLookedAt = 6;
constexpr int kDoorsTried = 4;
constexpr float kDoorOpening = 1.5f;
// The floor's ways stop at a shut door's opening, about this far from the middle of its leaf.
constexpr float kAtTheDoor = 2.5f;
// A walk that stalls is taken up again this many times, through a doorway or after a step aside.
constexpr int kWalkRestarts = 8;
constexpr float kSidestepSeconds = 0.6f;
// Through an opened door, a few steps into what lies behind it.
constexpr float kPastTheDoor = 1.5f;
constexpr float kReach = 2.0f;
// Walks end a few steps short of a marker, where the thing can be seen before it is stepped up to.
constexpr float kApproach = 3.0f;
constexpr float kWalkSeconds = 90.0f;
constexpr float kStraightSeconds = 10.0f;
// A cut scene or a fade may keep the play screen away this long.
constexpr float kCutSceneSeconds = 60.0f;
// With the play screen up, a hint button that does not come within this is not offered.
constexpr float kHintButtonSeconds = 3.0f;
// The loading screen, then the test video.
constexpr float kVideoSeconds = 20.0f;
constexpr float kGlance = 0.1f;
// A chapter has far fewer steps than this; past it the player is going round in circles.
constexpr int kMostSteps = 60;

struct MenuTap {
    std::string path;
    float seconds;
    bool optional;
};

// The taps a player makes in the menu to open a chapter, and what they wait for after it.
struct ChapterEntry {
    std::vector<MenuTap> taps;
    std::string unlocks; // the menu button clearing the chapter opens; empty: the menu coming back is the end
};

const ChapterEntry& entryOf(int chapter) {
    static const std::vector<ChapterEntry> entries{
        {{{"/MenuCanvas/Panel0/Play", 15, false},
          {"/MenuCanvas/Panel2/Hunter2", 10, false},
          {"/MenuCanvas/Panel1/Chapter1", 10, false},
          {"/IntroCanvas/SkipBtn", 12, true},
          {"/GameCanvas/SkipBtn", 15, false}},
         "/MenuCanvas/Panel1/Chapter2"},
        {{{"/MenuCanvas/Panel0/Play", 3, true},
          {"/MenuCanvas/Panel2/Hunter2", 3, true},
          {"/MenuCanvas/Panel1/Chapter2", 5, false},
          {"/IntroCanvas/SkipBtn", 12, true},
          {"/GameCanvas/SkipBtn", 8, true}},
         "/MenuCanvas/Panel1/Chapter3"},
        {{{"/MenuCanvas/Panel0/Play", 3, true},
          {"/MenuCanvas/Panel2/Hunter2", 3, true},
          {"/MenuCanvas/Panel1/Chapter3", 5, false},
          {"/Chap3StartCanvas/ChapterStartPanel/Card/Start", 15, false}},
         ""}};
    return entries.at(std::size_t(chapter - 1));
}

std::string after(const std::string& path, const std::string& prefix) {
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

std::string promptName(const std::string& prompt) {
    return after(prompt, kPlayScreen + "/");
}

} // namespace

GuidedPlayer::GuidedPlayer(Bot& bot, std::ostream& out) : bot_(bot), out_(out) {}

std::string GuidedPlayer::seconds() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", double(bot_.gameTime() - start_));
    return text;
}

const std::string& GuidedPlayer::caughtScreen() const {
    return chapter_ == 3 ? kBlood : kTriesScreen;
}

std::string GuidedPlayer::line() const {
    return "chapter " + std::to_string(chapter_) + " ";
}

bool GuidedPlayer::play(int chapter) {
    chapter_ = chapter;
    start_ = bot_.gameTime();
    bot_.watchForCaptures(caughtScreen());
    capturesBefore_ = bot_.captures();
    try {
        for (const MenuTap& tap : entryOf(chapter).taps)
            bot_.tapWhenShown(tap.path, tap.seconds, tap.optional);
        bot_.waitUntilShown(kPlayScreen, kCutSceneSeconds);
        out_ << line() << "chosen in the menu (" << seconds() << ")" << std::endl;
        for (int step = 0; step < kMostSteps && notCovered_.empty() && notBought_.empty(); ++step) {
            const Moment moment = settle();
            if (moment == Moment::ChapterOver) {
                finish();
                break;
            }
            readObjective();
            if (moment == Moment::Caught) {
                stop("\"" + objective_ + "\" / a way past the hunter: it caught the player on the way");
                break;
            }
            if (moment == Moment::NoHintOffered ? !withoutHint() : !buyHint() || !followHint()) break;
        }
        if (!cleared_ && notCovered_.empty() && notBought_.empty() && problem_.empty())
            stop("the hints went round in circles for " + std::to_string(kMostSteps) + " steps");
    } catch (const BotStuck& stuck) {
        problem_ = std::string("stuck: ") + stuck.what();
        if (notCovered_.empty()) notCovered_ = "\"" + objective_ + "\" / " + problem_;
    }
    const int caught = bot_.captures() - capturesBefore_;
    out_ << "summary: chapter " << chapter_ << (cleared_ ? " cleared" : " not cleared") << ", game time "
         << seconds() << ", tries used " << caught << ", hints bought " << hints_;
    if (cleared_) out_ << ", " << clearShows_;
    if (!notBought_.empty()) out_ << "; the hints could not be bought: " << notBought_;
    if (!notCovered_.empty())
        out_ << "; not covered by the hints: " << notCovered_;
    else if (!problem_.empty())
        out_ << "; " << problem_;
    out_ << std::endl;
    return cleared_;
}

GuidedPlayer::Moment GuidedPlayer::settle() {
    const float end = bot_.gameTime() + kCutSceneSeconds;
    float playSince = -1.0f;
    while (bot_.gameTime() < end) {
        if (bot_.sceneIs("Menu")) return Moment::ChapterOver;
        if (bot_.isShown(caughtScreen())) return Moment::Caught;
        for (const std::string& card : kContinues)
            if (bot_.isPressable(card)) bot_.tapWhenShown(card, 0.0f, false);
        // An ad over the game, or the screen before one: the player waits for it to end.
        if (bot_.adOnScreen() || bot_.isShown(kAdLoading)) {
            playSince = -1.0f;
            bot_.wait(kGlance);
            continue;
        }
        if (bot_.isPressable(kHintButton)) return Moment::HintOffered;
        if (bot_.isShown(kPlayScreen)) {
            if (playSince < 0.0f) playSince = bot_.gameTime();
            if (bot_.gameTime() - playSince >= kHintButtonSeconds) return Moment::NoHintOffered;
        } else
            playSince = -1.0f;
        bot_.wait(kGlance);
    }
    return Moment::NoHintOffered;
}

void GuidedPlayer::readObjective() {
    if (bot_.isPressable(kDiscClose)) bot_.tapWhenShown(kDiscClose, 0.0f, false);
    if (bot_.isPressable(kDiscOpen)) bot_.tapWhenShown(kDiscOpen, 0.0f, false);
    bot_.wait(kGlance);
    objective_ = shownObjective();
}

std::string GuidedPlayer::shownObjective() const {
    std::string shown;
    for (int i = 0; i < kPanelCount; ++i) {
        const std::string panel = kPanels + std::to_string(i);
        if (!bot_.isShown(panel)) continue;
        if (!shown.empty()) shown += " / ";
        shown += bot_.textOf(panel);
    }
    return shown.empty() ? "no objective shown" : shown;
}

bool GuidedPlayer::buyHint() {
    bot_.tapWhenShown(kHintButton, 0.0f, false);
    bot_.tapWhenShown(kWatchVideo, 5.0f, false);
    const float end = bot_.gameTime() + kVideoSeconds;
    while (bot_.isShown(kHintOffer)) {
        if (bot_.isShown(kNoInternet) || bot_.gameTime() >= end) {
            const std::string message = bot_.isShown(kNoInternet) ? bot_.textOf(kNoInternet) : "";
            notBought_ = message.empty() ? "no video came within " + std::to_string(int(kVideoSeconds)) + " s"
                                         : "the video button showed \"" + message + "\"";
            stop("\"" + objective_ + "\" / a hint, and none could be bought");
            return false;
        }
        bot_.wait(kGlance);
    }
    ++hints_;
    return true;
}

bool GuidedPlayer::followHint() {
    bot_.wait(kGlance);
    const std::string meter = bot_.isShown(kMeter) ? bot_.textOf(kMeter) : "no meter";
    const std::vector<glm::vec3> markers = bot_.whereShown(kMarker);
    if (markers.empty()) {
        tellHint("no marker, meter " + meter);
        stop("\"" + objective_ + "\" / the hint shows no marker, only the meter (" + meter + ")");
        return false;
    }
    const glm::vec3 at = newestMarker(markers);
    std::vector<std::string> things = bot_.solidThingsNear(at, kOnTheMarker);
    if (things.empty()) things = bot_.solidThingsNear(at, kAroundTheMarker);
    if (things.empty()) {
        tellHint("a marker with nothing at it, meter " + meter);
        stop("\"" + objective_ + "\" / the marker stands where nothing can be used");
        return false;
    }
    const std::string thing = things.front();
    const std::string seen = "marker at " + thing + ", meter " + meter;
    if (lastMarker_ && glm::distance(*lastMarker_, at) < 0.01f) {
        tellHint("no marker at a new place, meter " + meter);
        stop("\"" + objective_ +
             "\" / the hint shows no new place: no marker stands where none stood before, "
             "the last one at " +
             lastThing_ + ", where " + promptName(lastPrompt_) + " was tapped");
        return false;
    }
    lastMarker_ = at;
    if (const std::string blocked = walkToward(thing); !blocked.empty() && !openTheWayTo(thing)) {
        tellHint(seen + ", not reached");
        stop("\"" + objective_ + "\" / a way to the marker at " + thing + ": " + blocked);
        return false;
    }
    std::string tapped;
    if (!tapPromptAt(thing, tapped, kPrompts) && !tapButtonNear(at, tapped) && !lookAroundLastMarker()) {
        tellHint(seen + ", nothing prompted");
        stop("\"" + objective_ + "\" / what to do at " + thing +
             ": no prompt shows there (the player got to " + metresTo(thing) + " from it)");
        return false;
    }
    if (!tapped.empty()) tellHint(seen + ", " + promptName(tapped) + " tapped");
    return true;
}

// Copies of earlier markers may stay where they were: the new one stands where none stood before. A marker
// only where one stood already shows the same place again.
glm::vec3 GuidedPlayer::newestMarker(const std::vector<glm::vec3>& markers) {
    auto seen = [&](glm::vec3 at) {
        return std::any_of(markersSeen_.begin(), markersSeen_.end(),
                           [&](glm::vec3 before) { return glm::distance(before, at) < 0.01f; });
    };
    const auto fresh = std::find_if_not(markers.begin(), markers.end(), seen);
    const glm::vec3 at = fresh == markers.end() ? markers.back() : *fresh;
    if (!seen(at)) markersSeen_.push_back(at);
    return at;
}

void GuidedPlayer::tellHint(const std::string& what) const {
    out_ << line() << "hint " << hints_ << ": " << what << " (" << seconds() << ")" << std::endl;
}

std::string GuidedPlayer::metresTo(const std::string& thing) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m",
                  double(glm::distance(bot_.positionOf(thing), bot_.positionOf(kPlayer))));
    return text;
}

// By the floor's ways first; where they end short of the glow, straight at it, as a player walks into a
// closet they see lit up. Empty when the player got there, else why not.
std::string GuidedPlayer::walkToward(const std::string& thing) {
    auto arrived = [&] {
        return glm::distance(bot_.positionOf(thing), bot_.positionOf(kPlayer)) <= kApproach + 1.0f;
    };
    std::string blocked;
    for (int restarts = 0;; ++restarts) {
        try {
            bot_.walkTo(thing, kApproach, kWalkSeconds);
            blocked.clear();
        } catch (const BotStuck& stuck) {
            blocked = stuck.what();
        }
        if (arrived() || restarts == kWalkRestarts) break;
        // The ways end in a doorway (a door that walkers do not pass until it opens), or the walk caught on a
        // corner in the open: through the opening, or a step back and aside, and the way is found again.
        if (stepThroughDoorway()) continue;
        if (blocked.empty()) break;
        bot_.holdStick(restarts % 2 == 0 ? 0.7f : -0.7f, -1.0f, kSidestepSeconds);
    }
    if (arrived()) return {};
    bot_.walkStraightTo(thing, kReach * 0.5f, kStraightSeconds, true);
    if (arrived()) return {};
    return blocked.empty() ? "the floor's ways and a straight walk both end " + metresTo(thing) + " from it"
                           : blocked;
}

// A walk that stalls in a doorway, on the frame or a leaf standing half across it, goes on straight
// through the opening, as a player steps square through a door they brushed.
bool GuidedPlayer::stepThroughDoorway() {
    const glm::vec3 at = bot_.positionOf(kPlayer);
    for (const std::string& leaf : bot_.shownNamed(kDoorLeaf)) {
        const std::string opening = openingOf(leaf);
        const glm::vec3 middle = bot_.positionOf(opening);
        if (glm::length(glm::vec2(middle.x - at.x, middle.z - at.z)) > kAtTheDoor ||
            std::abs(middle.y - at.y) > 1.0f)
            continue;
        bot_.walkThrough(opening, kPastTheDoor, kStraightSeconds);
        return true;
    }
    return false;
}

bool GuidedPlayer::tapPromptAt(const std::string& thing, std::string& tapped,
                               const std::vector<std::string>& prompts) {
    const std::string prompt = bot_.promptAt(thing, prompts, kReach);
    if (prompt.empty()) return false;
    bot_.tapWhenShown(prompt, 0.0f, false);
    tapped = prompt;
    lastThing_ = thing;
    lastPrompt_ = prompt;
    // Taken, it hangs in the player's hand, no longer where it lay.
    if (prompt == kHandPrompt) {
        taken_ = "name:" + thing.substr(thing.rfind('/') + 1);
        triedWithKey_.clear();
    }
    return true;
}

// Some places offer a button standing in the room rather than a prompt under the crosshair.
bool GuidedPlayer::tapButtonNear(glm::vec3 at, std::string& tapped) {
    for (const std::string& button : bot_.shownNamed(kRoomButton)) {
        if (glm::distance(bot_.positionOf(button), at) > kAroundTheMarker) continue;
        bot_.walkStraightTo(button, kReach * 0.5f, kStraightSeconds, true);
        if (!bot_.isPressable(button)) continue;
        bot_.tapWhenShown(button, 0.0f, false);
        tapped = button;
        lastPrompt_ = button;
        return true;
    }
    return false;
}

bool GuidedPlayer::withoutHint() {
    if (useKeyInHand() || lookAroundLastMarker() || lookAroundMe()) return true;
    stop("\"" + objective_ + "\" / no hint is offered and nothing near the last marker prompts");
    return false;
}

// A key in hand goes to a door: the doors the player can walk up to are tried, the nearest by the floor's
// ways first, until one takes it, and the player walks through the door it opened.
bool GuidedPlayer::useKeyInHand() {
    if (taken_.empty() || !bot_.isShown(taken_) ||
        glm::distance(bot_.positionOf(taken_), bot_.positionOf(kPlayer)) > 2.0f)
        return false;
    for (const std::string& door : doorsByWalk()) {
        if (std::find(triedWithKey_.begin(), triedWithKey_.end(), door) != triedWithKey_.end()) continue;
        triedWithKey_.push_back(door);
        try {
            bot_.walkTo(door, kReach * 0.75f, kWalkSeconds);
        } catch (const BotStuck&) {
            continue;
        }
        const std::string prompt = bot_.promptAt(door, {kDoorPrompt}, kReach);
        if (prompt.empty()) continue;
        bot_.tapWhenShown(prompt, 0.0f, false);
        bot_.wait(kGlance);
        if (bot_.isShown(taken_)) {
            out_ << line() << "no hint offered: the key in hand tried on " << door << ", it did not fit ("
                 << seconds() << ")" << std::endl;
            continue;
        }
        taken_.clear();
        lastThing_ = door;
        lastPrompt_ = prompt;
        bot_.wait(kDoorOpening);
        bot_.walkThrough(openingOf(door), kPastTheDoor, kStraightSeconds);
        out_ << line() << "no hint offered: the key in hand tried on " << door
             << ", doorgui tapped, walked through (" << seconds() << ")" << std::endl;
        return true;
    }
    return false;
}

std::vector<std::string> GuidedPlayer::doorsByWalk() const {
    std::vector<std::pair<float, std::string>> reachable;
    for (std::string& door : bot_.shownNamed(kDoorLeaf))
        if (const std::optional<float> walk = bot_.walkingDistanceTo(door, kAtTheDoor))
            reachable.emplace_back(*walk, std::move(door));
    std::sort(reachable.begin(), reachable.end());
    std::vector<std::string> doors;
    for (auto& [walk, door] : reachable)
        doors.push_back(std::move(door));
    return doors;
}

// A leaf hangs on its hinge in the doorway's opening: ".../<Name> Way/<Name>/Leaf".
std::string GuidedPlayer::openingOf(const std::string& leaf) {
    const std::size_t hinge = leaf.rfind('/', leaf.rfind('/') - 1);
    return leaf.substr(0, hinge);
}

std::vector<std::string> GuidedPlayer::doorsNearest(glm::vec3 to) const {
    std::vector<std::string> doors = bot_.shownNamed(kDoorLeaf);
    std::sort(doors.begin(), doors.end(), [&](const std::string& a, const std::string& b) {
        return glm::distance(bot_.positionOf(a), to) < glm::distance(bot_.positionOf(b), to);
    });
    if (doors.size() > std::size_t(kDoorsTried)) doors.resize(kDoorsTried);
    return doors;
}

// A marker behind a shut door: the door nearest it is opened, if it opens at a tap, and the walk goes on.
bool GuidedPlayer::openTheWayTo(const std::string& thing) {
    for (const std::string& door : doorsNearest(bot_.positionOf(thing))) {
        try {
            bot_.walkTo(door, kReach * 0.75f, kWalkSeconds);
        } catch (const BotStuck&) {
            continue;
        }
        if (bot_.promptAt(door, {kDoorPrompt}, kReach).empty()) continue;
        bot_.tapWhenShown(kDoorPrompt, 0.0f, false);
        bot_.wait(kDoorOpening);
        tellHint("the way is shut, doorgui tapped at " + door);
        if (walkToward(thing).empty()) return true;
    }
    return false;
}

// Nothing offered: the things around the last marker are looked at again for a prompt.
bool GuidedPlayer::lookAroundLastMarker() {
    if (!lastMarker_) return false;
    int looked = 0;
    for (const std::string& thing : bot_.solidThingsNear(*lastMarker_, kAroundTheMarker)) {
        if (thing == taken_ || ++looked > kThingsLookedAt) continue;
        std::string tapped;
        if (!tapPromptAt(thing, tapped, kPrompts)) continue;
        out_ << line() << "no hint offered: looked around the last marker, " << promptName(tapped) << " at "
             << thing << " tapped (" << seconds() << ")" << std::endl;
        return true;
    }
    return false;
}

// Nothing by the last marker either: what lies within reach is looked at for something to take, as a player
// looks for what slipped from their hand. Taking only: a newcomer told to touch nothing breaks nothing.
bool GuidedPlayer::lookAroundMe() {
    int looked = 0;
    for (const std::string& thing : bot_.solidThingsNear(bot_.positionOf(kPlayer), kAroundTheMarker)) {
        if (thing == taken_ || ++looked > kThingsLookedAt) continue;
        std::string tapped;
        if (!tapPromptAt(thing, tapped, {kHandPrompt})) continue;
        out_ << line() << "no hint offered: looked around, " << promptName(tapped) << " at " << thing
             << " tapped (" << seconds() << ")" << std::endl;
        return true;
    }
    return false;
}

void GuidedPlayer::finish() {
    const ChapterEntry& entry = entryOf(chapter_);
    bot_.tapWhenShown("/MenuCanvas/Panel0/Play", 8.0f, true);
    bot_.tapWhenShown("/MenuCanvas/Panel2/Hunter2", 3.0f, true);
    if (entry.unlocks.empty()) {
        cleared_ = true;
        clearShows_ = "the menu came back";
        return;
    }
    if (!bot_.isPressable(entry.unlocks)) bot_.wait(5.0f);
    cleared_ = bot_.isPressable(entry.unlocks);
    clearShows_ = "the menu shows " + entry.unlocks + " open";
    if (!cleared_) problem_ = "the menu does not show " + entry.unlocks + " open";
}

void GuidedPlayer::stop(std::string notCovered) {
    if (notCovered_.empty()) notCovered_ = std::move(notCovered);
}

} // namespace autoplay
