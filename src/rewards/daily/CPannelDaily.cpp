/*
 * Draws the attendance card over a dimmed screen, opens a confirmation card on top of it and, on
 * confirm, asks the server for the bonus and plays the matching drop. initWithScene has to run
 * before showDaily, since it clears the button pointers and starts the poll that reads the
 * buttons. The day comes from the combo in PivGameData, which picks both the stamps and the row of
 * kRewards. m_bPopupOpen keeps the two buttons of the lower card quiet while the confirmation is
 * up. Later and confirm both end in BackToGamePlay, whereas cancel takes away just the
 * confirmation.
 */
#include "rewards/daily/CPannelDaily.h"

#include <vector>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr const char* kShade = "Image_UI/phone/opacity50";
constexpr const char* kCard = "Image_UI_daily/daily_back_new";
constexpr const char* kStamp = "Image_UI_daily/daily_check";
constexpr const char* kPopupFrame = "Image_UI_popup/phone/pop_s/popup_main";
constexpr const char* kRewardBack = "Image_UI_daily/daily_popup_bg";
constexpr const char* kPinkButton = "Image_UI/phone/btn_pink.png";
constexpr const char* kOrangeButton = "Image_UI/phone/btn_orange.png";

constexpr engine::Color3B kComboRed{255, 70, 70};
// The sentence under the reward: its height on the confirmation card, the blank between its parts, and the width
// it may take (the reward box is 210 points wide).
constexpr float kRewardLineY = 62;
constexpr float kRewardLineGap = 4;
constexpr float kRewardLineRoom = 196;

// Row i belongs to day i + 1, so the order of the rows matters. The label has to be changed
// together with the amount, because the confirmation prints the one and the drop uses the other.
constexpr CPannelDaily::DayReward kRewards[CPannelDaily::kDays] = {
    {.cash = false, .amount = 100, .label = "100", .labelSize = 18},
    {.cash = false, .amount = 500, .label = "500", .labelSize = 22},
    {.cash = false, .amount = 1000, .label = "1000", .labelSize = 14},
    {.cash = false, .amount = 1500, .label = "1500", .labelSize = 14},
    {.cash = false, .amount = 2000, .label = "2000", .labelSize = 14},
    {.cash = true, .amount = 1, .label = "1", .labelSize = 14},
    {.cash = true, .amount = 3, .label = "3", .labelSize = 14},
};

// Where the stamps of days 1-4 (upper row) and 5-7 (lower row) stand on the card.
engine::Point stampPosition(int day) {
    // Day 4 gives i = 3 and stands at x = 65 + 201 = 266; day 5 opens the lower row at x = 96, and
    // day 7 stands at 96 + 134 = 230.
    const int i = day - 1;
    if (i < 4) return {65.0f + 67.0f * float(i), 176};
    return {96.0f + 67.0f * float(i - 4), 98};
}

constexpr engine::Point kDropFrom{200, 100};
constexpr engine::Point kDropTo{0, 0};

}  // namespace

const CPannelDaily::DayReward* CPannelDaily::rewardOfDay(int combo) {
    // A combo of 7 reads row 6, while 0 or 8 gives null, so callers test the pointer first. It
    // points into a constant table and needs no release.
    if (combo < 1 || combo > kDays) return nullptr;
    return &kRewards[combo - 1];
}

CPannelDaily::~CPannelDaily() {
    unschedule(&CPannelDaily::loopCheckTouched);
}

void CPannelDaily::initWithScene() {
    m_pScene = PivUtility::getGameScene();
    if (m_pScene) m_pScene->returnScreenToEventAlert();
    m_bPopupOpen = false;
    m_todayButton = m_laterButton = m_confirmButton = m_cancelButton = nullptr;
    // The poll starts before any button exists; loopCheckTouched skips the null pointers until the
    // card is drawn.
    schedule(&CPannelDaily::loopCheckTouched);
}

void CPannelDaily::showDaily() {
    DailySpritesUI();
}

