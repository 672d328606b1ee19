// What the two buttons of each question do. The asking panel is the shop scene's child whose tag is the popup
// state it had when it asked (the previous state); each answer hands the screen back to it, or to whatever the
// answer opens. The shop-wide questions are answered here; a question of one feature is answered by the step
// that feature added (TwoButtonAnswers.h). The popup stays alive until its answer has returned, even when
// detaching it drops the last reference its owner held.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
constexpr int kLevelOfDecoShop = 2;  // the decoration shop opens above this level
constexpr const char* kNoticeDateKey = "EventSystemNoticeDate";

// The askers of "not enough cash or gold" whose rows are tried before the city purchase's, which is matched by
// the current popup state; the rows of every other state come after it.
constexpr unsigned kRowsBeforeCityPurchase[] = {
    PopupState::Material, PopupState::Licenses, PopupState::Employee,  PopupState::NpcPromotion, PopupState::DecoList,
    PopupState::Charac,   PopupState::Hanger,   PopupState::Mannequin, PopupState::Playing,
};

unsigned moneyShortRow(unsigned askedIn, unsigned current) {
    if (current != PopupState::Employee) return askedIn;
    for (unsigned state : kRowsBeforeCityPurchase)
        if (state == askedIn) return askedIn;
    return kMoneyShortOfCityPurchase;
}
}  // namespace

namespace ui::answer {
void state(unsigned value) {
    PivUtility::setGamePopupState(int(value), true, true);
}
void stateQuietly(unsigned value) {
    PivUtility::setGamePopupState(int(value), false, true);
}
void listOn(cUICustomScroll* list) {
    if (list) list->setEnable(true);
}
}  // namespace ui::answer

using ui::answer::state;
using ui::answer::stateQuietly;

void MoneyShortAnswer::openShop() const {
    scene.onStartAddCashGold(popup.getKind() == POPUP_TWO_CASH_SHORT);
}

void MoneyShortAnswer::backToPlaying() const {
    scene.setGamePopupState(PopupState::Playing, true, true);
    if (auto* hud = scene.getGameUI()) hud->addMainMenuTouchDelegate();
}

GameScene* PopupTwoButton::shop() const {
    auto* scene = m_shopScene.get();
    return scene ? scene : PivUtility::getGameScene();
}

engine::Node* PopupTwoButton::panel(int tag) const {
    auto* scene = shop();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

void PopupTwoButton::click() {
    if (m_sound) m_sound->PlaySoundEffec(PivSoundManager::kClick);
}

void PopupTwoButton::detach() {
    removeFromParentAndCleanup(true);
}

void PopupTwoButton::clickAndClose() {
    click();
    removePopupWindow();
    detach();
}

void PopupTwoButton::loopCheckTouched(float) {
    const int current = PivUtility::getGamePopupState();
    if (current != int(PopupState::TwoButtonPopup) && current != int(PopupState::Employee)) return;
    if (!m_Btn_Ok || !m_Btn_No) return;
    engine::RefPtr<PopupTwoButton> self(this);
    switch (m_kind) {
        case POPUP_TWO_DISMISS_STAFF:
        case POPUP_GAME_END:
            if (m_Btn_No->isSelected()) {
                answer(false);
            } else if (m_Btn_Ok && m_Btn_Ok->isSelected()) {
                answer(true);
            }
            return;
        case POPUP_TWO_SELL_GOLD:
        case POPUP_TWO_SELL_CASH: {
            const bool yes = m_Btn_Ok->isSelected();
            const bool no = m_Btn_No->isSelected();
            if (yes || no) answer(yes);
            return;
        }
        default:
            if (m_Btn_Ok->isSelected()) answer(true);
            if (m_Btn_No && m_Btn_No->isSelected()) answer(false);
            return;
    }
}

void PopupTwoButton::answer(bool yes) {
    switch (m_kind) {
        case POPUP_TWO_CASH_SHORT:
        case POPUP_TWO_GOLD_SHORT: answerMoneyShort(yes); break;
        case POPUP_TWO_AP_SHORT: answerApShort(yes); break;
        case POPUP_TWO_EVENT_NOTICE: answerEventNotice(yes); break;
        case POPUP_TWO_SCREENSHOT: answerScreenshot(); break;
        case POPUP_TWO_HANGERS_FULL: answerHangersFull(yes); break;
        // The asking feature's answer; the owners of kinds without one hit-test the buttons themselves.
        default: TwoButtonAnswers::run(m_kind, {*this, yes}); break;
    }
}

// Kinds 0 and 1: not enough cash or gold; yes opens the shop on the missing currency's page. The row of the
// asking screen acts; over a screen without a row the window is taken down and the screen handed back.
void PopupTwoButton::answerMoneyShort(bool yes) {
    auto* scene = shop();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    const unsigned current = scene->getGamePopupState();
    click();
    detach();
    engine::RefPtr<engine::Node> asking(panel(int(old)));
    if (MoneyShortAnswers::run(moneyShortRow(old, current), {*this, *scene, asking.get(), old, yes})) return;
    removePopupWindow();
    state(old);
}

// Kind 2: not enough action points to sew.
void PopupTwoButton::answerApShort(bool yes) {
    auto* scene = shop();
    clickAndClose();
    if (!scene) return;
    if (yes)
        scene->onStartAddAP();
    else
        state(PopupState::Playing);
    scene->setM_isSewingStarted(false);
}

// Kind 31: the event notice; "Tutup" keeps it away for the rest of the day.
void PopupTwoButton::answerEventNotice(bool yes) {
    auto* scene = shop();
    clickAndClose();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    if (old == PopupState::Tutorial)
        stateQuietly(old);
    else if (old == PopupState::OneButtonPopup || old == PopupState::Licenses)
        state(old);
    else
        state(PopupState::Playing);
    if (yes) {
        scene->alertView(0);
    } else {
        auto* today = PivGameData::sharedData()->getTodayDate();
        auto& defaults = engine::UserDefault::shared();
        defaults.setStringForKey(kNoticeDateKey, today ? today->text() : std::string());
        defaults.flush();
    }
    scene->setM_isEventAlert(false);
}

// Kind 37: the screenshot was saved; both buttons close.
void PopupTwoButton::answerScreenshot() {
    clickAndClose();
    if (auto* scene = shop()) state(scene->getGameOldPopupState());
}

// Kind 38: no room on the hangers; yes goes to the decoration shop.
void PopupTwoButton::answerHangersFull(bool yes) {
    auto* scene = shop();
    clickAndClose();
    state(PopupState::Playing);
    if (!scene) return;
    scene->setM_isSewingStarted(false);
    if (!yes) return;
    if (WZUserData::sharedWZUserData()->getServerLevel() > kLevelOfDecoShop) {
        if (auto* hud = scene->getGameUI()) {
            hud->removeTargetTouchDelegate();
            hud->hideSubUIAction();
        }
        scene->onStartDecoShop();
    } else {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::DecorationButton, nullptr);
    }
}
