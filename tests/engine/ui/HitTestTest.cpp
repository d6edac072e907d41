/*
 * Checks where rectangles land on the canvas and which button a screen point reaches. The tests
 * build elements through the shared fixture, then read canvasRect() for layout or call at() for
 * picking, which runs Ui::hitTest over the engine's scenes. Coordinates grow right and down from
 * the top-left corner, and the expected rectangles rest on a 1280 by 720 reference canvas. Later
 * siblings draw over earlier ones, so the order of creation matters to the picking tests.
 */
#include "UiFixture.h"

namespace {

using engine::Button;
using engine::RectTransform;
using engine::Ui;
using engine::UiRect;

class HitTestTest : public ui_test::UiFixture {
protected:
    // Null covers two outcomes: nothing lies under the point, or the topmost element swallowed it
    // without yielding a button.
    Button* at(float x, float y) { return Ui::hitTest(engine_->scenes(), {x, y}); }
};

TEST_F(HitTestTest, RectsFollowAnchorsPivotSizeAndScale) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec3 scale;
        UiRect expected;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {1, 1, 1},
         {{540, 310}, {740, 410}}},
        {"bottom-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-20, -10},
         {1, 1, 1},
         {{1160, 660}, {1260, 710}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-80, -40},
         {0, 0},
         {1, 1, 1},
         {{40, 20}, {1240, 700}}},
        {"top band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 140}, {0, 0}, {1, 1, 1}, {{0, 0}, {1280, 140}}},
        {"folded about its top pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {540, 480},
         {80, 130},
         {1, 0, 1},
         {{80, 130}, {620, 130}}},
        {"grown about its centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 0},
         {2, 2, 1},
         {{540, 260}, {740, 460}}},
    };
    for (const Case& c : cases) {
        engine::GameObject& object = element(c.what, {});
        auto& layout = *object.getComponent<RectTransform>();
        layout.anchorMin = c.anchorMin;
        layout.anchorMax = c.anchorMax;
        layout.pivot = c.pivot;
        layout.sizeDelta = c.sizeDelta;
        layout.anchoredPosition = c.anchoredPosition;
        object.transform().setLocalScale(c.scale);
        EXPECT_EQ(layout.canvasRect(), c.expected) << c.what;
    }
}

TEST_F(HitTestTest, ChildrenAreLaidOutInsideTheirScaledParent) {
    engine::GameObject& list = element("List", {{80, 130}, {620, 610}});
    auto& entry = *element("Entry", {{0, 64}, {540, 118}}, &list).getComponent<RectTransform>();
    EXPECT_EQ(entry.canvasRect(), (UiRect{{80, 194}, {620, 248}}));
    // With the pivot at the top-left corner, halving the height leaves the list's top at y 130, so
    // the entry moves to 130 + 64 * 0.5 = 162 and ends at 130 + 118 * 0.5 = 189.
    list.getComponent<RectTransform>()->pivot = {0, 0};
    list.transform().setLocalScale({1, 0.5f, 1});
    EXPECT_EQ(entry.canvasRect(), (UiRect{{80, 162}, {620, 189}}));
}

TEST_F(HitTestTest, TheCanvasScalesToTheWindowByItsHeight) {
    Button& corner = button("Corner", {});
    auto& layout = *corner.gameObject().getComponent<RectTransform>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {1, 0};
    layout.sizeDelta = {240, 80};
    ui_.setScreenSize({2560, 1080}); // wider than 16:9: 1.5 screen pixels per reference pixel
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 1.5f);
    EXPECT_EQ(at(2559, 1), &corner) << "anchored to the right edge of the wider window";
    // The button covers 240 * 1.5 = 360 by 120 screen pixels, so its left edge is at x 2200. The
    // misses probe x 2198 and y 122, just outside.
    EXPECT_EQ(at(2560 - 240 * 1.5f - 2, 1), nullptr);
    EXPECT_EQ(at(2559, 80 * 1.5f + 2), nullptr);
}

TEST_F(HitTestTest, PicksTheTopmostPressableButtonUnderThePoint) {
    Button& back = button("Back", {{0, 0}, {400, 400}});
    Button& front = button("Front", {{100, 100}, {300, 300}});
    Button& child = button("Child", {{50, 50}, {100, 100}}, &back.gameObject());
    EXPECT_EQ(at(10, 10), &back);
    EXPECT_EQ(at(150, 150), &front) << "a later sibling draws over an earlier one";
    EXPECT_EQ(at(160, 160), &front) << "a child of an earlier sibling is still under the later one";
    EXPECT_EQ(at(60, 60), &child) << "a child draws over its parent";
    EXPECT_EQ(at(500, 500), nullptr);

    front.gameObject().setActive(false);
    EXPECT_EQ(at(160, 160), &back) << "an inactive button is not there";
    child.setEnabled(false);
    EXPECT_EQ(at(60, 60), &back) << "a disabled button hands its image's taps to its parent";
    child.setEnabled(true);
    // Unlike disabling, this keeps the button in the way: Back lies under the same point but must
    // not get the tap.
    child.setInteractable(false);
    EXPECT_EQ(at(60, 60), nullptr) << "a button that is not interactable takes the tap and does nothing";
}

TEST_F(HitTestTest, HigherSortingOrderWinsOverSceneOrderAndPanelsShield) {
    Button& low = button("Low", {{0, 0}, {200, 200}});
    engine::GameObject& overlayObject = make("Overlay");
    auto& overlay = overlayObject.addComponent<engine::Canvas>();
    engine::GameObject& veil = make("Veil", &overlayObject.transform());
    veil.addComponent<RectTransform>().setTopLeftRect({{0, 0}, {100, 100}});
    auto& veilImage = veil.addComponent<engine::Image>();
    // The veil has an image but no button, so it blocks the point and the result is null.
    EXPECT_EQ(at(50, 50), nullptr) << "a later canvas's image shields what is below";
    EXPECT_EQ(at(150, 150), &low);
    veilImage.raycastTarget = false;
    EXPECT_EQ(at(50, 50), &low) << "an image that is not a raycast target lets taps through";
    veilImage.raycastTarget = true;
    canvas_->sortingOrder = 5;
    EXPECT_EQ(at(50, 50), &low) << "the first canvas now draws on top";
    overlay.sortingOrder = 6;
    EXPECT_EQ(at(50, 50), nullptr);
}

} // namespace
