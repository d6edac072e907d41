#include "menu/Menu_S.h"

#include "ads/GoogleAdMobController.h"
#include "enemies/PatrolBehavior.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "menu/ProgressKeys.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace game {
namespace {

constexpr int kChapterScene = 1;
constexpr int kChapter3Scene = 2;
constexpr int kIntroScene = 3;
constexpr float kConnectingDelaySeconds = 3.0f;
constexpr float kLoadingDelaySeconds = 3.0f;
constexpr float kSceneLoadDelaySeconds = 2.0f;
constexpr float kMessageSeconds = 2.0f;
constexpr float kMusicOnVolume = 0.7f;
constexpr int kLanguageCount = 7;
// The language list's clip is 0.583 s long; its entries go just before it is flat again.
constexpr float kLanguageClipLength = 0.583f;
constexpr float kLanguageHideDelaySeconds = 0.57f;
const char* const kLanguageClip = "Shuttering";
const char* const kMessageClip = "Not Enough Coins";

// The ad controller survives scene loads, so it is looked up when it is needed.
GoogleAdMobController* adController() {
    return engine::Engine::current().scenes().find<GoogleAdMobController>();
}

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The rotation whose forward (+Z) points along `direction`, upright; the engine's own look-at convention.
glm::quat lookRotation(glm::vec3 direction) {
    direction = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (std::abs(glm::dot(direction, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 right = glm::normalize(glm::cross(up, direction));
    return glm::quat_cast(glm::mat3(right, glm::cross(direction, right), direction));
}

} // namespace

void Menu_S::Awake() {
    LanguageList(0);
}

void Menu_S::Start() {
    time().setTimeScale(1.0f);
    menutarch = 1;
    invoke(&Menu_S::ConnectingToInternet, kConnectingDelaySeconds);
    initialiseFirstRun();
    UnlockTorch();
    lerpConter = 0;
    barFilerContr = 0;
    time().setTimeScale(1.0f);
    MenuItemCounter = kConnectingPanel;
    CheckIfSelected();
    Onclick_EnemySelection(2);
}

void Menu_S::Update() {
    showCoins();
    fillConnectingBar();
    fillLoadingBar();
    lookAtWalker();
    showCurrentPanel();
    hideAcceptedDialogs();
    refreshChapterButtons();
    moveTorchCamera();
}

void Menu_S::initialiseFirstRun() {
    engine::Prefs& store = prefs();
    if (store.getInt(keys::kInitialization) != 0) return;
    store.setInt(keys::kInitialization, 1);
    store.setInt(keys::kIsDemo, 0);
    store.setInt(keys::chapterUnlock(0), 1);
    for (int torch = 0; torch < kTorchCount; ++torch)
        store.setFloat(keys::lightLife(torch), 1.0f);
}

void Menu_S::showCoins() {
    if (coins) coins->text = std::to_string(prefs().getInt(keys::kCoins));
}

void Menu_S::fillConnectingBar() {
    if (cnnctNetBarContr != 1 || !cnnctNetBar) return;
    cnnctNetBar->setFillAmount(cnnctNetBar->fillAmount() + kBarStepPerFrame);
    if (cnnctNetBar->fillAmount() < 1.0f) return;
    cnnctNetBarContr = 0;
    MenuItemCounter = -1;
    for (const auto& walker : {child, enemy})
        if (walker)
            if (auto* patrol = walker->getComponent<PatrolBehavior>()) patrol->setEnabled(true);
    if (chasingSondSrce)
        if (auto* chaseSound = chasingSondSrce->getComponent<engine::AudioSource>())
            chaseSound->setEnabled(true);
}

void Menu_S::fillLoadingBar() {
    if (barFilerContr != 1 || !barFiller) return;
    barFiller->setFillAmount(barFiller->fillAmount() + kBarStepPerFrame);
    if (barFiller->fillAmount() != 1.0f) return;
    barFilerContr = 0;
    invoke(level_Selectr >= 3 ? &Menu_S::Onclick_UodatedLeves : &Menu_S::OnclickNextScene,
           kSceneLoadDelaySeconds);
}

void Menu_S::lookAtWalker() {
    if (mainCam && walkerToLook) mainCam->transform().lookAt(walkerToLook->transform().position());
}

void Menu_S::showCurrentPanel() {
    for (std::size_t i = 0; i < MenuItems.size(); ++i)
        setActive(MenuItems[i], int(i) == MenuItemCounter);
}

void Menu_S::hideAcceptedDialogs() {
    if (prefs().getInt(keys::kRpDialogue) == 1) {
        setActive(rpBtn, false);
        setActive(rpDialogue, false);
    }
    if (prefs().getInt(keys::kRaDialogue) == 1) {
        setActive(raBtn, false);
        setActive(raDialogue, false);
    }
}

void Menu_S::refreshChapterButtons() {
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        engine::Button* button = chapters[i].get();
        if (!button) continue;
        bool unlocked = prefs().getInt(keys::chapterUnlock(int(i))) == 1;
        button->setInteractable(unlocked);
        if (unlocked) button->setTransition(engine::ButtonTransition::ColorTint);
    }
}

void Menu_S::playButtonSound() {
    if (GameSound && ButtonSound) GameSound->playOneShot(ButtonSound, 1.0f);
}

void Menu_S::OnclickMenuItem(int Value) {
    MenuItemCounter = Value;
    playButtonSound();
    switch (Value) {
    case 0:
        if (GoogleAdMobController* ads = adController())
            if (ads->bannerViewRec) ads->bannerViewRec->hide();
        break;
    case 3:
        if (GoogleAdMobController* ads = adController()) {
            ads->ShowInterstitialAd_GoogleAdPriority();
            ads->ShowRecBanner();
        }
        break;
    case 4:
        engine::Log::info("loadingggggggggggggggggggggg");
        MenuItemCounter = 5;
        break;
    case 5:
        MenuItemCounter = 6;
        break;
    default:
        break;
    }
}

void Menu_S::OnclickQuitApplication() {
    engine::Engine::current().requestQuit();
}

void Menu_S::setSoundFaces(bool soundOn) {
    setActive(SoundOn, soundOn);
    setActive(SoundOff, !soundOn);
}

void Menu_S::setMusicFaces(bool musicIsOn) {
    setActive(musicOn, musicIsOn);
    setActive(musicOff, !musicIsOn);
}

void Menu_S::OnclickSoundOFF() {
    if (GameSound) GameSound->setVolume(0.0f);
    setSoundFaces(false);
}

void Menu_S::OnclickSoundON() {
    if (GameSound) GameSound->setVolume(1.0f);
    setSoundFaces(true);
}

void Menu_S::OnclickMusicOFF() {
    if (GameMusic) GameMusic->setVolume(0.0f);
    setMusicFaces(false);
}

void Menu_S::OnclickMusicON() {
    if (GameMusic) GameMusic->setVolume(kMusicOnVolume);
    setMusicFaces(true);
}

void Menu_S::Onclickloadscene(int lvl_value) {
    if (GameMusic) GameMusic->setVolume(0.0f);
    playButtonSound();
    level_Selectr = lvl_value;
    MenuItemCounter = kLoadingPanel;
    invoke(&Menu_S::EnabingBrFillerCounter, kLoadingDelaySeconds);
    // The loading goes on whether or not an interstitial comes up.
    if (GoogleAdMobController* ads = adController()) ads->ShowInterstitialAd_GoogleAdPriority();
}

void Menu_S::EnabingBrFillerCounter() {
    barFilerContr = 1;
}

void Menu_S::ConnectingToInternet() {
    cnnctNetBarContr = 1;
}

void Menu_S::OnclickNextScene() {
    engine::Engine::current().scenes().loadScene(prefs().getInt(keys::kIsDemo) != 0 ? kChapterScene
                                                                                    : kIntroScene);
}

void Menu_S::Onclick_UodatedLeves() {
    level_Selectr = 2;
    engine::Engine::current().scenes().loadScene(kChapter3Scene);
}

void Menu_S::Onclick_RA_Dialogue_YES() {
    playButtonSound();
    MenuItemCounter = 0;
    prefs().setInt(keys::kRaDialogue, 1);
}

void Menu_S::Onclick_RP_Dialogue_YES() {
    playButtonSound();
    MenuItemCounter = 0;
    prefs().setInt(keys::kRpDialogue, 1);
}

void Menu_S::LanguageList(int playDir) {
    engine::AnimationState* shutter = lang_List ? lang_List->state(kLanguageClip) : nullptr;
    if (playDir == 1) {
        if (shutter) shutter->setSpeed(1.0f);
        startRoutine(OnOff_png(0.0f, 1));
    } else {
        startRoutine(OnOff_png(kLanguageHideDelaySeconds, 0));
        if (shutter) {
            shutter->setSpeed(-1.0f);
            shutter->setTime(kLanguageClipLength);
        }
        startRoutine(SendMessage(kMsgLanguageClosed));
    }
    if (shutter) lang_List->play(kLanguageClip);
}

engine::Routine Menu_S::OnOff_png(float delaySeconds, int show) {
    co_await engine::wait(delaySeconds);
    if (!lang_List) co_return;
    engine::Transform* entries = lang_List->transform().child(1);
    if (!entries) co_return;
    for (std::size_t i = 0; i < std::size_t(kLanguageCount); ++i)
        if (engine::Transform* entry = entries->child(i)) entry->gameObject().setActive(show != 0);
}

engine::Routine Menu_S::SendMessage(int wichMsg) {
    if (wichMsg < 0 || std::size_t(wichMsg) >= allMsgs.size()) co_return;
    engine::Handle<engine::Animation> message = allMsgs[std::size_t(wichMsg)];
    if (!message) co_return;
    message->gameObject().setActive(true);
    message->play(kMessageClip);
    co_await engine::wait(kMessageSeconds);
    co_await engine::wait(0.0f);
    if (message) message->gameObject().setActive(false);
}

// Torch shop ------------------------------------------------------------------------------------------------

bool Menu_S::torchOwned(int torch) const {
    return torch == 0 || prefs().getInt(keys::torchUnlock(torch)) == 1;
}

void Menu_S::UnlockTorch() {
    bool owned = torchOwned(lerpConter);
    setActive(lock_, !owned);
    setActive(pricing, !owned);
    setActive(unlockTorchBtn, !owned);
    if (cnfrmUnlockBtn)
        if (auto* select = cnfrmUnlockBtn->getComponent<engine::Button>()) select->setInteractable(owned);
    if (pricingTxt) pricingTxt->text = std::to_string(kTorchPriceStep * lerpConter);
}

void Menu_S::NextTorch() {
    lerpConter = lerpConter + 1 > kTorchCount - 1 ? 0 : lerpConter + 1;
    UnlockTorch();
}

void Menu_S::PreviousTorch() {
    lerpConter = lerpConter - 1 < 0 ? kTorchCount - 1 : lerpConter - 1;
    UnlockTorch();
}

void Menu_S::SetUnlockTorch() {
    int price = kTorchPriceStep * lerpConter;
    int balance = prefs().getInt(keys::kCoins);
    if (balance >= price) {
        prefs().setInt(keys::kCoins, balance - price);
        prefs().setInt(keys::torchUnlock(lerpConter), 1);
        startRoutine(SendMessage(kMsgTorchBought));
    } else {
        startRoutine(SendMessage(kMsgPurchaseRefused));
    }
    UnlockTorch();
}

void Menu_S::LightSelection() {
    prefs().setInt(keys::kLights, lerpConter);
    startRoutine(SendMessage(kMsgTorchSelected));
}

void Menu_S::CheckIfSelected() {
    if (!cnfrmUnlockBtn) return;
    engine::Transform& faces = cnfrmUnlockBtn->transform();
    bool selected = prefs().getInt(keys::kLights) == lerpConter;
    if (engine::Transform* selectFace = faces.child(0)) selectFace->gameObject().setActive(!selected);
    if (engine::Transform* selectedFace = faces.child(1)) selectedFace->gameObject().setActive(selected);
}

void Menu_S::WatchVideoToGetCoins() {
    menutarch = 1;
    if (GoogleAdMobController* ads = adController()) ads->ShowRewardedAd_GoogleAdPriority();
    prefs().setInt(keys::kCoins, prefs().getInt(keys::kCoins) + kCoinsPerVideo);
    startRoutine(SendMessage(kMsgCoinsAdded));
}

void Menu_S::Onclick_EnemySelection(int enmySlctCont) {
    if (enmySlctCont >= 1 && enmySlctCont <= 3) prefs().setInt(keys::kEnemySelection, enmySlctCont);
}

// The camera closes a frame-time fraction of the remaining way each frame, so it eases in on the torch.
void Menu_S::moveTorchCamera() {
    if (!torchCam || lerpConter < 0) return;
    auto torch = std::size_t(lerpConter);
    if (torch >= trchStyPnts.size() || torch >= trchLookPnts.size()) return;
    if (!trchStyPnts[torch] || !trchLookPnts[torch]) return;
    float factor = std::clamp(time().deltaTime(), 0.0f, 1.0f);
    engine::Transform& camera = torchCam->transform();
    camera.setPosition(glm::mix(camera.position(), trchStyPnts[torch]->position(), factor));
    glm::vec3 toLookPoint = trchLookPnts[torch]->position() - camera.position();
    if (glm::dot(toLookPoint, toLookPoint) < 1e-12f) return;
    camera.setRotation(glm::slerp(camera.rotation(), lookRotation(toLookPoint), factor));
}

static const engine::ClassTable<Menu_S> menuTable("Menu_S", [](auto& t) {
    t.field("MenuItems", &Menu_S::MenuItems).needs(8);
    t.field("SoundOn", &Menu_S::SoundOn);
    t.field("SoundOff", &Menu_S::SoundOff);
    t.field("musicOn", &Menu_S::musicOn);
    t.field("musicOff", &Menu_S::musicOff);
    t.field("rpDialogue", &Menu_S::rpDialogue);
    t.field("raDialogue", &Menu_S::raDialogue);
    t.field("child", &Menu_S::child);
    t.field("enemy", &Menu_S::enemy);
    t.field("rpBtn", &Menu_S::rpBtn);
    t.field("raBtn", &Menu_S::raBtn);
    t.field("chasingSondSrce", &Menu_S::chasingSondSrce);
    t.field("skipBtnAtMenu", &Menu_S::skipBtnAtMenu);
    t.classField("MenuItemCounter", &Menu_S::MenuItemCounter);
    t.classField("level_Selectr", &Menu_S::level_Selectr);
    t.classField("barFilerContr", &Menu_S::barFilerContr);
    t.classField("cnnctNetBarContr", &Menu_S::cnnctNetBarContr);
    t.field("GameSound", &Menu_S::GameSound);
    t.field("GameMusic", &Menu_S::GameMusic);
    t.field("chapters", &Menu_S::chapters).needs(3);
    t.field("trchStyPnts", &Menu_S::trchStyPnts).needs(Menu_S::kTorchCount);
    t.field("trchLookPnts", &Menu_S::trchLookPnts).needs(Menu_S::kTorchCount);
    t.field("barFiller", &Menu_S::barFiller);
    t.field("cnnctNetBar", &Menu_S::cnnctNetBar);
    t.field("mainCam", &Menu_S::mainCam);
    t.field("walkerToLook", &Menu_S::walkerToLook);
    t.field("lock_", &Menu_S::lock_);
    t.field("pricing", &Menu_S::pricing);
    t.field("unlockTorchBtn", &Menu_S::unlockTorchBtn);
    t.field("cnfrmUnlockBtn", &Menu_S::cnfrmUnlockBtn);
    t.field("torchCam", &Menu_S::torchCam);
    t.field("ButtonSound", &Menu_S::ButtonSound);
    t.field("lang_List", &Menu_S::lang_List);
    t.field("allMsgs", &Menu_S::allMsgs).needs(5);
    t.field("coins", &Menu_S::coins);
    t.field("pricingTxt", &Menu_S::pricingTxt);
    t.field("lerpConter", &Menu_S::lerpConter);
    t.classField("menutarch", &Menu_S::menutarch);

    t.method("OnclickMenuItem", &Menu_S::OnclickMenuItem);
    t.method("OnclickQuitApplication", &Menu_S::OnclickQuitApplication);
    t.method("OnclickSoundOFF", &Menu_S::OnclickSoundOFF);
    t.method("OnclickSoundON", &Menu_S::OnclickSoundON);
    t.method("OnclickMusicOFF", &Menu_S::OnclickMusicOFF);
    t.method("OnclickMusicON", &Menu_S::OnclickMusicON);
    t.method("Onclickloadscene", &Menu_S::Onclickloadscene);
    t.method("OnclickNextScene", &Menu_S::OnclickNextScene);
    t.method("Onclick_UodatedLeves", &Menu_S::Onclick_UodatedLeves);
    t.method("Onclick_RA_Dialogue_YES", &Menu_S::Onclick_RA_Dialogue_YES);
    t.method("Onclick_RP_Dialogue_YES", &Menu_S::Onclick_RP_Dialogue_YES);
    t.method("EnabingBrFillerCounter", &Menu_S::EnabingBrFillerCounter);
    t.method("ConnectingToInternet", &Menu_S::ConnectingToInternet);
    t.method("LanguageList", &Menu_S::LanguageList);
    t.method("NextTorch", &Menu_S::NextTorch);
    t.method("PreviousTorch", &Menu_S::PreviousTorch);
    t.method("UnlockTorch", &Menu_S::UnlockTorch);
    t.method("SetUnlockTorch", &Menu_S::SetUnlockTorch);
    t.method("LightSelection", &Menu_S::LightSelection);
    t.method("CheckIfSelected", &Menu_S::CheckIfSelected);
    t.method("WatchVideoToGetCoins", &Menu_S::WatchVideoToGetCoins);
    t.method("Onclick_EnemySelection", &Menu_S::Onclick_EnemySelection);
});

} // namespace game
