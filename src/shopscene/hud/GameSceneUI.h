// The shop scene's head-up display: the top bar with money, level, experience, action points, hanger stock and
// popularity, the bottom menu and the side icons, the notices and the loading screen.
//
// One per shop scene, reached through GameScene::getGameUI. It is an engine node that draws nothing itself: every
// element is a child of the shop scene layer (or of another HUD element). Coordinates are design points of the
// 480 x 320 screen, origin at the lower left.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "shopscene/hud/HudRules.h"
#include "ui/buttons/cUIButton.h"

class GameScene;
class PivSoundManager;
class PivSpriteTouch;
class cPivIcon;
class cPivSprite;
class cUIButton;
class cUIButtonAction;
class CleaningView;
class UIQuestArrow;

class GameSceneUI : public engine::Node {
public:
    GameSceneUI();
    ~GameSceneUI() override;

    // Builds the HUD over the scene layer (icons, top bar, loading screen, labels, menus) and starts its poll.
    void initWithScene(GameScene* layer);
    void initIcons();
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
    // The per-frame poll of the HUD's buttons.
    void loopCheckTouched(float dt);
    void startAction();
    void showTopMyUI();
    void hideTopUI();
    void showSubUI();
    void showSubUIAction();
    void showShopDecoSubUI();
    void showAPGageUI();
    void showXPGageUI();
    void showPopularityGageUI();
    void CollectionVisible(bool flag);
    void MBoxVisible(bool flag);
    void removeMainMenuTouchDelegate();
    void addTargetTouchDelegate();
    void addDecoSubTouchDelegate();
    void removeDecoSubTouchDelegate();
    void ApBubbleTouchDelegate();
    void XpBubbleTouchDelegate();
    void showFriendList();
    void SetQuestArrow(bool flag);
    void unscheduleAllUI();
    // The empty hook of the tutorial's notice step.
    void TutorialNoticeState() {}

    // --- buttons ---
    void onBtnMenu();
    void onBtnFriend();
    void onBtnOrder();
    void onBtnInbox();
    void onBtnMbox();
    void onBtnCollection(bool fromMenu);
    void onBtnCashShop();
    void onBtnMtrl();
    void onBtnLicense();
    void onBtnEmployee();
    void onBtnOption();
    void onBtnShopMode();
    void onBtnShopDeco();
    void onBtnShopEdit();
    void onBtnExpBack();
    void onBtnApBack();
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

    // --- notices, the order popup and the inbox card ---
    void NoticeSBubble();
    void NoticeMBubble();
    void NoticeBubble();
    void RemoveSNoticeBubble();
    void RemoveMNoticeBubble();
    void showOrderNotice();
    void hideOrderNotice();
    void hideOrderBubble();
    void showOrderPopup();
    void GenerateSpritesOrderPopup();
    void HideOrderPopup();
    void RemoveOrderPopup();
    void onBtnOrderAccept(engine::Object* sender);
    void onBtnOrderReject(engine::Object* sender);
    // Books the answer to the order on show once the server has it.
    void resultOrder();
    void ShowInbox();
    void GenerateSpriteInbox();
    void ShowInboxUserPhoto();
    void FinishActionInbox();
    void HideInbox();
    void RemoveSpriteInbox();
    // Collects the first letter: its reward is reported and dropped on the shop.
    void onTouchInboxCard();
    void RemoveTutoNotice();
    bool getM_isOrderPending() const { return m_isOrderPending; }
    void setM_isOrderPending(bool pending) { m_isOrderPending = pending; }
    bool getM_isOrderNoticesStarted() const { return m_isOrderNoticesStarted; }
    void setM_isOrderNoticesStarted(bool on) { m_isOrderNoticesStarted = on; }
    bool getM_isSewingNotice() const { return m_isSewingNotice; }
    bool getM_isMannequinNoticeRequest() const { return m_isMannequinNoticeRequest; }
    void setM_isMannequinNoticeRequest(bool on) { m_isMannequinNoticeRequest = on; }
    int getM_sewingNoticeIndex() const { return m_sewingNoticeIndex; }
    bool getM_isOrderPopupShown() const { return m_isOrderPopupShown; }
    int getM_orderId() const { return m_orderId; }

    // --- the loading screen: while it shows, buttons ignore touches ---
    void showLoadingUI(int type);
    void hideLoadingUI(int type);
    void generatesSpritesLoading(int type);
    void setAniLoadingGauge(int from, int to, float seconds, int step);
    void initAniLoadingGauge();
    void AniLoadingGauge();
    void UpdateLoadingGauge(float percent);
    void RemoveSpritesLoading();
    void setM_isEventNoticeShown(bool shown) { m_isEventNoticeShown = shown; }
    bool getM_isLoadingShown() const { return m_isLoadingShown; }
    bool getM_isLoadingFinished() const { return m_isLoadingFinished; }
    void setM_isLoadingFinished(bool finished) { m_isLoadingFinished = finished; }

