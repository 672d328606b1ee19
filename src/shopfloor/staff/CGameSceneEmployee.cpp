// The staff panel: its three tabs, the slot table, hiring, job changes, dismissal and the way to the dressing room.
#include "shopfloor/staff/CGameSceneEmployee.h"

#include <algorithm>
#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivPlistManager.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/avatar/CpivCharacter.h"
#include "net/PivSendData.h"
#include "replies/PivCallBack.h"
#include "shopfloor/dressing/DressingRules.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/staff/CPannelEmployeeDP.h"
#include "shopfloor/staff/HireQuestion.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupTrainingQustion.h"

// Draws one tab at a time, chosen by m_tab, over a frame that addFrame rebuilds on each switch.
// The shared m_employeeList feeds setEmployeeList, which derives the slots, the friends open to
// hiring and the texts the cells show; after the list changes, the derived tables are stale until
// that runs again. touchBegan stores the starting point and touchEnded turns a short tap into an
// action according to the tab. Changes are sent through PivSendData and marked in
// m_isStaffChanged, which makes leaving the screen ask for the staff list once more. Sprites of
// the old tab have to be removed while m_tab still names it, since RemoveSpritesFromScene chooses
// by that value.
engine::RefPtr<engine::Array> CGameSceneEmployee::m_employeeList;

namespace {

constexpr const char* kUi = "Image_UI/phone/";
constexpr const char* kEmployee = "Image_UI_employee/";
constexpr int kListWidth = 475, kListHeight = 252;
constexpr float kCellStep = 158, kFriendCellStep = 159, kFriendRowStep = 58;
constexpr float kFriendTopRowY = 192;  // four friends a column, the first row at the top of the list
// The hiring tabs stand over the friend list's top row, the hint beside them.
constexpr float kTabY = 268;
constexpr engine::Point kHintAt{240, 272}, kHintBesideTabsAt{330, 272};
// Largest distance in points between touch start and end that still counts as a tap; anything
// longer is taken as a scroll.
constexpr float kTapDistance = 5;
constexpr float kNpcNoteRoom = 96;  // across an NPC box's bottom line, inside its seam 4 points in
constexpr int kHelpTopic = 4;
constexpr const char* kGuideMember = "1004";
constexpr int kLevelsInTable = 60;
// Animation numbers for an avatar's greeting. setAnimationWithIndex draws index 0 or 1, so a
// longer table also needs a wider random range there.
constexpr int kGreetings[] = {115, 75};
// UpdatePopularPointChar sums clothing slots 0 to 14.
constexpr int kPopularitySlots = 15;

// One row of the NPC table; the portrait is a picture name without its folder, which the callers
// put in front.
struct HireableNpc {
    const char* name;
    int sex;
    const char* portrait;
};
// The position of a row is the NPC's index, and kFirstNpcId plus that index is the id sent to the
// server and looked for in the staff list: Emily, at index 4, is 34. Reordering the rows would
// give existing ids to other NPCs.
constexpr HireableNpc kHireableNpcs[CGameSceneEmployee::kNpcCount] = {
    {"Baldwin", 1, "pic_npc_3"}, {"Andrew", 1, "pic_npc_5"}, {"Dongi", 1, "pic_npc_6"}, {"Vincent", 1, "pic_npc_7"},
    {"Emily", 0, "pic_npc_8"},   {"Wendy", 0, "pic_npc_9"},  {"Joey", 0, "pic_npc_10"}, {"Rachel", 0, "pic_npc_1004"},
};

bool validNpc(int index) {
    return index >= 0 && index < CGameSceneEmployee::kNpcCount;
}

// Passes a null record through as null, so a caller can chain it with entry() without a check of
// its own.
engine::String* field(engine::Array* record, std::size_t index) {
    return record ? record->at<engine::String>(index) : nullptr;
}

// Turns a missing record or field into an empty text, which number() then reads as 0.
std::string text(engine::Array* record, std::size_t index) {
    engine::String* value = field(record, index);
    return value ? value->text() : std::string();
}

// Lets ids be compared by value instead of spelling: "030" and "30" are equal. Text without
// leading digits gives 0, so two such ids would also compare equal.
long long number(const std::string& value) {
    return std::atoll(value.c_str());
}

}  // namespace

// --- the fixed NPCs ---

const char* CGameSceneEmployee::nPCNAME(int index) {
    return validNpc(index) ? kHireableNpcs[index].name : nullptr;
}

int CGameSceneEmployee::NPCSEX(int index) {
    // An index outside the table gives 0, which is also a real value in the table, so the result
    // can't serve as a validity check.
    return validNpc(index) ? kHireableNpcs[index].sex : 0;
}

std::string CGameSceneEmployee::GetSpriteFileNameNPC(int index) {
    // Outside the table the name is empty, and a caller that prepends the folder is left with the
    // bare folder path.
    return validNpc(index) ? kHireableNpcs[index].portrait : std::string();
}

