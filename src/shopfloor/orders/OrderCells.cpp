/*
 * Builds the pieces of an order card on a node the caller owns, and the scrolling list that holds
 * the cards. A licence number is turned into a file name, and the file into either the icon or a
 * loading mark, with a callback to the caller when a download ends. The photo comes from a fixed
 * face or from the site id.
 */
#include "shopfloor/orders/OrderCells.h"

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "social/UserPhotoManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/lists/cUICustomScroll.h"

namespace orders {

namespace {
constexpr int kListWidth = 480, kListHeight = 252;
}  // namespace

std::string licenceIconFile(int licence) {
    engine::Array* rows = ClicenseData::getLicensePtr();
    // The licence number is the row's index. Negatives are stopped before the cast, which would
    // turn -1 into a huge index.
    auto* row = (rows && licence >= 0) ? rows->at<engine::Dictionary>(std::size_t(licence)) : nullptr;
    const char* image = row ? PivUtility::valueForKey("ImageName", row) : nullptr;
    return image ? std::string(image) + ".png" : std::string();
}

engine::RefPtr<engine::Node> orderPhoto(engine::Node& parent, int orderUser, const std::string& siteId,
                                        engine::Point at) {
    const char* face = nullptr;
    // Ids 2 and 3 share one face, as do 4 and 5; for these and 11 the site id is not used.
    if (orderUser == 2 || orderUser == 3) face = "Image_UI/phone/Pic_39x39/pic_npc_3_32";
    if (orderUser == 4 || orderUser == 5) face = "Image_UI/phone/Pic_39x39/pic_npc_5_32";
    if (orderUser == 11) face = "Image_UI/phone/Pic_39x39/pic_npc_1_32";
    engine::RefPtr<engine::Sprite> photo;
    if (face)
        photo = PivUtility::initPivSprite(face);
    else
        photo = UserPhotoManager::sharedManager()->getUserPhoto(siteId, 32);
    if (!photo) return nullptr;
    photo->setAnchorPoint({0, 0});
    photo->setPosition(at);
    parent.addChild(photo.get());
    return photo;
}

engine::RefPtr<engine::Node> licenceIcon(engine::Node& card, int licence, IconHeights heights, engine::Object* owner,
                                         std::function<void()> onArrived, float scale) {
    auto holder = engine::make<cPivIcon>();
    card.addChild(holder.get(), ZOrder::Top);
    const std::string file = licenceIconFile(licence);
    bool shown = false;
    // Without a file name nothing is requested, so onArrived is dropped and the loading mark
    // stays.
    if (file.empty())
        holder->initLoadingAni({0, 0});
    else
        shown = ui::showDownloaded(*holder, kIconFolder, file, scale, owner, std::move(onArrived));
    // Placed last because the height depends on what was shown: with heights {155, 120} a card 158
    // wide puts an icon at (79, 155) and the mark at (79, 120).
    holder->setPosition(card.getContentSize().width / 2, shown ? heights.icon : heights.mark);
    return holder;
}

void addSets(engine::Node& card, const std::string& count, engine::Point left) {
    constexpr float kGap = 2;
    auto hanger = ui::addPicture(card, "Image_UI/phone/hanger_s", left, ui::Anchor::Left);
    // If the hanger picture is missing its width counts as 0, and the count moves up to 2 points
    // after `left`.
    const float right = left.x + (hanger ? hanger->getContentSize().width : 0);
    ui::addLabel(card, count, {right + kGap, left.y}, 10, ui::kRose, {0, 0.5f});
}

engine::RefPtr<cUICustomScroll> addCardList(engine::Node& parent, int cards, engine::Object* owner,
                                            std::function<void()> loadCards, bool subList, bool subShown) {
    auto list = engine::make<cUICustomScroll>(kListWidth, kListHeight);
    list->initScroll(3, cards, 1, {0, 0});
    // The order panels place their cards 4 points inside the list, clear of the screen's frame.
    list->setRowsMargin(4);
    list->setUseSubScroll(subList, false);
    if (!subShown) list->setSubScrollVisible(false);
    list->loadItemFn(owner, std::move(loadCards));
    parent.addChild(list.get());
    return list;
}

}  // namespace orders
