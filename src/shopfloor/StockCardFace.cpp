#include "shopfloor/StockCardFace.h"

#include "app/PivUtility.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"

namespace stockcard {

namespace {

// The name stands under the box's top edge; the stock count and its hanger on a row of their own over the sell
// button (its top at 33), under the licence's picture.
constexpr engine::Point kNameAt{78, 216}, kHangerAt{51, 47}, kCountAt{90, 37};
constexpr engine::Color3B kSellCaption{119, 57, 72};

}  // namespace

Face draw(engine::Node& box, engine::Dictionary* record, const Style& style) {
    Face face;
    PivUtility::setLabelTTFLine(record ? record->valueForKey("Name") : std::string(), nullptr, style.nameSize + 3,
                                kNameAt, ui::kBrown, style.nameSize, &box);
    face.hanger = ui::addPicture(box, "Image_UI/phone/hanger", kHangerAt);
    face.count = ui::addLabel(box, record ? record->valueForKey("EA") : "0", kCountAt, 13, style.countColour,
                              ui::Anchor::Bottom);
    face.sell = ui::addButton(box, "Image_UI/phone/btn_normal_l.png", style.sellAt, nullptr, "Jual sekarang", 11);
    if (!face.sell) return face;
    face.sell->setTouchStop(true);  // the card tests it itself, on the touches its list hands on
    if (engine::LabelTTF* caption = face.sell->getLabel()) caption->setColor(kSellCaption);
    return face;
}

void drop(Face& face) {
    ui::drop(face.sell);
    ui::drop(face.count);
    ui::drop(face.hanger);
}

}  // namespace stockcard
