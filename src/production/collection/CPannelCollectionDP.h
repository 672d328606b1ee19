// The content of the collection set detail: one box per licence of the set (owned, previewed or hidden behind a
// one-cash preview) and the set's reward. It draws into the detail's root and answers which of its buttons a tap
// hit; the detail acts on the answer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/lists/cUIScrollitem.h"

class cPivIcon;
class cPivSprite;
class cUIButtonAction;

class CPannelCollectionDP : public cUIScrollitem {
public:
    // Slot states; 0 counts as hidden too.
    enum SlotState : int { kHidden = 3, kOwned = 1, kPreviewed = 2 };
    // What a tap hit.
    enum Tap : int { kTapNothing = 0, kTapOpen = 1, kTapPreview = 2, kTapReward = 3 };
    static constexpr std::size_t kSlots = 5;

    // `root` is the detail's node that the boxes are drawn into.
    explicit CPannelCollectionDP(engine::Node* root);
    ~CPannelCollectionDP() override;

    // Takes the set's row and draws the boxes and the reward.
    void setCollectionSet(engine::Dictionary* row);
    int getCollectionListNum() const { return m_setNumber; }
    int getSelectedLicence() const { return m_selectedLicence; }
    int getRewardItem() const { return m_rewardItem; }
    // The set's owned licences, as licence records, in the set's order.
    const std::vector<engine::Dictionary*>& getOwnedLicences() const { return m_ownedLicences; }

    // One of the Tap values; nothing is hit while a request is out.
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override {}
    void removeSprites() override;

    int slotCount() const { return m_licenceCount; }
    int slotState(int slot) const { return m_slots.at(std::size_t(slot)).state; }
    cUIButtonAction* slotButton(int slot) const { return m_slots.at(std::size_t(slot)).button.get(); }
    cUIButtonAction* rewardButton() const { return m_rewardButton.get(); }
    std::uint8_t rewardOpacity() const;
    const std::string& rewardName() const { return m_rewardName; }

private:
    void GenerateSpriteCollection();
    void sortList();
    void GenerateSpriteIcon();
    // A slot picture has arrived: the slot icons are drawn again while the detail is on screen.
    void GenerateSpriteIconLoad();
    void showLicItem();
    void GenerateSpriteCollectionReward();
    void initIcon();
    void showRewardItem();
    void drawSlotIcons(float scale);

    struct Slot {
        int licence = -1;
        engine::RefPtr<cPivSprite> box, hire, cash;
        engine::RefPtr<cUIButtonAction> button;
        engine::RefPtr<engine::LabelTTF> name, price;
        engine::RefPtr<cPivIcon> icon;
        int state = kHidden;
    };

    engine::Node* m_root;
    engine::RefPtr<engine::Dictionary> m_row;
    int m_licenceCount = 0;
    std::array<Slot, kSlots> m_slots;
    engine::RefPtr<cPivSprite> m_rewardBox;
    engine::RefPtr<engine::LabelTTF> m_rewardLabel;
    engine::RefPtr<cUIButtonAction> m_rewardButton;
    engine::RefPtr<cPivIcon> m_rewardIcon;
    std::vector<engine::Dictionary*> m_ownedLicences;
    std::array<int, kSlots> m_previewed{-1, -1, -1, -1, -1};
    std::string m_rewardName;
    int m_setNumber = 0;
    int m_selectedLicence = -1;
    int m_rewardItem = 0;
};