std::string CGameSceneEmployee::GetNPCEmblemSpriteFileName(int index) {
    return CPannelEmployeeDP::GetNPCEmblemSpriteFileName(index);
}

// --- building ---

CGameSceneEmployee::CGameSceneEmployee() {
    // Window size and scene are read once, here. The scene may be null, which is why later uses
    // test m_scene first.
    m_winSize = engine::Director::shared().getWinSize();
    m_scene = PivUtility::getGameScene();
}

CGameSceneEmployee::~CGameSceneEmployee() = default;

engine::RefPtr<CGameSceneEmployee> CGameSceneEmployee::create() {
    return engine::make<CGameSceneEmployee>();
}

void CGameSceneEmployee::playClick() {
    ui::click();
}

engine::Layer* CGameSceneEmployee::getM_clerkList() {
    // Hands out a plain pointer that the panel keeps owning; it is null while no staff list is
    // built, for example after RemoveSpritesFromClerk.
    return m_staffList.get();
}

void CGameSceneEmployee::showEmployee() {
    PivBaseLayer::init();
    EmployeeSprites();
}

// The test for a negative slot covers m_kickSlot, which is -1 until a dismissal is asked for. Slot
// numbers and positions in m_employeeList are the same.
engine::Array* CGameSceneEmployee::entry(int slot) const {
    return m_employeeList && slot >= 0 ? m_employeeList->at<engine::Array>(std::size_t(slot)) : nullptr;
}

void CGameSceneEmployee::setEmployeeList() {
    m_level = WZUserData::sharedWZUserData()->getServerLevel();
    // The level is held to 0 to 60 before the lookup, so a player at level 75 gets the limit of
    // level 60.
    m_limit = PivGameData::getClerkLimit(std::clamp(m_level, 0, kLevelsInTable));
    const int members = m_employeeList ? int(m_employeeList->count()) : 0;

    // Candidates are rebuilt in the order of the friend list. Their positions matter: cell i of
    // the friend tab stands for candidate i.
    m_friendCandidates->removeAllObjects();
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    const auto list = friends->GetSeverFriendList();
    for (int i = 0; i < int(list.size()); ++i) {
        tFriendInfo* info = friends->GetFriendInfoByIndex(i);
        // Friends without a record are passed over, and so is this one member number, which is not
        // offered for hire.
        if (!info || info->m_memberNo == kGuideMember) continue;
        bool onStaff = false;
        // Starts at 1 because record 0 is the player's own. Ids are compared as numbers, so a
        // difference in leading zeros does not let a hired friend appear again.
        for (int s = 1; s < members; ++s)
            if (number(text(entry(s), 0)) == number(info->m_memberNo)) onStaff = true;
        if (onStaff) continue;
        auto candidate = engine::Dictionary::create();
        // Only the id is stored; nickname and gender are looked up when the friend is hired, so
        // they are current at that moment.
        candidate->setString(info->m_memberNo, "siteID");
        m_friendCandidates->addObject(candidate);
    }

    // Members fill the first slots, then come open ones up to the limit, then locked ones. With 3
    // members and a limit of 5, slots 0 to 2 are members, 3 and 4 open, 5 to 9 locked. Membership
    // is tested first, so a member beyond the limit still shows as a member. Records past the
    // tenth get no slot.
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[std::size_t(i)];
        // Wipes the former occupant, so an open or locked slot carries no old id, nickname or job
        // into its display record.
        slot = Slot{};
        slot.kind = i < members ? kMember : i >= m_limit ? kLocked : kOpen;
        if (slot.kind != kMember) continue;
        slot.job = static_cast<int>(
            checkedNumberOfText(text(entry(i), 2), {kClerkJob, kTailorJob}, "staff job").value_or(kClerkJob));
        slot.siteId = text(entry(i), 0);
        slot.nickname = text(entry(i), 1);
    }
    // Done after the slot loop because displayRecord reads the finished slots; record i belongs to
    // slot i.
    m_displayRecords->removeAllObjects();
    for (int i = 0; i < kSlots; ++i) m_displayRecords->addObject(displayRecord(i));
}

// Builds a separate dictionary of texts from the slot. A later change to the slot does not reach
// it, so whoever edits a slot has to make a new record and put it in place.
engine::RefPtr<engine::Dictionary> CGameSceneEmployee::displayRecord(int index) const {
    const Slot& slot = m_slots[std::size_t(index)];
    auto record = engine::Dictionary::create();
    record->setString(std::to_string(slot.kind), "Employee");
    record->setString(std::to_string(slot.job), "Job");
    record->setString(slot.siteId, "siteID");
    record->setString(slot.nickname, "nickName");
    return record;
}

