// The shop scene's head-up display: the top bar with money, level, experience, action points, hanger stock and
// popularity, the bottom menu and the side icons, the notices and the loading screen.
//
// One per shop scene, reached through GameScene::getGameUI. It is an engine node that draws nothing itself: every
// element is a child of the shop scene layer (or of another HUD element). Coordinates are design points of the
// 480 x 320 screen, origin at the lower left.
#pragma once

#include <string>

#include "engine/Engine.h"

class GameScene;
class PivSoundManager;
class cPivIcon;

class GameSceneUI : public engine::Node {
public:
    GameSceneUI();
    ~GameSceneUI() override;

    // Builds the HUD over the scene layer (icons, top bar, loading screen, labels, menus) and starts its poll.
    void initWithScene(GameScene* layer);
    void initIcons();
    // Takes away the notice over the first free mannequin.
    void RemoveMNoticeBubble();
    // The sewing and mannequin hints; each decides itself whether to show.
    void NoticeSBubble();
    void NoticeMBubble();
    void addIconsToScene();
    void initTopMenuIcons();

    // --- labels and gauges: each creates its label on the first call and only changes the text afterwards ---
    void LabelTTF();
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    void LabelTTFWithLevel();
    void LabelTTFWithExp();
    void LabelTTFWithAP();
    void LabelTTFWithAPCharge();
    void LabelTTFWithHanger();
    void LabelTTFWithPopularity();
    void LabelTTFWithHeart();
    // The stock notice text for the minutes until the hanger stock sells out; draws nothing.
    std::string LabelTTFWithHangerTime(int minutes);
    void UpdateDecoPointGauge(float percent);
    void setPopularityHeart();
    void WingGauge();
    void resetMyProfilePic(engine::Texture2D* texture);
    void showUserPhoto();
    void switchCashIcon();

    // --- visibility and menus ---
    void ShowUI();
    void showTopUI();
    void showMainUI();
    void hideTopMyUI();
    void hideMainUI();
    void hideSubUI();
    void hideSubUIAction();
    void hideShopDecoSubUI();
    void hideAPGageUI();
    void hideXPGaugeUI();
    void hidePopularityGaugeUI();
    void setVisibleAllUI(bool visible);
    void addMainMenuTouchDelegate();
    void removeTargetTouchDelegate();
    void BackToFriendList();
    void showQuestArrow();
    void hideQuestArrow();

    // --- notices and the order popup ---
    void ShowInbox();
    void HideInbox();
    void RemoveOrderPopup();

    // --- the loading screen: while it shows, buttons ignore touches ---
    void showLoadingUI(int type);
    void hideLoadingUI(int type);
    bool getM_isLoadingShown() const { return m_isLoadingShown; }
    bool getM_isLoadingFinished() const { return m_isLoadingFinished; }
    void setM_isLoadingFinished(bool finished) { m_isLoadingFinished = finished; }

    // The slot of the network-lock loading mark (GameScene::setNetworkLock fills and empties it).
    cPivIcon* getM_loadingIcon() const { return m_loadingIcon.get(); }
    void setM_loadingIcon(cPivIcon* icon);

    bool getM_isMenuOpened() const { return m_isMenuOpened; }
    void setM_isMenuOpened(bool opened) { m_isMenuOpened = opened; }
    bool getM_isFriendListOpened() const { return m_isFriendListOpened; }
    void setM_isFriendListOpened(bool opened) { m_isFriendListOpened = opened; }

private:
    GameScene* m_scene = nullptr;  // the layer it decorates; the scene owns the HUD
    engine::Size m_screenSize;
    engine::RefPtr<engine::Layer> m_topBar;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel, m_heartLabel, m_levelLabel, m_apLabel, m_expLabel,
        m_hangerLabel, m_popularityLabel, m_guestsLabel, m_apChargeLabel;
    engine::RefPtr<engine::Sprite> m_expFill, m_apFill, m_hangerFill;
    engine::RefPtr<engine::Sprite> m_xpBubble, m_apBubble, m_popularityBubble, m_popularityFill;
    engine::RefPtr<engine::Sprite> m_profilePicture;
    engine::RefPtr<cPivIcon> m_loadingIcon;
    engine::RefPtr<engine::Array> m_tips;          // rows of "Plist/JP_TipDesc.plist"
    int m_cashEventStart = 0, m_cashEventEnd = 0;  // YYMMDD
    PivSoundManager* m_sound = nullptr;
    bool m_isSubMenuOpened = false;
    bool m_isShopDecoSubMenuOpened = false;
    bool m_isMenuOpened = false;
    bool m_isFriendListOpened = false;
    bool m_isXPBubbleShown = false, m_isAPBubbleShown = false, m_isPopularityBubbleShown = false;
    bool m_isMainMenuTouchRemoved = false;
    bool m_isOrderPending = false, m_isOrderPopupShown = false;
    bool m_isLoadingShown = false;
    bool m_isLoadingFinished = false;
    bool m_isEventNoticeShown = false;
};
