// Chapter 1 played headless from a fresh data directory by examples/chapter1/walkthrough.txt, the player
// moved only by the stick, by turning to face things and by taps: each step of the key-and-door chain is
// read back from the answers of the one run.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>
#include <map>
#include <memory>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kFrontDoor = R"(obj "/House/Doors/FrontDoor Doorway/FrontDoor Way/FrontDoor")";
const std::string kCellDoor = R"(obj "/House/Doors/CellA_Door Doorway/CellA_Door Way/CellA_Door")";
const std::string kSwitches = "s";
const std::string kDoorKey = "dc";
const std::string kObjective = "dH";

class ChapterOneWalkthrough : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = std::make_unique<ConsoleRun>(std::filesystem::path(HH_SOURCE_DIR) / "examples" / "chapter1" /
                                            "walkthrough.txt");
    }
    static void TearDownTestSuite() { run_.reset(); }

    static std::string answer(const std::string& command, int nth = 1) {
        return run_->answerTo(command, nth);
    }
    // The nth reading of one of the hub's counters, by its short name.
    static std::string counter(const std::string& name, int nth) {
        static const std::map<std::string, std::string> fields{
            {kSwitches, "swichsCounter"}, {kDoorKey, "door_Controller"}, {kObjective, "discHandler"}};
        return answer("get RayCastingObjects." + fields.at(name), nth);
    }
    static std::string value(int v) { return R"({"ok":true,"value":)" + std::to_string(v) + "}"; }
    static std::string paths(const std::string& list) { return R"({"ok":true,"paths":[)" + list + "]}"; }
    static std::string transcript() { return run_->transcript(); }

    static std::unique_ptr<ConsoleRun> run_;
};

std::unique_ptr<ConsoleRun> ChapterOneWalkthrough::run_;

TEST_F(ChapterOneWalkthrough, EveryCommandIsAnswered) {
    ASSERT_EQ(run_->exitCode(), 0) << run_->errors();
    EXPECT_THAT(transcript(), Not(HasSubstr(R"("ok":false)"))) << transcript();
    EXPECT_THAT(transcript(), Not(HasSubstr("->  \n"))) << transcript();
}

TEST_F(ChapterOneWalkthrough, KeyOneShowsTheKeyPromptAndTheFrontDoorTheDoorPrompt) {
    EXPECT_EQ(answer("scene", 2), R"({"ok":true,"name":"Levels","index":1})");
    EXPECT_EQ(answer("find name PlayScreen"), paths(R"("/GameCanvas/PlayScreen")"));
    EXPECT_EQ(counter(kSwitches, 1), value(0));
    EXPECT_THAT(answer("ray"), HasSubstr(R"("path":"/Ch1Root/Keys/K1","tag":"key1")"));
    EXPECT_EQ(answer("find name handgui"), paths(R"("/GameCanvas/PlayScreen/handgui")"));
    EXPECT_EQ(counter(kSwitches, 2), value(1));
    EXPECT_EQ(counter(kDoorKey, 2), value(1));
    EXPECT_EQ(answer("find name handgui", 2), paths(""));
    EXPECT_THAT(answer("ray", 2), HasSubstr(R"("tag":"Door1")"));
    EXPECT_EQ(answer("find name doorgui"), paths(R"("/GameCanvas/PlayScreen/doorgui")"));
}

TEST_F(ChapterOneWalkthrough, TheFrontDoorCaptureEndsWithThePlayerInTheJailAndTheControlsBack) {
    // The tap: the door opens, the key is spent, the play screen gives way to the chase camera.
    EXPECT_EQ(counter(kDoorKey, 3), value(-1));
    EXPECT_EQ(counter(kObjective, 2), value(1));
    EXPECT_EQ(answer("find name PlayScreen", 2), paths(""));
    EXPECT_EQ(answer("find name ChaseCam"), paths(R"("/Devices/ChaseCam")"));
    EXPECT_THAT(answer(kFrontDoor, 1), HasSubstr(R"("rotation":[0.0,265.0,0.0])"));
    // 13.2 s after the tap: in Cell A under the black screen; at 16.2 s the fade has lifted.
    EXPECT_THAT(answer("obj /Player", 2), HasSubstr(R"("position":[-11.5,-4.0,6.0])"));
    EXPECT_EQ(answer("find name PlayScreen", 3), paths(""));
    EXPECT_EQ(answer("find name PlayScreen", 4), paths(R"("/GameCanvas/PlayScreen")"));
    EXPECT_EQ(answer("get /Player/MainCamera Camera.enabled"), R"({"ok":true,"value":true})");
    EXPECT_EQ(counter(kSwitches, 3), value(1));
    // The front door swung shut and stays out of the chain.
    EXPECT_THAT(answer(kFrontDoor, 2), HasSubstr(R"("tag":"Untagged")"));
    EXPECT_THAT(answer(kFrontDoor, 2), HasSubstr(R"("rotation":[0.0,0.0,0.0])"));
}