// Replaces the whole frame, and everything hung on the old one goes with it. m_tab must be set
// before the call, because it decides which tab picture is drawn as selected.
void CGameSceneEmployee::addFrame(const char* title, bool withTabs) {
    ui::drop(m_tabLayer);
    m_tabLayer = engine::Node::create();
    addChild(m_tabLayer.get());
    engine::Node& frame = *m_tabLayer;
    ui::addPicture(frame, std::string(kUi) + "main_back", {m_winSize.width / 2, m_winSize.height / 2});
    ui::addPicture(frame, std::string(kEmployee) + title, {8, 291}, ui::Anchor::BottomLeft);
    auto money = ui::MoneyHeader::addCentred(frame, {305, 302}, 1);
    m_goldLabel = money->goldLabel();
    m_cashLabel = money->cashLabel();
    ui::addLabel(frame, "Silakan pilih karyawan yang akan dipekerjakan.", withTabs ? kHintBesideTabsAt : kHintAt, 11);
    // Both buttons are kept as members because touchBegan and touchEnded test them by position.
    m_btnClose = ui::addButton(frame, std::string(kUi) + "btn_x.png", {462, 302}, nullptr);
    m_btnHelp = ui::addButton(frame, std::string(kUi) + "question_mark.png", {160, 302}, nullptr);
    if (withTabs) {
        m_tabFriends =
            ui::addPicture(frame, std::string(kUi) + (m_tab == kFriends ? "tab_on" : "tab_off"), {48, kTabY});
        ui::addLabel(frame, "Teman", {48, kTabY}, 11);
        m_tabNpcs = ui::addPicture(frame, std::string(kUi) + (m_tab == kNpcs ? "tab_on" : "tab_off"), {141, kTabY});
        ui::addLabel(frame, "Orang", {141, kTabY}, 11);
    }
    // The labels have just been created, so the amounts are filled in here; later refreshes can
    // call the same two methods.
    LabelTTFWithGold();
    LabelTTFWithCash();
}

// Does nothing while no frame stands, as the Remove methods clear the label.
void CGameSceneEmployee::LabelTTFWithGold() {
    if (m_goldLabel)
        ui::fitText(*m_goldLabel, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())));
}

void CGameSceneEmployee::LabelTTFWithCash() {
    if (m_cashLabel) ui::fitText(*m_cashLabel, MakeStr("%u", PivGameData::sharedData()->getM_cash()));
}

// Starts from nothing: both lists are dropped and a new one is built, then ResetEmployeeDpList
// fills it. The list hangs on the panel itself, not on m_tabLayer, so dropping the frame alone
// would leave it on screen.
void CGameSceneEmployee::EmployeeSpritesClerk() {
    m_tab = kClerks;
    addFrame("title_employee_01", false);
    ui::drop(m_friendList);
    ui::drop(m_staffList);
    m_staffList = engine::make<cUICustomScroll>(kListWidth, kListHeight);
    // The cells stand 4 points inside the list: from 2 points in, the third would end past the list's own window.
    m_staffList->initScroll(3, kSlots, 1, {0, 12});
    m_staffList->setRowsMargin(4);
    m_staffList->setUseSubScroll(false, false);
    m_staffList->setSubScrollVisible(false);
    m_staffList->setLazyLoad(false);
    addChild(m_staffList.get(), 1);
    ResetEmployeeDpList();
}

// Rereads m_employeeList and makes all ten cells again. It also switches m_tab to the staff tab,
// whichever tab was current before.
void CGameSceneEmployee::ResetEmployeeDpList() {
    m_tab = kClerks;
    setEmployeeList();
    // Without a list the derived tables are still brought up to date; only the drawing is skipped.
    if (!m_staffList) return;
    m_staffList->resizeScroll(kSlots);
    for (int i = 0; i < kSlots; ++i) {
        // Cells stand side by side at 158 points: slot 0 at x 4, slot 1 at 162, slot 2 at 320. The
        // index handed to the cell is the slot number that touchEnded later passes to
        // onStaffCellTap.
        auto cell = engine::make<CPannelEmployeeDP>();
        cell->initBox(this, {4 + kCellStep * float(i), 7}, i);
        cell->setEmployee(m_displayRecords->at<engine::Dictionary>(std::size_t(i)), i);
        m_staffList->addItem(cell.get());
    }
    // Lazy loading is switched off for this list, so the pictures of each cell are loaded
    // explicitly, once all cells are in.
    for (int i = 0; i < kSlots; ++i) m_staffList->getItemIdx(i)->loadSprite();
}

// The order counts: the first call creates an empty list, the second fills it and would draw
// nothing without it.
void CGameSceneEmployee::showFirend() {
    EmployeeSpritesFriend();
    ResetFriendDpList();
}

void CGameSceneEmployee::EmployeeSpritesFriend() {
    m_tab = kFriends;
    addFrame("title_employee_02", true);
    ui::drop(m_friendList);
    // Hidden rather than dropped; touchMoved passes movement on to visible lists only, so a hidden
    // one does not scroll along.
    if (m_staffList) m_staffList->setVisible(false);
    m_friendList = engine::make<cUICustomScroll>(kListWidth, kListHeight);
    m_friendList->initScroll(3, 0, 4, {2, 12});
    m_friendList->setUseSubScroll(false, false);
    m_friendList->setSubScrollVisible(false);
    m_friendList->setLazyLoad(false);
    addChild(m_friendList.get(), 1);
}

