/*
 * Checks the data side of rendering: materials, mesh renderers, lights and the system that tracks
 * the live ones. Component fields are filled from JSON through the class's reflection info, either
 * by the read helper or by instantiating a template. The later tests then ask the system which
 * renderers and lights are live, and what a given camera would collect. No picture is drawn here;
 * the checks look at component values, error texts and collected lists.
 */
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/world/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/NoRefs.h"

#include <gtest/gtest.h>

using testing_support::NoRefs;

namespace {

using engine::Json;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;

class RendererModelTest : public testing_support::EngineFixture {
protected:
    // Installing returns the model system, which the tests keep as a reference to query. It has to
    // happen before components are made, since the tests expect them to show up in its lists.
    RendererModelTest() : system_(engine::render::install(*engine_)) {}

    // Sets the component's fields from data as the scene loader does; the first error, or "".
    static std::string read(engine::Component& component, const char* data) {
        // Each key is looked up in the reflection info and read by its field. The loop stops at
        // the first failure, so fields read before it keep their new values.
        const engine::ClassInfo& info = *component.classInfo();
        NoRefs resolver;
        const Json fields = Json::parse(data);
        for (const auto& [key, value] : fields.items()) {
            const engine::FieldInfo* field = info.findField(key);
            if (!field) return "unknown field " + key;
            std::string error;
            if (!field->read(component, value, resolver, error)) return key + ": " + error;
        }
        return "";
    }

    engine::RenderModelSystem& system_;
};

TEST(MaterialTest, ColoursAreSetAndReadByName) {
    Material material(glm::vec4(0.2f, 0.3f, 0.4f, 0.5f));
    EXPECT_TRUE(material.hasColor("_Color"));
    EXPECT_FALSE(material.hasColor("_EmissionColor"));
    EXPECT_EQ(material.getColor("_EmissionColor"), glm::vec4(0.0f));
    // The two getters differ for a missing emission: getColor gives all zeros, while emissionColor
    // gives black with alpha 1.
    EXPECT_EQ(material.emissionColor(), glm::vec4(0, 0, 0, 1)) << "no emission draws as black";

    // Glow switches: high-intensity values, the main colour's alpha kept.
    const glm::vec4 green(0.0f, 200.0f, 0.0f, material.color().a);
    material.setColor(green);
    material.setColor("_EmissionColor", green);
    EXPECT_EQ(material.getColor("_Color"), green);
    EXPECT_EQ(material.emissionColor(), green);

    material.setColor("_Color", glm::vec4(1.0f));
    material.setColor("_EmissionColor", glm::vec4(255.0f, 0, 0, 1));
    EXPECT_EQ(material.color(), glm::vec4(1.0f));
    EXPECT_EQ(material.getColor("_EmissionColor"), glm::vec4(255.0f, 0, 0, 1));
    // Only the emission counts here. The main colour was set under the name "_Color" too, but it
    // is kept apart from the named properties.
    EXPECT_EQ(material.colorProperties().size(), 1u) << "setting a property again replaces it";
}

TEST_F(RendererModelTest, MeshAndMaterialsComeFromSceneData) {
    MeshRenderer& renderer = make("Switch").addComponent<MeshRenderer>();
    ASSERT_EQ(read(renderer, R"({"mesh": "cylinder", "materials": [
        {"color": [1, 0, 0, 0.5], "_EmissionColor": [0, 0, 0], "texture": "switch.png"},
        {"color": [0, 0, 1, 1]}]})"),
              "");
    EXPECT_EQ(renderer.mesh(), engine::MeshRef::builtin(MeshShape::Cylinder));
    ASSERT_EQ(renderer.materials().size(), 2u);
    EXPECT_EQ(renderer.material().color(), glm::vec4(1, 0, 0, 0.5f));
    // The data gave three numbers for this colour; the missing alpha is read as 1.
    EXPECT_EQ(renderer.material().emissionColor(), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(renderer.material().texture(), "switch.png");
    EXPECT_EQ(renderer.materials()[1].color(), glm::vec4(0, 0, 1, 1));

    // The renderer had two materials before this read, so the empty list must shrink them to one,
    // not leave them as they were.
    ASSERT_EQ(read(renderer, R"({"mesh": "models/chair.obj", "materials": []})"), "");
    EXPECT_EQ(renderer.mesh(), engine::MeshRef::fromFile("models/chair.obj"));
    EXPECT_EQ(renderer.materials().size(), 1u) << "a renderer always keeps one material";

    // What is written reads back the same.
    renderer.material().setColor("_EmissionColor", {0, 180, 0, 1});
    const engine::ClassInfo& info = *renderer.classInfo();
    MeshRenderer& copy = make("Copy").addComponent<MeshRenderer>();
    NoRefs resolver;
    // Each field is written from one renderer and read straight into another, so a format that
    // write and read don't share shows up as an error or as a difference. The emission of 180 also
    // proves that values far above 1 survive the trip.
    for (const char* name : {"mesh", "materials"}) {
        std::string error;
        const engine::FieldInfo& field = *info.findField(name);
        ASSERT_TRUE(field.read(copy, field.write(renderer), resolver, error)) << error;
    }
    EXPECT_EQ(copy.mesh(), renderer.mesh());
    EXPECT_EQ(copy.materials(), renderer.materials());
}

