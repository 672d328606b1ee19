// The title scene's screen, its UI states and the flow of the start-up.
#include "app/title/MenuScene.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/OutsideNumbers.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "app/logo/IntroSprite.h"
#include "app/logo/SceneScale.h"
#include "app/patch/PatchManager.h"
#include "net/PMPManagerAndroid.h"
#include "net/PVSsl.h"
#include "net/PivSendDataSocial.h"
#include "net/WZSocialMain.h"
#include "net/platform/MobilePivImpl.h"
#include "ui/Layering.h"
#include "ui/TakesTouches.h"
#include "ui/popups/WZPopupServerErr.h"

namespace {

constexpr const char* kSocialIdDefault = "client_user_social_id";
// Stands for no stored id. It is not a number, so isSocialIdText turns it down and settleSocialId
// goes on to ask for a new id.
constexpr const char* kNoSocialId = "A";
constexpr int kMessageZ = ZOrder::Top + 1;
constexpr int kCounterZ = ZOrder::Top + 1;
constexpr int kVersionZ = 1000;
constexpr int kServerErrorZ = 1000;
constexpr engine::Point kMessagePosition{240, 10};
constexpr engine::Point kBubblePosition{218, 21};

// A stored social id is a whole number that fits 64 bits (a guest's is negative); the defaults file lives on the
// phone, so anything else is treated as no id at all.
bool isSocialIdText(const std::string& text) {
    return outside::decimalNumber(text).has_value();
}

}  // namespace

MenuScene::MenuScene() = default;
MenuScene::~MenuScene() {
    // The platform keeps the title scene for its sign-in results; it must not keep one that is gone.
    PMPManagerAndroid* platform = PMPManagerAndroid::getInstance();
    // The comparison matters when another title scene has already registered itself: that
    // registration must survive the end of this one.
    if (platform && platform->getMenuScene() == this) platform->setMenuScene(nullptr);
}

// node() runs init, and with it the first ShowUI, before the start flag is cleared and the
// director resumed. Whatever the opening states do therefore happens ahead of both.
engine::RefPtr<engine::Scene> MenuScene::scene() {
    auto scene = engine::Scene::create();
    auto layer = node();
    scene->addChild(layer.get(), 0, kLayerTag);
    s_startInProgress = false;
    engine::Director::shared().resume();
    return scene;
}

engine::RefPtr<MenuScene> MenuScene::node() {
    auto layer = engine::make<MenuScene>();
    layer->init();
    return layer;
}

// The order counts: buildScreen needs m_winSize and, for the version label, the platform, and
// ShowUI does nothing until buildScreen has made m_back. A ShowUI call made while the platform is
// being initialised is therefore ignored.
bool MenuScene::init() {
    setTouchEnabled(true);
    m_winSize = engine::Director::shared().getWinSize();
    PivGameData::sharedData()->setM_isNewUser(false);
    m_currentState = eMENU_UI_CREDIT_USER;
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->init(this);
    buildScreen();
    // May pass through several states before it returns. With "-5" stored, settleSocialId moves on
    // to the intro, choosePlay takes the guest path, and the client information is already
    // requested. With nothing stored, the flow stops here until an id arrives.
    ShowUI(m_currentState);
    m_back->setVisible(true);
    return true;
}

void MenuScene::onEnter() {
    scheduleUpdate();
    engine::Layer::onEnter();
}

void MenuScene::registerWithTouchDispatcher() {
    ui::addTouches(this, TouchPriority::Panel);
}

// Takes the screen apart for good. Clearing m_back is also the signal that makes later ShowUI
// calls return at once, so it has to stay part of this method.
void MenuScene::onExit() {
    unscheduleUpdate();
    for (engine::Sprite* sprite :
         {m_back.get(), m_bubble.get(), m_gaugeBack.get(), m_gaugeBar.get(), m_message.get()}) {
        if (!sprite) continue;
        // The member still holds the sprite after it leaves its parent, so its texture can be read
        // on the next line; the members are cleared only after the loop.
        sprite->removeFromParentAndCleanup(true);
        if (auto* texture = sprite->getTexture()) engine::TextureCache::shared().removeTexture(texture);
    }
    m_back = m_bubble = m_gaugeBack = m_gaugeBar = m_message = nullptr;
    if (m_uiLayer) m_uiLayer->removeFromParentAndCleanup(true);
    ui::removeTouches(this);
    engine::Layer::onExit();
}

// Scheduled in onEnter and stopped in onExit, so this scene polls for replies only while it is on
// stage.
void MenuScene::update(float) {
    if (PVSsl* replies = PVSsl::sharedPVSsl()) replies->pooling();
}

