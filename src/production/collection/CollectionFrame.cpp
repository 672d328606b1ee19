#include "production/collection/CollectionFrame.h"

#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"

namespace collection {

namespace {

constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";
constexpr int kMoneySize = 11;
constexpr float kBoxLeft = 273;  // the gold coin's left edge
// Ten digits of gold are 70 points wide: between the coin (to x 297) and the cash icon they need the gold count to
// end at 367 and the cash icon 3 points beyond it, at x 382; the cash count ends 5 points inside the box. Both
// counts stand on the icons' line, y 294, where their letters are centred on the icons.
constexpr float kGoldLabelX = 307, kCashIconX = 382, kCashLabelX = 398, kMoneyY = 294;

void replaceLabel(engine::Node& root, engine::RefPtr<engine::LabelTTF>& label, const std::string& text,
                  engine::Size box, engine::Point at) {
    if (label) label->removeFromParentAndCleanup(true);
    label = engine::LabelTTF::create(text, ui::kFont, kMoneySize, box, engine::TextHAlignment::Right);
    label->setColor(ui::kBrown);
    label->setPosition(at);
    root.addChild(label.get(), ZOrder::Top);
}

}  // namespace

Frame addFrame(engine::Node& root, engine::RefPtr<engine::LabelTTF>& gold, engine::RefPtr<engine::LabelTTF>& cash) {
    Frame frame;
    const engine::Point centre = PivUtility::getPointCenterOfWindow();
    frame.back = ui::addPicture(root, std::string(kPhone) + "main_back", centre, ui::Anchor::Centre, ZOrder::Top);
    ui::addPicture(root, std::string(kPhone) + "main_line", {240, 269}, ui::Anchor::Centre, ZOrder::Top);
    frame.title =
        ui::addPicture(root, std::string(kLicense) + "collection_title", {8, 291}, ui::Anchor::BottomLeft, ZOrder::Top);
    // The box starts at the gold coin's left edge and holds both counts, which end far right of the coin.
    ui::addPicture(root, std::string(kPhone) + "back_gold", {kBoxLeft, kMoneyY}, ui::Anchor::Left, ZOrder::Top);
    ui::addPicture(root, std::string(kPhone) + "gold", {285, kMoneyY}, ui::Anchor::Centre, ZOrder::Top);
    ui::addPicture(root, std::string(kPhone) + "cash", {kCashIconX, kMoneyY}, ui::Anchor::Centre, ZOrder::Top);
    frame.close = ui::addButton(root, std::string(kPhone) + "btn_x.png", {462, 302}, nullptr, nullptr, 12, ZOrder::Top);
    frame.help =
        ui::addButton(root, std::string(kPhone) + "question_mark.png", {168, 302}, nullptr, nullptr, 12, ZOrder::Top);
    showGold(root, gold);
    showCash(root, cash);
    return frame;
}

void showGold(engine::Node& root, engine::RefPtr<engine::LabelTTF>& label) {
    replaceLabel(root, label, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())),
                 {120, 20}, {kGoldLabelX, kMoneyY});
}

void showCash(engine::Node& root, engine::RefPtr<engine::LabelTTF>& label) {
    replaceLabel(root, label, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())), {80, 20},
                 {kCashLabelX, kMoneyY});
}

}  // namespace collection