TEST_F(ChapterOneWalkthrough, TheCellDoorHalfOpensOnKeyTwoAndOpensOnKeyThreeSeenThroughTheGap) {
    EXPECT_THAT(answer("ray", 3), HasSubstr(R"("path":"/Ch1Root/Keys/K2","tag":"key1")"));
    EXPECT_EQ(counter(kSwitches, 4), value(2));
    EXPECT_EQ(counter(kDoorKey, 5), value(2));
    // Door 2: half open, still a door to tap; the rack comes out on its pillar.
    EXPECT_EQ(counter(kDoorKey, 6), value(-1));
    EXPECT_EQ(counter(kObjective, 3), value(2));
    EXPECT_THAT(answer(kCellDoor, 1), HasSubstr(R"("tag":"Door1")"));
    EXPECT_THAT(answer(kCellDoor, 1), HasSubstr(R"("rotation":[0.0,30.0,0.0])"));
    EXPECT_EQ(answer("find name KeyRack3"), paths(R"("/Ch1Root/Keys/KeyRack3")"));
    // Key 3 from inside the cell, past the leaf.
    EXPECT_THAT(answer("ray", 5), HasSubstr(R"("path":"/Ch1Root/Keys/KeyRack3/K3","tag":"key1")"));
    EXPECT_EQ(answer("find name handgui", 4), paths(R"("/GameCanvas/PlayScreen/handgui")"));
    EXPECT_EQ(counter(kSwitches, 5), value(3));
    // Door 3: fully open and untagged, the rack put away, the objective screen 2 s later.
    EXPECT_EQ(counter(kDoorKey, 8), value(-1));
    EXPECT_EQ(counter(kObjective, 4), value(3));
    EXPECT_EQ(answer("find name PlayScreen", 5), paths(""));
    EXPECT_EQ(answer("find name KeyRack3", 2), paths(""));
    EXPECT_EQ(answer("find name objectveClear"), paths(""));
    EXPECT_EQ(answer("find name objectveClear", 2), paths(R"("/ScreensCanvas/objectveClear")"));
    EXPECT_THAT(answer(kCellDoor, 2), HasSubstr(R"("tag":"Untagged")"));
    EXPECT_THAT(answer(kCellDoor, 2), HasSubstr(R"("rotation":[0.0,95.0,0.0])"));
}

TEST_F(ChapterOneWalkthrough, ContinueOnTheObjectiveScreenGivesThePlayScreenAndTheDogBack) {
    EXPECT_EQ(answer("find class DogAttack"), paths(""));
    EXPECT_EQ(answer("find name objectveClear", 3), paths(""));
    EXPECT_EQ(answer("find name PlayScreen", 6), paths(R"("/GameCanvas/PlayScreen")"));
    EXPECT_EQ(answer("find class DogAttack", 2), paths(R"("/DogRoot/Dog")"));
}

TEST_F(ChapterOneWalkthrough, ThreeTapsOnEachJailButtonUnlockTheStoreroomDoor) {
    EXPECT_EQ(answer("find name jailGlowHand1"), paths(R"("/GameCanvas/PlayScreen/jailGlowHand1")"));
    EXPECT_EQ(answer("get JailGlowBtns.y1"), value(1));
    EXPECT_THAT(answer("get /Ch1Root/JailRoom/JB1 MeshRenderer.materials"), HasSubstr("[0.0,180.0,0.0,1.0]"));
    EXPECT_THAT(answer("get /Ch1Root/JailRoom/JB2 MeshRenderer.materials"), HasSubstr("[0.0,0.0,180.0,1.0]"));
    EXPECT_THAT(answer("get /Ch1Root/JailRoom/JB3 MeshRenderer.materials"), HasSubstr("[180.0,0.0,0.0,1.0]"));
    EXPECT_EQ(answer("get JailGlowBtns.y2"), value(1));
    EXPECT_EQ(answer("get JailGlowBtns.y3"), value(1));
    // The unlock clears y1 so that it runs once.
    EXPECT_EQ(answer("get JailGlowBtns.y1", 2), value(0));
    EXPECT_EQ(counter(kObjective, 5), value(4));
    EXPECT_EQ(answer("find name open"), paths(R"("/Ch1Root/JailRoom/JailLock/open")"));
    EXPECT_THAT(answer(R"(obj "/House/Doors/JailRoomDoor Doorway/JailRoomDoor Way/JailRoomDoor")"),
                HasSubstr(R"("rotation":[0.0,355.0,0.0])"));
}