// Refreshes the candidates first, so a friend who has joined the staff since the last call drops
// out of the list.
void CGameSceneEmployee::ResetFriendDpList() {
    setEmployeeList();
    if (!m_friendList) return;
    const int count = int(m_friendCandidates->count());
    m_friendList->resizeScroll(count);
    for (int i = 0; i < count; ++i) {
        auto cell = engine::make<CPannelEmployeeDP>();
        // Fills column by column, four to a column. Friend 5 is in column 5 / 4 = 1 and row 5 % 4
        // = 1, so at x 4 + 159 = 163 and y 192 - 58 = 134.
        cell->initBox(this, {4 + kFriendCellStep * float(i / 4), kFriendTopRowY - kFriendRowStep * float(i % 4)}, i);
        cell->setFriend(m_friendCandidates->at<engine::Dictionary>(std::size_t(i)));
        m_friendList->addItem(cell.get());
        cell->loadSprite();
    }
}

// Looks for the NPC's id, 30 plus the index, among the staff records; with no staff list the
// answer is no.
bool CGameSceneEmployee::isNpcHired(int index) const {
    for (std::size_t i = 0; m_employeeList && i < m_employeeList->count(); ++i)
        if (number(text(m_employeeList->at<engine::Array>(i), 0)) == kFirstNpcId + index) return true;
    return false;
}

void CGameSceneEmployee::EmployeeSpritesNPC() {
    m_tab = kNpcs;
    addFrame("title_employee_02", true);
    if (m_friendList) m_friendList->setVisible(false);
    if (m_staffList) m_staffList->setVisible(false);
    for (int i = 0; i < kNpcCount; ++i) {
        // Two rows of four. Index 5 gives column 1 and row 1, so its box is centred 60 points left
        // of the window's middle and 94 below it.
        const int c = i % 4, r = i / 4;
        EmployeeSpritesBoxNPCWithIndex(
            i, {m_winSize.width / 2 - 179 + 119 * float(c), m_winSize.height / 2 + 23 - 117 * float(r)});
        // Has to follow the box call, which stores the portrait whose position is used here and
        // the hired mark that decides between check and price.
        ShowBoxNPCWithIndex(i);
    }
    if (PivGameData::sharedData()->getStaff_Event() == 1) {
        engine::log("Vexa4 staff_event");
        if (!m_banner)
            m_banner =
                ui::addPicture(*m_tabLayer, std::string(kEmployee) + "banner", {415, 270}, ui::Anchor::Centre, 2);
    }
}

void CGameSceneEmployee::EmployeeSpritesBoxNPCWithIndex(int index, engine::Point at) {
    engine::Node& frame = *m_tabLayer;
    ui::addPicture(frame, std::string(kEmployee) + "npc_box", at);
    // The portrait is kept because it is the tap area in touchEnded and the reference point for
    // ShowBoxNPCWithIndex. It stands 10 points above the box's centre, so offsets there are
    // measured from that higher point.
    m_npcPortraits[std::size_t(index)] = ui::addPicture(frame, std::string(kEmployee) + GetSpriteFileNameNPC(index),
                                                        {at.x, at.y + 10}, ui::Anchor::Centre, 1);
    ui::addLabel(frame, nPCNAME(index), {at.x, at.y + 45}, 9, ui::kBrown, ui::Anchor::Centre, {}, 1);
    // A snapshot taken when the tab is drawn; touchEnded relies on it, so a changed staff list has
    // no effect here until the tab is built again.
    m_isNpcHired[std::size_t(index)] = isNpcHired(index);
}

void CGameSceneEmployee::ShowBoxNPCWithIndex(int index) {
    if (!m_tabLayer) return;
    engine::Sprite* portrait = m_npcPortraits[std::size_t(index)].get();
    const engine::Point at = portrait ? portrait->getPosition() : engine::Point{};
    engine::Node& frame = *m_tabLayer;
    if (m_isNpcHired[std::size_t(index)]) {
        // The words take the whole width of the box's bottom line, inside its stitched seam, so the check mark
        // stands above them, beside the portrait's feet.
        ui::addPicture(frame, std::string(kUi) + "check", {at.x + 36, at.y - 18}, ui::Anchor::Centre, 2);
        ui::addFittedLabel(frame, "Selesai mempekerjakan", {at.x, at.y - 52}, kNpcNoteRoom, 9, {255, 124, 88}, 2);
        return;
    }
    ui::addPicture(frame, std::string(kUi) + "cash_s", {at.x - 40, at.y - 52}, ui::Anchor::Centre, 2);
    ui::addLabel(frame, MakeStr("%d", kNpcCost), {at.x - 30, at.y - 52}, 11, ui::kBrown, ui::Anchor::Left, {}, 2);
    // Each figure 2 points after its icon: the cash icon 16 points across, the heart 20.
    ui::addPicture(frame, "Image_UI_Popularity/decopop_icon", {at.x + 5, at.y - 52}, ui::Anchor::Centre, 2);
    // This figure is computed by dressing a temporary character, once for each NPC not yet hired,
    // which makes it the costly part of drawing the tab.
    ui::addLabel(frame, UpdatePopularPointChar(kFirstNpcId + index), {at.x + 17, at.y - 52}, 11, ui::kBrown,
                 ui::Anchor::Left, {}, 2);
}

