// The NPC promotion panel (child 61 of the shop scene, popup state 61): while a staff event runs, four event NPCs
// can be hired for 30 cash each. It lies over the staff panel, which waits without sprites, and leads back to
// that panel's tabs.
#pragma once

#include <array>
#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class CGameSceneEmployee;
class cPivSprite;
class cUIButtonAction;

class CPannelNPCPromotion : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kNpcCount = 4;
    static constexpr int kFirstId = 38;
    static constexpr int kCost = 30;

    CPannelNPCPromotion();
    ~CPannelNPCPromotion() override;

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;

    void initWithScene(GameScene* scene);
    void showPromotion();
    void RemoveSpriteUI();
    void RemoveFromPopup();
    void setPopupOpen(bool open) { m_isPopupOpen = open; }
    bool isPopupOpen() const { return m_isPopupOpen; }

    void onBtnTabFriend();
    void onBtnX();
    void onBtnBanner();
    void onBtnPopupOk();
    void onBtnPopupCancel();

    // The event NPCs by index 0 to 3: the name (empty outside), the portrait and the sex (always 0).
    static std::string GetNPCName(int index);
    static std::string GetNPCFileName(int index);
    static int NPCSEX(int index) { return 0; }

private:
    void GenerateSpriteUI();
    void GenerateSpriteNPC();
    void GenerateSpriteNPCPopup(int index);
    void ShowBoxNPCWithIndex(int index);
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    void loopCheckTouched(float dt);
    CGameSceneEmployee* staffScreen() const;
    int portraitAt(engine::Point point) const;
    bool blockedByTutorial() const;

    GameScene* m_scene = nullptr;
    engine::Size m_winSize;
    std::array<bool, kNpcCount> m_isHired{};
    bool m_isPopupOpen = false;
    int m_selected = -1;
    engine::RefPtr<engine::Node> m_layer, m_popup;
    std::array<engine::RefPtr<cPivSprite>, kNpcCount> m_portraits;
    engine::RefPtr<cUIButtonAction> m_btnTabFriend, m_btnX, m_btnBanner, m_btnOk, m_btnCancel;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
};
