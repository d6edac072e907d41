#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec4.hpp>
#include <vector>

namespace game {

class GamePlay;

// The chapter scene's event panels and objective disc: the objective and message panels, the intro's skip
// button and cameras, the torch switch, the blood overlay of a hit, and the completion of chapter 1 when the
// player reaches its end point.
//
// Where its operations are:
//   Events_Scripts.cpp             the hooks (scene start, end point, blood fade), the class table
//   Events_Scripts_Panels.cpp      the disc's panels: pop-out, pop-in, closing them, the first objective
//   Events_Scripts_Completion.cpp  chapter 1's completion: its messages and the return to the menu
//   Events_Scripts_Controls.cpp    the torch switch and the intro's skip
class Events_Scripts : public engine::Behaviour {
public:
    // Panels of Discriptions, by index.
    static constexpr int kFirstObjectivePanel = 1;
    static constexpr int kLockedDoorPanel = 2;
    static constexpr int kChapterCompletePanel = 3;
    static constexpr int kBackToMenuPanel = 4;
    static constexpr int kHeIsComingPanel = 5;
    static constexpr int kCellPanel = 9;
    static constexpr int kUseYourKeyPanel = 26;
    // Objectives 3 to 18 show the panel 7 places further on.
    static constexpr int kObjectivePanelOffset = 7;
    static constexpr int kLastObjective = 18;
    // camSwicthes: the intro cameras, then the camera of play.
    static constexpr int kIntroCameraCount = 3;
    static constexpr int kPlayCamera = 3;
    static constexpr int kChapterCoins = 100;
    // The blood overlay's alpha drops this much per frame, not per second.
    static constexpr float kBloodFadeStepPerFrame = 0.01f;

    // The intro's skip button.
    engine::Handle<engine::GameObject> skipBtn;
    // The intro cameras (0 to 2), then the camera of play (3).
    std::vector<engine::Handle<engine::GameObject>> camSwicthes;
    // Objective and message panels by index.
    std::vector<engine::Handle<engine::GameObject>> Discriptions;
    // The blood overlay's colour as it fades; taken from its image when the scene starts.
    glm::vec4 _color{1.0f};
    // The disc's pop-in button, shown when the intro is skipped.
    engine::Handle<engine::GameObject> discPopIn;
    engine::Handle<engine::GameObject> discPopOut;
    // The disc with its buttons.
    engine::Handle<engine::GameObject> discOuter;
    // The blood overlay shown when the player is hit; it carries a UI image.
    engine::Handle<engine::GameObject> hitBlodImg;
    engine::Handle<engine::Transform> player;
    // Chapter 1's end point.
    engine::Handle<engine::Transform> jailPoint;
    engine::Handle<engine::Transform> enmyRoomPoint;
    // 1 once the first chapter-complete message has shown.
    static inline int discCounter = 0;
    // The objective number taken at the latest pop-out.
    static inline int discHandlerThis = 0;
    // 1: torch on; 0: torch off.
    static inline int torchOnOff = 0;
    // 1 once door 9 has been opened.
    static inline int heIsCmngCntr = 0;
    // 1 while the blood overlay fades out.
    static inline int bloodScrnContr = 0;
    // Reaching the jail point within this distance completes the chapter; -1 never does.
    static inline float jailCounter = 0.0f;
    engine::Handle<GamePlay> gmply;

    void Start() override;
    void Update() override;

    // Panels.
    void OnClick_DiscPopIN();
    void OnClick_DiscPopOut();
    void Onclick_Close_All_Events();
    void OnclickDiscriptions();

    // Chapter 1's completion; reached through scheduled calls.
    void Chapter_Completed();
    void Onclick_Close_Disc();
    void ReturningToMenu();

    // The torch button and the intro's skip.
    void OnclickTorchTurn_ONOFF();
    void Onclick_Skip(int val);

private:
    // The panel an objective number pops out, or -1 for none.
    static int objectivePanel(int objective);
    void showPanel(int index);
    void hideAllPanels();

    void introCamerasLookAtTheIntroObject();
    void completeChapterAtTheEndPoint();
    void fadeBloodOverlay();
};

} // namespace game
