// The mystery-box shop (popup state 80): a main page with the three box categories (licences, furniture, staff
// uniforms), each showing its newest box, and a page per category listing its boxes. Choosing a box opens its
// contents panel. The shop scene makes the panel once and adds it to the scene at each opening.
#pragma once

#include "rewards/boxes/MysteryBoxPanel.h"
#include "ui/TakesTouches.h"

class CPannelMagicBox : public ui::TakesTouches<MysteryBoxPanel> {
public:
    static constexpr int kCategories = 3;

    CPannelMagicBox();
    ~CPannelMagicBox() override;
    void initWithScene(GameScene* scene);
    void ShowMagicBox();
    // Freezes or releases the box list while a popup covers the panel.
    void ScrollEnable(bool enable);
    void BackToGamePlay() override;
    void onBtnX() override;
    void onBtnBack();
    void loopCheckTouched(float dt);

    void MagicBoxList();
    void GenerateSpriteState();
    void GenerateSpriteUI();
    void GenerateSpriteMBoxMain();
    void GenerateSpriteMBoxShop();
    void GenerateSpritesScroll();
    void resetDPList();
    void setDPList();
    void GenerateSpriteIcon();
    void removeSpriteUI();
    void removeSpriteMainUI();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    bool touchEndedBoxWithLocation(engine::Point point);

    int getCategory() const { return m_category; }
    void setCategory(int category) { m_category = category; }
    engine::Array* boxesOf(int category) const;

private:
    int m_category = 0;  // 0 the main page, 1 licences, 2 furniture, 3 uniforms
    engine::Array* m_boxList = nullptr;
    engine::RefPtr<engine::Array> m_boxes[kCategories];
    engine::RefPtr<cPivSprite> m_tiles[kCategories];
    engine::RefPtr<engine::Node> m_pageParts;  // what belongs to the page shown, not to the frame
};