TEST_F(ChapterOneWalkthrough, TheFourthCrateDropsKeyFour) {
    const std::string crates =
        R"("/Ch1Root/Storeroom/Crate1","/Ch1Root/Storeroom/Crate2","/Ch1Root/Storeroom/Crate3",)"
        R"("/Ch1Root/Storeroom/Crate4")";
    EXPECT_EQ(answer("find tag Others2Distruct"), paths(crates));
    EXPECT_EQ(answer("find name hand2Distruct"), paths(R"("/GameCanvas/PlayScreen/hand2Distruct")"));
    EXPECT_EQ(answer("get RayCastingObjects.keyFondContr"), value(1));
    EXPECT_EQ(answer("get RayCastingObjects.keyFondContr", 2), value(3));
    EXPECT_EQ(answer("find name ClueMark"), paths(R"("/Ch1Root/Storeroom/ClueMark")"));
    EXPECT_EQ(answer("find name HiddenKey"), paths(""));
    EXPECT_EQ(answer("find tag Others2Distruct", 3), paths(""));
    EXPECT_EQ(answer("get RayCastingObjects.keyFondContr", 3), value(4));
    EXPECT_EQ(counter(kSwitches, 6), value(3));
    EXPECT_EQ(answer("find name HiddenKey", 2), paths(R"("/Ch1Root/Storeroom/HiddenKey")"));
    EXPECT_EQ(counter(kSwitches, 7), value(4));
    EXPECT_EQ(counter(kDoorKey, 9), value(4));
}

TEST_F(ChapterOneWalkthrough, KeyFourOpensTheStairDoorAndTheThirdSwitchTheYardDoor) {
    // Door 4 at the top of the cellar stairs: the carried key is put away, the objective screen follows.
    EXPECT_THAT(answer("ray", 15), HasSubstr(R"("path":"/House/Doors/CellarStairDoor Doorway)"));
    EXPECT_EQ(counter(kDoorKey, 10), value(-1));
    EXPECT_EQ(counter(kObjective, 6), value(5));
    EXPECT_EQ(answer("find name HiddenKey", 3), paths(""));
    EXPECT_EQ(answer("find name objectveClear", 4), paths(R"("/ScreensCanvas/objectveClear")"));
    EXPECT_EQ(answer("find name PlayScreen", 7), paths(R"("/GameCanvas/PlayScreen")"));
    // The utility room: each press counts, lights its switch green and takes its tag.
    EXPECT_EQ(answer("find name glowHand"), paths(R"("/GameCanvas/PlayScreen/glowHand")"));
    EXPECT_EQ(answer("get RayCastingObjects.dgDrOpCntr"), value(1));
    EXPECT_THAT(answer(R"(obj "/Ch1Root/Utility/DS1/Glow Switch Dog")"), HasSubstr(R"("tag":"Untagged")"));
    EXPECT_EQ(answer("get RayCastingObjects.dgDrOpCntr", 2), value(2));
    EXPECT_EQ(answer("get RayCastingObjects.dgDrOpCntr", 3), value(3));
    EXPECT_EQ(answer("get RayCastingObjects.dogyLokrCnter"), value(3));
    EXPECT_EQ(counter(kObjective, 7), value(6));
    EXPECT_EQ(answer("find tag GlowBtns", 2), paths(""));
    // The yard door stands open with its padlock undone; Continue gives the play back.
    EXPECT_EQ(answer("find name objectveClear", 5), paths(R"("/ScreensCanvas/objectveClear")"));
    EXPECT_THAT(answer(R"(obj "/House/Doors/YardDoor Doorway/YardDoor Way/YardDoor")"),
                HasSubstr(R"("rotation":[0.0,265.0,0.0])"));
    EXPECT_THAT(answer("find name open", 2), HasSubstr("/YardPadlock/open"));
    EXPECT_EQ(answer("find name objectveClear", 6), paths(""));
    EXPECT_EQ(answer("find name PlayScreen", 9), paths(R"("/GameCanvas/PlayScreen")"));
    EXPECT_EQ(counter(kSwitches, 8), value(4));
}

} // namespace
