// The loading screen that covers the shop while it loads, its gauge, and the steps that run when it closes.
#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "rewards/boxes/CPannelMBox.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {
// Higher than the 410 of the menu's back pictures, so the loading screen covers them as well.
constexpr int kLoadingZ = 435;
constexpr const char* kIntro = "Intro/phone/";

engine::RefPtr<cPivSprite> piece(const char* file, const char* folder, engine::Point at, engine::Point anchor) {
    return PivUtility::makePivSprite(file, folder, at, anchor);
}
}  // namespace

// Type 0 is the first load, started by initWithScene; other types get a longer and slower gauge
// run. The sprites must be made before the gauge is set to 0, and the old animation is stopped
// before that, or UpdateLoadingGauge would draw the old run's value instead.
void GameSceneUI::showLoadingUI(int type) {
    engine::log("GameSceneUI::showLoadingUI() start");
    generatesSpritesLoading(type);
    initAniLoadingGauge();
    UpdateLoadingGauge(0);
    // The top bar waits under the screen until the load has filled it; its first values are no one's.
    if (m_topBar) m_topBar->setVisible(false);
    auto* box = m_scene ? m_scene->getM_pannelMBox() : nullptr;
    if (type == 0) {
        setAniLoadingGauge(0, 30, 1.0f, 2);
        m_isLoadingShown = true;
        if (box) box->showBoxUI();
    } else {
        setAniLoadingGauge(0, 40, 2.0f, 3);
        m_isLoadingShown = true;
        if (box) box->hideBoxUI();
    }
}

void GameSceneUI::generatesSpritesLoading(int type) {
    engine::log("generatesSpritesLoading - start");
    if (!m_scene) return;
    // A missing or empty tips table gives an empty tip.
    std::string tip;
    if (m_tips && m_tips->count() > 0) {
        const int index = PivMath::sharedMath()->randomWithMinMax(0, int(m_tips->count()));
        if (const char* text = PivUtility::valueForKey("_Tip", m_tips->at<engine::Dictionary>(std::size_t(index))))
            tip = text;
    }
    // Takes down a loading screen that may still be up; the fields are overwritten below, and the
    // old sprites would then stay in the scene with nothing to remove them by.
    RemoveSpritesLoadingElements();
    const auto centre = PivUtility::getPointCenterOfWindow();
    m_loadingPicture = piece("loading", "Image_UI/phone/", centre, {0.5f, 0.5f});
    // The picture fills the window, so the shop loading below it is not drawn until it goes.
    if (m_loadingPicture && m_loadingPicture->getTexture()) m_loadingPicture->setCoversWindow(true);
    m_loadingTrack = piece("loading_bg", kIntro, {0, 0}, {0, 0});
    m_loadingFillPic = piece("loading_gauge", kIntro, {0, 0}, {0, 0});
    // A plain pointer to the sprite held by m_loadingFillPic, so it must be cleared whenever that
    // sprite is released; RemoveSpritesLoadingElements does so.
    m_loadingFill = m_loadingFillPic.get();
    m_loadingLogin = piece("login_mg_04", kIntro, {240, 10}, {0.5f, 0.5f});
    m_loadingTip = engine::LabelTTF::create(tip, ui::kFont, 10, {0, 0}, engine::TextHAlignment::Center);
    m_loadingTip->setColor(ui::kWhite);
    m_loadingTip->setPosition({240, 10});
    m_loadingBubble = piece("progress_bubble", kIntro, {218, 21}, {0, 0});
    m_loadingPercent = engine::LabelTTF::create("", ui::kFont, 11, {0, 0}, engine::TextHAlignment::Center);
    m_loadingPercent->setColor({51, 43, 109});
    m_loadingPercent->setAnchorPoint({0.5f, 0});
    // The bubble's corner plus an offset to its middle: (218 + 22, 21 + 7) gives (240, 28), and
    // the anchor centres the number on x 240.
    m_loadingPercent->setPosition(engine::Point{218, 21} + engine::Point{22, 7});
    // The first load shows the login picture and the version, later ones a tip in the same place.
    // The version label is made only here and stays null for other types.
    if (type == 0) {
        if (m_loadingLogin) m_loadingLogin->setVisible(true);
        m_loadingTip->setVisible(false);
        m_loadingVersion = engine::LabelTTF::create(
            MakeStr("Versi %s", PMPManagerAndroid::getInstance()->getClientVersion().c_str()), ui::kFont, 9);
        m_loadingVersion->setColor({254, 254, 255});
        m_loadingVersion->setAnchorPoint({1, 0});
        m_loadingVersion->setPosition({471, 19});
    } else {
        if (m_loadingLogin) m_loadingLogin->setVisible(false);
        m_loadingTip->setVisible(true);
    }
    // Pictures that could not be loaded and the version label may be null and are skipped. The
    // order of the list is the order in which they are added at the same height, with the
    // full-window picture first.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_loadingPicture.get(), m_loadingTrack.get(), m_loadingFillPic.get(), m_loadingLogin.get(),
             m_loadingTip.get(), m_loadingVersion.get(), m_loadingBubble.get(), m_loadingPercent.get()})
        if (node) m_scene->addChild(node, kLoadingZ);
    engine::log("generatesSpritesLoading - end");
}

