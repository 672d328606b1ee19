// The title scene: settles the player's social id, chooses guest or messenger play, checks the server, runs the
// resource patch while the gauge and the download counter move, shows the start-up failures as popups, and
// finally builds the shop scene and replaces itself with it. Other parts drive it through `showUiforRSP`.
#pragma once

#include "app/logo/StartPopup.h"
#include "engine/Engine.h"

class MenuScene : public engine::Layer {
public:
    // UI states; 12 to 22 are popups.
    enum UiState : int {
        eMENU_UI_CREDIT_USER = 1,
        eMENU_UI_INTRO = 2,
        eMENU_UI_SERVER_CHECK = 3,
        eMENU_UI_VERSION_CHECK = 4,
        eMENU_UI_DOWNLOAD = 5,
        eMENU_UI_PATCH_COMPLETE = 6,
        eMENU_UI_START_GAME = 7,
        eMENU_UI_FACEBOOK_LOGIN_GAT_USERDATA = 10,
        eMENU_POPUP_LOGIN_FAILED = 12,
        eMENU_POPUP_SERVER_ERROR = 13,
        eMENU_POPUP_NETWORK_ERROR = 14,
        eMENU_POPUP_NEW_VERSION = 15,
        eMENU_POPUP_NEW_VERSION_2 = 16,
        eMENU_POPUP_AUTH_ERROR = 17,
        eMENU_POPUP_UPDATE_FAILED = 18,
        eMENU_POPUP_UPDATE_DISCONNECT = 19,
        eMENU_POPUP_ACCOUNT_INIT = 20,
        eMENU_POPUP_SERVER_ADDRESS = 21,
        eMENU_POPUP_SERVER_DISCONNECT = 22,
    };
    static constexpr int kLayerTag = 109;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<engine::Scene> resetScene() { return scene(); }
    static engine::RefPtr<MenuScene> node();

    MenuScene();
    ~MenuScene() override;
    bool init();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void showUiforRSP(int state) { ShowUI(state); }
    void ShowUI(int state);
    void setStartGameCene(bool start);
    void setStartGameScene();

    // What the screen shows, for its tests.
    int getCurrentState() const { return m_currentState; }
    bool isPopupShown() const;
    engine::LabelTTF* popupMessage() const { return m_popup.message(); }
    engine::Sprite* confirmButton() const { return m_popup.confirmButton(); }
    engine::Sprite* downloadButton() const { return m_popup.downloadButton(); }
    engine::LabelTTF* counterLabel() const { return m_counterLabel.get(); }
    engine::Sprite* gaugeBar() const { return m_gaugeBar.get(); }
    engine::Sprite* gaugeBack() const { return m_gaugeBack.get(); }
    engine::Node* uiLayer() const { return m_uiLayer.get(); }

private:
    void buildScreen();
    void showMessage(const char* file);
    void settleSocialId();
    void choosePlay();

    // The popup of states 12 and 14 to 22.
    void showPopup(const char* text, bool downloadButton);
    void removePopup();
    bool touchedButton(engine::Sprite* button, engine::Point point) const;
    void retryStep(float dt);
    void scheduleRetry(float interval);

    // The gauge, in percent of the background's width.
    void resetGauge();
    void setGauge(int percent);
    void animateGauge(int from, int to, float seconds);
    void gaugeStep(float dt);

    void startCounter(float interval);
    void counterTick(float dt);

    void scheduleGameStart();
    void onGameStart(float dt);

    engine::Size m_winSize;
    engine::RefPtr<engine::Layer> m_uiLayer;
    int m_currentState = eMENU_UI_CREDIT_USER;
    bool m_isPatchPrepared = false;
    engine::RefPtr<engine::Sprite> m_back, m_bubble, m_gaugeBack, m_gaugeBar, m_message;
    engine::RefPtr<engine::LabelTTF> m_counterLabel, m_versionLabel;
    int m_counter = 0;
    StartPopup m_popup;
    int m_loginRetries = 0;
    bool m_gaugeRunning = false;
    int m_gaugeCurrent = 0, m_gaugeStart = 0, m_gaugeEnd = 0;
    float m_gaugeSeconds = 0, m_gaugeInterval = 0;
    bool m_showNotice = false;
    bool m_startGame = false;
    // Guards against entering the shop twice; building a title scene clears it.
    static bool s_startInProgress;
};
