// The contents of one mystery box (popup state 81): what it may hold, in a paged list, and its two ways of opening
// it: with gold keys (or, with too few keys, the same number of cash) or with cash at the box's second price. An
// opening plays the box for a second, asks the server, and the reply shows the prize.
#pragma once

#include <functional>

#include "rewards/boxes/MysteryBoxPanel.h"
#include "ui/TakesTouches.h"

class CPannelMagicBoxItem : public ui::TakesTouches<MysteryBoxPanel> {
public:
    static constexpr int kMoneyKeys = 1, kMoneyKeyPriceInCash = 2, kMoneyCash = 3;
    static constexpr float kAnimationFrameSeconds = 0.0625f;  // 16 frames, one second

    // The level band of a licence box's prizes for a player level.
    static int MBoxLicenseLevel(int level);

    CPannelMagicBoxItem();
    ~CPannelMagicBoxItem() override;
    void initWithScene(GameScene* scene);
    void ShowMagicBoxItem(engine::Dictionary* box);
    // The box's item records ("Type1", "Type2", "ItemName", "Image", "ItemType", "Mark").
    engine::Array* getItemList();
    void ScrollEnable(bool enable);
    // The money type of the last opening request: 1 keys, 2 the key price in cash, 3 cash.
    int getM_moneyType();
    void setM_boxType(int type) { m_boxType = type; }
    int getM_boxType() const { return m_boxType; }
    bool isOpening() const { return m_isOpening; }
    void setOpening(bool opening) { m_isOpening = opening; }
    void BackToGamePlay() override;

    void KeyButtonIcon();
    void onBtnX() override;
    void onBtnBack();
    void onBtnKey();
    void onBtnCash();
    void loopCheckTouched(float dt);
    void MagicBoxItemList();
    void GenerateSpriteUI();
    void GenerateSpriteOpenUI();
    void GenerateSpritesScroll();
    void resetDPList();
    void setDPList();
    void GenerateSpriteAnimation();
    void setEnableBoxAni(bool enable);
    void removeBoxAnimation();
    void ChargePopup();
    void BuyBoxKey();
    void BuyBoxCash();
    void removeSpriteUI();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    engine::RefPtr<engine::Dictionary> m_box;
    engine::Array* m_boxItems = nullptr;
    engine::RefPtr<engine::Array> m_itemList;
    int m_boxType = 1;
    int m_moneyType = 0;
    int m_keyPrice = 0, m_cashPrice = 0;
    bool m_isOpening = false;
    engine::RefPtr<engine::Sprite> m_boxSprite;
    engine::RefPtr<engine::Animation> m_boxAnimation;
    std::function<void()> m_afterAnimation;
    engine::RefPtr<cPivSprite> m_keyIcon;
    engine::RefPtr<cUIButtonAction> m_keyButton, m_cashButton;
};
