// The staff panel (child 4 of the shop scene, popup state 4): up to ten staff slots, the friends who may be hired
// and the eight NPCs for hire. Each member can be made a sales clerk or a tailor, dismissed, or dressed in the
// dressing room. Every change goes to the server at once; its answers rebuild the panel and the clerks in the shop.
#pragma once

#include <array>
#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class CPannelEmployeeDP;
class CpivCharacter;
class cPivSprite;
class cUICustomScroll;
class cUIButtonAction;

class CGameSceneEmployee : public ui::TakesTouches<PivBaseLayer> {
public:
    enum View : int { kClerks = 0, kFriends = 1, kNpcs = 2 };
    static constexpr int kSlots = 10;
    static constexpr int kNpcCount = 8;
    static constexpr int kFirstNpcId = 30;
    static constexpr int kNpcCost = 20;

    // A member's job in the staff records; any other value is read as a clerk's.
    static constexpr int kClerkJob = 0;
    static constexpr int kTailorJob = 1;

    // One slot of the staff tab.
    enum SlotKind : int { kLocked = 0, kOpen = 1, kMember = 2 };
    struct Slot {
        int kind = kLocked;
        int job = 0;
        std::string siteId, nickname;
    };

    CGameSceneEmployee();
    ~CGameSceneEmployee() override;
    static engine::RefPtr<CGameSceneEmployee> create();

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;

    // The staff list the panel shows, the player's own record first; each record is
    // [site id, nickname, job, clothes, sex] as texts.
    static engine::RefPtr<engine::Array> m_employeeList;

    void showEmployee();
    void EmployeeSprites() { EmployeeSpritesClerk(); }
    void EmployeeSpritesClerk();
    void ResetEmployeeDpList();
    void setEmployeeList();
    void showFirend();
    void EmployeeSpritesFriend();
    void ResetFriendDpList();
    void EmployeeSpritesNPC();
    void EmployeeSpritesNPCPopUpWithIndex(int index);
    void RemoveSpritesFromScene();
    void RemoveSpritesFromClerk();
    void RemoveSpritesFromFriend();
    void RemoveSpritesFromNPC();
    void RemoveFromPopup();
    void EmployeeKick();
    std::string UpdatePopularPointChar(int clothType);
    std::string GetCharClothByDBformWithIdx(CpivCharacter* character);
    void ClothSetBatchSaveWithList(engine::Array* records);
    void setAnimationWithIndex(CpivCharacter* avatar, int index);
    void ResetAnimation(float dt = 0);
    void LabelTTFWithGold();
    void LabelTTFWithCash();

    void setM_nState(unsigned tab) { m_tab = tab; }
    int getM_viewState() { return int(m_tab); }
    // The clerk list of the clerk view; its touches are switched with the layer's touch-enable switch.
    engine::Layer* getM_clerkList();
    // The mark set while the panel's question is open.
    void setPopupOpen(bool open) { m_isNpcPopupOpen = open; }
    bool isStaffChanged() const { return m_isStaffChanged; }

    // The fixed NPCs for hire, by index 0 to 7: the name (null outside), the sex, the portrait and the small icon.
    static const char* nPCNAME(int index);
    static int NPCSEX(int index);
    static std::string GetSpriteFileNameNPC(int index);
    static std::string GetNPCEmblemSpriteFileName(int index);

    const std::array<Slot, kSlots>& slots() const { return m_slots; }
    engine::Array* displayRecords() const { return m_displayRecords.get(); }
    engine::Array* friendCandidates() const { return m_friendCandidates.get(); }

private:
    void addFrame(const char* title, bool withTabs);
    void onStaffCellTap(int code, int slot);
    void hireNpc(int index);
    bool isNpcHired(int index) const;
    void ShowBoxNPCWithIndex(int index);
    void EmployeeSpritesBoxNPCWithIndex(int index, engine::Point position);
    void closeScreen();
    bool sewingBusy() const;
    void playClick();
    engine::RefPtr<engine::Dictionary> displayRecord(int slot) const;
    engine::Array* entry(int slot) const;

    GameScene* m_scene = nullptr;
    engine::Size m_winSize;
    unsigned m_tab = kClerks;
    int m_level = 0, m_limit = 0;
    std::array<Slot, kSlots> m_slots{};
    engine::RefPtr<engine::Array> m_displayRecords = engine::Array::create();
    engine::RefPtr<engine::Array> m_friendCandidates = engine::Array::create();
    std::array<bool, kNpcCount> m_isNpcHired{};
    int m_selectedNpc = -1;
    bool m_isNpcPopupOpen = false;
    int m_kickSlot = -1;
    bool m_isStaffChanged = false;
    engine::Point m_touchStart;
    bool m_isAnimating = false;

    // the sprites of the current tab
    engine::RefPtr<engine::Node> m_tabLayer;
    engine::RefPtr<cUIButtonAction> m_btnClose, m_btnHelp;
    engine::RefPtr<cPivSprite> m_tabFriends, m_tabNpcs, m_banner;
    std::array<engine::RefPtr<cPivSprite>, kNpcCount> m_npcPortraits;
    engine::RefPtr<engine::Node> m_npcPopup;
    engine::RefPtr<cUIButtonAction> m_btnHire, m_btnCancel;
    engine::RefPtr<cUICustomScroll> m_staffList, m_friendList;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
};
