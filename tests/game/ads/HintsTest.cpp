// Hints in the shipped chapter scene: where the marker goes, what a hint brings into view, the offer and
// its video, chapter 3's copies and the distance read-out.
#include "ads/Hints.h"

#include "ads/GoogleAdMobController.h"
#include "ads/support/ChapterSceneFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/WayPointerController.h"

#include <glm/geometric.hpp>

namespace {

using game::Hints;
using game::RayCastingObjects;

const std::string kMarker = "/GameController/HintMarker";
const std::string kHintBtn = "/GameCanvas/PlayScreen/HintBtn";
const std::string kOffer = "/ScreensCanvas/HintOffer";
const std::string kOfferNoVideo = "/ScreensCanvas/HintOffer/Card/NoVideo";
const std::string kMeter = "/GameCanvas/PlayScreen/Meter";

class HintsTest : public game_testing::ChapterSceneFixture {
protected:
    // Both lookups dereference what the scene search returns, so a chapter has to be started
    // first.
    Hints& hints() { return *scenes().find<Hints>(); }
    RayCastingObjects& hub() { return *scenes().find<RayCastingObjects>(); }
    glm::vec3 targetPosition(int index) { return hints().target(index)->transform().position(); }
    bool markerAt(int index) {
        return shown(kMarker) && glm::distance(positionOf(kMarker), targetPosition(index)) < 1e-4f;
    }
    // A granted hint at progression step `step`.
    void grantAt(int step) {
        // Hidden first, so a marker seen afterwards was placed by this grant and not by an earlier
        // one.
        object(kMarker).setActive(false);
        RayCastingObjects::swichsCounter = step;
        hints().OnClick_Hints();
    }
};

TEST_F(HintsTest, EachChapterStartsItsOffsetAndClearsWhatWasPending) {
    for (int chapter : {1, 2}) {
        // Statics outlive a scene, so these four are given values the chapter start has to
        // overwrite; a leftover from the previous chapter cannot pass for a reset.
        Hints::hint_bool = 1;
        Hints::hint_boolChp3 = 1;
        Hints::hintController = 0;
        Hints::hintConter3 = 7;
        startChapter(chapter);
        EXPECT_EQ(Hints::additer, chapter == 1 ? 0 : Hints::kLaterChapterOffset) << chapter;
        EXPECT_EQ(Hints::hint_bool, 0);
        EXPECT_EQ(Hints::hint_boolChp3, 0);
        EXPECT_EQ(Hints::hintController, 1);
        EXPECT_EQ(Hints::hintConter3, 0);
        // With 41 targets the valid indices run from 0 to 40; the marker cases below rely on that
        // bound.
        EXPECT_EQ(hints().hintObjects.size(), 41u);
    }
}

// Target index = progression step + offset, as the story moves the offset (indices by try and chapter).
TEST_F(HintsTest, TheMarkerGoesToTheTargetOfStepPlusOffset) {
    struct Case {
        int chapter;
        int step;
        int offset; // -1: as the chapter started it
        int target; // -1: outside the targets
    };
    int chapter = 0;
    int startingOffset = 0;
    // In chapter 2 the starting offset of 11 turns step 6 into target 17. Step 7 + 33 reaches 40,
    // the last target; step 8 + 33 gives 41, one past it, so no marker appears. Rows of one
    // chapter stay together, and the chapter 1 rows keep below step 5, the step that turns its
    // markers off.
    for (const Case& c :
         {Case{1, 0, -1, 0}, Case{1, 1, -1, 1}, Case{1, 4, -1, 4}, Case{1, 1, 4, 5}, Case{1, 3, 12, 15},
          Case{2, 6, -1, 17}, Case{2, 8, 13, 21}, Case{2, 7, 33, 40}, Case{2, 8, 33, -1}}) {
        if (c.chapter != chapter) {
            startChapter(c.chapter);
            chapter = c.chapter;
            // Kept because the rows overwrite the offset; a row with -1 gets this value back.
            startingOffset = Hints::additer;
        }
        Hints::additer = c.offset >= 0 ? c.offset : startingOffset;
        // Each state starts opposite to what the grant must leave, so an unchanged value fails the
        // checks, even for the row without a target.
        object(kOffer).setActive(true);
        object(kHintBtn).setActive(true);
        object(kMeter).setActive(false);
        game::WayPointerController::PointerControler = 0;
        grantAt(c.step);
        const std::string which = "chapter " + std::to_string(c.chapter) + ", step " + std::to_string(c.step);
        if (c.target >= 0)
            EXPECT_TRUE(markerAt(c.target)) << which;
        else
            EXPECT_FALSE(shown(kMarker)) << which;
        // Every grant closes the offer and switches the pointer and its meter on.
        EXPECT_FALSE(shown(kOffer)) << which;
        EXPECT_FALSE(shown(kHintBtn)) << which;
        EXPECT_EQ(game::WayPointerController::PointerControler, 1) << which;
        EXPECT_TRUE(shown(kMeter)) << which;
    }
}

// The rack of the third key and the hidden fourth key come into view with the hint that points at them.
TEST_F(HintsTest, HintsAtTheThirdAndFourthKeysBringTheirDevicesIntoView) {
    struct Case {
        int step;
        bool rackShown;
        bool hiddenKeyShown;
        int stopKeyCounter;
    };
    // Only step 2 shows device 5, the rack; only step 3 shows device 7, the hidden key, and drops
    // the counter to 0. Step 4 is the control row: both devices stay hidden and the counter keeps
    // its 1.
    for (const Case& c : {Case{2, true, false, 1}, Case{3, false, true, 0}, Case{4, false, false, 1}}) {
        startChapter(1);
        hub().all_ObjDevics[5]->setActive(false);
        hub().all_ObjDevics[7]->setActive(false);
        RayCastingObjects::stopKeyCounter = 1;
        grantAt(c.step);
        EXPECT_EQ(hub().all_ObjDevics[5]->activeSelf(), c.rackShown) << c.step;
        EXPECT_EQ(hub().all_ObjDevics[7]->activeSelf(), c.hiddenKeyShown) << c.step;
        EXPECT_EQ(RayCastingObjects::stopKeyCounter, c.stopKeyCounter) << c.step;
        EXPECT_TRUE(markerAt(c.step));
    }
}

TEST_F(HintsTest, ChapterOnePlacesNoMoreMarkersFromTheFifthStepOn) {
    startChapter(1);
    // The fifth step sets the controller to 0, which withholds the marker while the grant still
    // switches the pointer on.
    grantAt(5);
    EXPECT_EQ(Hints::hintController, 0);
    EXPECT_FALSE(shown(kMarker));
    EXPECT_EQ(game::WayPointerController::PointerControler, 1);
    // Going back to an earlier step does not bring the marker back; it stays off until the
    // controller is 1 again.
    grantAt(1);
    EXPECT_FALSE(shown(kMarker)) << "off for the rest of the chapter";
    Hints::hintController = 1; // as the jail reversal sets it
    grantAt(1);
    EXPECT_TRUE(markerAt(1));

    startChapter(2);
    Hints::additer = 13;
    grantAt(8);
    EXPECT_TRUE(markerAt(21)) << "chapter 2 marks from every step";
}

TEST_F(HintsTest, TheOfferOpensClosesAndAsksForOneVideoUntilItIsGranted) {
    startChapter(1);
    hints().WatchHintVdeo();
    EXPECT_TRUE(shown(kOffer));
    EXPECT_FALSE(shown(kHintBtn));
    EXPECT_FALSE(shown("/GameCanvas/PlayScreen"));
    EXPECT_FALSE(shown("/GameCanvas/discOuter"));
    hints().OnclickHintNoThanks();
    EXPECT_FALSE(shown(kOffer));
    EXPECT_TRUE(shown(kHintBtn));
    EXPECT_TRUE(shown("/GameCanvas/PlayScreen"));
    EXPECT_TRUE(shown("/GameCanvas/discOuter"));

    hints().WatchHintVdeo();
    // The first press records the request in the flag and puts up the loading screen; the second
    // finds the request pending and adds no other screen.
    hints().RewardVideo();
    EXPECT_EQ(Hints::hint_bool, 1);
    EXPECT_EQ(rootsNamed("AdloadingScreen"), 1);
    // Pressed again while the video is on its way: the message, and no second request.
    hints().RewardVideo();
    EXPECT_TRUE(shown(kOfferNoVideo));
    EXPECT_EQ(rootsNamed("AdloadingScreen"), 1);
    EXPECT_TRUE(shown(kOffer)) << "the offer stays up while the video is requested";
    stepSeconds(2.1f);
    EXPECT_FALSE(shown(kOfferNoVideo));
    // By now, 5.3 seconds after the request, the video has paid out: the flag clears, the offer
    // closes and play returns, but the hint button stays hidden.
    stepSeconds(3.2f);
    EXPECT_EQ(Hints::hint_bool, 0);
    EXPECT_FALSE(shown(kOffer));
    EXPECT_FALSE(shown(kHintBtn));
    EXPECT_TRUE(markerAt(0));
    EXPECT_TRUE(shown("/GameCanvas/PlayScreen"));
}

TEST_F(HintsTest, OfflineARequestGrantsNothingAndIsNotPendingInTheNextScene) {
    engine::ads::TestAdSettings offline = deterministicAds();
    offline.online = false;
    startChapter(1, offline);
    hints().WatchHintVdeo();
    hints().RewardVideo();
    EXPECT_EQ(rootsNamed("nointernetconnect"), 1);
    // Longer than the 5.3 seconds an online request needs for its grant, so the missing marker is
    // not a matter of waiting.
    stepSeconds(6.0f);
    EXPECT_EQ(Hints::hint_bool, 1);
    EXPECT_FALSE(shown(kMarker));
    EXPECT_TRUE(shown(kOffer));
    hints().RewardVideo();
    EXPECT_TRUE(shown(kOfferNoVideo)) << "until the scene starts again, only the message";

    load("Levels");
    // The pending flag is cleared by the time the new scene has run a step, so the dispatch below
    // finds no hint to grant.
    step();
    EXPECT_EQ(Hints::hint_bool, 0);
    scenes().find<game::GoogleAdMobController>()->GivenRewardZelka();
    EXPECT_FALSE(shown(kMarker)) << "a later video grants no hint";
}

// Chapter 3 leaves a copy at every place it hinted, none for the hunter's index, and nothing outside.
TEST_F(HintsTest, ChapterThreeHintsLeaveAMarkerCopyEachTime) {
    startChapter(1);
    ASSERT_TRUE(hints().hintParticleCopy);
    // The chapter 3 counter is itself the target index, and HintsChap3 does not advance it: two
    // calls put both copies at target 4.
    Hints::hintConter3 = 4;
    hints().WatchHintVdeo();
    hints().HintsChap3();
    hints().HintsChap3();
    EXPECT_EQ(rootsNamed("HintMarker"), 2);
    for (const auto& object : scenes().activeScene()->objects()) {
        // The copies are roots, while the original sits under GameController and is skipped; the
        // prefix test also accepts a name with something appended.
        if (object->name().rfind("HintMarker", 0) != 0 || object->transform().parent()) continue;
        EXPECT_LT(glm::distance(object->transform().position(), targetPosition(4)), 1e-4f);
    }
    EXPECT_FALSE(shown(kOffer));
    EXPECT_FALSE(shown(kHintBtn));
    EXPECT_TRUE(shown("/GameCanvas/PlayScreen"));

    Hints::hintConter3 = Hints::kChapter3HunterTarget;
    hints().HintsChap3();
    EXPECT_EQ(rootsNamed("HintMarker"), 2);

    // Well past 40, the last target index.
    Hints::hintConter3 = 50;
    hints().WatchHintVdeo();
    hints().HintsChap3();
    EXPECT_EQ(rootsNamed("HintMarker"), 2);
    EXPECT_TRUE(shown(kOffer)) << "outside the targets the offer stays until no-thanks";
    EXPECT_FALSE(shown(kHintBtn));
}

TEST_F(HintsTest, TheReadOutShowsWholeMetresBetweenItsEnds) {
    startChapter(1);
    engine::GameObject& end = scenes().activeScene()->createObject("ReadOutEnd");
    hints().finalDisPont = end.transform();
    const glm::vec3 from = hints().startDist->position();
    // Fractions are cut off, not rounded: 3.9 reads 3m and 12.5 reads 12m. The end moves along one
    // axis only, so the distance equals the metres given.
    for (auto [metres, text] : {std::pair{0.0f, "0m"}, std::pair{3.9f, "3m"}, std::pair{12.5f, "12m"}}) {
        end.transform().setPosition(from + glm::vec3(metres, 0.0f, 0.0f));
        step();
        EXPECT_EQ(hints().finalDistTxt->text, text) << metres;
    }
}

} // namespace
