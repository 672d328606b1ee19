/*
 * Runs the action-point shop: draws three refill boxes from one price table and turns a tap on a
 * box into a purchase question. initWithScene builds the frame and boxes and starts a poll for the
 * frame's buttons; box taps come through touchBegan instead. The answer returns through buyAP, and
 * ChargeAPComplete ends a finished purchase. Taps on boxes are ignored while a question is up or
 * m_bBuying is set.
 */
#include "rewards/currency/CPannelAddAP.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

struct Refill {
    const char* text;
    int cash;
};
// Box i sells functional item i + 1.
constexpr Refill kRefills[CPannelAddAP::kBoxes] = {
    {"Pengisian point action 30%", 6},
    {"Pengisian point action 50%", 9},
    {"Pengisian point action 100%", 15},
};
constexpr unsigned kRequestRefill = 1;

}  // namespace

// An index outside 0 to 2 gives an empty text; APCash does the same.
std::string CPannelAddAP::APCharge(int index) {
    return index >= 0 && index < kBoxes ? kRefills[index].text : "";
}

std::string CPannelAddAP::APCash(int index) {
    return index >= 0 && index < kBoxes ? MakeStr("%d", kRefills[index].cash) : "";
}

CPannelAddAP::CPannelAddAP() = default;

CPannelAddAP::~CPannelAddAP() {
    unschedule(&CPannelAddAP::loopCheckTouched);
}

// Starts with no purchase and no question pending, since either would make touchBegan ignore the
// boxes. The poll begins once the frame exists.
void CPannelAddAP::initWithScene(GameScene* scene) {
    m_pScene = scene;
    m_bBuying = false;
    m_pConfirmPopup = nullptr;
    APSprites();
    schedule(&CPannelAddAP::loopCheckTouched);
}

// The frame goes first: it provides m_root, and without that no box is added.
void CPannelAddAP::APSprites() {
    APSpritesUI();
    APSpritesBlocks();
}

void CPannelAddAP::APSpritesUI() {
    buildFrame(Tab::ActionPoints);
}

void CPannelAddAP::APSpritesBlocks() {
    // The boxes stand 153 points apart, at x 87, 240 and 393.
    for (int i = 0; i < kBoxes; ++i) APSpritesBlockWithIndex(i, {87.0f + 153.0f * float(i), 126});
}

// The index must be 0 to 2, as it goes straight into m_boxes.
void CPannelAddAP::APSpritesBlockWithIndex(int index, engine::Point at) {
    if (!m_root) return;
    m_boxes[index] = ui::addPicture(*m_root, "Image_UI_AP/box.png", at);
    if (!m_boxes[index]) return;
    auto& box = *m_boxes[index];
    const auto size = box.getContentSize();
    ui::addPicture(box, MakeStr("Image_UI_AP/ap_%d", index), {size.width / 2, size.height / 2 + 25});
    ui::addLabel(box, APCharge(index), {size.width / 2, 52}, 9, ui::kBrown, ui::Anchor::Centre, {size.width - 10, 24});
    ui::addPicture(box, "Image_UI/phone/cash", {size.width / 2 - 14, 20});
    ui::addLabel(box, APCash(index), {size.width / 2 + 2, 20}, 12, ui::kBrown, ui::Anchor::Left);
}

void CPannelAddAP::APLabelTTF() {
    refreshHeader();
}

engine::Rect CPannelAddAP::GetRectWithSprite(engine::Node* sprite) {
    if (!sprite) return {};
    const auto size = sprite->getContentSize();
    const float width = size.width * sprite->getScaleX(), height = size.height * sprite->getScaleY();
    const auto anchor = sprite->getAnchorPoint();
    // The position is in the parent's space and marks the anchor point, so it is converted to the
    // world and then moved back by the anchor's share of the size. A sprite 100 wide, anchored at
    // 0.5 and standing at world x 240, spans 190 to 290. Only the sprite's own scale is counted,
    // not its parents'.
    const auto corner =
        sprite->getParent() ? sprite->getParent()->convertToWorldSpace(sprite->getPosition()) : sprite->getPosition();
    return {corner.x - width * anchor.x, corner.y - height * anchor.y, width, height};
}

// A box tap opens the question at once; the touch itself goes on to the buttons below.
bool CPannelAddAP::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::AddAP) || m_pConfirmPopup || m_bBuying) return false;
    const engine::Point point = touch->getLocation();
    for (int i = 0; i < kBoxes; ++i) {
        const engine::Rect area = GetRectWithSprite(m_boxes[i].get());
        // The null check matters: a missing box has an empty rectangle at the origin, which would
        // still match a touch at exactly (0, 0).
        if (!m_boxes[i] || point.x < area.origin.x || point.x > area.origin.x + area.size.width ||
            point.y < area.origin.y || point.y > area.origin.y + area.size.height)
            continue;
        // Functional items count from 1, so the middle box, index 1, asks for item 2.
        askToBuy(i + 1, POPUP_TWO_AP_FOR_CASH);
        break;
    }
    return false;
}

void CPannelAddAP::buyAP(bool confirm) {
    answerQuestion(confirm, kRequestRefill);
}

// Clears the flag that makes touchBegan turn taps away.
void CPannelAddAP::ChargeAPComplete() {
    m_bBuying = false;
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::ApRefilled);
}

int CPannelAddAP::getExchange() {
    return PivGameData::sharedData()->getM_FitemCode();
}

// A button may close the panel in the middle of this call, through closePanel and BackToGamePlay,
// so a reference is held until the poll returns. In any other popup state the buttons are left
// alone.
void CPannelAddAP::loopCheckTouched(float) {
    engine::RefPtr<CPannelAddAP> self(this);
    if (PivUtility::getGamePopupState() != int(PopupState::AddAP)) return;
    pollFrameButtons();
}

void CPannelAddAP::onBtnX() {
    BackToGamePlay();
}

// The box references are dropped along with the frame, so none keeps a removed sprite alive.
void CPannelAddAP::RemoveSpritesFromScene() {
    for (auto& box : m_boxes) box = nullptr;
    removeFrame();
}

// The poll stops before the sprites go, so it cannot run on a frame that has been taken down.
void CPannelAddAP::BackToGamePlay() {
    engine::RefPtr<CPannelAddAP> self(this);
    PivBaseLayer::BackToGamePlay();
    unschedule(&CPannelAddAP::loopCheckTouched);
    RemoveSpritesFromScene();
    leaveForPlay();
}
