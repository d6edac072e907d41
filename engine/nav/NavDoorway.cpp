/*
 * Turns a box in the scene into a stretch of navigation mesh that can be opened and closed. While
 * enabled, the doorway is registered with NavSystem, which finds the polygons in its volume and
 * switches them as the open flag changes. With a hinge set, NavSystem calls followHinge on every
 * update, and the angle from the closed pose then decides the flag, overriding earlier setOpen
 * calls.
 */
#include "engine/nav/NavDoorway.h"

#include "engine/nav/NavArea.h"
#include "engine/nav/NavSystem.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/world/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const ClassTable<NavDoorway> doorwayTable("NavDoorway", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.field("center", &NavDoorway::center);
    t.field("size", &NavDoorway::size);
    t.field("hinge", &NavDoorway::hinge);
    t.field("openAngle", &NavDoorway::openAngle);
    t.property("open", &NavDoorway::isOpen, &NavDoorway::setOpen);
});

} // namespace

void NavDoorway::onAwake() {
    if (const Transform* turning = hinge.get()) closedPose_ = turning->localRotation();
}

void NavDoorway::onEnabled() {
    system_ = world().system<NavSystem>();
    if (system_) system_->add(*this);
}

void NavDoorway::onDisabled() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

void NavDoorway::setOpen(bool open) {
    // Without this early return, followHinge would raise the doorway generation on every update
    // and make walking agents plan again each time.
    if (open == open_) return;
    open_ = open;
    if (system_) system_->doorwayChanged(*this);
}

NavBakeInput::Box NavDoorway::volume() const {
    const Transform& placed = transform();
    NavBakeInput::Box box;
    box.center = placed.transformPoint(center);
    // abs keeps the extents positive under mirrored scale: size 2 at scale -3 gives 3.
    box.halfExtents = 0.5f * glm::abs(size * placed.lossyScale());
    box.rotation = placed.rotation();
    box.area = NavArea::door;
    box.source = gameObject().path();
    return box;
}

float NavDoorway::hingeAngle() const {
    const Transform* turning = hinge.get();
    if (!turning || !closedPose_) return 0.0f;
    // q and -q are the same rotation, hence abs; min keeps rounding from pushing acos out of its
    // domain. A quarter turn has a dot of about 0.707, so acos gives 45 and the result is 90
    // degrees. The sign is lost, so a door opens by swinging either way.
    const float cosHalf = std::min(std::abs(glm::dot(*closedPose_, turning->localRotation())), 1.0f);
    return glm::degrees(2.0f * std::acos(cosHalf));
}

void NavDoorway::followHinge() {
    const Transform* turning = hinge.get();
    if (!turning) return;
    // A hinge set after the doorway woke is taken as closed where it stands then.
    if (!closedPose_) closedPose_ = turning->localRotation();
    setOpen(hingeAngle() >= openAngle);
}

namespace nav {

void collectDoorways(const Scene& scene, NavBakeInput& input) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroyed()) continue;
        if (const NavDoorway* doorway = object->getComponent<NavDoorway>(); doorway && doorway->enabled())
            input.areaVolumes.push_back(doorway->volume());
    }
}

} // namespace nav

} // namespace engine
