/*
 * Builds and runs the parts the currency panels share. buildFrame hangs the header, wing area and
 * tabs on one root, so removeFrame can take them down together. A derived panel's poll calls
 * pollFrameButtons, which leads to closePanel or onTab. askToBuy and answerQuestion form a pair
 * around one question held in m_pConfirmPopup, and leaveForPlay ends the panel's time in the
 * scene.
 */
#include "rewards/currency/CurrencyPanel.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr const char* kFolder = "Image_UI_gold_cash/";
constexpr const char* kTabBack = "Image_UI_ShopDeco/phone/furniture_tab_main_btn.png";
constexpr const char* kNoticeSound = "Sound/Mobile_notice01.mp3";
constexpr float kTabX[CurrencyPanel::kTabs] = {82, 157, 232};
constexpr float kTabY = 253;
// The tab label pictures, by tab: 2 gold, 3 action points, 4 wings.
constexpr int kTabPicture[CurrencyPanel::kTabs] = {2, 3, 4};
// The wing gauge runs 121 points from its start; beginning 12 points left of (161, 290) it ends at x 270, clear of
// the gold coin centred at 285. Its icon, track and time label move with it.
constexpr float kWingShift = 12;

// Pads a single digit with a zero: 7 becomes 07, while 42 stays as it is.
std::string twoDigits(std::int64_t value) {
    std::string text = MakeStr("%d", int(value));
    if (text.size() == 1) text = MakeStr("0%d", int(value));
    return text;
}

}  // namespace

std::string CurrencyPanel::wingTimeText(std::int64_t remaining) {
    const std::int64_t r = std::max<std::int64_t>(remaining, 0);
    // Whole days are written separately, so the hours wrap at 24. A remainder of 93784 seconds
    // reads 1 hari 02:03:04.
    const std::string hours = twoDigits((r / 3600) % 24);
    const std::string minutes = twoDigits((r / 60) % 60);
    const std::string seconds = twoDigits(r % 60);
    return MakeStr("%d hari %s:%s:%s", int(r / 86400), hours.c_str(), minutes.c_str(), seconds.c_str());
}

float CurrencyPanel::wingGaugeWidth(std::int64_t percent) {
    // 50 percent gives 60.5 points; anything above 100 stays at 121 and anything below 0 gives 0.
    return std::clamp(float(percent) * kWingGaugeWidth / 100.0f, 0.0f, kWingGaugeWidth);
}

void CurrencyPanel::buildFrame(Tab own) {
    m_ownTab = own;
    m_winSize = engine::Director::shared().getWinSize();
    m_root = ui::addPicture(*this, "Image_UI/phone/main_back", {0, 0}, ui::Anchor::BottomLeft);
    // Without the root picture nothing else is made. The member pointers stay null, which the
    // refresh and poll methods test for.
    if (!m_root) return;
    auto& root = *m_root;
    const std::string folder = kFolder;
    ui::addPicture(root, folder + "title_goldcash", {8, 291}, ui::Anchor::Left);
    m_closeButton = ui::addButton(root, "Image_UI/phone/btn_x.png", {462, 302}, [this] { closePanel(); });
    // The header bar and the gold coin both start at x 285, the cash coin at 374; the bar ends before the close
    // button.
    auto money = ui::MoneyHeader::addTo(root, {285 + ui::MoneyHeader::kIconHalf, 293}, 0, folder + "back_gold");
    m_goldLabel = money->goldLabel();
    m_cashLabel = money->cashLabel();
    ui::addPicture(root, folder + "wing_gauge_bg", {158 - kWingShift, 290}, ui::Anchor::Left);
    m_pWingGauge = ui::addPicture(root, folder + "wing_gauge", {161 - kWingShift, 290}, ui::Anchor::Left);
    // Stays hidden until UpdateWingGauge sets its width, so a player without wings sees only the
    // track.
    if (m_pWingGauge) m_pWingGauge->setVisible(false);
    ui::addPicture(root, folder + "icon_wing", {157 - kWingShift, 291});
    ui::addPicture(root, folder + "main_line", {m_winSize.width / 2, 269});
    for (int tab = 0; tab < kTabs; ++tab) {
        m_tabBacks[tab] = ui::addPicture(root, kTabBack, {kTabX[tab], kTabY});
        if (m_tabBacks[tab]) m_tabBacks[tab]->setVisible(tab == int(own));
        // The button's action captures this copy by value, because the loop variable no longer
        // exists when a tap arrives.
        const Tab which = Tab(tab);
        m_tabLabels[tab] = ui::addButton(root, folder + MakeStr("goldcash_sub_0%d.png", kTabPicture[tab]),
                                         {kTabX[tab] + 8, kTabY + 5}, [this, which] { onTab(which); });
    }
    refreshHeader();
    if (PivGameData::sharedData()->getM_remainWing() != 0) LabelTTFWithWing();
}

