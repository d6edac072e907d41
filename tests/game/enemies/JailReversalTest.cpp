// The reversal after a capture: what every path puts back, which of the five paths runs, and what the jail
// paths restore for the tries left.
#include "ads/Hints.h"
#include "enemies/dogAreaAmb.h"
#include "enemies/support/HuntSceneFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/WayPointerController.h"
#include "menu/Menu_S.h"

namespace {

using game::DogAttack;
using game::RayCastingObjects;

class JailReversalTest : public game_testing::HuntSceneFixture {
protected:
    // The chapter objects are added after the start because they belong in the scene it loads.
    void start(int chapter) {
        startChapter(chapter);
        addChapterObjects();
    }
    engine::GameObject& door(std::size_t index) { return object("/Door" + std::to_string(index)); }
    // The objects are named by the given name and an index from 0, and start hidden, so one found
    // active was shown by the code under test.
    std::vector<engine::Handle<engine::GameObject>> set(const std::string& name, std::size_t count) {
        std::vector<engine::Handle<engine::GameObject>> objects;
        for (engine::GameObject* made : makeObjects(name, count, false))
            objects.emplace_back(made);
        return objects;
    }
};

// Listed in the order in which they take precedence: the first whose condition holds runs and the
// rest are passed over.
enum class Path { Chapter2Jail, Chapter1Jail, ReloadLater, ReloadNow, RestartInPlace };

// The four inputs that choose the path. Several may hold at once, which is how a row proves the
// precedence.
struct PathCase {
    const char* name;
    int jailCapture; // RayCastingObjects._2ndChapJailCont
    int chapter;
    int caughtAfterKey; // DogAttack.coughtAfterKeyFond
    int doorNineOpened; // Events_Scripts.heIsCmngCntr
    Path path;
};

class ReversalPathTest : public JailReversalTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ReversalPathTest, TheFirstMatchingPathRunsAfterTheCommonPutBack) {
    const PathCase& c = GetParam();
    start(c.chapter);
    RayCastingObjects::_2ndChapJailCont = c.jailCapture;
    // Starting a chapter sets this back to 0, so the row's values have to be written after
    // start().
    DogAttack::coughtAfterKeyFond = c.caughtAfterKey;
    game::Events_Scripts::heIsCmngCntr = c.doorNineOpened;
    // From here to the call the scene is put in the state a catch leaves: catching off, countdown
    // running, the tries screen up and the dog away from its post.
    DogAttack::attackDist = -1.0f;
    DogAttack::tryLeftCounter = 4.0f;
    game::GamePlay::counDownCntroler = 1;
    game::GamePlay::countDown = 3.0f;
    object("/TriesScreen").setActive(true);
    object("/Dog").transform().setPosition(glm::vec3(-5.0f, 0.0f, -5.0f));
    game::WayPointerController::PointerControler = 1;

    // Called directly with no frame after it, so a delayed call or a scene load it asks for is
    // still waiting when the checks look for it.
    dog().ReversGameAtJial();

    // These checks hold for each row, whichever path follows.
    EXPECT_EQ(game::GamePlay::counDownCntroler, 0);
    EXPECT_FLOAT_EQ(game::GamePlay::countDown, 9.0f);
    EXPECT_FLOAT_EQ(DogAttack::attackDist, 2.5f);
    EXPECT_EQ(object("/Dog").transform().position(), object("/DogPost").transform().position());
    EXPECT_FALSE(object("/TriesScreen").activeSelf());
    EXPECT_TRUE(object("/HintButton0").activeSelf());
    EXPECT_FALSE(object("/HintMarker0").activeSelf());
    EXPECT_TRUE(object("/Disc0").activeSelf());

