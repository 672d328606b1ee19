/*
 * Runs the wing shop: six boxes, each selling wings for a set time at a cash price, below a line
 * that tells what wings do. initWithScene draws everything and starts the poll for the frame's
 * buttons. A box is bought in two touch steps, touchBegan claiming the touch and touchEnded asking
 * the question, whose answer comes back through buyWing. Closing the panel also puts wings on the
 * characters if wing time remains.
 */
#include "rewards/currency/CPannelAddAngel.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "characters/GCharacterManager.h"
#include "net/PivSendData.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

// The format must hold exactly one %d, which AngelInfo fills with the amount. The unit is part of
// the text, so amounts in different rows do not compare: 60 is minutes, 8 is hours.
struct WingPeriod {
    const char* format;
    int amount;
    int cash;
};
// Box i sells functional item 41 + i.
constexpr WingPeriod kPeriods[CPannelAddAngel::kBoxes] = {
    {"%d menit", 60, 2}, {"%d jam", 8, 8},    {"%d jam", 24, 15},
    {"%d hari", 7, 50},  {"%d hari", 15, 70}, {"%d hari", 30, 100},
};
// The six boxes cover codes 41 to 46, so the order of kPeriods has to follow the order of those
// items.
constexpr int kFirstWingCode = 41;
constexpr unsigned kRequestWings = 2;
constexpr engine::Color3B kCaptionColour{243, 214, 136};
// The price row of a wing box: at y 13 its 24-point coin would reach down onto the box's rim, so coin and price
// stand 4 points higher.
constexpr float kPriceY = 17;

struct Caption {
    const char* icon;
    const char* text;
    float x;  // the icon's centre; the text follows it
};
constexpr Caption kCaptions[] = {
    {"Image_UI_angel/icon_speed", "Kecepatan bergerak 2", 24},
    {"Image_UI_angel/hanger", "Kecepatan jual 2", 160},
    {"Image_UI_angel/ap", "AP 2X", 272},
    {"Image_UI_angel/icon_hanger", "Gantungan 2", 340},
};

}  // namespace

// Box 3 gives "7 hari". An index outside 0 to 5 gives an empty text, as in AngelButton.
std::string CPannelAddAngel::AngelInfo(int index) {
    if (index < 0 || index >= kBoxes) return "";
    return MakeStr(kPeriods[index].format, kPeriods[index].amount);
}

std::string CPannelAddAngel::AngelButton(int index) {
    return index >= 0 && index < kBoxes ? MakeStr("%d", kPeriods[index].cash) : "";
}

CPannelAddAngel::CPannelAddAngel() = default;

CPannelAddAngel::~CPannelAddAngel() {
    unschedule(&CPannelAddAngel::loopCheckTouched);
}

// Clears the busy flag, because both touch methods ignore the boxes while it is set.
void CPannelAddAngel::initWithScene(GameScene* scene) {
    m_pScene = scene;
    m_bBuying = false;
    m_pConfirmPopup = nullptr;
    AngelSprites();
    schedule(&CPannelAddAngel::loopCheckTouched);
}

void CPannelAddAngel::AngelSprites() {
    // Creates m_root, which each box below needs as its parent.
    AngelSpritesUI();
    for (int i = 0; i < kBoxes; ++i) {
        const engine::Point at =
            i < 3 ? engine::Point{14.0f + 153.0f * float(i), 116} : engine::Point{14.0f + 153.0f * float(i - 3), 10};
        AngelSpritesBlockWithIndex(i, at);
    }
}

void CPannelAddAngel::AngelSpritesUI() {
    buildFrame(Tab::Wings);
    if (!m_root) return;
    // What the wings do, in one line above the boxes.
    // The captions are light: they stand on a dark band.
    ui::addPicture(*m_root, "Image_UI_angel/effect_back", {m_winSize.width / 2, 228});
    for (const auto& caption : kCaptions) {
        ui::addPicture(*m_root, caption.icon, {caption.x, 228});
        // The text starts 14 points right of its icon's centre: the first icon stands at x 24 and
        // its caption at 38.
        ui::addLabel(*m_root, caption.text, {caption.x + 14, 228}, 9, kCaptionColour, ui::Anchor::Left);
    }
}

