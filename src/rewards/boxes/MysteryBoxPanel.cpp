#include "rewards/boxes/MysteryBoxPanel.h"

#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

constexpr int kFrameZ = 415;
constexpr const char* kFolder = "Image_UI_mbox/";
constexpr engine::Color3B kTextColour{119, 57, 72};
constexpr int kMoneySize = 11;

}  // namespace

void MysteryBoxPanel::addFrame() {
    m_background = ui::addPicture(*this, "Image_UI/phone/main_back", {m_winSize.width / 2, m_winSize.height / 2},
                                  ui::Anchor::Centre, kFrameZ);
    if (!m_background) return;
    auto& back = *m_background;
    const std::string folder = kFolder;
    ui::addPicture(back, folder + "title_mbox", {12, 285}, ui::Anchor::Left);
    ui::addPicture(back, folder + "back_gold2", {285, 291}, ui::Anchor::Left);
    ui::addPicture(back, folder + "keycounting", {270, 285});
    ui::addPicture(back, "Image_UI/phone/cash", {374, 294});
    m_closeButton = ui::addButton(back, "Image_UI/phone/btn_x.png", {462, 302}, [this] { onBtnX(); });
    LabelTTFWithKey();
    LabelTTFWithCash();
}

void MysteryBoxPanel::LabelTTFWithKey() {
    if (!m_background) return;
    if (m_keyLabel) m_keyLabel->removeFromParentAndCleanup(true);
    const auto* data = PivGameData::sharedData();
    m_keyLabel = ui::addLabel(
        *m_background, MakeStr("%lld/%d", static_cast<long long>(data->getM_goldKey()), data->getM_goldKeyLimit()),
        {284, 285}, kMoneySize, kTextColour, ui::Anchor::Left, {70, 20});
}

void MysteryBoxPanel::LabelTTFWithCash() {
    if (!m_background) return;
    if (m_cashLabel) m_cashLabel->removeFromParentAndCleanup(true);
    m_cashLabel = ui::addLabel(*m_background, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())), {386, 294},
                               kMoneySize, kTextColour, ui::Anchor::Left, {70, 20});
}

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
    removeFromParentAndCleanup(false);
    if (hud) hud->addMainMenuTouchDelegate();
}

void MysteryBoxPanel::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_scene && m_scene->getNetworkLock()) return;
    if (m_scroll) m_scroll->touchMoved(touch, event);
}
