/*
 * Checks how an image keeps its fill amount and what it contributes to the UI draw list. The fill
 * is written both through the setter and through the reflected field that data loading uses, and
 * both routes must clamp alike. The draw list is then collected from a small tree of images, and
 * its records are compared by position, since their order is the drawing order.
 */
#include "UiFixture.h"
#include "engine/reflect/ClassRegistry.h"
#include "support/NoRefs.h"

#include <cmath>
#include <limits>

using testing_support::NoRefs;

namespace {

using engine::Image;

class ImageTest : public ui_test::UiFixture {};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOneFromCodeAndFromData) {
    Image& image = element("Bar", {{0, 0}, {100, 10}}).addComponent<Image>();
    const engine::FieldInfo* field = engine::ClassRegistry::instance().find("Image")->findField("fillAmount");
    ASSERT_NE(field, nullptr);
    NoRefs resolver;
    // Values outside 0..1 land on the nearer end, so 1.7 is kept as 1, and NaN, which has no
    // nearer end, becomes 0.
    const struct {
        float given;
        float kept;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.35f, 0.35f},
                 {1.0f, 1.0f},  {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        image.setFillAmount(c.given);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.kept) << "set " << c.given;
        // JSON has no number for NaN, so that case goes through the setter alone.
        if (std::isnan(c.given)) continue;
        std::string error;
        // No case expects 0.5, so a read that left the field untouched would show up below.
        image.setFillAmount(0.5f);
        ASSERT_TRUE(field->read(image, engine::Json(c.given), resolver, error)) << error;
        EXPECT_FLOAT_EQ(image.fillAmount(), c.kept) << "read " << c.given;
    }
}

TEST_F(ImageTest, DrawListCarriesKindsFillsTintAndOrder) {
    engine::GameObject& panel = element("Panel", {{0, 0}, {640, 360}});
    Image& backdrop = panel.addComponent<Image>();
    backdrop.color = {0, 0, 0, 0.5f};
    Image& bar = element("Bar", {{10, 10}, {110, 30}}, &panel).addComponent<Image>();
    bar.type = engine::ImageType::Filled;
    bar.setFillAmount(0.25f);
    bar.sprite = "bar_fill";
    engine::Button& play = button("Play", {{200, 100}, {400, 180}}, &panel);
    play.setInteractable(false);
    engine::Image& view = element("View", {{0, 0}, {10, 10}}).addComponent<Image>();
    view.texture = "TorchRT";
    element("Hidden", {{0, 0}, {10, 10}}, &panel).addComponent<Image>().setEnabled(false);

    const auto list = engine::Ui::collectDrawList(engine_->scenes());
    // The disabled image on Hidden gives no record. The rest come parent first, with Panel's
    // children before its later sibling: Panel, Bar, Play, View.
    ASSERT_EQ(list.records.size(), 4u);
    EXPECT_EQ(list.records[0].kind, engine::UiDrawKind::Solid);
    EXPECT_EQ(list.records[0].color, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(list.records[1].kind, engine::UiDrawKind::Sprite);
    EXPECT_EQ(list.records[1].resource, "bar_fill");
    EXPECT_EQ(list.records[1].fill, engine::UiFill::Horizontal);
    EXPECT_FLOAT_EQ(list.records[1].fillAmount, 0.25f);
    EXPECT_EQ(list.records[1].rect, (engine::UiRect{{10, 10}, {110, 30}}));
    EXPECT_EQ(list.records[2].color, play.disabledColor) << "a disabled button shows its disabled tint";
    EXPECT_EQ(list.records[3].kind, engine::UiDrawKind::Texture);
    EXPECT_EQ(list.records[3].resource, "TorchRT");
    // Depth must rise strictly; equal values would leave the order of overlapping images open.
    for (std::size_t i = 1; i < list.records.size(); ++i)
        EXPECT_GT(list.records[i].z, list.records[i - 1].z);
}

} // namespace
