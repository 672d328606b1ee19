/*
 * Opens the options panel from the shop and turns its six knobs into stored settings. Entering the
 * scene reads the two sound switches from the user defaults and builds the pictures once; after
 * that touchBegan flips a knob, stores the new value and moves the picture. A push switch goes
 * into the user profile at once, but the server hears of it only when the panel is left by the
 * close or photo button, and only if the four values differ from the copy taken at construction.
 * The shared popup state decides who may act: touches and buttons work only while it is Option.
 */
#include "rewards/options/GameSceneOption.h"

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "rewards/options/CPannelScreenShot.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr const char* kBgmKey = "OPTION_BGM";
constexpr const char* kEffectKey = "OPTION_SOUND_EFFECT";
constexpr const char* kMusic = "Sound/bg.mp3";
constexpr const char* kOptionSound = "Sound/option.mp3";
constexpr const char* kKnob = "Image_UI/phone/btn_pink_s";
constexpr const char* kButton = "Image_UI/phone/btn_pink.png";
// A dark tan: a paler beige does not stand out from the cream window it is written on.
constexpr engine::Color3B kVersionColour{140, 110, 60};

// These values index m_knobs, kKnobOn, kKnobCaptions and kCaptionSizes alike, so a new knob needs
// an entry at the same place in each. Push switch i is knob kFirstPushKnob + i.
enum Knob { kMusicKnob = 0, kEffectKnob = 1, kFirstPushKnob = 2 };
// The on place of each knob; the off place is kKnobTravel to the left.
constexpr engine::Point kKnobOn[] = {{147, 206}, {381, 206}, {147, 120.5f}, {381, 120.5f}, {147, 81.5f}, {381, 81.5f}};
constexpr const char* kKnobCaptions[] = {"Musik background", "Suara efek", "フレンド追加",
                                         "衣装オーダー",     "衣装販売",   "AP回復"};
constexpr int kCaptionSizes[] = {11, 11, 10, 10, 10, 10};
// A caption's line stands this far from its knob's middle, clear of the 30-point knob. The two push rows are 39
// points apart, which leaves no line's room between their knobs: the upper row's captions stand over their knobs,
// the lowest row's under them.
constexpr float kCaptionOffset = 17;
// Knobs 0 to 3 carry their captions above, knobs 4 and 5 below.
constexpr std::size_t kFirstCaptionUnder = 4;
constexpr float kBoardY = 147;   // of the switches' board, 202 points high
constexpr float kButtonsY = 30;  // of "Foto" and "Atur akun", under the board and over the window's seam
void playEffect(const char* sound) {
    PivSoundManager::sharedData()->PlaySoundEffec(sound);
}

}  // namespace

// Refused unless the shop is in plain play, so a second tap cannot stack another panel: the first
// one has already moved the state to Option.
void GameScene::onStartOption() {
    if (m_gamePopupState != PopupState::Playing) return;
    auto panel = engine::make<GameSceneOption>();
    addPanel(panel.get(), PopupState::Option);
    setGamePopupState(PopupState::Option, true, true);
}

GameSceneOption::GameSceneOption() {
    m_scene = PivUtility::getGameScene();
    m_winSize = engine::Director::shared().getWinSize();
    // The copy that sendChangedPushSwitches compares with. It has to be taken before any touch can
    // change the profile.
    m_pushAtOpen = currentPushSwitches();
    schedule(&GameSceneOption::loopCheckTouched);
}

GameSceneOption::~GameSceneOption() {
    unschedule(&GameSceneOption::loopCheckTouched);
}

std::array<int, GameSceneOption::kPushSwitches> GameSceneOption::currentPushSwitches() {
    auto* user = WZUserData::sharedWZUserData();
    return {user->getOptionOne(), user->getOptionTwo(), user->getOptionThree(), user->getOptionFour()};
}

void GameSceneOption::onEnter() {
    TakesTouches::onEnter();
    ShowOption();
}

// Runs on every onEnter. The test on the first knob keeps the pictures from being built a second
// time when the panel enters again.
void GameSceneOption::ShowOption() {
    PivBaseLayer::init();
    auto& defaults = engine::UserDefault::shared();
    // A key that was never written reads as off, whatever the members start with.
    m_isBgmOn = defaults.getBoolForKey(kBgmKey, false);
    m_isEffectOn = defaults.getBoolForKey(kEffectKey, false);
    if (!m_knobs[kMusicKnob]) OptionSpritesUI();
}