// When the animation refuses to start, a running tick is left as it is. Otherwise the tick is
// taken off and put back, because the new run may have another interval.
void GameSceneUI::setAniLoadingGauge(int from, int to, float seconds, int step) {
    if (!m_loadingAnimation.start(from, to, seconds, step)) return;
    unschedule(&GameSceneUI::UpdateLoadingGaugeTick);
    schedule(&GameSceneUI::UpdateLoadingGaugeTick, m_loadingAnimation.interval);
}

void GameSceneUI::initAniLoadingGauge() {
    unschedule(&GameSceneUI::UpdateLoadingGaugeTick);
    m_loadingAnimation.stop();
}

void GameSceneUI::AniLoadingGauge() {
    m_loadingAnimation.advance();
    if (!m_loadingAnimation.animating) initAniLoadingGauge();
}

// The 0 has no effect while the animation runs, since the value then comes from
// m_loadingAnimation.
void GameSceneUI::UpdateLoadingGaugeTick(float) {
    UpdateLoadingGauge(0);
}

// Draws the gauge either from the running animation or, when none runs, from the given percentage,
// of which anything above 100 counts as 100. A hidden gauge stops its animation and draws nothing.
void GameSceneUI::UpdateLoadingGauge(float percent) {
    if (!m_loadingFill || !m_loadingTrack) return;
    if (!m_loadingFill->isVisible()) {
        if (m_loadingAnimation.animating) initAniLoadingGauge();
        return;
    }
    // Kept from before the drawing, because drawAndAdvance may end the run; comparing it with the
    // state afterwards shows that the run ended in this very call.
    const bool animating = m_loadingAnimation.animating;
    const int value = animating ? m_loadingAnimation.drawAndAdvance() : std::min(int(percent), 100);
    const float track = m_loadingTrack->getContentSize().width;
    const int width = hudrules::loadingGaugeWidth(value, track);
    if (m_loadingFill->getTexture())
        m_loadingFill->setTextureRect({0, 0, float(width), m_loadingTrack->getContentSize().height});
    // The number is worked out from the drawn width, so text and bar agree.
    if (m_loadingPercent) m_loadingPercent->setString(MakeStr("%d", hudrules::loadingGaugePercent(width, track)));
    // The animation has advanced with the drawing; once past its target the tick stops.
    if (animating && !m_loadingAnimation.animating) initAniLoadingGauge();
}

// Only the first call after showLoadingUI has an effect. The flag changes nothing but the log
// line.
void GameSceneUI::hideLoadingUI(int flag) {
    engine::log("hideLoadingUI");
    if (!m_isLoadingShown) return;
    m_isLoadingShown = false;
    engine::log(flag ? "hideLoadingUI -1" : "hideLoadingUI - 2");
    RemoveSpritesLoading();
    engine::log("hideLoadingUI - end");
    PopupManager::preloadWindowPictures();
}

// Removes each element from the scene and clears its field, so it can be called again or before
// anything was made. The tick goes first, so it finds no half-removed gauge.
void GameSceneUI::RemoveSpritesLoadingElements() {
    unschedule(&GameSceneUI::UpdateLoadingGaugeTick);
    for (auto* node : std::initializer_list<engine::RefPtr<cPivSprite>*>{
             &m_loadingPicture, &m_loadingTrack, &m_loadingFillPic, &m_loadingLogin, &m_loadingBubble}) {
        if (*node) (*node)->removeFromParentAndCleanup(true);
        *node = nullptr;
    }
    for (auto* label : {&m_loadingTip, &m_loadingVersion, &m_loadingPercent}) {
        if (*label) (*label)->removeFromParentAndCleanup(true);
        *label = nullptr;
    }
    m_loadingFill = nullptr;
}

// Ends the loading and starts play. The top bar is made visible before startAction slides it in,
// and the notices are chosen by whether the player's own shop or a friend's was loaded.
void GameSceneUI::RemoveSpritesLoading() {
    RemoveSpritesLoadingElements();
    m_isLoadingFinished = true;
    if (m_topBar) m_topBar->setVisible(true);
    if (!m_scene) return;
    if (isVisiting()) {
        if (m_scene->checkShareGiftFriendWithID(WZUserData::sharedWZUserData()->getServerID()))
            m_scene->openShareGift();
    } else {
        // m_isEventAlertShown limits the alert to once in the life of this HUD, though the loading
        // screen may close many times.
        if (m_scene->getM_isEventAlert() && !m_isEventAlertShown) {
            m_scene->showEventSystemAlert();
            m_isEventAlertShown = true;
        }
        if (!m_isEventNoticeShown && PivUtility::CheckEventNoticShow() != 0)
            PopupManager::sharedManager()->pushPopupOneButton(OneButton::EventNotice);
    }
    startAction();
    // Wings whose time ran out during loading are ended here, before the player sees the shop.
    WingGauge();
    if (!isVisiting()) showUserPhoto();
}