// The index must be 0 to 5, as it goes straight into m_boxes.
void CPannelAddAngel::AngelSpritesBlockWithIndex(int index, engine::Point at) {
    if (!m_root) return;
    m_boxes[index] = ui::addPicture(*m_root, "Image_UI_gold_cash/box.png", at, ui::Anchor::BottomLeft);
    if (!m_boxes[index]) return;
    auto& box = *m_boxes[index];
    ui::addPicture(box, "Image_UI_angel/icon_wing", {60, 37}, ui::Anchor::BottomLeft);
    ui::addPicture(box, "Image_UI/phone/cash", {50, kPriceY});
    ui::addLabel(box, AngelInfo(index), {75, 85}, 10, ui::kBrown, ui::Anchor::Bottom);
    ui::addLabel(box, AngelButton(index), {88, kPriceY}, 12, ui::kBrown);
}

void CPannelAddAngel::AngelLabelTTF() {
    refreshHeader();
    LabelTTFWithWing();
}

// Gives the index of the box under the point, or -1 when there is none. Boxes that were never made
// or already dropped are skipped.
int CPannelAddAngel::boxAt(engine::Point point) const {
    for (int i = 0; i < kBoxes; ++i)
        if (m_boxes[i] && PivUtility::PtInRectToSpace(m_boxes[i].get(), point)) return i;
    return -1;
}

// Claims the touch only when it starts on a box; other touches pass on, and touchEnded is not
// called for them.
bool CPannelAddAngel::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::AddAngel) || m_bBuying) return false;
    return boxAt(touch->getLocation()) >= 0;
}

void CPannelAddAngel::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Tested again because the popup state or the busy flag may have changed between press and
    // lift.
    if (PivUtility::getGamePopupState() != int(PopupState::AddAngel) || m_bBuying) return;
    // The box under the finger at the lift decides, and lifting off the boxes cancels the tap.
    const int box = boxAt(touch->getLocation());
    if (box < 0) return;
    // A tap on the fifth box, index 4, asks for item 45.
    askToBuy(kFirstWingCode + box, POPUP_TWO_WINGS_FOR_CASH);
}

void CPannelAddAngel::buyWing(bool confirm) {
    answerQuestion(confirm, kRequestWings);
}

// The notice's OK clears the busy flag, so the boxes take taps again after a purchase.
void CPannelAddAngel::BuyCompleteWing() {
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::WingsBought);
}

void CPannelAddAngel::BuyFreeFailedWing() {
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::FreeWingRefused);
}

int CPannelAddAngel::getFitemCode() {
    return PivGameData::sharedData()->getM_FitemCode();
}

// The reference keeps the panel alive should one of the polled buttons close it during the call.
void CPannelAddAngel::loopCheckTouched(float) {
    engine::RefPtr<CPannelAddAngel> self(this);
    if (PivUtility::getGamePopupState() != int(PopupState::AddAngel)) return;
    pollFrameButtons();
}

void CPannelAddAngel::onBtnX() {
    BackToGamePlay();
}

void CPannelAddAngel::RemoveSpritesFromScene() {
    for (auto& box : m_boxes) box = nullptr;
    removeFrame();
}

// Does nothing when the remaining wing time is 0. Otherwise the animation is attached only while
// WingClickCount is below 1; from 1 on, the count is just logged.
void CPannelAddAngel::attachWingsIfRunning() {
    if (PivGameData::sharedData()->getM_remainWing() == 0) return;
    if (CPannelAddCashGold::WingClickCount < 1) {
        if (GCharacterManager* characters = m_pScene ? m_pScene->getM_charManager() : nullptr)
            characters->attachWingAnimation();
    } else {
        engine::log("callBackPurchaseFunctionalItem CPannelAddCashGold::WingClickCount : %d ",
                    CPannelAddCashGold::WingClickCount);
    }
}

// The poll stops before the sprites are dropped. The panel still uses m_pScene after leaveForPlay,
// to reach the characters, so the reference to itself has to last to the end.
void CPannelAddAngel::BackToGamePlay() {
    engine::RefPtr<CPannelAddAngel> self(this);
    PivBaseLayer::BackToGamePlay();
    unschedule(&CPannelAddAngel::loopCheckTouched);
    RemoveSpritesFromScene();
    leaveForPlay();
    PivGameData::sharedData()->setCapaAndAPlimit();
    attachWingsIfRunning();
}
