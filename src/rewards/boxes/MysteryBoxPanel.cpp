/*
 * Builds the frame shared by the mystery-box panels, keeps its two money labels current and hands
 * control back to play. addFrame makes the backdrop that everything else hangs on, so the label
 * methods do nothing before it has run. A closing panel calls leaveForPlay last, which refreshes
 * the HUD and takes the panel out of the scene.
 */
#include "rewards/boxes/MysteryBoxPanel.h"

#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

constexpr const char* kFolder = "Image_UI_mbox/";
constexpr engine::Color3B kTextColour{119, 57, 72};
constexpr int kMoneySize = 11;
// The key and cash counts stand on one line in their box (left edge at x 285, 160 points wide, clear of the close
// button): each icon with its count after it.
constexpr float kMoneyLineY = 291;
// The box spans x 285 to 445. The key label runs from 310 to 366, short of the cash icon's centre
// at 374, and the cash label from 386 to 442, just inside the box.
constexpr engine::Point kBoxAt{285, kMoneyLineY};
constexpr engine::Point kKeyIconAt{297, kMoneyLineY}, kKeyLabelAt{310, kMoneyLineY};
constexpr engine::Point kCashIconAt{374, kMoneyLineY}, kCashLabelAt{386, kMoneyLineY};
constexpr engine::Size kKeyLabelBox{56, 20}, kCashLabelBox{56, 20};

}  // namespace

// m_winSize has to be set before this call, because the backdrop is centred by it.
void MysteryBoxPanel::addFrame() {
    m_background = ui::addPicture(*this, "Image_UI/phone/main_back", {m_winSize.width / 2, m_winSize.height / 2},
                                  ui::Anchor::Centre, ZOrder::Top);
    if (!m_background) return;
    auto& back = *m_background;
    const std::string folder = kFolder;
    ui::addPicture(back, folder + "title_mbox", {12, 285}, ui::Anchor::Left);
    ui::addPicture(back, folder + "back_gold2", kBoxAt, ui::Anchor::Left);
    ui::addPicture(back, folder + "keycounting", kKeyIconAt);
    ui::addPicture(back, "Image_UI/phone/cash", kCashIconAt);
    m_closeButton = ui::addButton(back, "Image_UI/phone/btn_x.png", {462, 302}, [this] { onBtnX(); });
    // The labels come last, as both need m_background.
    LabelTTFWithKey();
    LabelTTFWithCash();
}

// The old label is taken down first, or the new count would be drawn over it. With 3 keys and a
// limit of 10 it reads "3/10".
void MysteryBoxPanel::LabelTTFWithKey() {
    if (!m_background) return;
    if (m_keyLabel) m_keyLabel->removeFromParentAndCleanup(true);
    const auto* data = PivGameData::sharedData();
    m_keyLabel = ui::addLabel(
        *m_background, MakeStr("%lld/%d", static_cast<long long>(data->getM_goldKey()), data->getM_goldKeyLimit()),
        kKeyLabelAt, kMoneySize, kTextColour, ui::Anchor::Left, kKeyLabelBox);
}

void MysteryBoxPanel::LabelTTFWithCash() {
    if (!m_background) return;
    if (m_cashLabel) m_cashLabel->removeFromParentAndCleanup(true);
    m_cashLabel = ui::addLabel(*m_background, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())), kCashLabelAt,
                               kMoneySize, kTextColour, ui::Anchor::Left, kCashLabelBox);
}

// The reference to itself keeps the panel alive until the end, since leaving the scene may release
// the last other one.
void MysteryBoxPanel::leaveForPlay() {
    engine::RefPtr<MysteryBoxPanel> self(this);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    GameSceneUI* hud = m_scene ? m_scene->getGameUI() : nullptr;
    if (hud) {
        hud->LabelTTFWithLevel();
        hud->LabelTTFWithExp();
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
    }
    // Without cleanup the node keeps its scheduled calls, which is why the caller has to stop its
    // poll beforehand. The HUD's menu gets its touches back only after the panel is out of the
    // scene.
    removeFromParentAndCleanup(false);
    if (hud) hud->addMainMenuTouchDelegate();
}

// While the network lock is on, dragging does not move the list.
void MysteryBoxPanel::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_scene && m_scene->getNetworkLock()) return;
    if (m_scroll) m_scroll->touchMoved(touch, event);
}