    // Each path leaves its own mark. Comparing the mark with the expected path checks both
    // directions: it has to be there for its own row and missing from the others.
    EXPECT_EQ(game::Hints::hintController == 1 && game::dogAreaAmb::reduceActDist4dog == 1,
              c.path == Path::Chapter2Jail);
    EXPECT_EQ(RayCastingObjects::swichsCounter == 1 && RayCastingObjects::discHandler == 1,
              c.path == Path::Chapter1Jail);
    // This path puts the work off, so what can be seen is a pending call; the next one asks for
    // the load at once.
    EXPECT_EQ(dog().isInvoking(&DogAttack::CoughtAfterComingMons), c.path == Path::ReloadLater);
    EXPECT_EQ(scenes().pendingLoad().has_value(), c.path == Path::ReloadNow);
    // discHandler tells the restart in place, which leaves 8, from the chapter 1 jail path, which
    // leaves 1.
    EXPECT_EQ(RayCastingObjects::discHandler == 8 && game::FadeManager::fadeIn == 1 &&
                  game::WayPointerController::PointerControler == 0,
              c.path == Path::RestartInPlace);
}

// Rows with extra flags set prove the order. The jail capture wins even in chapter 1, chapter 1
// wins over both later flags, and a catch after the key wins over door nine.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReversalPathTest,
    ::testing::Values(PathCase{"JailCaptureInChapterTwo", 1, 2, 1, 1, Path::Chapter2Jail},
                      PathCase{"JailCaptureWinsInChapterOne", 1, 1, 0, 0, Path::Chapter2Jail},
                      PathCase{"ChapterOne", 0, 1, 1, 1, Path::Chapter1Jail},
                      PathCase{"CaughtAfterTheKey", 0, 2, 1, 1, Path::ReloadLater},
                      PathCase{"AfterDoorNine", 0, 2, 0, 1, Path::ReloadNow},
                      PathCase{"OtherwiseRestart", 0, 2, 0, 0, Path::RestartInPlace}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JailReversalTest, ChapterOneWithTwoTriesShowsTheSecondSetClosesTheDoorsAndTurnsTheSwitchesRed) {
    start(1);
    dog().replaceFindObjs1 = set("SetOne", 2);
    dog().replaceFindObjs2 = set("SetTwo", 2);
    dog().dgGlowBtns = set("GlowSwitch", 1);
    // Both lists hold the same switch, so one object shows what the path does to either list.
    dog().dogGlowBtn = dog().dgGlowBtns;
    // The alpha of 0.6 is there to be recognised later: the red written to the emission has to
    // carry it over from the material's own colour.
    dog().dgGlowBtns[0]->addComponent<engine::MeshRenderer>().setMaterials(
        {engine::Material(glm::vec4(0.2f, 0.3f, 0.4f, 0.6f))});
    DogAttack::tryLeftCounter = 2.0f;
    game::Hints::additer = 4;
    RayCastingObjects::dgDrOpCntr = 3;

    dog().ReversGameAtJial();

    EXPECT_TRUE(object("/SetTwo0").activeSelf());
    EXPECT_TRUE(object("/SetTwo1").activeSelf());
    EXPECT_FALSE(object("/SetOne0").activeSelf());
    // All twelve doors are checked. Doors 7 and 8 are the exceptions, left untagged while the
    // others get the tag Door1.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(door(i).tag(), i == 7 || i == 8 ? "Untagged" : "Door1") << "door " << i;
    // The path adds 4 for two tries, on top of the 4 set above.
    EXPECT_EQ(game::Hints::additer, 8);
    EXPECT_EQ(object("/GlowSwitch0").tag(), "GlowBtns");
    EXPECT_EQ(object("/GlowSwitch0").get<engine::MeshRenderer>().material().getColor("_EmissionColor"),
              glm::vec4(255.0f, 0.0f, 0.0f, 0.6f));
    EXPECT_EQ(RayCastingObjects::dgDrOpCntr, 0);
    EXPECT_EQ(RayCastingObjects::isShowingAD, 0);
}

struct Chapter2JailCase {
    float tries;
    int additerAfter;  // from 10
    // Index of the golden key copy that is used up; the copy after it takes its place.
    int keyUsed;       // -1: none
    const char* shown; // the set shown again, or null
};

class Chapter2JailTest : public JailReversalTest, public ::testing::WithParamInterface<Chapter2JailCase> {};

