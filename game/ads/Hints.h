#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace game {

// Hints bought with a rewarded video. The hint button opens an offer; when the video the offer asked for
// completes, the reward dispatch calls back here and the current target gets a marker and the distance
// meter. Chapters 1 and 2 find their target from the progression step plus an offset the story moves;
// chapter 3 from a counter of its own, and leaves a copy of the marker at every place it hinted.
class Hints : public engine::Behaviour {
public:
    static constexpr int kChapter1 = 1;
    // Chapters 2 and 3 start their targets after chapter 1's seventeen.
    static constexpr int kLaterChapterOffset = 11;
    // From this progression step on, chapter 1 places no more markers.
    static constexpr int kLastMarkedChapter1Step = 5;
    // The slot of the golden key: the key in place once the chapter's objects have settled.
    static constexpr std::size_t kGoldenKeySlot = 21;
    static constexpr float kGoldenKeySlotDelaySeconds = 3.0f;
    static constexpr float kNoVideoMessageSeconds = 2.0f;
    // Chapter 3's target that stands for the chosen hunter: only the pointer finds it.
    static constexpr int kChapter3HunterTarget = 3;

    std::vector<engine::Handle<engine::GameObject>> hintObjects;
    engine::Handle<engine::GameObject> hintParticleEffct;
    // The marker as a template, for the copies chapter 3 leaves behind (a live object cannot be copied).
    std::shared_ptr<const engine::Prefab> hintParticleCopy;
    engine::Handle<engine::GameObject> hintBtn;
    engine::Handle<engine::GameObject> wachintSccreen;
    engine::Handle<engine::GameObject> no_vedio_availbe;
    // Distance read-out between startDist and finalDisPont.
    engine::Handle<engine::Text> finalDistTxt;
    engine::Handle<engine::Transform> startDist;
    engine::Handle<engine::Transform> finalDisPont;
    // The progression step taken when a hint is granted; with additer, the target index of chapters 1 and 2.
    static inline int hintCounter = 0;
    // 1: hints of chapters 1 and 2 place the marker.
    static inline int hintController = 0;
    // Offset added to the hint counter to form the target index in chapters 1 and 2.
    static inline int additer = 0;
    static inline int adCounter = 0;
    // Pending-reward flags: 1 while a hint of chapters 1 and 2 (hint_bool) or of chapter 3 (hint_boolChp3)
    // waits for a completed video.
    static inline int hint_bool = 0;
    static inline int hint_boolChp3 = 0;
    // The target index of chapter 3.
    static inline int hintConter3 = 0;
    static inline int finalDisConter = 0;
    static inline bool RewardShow = false;

    void Start() override;
    void Update() override;

    // The offer: opened by the hint button, closed by its no-thanks button.
    void WatchHintVdeo();
    void OnclickHintNoThanks();
    // The offer's video button, by chapter.
    void RewardVideo();
    void RewardVideoAtChap3();
    void OnCLiclvedio_button();
    // Scheduled at scene start: the golden key's slot follows the key in place.
    void ForAwHILE();

    // The grants of a completed video. Virtual so that a test can watch when the dispatch grants.
    virtual void OnClick_Hints();
    virtual void HintsChap3();

    // The element of hintObjects a target index names, or null when the index lies outside them.
    engine::GameObject* target(int index) const;

private:
    void EnablingPointer();
    void EnablingPointerChap3();
    void showNoVideoMessage();
    void markChapterTarget(int index);
    void leaveMarkerCopy(const engine::GameObject& at);
};

} // namespace game