TEST_F(RendererModelTest, TemplateRendererJoinsTheModelWithItsMaterials) {
    const engine::Prefab glow("Glow", "Glow.json", Json::parse(R"({"name": "Glow", "layer": 0, "components": [
        {"type": "MeshRenderer", "mesh": "quad", "materials": [{"color": [0, 180, 0, 1], "_EmissionColor": [0, 180, 0, 1]}]},
        {"type": "Light", "enabled": false}]})"));
    engine::GameObject* created = engine_->scenes().instantiate(glow, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(created, nullptr);
    auto* renderer = created->getComponent<MeshRenderer>();
    // No step has run since instantiate, so the renderer must join the system while the object is
    // being created.
    EXPECT_EQ(system_.renderers(), std::vector<MeshRenderer*>{renderer});
    EXPECT_EQ(renderer->mesh().shape, MeshShape::Quad);
    EXPECT_EQ(renderer->material().emissionColor(), glm::vec4(0, 180, 0, 1));
    EXPECT_TRUE(system_.lights().empty()) << "a disabled light is not live";
}

TEST_F(RendererModelTest, BrokenRendererDataIsRefusedWithTheReason) {
    // A piece of JSON and a fragment its error text must contain. Matching a fragment leaves the
    // rest of the wording free to change.
    struct Case {
        const char* data;
        const char* inMessage;
    };
    const Case cases[] = {
        {R"({"mesh": 3})", "expected a mesh"},
        {R"({"mesh": "../../etc/passwd"})", "inside the assets folder"},
        {R"({"mesh": "/tmp/x.obj"})", "inside the assets folder"},
        {R"({"materials": {"color": [1, 1, 1, 1]}})", "expected an array"},
        {R"({"materials": [{"colour": [1, 1, 1, 1]}]})", "unknown material key \"colour\""},
        {R"({"materials": [{"color": [1, 1]}]})", "3 or 4 numbers"},
        {R"({"materials": [{"_EmissionColor": "red"}]})", "\"_EmissionColor\""},
        {R"({"materials": [{"texture": 7}]})", "texture"},
    };
    for (const Case& c : cases) {
        // A new renderer for each case, so one refused value can't affect the next comparison.
        MeshRenderer& renderer = make("Broken").addComponent<MeshRenderer>();
        const Material before = renderer.material();
        const std::string error = read(renderer, c.data);
        EXPECT_NE(error.find(c.inMessage), std::string::npos) << c.data << " gave: " << error;
        EXPECT_EQ(renderer.material(), before) << c.data << ": a refused value changes nothing";
    }
}

TEST_F(RendererModelTest, LightAndEnumFieldsReadByName) {
    auto& light = make("Torch").addComponent<engine::Light>();
    ASSERT_EQ(read(light, R"({"lightType": "spot", "color": [1, 0.9, 0.7, 1], "intensity": 2, "range": 12,
                              "spotAngle": 40})"),
              "");
    EXPECT_EQ(light.type(), engine::LightType::Spot);
    EXPECT_FLOAT_EQ(light.range(), 12.0f);
    EXPECT_FLOAT_EQ(light.spotAngle(), 40.0f);
    // An unknown enum name is refused with an error that quotes accepted names, so the reader can
    // see what to write instead.
    EXPECT_NE(read(light, R"({"lightType": "area"})").find("\"directional\""), std::string::npos);
    EXPECT_EQ(system_.lights(), std::vector<engine::Light*>{&light});
    // Disabling takes the light out of the list at once, without a step.
    light.setEnabled(false);
    EXPECT_TRUE(system_.lights().empty());
}

TEST_F(RendererModelTest, CollectedRenderablesFollowLivenessAndTheCullingMask) {
    auto& camera = make("Camera").addComponent<engine::Camera>();
    // Layers 0 and 8 set bits 1 and 256, so a renderer on layer 2 (bit 4) misses the mask.
    camera.setCullingMask(engine::CullingMask::of({0, 8}));

    std::vector<MeshRenderer*> renderers;
    // Six boxes, one per situation: 0 stays on the default layer, 1 moves to a visible layer, 2 to
    // a hidden one, 3 is disabled, 4 sits on an inactive object and 5 is destroyed. Only 0 and 1
    // may be collected.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& object = make("Box");
        object.transform().setPosition({float(i), 0, 0});
        renderers.push_back(&object.addComponent<MeshRenderer>());
    }
    renderers[1]->gameObject().setLayer(8);
    renderers[2]->gameObject().setLayer(2); // not drawn by this camera
    renderers[3]->setEnabled(false);
    renderers[4]->gameObject().setActive(false);
    engine_->scenes().destroy(renderers[5]->gameObject());
    step();
    // Changed after the step on purpose: the collected emission must come from the material as it
    // is when the call is made.
    renderers[0]->material().setColor("_EmissionColor", {0, 200, 0, 1});

    std::vector<engine::Renderable> drawn;
    system_.collectRenderables(camera, drawn);
    ASSERT_EQ(drawn.size(), 2u);
    // The test doesn't rely on the order of collection. Sorting by layer puts box 0 (layer 0)
    // before box 1 (layer 8).
    std::sort(drawn.begin(), drawn.end(), [](auto& a, auto& b) { return a.layer < b.layer; });
    EXPECT_EQ(drawn[0].source, renderers[0]);
    EXPECT_EQ(drawn[0].emission, glm::vec4(0, 200, 0, 1));
    EXPECT_EQ(drawn[1].source, renderers[1]);
    EXPECT_EQ(drawn[1].layer, 8);
    // Column 3 of a glm matrix holds the translation, here the x = 1 given to box 1.
    EXPECT_EQ(drawn[1].localToWorld[3], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(drawn[1].mesh->shape, MeshShape::Box);

    renderers[4]->gameObject().setActive(true);
    // The same vector is passed again without clearing. Getting 3 entries instead of 2 + 3 = 5
    // shows that the call replaces the old contents.
    system_.collectRenderables(camera, drawn);
    EXPECT_EQ(drawn.size(), 3u);
}

} // namespace
