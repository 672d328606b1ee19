// The title scene's popup, its buttons, the gauge and the download counter.
#include <cstdio>

#include "app/PivGameData.h"
#include "app/title/MenuScene.h"
#include "net/PMPManagerAndroid.h"

namespace {

// Index of the client info entry that touchBegan opens as a link for the new version popups.
constexpr int kStoreLinkLine = 5;

// Ends the application through the platform.
void closeApplication() {
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->processKill();
}

}  // namespace

void MenuScene::showPopup(const char* text, bool downloadButton) {
    m_popup.show(*this, text, downloadButton);
}

void MenuScene::removePopup() {
    m_popup.remove();
}

bool MenuScene::isPopupShown() const {
    return m_popup.isShown();
}

bool MenuScene::touchedButton(engine::Sprite* button, engine::Point point) const {
    return m_popup.touched(button, point);
}

// The current state decides which button counts. A touch beside that button returns false and
// leaves the popup open, and states without a case here ignore touches.
bool MenuScene::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    engine::RefPtr<MenuScene> self(this);
    const engine::Point point = touch->getLocation();
    switch (m_currentState) {
        case eMENU_POPUP_LOGIN_FAILED:
            if (!touchedButton(m_popup.confirmButton(), point)) return false;
            removePopup();
            scheduleRetry(2.0f);
            return true;
        case eMENU_POPUP_NETWORK_ERROR:
        case eMENU_POPUP_AUTH_ERROR:
            if (!touchedButton(m_popup.confirmButton(), point)) return false;
            removePopup();
            // Set at once, so touches during the two seconds before the retry fall through to the
            // default case.
            m_currentState = eMENU_UI_CREDIT_USER;
            scheduleRetry(2.0f);
            return true;
        case eMENU_POPUP_NEW_VERSION:
        case eMENU_POPUP_NEW_VERSION_2:
            if (!touchedButton(m_popup.downloadButton(), point)) return false;
            if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) {
                // The link is opened before closeApplication, because nothing after the process
                // ends would run.
                platform->openUrl(PivGameData::sharedData()->getClientInfo(kStoreLinkLine).c_str());
            }
            closeApplication();
            return true;
        case eMENU_POPUP_UPDATE_FAILED:
        case eMENU_POPUP_UPDATE_DISCONNECT:
        case eMENU_POPUP_ACCOUNT_INIT:
            if (!touchedButton(m_popup.confirmButton(), point)) return false;
            removePopup();
            scheduleRetry(1.0f);
            return true;
        case eMENU_POPUP_SERVER_ADDRESS:
            if (!touchedButton(m_popup.confirmButton(), point)) return false;
            removePopup();
            // Restarts directly, without the delay that the other retries have.
            ShowUI(eMENU_UI_CREDIT_USER);
            return true;
        case eMENU_POPUP_SERVER_DISCONNECT:
            if (!touchedButton(m_popup.confirmButton(), point)) return false;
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
    // A scheduled method repeats at its interval, so it is removed first to make the retry run
    // once.
    unschedule(&MenuScene::retryStep);
    ShowUI(eMENU_UI_CREDIT_USER);
}

// Clears only the animation's numbers and its timer; the bar keeps the width drawn last.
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
    // A background 250 wide at 40 percent gives a bar of 100; at 120 percent the 300 is cut to 250
    // below.
    int width = static_cast<int>(back.width * percent / 100);
    if (width > back.width) width = static_cast<int>(back.width);
    m_gaugeBar->setTextureRect({0, 0, static_cast<float>(width), back.height});
}

void MenuScene::animateGauge(int from, int to, float seconds) {
    // An empty or backward range is ignored, and an animation already running goes on.
    if (from >= to) return;
    m_gaugeRunning = true;
    m_gaugeCurrent = m_gaugeStart = from;
    m_gaugeEnd = to;
    m_gaugeSeconds = seconds;
    // One step for each percent: 0 to 100 in 5 seconds gives 0.05 seconds a step.
    m_gaugeInterval = seconds / static_cast<float>(to - from);
    // The negated test also catches NaN. A duration of zero or less falls back to 0.1 seconds a
    // step, so 0 to 100 then takes about ten seconds.
    if (!(m_gaugeInterval > 0)) m_gaugeInterval = 0.1f;
    schedule(&MenuScene::gaugeStep, m_gaugeInterval);
}

void MenuScene::gaugeStep(float) {
    if (!m_gaugeRunning) return;
    setGauge(m_gaugeCurrent);
    ++m_gaugeCurrent;
    // The value is drawn before it is raised, so the end value is shown too: 0 to 100 takes 101
    // steps, and the last one draws 100 and stops the timer.
    if (m_gaugeCurrent > m_gaugeEnd) resetGauge();
}

void MenuScene::startCounter(float interval) {
    m_counter = 0;
    schedule(&MenuScene::counterTick, interval);
}

void MenuScene::counterTick(float) {
    // Ticks write "00/99" to "99/99", and the next one finds 100 and stops the timer. A hidden or
    // missing label stops it as well, and startCounter begins again from 0.
    if (m_counterLabel && m_counterLabel->isVisible() && m_counter <= 99) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d/99", m_counter);
        m_counterLabel->setString(text);
        ++m_counter;
    } else {
        unschedule(&MenuScene::counterTick);
    }
}