void CGameSceneEmployee::EmployeeSpritesNPCPopUpWithIndex(int index) {
    // Closes an earlier question first, so two windows can't be open with only the later one's
    // buttons known to the panel.
    RemoveFromPopup();
    m_selectedNpc = index;
    m_isNpcPopupOpen = true;
    if (!m_scene) return;
    HireQuestion question =
        addHireQuestion(*m_scene, m_winSize, std::string(kEmployee) + GetSpriteFileNameNPC(index),
                        nPCNAME(index) ? nPCNAME(index) : "", kNpcCost, UpdatePopularPointChar(kFirstNpcId + index));
    m_npcPopup = question.window;
    m_btnHire = question.hire;
    m_btnCancel = question.cancel;
}

// The buttons are cleared together with the window because touchEnded releases them on every tab.
// Also called when no question is open, as when the NPC tab is left.
void CGameSceneEmployee::RemoveFromPopup() {
    ui::drop(m_npcPopup);
    m_btnHire = m_btnCancel = nullptr;
    m_isNpcPopupOpen = false;
}

// Clearing the button and label references matters as much as dropping the layer: touchBegan tests
// the buttons by position, and the amount methods write to any label still set.
void CGameSceneEmployee::RemoveSpritesFromClerk() {
    ui::drop(m_tabLayer);
    ui::drop(m_staffList);
    m_btnClose = m_btnHelp = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
}

void CGameSceneEmployee::RemoveSpritesFromFriend() {
    ui::drop(m_tabLayer);
    ui::drop(m_friendList);
    m_tabFriends = m_tabNpcs = nullptr;
    m_btnClose = m_btnHelp = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
}

void CGameSceneEmployee::RemoveSpritesFromNPC() {
    // The question hangs on the shop scene, not on the tab layer, so dropping the layer would
    // leave it open.
    RemoveFromPopup();
    ui::drop(m_tabLayer);
    // EmployeeSpritesNPC adds a banner only when this is null; a reference left over would keep
    // the next frame without one.
    m_banner = nullptr;
    m_tabFriends = m_tabNpcs = nullptr;
    for (auto& portrait : m_npcPortraits) portrait = nullptr;
    m_btnClose = m_btnHelp = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
}

void CGameSceneEmployee::RemoveSpritesFromScene() {
    // A value of m_tab outside the three views, which setM_nState accepts, is treated as the staff
    // tab.
    switch (m_tab) {
        case kFriends: RemoveSpritesFromFriend(); break;
        case kNpcs: RemoveSpritesFromNPC(); break;
        default: RemoveSpritesFromClerk(); break;
    }
    // Repeated for both lists because the list of another tab may still exist, merely hidden, and
    // the branch above drops at most its own.
    ui::drop(m_staffList);
    ui::drop(m_friendList);
}

// --- touches ---

bool CGameSceneEmployee::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // While another popup state is set, such as a two-button question over the panel, the touch is
    // left to others.
    if (PivUtility::getGamePopupState() != int(PopupState::Employee)) return false;
    m_touchStart = touch->getLocation();
    for (auto* button : {m_btnClose.get(), m_btnHelp.get()})
        if (ui::hits(button, m_touchStart)) {
            ui::press(button);
            return true;
        }
    // An open hire question takes the touch wherever it lands, so nothing behind it scrolls.
    if (m_tab == kNpcs && m_isNpcPopupOpen) {
        for (auto* button : {m_btnHire.get(), m_btnCancel.get()})
            if (ui::hits(button, m_touchStart)) ui::press(button);
        return true;
    }
    cUICustomScroll* list = m_tab == kClerks ? m_staffList.get() : m_tab == kFriends ? m_friendList.get() : nullptr;
    if (list && list->isVisible()) list->touchBegan(touch, event);
    // Touches on empty parts of the panel are claimed too, so that touchEnded gets to see them.
    return true;
}

void CGameSceneEmployee::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_tab == kNpcs) return;
    for (auto* list : {m_staffList.get(), m_friendList.get()})
        if (list && list->isVisible()) list->touchMoved(touch, event);
}