void GameSceneOption::OptionSpritesUI() {
    const engine::Point centre{m_winSize.width / 2, m_winSize.height / 2};
    ui::addPicture(*this, "Image_UI/phone/main_window", centre);
    // The switches' board reaches from under the title down to just over the buttons, so that the lowest row's
    // captions under their knobs stay inside its seam.
    ui::addPicture(*this, "Image_UI/phone/option", {centre.x, kBoardY});
    ui::addPicture(*this, "Image_UI/phone/title_option", {24, 292}, ui::Anchor::Left);
    m_closeButton = ui::addButton(*this, "Image_UI/phone/btn_x.png", {462, 302}, [this] { onBtnX(); });
    for (std::size_t knob = 0; knob < m_knobs.size(); ++knob) {
        const engine::Point on = kKnobOn[knob];
        // For the first knob: on at 147, off at 147 - 62 = 85, so the caption and the switch's
        // back are centred at 116.
        const float off = on.x - kKnobTravel;
        const bool under = knob >= kFirstCaptionUnder;
        auto caption = ui::addLabel(*this, kKnobCaptions[knob], {(on.x + off) / 2, on.y}, kCaptionSizes[knob],
                                    ui::kBrown, ui::Anchor::Bottom);
        // The anchor makes the text grow away from the knob: down from its line when it is under,
        // up when it is over. The lowest row's line is at 81.5 - 17 = 64.5, the top row's at 206 +
        // 17 = 223.
        caption->setAnchorPoint({0.5f, under ? 1.0f : 0.0f});
        caption->setPositionY(under ? on.y - kCaptionOffset : on.y + kCaptionOffset);
        ui::addLabel(*this, "OFF", {off - 48, on.y}, 12);
        ui::addLabel(*this, "ON", {on.x + 46, on.y}, 12);
        ui::addPicture(*this, "Image_UI/phone/switch_back", {(on.x + off) / 2, on.y});
        // Each knob starts at its on place, one layer above the switch's back so that it is not
        // covered by it.
        m_knobs[knob] = ui::addPicture(*this, kKnob, on, ui::Anchor::Centre, 1);
    }
    m_photoButton = ui::addButton(
        *this, kButton, {150, kButtonsY}, [this] { onBtnScreenShot(); }, "Foto", 13);
    m_accountButton = ui::addButton(
        *this, kButton, {330, kButtonsY}, [this] { onBtnAccount(); }, "Atur akun", 11);
    // The knobs now move to their stored places. This must follow the loop above, because
    // placeKnob passes over a knob that has not been made yet.
    BGMWithOn(m_isBgmOn);
    EFFWithOn(m_isEffectOn);
    const auto pushes = currentPushSwitches();
    pushOptionOne(pushes[0]);
    pushOptionTwo(pushes[1]);
    pushOptionThree(pushes[2]);
    pushOptionFour(pushes[3]);
    // Without a platform manager the label shows "Versi" with nothing after it.
    const std::string version =
        PMPManagerAndroid::getInstance() ? PMPManagerAndroid::getInstance()->getClientVersion() : std::string();
    auto label = ui::addLabel(*this, MakeStr("Versi %s", version.c_str()), {443, 295}, 9, kVersionColour);
    // Anchored at its right end, so a longer version string grows to the left, away from the close
    // button.
    label->setAnchorPoint({1, 0});
}

// Sets the place from the table and not from the knob's present position, so repeated calls with
// the same value do not make it drift.
void GameSceneOption::placeKnob(int knob, bool on) {
    if (!m_knobs[knob]) return;
    const engine::Point place = kKnobOn[knob];
    m_knobs[knob]->setPosition({on ? place.x : place.x - kKnobTravel, place.y});
}

void GameSceneOption::BGMWithOn(bool on) {
    placeKnob(kMusicKnob, on);
}
void GameSceneOption::EFFWithOn(bool on) {
    placeKnob(kEffectKnob, on);
}
// Like the three after it, shows the switch as on for exactly 1; every other value puts the knob
// at its off place.
void GameSceneOption::pushOptionOne(int on) {
    placeKnob(kFirstPushKnob, on == 1);
}
void GameSceneOption::pushOptionTwo(int on) {
    placeKnob(kFirstPushKnob + 1, on == 1);
}
void GameSceneOption::pushOptionThree(int on) {
    placeKnob(kFirstPushKnob + 2, on == 1);
}
void GameSceneOption::pushOptionFour(int on) {
    placeKnob(kFirstPushKnob + 3, on == 1);
}

// Writes the profile and moves the knob together, so the picture matches what currentPushSwitches
// will return. Index 3 is served by the default branch.
void GameSceneOption::setPushSwitch(int index, int on) {
    auto* user = WZUserData::sharedWZUserData();
    switch (index) {
        case 0: user->setOptionOne(on); break;
        case 1: user->setOptionTwo(on); break;
        case 2: user->setOptionThree(on); break;
        default: user->setOptionFour(on); break;
    }
    placeKnob(kFirstPushKnob + index, on == 1);
}