    // The slot of the network-lock loading mark (GameScene::setNetworkLock fills and empties it).
    cPivIcon* getM_loadingIcon() const { return m_loadingIcon.get(); }
    void setM_loadingIcon(cPivIcon* icon);

    bool getM_isMenuOpened() const { return m_isMenuOpened; }
    void setM_isMenuOpened(bool opened) { m_isMenuOpened = opened; }
    bool getM_isSubMenuOpened() const { return m_isSubMenuOpened; }
    bool getM_isShopDecoSubMenuOpened() const { return m_isShopDecoSubMenuOpened; }
    // Closes open menus and handles taps on the top bar; true when it used the tap.
    bool touchEnded(engine::Point point);
    bool getM_isFriendListOpened() const { return m_isFriendListOpened; }
    void setM_isFriendListOpened(bool opened) { m_isFriendListOpened = opened; }

    bool getM_isXPBubbleShown() const { return m_isXPBubbleShown; }
    bool getM_isAPBubbleShown() const { return m_isAPBubbleShown; }
    bool getM_isPopularityBubbleShown() const { return m_isPopularityBubbleShown; }
    bool getM_isMainMenuTouchRemoved() const { return m_isMainMenuTouchRemoved; }
    // The elements that other screens and the tests look at.
    engine::LabelTTF* goldLabel() const { return m_goldLabel.get(); }
    engine::LabelTTF* cashLabel() const { return m_cashLabel.get(); }
    engine::LabelTTF* levelLabel() const { return m_levelLabel.get(); }
    engine::LabelTTF* apLabel() const { return m_apLabel.get(); }
    engine::LabelTTF* expLabel() const { return m_expLabel.get(); }
    engine::LabelTTF* hangerLabel() const { return m_hangerLabel.get(); }
    engine::LabelTTF* apChargeLabel() const { return m_apChargeLabel.get(); }
    engine::Sprite* expFill() const { return m_expFill.get(); }
    engine::Sprite* apFill() const { return m_apFill.get(); }
    engine::Sprite* hangerFill() const { return m_hangerFill.get(); }
    cUIButton* expBack() const { return m_expBack.get(); }
    cUIButton* apBack() const { return m_apBack.get(); }
    cUIButton* hangerBack() const { return m_hangerBack.get(); }
    engine::Sprite* popularityFill() const { return m_popularityFill.get(); }
    engine::Node* menuButton() const;
    engine::Node* friendButton() const;
    engine::Node* inboxIcon() const;
    engine::Node* cashShopButton() const;
    engine::Node* menuBackground() const { return m_menuBack.get(); }
    engine::Node* inboxCard() const { return m_inboxCard.get(); }
    engine::Node* inboxCardButton() const;
    engine::LabelTTF* inboxRewardLabel() const { return m_inboxRewardLabel.get(); }
    engine::Node* orderNoticeIcon() const { return m_orderNoticeIcon.get(); }
    engine::LabelTTF* orderNoticeCount() const { return m_orderNoticeCount.get(); }
    engine::Node* orderCard() const { return m_orderCard.get(); }
    engine::LabelTTF* orderFirstLine() const { return m_orderFirstLine.get(); }
    engine::Node* sewingHint() const { return m_sewingHint.get(); }
    engine::Node* mannequinHint() const { return m_mannequinHint.get(); }
    engine::Sprite* loadingFill() const { return m_loadingFill; }
    engine::LabelTTF* loadingPercentLabel() const { return m_loadingPercent.get(); }
    engine::LabelTTF* loadingTipLabel() const { return m_loadingTip.get(); }
    engine::LabelTTF* loadingVersionLabel() const { return m_loadingVersion.get(); }
    engine::Node* loadingLoginPicture() const { return m_loadingLogin.get(); }
    const hudrules::LoadingGaugeAnimation& loadingAnimation() const { return m_loadingAnimation; }
    int popularityStageShown() const;
    engine::Node* topBar() const { return m_topBar.get(); }
    // The popularity stage's picture and text, stages 1 to 5.
    engine::Node* popularityPicture(int stage) const { return m_popularityPictures.at(std::size_t(stage - 1)).get(); }
    engine::LabelTTF* popularityText(int stage) const { return m_popularityTexts.at(std::size_t(stage - 1)).get(); }

    // The letter icon stands left of the box icon, clear of the side column (orders, collection, box), and slides
    // in from beyond the right edge; its card opens to its left.
    static constexpr engine::Point kInboxIconHome{396, 102};
    static constexpr float kInboxIconOffscreenX = 513;
    static constexpr engine::Point kInboxCardAt{291, 104};

private:
    // The cleaning counter, while the scene has a cleaning under way.
    CleaningView* cleaningView() const;
    void UpdateLoadingGaugeTick(float dt);
    void RemoveSpritesLoadingElements();
    void closeSubMenu();
    void click();
    bool isPlaying() const;
    // A machine of the shop is making clothes.
    bool isMachineMaking() const;
    // The same, or a production was just started and its clerk has not finished it: the friends and the
    // decoration shop wait for both.
    bool isSewing() const;
    void showOrderNoticeTimer(float) { showOrderNotice(); }
    void showOrderPopupTimer(float) { showOrderPopup(); }
    bool isTutorial() const;
    bool isVisiting() const;
    int level() const;
    bool hasLetters() const;
    void setCut(engine::Sprite* fill, float width);
    engine::RefPtr<cUIButtonAction> addHudButton(const std::string& image, engine::Point at, int z,
                                                 void (GameSceneUI::*onTap)());
    void forEachMainMenuButton(const std::function<void(PivSpriteTouch*)>& each) const;
    void forEachSubMenuButton(const std::function<void(PivSpriteTouch*)>& each) const;

