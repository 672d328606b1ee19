#include "shopfloor/staff/CPannelNPCPromotion.h"

#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopfloor/staff/HireQuestion.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr const char* kUi = "Image_UI/phone/";
constexpr const char* kEmployee = "Image_UI_employee/";
constexpr const char* kNames[CPannelNPCPromotion::kNpcCount] = {"Vela", "Rosh", "Tamsi", "Kivo"};
constexpr engine::Color3B kValueColour{84, 26, 0};
constexpr float kNoteRoom = 80;  // across a box's bottom row, inside its seam 7.6 points in
// The header: two tabs side by side from the window's seam, each caption on two lines of 13 points, its first word
// alone 100 points wide, on a tab of the panel's own 114 x 40 (two such captions centred 93 points apart would run
// into one another, the first past the window's edge); the money box after them, its coin at the dressing room's
// place; the line under the header (its bar along the divider picture's foot, 22 points under its centre), and the
// hint just under the line, above the boxes of the event's people.
constexpr engine::Point kFriendTabAt{61, 294}, kPeopleTabAt{177, 294};
constexpr engine::Point kMoneyCoinAt{285, 302};
constexpr int kTabFontSize = 13;
constexpr float kTabCaptionWidth = 102;  // one word a line
constexpr float kDividerY = 291, kHintY = 257;

bool polled(cUIButtonAction* button) {
    return button && button->isSelected();
}

}  // namespace

std::string CPannelNPCPromotion::GetNPCName(int index) {
    return index >= 0 && index < kNpcCount ? kNames[index] : std::string();
}

std::string CPannelNPCPromotion::GetNPCFileName(int index) {
    return index >= 0 && index < kNpcCount ? MakeStr("npc_%d", kFirstId + index) : std::string();
}

CPannelNPCPromotion::CPannelNPCPromotion() {
    engine::log("CPannelNPCPromotion");
}

CPannelNPCPromotion::~CPannelNPCPromotion() {
    engine::log("~CPannelNPCPromotion");
}

void CPannelNPCPromotion::initWithScene(GameScene* scene) {
    PivBaseLayer::init();
    m_winSize = engine::Director::shared().getWinSize();
    m_scene = scene;
    m_isPopupOpen = false;
    m_selected = -1;
    showPromotion();
    schedule(&CPannelNPCPromotion::loopCheckTouched);
}

void CPannelNPCPromotion::showPromotion() {
    GenerateSpriteUI();
    GenerateSpriteNPC();
    LabelTTFWithGold();
    LabelTTFWithCash();
}

CGameSceneEmployee* CPannelNPCPromotion::staffScreen() const {
    return m_scene ? dynamic_cast<CGameSceneEmployee*>(m_scene->getChildByTag(int(PopupState::Employee))) : nullptr;
}

bool CPannelNPCPromotion::blockedByTutorial() const {
    return m_scene && m_scene->getM_isTutorialMode();
}

void CPannelNPCPromotion::GenerateSpriteUI() {
    ui::drop(m_layer);
    m_layer = engine::Node::create();
    addChild(m_layer.get());
    engine::Node& layer = *m_layer;
    ui::addPicture(layer, std::string(kUi) + "main_back", {m_winSize.width / 2, m_winSize.height / 2});
    auto money = ui::MoneyHeader::addTo(layer, kMoneyCoinAt, 1);
    m_goldLabel = money->goldLabel();
    m_cashLabel = money->cashLabel();
    ui::addPicture(layer, std::string(kUi) + "main_line", {m_winSize.width / 2, kDividerY});
    m_btnTabFriend = ui::addButton(layer, std::string(kEmployee) + "tab_off.png", kFriendTabAt, nullptr);
    ui::addLabel(layer, "Mempekerjakan teman", kFriendTabAt, kTabFontSize, ui::kBrown, ui::Anchor::Centre,
                 ui::TextBox{kTabCaptionWidth, 0}, 1);
    ui::addPicture(layer, std::string(kEmployee) + "tab_on", kPeopleTabAt);
    ui::addLabel(layer, "Mempekerjakan orang", kPeopleTabAt, kTabFontSize, {255, 63, 129}, ui::Anchor::Centre,
                 ui::TextBox{kTabCaptionWidth, 0}, 1);
    ui::addLabel(layer, "Silakan pilih orang yang akan dipekerjakan.", {m_winSize.width / 2 - 47, kHintY}, 13,
                 {183, 76, 101});
    m_btnX = ui::addButton(layer, std::string(kUi) + "btn_x.png", {462, 302}, nullptr);
    m_btnBanner =
        ui::addButton(layer, std::string(kEmployee) + "btn_theme.png", {429, 270}, nullptr, "NPC 주민고용", 12);
}