void MenuScene::buildScreen() {
    m_uiLayer = engine::Layer::create();
    m_uiLayer->setContentSize(m_winSize);
    m_uiLayer->setPosition({0, 0});
    applySceneScale(m_uiLayer.get());
    addChild(m_uiLayer.get(), ZOrder::Top);

    m_back = initSpriteWithFileName("intro_back", {0, 0}, IntroFolder::Intro);
    m_back->setAnchorPoint({0, 0});
    m_back->setVisible(false);
    m_uiLayer->addChild(m_back.get(), ZOrder::Top);

    m_message = initSpriteWithFileName("login_mg_01", kMessagePosition, IntroFolder::Intro);
    m_message->setAnchorPoint({0.5f, 0.5f});
    m_uiLayer->addChild(m_message.get(), kMessageZ);

    m_gaugeBack = initSpriteWithFileName("loading_bg", {0, 0}, IntroFolder::Intro);
    m_gaugeBack->setAnchorPoint({0, 0});
    m_uiLayer->addChild(m_gaugeBack.get(), ZOrder::Top);
    m_gaugeBar = initSpriteWithFileName("loading_gauge", {0, 0}, IntroFolder::Intro);
    m_gaugeBar->setAnchorPoint({0, 0});
    m_uiLayer->addChild(m_gaugeBar.get(), ZOrder::Top);

    m_bubble = initSpriteWithFileName("progress_bubble", kBubblePosition, IntroFolder::Intro);
    m_bubble->setAnchorPoint({0, 0});
    m_uiLayer->addChild(m_bubble.get(), ZOrder::Top);

    m_counterLabel = engine::LabelTTF::create("", "meiryob_0.ttf", 11, {0, 0}, engine::TextHAlignment::Center);
    m_counterLabel->setAnchorPoint({0.5f, 0});
    m_counterLabel->setColor({51, 43, 109});
    // 218 + 22 = 240 and 21 + 7 = 28; with the anchor at half the width, the text stays centred on
    // x = 240 inside the bubble as its digits change.
    m_counterLabel->setPosition({kBubblePosition.x + 22, kBubblePosition.y + 7});
    m_uiLayer->addChild(m_counterLabel.get(), kCounterZ);

    std::string version;
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) version = platform->getClientVersion();
    // Server kind 2 is the live service; any other build shows that it is a debug one.
    const char* format = PivUtility::getServerKind() == 2 ? "Versi %s" : "Debug ver %s";
    m_versionLabel =
        engine::LabelTTF::create(engine::String::format(format, version.c_str())->text(), "meiryob_0.ttf", 9);
    m_versionLabel->setColor({254, 254, 255});
    // Anchored at its right edge, so a longer version text grows to the left from x = 471 instead
    // of running off to the right.
    m_versionLabel->setAnchorPoint({1, 0});
    m_versionLabel->setPosition({471, 19});
    m_uiLayer->addChild(m_versionLabel.get(), kVersionZ);
}

// Swaps the whole sprite, since each message is its own picture. Needs m_uiLayer, which the m_back
// check in ShowUI vouches for.
void MenuScene::showMessage(const char* file) {
    if (m_message) m_message->removeFromParentAndCleanup(true);
    m_message = initSpriteWithFileName(file, kMessagePosition, IntroFolder::Intro);
    m_message->setAnchorPoint({0.5f, 0.5f});
    m_uiLayer->addChild(m_message.get(), ZOrder::Top);
}