void CPannelDaily::DailySpritesUI() {
    const auto window = engine::Director::shared().getWinSize();
    const engine::Point centre{window.width / 2, window.height / 2};
    m_shade = ui::addPicture(*this, kShade, centre);
    m_card = ui::addPicture(*this, kCard, centre, ui::Anchor::Centre, ZOrder::Popup);
    // Labels, buttons and stamps are children of the card picture, so without it there is nothing
    // to hang them on.
    if (!m_card) return;
    const int combo = PivGameData::sharedData()->getM_nDailyBonusCombo();
    ui::addLabel(*m_card, MakeStr("%d", combo), {86, 298}, 10, kComboRed);
    ui::addLabel(*m_card, "Cek kehadiran harian", {130, 298}, 10, ui::kBrown, ui::Anchor::Left);
    m_todayButton = ui::addButton(
        *m_card, kPinkButton, {120, 37}, [this] { onBtnTodayGetConfirm(nullptr); }, "Terima hari ini", 9);
    m_laterButton = ui::addButton(
        *m_card, kOrangeButton, {220, 37}, [this] { onBtnNotTodayGet(); }, "Terima lain waktu", 9);
    // All seven stamps are made at once, then hidden, then shown up to the combo: a combo of 3
    // leaves stamps 1 to 3 in sight.
    for (int day = 1; day <= kDays; ++day) m_stamps[day - 1] = ui::addPicture(*m_card, kStamp, stampPosition(day));
    HideAllDay();
    ShowDayWithIndex(combo);
}

void CPannelDaily::DailySpritesPopup() {
    m_bPopupOpen = true;
    const auto window = engine::Director::shared().getWinSize();
    m_popup =
        ui::addPicture(*this, kPopupFrame, {window.width / 2, window.height / 2}, ui::Anchor::Centre, ZOrder::Popup);
    if (!m_popup) return;
    auto& frame = *m_popup;
    const auto size = frame.getContentSize();
    ui::addPicture(frame, kRewardBack, {size.width / 2 - 105, size.height / 2 - 50}, ui::Anchor::BottomLeft);
    ui::addLabel(frame, "Bonus kehadiran", {86, 158}, 13, ui::kWhite);
    addRewardLine(frame, size.width / 2);
    // A combo outside 1 to 7 has no row; the confirmation then shows neither icon nor amount but
    // still gets its buttons.
    if (const DayReward* reward = rewardOfDay(PivGameData::sharedData()->getM_nDailyBonusCombo())) {
        ui::addPicture(frame, reward->cash ? "Image_UI/phone/cash_b" : "Image_UI/phone/gold_b", {105, 109});
        ui::addLabel(frame, reward->label, {148, 110}, reward->labelSize, ui::kBrown);
    }
    m_confirmButton = ui::addButton(
        frame, kPinkButton, {80, 33}, [this] { onBtnConfirm(nullptr); }, "Konfirmasi", 13);
    m_cancelButton = ui::addButton(
        frame, kOrangeButton, {180, 33}, [this] { onBtnCancel(); }, "Batal", 13);
}

// The line under the reward reads as one sentence in two colours. Our font runs wider than the card was drawn
// for, so the three parts stand side by side, centred on the reward box, and are narrowed together when the line
// would leave it.
void CPannelDaily::addRewardLine(engine::Node& frame, float centreX) {
    struct Part {
        const char* text;
        engine::Color3B colour;
    };
    const Part parts[] = {{"Jika terima hadiah harian", ui::kBrown}, {"번역안됨", kComboRed}, {"ok", ui::kBrown}};
    std::vector<engine::RefPtr<engine::LabelTTF>> labels;
    float width = 0;
    for (const Part& part : parts) {
        auto label = ui::addLabel(frame, part.text, {0, kRewardLineY}, 10, part.colour, ui::Anchor::Left);
        if (!label) continue;
        // The gap is counted only from the second label on, so three labels have two gaps. A part
        // that got no label adds nothing.
        width += label->getContentSize().width + (labels.empty() ? 0 : kRewardLineGap);
        labels.push_back(label);
    }
    // A line of 250 points gets the scale 196 / 250 = 0.784 and starts 98 points left of the
    // centre; one of 150 points keeps scale 1 and starts 75 points left of it.
    const float scale = width > kRewardLineRoom ? kRewardLineRoom / width : 1;
    float x = centreX - width * scale / 2;
    for (const auto& label : labels) {
        label->setScaleX(scale);
        label->setPosition({x, kRewardLineY});
        // The content size is taken as unscaled, so width and gap are both multiplied here;
        // otherwise the narrowed parts would stand too far apart.
        x += (label->getContentSize().width + kRewardLineGap) * scale;
    }
}

