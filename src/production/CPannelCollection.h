// The detail of one licence collection set (child 72 of the shop scene): its licences, hidden until previewed
// for cash or owned, a large mannequin wearing the owned ones, and its reward once every licence is owned.
#pragma once

#include <array>
#include <vector>

#include "ui/PivBaseLayer.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;
class PopupTwoButton;
namespace collection {
class Mannequin;
}

class CPannelCollection : public PivBaseLayer {
public:
    enum SlotState : int { kHidden = 3, kOwned = 1, kPreviewed = 2 };
    enum Tap : int { kTapNothing = 0, kTapOpen = 1, kTapPreview = 2, kTapReward = 3 };

    void initWithScene(GameScene* scene);
    void setTouchLock(bool locked);
    // The pending value that the preview question clears after either answer.
    void clearPending();
    int getCollectionNumber();
    int getLicenseCode();

    // Shows set `index` of `sets` (the records of the collection table); `add` puts the panel on the scene.
    void showCollect(int index, engine::Array* sets, bool add);
    void RemoveSpriteUI();
    void BackToGamePlay() override;
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    int getShownIndex() const { return m_shownIndex; }
    engine::Array* getShownList() const { return m_shownList.get(); }
    // Set when a reward was claimed, until the list of claimed rewards has come back.
    bool getM_rewardPending() const { return m_rewardPending; }
    void setM_rewardPending(bool pending) { m_rewardPending = pending; }

    // What a tap at the point does (nothing while a request is out), and its handling.
    int touchEndedItem(engine::Point point);
    void touchEndedItemWithLocation(engine::Point point);
    // What the detail shows.
    int slotCount() const { return int(m_slots.size()); }
    int slotState(int slot) const { return m_slots.at(std::size_t(slot)).state; }
    cUIButtonAction* slotButton(int slot) const { return m_slots.at(std::size_t(slot)).button.get(); }
    cUIButtonAction* rewardButton() const { return m_rewardButton.get(); }
    std::uint8_t rewardOpacity() const;
    const std::string& rewardName() const { return m_rewardName; }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    void GenerateSpriteUI();
    void GenerateSpriteCollection();
    void goBackToList();
    bool tapButtons(engine::Point point);

    struct Slot {
        int licence = -1;
        int state = kHidden;
        engine::RefPtr<cPivSprite> box, hire;
        engine::RefPtr<cUIButtonAction> button;
        engine::RefPtr<engine::Node> icon;
    };

    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Node> m_root;
    engine::RefPtr<cPivSprite> m_title;
    engine::RefPtr<cUIButtonAction> m_close, m_help, m_back, m_rewardButton;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
    engine::RefPtr<engine::Node> m_rewardIcon;
    engine::RefPtr<collection::Mannequin> m_mannequin;
    std::vector<Slot> m_slots;
    std::string m_rewardName;
    int m_shownIndex = 0;
    engine::RefPtr<engine::Array> m_shownList;
    int m_setNumber = 0;
    int m_selectedLicence = -1;
    int m_rewardItem = 0;
    bool m_popupOpen = false;
    bool m_rewardPending = false;
    bool m_locked = false;
};
