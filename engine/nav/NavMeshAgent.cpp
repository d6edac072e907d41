/*
 * Moves an object along a planned path on the navigation mesh. setDestination locates the feet on
 * the mesh and plans; after that NavSystem calls advance on each update, which plans again if
 * needed, picks a speed, walks the corners, and writes position and rotation back to the
 * transform. place_ is the agent's spot on the mesh and is usable only with the mesh generation
 * stored beside it. The path, nextCorner_ and hasPath_ change together in planFrom, resetPath and
 * arrive.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/world/Engine.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavSystem.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

const ClassTable<NavMeshAgent> agentTable("NavMeshAgent", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("speed", &NavMeshAgent::speed, &NavMeshAgent::setSpeed);
    t.property("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::setAngularSpeed);
    t.property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::setAcceleration);
    t.property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::setStoppingDistance);
    t.property("radius", &NavMeshAgent::radius, &NavMeshAgent::setRadius);
    t.property("height", &NavMeshAgent::height, &NavMeshAgent::setHeight);
    t.property("baseOffset", &NavMeshAgent::baseOffset, &NavMeshAgent::setBaseOffset);
    t.property("areaMask", &NavMeshAgent::areaMask, &NavMeshAgent::setAreaMask);
    t.property("autoBraking", &NavMeshAgent::autoBraking, &NavMeshAgent::setAutoBraking);
    t.property("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::setUpdateRotation);
    t.property("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::setStopped);
    t.method("ResetPath", &NavMeshAgent::resetPath);
});

// Farther than this from where the agent last put its feet, something else has moved the object.
constexpr float kMovedTolerance = 1e-3f;
// Ending a step farther than this from where it aimed, the agent plans again from where it is.
constexpr float kOffPathTolerance = 0.01f;
// Braking ends within this of the stopping point.
constexpr float kArrivalTolerance = 1e-3f;

// Yaw 0 faces +Z and yaw 90 faces +X.
float yawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Brings an angle into -180 up to but not including 180. For 350, fmod(530, 360) is 170 and the
// result is -10; fmod keeps the sign of a negative input, which is why 360 is added back.
float wrapDegrees(float angle) {
    angle = std::fmod(angle + 180.0f, 360.0f);
    return (angle < 0.0f ? angle + 360.0f : angle) - 180.0f;
}

} // namespace

void NavMeshAgent::onEnabled() {
    system_ = world().system<NavSystem>();
    if (system_) system_->add(*this);
    placeGeneration_ = 0;
    // The off-mesh warning is logged at most once per enabling.
    warnedOffMesh_ = false;
}

void NavMeshAgent::onDisabled() {
    resetPath();
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

const NavMeshData* NavMeshAgent::currentMesh() const {
    return system_ ? system_->mesh() : nullptr;
}

// The mesh is walked by the feet, which lie baseOffset_ below the object's position: position y 3
// with offset 1 means feet at y 2. placeFeet is the inverse, and both must use the same offset or
// the agent would seem to have been moved.
glm::vec3 NavMeshAgent::feet() const {
    return transform().position() - glm::vec3(0.0f, baseOffset_, 0.0f);
}

void NavMeshAgent::placeFeet(glm::vec3 feet) {
    transform().setPosition(feet + glm::vec3(0.0f, baseOffset_, 0.0f));
}

bool NavMeshAgent::findPlace(const NavMeshData& mesh, std::uint64_t meshGeneration) {
    const glm::vec3 here = feet();
    // A polygon reference has meaning only in the mesh it came from, so the stored place is reused
    // only if the generation matches and the feet have not moved away from it.
    if (place_.valid() && placeGeneration_ == meshGeneration &&
        glm::distance(place_.position, here) <= kMovedTolerance)
        return true;
    place_ = mesh.locate(here, areaMask_);
    placeGeneration_ = meshGeneration;
    return place_.valid();
}

bool NavMeshAgent::isOnNavMesh() {
    const NavMeshData* mesh = currentMesh();
    return mesh && findPlace(*mesh, system_->meshGeneration());
}

// Plans into the spare path and swaps it in, so a failed plan keeps the old path and neither path gives up
// the corners it has room for.
bool NavMeshAgent::planFrom(const NavMeshData& mesh, glm::vec3 target) {
    if (!mesh.calculatePath(place_.position, target, areaMask_, planning_)) return false;
    std::swap(path_, planning_);
    plannedDoorways_ = system_->doorwayGeneration();
    // Corner 0 is the starting point itself, so walking begins toward corner 1.
    nextCorner_ = 1;
    offPath_ = false;
    // For a partial path this is the nearest point the path gets to, not the requested target.
    destination_ = path_.corners.back();
    hasPath_ = true;
    remainingDistance_ = distanceAlongPath(place_.position);
    return true;
}

bool NavMeshAgent::setDestination(glm::vec3 target) {
    const NavMeshData* mesh = isActiveAndEnabled() ? currentMesh() : nullptr;
    if (!mesh) return false;
    if (!findPlace(*mesh, system_->meshGeneration())) {
        if (!warnedOffMesh_)
            Log::warning("NavMeshAgent on " + gameObject().path() +
                         ": not on the navigation mesh, so it cannot "
                         "set a destination (place it on walkable ground)");
        warnedOffMesh_ = true;
        return false;
    }
    if (!planFrom(*mesh, target)) return false;
    // Set only after a successful plan, so a refused destination leaves the old path and its
    // target in force. Later replanning aims at this original request, so a partial path can
    // become complete once a doorway opens.
    target_ = target;
    return true;
}

void NavMeshAgent::resetPath() {
    path_.clear();
    nextCorner_ = 1;
    offPath_ = false;
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    remainingDistance_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

std::vector<glm::vec3> NavMeshAgent::pathCorners() const {
    if (!hasPath_) return {};
    std::vector<glm::vec3> corners{feet()};
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i)
        corners.push_back(path_.corners[i]);
    return corners;
}

void NavMeshAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    // The path is kept, so clearing the flag resumes it, accelerating again from 0.
    if (stopped) {
        currentSpeed_ = 0.0f;
        velocity_ = glm::vec3(0.0f);
    }
}

bool NavMeshAgent::warp(glm::vec3 position) {
    const NavMeshData* mesh = currentMesh();
    const NavLocation landing = mesh ? mesh->locate(position, areaMask_) : NavLocation{};
    // The landing is looked up before anything changes, so a failed warp leaves the agent and its
    // path as they were.
    if (!landing.valid()) return false;
    resetPath();
    placeFeet(landing.position);
    // Storing the landing with its generation lets the next findPlace accept it without another
    // search.
    place_ = landing;
    placeGeneration_ = system_->meshGeneration();
    return true;
}

float NavMeshAgent::distanceAlongPath(glm::vec3 from) const {
    float total = 0.0f;
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        total += glm::distance(from, path_.corners[i]);
        from = path_.corners[i];
    }
    return total;
}

void NavMeshAgent::advance(float deltaTime, const NavMeshData& mesh, std::uint64_t meshGeneration) {
    if (!hasPath_ || stopped_ || deltaTime <= 0.0f) {
        // A step of zero time leaves the last velocity standing, while a real step without
        // movement reports zero.
        if (deltaTime > 0.0f) velocity_ = glm::vec3(0.0f);
        return;
    }
    const bool moved =
        placeGeneration_ != meshGeneration || glm::distance(place_.position, feet()) > kMovedTolerance;
    const bool doorwaysChanged = plannedDoorways_ != system_->doorwayGeneration();
    // findPlace has to run first, because planFrom starts from place_. If either fails, the path
    // is dropped instead of being followed over changed ground.
    if ((moved || offPath_ || doorwaysChanged) &&
        (!findPlace(mesh, meshGeneration) || !planFrom(mesh, target_))) {
        resetPath();
        return;
    }
    const float remaining = distanceAlongPath(place_.position);
    if (remaining <= stoppingDistance_ + kArrivalTolerance) {
        arrive(remaining);
        return;
    }
    currentSpeed_ = plannedSpeed(deltaTime, remaining);
    // The step is capped so that it cannot overrun the stopping point: speed 4 for 0.5 s would
    // cover 2, but with 1.5 remaining and a stopping distance of 0.5 the agent moves 1.
    const float travel = std::min(currentSpeed_ * deltaTime, remaining - stoppingDistance_);
    if (travel <= 0.0f) {
        velocity_ = glm::vec3(0.0f); // at speed 0 the object is left where it is, for others to move
        return;
    }
    const glm::vec3 before = place_.position;
    walk(mesh, travel);
    placeFeet(place_.position);
    const glm::vec3 motion = place_.position - before;
    // Taken from the distance really covered, so sliding along an edge shows up as a lower
    // velocity.
    velocity_ = motion / deltaTime;
    turnToward(motion, deltaTime);
    remainingDistance_ = distanceAlongPath(place_.position);
    if (remainingDistance_ <= stoppingDistance_ + kArrivalTolerance) arrive(remainingDistance_);
}

// Braking follows v = sqrt(2ad): with acceleration 8 and 1 left before the stopping point, the
// limit is 4.
float NavMeshAgent::plannedSpeed(float deltaTime, float remaining) const {
    float wanted = std::max(speed_, 0.0f);
    // The speed from which braking at `acceleration` stops exactly at the stopping point.
    if (autoBraking_ && acceleration_ > 0.0f)
        wanted =
            std::min(wanted, std::sqrt(2.0f * acceleration_ * std::max(remaining - stoppingDistance_, 0.0f)));
    // Slowing down takes effect at once; only speeding up is limited by the acceleration.
    if (currentSpeed_ >= wanted) return wanted;
    return std::min(wanted, currentSpeed_ + std::max(acceleration_, 0.0f) * deltaTime);
}

// Spends the distance corner by corner, so one step can round several. With 3 to go and corners 2
// and then 5 apart, the first leg uses 2 and the last 1 goes a fifth of the way along the second.
// A corner at zero distance takes the else branch, so the division never sees a zero length.
void NavMeshAgent::walk(const NavMeshData& mesh, float distance) {
    while (distance > 0.0f && nextCorner_ < path_.corners.size()) {
        const glm::vec3 corner = path_.corners[nextCorner_];
        const glm::vec3 toCorner = corner - place_.position;
        const float length = glm::length(toCorner);
        glm::vec3 target = corner;
        if (length > distance) {
            target = place_.position + toCorner * (distance / length);
            distance = 0.0f;
        } else {
            distance -= length;
            ++nextCorner_;
        }
        const NavLocation reached = mesh.moveAlongSurface(place_, target, areaMask_);
        if (!reached.valid()) return;
        place_ = reached;
        // Slid along an edge instead of reaching the point: the corners ahead may no longer be in sight.
        if (glm::distance(glm::vec2(reached.position.x, reached.position.z), glm::vec2(target.x, target.z)) >
            kOffPathTolerance) {
            // The next advance sees this flag and plans again before moving.
            offPath_ = true;
            return;
        }
    }
}

void NavMeshAgent::turnToward(glm::vec3 motion, float deltaTime) {
    if (!updateRotation_ || motion.x * motion.x + motion.z * motion.z < 1e-12f) return;
    const float current = yawOf(transform().forward());
    // Wrapping picks the shorter way round: from 170 to -170 the difference of -340 becomes 20. At
    // 120 degrees per second for 0.1 s the clamp then allows 12 of it.
    const float turn = wrapDegrees(yawOf(motion) - current);
    const float most = std::max(angularSpeed_, 0.0f) * deltaTime;
    const float yaw = current + std::clamp(turn, -most, most);
    // The rotation is rebuilt from yaw alone, so pitch and roll are dropped.
    transform().setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavMeshAgent::arrive(float remaining) {
    path_.corners.clear();
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
    // Unlike resetPath, arriving keeps the distance left over, which is about the stopping
    // distance and not 0.
    remainingDistance_ = remaining;
}

} // namespace engine