void CGameSceneEmployee::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // Closing the screen removes the panel from the scene, which may release the last other
    // reference; this one keeps the object alive until the method returns.
    engine::RefPtr<CGameSceneEmployee> self(this);
    const engine::Point point = touch->getLocation();
    cUICustomScroll* list = m_tab == kClerks ? m_staffList.get() : m_tab == kFriends ? m_friendList.get() : nullptr;
    // The list and the buttons get their end of touch before the checks below can return;
    // otherwise a drag or a newly opened popup would leave a button pressed or a scroll
    // unfinished.
    if (list && list->isVisible()) list->touchEnded(touch, event);
    for (auto* button : {m_btnClose.get(), m_btnHelp.get(), m_btnHire.get(), m_btnCancel.get()}) ui::release(button);
    // Tested again because the state may have changed between the start and the end of the touch.
    if (PivUtility::getGamePopupState() != int(PopupState::Employee)) return;
    // A shift of 3 across and 4 up is exactly 5 points and still a tap; 4 and 4 make about 5.7 and
    // end here.
    if (std::hypot(point.x - m_touchStart.x, point.y - m_touchStart.y) > kTapDistance) return;

    bool handled = false;
    if (m_tab == kNpcs) {
        // With the question open only its two buttons act. A tap anywhere else, the close button
        // included, ends at the return below.
        if (m_isNpcPopupOpen) {
            if (ui::hits(m_btnHire.get(), point)) {
                playClick();
                hireNpc(m_selectedNpc);
            } else if (ui::hits(m_btnCancel.get(), point)) {
                playClick();
                RemoveFromPopup();
            }
            return;
        }
        if (ui::hits(m_tabFriends.get(), point)) {
            playClick();
            RemoveSpritesFromNPC();
            showFirend();
            return;
        }
        if (m_banner && PivGameData::sharedData()->getStaff_Event() == 1 && ui::hits(m_banner.get(), point)) {
            playClick();
            if (m_scene) m_scene->onStartNPCPromotion();
            RemoveSpritesFromNPC();
            return;
        }
        for (int i = 0; i < kNpcCount; ++i) {
            if (!ui::hits(m_npcPortraits[std::size_t(i)].get(), point)) continue;
            handled = true;
            // An NPC already on the staff takes the tap without a sound or a question.
            if (m_isNpcHired[std::size_t(i)]) return;
            playClick();
            m_selectedNpc = i;
            // With 19 cash the shortage question opens, with exactly 20 the hire question. The
            // first sets the popup state to TwoButtonPopup, so the panel ignores touches until the
            // state is Employee again.
            if (PivGameData::sharedData()->getM_cash() < unsigned(kNpcCost)) {
                PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
                auto question = engine::make<PopupTwoButton>();
                question->initWithButtonText(POPUP_TWO_CASH_SHORT);
                if (m_scene) m_scene->addChild(question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
            } else {
                EmployeeSpritesNPCPopUpWithIndex(i);
            }
            return;
        }
    } else if (m_tab == kFriends) {
        if (ui::hits(m_tabNpcs.get(), point)) {
            playClick();
            RemoveSpritesFromFriend();
            EmployeeSpritesNPC();
            return;
        }
        for (int i = 0; m_friendList && i < m_friendList->getItemCount(); ++i) {
            auto* cell = dynamic_cast<CPannelEmployeeDP*>(m_friendList->getItemIdx(i));
            // The cell decides whether its own button was hit; other codes are passed over and the
            // search goes on.
            if (!cell || cell->touchEndedWithLocation(point) != CPannelEmployeeDP::kFriendHire) continue;
            const std::string member =
                m_friendCandidates->at<engine::Dictionary>(std::size_t(i))->valueForKey("siteID");
            // A friend who has left the friend list meanwhile: the tab stays as it is.
            tFriendInfo* info = cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(member);
            if (!info) return;
            playClick();
            if (m_scene) m_scene->notDrawCharacterAndMap(true, true);
            RemoveSpritesFromFriend();
            // Set after the tab's sprites are gone; BackToGamePlay reads it and asks the server
            // for the list.
            m_isStaffChanged = true;
            // The last argument is the price: 0 for a friend, while hireNpc passes kNpcCost.
            PivSendData::callHireStaff(member, info->m_nickName, info->m_gender, 0);
            return;
        }
    } else {
        for (int i = 0; m_staffList && i < m_staffList->getItemCount(); ++i) {
            auto* cell = dynamic_cast<CPannelEmployeeDP*>(m_staffList->getItemIdx(i));
            if (!cell || cell->m_isUnloaded) continue;
            const int code = cell->touchEndedWithLocation(point);
            // Codes 1 to 6 are cell buttons, but kFriendHire belongs to the friend tab and is not
            // acted on here.
            if (code < 1 || code > 6 || code == CPannelEmployeeDP::kFriendHire) continue;
            // The call may drop the list being walked, so the loop must not go on after it.
            onStaffCellTap(code, i);
            return;
        }
    }
    if (handled) return;
    if (ui::hits(m_btnClose.get(), point)) {
        playClick();
        BackToGamePlay();
    } else if (ui::hits(m_btnHelp.get(), point)) {
        playClick();
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        PivUtility::setPopupAnimation(help.get(), {0, 0});
        if (m_scene) m_scene->addChild(help.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
    }
}

// Without a scene or its touch layer nothing counts as being sewn.
bool CGameSceneEmployee::sewingBusy() const {
    GameSceneTouch* touch = m_scene ? m_scene->getM_isGameSceneTouch() : nullptr;
    return touch && touch->IsSewingMachineMaking();
}

void CGameSceneEmployee::onStaffCellTap(int code, int slot) {
    playClick();
    // Everything except dressing counts as a staff change, opening the hire tab included, and is
    // refused while a sewing machine is at work.
    const bool staffChange = code != CPannelEmployeeDP::kDress;
    if (staffChange && sewingBusy()) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::StaffFixedWhileSewing);
        return;
    }
    switch (code) {
        case CPannelEmployeeDP::kHire:
            if (PivGameData::sharedData()->getStaff_Event() == 1) {
                m_isStaffChanged = false;
                if (m_scene) m_scene->onStartNPCPromotion();
                RemoveSpritesFromClerk();
            } else {
                RemoveSpritesFromClerk();
                showFirend();
            }
            return;
        case CPannelEmployeeDP::kMakeClerk:
        case CPannelEmployeeDP::kMakeTailor: {
            const int job = code == CPannelEmployeeDP::kMakeTailor ? kTailorJob : kClerkJob;
            Slot& member = m_slots[std::size_t(slot)];
            // Tapping the job the member already has sends nothing and leaves m_isStaffChanged as
            // it was.
            if (member.job == job) return;
            PivSendData::callSaveStaff(member.siteId, member.nickname, std::to_string(job));
            m_isStaffChanged = true;
            // The job is held in three places: the slot, the shared staff record and the display
            // record. All are changed without waiting for the server's answer. If the shared
            // record were left out, the next setEmployeeList would bring the old job back.
            member.job = job;
            if (engine::Array* record = entry(slot))
                record->replaceObjectAtIndex(2, engine::String::create(std::to_string(job)));
            auto fresh = displayRecord(slot);
            m_displayRecords->replaceObjectAtIndex(std::size_t(slot), fresh);
            // Redraws this one cell in place instead of rebuilding the list; the old sprites must
            // go before the new ones are loaded.
            if (auto* cell = dynamic_cast<CPannelEmployeeDP*>(m_staffList->getItemIdx(slot))) {
                cell->removeSprites();
                cell->setEmployee(fresh.get(), slot);
                cell->loadSprite();
                setAnimationWithIndex(cell->getAvatar(), slot);
            }
            return;
        }
        case CPannelEmployeeDP::kDismiss:
            if (m_scene) m_scene->notDrawCharacterAndMap(true, true);
            if (m_staffList) m_staffList->setVisible(false);
            // Nothing is sent yet: EmployeeKick reads this slot number later. The change mark is
            // already set when the question opens, whatever the answer.
            m_kickSlot = slot;
            m_isStaffChanged = true;
            {
                PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
                auto question = engine::make<PopupTwoButton>();
                question->initWithButtonText(POPUP_TWO_DISMISS_STAFF);
                if (m_scene) m_scene->addChild(question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
            }
            return;
        case CPannelEmployeeDP::kDress: {
            // While the network lock is on, the tap does nothing beyond the click sound.
            if (!m_scene || m_scene->getNetworkLock()) return;
            // This way out goes through closeScreen, not BackToGamePlay, so a pending request for
            // the staff list has to be sent here or it would be lost.
            if (m_isStaffChanged) PivSendData::callStaffListForSetting();
            m_isStaffChanged = false;
            GameScene* scene = m_scene;
            engine::RefPtr<CGameSceneEmployee> self(this);
            closeScreen();
            scene->onStartCharacScene();
            if (GameSceneCharac* room = scene->getM_isGameCharac()) room->showAssistant(slot);
            // Must come after closeScreen, which sets the state to Playing and would otherwise
            // overwrite this one.
            PivUtility::setGamePopupState(int(PopupState::Charac), true, true);
            return;
        }
        default: return;
    }
}

