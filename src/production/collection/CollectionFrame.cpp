/*
 * Builds the backdrop, title, money header and buttons of a collection screen and handles taps on
 * the close and help buttons. addFrame returns the pictures and buttons for the caller to hold and
 * fills the caller's two money labels, which showGold and showCash later refresh. The screen
 * passes its touch points to tapFrameButtons, and showHudAgain hands the shop's HUD back on
 * leaving.
 */
#include "production/collection/CollectionFrame.h"

#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace collection {

namespace {

constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";
constexpr engine::Point kCoin{285, 294};  // the gold coin's centre, where the money header stands

}  // namespace

Frame addFrame(engine::Node& root, engine::RefPtr<engine::LabelTTF>& gold, engine::RefPtr<engine::LabelTTF>& cash) {
    Frame frame;
    const engine::Point centre = PivUtility::getPointCenterOfWindow();
    frame.back = ui::addPicture(root, std::string(kPhone) + "main_back", centre, ui::Anchor::Centre, ZOrder::Top);
    ui::addPicture(root, std::string(kPhone) + "main_line", {240, 269}, ui::Anchor::Centre, ZOrder::Top);
    frame.title =
        ui::addPicture(root, std::string(kLicense) + "collection_title", {8, 291}, ui::Anchor::BottomLeft, ZOrder::Top);
    auto money = ui::MoneyHeader::addTo(root, kCoin, ZOrder::Top);
    gold = money->goldLabel();
    cash = money->cashLabel();
    // Neither button has a caption; tapFrameButtons finds the one hit by comparing the touch point
    // with its rectangle.
    frame.close = ui::addButton(root, std::string(kPhone) + "btn_x.png", {462, 302}, nullptr, nullptr, 12, ZOrder::Top);
    frame.help =
        ui::addButton(root, std::string(kPhone) + "question_mark.png", {168, 302}, nullptr, nullptr, 12, ZOrder::Top);
    return frame;
}

void showGold(engine::Node&, engine::RefPtr<engine::LabelTTF>& label) {
    // Gold is printed as a 64-bit number, cash below as a plain int. Without a label nothing is
    // read or drawn.
    if (label) ui::fitText(*label, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())));
}

void showCash(engine::Node&, engine::RefPtr<engine::LabelTTF>& label) {
    if (label) ui::fitText(*label, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())));
}

void openHelp(GameScene& scene, int topic, int z) {
    // The state changes before the question is made and added under the tag that goes with it.
    scene.setGamePopupState(PopupState::TwoButtonPopup, true, true);
    auto help = engine::make<PopupTrainingQustion>(topic);
    scene.addChild(help.get(), z, ShopChild::TwoButtonPopup);
}

bool tapFrameButtons(engine::Point point, engine::Node* close, engine::Node* help, GameScene* scene, int helpTopic,
                     int helpZ, const std::function<void()>& onClose) {
    // Close is tested first, so it wins where the two overlap. A null button is passed over, but a
    // help button needs a scene, since openHelp takes it by reference.
    if (close && PivUtility::PtInRectToSpace(close, point)) {
        ui::click();
        onClose();
    } else if (help && PivUtility::PtInRectToSpace(help, point)) {
        openHelp(*scene, helpTopic, helpZ);
    } else {
        return false;
    }
    return true;
}

void showHudAgain(GameScene& scene) {
    GameSceneUI* hud = scene.getGameUI();
    if (!hud) return;
    hud->addMainMenuTouchDelegate();
    hud->LabelTTFWithLevel();
    hud->LabelTTFWithExp();
    hud->LabelTTFWithGold();
    hud->LabelTTFWithCash();
}

}  // namespace collection
