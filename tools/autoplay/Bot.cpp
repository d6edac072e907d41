/*
 * Plays the game as a player would: it taps, looks and moves through console commands, and reads
 * the scene to decide when. perform() sends a route step to one method, which acts and lets frames
 * run until its condition holds or its time is up; a step that cannot be done throws BotStuck.
 * Time passes through frames(), which also counts capture and hint screens, so they are noticed
 * during waits and walks alike. Walks ask the navigation mesh for a path anew at each decision,
 * and steerToward() turns the next point into look and stick commands. The stick stays as set, so
 * a walk releases it on arrival.
 */
#include "autoplay/Bot.h"

#include "engine/ads/AdNetworks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/FirstPersonController.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Console.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace autoplay {
namespace {

// Steering decisions are taken every few frames, as a thumb on a stick would.
constexpr int kFramesPerDecision = 3;
// A corner closer than this counts as reached.
constexpr float kCornerReached = 0.35f;
// A walk that gains less than this in a second is blocked.
constexpr float kProgressPerSecond = 0.15f;
// The count has to go above this, so a walk gives up at the fifth blocked second in a row.
constexpr int kBlockedSecondsAllowed = 4;

float horizontalDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// How far a walker is from a goal: across the floor while the goal stands on the walker's floor (a key on
// a shelf, a lintel), and straight through the air once it stands on another (a door at the top of a stair).
float walkingDistance(glm::vec3 feet, glm::vec3 goal) {
    // A key 1.2 m up counts by floor distance alone. A door 4 m up counts its height too, so right
    // below it the distance is 4 m and not 0.
    const float rise = goal.y - feet.y;
    return rise > -0.5f && rise < 3.0f ? horizontalDistance(feet, goal) : glm::distance(feet, goal);
}

// Degrees around the vertical axis, 0 along +z and 90 along +x, which is why x comes first in
// atan2. The height of `direction` plays no part.
float yawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Brings an angle into -180 to 180, so that a turn goes the short way round: 270 becomes -90. fmod
// keeps the sign of its input, hence the correction: -190 gives -10, then 350, then 170.
float wrapDegrees(float angle) {
    angle = std::fmod(angle + 180.0f, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle - 180.0f;
}

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Also used for the commands sent, so look and stick values reach the game rounded to hundredths.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

std::string describe(glm::vec3 v) {
    return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")";
}

} // namespace

Bot::Bot(engine::Console& console, engine::Engine& engine, bool paced)
    : console_(console), engine_(engine), paced_(paced) {}

void Bot::perform(const RouteStep& step) {
    using Kind = RouteStep::Kind;
    // Done for every step, with an empty name too, so that the hunter kept away from is this
    // step's own.
    keepAwayFrom(step.avoid, step.keep);
    // A step may run where there is no player, and player() would throw there, so the tag is
    // looked up first.
    engine::Log::debug(
        std::string("autoplay: ") + keyOf(step.kind) + " " + step.path + " at " + number(elapsed_) +
        " s, the player at " +
        (engine_.scenes().findWithTag("Player") ? describe(player().transform().position()) : "-"));
    switch (step.kind) {
    case Kind::Tap:
        tapWhenShown(step.path, step.seconds, step.optional);
        break;
    case Kind::Go:
        walkTo(step.path, step.near, step.seconds);
        break;
    case Kind::Use:
        use(step.path, step.prompt, step.times, step.near);
        break;
    case Kind::Wait:
        wait(step.seconds);
        break;
    case Kind::Stick:
        holdStick(step.x, step.y, step.seconds);
        break;
    case Kind::Until:
        waitUntilShown(step.path, step.seconds);
        break;
    case Kind::Scene:
        waitForScene(step.path, step.seconds);
        break;
    case Kind::Toward:
        walkStraightTo(step.path, step.near, step.seconds, step.optional);
        break;
    case Kind::Face:
        face(step.path);
        break;
    case Kind::Chase:
        chase(step.path, step.prompt, step.seconds);
        break;
    case Kind::Clear:
        waitUntilClear(step.path, step.target, step.near, step.seconds);
        break;
    case Kind::Hear:
        waitUntilHeard(step.path, step.seconds);
        break;
    case Kind::Meet:
        meet(step.path, step.prompt, step.seconds);
        break;
    }
}

// An answer without "ok" counts as a refusal. Refusals reach the callers as BotStuck, like any
// other step that cannot go on.
nlohmann::json Bot::command(const std::string& line) {
    nlohmann::json answer = nlohmann::json::parse(console_.execute(line));
    if (!answer.value("ok", false))
        throw BotStuck("\"" + line + "\" was refused: " + answer.value("error", "?"));
    return answer;
}

void Bot::frames(int count) {
    // Unpaced frames run as one command and the screens are looked at once after them, so `count`
    // should stay small: a screen that came and went in between would not be counted.
    if (!paced_) {
        command("frames " + std::to_string(count));
        // Unscaled time, so that the clock runs on while the game is paused or slowed.
        elapsed_ += float(count) * engine_.time().unscaledDeltaTime();
        noteScreens();
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    // A delta of 0, with no frame run yet, would leave nothing to sleep for, so a sixtieth of a
    // second stands in.
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(
        engine_.time().unscaledDeltaTime() > 0.0f ? engine_.time().unscaledDeltaTime() : 1.0f / 60.0f));
    for (int i = 0; i < count; ++i) {
        command("frames 1");
        elapsed_ += engine_.time().unscaledDeltaTime();
        noteScreens();
        // The deadline moves on from the last deadline and not from now, so a late frame is made
        // up by shorter sleeps after it.
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

void Bot::noteScreens() {
    const bool shown = !captureScreen_.empty() && isShown(captureScreen_);
    // Counts when the screen comes up, not while it stays. It has to be seen gone once before it
    // can count again.
    if (shown && !captureShown_) {
        ++captures_;
        engine::Log::debug("autoplay: " + captureScreen_ + " came up at " + number(elapsed_) +
                           " s, the player at " + describe(player().transform().position()));
    }
    captureShown_ = shown;
    // The offer stays up while the video is on; it closes on the grant, or on "no thanks" (another tap).
    if (hintAsked_ && !isShown(hintBuy_)) {
        if (isShown(hintShown_)) ++hintsBought_;
        // Cleared whether or not the hint came, so one tap buys at most one hint.
        hintAsked_ = false;
    }
}

void Bot::tap(const std::string& path) {
    command("tap " + quoted(path));
    // Set only after the command was accepted. A tap on anything else withdraws the request.
    if (!hintBuy_.empty()) hintAsked_ = path == hintBuy_;
}

// "name:Key" finds the first active object called Key in the active scene; anything else is taken
// as a scene path. A caller that needs the object at a plain path to be active checks that itself,
// as isShown() does.
engine::GameObject* Bot::find(const std::string& path) const {
    static const std::string byName = "name:";
    if (path.rfind(byName, 0) != 0) return engine_.scenes().findByPath(path);
    const std::string name = path.substr(byName.size());
    if (const engine::Scene* scene = engine_.scenes().activeScene())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && object->name() == name) return object.get();
    return nullptr;
}

// Throws where find() gives null, so callers can use the result at once. Loops look the object up
// again after running frames, as it may have gone or moved by then.
engine::GameObject& Bot::object(const std::string& path) const {
    engine::GameObject* found = find(path);
    if (!found) throw BotStuck("nothing stands at " + path);
    return *found;
}

engine::GameObject& Bot::player() const {
    engine::GameObject* found = engine_.scenes().findWithTag("Player");
    if (!found) throw BotStuck("no player in the scene");
    return *found;
}

bool Bot::isShown(const std::string& path) const {
    const engine::GameObject* found = find(path);
    return found && found->activeInHierarchy();
}

// Heard means that the source is there, active and enabled. Whether a sound is playing at that
// moment is not asked.
bool Bot::isHeard(const std::string& path) const {
    const engine::GameObject* found = find(path);
    const auto* source = found ? found->getComponent<engine::AudioSource>() : nullptr;
    return source && found->activeInHierarchy() && source->enabled();
}

bool Bot::sceneIs(const std::string& name) const {
    const engine::Scene* scene = engine_.scenes().activeScene();
    return scene && scene->name() == name;
}

// Goes straight to findByPath, so the "name:" form is not resolved here, unlike in isShown().
bool Bot::isPressable(const std::string& path) const {
    const engine::GameObject* found = engine_.scenes().findByPath(path);
    const auto* button = found ? found->getComponent<engine::Button>() : nullptr;
    return button && button->isPressable();
}

void Bot::wait(float seconds) {
    const float end = gameTime() + seconds;
    while (gameTime() < end)
        frames(1);
}

// The button is looked for before the clock, so one that is already up is tapped even with
// `seconds` at 0. An optional tap that runs out of time returns as if nothing had been asked.
void Bot::tapWhenShown(const std::string& path, float seconds, bool optional) {
    const float end = gameTime() + seconds;
    while (!isPressable(path)) {
        if (gameTime() >= end) {
            if (optional) return;
            throw BotStuck(path + " did not show within " + number(seconds) + " s");
        }
        frames(1);
    }
    tap(path);
    // A frame passes here so that the next step sees the screen after the tap.
    frames(1);
}

void Bot::waitUntilShown(const std::string& path, float seconds) {
    const float end = gameTime() + seconds;
    while (!isShown(path)) {
        if (gameTime() >= end) throw BotStuck(path + " did not show within " + number(seconds) + " s");
        frames(1);
    }
}

void Bot::waitUntilHeard(const std::string& path, float seconds) {
    const float end = gameTime() + seconds;
    while (!isHeard(path)) {
        if (gameTime() >= end) throw BotStuck(path + " was not heard within " + number(seconds) + " s");
        frames(1);
    }
}

void Bot::waitForScene(const std::string& name, float seconds) {
    const float end = gameTime() + seconds;
    while (!sceneIs(name)) {
        if (gameTime() >= end)
            throw BotStuck("the scene " + name + " did not come within " + number(seconds) + " s");
        frames(1);
    }
}

// Clear means that the mover is hidden, or farther than `distance` across the floor from both `of`
// and the player. With 5 m, a hunter 8 m from the door but 3 m from the player is not clear yet.
void Bot::waitUntilClear(const std::string& mover, const std::string& of, float distance, float seconds) {
    const float end = gameTime() + seconds;
    auto clear = [&] {
        if (!isShown(mover)) return true;
        return horizontalDistance(object(mover).transform().position(), object(of).transform().position()) >
                   distance &&
               horizontalDistance(object(mover).transform().position(), player().transform().position()) >
                   distance;
    };
    while (!clear()) {
        if (gameTime() >= end)
            throw BotStuck(mover + " stayed within " + number(distance) + " m of " + of + " for " +
                           number(seconds) + " s");
        // Waiting, the player still steps back from a hunter that comes too close.
        if (!backAway()) {
            // backAway() leaves the stick pushed; without the release the player would walk on
            // while waiting.
            command("input release");
            frames(1);
        }
    }
}

// Walks straight at the hunter without the navigation mesh, whereas meet() follows paths. The
// caught screen is looked for between decisions, every 3 frames.
void Bot::chase(const std::string& hunter, const std::string& caughtScreen, float seconds) {
    const float end = gameTime() + seconds;
    while (!isShown(caughtScreen)) {
        if (gameTime() >= end) {
            // Released before the throw as well, since nothing after it in this method would stop
            // the walk.
            command("input release");
            throw BotStuck(hunter + " did not catch the player within " + number(seconds) + " s");
        }
        // Once caught the controls are gone; the bot waits for the tries screen.
        if (isShown(hunter))
            steerToward(object(hunter).transform().position());
        else
            frames(kFramesPerDecision);
    }
    command("input release");
}

// Lets itself be caught by walking to the hunter along the mesh. The path is asked for again at
// each decision, because both of them move.
void Bot::meet(const std::string& hunter, const std::string& caughtScreen, float seconds) {
    const float end = gameTime() + seconds;
    while (!isShown(caughtScreen)) {
        if (gameTime() >= end) {
            command("input release");
            throw BotStuck(hunter + " did not catch the player within " + number(seconds) + " s");
        }
        if (!isShown(hunter)) {
            frames(kFramesPerDecision);
            continue;
        }
        const glm::vec3 at = player().transform().position();
        // Stays the hunter's own place when there is no path or no corner is far enough away.
        glm::vec3 next = object(hunter).transform().position();
        engine::NavMeshPath route;
        // Where the mesh ends short of the hunter (a doorway), straight on at it.
        if (engine::NavMesh(engine_).calculatePath(at, next, route))
            for (const glm::vec3& corner : route.corners)
                if (horizontalDistance(at, corner) > kCornerReached) {
                    // A corner within 0.35 m, such as one at the player's feet, gives no useful
                    // direction, so the first one beyond that is taken.
                    next = corner;
                    break;
                }
        steerToward(next);
    }
    command("input release");
}

// Ends in one of three ways. The offer's screen goes away: the granted steps are performed and the
// answer is empty. A refusal shows: the other button is tapped and the refusal's path returned.
// Neither happens in time: it throws. The screen is tested first, so a refusal counts only while
// the offer is still up.
std::string Bot::askForChance(const AnotherChance& chance) {
    tapWhenShown(chance.button, chance.seconds, false);
    // Counted from after the tap, which may itself have waited as long: with 10 s the two together
    // can take 20.
    const float end = gameTime() + chance.seconds;
    for (;;) {
        if (!isShown(chance.screen)) {
            for (const RouteStep& step : chance.granted)
                perform(step);
            return std::string();
        }
        for (const std::string& refusal : chance.refusals)
            if (isShown(refusal)) {
                tapWhenShown(chance.otherwise, chance.seconds, false);
                return refusal;
            }
        if (gameTime() >= end)
            throw BotStuck(chance.button + " was tapped and within " + number(chance.seconds) + " s " +
                           chance.screen + " neither went nor showed why");
        frames(1);
    }
}

// The move command is sent once and holds through the wait until the release.
void Bot::holdStick(float x, float y, float seconds) {
    command("input move " + number(x) + " " + number(y));
    wait(seconds);
    command("input release");
}

// Makes one steering decision and lets 3 frames pass, so loops built on it need no frames() of
// their own.
void Bot::steerToward(glm::vec3 point) {
    engine::GameObject& body = player();
    const float turn =
        wrapDegrees(yawOf(point - body.transform().position()) - yawOf(body.transform().forward()));
    const auto* controller = body.getComponent<engine::FirstPersonController>();
    // Turns degrees into look pixels: a turn of 90 at 2 degrees per pixel sends 45. With no
    // controller or a sensitivity of 0, one degree per pixel is used, which also avoids dividing
    // by zero.
    const float degreesPerPixel =
        controller && controller->lookSensitivity.x != 0.0f ? controller->lookSensitivity.x : 1.0f;
    command("input look " + number(turn / degreesPerPixel) + " 0");
    // A sharp turn is taken almost on the spot, so that the walk keeps to the mesh's narrow passages.
    command(std::string("input move 0 ") + (std::fabs(turn) > 45.0f ? "0.2" : "1"));
    frames(kFramesPerDecision);
}

// Walks along the mesh by repeated short decisions: measure, ask for a new path, steer to the
// first corner out of reach. It ends within `near` of the goal, or where the mesh comes no closer,
// so returning does not prove that `near` was reached.
void Bot::walkTo(const std::string& path, float near, float seconds) {
    const float end = gameTime() + seconds;
    float lastCheck = gameTime();
    float bestDistance =
        walkingDistance(player().transform().position(), object(path).transform().position());
    int blockedSeconds = 0;
    for (;;) {
        const glm::vec3 at = player().transform().position();
        // Read again each round, since the goal may be something that moves.
        const glm::vec3 goal = object(path).transform().position();
        const float distance = walkingDistance(at, goal);
        if (distance <= near) break;
        engine::NavMeshPath route;
        if (!engine::NavMesh(engine_).calculatePath(at, goal, route) || route.corners.empty())
            throw BotStuck("no path on the navigation mesh from the player to " + path);
        const glm::vec3* next = nullptr;
        for (const glm::vec3& corner : route.corners)
            if (horizontalDistance(at, corner) > kCornerReached) {
                next = &corner;
                break;
            }
        // The end of a partial path is as close as the mesh lets a player come.
        if (!next) {
            engine::Log::debug("autoplay: the mesh ends " + number(distance) + " m from " + path + " at " +
                               describe(route.corners.back()) +
                               (route.status == engine::NavPathStatus::Complete ? "" : " (a partial path)"));
            break;
        }
        if (backAway()) {
            // The steps back are no block: progress counts again from where the hunter let the walk go on.
            lastCheck = gameTime();
            bestDistance = distance;
            blockedSeconds = 0;
            continue;
        }
        steerToward(*next);
        // Once a second the distance is held against the best so far. From 6.00 m to 5.90 m gains
        // 0.10, less than 0.15, and counts as blocked; reaching 5.50 m sets the count back to 0.
        // This is the distance to the goal and not along the path, so a long detour away from it
        // counts against the walk too.
        if (gameTime() - lastCheck >= 1.0f) {
            blockedSeconds = bestDistance - distance < kProgressPerSecond ? blockedSeconds + 1 : 0;
            bestDistance = std::min(bestDistance, distance);
            lastCheck = gameTime();
            if (blockedSeconds > kBlockedSecondsAllowed) {
                command("input release");
                throw BotStuck("the walk to " + path + " is blocked " + number(distance) + " m from it, at " +
                               describe(at) + " on the way to " + describe(*next));
            }
        }
        if (gameTime() >= end) {
            command("input release");
            throw BotStuck("the walk to " + path + " took longer than " + number(seconds) + " s");
        }
    }
    command("input release");
    // One frame with the stick released, so that the stop has taken effect when the next step
    // starts.
    frames(1);
}

// Returns true when it had to move, and then frames have passed, so the caller must measure again.
// Without a hunter to avoid, or with it hidden or at least `keep_` away, it does nothing.
bool Bot::backAway() {
    if (avoid_.empty() || !isShown(avoid_)) return false;
    const glm::vec3 at = player().transform().position();
    const glm::vec3 hunter = object(avoid_).transform().position();
    if (horizontalDistance(at, hunter) >= keep_) return false;
    // Aims as far behind the player as the hunter is in front: with the player at x = 2 and the
    // hunter at x = 5, at x = -1. The mesh is not asked.
    steerToward(at + (at - hunter));
    return true;
}

// For places that the mesh does not lead to. There is no check for blocked walks and no stepping
// back from a hunter, so against a wall only the time limit ends it. An optional walk then returns
// from wherever it got to.
void Bot::walkStraightTo(const std::string& path, float near, float seconds, bool optional) {
    const float end = gameTime() + seconds;
    // Across: the middle of a stair's step lies well below its tread.
    while (horizontalDistance(player().transform().position(), object(path).transform().position()) > near) {
        if (gameTime() >= end) {
            command("input release");
            if (optional) return;
            throw BotStuck("the straight walk to " + path + " took longer than " + number(seconds) +
                           " s; the player stopped at " + describe(player().transform().position()));
        }
        steerToward(object(path).transform().position());
    }
    command("input release");
    frames(1);
}

void Bot::walkThrough(const std::string& path, float beyond, float seconds) {
    const glm::vec3 from = player().transform().position();
    const glm::vec3 opening = object(path).transform().position();
    // Flattened, so that the goal lies past the opening at its own height: from z = 0 through an
    // opening at z = 4 with `beyond` 1.5, the goal is z = 5.5.
    glm::vec3 across(opening.x - from.x, 0.0f, opening.z - from.z);
    // Standing in the opening leaves no direction to go on in, and a zero vector cannot be
    // normalised.
    if (glm::length(across) < 0.01f) return;
    const glm::vec3 goal = opening + glm::normalize(across) * beyond;
    const float end = gameTime() + seconds;
    // Running out of time throws nothing here, so the caller has to find out whether the player
    // got through.
    while (horizontalDistance(player().transform().position(), goal) > kCornerReached && gameTime() < end)
        steerToward(goal);
    command("input release");
    frames(1);
}

void Bot::face(const std::string& path) {
    // Sends the object's own path, so the "name:" form works here as well.
    command("lookat " + quoted(object(path).path()));
    frames(2);
}

// Casts the player's look ray and compares paths. A hit on the target, on something below it or on
// something above it counts; a ray that meets nothing does not.
bool Bot::aimsAt(const std::string& path) {
    const nlohmann::json seen = command("ray");
    const std::string hit = seen.value("path", std::string());
    // The slash matters: without it "Room/Door2" would count as a part of "Room/Door".
    auto within = [](const std::string& inner, const std::string& outer) {
        return inner == outer || inner.rfind(outer + "/", 0) == 0;
    };
    const std::string target = object(path).path();
    return !hit.empty() && (within(hit, target) || within(target, hit));
}

void Bot::use(const std::string& path, const std::string& prompt, int times, float near) {
    // Closer and closer until the prompt comes, as a player steps up to what they mean to take. The prompt
    // may still be up for the last thing looked at, so the bot faces the target first.
    face(path);
    // Both are needed: the prompt pressable and the ray on this target. With `near` at 2 the walks
    // go to 2, 1 and 0.5 m; the next reach, 0.25, is below 0.3 and gives up.
    for (float reach = near; !isPressable(prompt) || !aimsAt(path); reach *= 0.5f) {
        if (reach < 0.3f) throw BotStuck("the prompt " + prompt + " never showed at " + path);
        walkTo(path, reach, 30.0f);
        face(path);
    }
    for (int i = 0; i < times; ++i) {
        // Checked before each tap and not after the last, when the prompt may well go away because
        // the thing was used.
        if (!isPressable(prompt))
            throw BotStuck("the prompt " + prompt + " went away at " + path + " after " + std::to_string(i) +
                           " taps");
        tap(prompt);
        frames(1);
    }
}

} // namespace autoplay

namespace autoplay {

glm::vec3 Bot::positionOf(const std::string& path) const {
    return object(path).transform().position();
}

// A missing object, one without a text and an empty text all give the same empty string.
std::string Bot::textOf(const std::string& path) const {
    const engine::GameObject* found = find(path);
    const auto* text = found ? found->getComponentInChildren<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// Collects all active objects of the name, where find() stops at the first.
std::vector<std::string> Bot::shownNamed(const std::string& name) const {
    std::vector<std::string> paths;
    if (const engine::Scene* scene = engine_.scenes().activeScene())
        for (const auto& each : scene->objects())
            if (each->activeInHierarchy() && each->name() == name) paths.push_back(each->path());
    return paths;
}

// Goes through the objects as shownNamed() does, so with no frame run in between the two lists
// match index by index.
std::vector<glm::vec3> Bot::whereShown(const std::string& name) const {
    std::vector<glm::vec3> places;
    if (const engine::Scene* scene = engine_.scenes().activeScene())
        for (const auto& each : scene->objects())
            if (each->activeInHierarchy() && each->name() == name)
                places.push_back(each->transform().position());
    return places;
}

std::vector<std::string> Bot::solidThingsNear(glm::vec3 point, float radius) const {
    // The distance comes first in the pair, so sorting puts the nearest first; equal distances
    // fall back on the path, which keeps the order repeatable.
    std::vector<std::pair<float, std::string>> near;
    if (const engine::Scene* scene = engine_.scenes().activeScene())
        for (const auto& each : scene->objects()) {
            // Solid, for the look ray to rest on, and drawn, for the player to see it.
            const auto* collider = each->getComponent<engine::Collider>();
            if (!each->activeInHierarchy() || !collider || collider->isTrigger() || !collider->enabled() ||
                !each->getComponentInChildren<engine::MeshRenderer>())
                continue;
            // Measured to the object's own position and not to its surface, so a large thing can
            // touch `point` and still lie outside `radius`.
            const float distance = glm::distance(each->transform().position(), point);
            if (distance <= radius) near.emplace_back(distance, each->path());
        }
    std::sort(near.begin(), near.end());
    std::vector<std::string> paths;
    for (auto& [distance, path] : near)
        paths.push_back(std::move(path));
    return paths;
}

// The path's length plus the gap between its end and the goal. A path of 12 m ending 0.8 m short
// gives 12.8 with `reach` at 1, and nothing with `reach` at 0.5, as the goal then counts as out of
// reach.
std::optional<float> Bot::walkingDistanceTo(const std::string& path, float reach) const {
    const glm::vec3 from = player().transform().position();
    const glm::vec3 goal = object(path).transform().position();
    engine::NavMeshPath route;
    if (!engine::NavMesh(engine_).calculatePath(from, goal, route) || route.corners.empty()) return {};
    const float step = walkingDistance(route.corners.back(), goal);
    if (step > reach) return {};
    return route.length() + step;
}

bool Bot::adOnScreen() const {
    // running() is tested first, so that current() is asked only while the networks run.
    return engine::ads::AdNetworks::running() &&
           engine::ads::AdNetworks::current().screen().fullScreenAd().has_value();
}

// Closes in by halves as use() does, but taps nothing and answers with an empty string when no
// prompt comes. The order of `prompts` decides when several are pressable. A target that is not
// there still throws.
std::string Bot::promptAt(const std::string& path, const std::vector<std::string>& prompts, float near) {
    auto shown = [&]() -> std::string {
        if (!aimsAt(path)) return {};
        for (const std::string& prompt : prompts)
            if (isPressable(prompt)) return prompt;
        return {};
    };
    face(path);
    for (float reach = near; reach >= 0.3f; reach *= 0.5f) {
        if (std::string prompt = shown(); !prompt.empty()) return prompt;
        // Where the floor's ways end short of it, straight at it.
        try {
            walkTo(path, reach, 30.0f);
        } catch (const BotStuck&) {
            // Optional, so that a blocked approach does not throw and the next, closer reach is
            // still tried.
            walkStraightTo(path, reach, 6.0f, true);
        }
        face(path);
    }
    // The loop looks before it walks, so the place reached by the last walk is still to be looked
    // at.
    return shown();
}

} // namespace autoplay
