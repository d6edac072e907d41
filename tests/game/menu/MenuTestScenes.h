/*
 * Writes a small set of scene files into a temporary folder and points the engine at it, so menu
 * cases run on real loading code with little content. The constructor fills the folder and
 * registers it, a case may then replace a scene with writeScene, and a load reads the result.
 * Objects are afterwards reached by path, and the destructor deletes the folder. The member
 * functions are defined in the header and marked inline, so several test sources can include it
 * without clashing definitions.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "support/GameFixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace menu_testing {

// A scene folder of the game's four scenes in miniature: a menu with every element the menu controller
// drives, and chapter, chapter-3 and intro scenes small enough to tell apart by build index.
class MenuSceneFixture : public game_testing::GameFixture {
protected:
    // GoogleTest builds a new fixture object for each case, so a scene replaced in one case does
    // not reach the next.
    MenuSceneFixture();
    ~MenuSceneFixture() override;

    // Replaces one scene of the folder (a scene name of the build list) with the given objects array.
    void writeScene(const std::string& name, const std::string& objectsJson);
    // Looks the path up anew on each call in what is loaded at that moment, so call it after the
    // load. Nested objects need their parents in the path, as in "/LangList/Entries/En".
    engine::GameObject& object(const std::string& path);
    // The chapter scenes hold a single object each, so a case can tell by this number which scene
    // a button led to.
    int activeBuildIndex() { return scenes().activeBuildIndex(); }
    // Menu start-up: the scene start, then the connecting bar's 3 s and its 20 frames.
    void loadMenuAndConnect();

    // Set once by the constructor. writeScene writes below it and the destructor deletes it with
    // all its contents, so a case must not point it at another folder.
    std::filesystem::path root_;
};

// The menu scene in miniature: every element the menu controller drives, under the names the tests use.
inline const char* const kMenuObjects = R"([
  {"id": 1, "name": "MainCamera", "tag": "MainCamera", "position": [0, 1.6, -8]},
  {"id": 2, "name": "MenuController", "components": [{"type": "Menu_S",
      "MenuItems": [10, 11, 12, 13, 14, 15, 16, 17],
      "SoundOn": 20, "SoundOff": 21, "musicOn": 22, "musicOff": 23,
      "rpDialogue": 24, "raDialogue": 25, "rpBtn": 26, "raBtn": 27,
      "child": 30, "enemy": 31, "chasingSondSrce": 32, "skipBtnAtMenu": 33,
      "GameSound": 3, "GameMusic": 4, "chapters": [40, 41, 42],
      "trchStyPnts": [50, 51, 52, 53, 54], "trchLookPnts": [55, 56, 57, 58, 59],
      "barFiller": 60, "cnnctNetBar": 61, "mainCam": 1, "walkerToLook": 62,
      "lock_": 63, "pricing": 64, "unlockTorchBtn": 65, "cnfrmUnlockBtn": 66, "torchCam": 69,
      "ButtonSound": "click", "lang_List": 70, "allMsgs": [80, 81, 82, 83, 84],
      "coins": 85, "pricingTxt": 86}],
   "children": [
     {"id": 3, "name": "Sfx", "components": [{"type": "AudioSource", "volume": 1, "playOnAwake": false}]},
     {"id": 4, "name": "Music", "components": [{"type": "AudioSource", "enabled": false, "volume": 0.7}]}]},
  {"id": 10, "name": "Panel0", "active": false}, {"id": 11, "name": "Panel1", "active": false},
  {"id": 12, "name": "Panel2", "active": false}, {"id": 13, "name": "Panel3", "active": false},
  {"id": 14, "name": "Panel4", "active": false}, {"id": 15, "name": "Panel5", "active": false},
  {"id": 16, "name": "Panel6", "active": false}, {"id": 17, "name": "Panel7"},
  {"id": 20, "name": "SoundOn"}, {"id": 21, "name": "SoundOff", "active": false},
  {"id": 22, "name": "MusicOn"}, {"id": 23, "name": "MusicOff", "active": false},
  {"id": 24, "name": "RpDialogue"}, {"id": 25, "name": "RaDialogue", "active": false},
  {"id": 26, "name": "RpBtn"}, {"id": 27, "name": "RaBtn"},
  {"id": 30, "name": "Child", "position": [0, 0, 0], "components": [
     {"type": "Animation", "clips": [{"name": "Walk", "length": 1, "wrap": "loop", "tracks": []}]},
     {"type": "PatrolBehavior", "enabled": false, "runners": 34, "cam2ndPos": 35, "seeSaw": 36,
      "atSkipViewPoint": 37, "patrolPoints": [38, 39], "patrolWalkAnimationList": ["Walk"]}]},
  {"id": 31, "name": "Enemy", "position": [0, 0, 9], "components": [
     {"type": "Animation", "clips": [{"name": "Walk", "length": 1, "wrap": "loop", "tracks": []}]},
     {"type": "PatrolBehavior", "enabled": false, "runners": 34, "cam2ndPos": 35, "seeSaw": 36,
      "atSkipViewPoint": 37, "patrolPoints": [38, 39], "patrolWalkAnimationList": ["Walk"]}]},
  {"id": 32, "name": "ChaseAudio", "components": [{"type": "AudioSource", "enabled": false}]},
  {"id": 33, "name": "SkipBtnAtMenu", "active": false},
  {"id": 34, "name": "Runners"}, {"id": 35, "name": "Cam2ndPos", "position": [4.5, 2.2, -6.5]},
  {"id": 36, "name": "SeeSaw", "active": false}, {"id": 37, "name": "AtSkipViewPoint", "position": [0, 0, 12]},
  {"id": 38, "name": "Point0", "position": [0, 0, -2]}, {"id": 39, "name": "Point1", "position": [-3, 0, -5]},
  {"id": 40, "name": "Chapter1", "components": [{"type": "Button", "transition": "None"}]},
  {"id": 41, "name": "Chapter2", "components": [{"type": "Button", "transition": "None"}]},
  {"id": 42, "name": "Chapter3", "components": [{"type": "Button", "transition": "None"}]},
  {"id": 50, "name": "Stay0", "position": [100, 1, -1]}, {"id": 51, "name": "Stay1", "position": [101.5, 1, -1]},
  {"id": 52, "name": "Stay2", "position": [103, 1, -1]}, {"id": 53, "name": "Stay3", "position": [104.5, 1, -1]},
  {"id": 54, "name": "Stay4", "position": [106, 1, -1]},
  {"id": 55, "name": "Look0", "position": [100, 1, 0]}, {"id": 56, "name": "Look1", "position": [101.5, 1, 0]},
  {"id": 57, "name": "Look2", "position": [103, 1, 0]}, {"id": 58, "name": "Look3", "position": [104.5, 1, 0]},
  {"id": 59, "name": "Look4", "position": [106, 1, 0]},
  {"id": 60, "name": "LoadFill", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": 61, "name": "ConnectFill", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": 62, "name": "LookTarget", "position": [0, 1, 0]},
  {"id": 63, "name": "Lock"}, {"id": 64, "name": "Pricing"}, {"id": 65, "name": "Buy"},
  {"id": 66, "name": "Select", "components": [{"type": "Button"}], "children": [
     {"id": 67, "name": "SelectFace"}, {"id": 68, "name": "SelectedFace", "active": false}]},
  {"id": 69, "name": "TorchCam", "position": [90, 5, -10]},
  {"id": 70, "name": "LangList", "components": [
     {"type": "Animation", "playAutomatically": false,
      "clips": [{"name": "Shuttering", "length": 0.583, "wrap": "once", "tracks": []}]}],
   "children": [{"id": 71, "name": "Backdrop"},
     {"id": 72, "name": "Entries", "children": [
       {"id": 73, "name": "En"}, {"id": 74, "name": "Es"}, {"id": 75, "name": "Fr"}, {"id": 76, "name": "De"},
       {"id": 77, "name": "Pt"}, {"id": 78, "name": "Ru"}, {"id": 79, "name": "Id"}]}]},
  {"id": 80, "name": "Msg0", "active": false, "components": [{"type": "Animation", "playAutomatically": false,
     "clips": [{"name": "Not Enough Coins", "length": 2, "wrap": "once", "tracks": []}]}]},
  {"id": 81, "name": "Msg1", "active": false, "components": [{"type": "Animation", "playAutomatically": false,
     "clips": [{"name": "Not Enough Coins", "length": 2, "wrap": "once", "tracks": []}]}]},
  {"id": 82, "name": "Msg2", "active": false, "components": [{"type": "Animation", "playAutomatically": false,
     "clips": [{"name": "Not Enough Coins", "length": 2, "wrap": "once", "tracks": []}]}]},
  {"id": 83, "name": "Msg3", "active": false, "components": [{"type": "Animation", "playAutomatically": false,
     "clips": [{"name": "Not Enough Coins", "length": 2, "wrap": "once", "tracks": []}]}]},
  {"id": 84, "name": "Msg4", "active": false, "components": [{"type": "Animation", "playAutomatically": false,
     "clips": [{"name": "Not Enough Coins", "length": 2, "wrap": "once", "tracks": []}]}]},
  {"id": 85, "name": "Coins", "components": [{"type": "Text"}]},
  {"id": 86, "name": "PriceText", "components": [{"type": "Text"}]}
])";

inline MenuSceneFixture::MenuSceneFixture() {
    // One counter serves the whole test program, even when several sources include this header,
    // because a static local of an inline function is shared between them.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("hh-menu-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Creates the root folder as well as `prefabs`. It has to come before the writes, because an
    // ofstream does not create folders and by default reports a failed open only through its
    // state, without throwing.
    std::filesystem::create_directories(root_ / "prefabs");
    // Each of the four names listed here gets a file of the same name below. A scene added to this
    // list needs its own writeScene call too.
    std::ofstream(root_ / "build.json")
        << R"({"scenes": ["Menu", "Levels", "Chap3", "Intro"], "layers": {}})";
    // Components refer to objects by the `id` numbers in the same file: "chapters": [40, 41, 42]
    // means Chapter1, Chapter2 and Chapter3. Renumbering an object therefore means changing every
    // reference to it as well.
    writeScene("Menu", kMenuObjects);
    // Ids need to be unique only within one scene file, so 1 is used again here and in the next
    // two. The differing object names show which scene has been loaded.
    writeScene("Levels", R"([{"id": 1, "name": "ChapterScene"}])");
    writeScene("Chap3", R"([{"id": 1, "name": "Chapter3Scene"}])");
    writeScene("Intro", R"([{"id": 1, "name": "IntroDirector", "components": [{"type": "SkipDemo"}]}])");
    // Comes last, when the build list and the four scene files are already on disk.
    useScenes(root_);
}

inline MenuSceneFixture::~MenuSceneFixture() {
    std::error_code ignored;
    // With an error_code the removal reports failure through it and does not throw, which matters
    // in a destructor, where an escaping exception would end the whole test program.
    std::filesystem::remove_all(root_, ignored);
}

inline void MenuSceneFixture::writeScene(const std::string& name, const std::string& objectsJson) {
    // Opening the stream empties an existing file, so the new scene replaces the old one
    // completely. The text is inserted unchecked and must be a whole JSON array: "[]" gives
    // {"objects": []}. The stream closes at the end of the statement, so a load that follows sees
    // the finished file.
    std::ofstream(root_ / (name + ".json")) << "{\"objects\": " << objectsJson << "}";
}

inline engine::GameObject& MenuSceneFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    // Throwing names the bad path and fails the case at once, where a null result would crash at
    // its first use. It also lets the function return a reference.
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

inline void MenuSceneFixture::loadMenuAndConnect() {
    load("Menu");
    // The waiting time has to pass before the bar's frames are counted, so the two steps cannot be
    // swapped.
    stepSeconds(3.0f);
    // The bar takes 20 frames, and 22 leaves two to spare for the change that follows a full bar.
    // If the bar is given more frames, this number must grow with it, since nothing here checks
    // that the menu has finished connecting.
    step(22);
}

} // namespace menu_testing
