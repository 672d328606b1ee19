// The inbox (popup state 45): the letters friends left when they cleaned the shop, one card each in a paged list.
// Confirming a card takes its reward (gold, experience or one material), drops it on the shop floor, reports it
// and deletes the letter. The shop scene makes the panel once and shows it again and again.
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;
class cUICustomScroll;

class CPannelInbox : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kMaxLetters = 30;

    CPannelInbox();
    ~CPannelInbox() override;
    void initWithScene(GameScene* scene);
    // Fills and shows the panel (popup state 45); closing it hands back to GameSceneUI::HideInbox.
    void showInbox();
    void generateSpriteUI();
    void resetDPList();
    void setDPList();
    void loadLicenseSprite() { setDPList(); }
    // The letters from index `from` on, at most 30.
    engine::RefPtr<engine::Array> getCurrentLetterList(int from) const;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEndedWithLocation(engine::Point point);
    void removeSpriteUI();
    void BackToGamePlay() override;

    cUICustomScroll* getList() const { return m_pList.get(); }

private:
    GameScene* m_pScene = nullptr;
    engine::Size m_winSize;
    engine::Array* m_pLetters = nullptr;  // the player state's list itself
    engine::RefPtr<cPivSprite> m_root, m_closeButton;
    engine::RefPtr<cUICustomScroll> m_pList;
    int m_nRestoreIndex = 0;
    engine::Point m_touchBegan;
};
