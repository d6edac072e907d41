/*
 * Checks what a canvas group does to the branch below it: fading its graphics, switching off its
 * buttons and letting pointers through. The tests build small element trees and then ask for the
 * draw list, the button under a point or the button bound to a key action. Two further cases cover
 * a button that tints a whole group and elements scaled to zero. The draw list is collected anew
 * on each call to drawn(), so a record fetched earlier does not follow later changes.
 */
#include "UiFixture.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/NoRefs.h"

#include <limits>

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Ui;
using engine::UiDrawRecord;

class CanvasGroupTest : public ui_test::UiFixture {
protected:
    std::vector<UiDrawRecord> drawn() { return Ui::collectDrawList(engine_->scenes()).records; }
    // Null means either that nothing was hit or that what was hit is no pressable button.
    Button* at(float x, float y) { return Ui::hitTest(engine_->scenes(), {x, y}); }
};

// Parents come before their children in the list: panel image, card text, icon, then the image
// beside them. Only alpha is multiplied: the panel gets 0.8 * 0.5 = 0.4 and keeps its 0.2 grey,
// while text and icon get 0.5 * 0.5 = 0.25.
TEST_F(CanvasGroupTest, AlphaMultipliesEveryGraphicBelowItAndNestedGroupsMultiply) {
    GameObject& panel = element("Panel", {{0, 0}, {640, 360}});
    panel.addComponent<Image>().color = {0.2f, 0.2f, 0.2f, 0.8f};
    CanvasGroup& outer = panel.addComponent<CanvasGroup>();
    outer.setAlpha(0.5f);
    GameObject& card = element("Card", {{10, 10}, {300, 200}}, &panel);
    card.addComponent<engine::Text>().text = "CARD";
    card.addComponent<CanvasGroup>().setAlpha(0.5f);
    element("Icon", {{20, 20}, {60, 60}}, &card).addComponent<Image>();
    element("Beside", {{700, 0}, {800, 100}}).addComponent<Image>();

    auto records = drawn();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].color, glm::vec4(0.2f, 0.2f, 0.2f, 0.4f)) << "the group's own object is in it";
    EXPECT_FLOAT_EQ(records[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(records[2].color.a, 0.25f) << "a grandchild under two groups";
    EXPECT_FLOAT_EQ(records[3].color.a, 1.0f) << "outside the groups";

    // With the outer group out, the panel is back at its own 0.8 and the icon keeps only the
    // card's 0.5.
    outer.setEnabled(false);
    records = drawn();
    EXPECT_FLOAT_EQ(records[0].color.a, 0.8f) << "a disabled group does nothing";
    EXPECT_FLOAT_EQ(records[2].color.a, 0.5f);
}

TEST_F(CanvasGroupTest, AlphaIsClampedFromCodeAndFromData) {
    CanvasGroup& group = element("Panel", {{0, 0}, {10, 10}}).addComponent<CanvasGroup>();
    const engine::FieldInfo* field =
        engine::ClassRegistry::instance().find("CanvasGroup")->findField("alpha");
    ASSERT_NE(field, nullptr);
    testing_support::NoRefs resolver;
    const struct {
        float given;
        float kept;
    } cases[] = {{-0.5f, 0.0f}, {0.4f, 0.4f}, {1.5f, 1.0f}};
    for (const auto& c : cases) {
        std::string error;
        ASSERT_TRUE(field->read(group, engine::Json(c.given), resolver, error)) << error;
        EXPECT_FLOAT_EQ(group.alpha(), c.kept) << c.given;
    }
    // NaN compares false with both limits, so a plain range check would let it through; it must
    // end as 0.
    group.setAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

// The two probe points differ in what covers them: (150, 150) lies on the inner button, (300, 300)
// only on the veil's image.
TEST_F(CanvasGroupTest, AGroupThatIsNotInteractableOrBlocksNoRaycastsShieldsNothing) {
    Button& behind = button("Behind", {{0, 0}, {400, 400}});
    GameObject& veil = element("Veil", {{0, 0}, {400, 400}});
    veil.addComponent<Image>();
    CanvasGroup& group = veil.addComponent<CanvasGroup>();
    Button& inside = button("Inside", {{100, 100}, {200, 200}}, &veil);
    inside.keyAction = "interact";

    EXPECT_EQ(at(150, 150), &inside);
    EXPECT_EQ(at(300, 300), nullptr) << "the veil's image shields the button behind";

    // The group still catches pointers here, so the point over the inner button gives null and not
    // the button behind.
    group.interactable = false;
    EXPECT_FALSE(inside.isPressable());
    EXPECT_FALSE(inside.click());
    EXPECT_EQ(at(150, 150), nullptr) << "still hit, but not pressable";
    EXPECT_EQ(Ui::findByKeyAction(engine_->scenes(), "interact"), nullptr);

    // The group is still not interactable, but it no longer stops pointers, so both points reach
    // the button behind.
    group.blocksRaycasts = false;
    EXPECT_EQ(at(150, 150), &behind) << "pointers pass through the whole branch";
    EXPECT_EQ(at(300, 300), &behind);
}

// A card's veil is an image with children (a shade, a padlock, a line of text); the button tints the veil.
TEST_F(CanvasGroupTest, AButtonWhoseTargetHeadsAGroupTintsTheWholeGroup) {
    // The veil heads its own group below the card, so the card's tint can fade the veil's branch
    // without touching the card itself.
    Button& card = button("Card", {{0, 0}, {320, 400}});
    GameObject& veil = element("Veil", {{0, 0}, {320, 400}}, &card.gameObject());
    Image& veilImage = veil.addComponent<Image>();
    veil.addComponent<CanvasGroup>();
    Image& padlock = element("Padlock", {{120, 120}, {200, 200}}, &veil).addComponent<Image>();
    padlock.color = {0.6f, 0.6f, 0.6f, 1.0f};
    card.normalColor = {1, 1, 1, 0};
    card.disabledColor = {1, 1, 1, 1};
    card.targetGraphic = &veilImage;

    // The padlock is drawn last, so back() is its record. Its own alpha is 1, which leaves exactly
    // the alpha of the card's current tint: 1 when disabled, 0 when normal.
    const auto padlockAlpha = [&] { return drawn().back().color.a; };
    card.setInteractable(false);
    EXPECT_FLOAT_EQ(padlockAlpha(), 1.0f) << "locked: the padlock shows";
    card.setInteractable(true);
    EXPECT_FLOAT_EQ(padlockAlpha(), 0.0f) << "unlocked: the padlock goes with the veil";
    // If the image took the tint as well as the group, its colour would be multiplied twice.
    EXPECT_EQ(veilImage.tint(), glm::vec4(1.0f)) << "the veil's image is tinted once, through its group";
    EXPECT_TRUE(card.isPressable()) << "the tint is no fade of the card's own group";
}

// Runs once with the height and once with the width at zero, as either alone must be enough to
// hide the branch.
TEST_F(CanvasGroupTest, AnElementScaledToNothingDrawsNothingAndTakesNoInputChildrenIncluded) {
    for (const glm::vec3 scale : {glm::vec3(1, 0, 1), glm::vec3(0, 1, 1)}) {
        GameObject& list = element("List", {{80, 130}, {620, 610}});
        list.transform().setLocalScale(scale);
        list.addComponent<Image>();
        GameObject& header = element("Header", {{0, -60}, {540, 0}}, &list);
        header.addComponent<engine::Text>().text = "LANGUAGE";
        Button& close = button("Close", {{480, -56}, {536, -4}}, &header);
        close.keyAction = "back";

        EXPECT_TRUE(drawn().empty()) << "scale " << scale.x << ", " << scale.y;
        EXPECT_FALSE(Ui::raycast(engine_->scenes(), {580, 100})) << "where the close sign stands unfolded";
        EXPECT_EQ(Ui::findByKeyAction(engine_->scenes(), "back"), nullptr);

        // The contrast case: at a hundredth of its height the same tree gives three records again,
        // for the list's image, the header's text and the button, and its key action works.
        list.transform().setLocalScale({1, 0.01f, 1});
        EXPECT_EQ(drawn().size(), 3u) << "almost flat still draws";
        EXPECT_EQ(Ui::findByKeyAction(engine_->scenes(), "back"), &close);
        // Hides this pass's tree; otherwise its records would break the empty draw list expected
        // in the next pass.
        list.setActive(false);
    }
}

} // namespace