void CPannelNPCPromotion::GenerateSpriteNPC() {
    engine::Node& layer = *m_layer;
    ui::addPicture(layer, std::string(kEmployee) + "event", {127, 127});
    for (int i = 0; i < kNpcCount; ++i) {
        const engine::Point at{309 + 112 * float(i % 2), 188 - 124 * float(i / 2)};
        ui::addPicture(layer, std::string(kEmployee) + "box_default", at);
        m_portraits[std::size_t(i)] =
            ui::addPicture(layer, std::string(kEmployee) + GetNPCFileName(i), at, ui::Anchor::Centre, 1);
        ui::addLabel(layer, GetNPCName(i), {at.x, at.y + 49}, 9, ui::kWhite, ui::Anchor::Centre, {}, 2);
        ShowBoxNPCWithIndex(i);
    }
}

void CPannelNPCPromotion::ShowBoxNPCWithIndex(int index) {
    const long long id = kFirstId + index;
    bool hired = false;
    for (std::size_t i = 0; CGameSceneEmployee::m_employeeList && i < CGameSceneEmployee::m_employeeList->count();
         ++i) {
        auto* member = CGameSceneEmployee::m_employeeList->at<engine::Array>(i);
        auto* site = member ? member->at<engine::String>(0) : nullptr;
        if (site && std::atoll(site->c_str()) == id) hired = true;
    }
    m_isHired[std::size_t(index)] = hired;
    engine::Node& layer = *m_layer;
    const engine::Point at =
        m_portraits[std::size_t(index)] ? m_portraits[std::size_t(index)]->getPosition() : engine::Point{};
    if (hired) {
        // At 12 points the words are wider than the box, and from (x + 5) they would cover the check mark at
        // (x - 35): they take the row of the cost across the box, inside its seam, under the portrait's feet, and
        // the check mark stands above them, beside the feet, as on the staff screen.
        ui::addPicture(layer, std::string(kUi) + "check", {at.x + 36, at.y - 10}, ui::Anchor::Centre, 2);
        ui::addFittedLabel(layer, "Selesai mempekerjakan", {at.x, at.y - 42}, kNoteRoom, 12, {255, 124, 88}, 2);
        return;
    }
    ui::addPicture(layer, std::string(kUi) + "cash_s", {at.x - 30, at.y - 42}, ui::Anchor::Centre, 2);
    ui::addLabel(layer, MakeStr("%d", kCost), {at.x - 20, at.y - 42}, 12, kValueColour, ui::Anchor::Left, {}, 2);
    // The heart and its figure stand far enough right for the cost to end 3 points before the heart, which
    // touching it would read as one more digit.
    ui::addPicture(layer, "Image_UI_Popularity/decopop_icon_mini", {at.x + 8, at.y - 42}, ui::Anchor::Centre, 2);
    const std::string popularity = staffScreen() ? staffScreen()->UpdatePopularPointChar(kFirstId + index) : "0";
    ui::addLabel(layer, popularity, {at.x + 18, at.y - 42}, 12, kValueColour, ui::Anchor::Left, {}, 2);
}

void CPannelNPCPromotion::GenerateSpriteNPCPopup(int index) {
    RemoveFromPopup();
    m_selected = index;
    const std::string popularity = staffScreen() ? staffScreen()->UpdatePopularPointChar(kFirstId + index) : "0";
    HireQuestion question = addHireQuestion(*this, m_winSize, std::string(kEmployee) + GetNPCFileName(index),
                                            GetNPCName(index), kCost, popularity);
    m_popup = question.window;
    m_btnOk = question.hire;
    m_btnCancel = question.cancel;
}

void CPannelNPCPromotion::RemoveFromPopup() {
    ui::drop(m_popup);
    m_btnOk = m_btnCancel = nullptr;
}

void CPannelNPCPromotion::RemoveSpriteUI() {
    RemoveFromPopup();
    ui::drop(m_layer);
    m_btnTabFriend = m_btnX = m_btnBanner = nullptr;
    for (auto& portrait : m_portraits) portrait = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
}

void CPannelNPCPromotion::LabelTTFWithGold() {
    if (m_goldLabel)
        ui::fitText(*m_goldLabel, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())));
}

