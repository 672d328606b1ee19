/*
 * Keeps the stack of one-button popups and panels and switches the game's popup state around it.
 * The push onto an empty stack saves the state it finds and takes an opening number; pushes above
 * it leave both alone, and the pop that empties the stack gives the saved state back. That goes
 * through handBack, because scripted notices on the shop scene keep a state to restore as well and
 * may close in a different order. removeAllPopupWindow drops the stack, and the next sharedManager
 * call sets it up again.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PanelKinds.h"
#include "ui/popups/PopupOneButton.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {
// The window and button pictures shared by the one- and two-button messages.
constexpr const char* kWindowPictures[] = {
    "Image_UI_popup/phone/pop_s/popup_main",
    "Image_UI_popup/phone/pop_l/popup_main",
    "Image_UI/phone/btn_pink",
    "Image_UI/phone/btn_orange",
};
// The text sizes of their titles, messages and buttons.
constexpr int kWindowFontSizes[] = {10, 11, 12, 13, 14};
}  // namespace

void PopupManager::preloadWindowPictures() {
    // A closing window takes its pictures out of the cache; the cache reads them again for the next one.
    for (const char* picture : kWindowPictures)
        engine::TextureCache::shared().keepWarm(PivUtility::getImageFileFullPath(picture));
    for (int size : kWindowFontSizes) engine::LabelTTF::preloadFont(ui::kFont, float(size));
}

PopupManager* PopupManager::sharedManager() {
    // Lives for the whole process, like the engine it stands on.
    static PopupManager* const instance = new PopupManager();
    if (instance->m_rearm) {
        instance->init();
        instance->m_rearm = false;
    }
    return instance;
}

bool PopupManager::init() {
    m_stack.clear();
    m_hasStack = true;
    return true;
}

// A new panel kind has to be listed here too; otherwise pushPopupOneButton builds a PopupOneButton
// for it.
bool PopupManager::isEtcPopup(unsigned kind) {
    using namespace OneButton;
    return kind == DailyBonus || kind == Coupon || kind == CouponResult || kind == Account || kind == LevelUp ||
           kind == EventNotice;
}

void PopupManager::pushPopupOneButton(unsigned kind, engine::String* text) {
    engine::log("PopupManager::pushPopupOneButton() start");
    engine::RefPtr<PopupManager> self(this);
    m_lastKind = kind;
    const bool first = m_stack.empty();
    if (first) {
        // Read before the state is overwritten below. With state 3 in the shop, pushing A and then
        // B keeps 3; popping B leaves the popup state, and popping A restores 3.
        m_savedPopupState = PivUtility::getGamePopupState();
        m_opening = nextOpening();
    }
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    // A push that opens nothing leaves the screen to whoever had it.
    auto openedNothing = [&] {
        // Only a failed first push undoes the state; with another popup still below, the popup
        // state remains right for that one.
        if (first && m_stack.empty()) PivUtility::setGamePopupState(m_savedPopupState, true, true);
    };
    if (isEtcPopup(kind)) {
        pushPopupOneButtonEtc(kind);
        openedNothing();
    } else {
        auto popup = engine::make<PopupOneButton>(text);
        if (!popup->init(int(kind))) {
            openedNothing();
            return;
        }
        if (auto* running = engine::Director::shared().getRunningScene())
            running->addChild(popup.get(), ZOrder::Question);
        m_stack.emplace_back(popup.get());
    }
    engine::log("PopupManager::pushPopupOneButton() end");
}

void PopupManager::pushPopupOneButtonEtc(unsigned kind) {
    auto* scene = PivUtility::getGameScene();
    if (!scene) return;
    engine::RefPtr<engine::Node> opened;
    // The step fills `opened` through the reference. It stays empty when no feature has a step for
    // the kind or the step opened nothing, and then nothing is stacked.
    PanelKinds::run(kind, {*scene, opened});
    if (opened) m_stack.emplace_back(opened.get());
}

void PopupManager::popPopup() {
    engine::RefPtr<PopupManager> self(this);
    if (!m_stack.empty()) {
        // Keeps the popup alive past removeChild and pop_back, to the end of the call.
        engine::RefPtr<engine::Node> top = m_stack.back();
        // Another kind of panel is not taken out of the scene here; it only loses its place on the
        // stack.
        if (dynamic_cast<PopupOneButton*>(top.get())) {
            if (auto* running = engine::Director::shared().getRunningScene()) running->removeChild(top.get(), true);
        }
        m_stack.pop_back();
    }
    if (m_stack.empty()) {
        using namespace OneButton;
        // Goes by the kind pushed last, which need not be the one popped now.
        const bool updateHud = !(m_lastKind == Screenshot || m_lastKind == Furniture || m_lastKind == Downloading);
        PivUtility::setGamePopupState(int(handBack(m_opening, unsigned(m_savedPopupState))), updateHud, true);
    }
}

// Numbers start at 1, so that handBack can use 0 for "no notice found".
unsigned PopupManager::nextOpening() {
    static unsigned openings = 0;
    return ++openings;
}

// Takes one link out of a chain of saved states. Say notice 1 saved 3, then the stack opened as 2
// and saved the popup state. If notice 1 closes first, its 3 moves into m_savedPopupState and the
// popup state stays; the later pop then gives back 3. With nothing opened later, `state` is
// returned as it is.
unsigned PopupManager::handBack(unsigned opening, unsigned state) {
    // The next opening still up: a scripted notice on the shop scene, or the stack.
    PopupXmlOneButton* nextNotice = nullptr;
    unsigned next = 0;
    if (auto* scene = PivUtility::getGameScene()) {
        for (const auto& child : scene->getChildren()) {
            auto* notice = dynamic_cast<PopupXmlOneButton*>(child.get());
            if (!notice || !notice->isOpened() || notice->getOpening() <= opening) continue;
            if (next == 0 || notice->getOpening() < next) {
                next = notice->getOpening();
                nextNotice = notice;
            }
        }
    }
    const bool stackIsNext = !m_stack.empty() && m_opening > opening && (next == 0 || m_opening < next);
    const unsigned popupState = PopupState::OneButtonPopup;
    if (stackIsNext && unsigned(m_savedPopupState) == popupState) {
        m_savedPopupState = int(state);
        return popupState;
    }
    if (!stackIsNext && nextNotice && nextNotice->getStateBefore() == popupState) {
        nextNotice->setStateBefore(state);
        return popupState;
    }
    return state;
}

engine::Node* PopupManager::getCurrentPopupLayer() const {
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

// kNoKind stands for an empty stack as well as for a top entry that is not a PopupOneButton.
int PopupManager::getCurrentPopupKind() const {
    if (m_stack.empty()) return kNoKind;
    auto* popup = dynamic_cast<PopupOneButton*>(m_stack.back().get());
    return popup ? popup->getM_nPopupType() : kNoKind;
}

PopupOneButton* PopupManager::getOneButtonType(unsigned kind) const {
    if (!m_hasStack) return nullptr;
    for (const auto& entry : m_stack) {
        if (!entry) break;
        auto* popup = dynamic_cast<PopupOneButton*>(entry.get());
        if (popup && popup->getM_nPopupType() == int(kind)) return popup;
    }
    return nullptr;
}

bool PopupManager::isShowing(unsigned kind) const {
    for (const auto& entry : m_stack) {
        auto* popup = dynamic_cast<PopupOneButton*>(entry.get());
        if (popup && popup->getM_nPopupType() == int(kind)) return true;
    }
    return false;
}

bool PopupManager::isEnableTouch() const {
    using namespace OneButton;
    const int top = getCurrentPopupKind();
    // These failure messages stay touchable even while the HUD shows its loading; without this
    // line the answer would then be false.
    if (top == NetworkFailure || top == ServiceUnstable || top == ConnectionLost) return true;
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    return !(hud && hud->getM_isLoadingShown());
}

bool PopupManager::isShowBackgroundSalePopop() {
    return !(PivUtility::getGamePopupState() == int(PopupState::OneButtonPopup) &&
             sharedManager()->getCurrentPopupKind() == int(OneButton::EventNotice));
}

// Releases the stack's references, but neither removes popups from their scene nor restores the
// saved popup state.
void PopupManager::removeAllPopupWindow() {
    m_stack.clear();
    m_hasStack = false;
    m_rearm = true;
}