// Sends the id of the member remembered in m_kickSlot. If there is no such record, nothing is
// sent, but the sprites are cleared all the same.
void CGameSceneEmployee::EmployeeKick() {
    if (engine::Array* record = entry(m_kickSlot)) PivSendData::callKickStaff(text(record, 0));
    RemoveSpritesFromScene();
}

void CGameSceneEmployee::hireNpc(int index) {
    // Also ensures that nPCNAME below returns a name and not null.
    if (!validNpc(index)) return;
    if (m_scene) m_scene->notDrawCharacterAndMap(true, true);
    PivSendData::callHireStaff(std::to_string(kFirstNpcId + index), nPCNAME(index), NPCSEX(index), kNpcCost);
    RemoveFromPopup();
    RemoveSpritesFromNPC();
    // With the tab back at the staff view, a following BackToGamePlay closes the screen instead of
    // leading from the NPC tab to the staff tab.
    m_tab = kClerks;
    m_isStaffChanged = true;
}

// --- closing ---

void CGameSceneEmployee::closeScreen() {
    // Taking the panel out of the scene may drop its last owner, hence the reference held here.
    engine::RefPtr<CGameSceneEmployee> self(this);
    GameScene* scene = m_scene;
    RemoveSpritesFromScene();
    if (scene) scene->removeChildByTag(int(PopupState::Employee), true);
    // The state returns to Playing before the main menu gets its touches back, and the cash figure
    // is refreshed because hiring may have changed it.
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) {
        hud->addMainMenuTouchDelegate();
        hud->NoticeBubble();
        hud->LabelTTFWithCash();
    }
}

