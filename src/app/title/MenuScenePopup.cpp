// The title scene's popup, its buttons, the gauge and the download counter.
#include <cstdio>

#include "app/PivGameData.h"
#include "app/logo/IntroSprite.h"
#include "app/title/MenuScene.h"
#include "net/PMPManagerAndroid.h"
#include "ui/Layering.h"

namespace {

constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kButtonText{84, 44, 44};
constexpr int kStoreLinkLine = 5;

// Ends the application through the platform.
void closeApplication() {
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->processKill();
}

}  // namespace

void MenuScene::buildPopup() {
    if (m_board) return;
    m_dim = engine::Layer::create();
    m_dim->setContentSize(m_winSize);
    m_dim->setPosition({0, 0});

    m_board = initSpriteWithFileName("patch_popup", {m_winSize.width / 2, m_winSize.height / 2}, IntroFolder::Intro);
    const engine::Size board = m_board->getContentSize();

    m_popupTitle = engine::LabelTTF::create("Info", kFont, 14);
    m_popupTitle->setColor({255, 255, 255});
    m_popupTitle->setPosition({32, 165});
    m_board->addChild(m_popupTitle.get(), ZOrder::Top);

    m_popupMessage = engine::LabelTTF::create("", kFont, 14, {250, 80}, engine::TextHAlignment::Center,
                                              engine::TextVAlignment::Center);
    m_popupMessage->setColor({84, 26, 0});
    m_popupMessage->setPosition({board.width / 2, board.height / 2 - 5});
    m_board->addChild(m_popupMessage.get(), ZOrder::Top);

    const auto makeButton = [&](engine::RefPtr<engine::Sprite>& button, engine::RefPtr<engine::LabelTTF>& label,
                                const char* text) {
        button = initSpriteWithFileName("btn_pink", {board.width / 2, 30}, IntroFolder::Ui);
        const engine::Size size = button->getContentSize();
        label = engine::LabelTTF::create(text, kFont, 13);
        label->setColor(kButtonText);
        label->setPosition({size.width / 2, size.height / 2});
        button->addChild(label.get());
        m_board->addChild(button.get(), ZOrder::Top);
    };
    makeButton(m_confirm, m_confirmLabel, "Konfirmasi");
    makeButton(m_download, m_downloadLabel, "Unduh");
}

void MenuScene::showPopup(const char* text, bool downloadButton) {
    buildPopup();
    if (!m_dim->getParent()) addChild(m_dim.get(), ZOrder::Top);
    if (!m_board->getParent()) addChild(m_board.get(), ZOrder::Top);
    m_dim->setVisible(true);
    m_board->setVisible(true);
    m_confirm->setVisible(false);
    m_download->setVisible(false);
    m_popupMessage->setString(text);
    (downloadButton ? m_download : m_confirm)->setVisible(true);
}

void MenuScene::removePopup() {
    if (m_dim) m_dim->removeFromParentAndCleanup(true);
    if (m_board) m_board->removeFromParentAndCleanup(true);
}

bool MenuScene::isPopupShown() const {
    return m_board && m_board->getParent() && m_board->isVisible();
}

bool MenuScene::touchedButton(engine::Sprite* button, engine::Point point) const {
    if (!button || !button->isVisible() || !button->getParent() || !isPopupShown()) return false;
    return button->boundingBox().contains(button->getParent()->convertToNodeSpace(point));
}

bool MenuScene::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    engine::RefPtr<MenuScene> self(this);
    const engine::Point point = touch->getLocation();
    switch (m_currentState) {
        case eMENU_POPUP_LOGIN_FAILED:
            if (!touchedButton(m_confirm.get(), point)) return false;
            removePopup();
            scheduleRetry(2.0f);
            return true;
        case eMENU_POPUP_NETWORK_ERROR:
        case eMENU_POPUP_AUTH_ERROR:
            if (!touchedButton(m_confirm.get(), point)) return false;
            removePopup();
            m_currentState = eMENU_UI_CREDIT_USER;
            scheduleRetry(2.0f);
            return true;
        case eMENU_POPUP_NEW_VERSION:
        case eMENU_POPUP_NEW_VERSION_2:
            if (!touchedButton(m_download.get(), point)) return false;
            if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) {
                platform->openUrl(PivGameData::sharedData()->getClientInfo(kStoreLinkLine).c_str());
            }
            closeApplication();
            return true;
        case eMENU_POPUP_UPDATE_FAILED:
        case eMENU_POPUP_UPDATE_DISCONNECT:
        case eMENU_POPUP_ACCOUNT_INIT:
            if (!touchedButton(m_confirm.get(), point)) return false;
            removePopup();
            scheduleRetry(1.0f);
            return true;
        case eMENU_POPUP_SERVER_ADDRESS:
            if (!touchedButton(m_confirm.get(), point)) return false;
            removePopup();
            ShowUI(eMENU_UI_CREDIT_USER);
            return true;
        case eMENU_POPUP_SERVER_DISCONNECT:
            if (!touchedButton(m_confirm.get(), point)) return false;
            removePopup();
            closeApplication();
            return true;
        default: return false;
    }
}

// What a closed popup retries: the whole start-up, from the social id on.
void MenuScene::scheduleRetry(float interval) {
    schedule(&MenuScene::retryStep, interval);
}

void MenuScene::retryStep(float) {
    unschedule(&MenuScene::retryStep);
    ShowUI(eMENU_UI_CREDIT_USER);
}

void MenuScene::resetGauge() {
    unschedule(&MenuScene::gaugeStep);
    m_gaugeRunning = false;
    m_gaugeCurrent = m_gaugeStart = m_gaugeEnd = 0;
    m_gaugeSeconds = m_gaugeInterval = 0;
}

void MenuScene::setGauge(int percent) {
    if (!m_gaugeBack || !m_gaugeBar) return;
    m_gaugeBack->setVisible(true);
    m_gaugeBar->setVisible(true);
    const engine::Size back = m_gaugeBack->getContentSize();
    int width = static_cast<int>(back.width * percent / 100);
    if (width > back.width) width = static_cast<int>(back.width);
    m_gaugeBar->setTextureRect({0, 0, static_cast<float>(width), back.height});
}

void MenuScene::animateGauge(int from, int to, float seconds) {
    if (from >= to) return;
    m_gaugeRunning = true;
    m_gaugeCurrent = m_gaugeStart = from;
    m_gaugeEnd = to;
    m_gaugeSeconds = seconds;
    m_gaugeInterval = seconds / static_cast<float>(to - from);
    if (!(m_gaugeInterval > 0)) m_gaugeInterval = 0.1f;
    schedule(&MenuScene::gaugeStep, m_gaugeInterval);
}

void MenuScene::gaugeStep(float) {
    if (!m_gaugeRunning) return;
    setGauge(m_gaugeCurrent);
    ++m_gaugeCurrent;
    if (m_gaugeCurrent > m_gaugeEnd) resetGauge();
}

void MenuScene::startCounter(float interval) {
    m_counter = 0;
    schedule(&MenuScene::counterTick, interval);
}

void MenuScene::counterTick(float) {
    if (m_counterLabel && m_counterLabel->isVisible() && m_counter <= 99) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d/99", m_counter);
        m_counterLabel->setString(text);
        ++m_counter;
    } else {
        unschedule(&MenuScene::counterTick);
    }
}
