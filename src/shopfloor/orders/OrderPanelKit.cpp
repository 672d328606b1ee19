/*
 * Gives the order panels their hit test, click sound, text labels and licence picture names, each
 * a thin step over the shared utilities that keeps no state.
 */
#include "shopfloor/orders/OrderPanelKit.h"

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "ui/buttons/cUIButton.h"

namespace orderkit {

bool hits(engine::Node* node, engine::Point point) {
    return PivUtility::PtInRectToSpace(node, point);
}

void click() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
}

engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, engine::Point anchor, engine::Size box, int z) {
    // Only the width decides: above 0 the text is laid out centred in the box, otherwise the box
    // is ignored, its height included.
    auto made = box.width > 0
                    ? engine::LabelTTF::create(text, ui::kFont, float(size), box, engine::TextHAlignment::Center)
                    : engine::LabelTTF::create(text, ui::kFont, float(size));
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent.addChild(made.get(), z);
    return made;
}

std::string licenceIconFile(int licence) {
    engine::Array* rows = ClicenseData::getLicensePtr();
    // The licence number is the row's index; a negative one, an unknown one or a row without
    // "ImageName" ends in an empty name.
    auto* row = (rows && licence >= 0) ? rows->at<engine::Dictionary>(std::size_t(licence)) : nullptr;
    const char* image = row ? PivUtility::valueForKey("ImageName", row) : nullptr;
    return image ? std::string(image) + ".png" : std::string();
}

}  // namespace orderkit