void CurrencyPanel::removeFrame() {
    if (m_root) m_root->removeFromParentAndCleanup(true);
    m_root = nullptr;
    m_closeButton = nullptr;
    for (auto& label : m_tabLabels) label = nullptr;
    for (auto& back : m_tabBacks) back = nullptr;
    // The time label has to be cleared along with the root: LabelTTFWithWing makes a new one only
    // when this pointer is null, and would otherwise write into a label that is no longer shown.
    m_goldLabel = m_cashLabel = m_pWingTimeLabel = nullptr;
    m_pWingGauge = nullptr;
}

bool CurrencyPanel::pollFrameButtons() {
    if (m_closeButton && m_closeButton->isSelected()) return true;
    for (auto& label : m_tabLabels) {
        // The button's action may close the panel, and removeFrame then clears this array entry
        // while isSelected is still running. The extra reference keeps the button alive until the
        // call returns.
        engine::RefPtr<cUIButtonAction> held = label;
        if (held && held->isSelected()) return true;
    }
    return false;
}

void CurrencyPanel::onTab(Tab tab) {
    if (tab == m_ownTab) return;
    engine::RefPtr<CurrencyPanel> self(this);
    GameScene* scene = m_pScene;
    // The old panel closes before the new one opens, because closing sets the popup state to
    // Playing; in the reverse order that would overwrite the state of the panel just opened.
    closePanel();
    if (!scene) return;
    switch (tab) {
        case Tab::Gold: scene->onStartAddCashGold(false); break;
        case Tab::ActionPoints: scene->onStartAddAP(); break;
        case Tab::Wings: scene->onStartAddAngel(); break;
    }
}

void CurrencyPanel::refreshHeader() {
    auto* data = PivGameData::sharedData();
    if (m_goldLabel) ui::fitText(*m_goldLabel, MakeStr("%lld", static_cast<long long>(data->getM_gold())));
    if (m_cashLabel) ui::fitText(*m_cashLabel, MakeStr("%d", int(data->getM_cash())));
}

void CurrencyPanel::LabelTTFWithWing() {
    if (!m_root) return;
    // Despite its name the value is the time at which the wings end, in seconds on the same clock
    // as now; 0 means there are none.
    const std::int64_t expiry = PivGameData::sharedData()->getM_remainWing();
    if (expiry == 0) return;
    const std::int64_t now = PivUtility::getCurrentTimeSecond();
    const std::string text = wingTimeText(expiry - now);
    if (!m_pWingTimeLabel) {
        m_pWingTimeLabel = ui::addLabel(*m_root, text, {226 - kWingShift, 294}, 9, ui::kBrown, ui::Anchor::Bottom);
    } else {
        m_pWingTimeLabel->setString(text);
    }
    UpdateWingGauge(int(now * 100 / expiry));
}

void CurrencyPanel::UpdateWingGauge(int percent) {
    if (!m_pWingGauge || !m_pWingGauge->getTexture()) return;
    const float height = m_pWingGauge->getTexture()->getContentSize().height;
    // The picture is cropped from its right end and is anchored at its left, so the gauge's start
    // stays in place as the width changes.
    m_pWingGauge->setTextureRect({0, 0, wingGaugeWidth(percent), height});
    m_pWingGauge->setVisible(true);
}

void CurrencyPanel::notice() {
    PivSoundManager::sharedData()->PlaySoundEffec(kNoticeSound);
}

void CurrencyPanel::askToBuy(int functionalItem, POPUP_TWO_TYPE question) {
    notice();
    // Stays set while the question is open. answerQuestion does not clear it: after a no the
    // caller does so through setTouchLock, and after a yes the panel remains busy until it is
    // released there.
    m_bBuying = true;
    PivGameData::sharedData()->setM_FitemCode(functionalItem);
    m_pConfirmPopup = engine::make<PopupTwoButton>();
    m_pConfirmPopup->initWithButtonText(question);
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    // The question is a child of the scene, not of this panel, so removing the panel would not
    // remove it; answerQuestion takes it down.
    if (m_pScene) m_pScene->addChild(m_pConfirmPopup.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
}

void CurrencyPanel::answerQuestion(bool confirm, int purchaseRequest) {
    if (m_pConfirmPopup) m_pConfirmPopup->removeFromParentAndCleanup(true);
    m_pConfirmPopup = nullptr;
    if (confirm) PivSendData::callPurchaseFunctionalItem(purchaseRequest);
}

void CurrencyPanel::leaveForPlay() {
    // Leaving the scene may drop the last other reference to the panel, so this one holds it until
    // the end.
    engine::RefPtr<CurrencyPanel> self(this);
    GameScene* scene = m_pScene;
    ui::click();
    removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) {
        // Removed before it is added, so that a menu still registered for touches is not
        // registered twice.
        hud->removeMainMenuTouchDelegate();
        hud->addMainMenuTouchDelegate();
    }
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}