// Returns true only when a knob was hit. The buttons are not tested here; loopCheckTouched looks
// after them.
bool GameSceneOption::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Option)) return false;
    const engine::Point point = touch->getLocation();
    auto on = [&](int knob) { return m_knobs[knob] && PivUtility::PtInRectToSpace(m_knobs[knob].get(), point); };
    auto* sound = PivSoundManager::sharedData();
    auto& defaults = engine::UserDefault::shared();
    if (on(kMusicKnob)) {
        m_isBgmOn = !m_isBgmOn;
        BGMWithOn(m_isBgmOn);
        // Switching off stops the tune before the music flag is cleared; switching on sets the
        // flag first and starts the tune last, when the manager already counts music as on.
        if (!m_isBgmOn) sound->StopSoundBGM();
        sound->setMusicOn(m_isBgmOn);
        defaults.setBoolForKey(kBgmKey, m_isBgmOn);
        defaults.flush();
        if (m_isBgmOn) sound->PlaySoundBGM(kMusic, true);
        return true;
    }
    if (on(kEffectKnob)) {
        m_isEffectOn = !m_isEffectOn;
        EFFWithOn(m_isEffectOn);
        sound->setEffectsOn(m_isEffectOn);
        defaults.setBoolForKey(kEffectKey, m_isEffectOn);
        defaults.flush();
        return true;
    }
    // Every touch that missed the first two knobs gets here, so the sound is heard before it is
    // known whether a push switch was hit.
    playEffect(kOptionSound);
    const auto switches = currentPushSwitches();
    for (int i = 0; i < kPushSwitches; ++i) {
        if (!on(kFirstPushKnob + i)) continue;
        // 0 becomes 1 and anything else becomes 0. Nothing is sent yet, so tapping the same switch
        // twice from 0 or 1 ends at the opening value and costs no request.
        setPushSwitch(i, switches[std::size_t(i)] == 0 ? 1 : 0);
        return true;
    }
    return false;
}

void GameSceneOption::loopCheckTouched(float) {
    // Keeps the panel alive to the end of the loop, should a button's handler take it off its
    // parent meanwhile.
    engine::RefPtr<GameSceneOption> self(this);
    const bool mine = PivUtility::getGamePopupState() == int(PopupState::Option);
    for (auto* button : {m_photoButton.get(), m_accountButton.get(), m_closeButton.get()}) {
        if (!button) continue;
        if (!mine) {
            // Another popup, such as the account one, is in front: the buttons are put back so
            // that none stays pressed beneath it.
            button->setUnselected();
        } else if (button->isSelected()) {
            return;
        }
    }
}

// Takes a new copy after sending, so a second call without a further change sends nothing.
void GameSceneOption::sendChangedPushSwitches() {
    if (currentPushSwitches() == m_pushAtOpen) return;
    PivSendDataSocial::callSetPushOption();
    m_pushAtOpen = currentPushSwitches();
}

// Leaving for a picture sends the switches too: the next panel starts from the profile's values and would take
// them as unchanged.
void GameSceneOption::onBtnScreenShot() {
    // The removal below may drop the last other reference to the panel, and the function goes on
    // after it. The scene pointer is copied for the same reason.
    engine::RefPtr<GameSceneOption> self(this);
    GameScene* scene = m_scene;
    sendChangedPushSwitches();
    removeFromParentAndCleanup(true);
    if (!scene) return;
    if (GameSceneUI* hud = scene->getGameUI()) {
        hud->hideMainUI();
        hud->hideTopUI();
        hud->SetQuestArrow(false);  // the picture shows the shop alone
    }
    auto shot = engine::make<CPannelScreenShot>();
    scene->addChild(shot.get(), ShopZOrder::Panel, int(PopupState::Screenshot));
    // The state follows the child: the options' touches are already gone, and the new state
    // matches the tag the screenshot panel was added under.
    PivUtility::setGamePopupState(int(PopupState::Screenshot), true, true);
    playEffect(PivSoundManager::kClick);
}

// Closes the panel and gives the main menu its touches back. The switches are sent last, from a
// panel already off the scene, which works because the local reference still holds it.
void GameSceneOption::onBtnX() {
    engine::RefPtr<GameSceneOption> self(this);
    GameScene* scene = m_scene;
    removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
    playEffect(PivSoundManager::kClick);
    BackToGamePlay();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    sendChangedPushSwitches();
}

// Leaves the options panel in place beneath the popup. The Account state silences its knobs and
// buttons until the popup's onBtnOk sets Option again.
void GameSceneOption::onBtnAccount() {
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::Account);
    PivUtility::setGamePopupState(int(PopupState::Account), true, true);
    playEffect(PivSoundManager::kClick);
}

void GameSceneOption::BackToGamePlay() {
    PivBaseLayer::BackToGamePlay();
}
