// The buy or sell question of decoration mode: works out the currency and amount to show (one piece, the whole
// shop, or the sale value), makes the two-button window with the item's picture, and runs the yes when the
// player answers. For the four slot-limited kinds it pushes the slot notice instead. Only the window is added
// to the scene, by the opener.
#pragma once

#include "engine/Engine.h"

class GameScene;
class PopupTwoButton;

class GameSceneDecoPopup : public engine::Layer {
public:
    ~GameSceneDecoPopup() override;
    GameSceneDecoPopup* initWithItemInfo(engine::Dictionary* record);
    void SpritePopupUI();
    void SpritePopupSLOT();
    // The answer of the buy or sell question: 0 yes, 1 no.
    void processTouchPopupBuySell(int answer);
    // For an owner that passes touches on itself (the window normally polls its own buttons).
    void BackToGamePlay() {}
    int touchBeganPopupWithLocation(engine::Point) { return 0; }
    int touchEndedPopupWithLocation(engine::Point point);
    int touchEndedButtonWithLocation(engine::Point point);

    PopupTwoButton* getM_pPopup() const { return m_pPopup.get(); }
    engine::Dictionary* getM_itemInfo() const { return m_itemInfo.get(); }
    int getM_moneyKind() const { return m_moneyKind; }

    // The amount the question shows and its money kind (0 gold, 1 cash, 2 hearts).
    struct Offer {
        int amount = 0;
        int moneyKind = 0;
    };
    static Offer offerOf(const engine::Dictionary* row, unsigned action, int shopSizeX, int shopSizeY,
                         unsigned exchangeRate);

private:
    engine::Size m_winSize;
    GameScene* m_pGameScene = nullptr;
    engine::RefPtr<PopupTwoButton> m_pPopup;
    int m_moneyKind = 0;
    engine::RefPtr<engine::Dictionary> m_itemInfo;  // held: a sale takes the inventory record away
};
