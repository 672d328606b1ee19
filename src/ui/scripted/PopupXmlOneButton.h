// The notice popup with one confirm button whose frame comes from a UI script: a quest completed with its
// reward, rewards for adding or inviting friends, too few hearts, a decoration score too low, friends removed
// today, and the visit bonus, gift box, story text and tutorial page.
//
// The opener sets popup state 200, creates the popup and adds it to the shop scene layer as the child with tag
// 200. A reward shown by a kind is credited while the popup is built; the confirm button closes the popup and
// hands the screen back as the kind says. Several may be open at once: each keeps the popup state it took the
// screen from when it was added, and its confirm takes away only itself.
#pragma once

#include <array>
#include <string>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class CPopupEffectSprite;
class PivSpriteTouch;
class cPivIcon;
class cPivSprite;
class cUIButtonAction;

enum tPopXmlOneBtn : int {
    POPUP_XML_VISIT_BONUS = 0,
    POPUP_XML_GIFT_BOX = 1,
    POPUP_XML_STORY = 2,
    POPUP_XML_TUTORIAL = 3,
    POPUP_XML_QUEST_COMPLETE = 4,
    POPUP_XML_PLAIN = 5,
    POPUP_XML_FRIEND_REWARD = 6,
    POPUP_XML_INVITE_REWARD = 7,
    POPUP_XML_FRIENDS_REMOVED = 8,
    POPUP_XML_HEARTS_SHORT = 9,
    POPUP_XML_DECO_SCORE_SHORT = 10,
};

class PopupXmlOneButton : public ui::TakesTouches<UIBase> {
public:
    // Reward types of the friend reward (kind 6).
    enum Reward : int { kRewardGold = 1, kRewardCash = 2, kRewardMaterial = 3, kRewardAP = 4 };
    static constexpr int kTag = ShopChild::OneButtonPopup;

    // The form every opener uses.
    PopupXmlOneButton(tPopXmlOneBtn kind, int param1, int param2 = 0, int param3 = 0, int param4 = 0);
    // The tutorial page (kind 3) and the story text; the flag is not read.
    PopupXmlOneButton(tPopXmlOneBtn kind, int index, bool unused);
    // The gift box (kind 1).
    PopupXmlOneButton();
    ~PopupXmlOneButton() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    void onEnter() override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    void loopCheckTouched(float dt);
    void onBtnOk(engine::Object* sender);
    void onBuyYes(engine::Object* sender);
    void BuyBoxKey() {}
    void setLabelMainText(const char* title, const char* text);
    // One left-aligned label a line, `lineStep` design pixels apart downwards; `at` in design pixels.
    void setLableTTFLine(const std::string& text, int lineStep, engine::Point at, engine::Color3B colour,
                         engine::LabelTTF* unused, int fontSize);

    // --- animations and pictures ---
    void setEnableBoxAni(bool enable);
    void GenerateSpriteAnimation();
    void removeBoxAnimation();
    void repeatAniEye();
    void repeatAniMouth();
    void removeEyeEffect();
    void removeMouthEffect();
    void loopSetMent(float dt);
    void aniStringMent(int fontSize);
    void delayTime(float dt);
    void GenerateIcon();
    void finishDownloadIconResource();
    void initIcon();
    void finishDownloadFIconDP();
    void setRewardSprite(int type, int unused);
    void finishDownloadIconMystery();
    void Create_BG_Shadow();
    void resetMyProfilePic(engine::Texture2D* texture);
    void onBtnEditPhoto();
    void onBtnLogOut() {}
    void onBtnOut() {}

    // The typewriter text of the story kind.
    void setTypewriterText(std::string text) { m_ment = std::move(text); }
    bool isTypewriterDone() const { return m_isMentFinished; }

    tPopXmlOneBtn getKind() const { return m_kind; }
    int getParam1() const { return m_param1; }
    // After confirm: gives the screen the popup state `value`, or, while a popup opened over this one is still up,
    // leaves it to that one; the state given.
    unsigned giveBack(unsigned value);
    // Since being added: the popup state it took the screen from, and its place in the order of openings.
    bool isOpened() const { return m_isOpened; }
    unsigned getStateBefore() const { return m_stateBefore; }
    void setStateBefore(unsigned state) { m_stateBefore = state; }
    unsigned getOpening() const { return m_opening; }
    cUIButtonAction* getOkButton() const { return m_okButton.get(); }
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
    engine::LabelTTF* getMainLabel() const { return m_mainLabel.get(); }
    engine::LabelTTF* getSubLabel() const { return m_subLabel.get(); }
    engine::LabelTTF* getRewardLabel() const { return m_rewardLabel.get(); }
    engine::Sprite* getRewardSprite() const { return m_rewardSprite.get(); }
    CPopupEffectSprite* getEffect() const { return m_effect.get(); }
    engine::Sprite* getBoxSprite() const { return m_boxSprite.get(); }

private:
    void clearFields();
    void buildKind();
    void layoutKind();
    void layoutQuestComplete();
    void creditFriendReward();
    engine::RefPtr<engine::LabelTTF> label(const std::string& text, int fontSize, engine::Size box = {},
                                           engine::TextHAlignment alignment = engine::TextHAlignment::Center);
    void add(engine::Node* node, int z = 0);
    void startFace(bool questComplete);

    tPopXmlOneBtn m_kind = POPUP_XML_VISIT_BONUS;
    engine::WeakPtr<engine::Node> m_shopLayer;
    engine::Size m_size;
    engine::RefPtr<cUIButtonAction> m_okButton;
    std::array<engine::RefPtr<PivSpriteTouch>, 3> m_extraButtons;  // never made; still polled
    engine::RefPtr<engine::LabelTTF> m_mainLabel, m_subLabel, m_questTitleLabel, m_titleLabel, m_rewardLabel;
    engine::RefPtr<engine::Sprite> m_profilePicture;
    engine::RefPtr<cPivIcon> m_loadingIcon, m_furnitureIcon;
    engine::RefPtr<engine::Sprite> m_storyImage, m_scriptSprite, m_frameSprite;
    engine::RefPtr<engine::Sprite> m_boxSprite, m_openBoxSprite;
    engine::RefPtr<engine::Action> m_boxAnimation, m_boxCallback;
    engine::RefPtr<engine::Sprite> m_rewardSprite;
    int m_param1 = 0, m_param2 = 0, m_param3 = 0, m_param4 = 0;
    int m_textLength = 0, m_wideCount = 0, m_narrowCount = 0;
    int m_boxContentKind = 0, m_boxContentAmount = 0;
    std::string m_ment;
    std::size_t m_mentPos = 0;  // bytes of the text shown so far
    int m_wideColumn = 0, m_line = 0, m_narrowColumn = 0;
    bool m_isFastForward = false, m_isMentFinished = false;
    engine::RefPtr<CPopupEffectSprite> m_effect;
    int m_furnitureIconFlag = 0;
    engine::RefPtr<engine::Sprite> m_mouthSprite, m_eyeSprite;
    engine::RefPtr<engine::Action> m_mouthAnimation, m_eyeAnimation;
    engine::RefPtr<engine::Texture2D> m_shadowTexture;
    engine::RefPtr<engine::Sprite> m_shadowSprite;
    bool m_isPictureSet = false;
    bool m_isOpened = false;
    unsigned m_stateBefore = 0;
    unsigned m_opening = 0;
};
