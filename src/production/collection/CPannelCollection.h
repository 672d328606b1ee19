// The detail of one licence collection set (child 72 of the shop scene): its licences, hidden until previewed
// for cash or owned, a large mannequin wearing the owned ones, and its reward once every licence is owned.
#pragma once

#include "production/collection/CPannelCollectionDP.h"
#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;
class PopupTwoButton;
namespace collection {
class Mannequin;
}

class CPannelCollection : public ui::TakesTouches<PivBaseLayer> {
public:
    using SlotState = CPannelCollectionDP::SlotState;
    static constexpr int kHidden = CPannelCollectionDP::kHidden;
    static constexpr int kOwned = CPannelCollectionDP::kOwned;
    static constexpr int kPreviewed = CPannelCollectionDP::kPreviewed;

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
    // The boxes and the reward of the shown set; null before a set is shown.
    CPannelCollectionDP* getContent() const { return m_content.get(); }
    int slotCount() const { return m_content ? m_content->slotCount() : 0; }
    int slotState(int slot) const { return m_content->slotState(slot); }
    cUIButtonAction* slotButton(int slot) const { return m_content->slotButton(slot); }
    cUIButtonAction* rewardButton() const { return m_content ? m_content->rewardButton() : nullptr; }
    std::uint8_t rewardOpacity() const { return m_content ? m_content->rewardOpacity() : 0; }

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    void GenerateSpriteUI();
    void GenerateSpriteCollection();
    // The large mannequin wearing the set's owned licences.
    void setManneq(engine::Dictionary* set);
    void goBackToList();
    bool tapButtons(engine::Point point);

    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Node> m_root;
    engine::RefPtr<cPivSprite> m_title;
    engine::RefPtr<cUIButtonAction> m_close, m_help, m_back;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
    engine::RefPtr<collection::Mannequin> m_mannequin;
    engine::RefPtr<CPannelCollectionDP> m_content;
    int m_shownIndex = 0;
    engine::RefPtr<engine::Array> m_shownList;
    bool m_popupOpen = false;
    bool m_rewardPending = false;
    bool m_locked = false;
};