void CGameSceneEmployee::BackToGamePlay() {
    engine::RefPtr<CGameSceneEmployee> self(this);
    PivBaseLayer::BackToGamePlay();
    // Copied and cleared first, so the list is requested once for each batch of changes, however
    // the screen is left below.
    const bool changed = m_isStaffChanged;
    m_isStaffChanged = false;
    // From the friend or NPC tab, back leads to the staff tab; from the staff tab it closes the
    // panel. The sprites are removed before m_tab changes, as the removal depends on it.
    if (m_tab != kClerks) {
        RemoveSpritesFromScene();
        m_tab = kClerks;
        EmployeeSpritesClerk();
    } else {
        closeScreen();
    }
    if (changed) {
        PivSendData::callStaffListForSetting();
        if (GameSceneUI* hud = m_scene ? m_scene->getGameUI() : nullptr) hud->LabelTTFWithCash();
    }
}

// --- avatars and outfits ---

void CGameSceneEmployee::setAnimationWithIndex(CpivCharacter* avatar, int) {
    if (!avatar) return;
    avatar->setAnimation(kGreetings[PivMath::sharedMath()->randomWithMinMax(0, 1)]);
    // One timer serves all avatars and is not restarted. If one greets at 0 seconds and another at
    // 0.6, both return to rest at about 1.0.
    if (m_isAnimating) return;
    m_isAnimating = true;
    schedule(&CGameSceneEmployee::ResetAnimation, 1.0f);
}

// Puts the avatars of all cells back to animation 0, then unschedules itself, so it runs once per
// greeting round. Clearing m_isAnimating lets the next greeting start the timer again.
void CGameSceneEmployee::ResetAnimation(float) {
    for (int i = 0; m_staffList && i < m_staffList->getItemCount(); ++i)
        if (auto* cell = dynamic_cast<CPannelEmployeeDP*>(m_staffList->getItemIdx(i)))
            if (CpivCharacter* avatar = cell->getAvatar()) avatar->setAnimation(0);
    m_isAnimating = false;
    unschedule(&CGameSceneEmployee::ResetAnimation);
}

// Dresses a temporary staff character in the given outfit, adds up the popularity of what it wears
// and discards it. For an NPC the argument is its id, 30 to 37; without an avatar the result is
// "0".
std::string CGameSceneEmployee::UpdatePopularPointChar(int clothType) {
    auto character = engine::make<GCharacter>();
    // NPC ids take their sex from the table: 31 is index 1, so 1; 34 is index 4, so 0. Any other
    // outfit number is counted with sex 0.
    const int sex =
        clothType >= kFirstNpcId && clothType < kFirstNpcId + kNpcCount ? NPCSEX(clothType - kFirstNpcId) : 0;
    character->init(0, unsigned(sex), PeopleType::Staff, unsigned(clothType), 0);
    CpivCharacter* avatar = character->getM_pivCharacter();
    int total = 0;
    if (avatar) {
        avatar->prepareForRendering(sex);
        character->setCharClothType(unsigned(clothType));
        const dressing::ClothesCatalogue catalogue(cPivPlistManager::GetInstance().getCharacItems());
        for (int slot = 0; slot < kPopularitySlots; ++slot) {
            const int type = avatar->getClothAt(slot);
            if (type == 0) continue;
            // The catalogue is asked by item kind, so slot and type are first converted to one;
            // type 0, an empty slot, has been skipped by then.
            const int points = catalogue.popularity(GameSceneCharac::ReverseNumWithKind_2(slot, type), type);
            if (points == 0) continue;
            total += points;
            engine::log("PopularTotalPoint -> %d", total);
        }
        avatar->kill();
    }
    return std::to_string(total);
}

std::string CGameSceneEmployee::GetCharClothByDBformWithIdx(CpivCharacter* character) {
    return dressing::outfitText(character ? character->getClothesInfo() : nullptr);
}

// Turns each record's SITE_ID and CLOTHES into one line of a single request. Null records are
// skipped; a null or empty list still sends a request, with no lines in it.
void CGameSceneEmployee::ClothSetBatchSaveWithList(engine::Array* records) {
    auto batch = engine::Array::create();
    for (std::size_t i = 0; records && i < records->count(); ++i) {
        auto* record = records->at<engine::Dictionary>(i);
        if (!record) continue;
        auto line = engine::Dictionary::create();
        line->setString("saveappearance", "mode");
        line->setString(record->valueForKey("SITE_ID"), "staff_id");
        line->setString(record->valueForKey("CLOTHES"), "appearance");
        batch->addObject(line);
    }
    PivSendData::callBatchClothesSet(batch.get());
}