void CPannelNPCPromotion::LabelTTFWithCash() {
    if (m_cashLabel) ui::fitText(*m_cashLabel, MakeStr("%u", PivGameData::sharedData()->getM_cash()));
}

int CPannelNPCPromotion::portraitAt(engine::Point point) const {
    for (int i = 0; i < kNpcCount; ++i)
        if (m_portraits[std::size_t(i)] && PivUtility::PtInRectToSpace(m_portraits[std::size_t(i)].get(), point))
            return i;
    return -1;
}

bool CPannelNPCPromotion::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::NpcPromotion) || m_isPopupOpen) return false;
    const int index = portraitAt(touch->getLocation());
    return index >= 0 && !m_isHired[std::size_t(index)];
}

void CPannelNPCPromotion::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::NpcPromotion) || m_isPopupOpen) return;
    const int index = portraitAt(touch->getLocation());
    if (index < 0 || m_isHired[std::size_t(index)]) return;
    ui::click();
    m_selected = index;
    if (PivGameData::sharedData()->getM_cash() < unsigned(kCost)) {
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        auto question = engine::make<PopupTwoButton>();
        question->initWithButtonText(POPUP_TWO_CASH_SHORT);
        if (m_scene) m_scene->addChild(question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
        return;
    }
    m_isPopupOpen = true;
    GenerateSpriteNPCPopup(index);
}

void CPannelNPCPromotion::loopCheckTouched(float) {
    if (PivUtility::getGamePopupState() != int(PopupState::NpcPromotion)) return;
    engine::RefPtr<CPannelNPCPromotion> self(this);
    if (!m_isPopupOpen) {
        if (polled(m_btnTabFriend.get())) {
            onBtnTabFriend();
        } else if (polled(m_btnX.get())) {
            onBtnX();
        } else if (polled(m_btnBanner.get())) {
            onBtnBanner();
        }
    } else if (polled(m_btnOk.get())) {
        onBtnPopupOk();
    } else if (polled(m_btnCancel.get())) {
        onBtnPopupCancel();
    }
}

// Leaving for one of the staff panel's tabs: the panel empties and goes, so that one promotion at most is up.
void CPannelNPCPromotion::onBtnTabFriend() {
    if (blockedByTutorial()) return;
    ui::click();
    engine::RefPtr<CPannelNPCPromotion> self(this);
    PivUtility::setGamePopupState(int(PopupState::Employee), true, true);
    if (CGameSceneEmployee* staff = staffScreen()) {
        staff->setM_nState(CGameSceneEmployee::kFriends);
        staff->showFirend();
    }
    RemoveSpriteUI();
    removeFromParentAndCleanup(true);
}

void CPannelNPCPromotion::onBtnX() {
    if (blockedByTutorial()) return;
    ui::click();
    engine::RefPtr<CPannelNPCPromotion> self(this);
    RemoveSpriteUI();
    PivUtility::setGamePopupState(int(PopupState::Employee), true, true);
    if (CGameSceneEmployee* staff = staffScreen()) {
        staff->setM_nState(CGameSceneEmployee::kClerks);
        staff->EmployeeSpritesClerk();
    }
    removeFromParentAndCleanup(true);
}

void CPannelNPCPromotion::onBtnBanner() {
    if (blockedByTutorial()) return;
    ui::click();
    engine::RefPtr<CPannelNPCPromotion> self(this);
    PivUtility::setGamePopupState(int(PopupState::Employee), true, true);
    if (CGameSceneEmployee* staff = staffScreen()) staff->EmployeeSpritesNPC();
    RemoveSpriteUI();
    removeFromParentAndCleanup(true);
}

void CPannelNPCPromotion::onBtnPopupOk() {
    if (blockedByTutorial()) return;
    ui::click();
    engine::RefPtr<CPannelNPCPromotion> self(this);
    RemoveFromPopup();
    RemoveSpriteUI();
    if (m_selected >= 0 && m_selected < kNpcCount)
        PivSendData::callHireStaff(std::to_string(kFirstId + m_selected), GetNPCName(m_selected), NPCSEX(m_selected),
                                   kCost);
    m_isPopupOpen = false;
    // The popup state stays 61 until the answer's staff list rebuilds the staff panel; this panel has done its part.
    removeFromParentAndCleanup(true);
}

void CPannelNPCPromotion::onBtnPopupCancel() {
    if (blockedByTutorial()) return;
    ui::click();
    RemoveFromPopup();
    m_isPopupOpen = false;
}

void CPannelNPCPromotion::BackToGamePlay() {
    PivBaseLayer::BackToGamePlay();
}