void CPannelDaily::HideAllDay() {
    for (auto& stamp : m_stamps)
        if (stamp) stamp->setVisible(false);
}

void CPannelDaily::ShowDayWithIndex(int n) {
    // The cap keeps a combo above 7 inside m_stamps, and one below 1 shows nothing. No stamp is
    // hidden here, which is why HideAllDay runs first.
    for (int day = 1; day <= std::min(n, kDays); ++day)
        if (m_stamps[day - 1]) m_stamps[day - 1]->setVisible(true);
}

int CPannelDaily::shownStamps() const {
    int shown = 0;
    for (const auto& stamp : m_stamps)
        if (stamp && stamp->isVisible()) ++shown;
    return shown;
}

void CPannelDaily::onBtnTodayGetConfirm(engine::Object*) {
    if (m_bPopupOpen) return;
    ui::click();
    DailySpritesPopup();
}

void CPannelDaily::onBtnNotTodayGet() {
    if (m_bPopupOpen) return;
    ui::click();
    BackToGamePlay();
}

void CPannelDaily::onBtnCancel() {
    ui::click();
    RemoveSpritesFromPopup();
}

void CPannelDaily::onBtnConfirm(engine::Object*) {
    PivSendData::callMyDailyBonus();
    // The server credits the reward; the drop only shows it.
    if (const DayReward* reward = rewardOfDay(PivGameData::sharedData()->getM_nDailyBonusCombo()); reward && m_pScene) {
        auto* effects = EffectManager::sharedMng();
        if (reward->cash)
            effects->addEffectActionCash(m_pScene, reward->amount, kDropFrom, kDropTo);
        else
            effects->addEffectActionGold(m_pScene, reward->amount, kDropFrom, kDropTo);
    }
    ui::click();
    BackToGamePlay();
}

void CPannelDaily::RemoveSpritesFromPopup() {
    // RemoveSpritesFromScene calls this method whether or not a confirmation is open, hence the
    // null tests.
    for (auto* button : {m_confirmButton.get(), m_cancelButton.get()})
        if (button) button->setUnselected();
    // The two buttons are children of this frame and leave with it. Clearing their pointers below
    // keeps the poll from asking them again.
    if (m_popup) m_popup->removeFromParentAndCleanup(true);
    m_popup = nullptr;
    m_confirmButton = m_cancelButton = nullptr;
    m_bPopupOpen = false;
}

void CPannelDaily::RemoveSpritesFromScene() {
    RemoveSpritesFromPopup();
    // The stamps are children of the card and leave the screen with it, so only the references are
    // dropped here.
    for (auto& stamp : m_stamps) stamp = nullptr;
    for (auto* sprite : {m_card.get(), m_shade.get()})
        if (sprite) sprite->removeFromParentAndCleanup(true);
    m_card = m_shade = nullptr;
    m_todayButton = m_laterButton = nullptr;
}

void CPannelDaily::BackToGamePlay() {
    // Leaving the popup stack and the parent may drop the last outside references while this
    // method is still running.
    engine::RefPtr<CPannelDaily> self(this);
    unschedule(&CPannelDaily::loopCheckTouched);
    RemoveSpritesFromScene();
    // The pop hands the screen back but leaves a panel of the stack on the scene; the card takes itself off.
    PopupManager::sharedManager()->popPopup();
    removeFromParentAndCleanup(true);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}

void CPannelDaily::loopCheckTouched(float) {
    // A button may close the card; it stays alive until the poll has returned.
    engine::RefPtr<CPannelDaily> self(this);
    // The list holds plain pointers copied before the first test. A button that closes the card
    // clears the members behind them, so the loop ends at the first selected button instead of
    // going on to the next.
    for (auto* button : {m_todayButton.get(), m_laterButton.get(), m_confirmButton.get(), m_cancelButton.get()}) {
        if (button && button->isSelected()) return;
    }
}
