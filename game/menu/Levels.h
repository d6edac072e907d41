#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// The chapter scene's set-up: shows the chosen chapter's level and, for chapter 2, locks the doors for a
// moment, places the player and opens the chapter's first objective.
class Levels : public engine::Behaviour {
public:
    static constexpr int kBabyDoor = 13;
    static constexpr int kChapter2ObjectivePanel = 15;
    static constexpr float kBabyDoorDelaySeconds = 5.0f;
    static constexpr float kControlsDelaySeconds = 5.0f;
    static constexpr float kChapter1JailDistance = 1.3f;
    static constexpr float kJailPointOff = -1.0f;

    std::vector<engine::Handle<engine::GameObject>> lvls;
    std::vector<engine::Handle<engine::GameObject>> playPositions;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> mainCamL2;
    engine::Handle<engine::GameObject> skipBtnL2;
    // First chapter-2 door: 1 after the chapter-2 set-up, 2 once the glow-switch puzzle has opened it; 0 in
    // chapter 1.
    static inline int doorOpnrCntr = 0;

    void Start() override;

    void OnclickL2_GuiOpen();
    // Reached through scheduled calls.
    void Setting_GUi_Up();
    void TaggingBabyDoor();

private:
    void bakeChapterNavigation();
    void setUpChapter2();
    void switchMusicSource(std::size_t index, bool on);
};

} // namespace game