TEST_P(Chapter2JailTest, TheJailPathSwapsTheGoldenKeyAndShowsTheSetForTheTriesLeft) {
    const Chapter2JailCase& c = GetParam();
    start(2);
    RayCastingObjects::_2ndChapJailCont = 1;
    dog().replaceFindObjsChap2_1 = set("ChapTwoSetOne", 1);
    dog().replaceFindObjsChap2_2 = set("ChapTwoSetTwo", 3);
    dog().replaceFindObjsChap2_3 = set("ChapTwoSetThree", 4);
    dog().goldenKeyReplecates = set("GoldenKey", 4);
    // The first copy stands for the key in play; the other three wait hidden.
    dog().goldenKeyReplecates[0]->setActive(true);
    DogAttack::tryLeftCounter = c.tries;
    game::Hints::additer = 10;

    dog().ReversGameAtJial();
    // One frame passes before the lookups, so a copy the path has removed is gone from the scene
    // by then.
    step();

    EXPECT_EQ(game::Hints::additer, c.additerAfter);
    for (int key = 0; key < 4; ++key) {
        engine::GameObject* copy = scenes().findByPath("/GoldenKey" + std::to_string(key));
        // Exactly the used copy may be missing. With -1 no index matches, so all four have to be
        // there.
        EXPECT_EQ(copy == nullptr, key == c.keyUsed) << "copy " << key;
        // With three tries copy 0 goes and copy 1 is shown and put in hint slot 21; with one try
        // copy 2 goes and copy 3 follows.
        if (c.keyUsed >= 0 && key == c.keyUsed + 1) {
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->activeSelf());
            EXPECT_EQ(object("/Hints").get<game::Hints>().hintObjects[21].get(), copy);
        }
    }
    // One object stands for each set, and its name has to begin with the shown set's name. A null
    // set is tested first and means that all three stay hidden.
    for (const char* name : {"ChapTwoSetOne0", "ChapTwoSetTwo1", "ChapTwoSetThree1"})
        EXPECT_EQ(object(std::string("/") + name).activeSelf(),
                  c.shown && std::string(name).find(c.shown) == 0)
            << name;
    for (std::size_t i : {10u, 11u})
        EXPECT_EQ(door(i).tag(), "Door1");
    EXPECT_FALSE(object("/Panel15").activeSelf());

    // Three seconds on the key boxes of the shown sets go, whatever the tries.
    EXPECT_TRUE(dog().isInvoking(&DogAttack::KeyBoxes2False));
    stepSeconds(3.1f);
    // The last object of each set is checked: sizes of 1, 3 and 4 give the indexes 0, 2 and 3.
    EXPECT_FALSE(object("/ChapTwoSetOne0").activeSelf());
    EXPECT_FALSE(object("/ChapTwoSetTwo2").activeSelf());
    EXPECT_FALSE(object("/ChapTwoSetThree3").activeSelf());
}

// Three, two and one tries add 5, 8 and 14 to the starting 10. Four and zero match no set, so the
// hints, the keys and the sets stay as they were.
INSTANTIATE_TEST_SUITE_P(Tries, Chapter2JailTest,
                         ::testing::Values(Chapter2JailCase{3.0f, 15, 0, "ChapTwoSetOne"},
                                           Chapter2JailCase{2.0f, 18, 1, "ChapTwoSetTwo"},
                                           Chapter2JailCase{1.0f, 24, 2, "ChapTwoSetThree"},
                                           Chapter2JailCase{4.0f, 10, -1, nullptr},
                                           Chapter2JailCase{0.0f, 10, -1, nullptr}));

TEST_F(JailReversalTest, RestartLoadsTheSceneOfPlay) {
    start(1);
    // The scene to load is taken from this index, so the test picks one by name and expects the
    // same index in the request. No frame follows, so the load is still pending when it is read.
    game::GamePlay::my_Scene = scenes().folder().buildIndexOf("Chap3");
    dog().RestartComplete();
    ASSERT_TRUE(scenes().pendingLoad().has_value());
    EXPECT_EQ(*scenes().pendingLoad(), game::GamePlay::my_Scene);
}

} // namespace
