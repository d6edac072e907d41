/*
 * Checks that physics components can be set up from JSON by class and field name. fromData looks a
 * class up in the registry, adds it to a new object and reads the settings into it one by one; the
 * tests then cast the component to its real type and inspect it through its accessors. They cover
 * valid settings for several kinds, a value that must be refused, and a size that has to reach the
 * live collision shape.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/ClassRegistry.h"
#include "support/NoRefs.h"

using testing_support::NoRefs;

namespace {

using namespace engine;

// Builds on the physics fixture because the components are added to real objects in an engine
// where physics is running.
class ColliderDataTest : public testing_support::PhysicsFixture {
protected:
    // Sets each field of `settings` on a new component of `className`, as the scene loader does.
    Component& fromData(const char* className, const Json& settings, std::string& error) {
        const ClassInfo* info = ClassRegistry::instance().find(className);
        EXPECT_NE(info, nullptr) << className;
        // The component is attached before any setting is read, so each field is applied to one
        // that already belongs to an object.
        Component& component = *info->addTo(make(className));
        for (const auto& [name, value] : settings.items()) {
            const FieldInfo* field = info->findField(name);
            // An unknown name or a failed read ends the loop with the reason in error. Settings
            // read earlier stay applied, and the component is returned either way so that a test
            // can look at what is left.
            if (!field) {
                error = "no field " + name;
                break;
            }
            if (!field->read(component, value, refs_, error)) break;
        }
        return component;
    }

    NoRefs refs_;
};

TEST_F(ColliderDataTest, EveryKindReadsItsSettingsByName) {
    std::string error;
    // The cast is unchecked, so the class name passed in must match the type named here.
    auto& box = static_cast<BoxCollider&>(
        fromData("BoxCollider", Json::parse(R"({"size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true})"), error));
    EXPECT_EQ(box.size(), glm::vec3(1, 2, 3));
    EXPECT_EQ(box.center(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(box.isTrigger());
    auto& sphere = static_cast<SphereCollider&>(fromData("SphereCollider", Json::parse(R"({"radius": 2})"), error));
    EXPECT_FLOAT_EQ(sphere.radius(), 2.0f);
    auto& capsule = static_cast<CapsuleCollider&>(
        fromData("CapsuleCollider", Json::parse(R"({"radius": 0.3, "height": 1.8, "direction": 2})"), error));
    // The direction is a number in the data and has to arrive unchanged as the axis of the shape.
    EXPECT_EQ(capsule.shape().axis, 2);
    auto& mesh = static_cast<MeshCollider&>(fromData("MeshCollider", Json::parse(R"({"mesh": "Plane"})"), error));
    // A mesh is chosen by name, and the plane is a single quad, hence two triangles.
    EXPECT_EQ(mesh.triangles().triangleCount(), 2u);
    auto& controller = static_cast<CharacterController&>(fromData(
        "CharacterController", Json::parse(R"({"height": 1.6, "radius": 0.4, "stepOffset": 0.25, "slopeLimit": 50})"),
        error));
    EXPECT_FLOAT_EQ(controller.stepOffset(), 0.25f);
    auto& body = static_cast<Rigidbody&>(fromData(
        "Rigidbody",
        Json::parse(R"({"mass": 3, "useGravity": false, "drag": 1, "angularDrag": 0.5, "isKinematic": true,
                        "constraints": ["FreezeRotation", "FreezePositionY"]})"),
        error));
    EXPECT_FLOAT_EQ(body.mass(), 3.0f);
    EXPECT_TRUE(body.isKinematic());
    // The list of names in the data is combined into one set of flags, so both entries must be
    // present and no others.
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    EXPECT_EQ(error, "");
}

TEST_F(ColliderDataTest, UnknownBuiltInMeshIsAnErrorNamingTheChoices) {
    std::string error;
    auto& mesh = static_cast<MeshCollider&>(fromData("MeshCollider", Json::parse(R"({"mesh": "Teapot"})"), error));
    // Looks for a valid name in quotes, which shows that the message lists the choices and does
    // not merely reject the bad one.
    EXPECT_NE(error.find("\"Plane\""), std::string::npos);
    // A refused value must leave the component with a usable mesh, here the box.
    EXPECT_EQ(mesh.mesh(), BuiltInMesh::Box);
}

TEST_F(ColliderDataTest, SizeSetAfterTheColliderIsLiveReshapesIt) {
    std::string error;
    // fromData sets the size after adding the collider, so the shape has to be rebuilt for it.
    auto& box = static_cast<BoxCollider&>(fromData("BoxCollider", Json::parse(R"({"size": [1, 1, 8]})"), error));
    box.transform().setPosition({0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit));
    // The box is 8 long and centred at z = 10, so its near face is at 10 - 4 = 6.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
}

} // namespace
