#pragma once

#include "engine/nav/NavArea.h"
#include "engine/nav/NavLocation.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class NavMeshData;
class NavSystem;

// Walks its object over the navigation mesh to a destination. Paths are computed at once, so a path is
// never pending. Each frame after Update, by game time, the agent speeds up at `acceleration` to `speed`,
// brakes to stop `stoppingDistance` short of the end of its path, turns toward its motion at
// `angularSpeed`, and keeps its feet (the object's position less `baseOffset`) on the mesh. Arriving ends
// the path (`hasPath` false). A doorway opening or closing makes an agent with a path plan it again. A
// disabled agent does nothing and loses its path.
class NavMeshAgent final : public Component {
public:
    float speed() const { return speed_; }
    void setSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float acceleration() const { return acceleration_; }
    void setAcceleration(float metresPerSecondSquared) { acceleration_ = metresPerSecondSquared; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float metres) { stoppingDistance_ = metres; }
    float radius() const { return radius_; }
    void setRadius(float metres) { radius_ = metres; }
    float height() const { return height_; }
    void setHeight(float metres) { height_ = metres; }
    float baseOffset() const { return baseOffset_; }
    void setBaseOffset(float metres) { baseOffset_ = metres; }
    int areaMask() const { return areaMask_; }
    void setAreaMask(int mask) { areaMask_ = mask; }
    bool autoBraking() const { return autoBraking_; }
    void setAutoBraking(bool brakes) { autoBraking_ = brakes; }
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool turns) { updateRotation_ = turns; }

    // Plans a path to the mesh point nearest `target`. False, with the old path kept, when the agent is
    // disabled, is not on the mesh, or nothing of the mesh is near the target; an unreachable target gives
    // a partial path to the closest point that can be reached.
    bool setDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const { return path_.status; }
    // Along the path from the agent to its end; after arriving, what was left when it stopped.
    float remainingDistance() const { return remainingDistance_; }
    // The agent's feet, then the corners still ahead.
    std::vector<glm::vec3> pathCorners() const;
    void resetPath();

    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh();
    // Moves the agent to the mesh point nearest `position` and drops its path; false if there is none.
    bool warp(glm::vec3 position);

    // One frame of motion (the navigation system calls it).
    void advance(float deltaTime, const NavMeshData& mesh, std::uint64_t meshGeneration);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    glm::vec3 feet() const;
    void placeFeet(glm::vec3 feet);
    // Finds the agent's polygon again when the mesh changed or something else moved the object.
    bool findPlace(const NavMeshData& mesh, std::uint64_t meshGeneration);
    bool planFrom(const NavMeshData& mesh, glm::vec3 target);
    float distanceAlongPath(glm::vec3 from) const;
    float plannedSpeed(float deltaTime, float remaining) const;
    void walk(const NavMeshData& mesh, float distance);
    void turnToward(glm::vec3 motion, float deltaTime);
    void arrive(float remaining);
    const NavMeshData* currentMesh() const;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    int areaMask_ = NavArea::allAreas;
    bool autoBraking_ = true;
    bool updateRotation_ = true;

    NavSystem* system_ = nullptr;
    NavLocation place_; // where the feet were put last; valid for mesh `placeGeneration_`
    std::uint64_t placeGeneration_ = 0;
    NavMeshPath path_;
    NavMeshPath planning_;              // the path being planned; the last path but one otherwise
    std::uint64_t plannedDoorways_ = 0; // the doorway generation the path was planned under
    std::size_t nextCorner_ = 1;
    bool offPath_ = false;        // the last step slid off the line between corners
    glm::vec3 target_{0.0f};      // as asked; re-planned toward when the object is moved
    glm::vec3 destination_{0.0f}; // the end of the path
    bool hasPath_ = false;
    bool stopped_ = false;
    float currentSpeed_ = 0.0f;
    float remainingDistance_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    bool warnedOffMesh_ = false;
};

} // namespace engine