    GameScene* m_scene = nullptr;  // the layer it decorates; the scene owns the HUD
    engine::Size m_screenSize;
    engine::RefPtr<engine::Layer> m_topBar;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel, m_heartLabel, m_levelLabel, m_apLabel, m_expLabel,
        m_hangerLabel, m_popularityLabel, m_guestsLabel, m_apChargeLabel;
    engine::RefPtr<engine::Sprite> m_expFill, m_apFill, m_hangerFill;
    engine::RefPtr<PivSpriteTouch> m_xpBubble, m_apBubble, m_popularityBubble;
    engine::RefPtr<engine::Sprite> m_popularityFill;
    engine::RefPtr<engine::Sprite> m_profilePicture;
    engine::RefPtr<cPivSprite> m_moneyPanel, m_goldIcon, m_cashIcon, m_heartIcon, m_infoPanel;
    engine::RefPtr<cUIButton> m_profileFrame, m_expBack, m_apBack, m_hangerBack;
    std::array<engine::RefPtr<cPivSprite>, 5> m_popularityPictures;
    std::array<engine::RefPtr<engine::LabelTTF>, 5> m_popularityTexts;
    engine::RefPtr<engine::Sprite> m_popularityTrack;
    engine::RefPtr<engine::LabelTTF> m_xpTitle, m_apTitle;
    bool m_isExpGaugeDrawn = false;  // the first drawing clamps the EXP fill
    // Bottom menu, sub menus and side icons.
    engine::RefPtr<cPivSprite> m_menuBack, m_decoSubBack;
    engine::RefPtr<cUIButtonAction> m_btnMenu, m_btnFriend, m_btnCashShop, m_btnMtrl, m_btnShopMode, m_btnShopEdit,
        m_btnShopDeco, m_btnLicense, m_btnCollectionMenu, m_btnEmployee, m_btnOption, m_iconCollection, m_iconOrder,
        m_iconInbox, m_iconMbox;
    // Sewing and mannequin hints.
    engine::RefPtr<engine::Node> m_sewingHintHost, m_mannequinHintHost;
    engine::RefPtr<cPivSprite> m_sewingHint, m_mannequinHint;
    bool m_isSewingNotice = false, m_isMannequinNotice = false, m_isMannequinNoticeRequest = false;
    int m_sewingNoticeIndex = 0;
    // Order notice and incoming-order popup.
    engine::RefPtr<cPivSprite> m_orderNoticeIcon;
    engine::RefPtr<engine::LabelTTF> m_orderNoticeCount;
    bool m_isOrderNoticesStarted = false, m_isOrderPopupScheduled = false, m_isOrderNoticeScheduled = false;
    engine::RefPtr<cPivSprite> m_orderCard;
    engine::RefPtr<engine::Sprite> m_orderPicture;
    engine::RefPtr<engine::LabelTTF> m_orderFirstLine, m_orderSecondLine;
    engine::RefPtr<cUIButtonAction> m_btnOrderAccept, m_btnOrderReject;
    int m_orderId = 0, m_orderUser = 0, m_orderAnswer = 0;
    std::int64_t m_orderSiteId = 0;
    std::string m_orderNickName;
    // Inbox card.
    engine::RefPtr<cPivSprite> m_inboxCard, m_inboxRewardIcon;
    engine::RefPtr<cUIButton> m_inboxButton;
    engine::RefPtr<engine::Sprite> m_inboxPicture;
    engine::RefPtr<engine::LabelTTF> m_inboxRewardLabel, m_inboxNickname, m_inboxFriendText, m_inboxCleanText;
    // Loading screen.
    engine::RefPtr<cPivSprite> m_loadingPicture, m_loadingTrack, m_loadingFillPic, m_loadingLogin, m_loadingBubble;
    engine::Sprite* m_loadingFill = nullptr;  // the fill among the pictures above
    engine::RefPtr<engine::LabelTTF> m_loadingTip, m_loadingVersion, m_loadingPercent;
    hudrules::LoadingGaugeAnimation m_loadingAnimation;
    bool m_isEventAlertShown = false;
    engine::RefPtr<UIQuestArrow> m_questArrow;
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
    // A card that came while a panel was open: the shop floor brings it when it is back.
    bool m_isOrderCardWaiting = false;
    bool m_isLoadingShown = false;
    bool m_isLoadingFinished = false;
    bool m_isEventNoticeShown = false;
};
