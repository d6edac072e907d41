#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

// Chapter 2's completion point, on the trigger volume by the car. Once the last door step has armed it, the
// player who comes within `finalDist` of it, or walks into its volume, clears the chapter: the third chapter
// button unlocks, 100 coins are paid, the level falls silent, three closing panels alternate with blank
// pauses and the menu loads.
class GameComplete : public engine::Behaviour {
public:
    // Panels of Events_Scripts.Discriptions shown on the way out.
    static constexpr int kGotOutPanel = 6;
    static constexpr int kChapterCompletePanel = 7;
    static constexpr int kNextChapterPanel = 8;
    static constexpr int kChapterCoins = 100;
    static constexpr int kDisarmed = -1;

    // Step of the closing-panel sequence.
    static inline int counter = 0;
    // Arming distance: -1 disarmed, 2 once armed.
    static inline int finalDist = kDisarmed;
    engine::Handle<engine::Transform> finalPlayer;
    engine::Handle<engine::Transform> gameCompCube;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Finalizing();
    // Reached from the frame test, the volume and scheduled calls.
    void GameClear();
    void DiscriptionSwitchTo();
    void DiscriptionSwitchFrom();
    void Finished();

private:
    // Only the last door step arms the point, with a positive distance.
    static bool armed() { return finalDist > 0; }

    void showPanel(int index);
    void hideAllPanels();
};

} // namespace game