// Enters a state and runs its effects. Some cases enter the next state through a nested call, so
// on return m_currentState may be a later one than was asked for. That is why it is set before the
// switch: set afterwards, it would overwrite the later state.
void MenuScene::ShowUI(int state) {
    // The scene may be released by what a state starts (the shop replacing it): it stays until the state is shown.
    engine::RefPtr<MenuScene> self(this);
    // A scene that has left the stage has released its screen; a late call from the platform changes nothing.
    if (!m_back) return;
    m_currentState = state;
    m_back->setVisible(true);
    cPatchManager* patches = cPatchManager::GetInstance();
    switch (state) {
        case eMENU_UI_CREDIT_USER: settleSocialId(); break;
        case eMENU_UI_INTRO: choosePlay(); break;
        case eMENU_UI_SERVER_CHECK:
            resetGauge();
            setGauge(10);
            // The next state comes from readClientInfo: the version check, or a popup for a
            // network error, maintenance or an outdated client.
            patches->getClientInfoFileDown();
            break;
        case eMENU_UI_VERSION_CHECK:
            removePopup();
            m_bubble->setVisible(false);
            showMessage("login_mg_03");
            m_counterLabel->setVisible(false);
            resetGauge();
            setGauge(50);
            // The gauge follows the states, not the bytes received: 10 at the server check, 50 to
            // 70 here, 70 to 95 while downloading, 100 at the end. Each range starts no lower than
            // the previous one ended.
            animateGauge(50, 70, 1.0f);
            // This state can be entered more than once, but the patch must start once per pass;
            // choosePlay clears the flag for a new pass.
            if (!m_isPatchPrepared) {
                m_isPatchPrepared = true;
                patches->preparePatch();
            }
            break;
        case eMENU_UI_DOWNLOAD:
            m_bubble->setVisible(true);
            showMessage("login_mg_05");
            m_counterLabel->setString("00 / 99");
            m_counterLabel->setVisible(true);
            startCounter(patches->isNewVersion() ? 0.15f : 0.05f);
            resetGauge();
            setGauge(70);
            animateGauge(70, 95, 1.5f);
            break;
        case eMENU_UI_PATCH_COMPLETE:
            m_bubble->setVisible(true);
            // The end value of the "00 / 99" counter, whatever it had reached.
            m_counter = 99;
            m_counterLabel->setVisible(true);
            showMessage("login_mg_06");
            resetGauge();
            setGauge(100);
            scheduleGameStart();
            break;
        case eMENU_UI_START_GAME:
            resetGauge();
            setGauge(100);
            scheduleGameStart();
            m_loginRetries = 0;
            break;
        case eMENU_UI_FACEBOOK_LOGIN_GAT_USERDATA:
            m_bubble->setVisible(false);
            WZSocialMain::sharedWZSocialMain()->socialLogIn();
            break;
        case eMENU_POPUP_LOGIN_FAILED:
            // Five failures in a row each schedule another try; the sixth shows the popup and
            // resets the count, so a later failure gets five tries again. Starting the game resets
            // it too.
            if (m_loginRetries < 5) {
                scheduleRetry(2.0f);
                ++m_loginRetries;
            } else {
                showPopup("Gagal log in. Silakan dicoba kembali dalam beberapa saat lagi", false);
                m_loginRetries = 0;
            }
            break;
        // Reached from readClientInfo when maintenance is on and the player's social id is not in
        // the whitelist.
        case eMENU_POPUP_SERVER_ERROR: m_uiLayer->addChild(WZPopupServerErr::create().get(), kServerErrorZ); break;
        case eMENU_POPUP_NETWORK_ERROR:
        case eMENU_POPUP_SERVER_DISCONNECT: showPopup("Penyambungan network tidak lancar", false); break;
        // Reached from readClientInfo when needsNewClient holds, for example client "1.2.3" (123)
        // against a minimum of 130.
        case eMENU_POPUP_NEW_VERSION:
        case eMENU_POPUP_NEW_VERSION_2: showPopup("Dapat dijalankan setelah unduh versi baru", true); break;
        case eMENU_POPUP_AUTH_ERROR: showPopup("Gagal konfirmasi", false); break;
        case eMENU_POPUP_UPDATE_FAILED: showPopup("Gagal update. Ingin mengulang?", false); break;
        case eMENU_POPUP_UPDATE_DISCONNECT:
            showPopup("Sambungan dengan server update terputus. Ingin mengulang?", false);
            break;
        case eMENU_POPUP_ACCOUNT_INIT:
            showPopup("Proses penarikan akun dari game lain. Sedang proses inisialisasi", false);
            break;
        case eMENU_POPUP_SERVER_ADDRESS:
            showPopup("Alamat server game telah dibawa tapi gagal. Silakan dicoba kembali dalam beberapa saat lagi",
                      false);
            break;
        // A state without a case is still recorded and shows the background, but changes nothing
        // else.
        default: break;
    }
}

void MenuScene::settleSocialId() {
    const std::string stored = engine::UserDefault::shared().getStringForKey(kSocialIdDefault, kNoSocialId);
    if (stored != kNoSocialId && !isSocialIdText(stored))
        engine::log("MenuScene: the stored social id is not a number; a new one is asked for");
    if (isSocialIdText(stored)) {
        // Must come before the intro state, because choosePlay reads the id back from the profile.
        WZUserData::sharedWZUserData()->setSocialID(stored);
        ShowUI(eMENU_UI_INTRO);
        // Without this return a new id would be requested although a valid one is stored.
        return;
    }
    // The reply stores the new id and asks for this state again.
    PivSendDataSocial::callNewSocialID();
}

void MenuScene::choosePlay() {
    // Opens a new pass, so the next version check prepares the patch again.
    m_isPatchPrepared = false;
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->AppDriverStart();
    WZUserData* profile = WZUserData::sharedWZUserData();
    const std::int64_t id = std::strtoll(profile->getSocialID().c_str(), nullptr, 10);
    // A negative id is a guest's and skips the login check altogether: "-5" goes straight to guest
    // play, while "5" does so only when socialLogInChk says no.
    if (id >= 0 && WZSocialMain::sharedWZSocialMain()->socialLogInChk()) {
        profile->setGeustPlay(false);
        ShowUI(eMENU_UI_FACEBOOK_LOGIN_GAT_USERDATA);
    } else {
        // Set before the state change, as in the other branch, because ShowUI starts the next step
        // at once.
        profile->setGeustPlay(true);
        ShowUI(eMENU_UI_SERVER_CHECK);
    }
}
