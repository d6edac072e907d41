#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class GoogleAdMobController;

// The main menu: first-run set-up of the stored settings, one panel at a time, the connecting and loading
// bars, chapter buttons and loading, sound, music and captions switches, the language list, the two one-time
// dialogs, message pop-ups, the torch shop, coins and the enemy choice.
//
// Where its operations are:
//   Menu_S.cpp            the hooks, the first-run set-up, the helpers every group shares, the class table
//   Menu_S_Panels.cpp     panels, coins, menu camera, sound, music, captions, dialogs, languages, messages
//   Menu_S_Loading.cpp    the connecting bar, chapter buttons, the loading bar and the scene it loads
//   Menu_S_TorchShop.cpp  the torch shop and its camera, coins for a video, the enemy choice
class Menu_S : public engine::Behaviour {
public:
    static constexpr int kConnectingPanel = 7;
    static constexpr int kLoadingPanel = 4;
    static constexpr int kTorchCount = 5;
    static constexpr int kTorchPriceStep = 50;
    static constexpr int kCoinsPerVideo = 50;
    // Both bars grow by this much each frame, not each second: 20 frames from empty to full.
    static constexpr float kBarStepPerFrame = 0.05f;

    // Message pop-ups, by index into allMsgs.
    static constexpr int kMsgPurchaseRefused = 0;
    static constexpr int kMsgTorchBought = 1;
    static constexpr int kMsgTorchSelected = 2;
    static constexpr int kMsgCoinsAdded = 3;
    static constexpr int kMsgLanguageClosed = 4;

    std::vector<engine::Handle<engine::GameObject>> MenuItems;
    engine::Handle<engine::GameObject> SoundOn;
    engine::Handle<engine::GameObject> SoundOff;
    engine::Handle<engine::GameObject> musicOn;
    engine::Handle<engine::GameObject> musicOff;
    // The two faces of the captions switch: the one shown says what is set, and tapping it flips it.
    engine::Handle<engine::GameObject> captionsOn;
    engine::Handle<engine::GameObject> captionsOff;
    engine::Handle<engine::GameObject> rpDialogue;
    engine::Handle<engine::GameObject> raDialogue;
    engine::Handle<engine::GameObject> child;
    engine::Handle<engine::GameObject> enemy;
    engine::Handle<engine::GameObject> rpBtn;
    engine::Handle<engine::GameObject> raBtn;
    engine::Handle<engine::GameObject> chasingSondSrce;
    engine::Handle<engine::GameObject> skipBtnAtMenu;
    static inline int MenuItemCounter = 0;
    static inline int level_Selectr = 0;
    static inline int barFilerContr = 0;
    static inline int cnnctNetBarContr = 0;
    engine::Handle<engine::AudioSource> GameSound;
    engine::Handle<engine::AudioSource> GameMusic;
    std::vector<engine::Handle<engine::Button>> chapters;
    std::vector<engine::Handle<engine::Transform>> trchStyPnts;
    std::vector<engine::Handle<engine::Transform>> trchLookPnts;
    engine::Handle<engine::Image> barFiller;
    engine::Handle<engine::Image> cnnctNetBar;
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> walkerToLook;
    engine::Handle<engine::GameObject> lock_;
    engine::Handle<engine::GameObject> pricing;
    engine::Handle<engine::GameObject> unlockTorchBtn;
    engine::Handle<engine::GameObject> cnfrmUnlockBtn;
    engine::Handle<engine::GameObject> torchCam;
    engine::AudioClipRef ButtonSound;
    engine::Handle<engine::Animation> lang_List;
    std::vector<engine::Handle<engine::Animation>> allMsgs;
    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Text> pricingTxt;
    int lerpConter = 0;
    // Pending-coins flag: while 1, the next completed rewarded video adds 50 coins (the ad controller's
    // reward dispatch clears it).
    static inline int menutarch = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Panels: menu buttons, sound, music and captions, dialogs, languages.
    void OnclickMenuItem(int Value);
    void OnclickQuitApplication();
    void OnclickSoundOFF();
    void OnclickSoundON();
    void OnclickMusicOFF();
    void OnclickMusicON();
    void OnclickCaptions();
    void Onclick_RA_Dialogue_YES();
    void Onclick_RP_Dialogue_YES();
    void LanguageList(int playDir);

    // Loading: the chapter buttons, then the loading bar's scheduled calls.
    void Onclickloadscene(int lvl_value);
    void OnclickNextScene();
    void Onclick_UodatedLeves();
    // Only ever scheduled by the menu itself; public because scheduled calls find methods by name.
    void EnabingBrFillerCounter();
    void ConnectingToInternet();

    // Torch shop and enemy choice.
    void NextTorch();
    void PreviousTorch();
    void UnlockTorch();
    void SetUnlockTorch();
    void LightSelection();
    void CheckIfSelected();
    void WatchVideoToGetCoins();
    void Onclick_EnemySelection(int enmySlctCont);

private:
    // Shared by every group.
    static void setActive(const engine::Handle<engine::GameObject>& object, bool active);
    // The ad controller survives scene loads, so it is looked up when it is needed.
    GoogleAdMobController* adController() const;
    void playButtonSound();
    void initialiseFirstRun();

    // Panels.
    void showCurrentPanel();
    void showCoins();
    void lookAtWalker();
    void hideAcceptedDialogs();
    void setSoundFaces(bool soundOn);
    void setMusicFaces(bool musicOn);
    void setCaptionsFaces(bool captionsAreOn);
    engine::Routine OnOff_png(float delaySeconds, int show);
    engine::Routine SendMessage(int wichMsg);

    // Loading.
    void fillConnectingBar();
    void refreshChapterButtons();
    void fillLoadingBar();

    // Torch shop.
    void moveTorchCamera();
    bool torchOwned(int torch) const;
};

} // namespace game
