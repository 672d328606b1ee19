/*
 * Makes the two pictures of an order's cell and hangs them on the parent it is given. The licence
 * icon sits in a holder that is added at once and filled with either the picture or a loading
 * mark, depending on whether the file is there. The photo is a fixed face for some ids and a
 * member photo for the rest.
 */
#include "shopfloor/orders/OrderPictures.h"

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "social/UserPhotoManager.h"
#include "ui/Layering.h"
#include "ui/buttons/cPivSprite.h"

namespace orders {

std::string licenceIconFile(int licence) {
    engine::Array* rows = ClicenseData::getLicensePtr();
    // Checked before the cast, since -1 would become a huge index.
    auto* row = (rows && licence >= 0) ? rows->at<engine::Dictionary>(std::size_t(licence)) : nullptr;
    const char* image = row ? PivUtility::valueForKey("ImageName", row) : nullptr;
    return image ? std::string(image) + ".png" : std::string();
}

engine::RefPtr<engine::Node> orderPhoto(engine::Node& parent, int orderUser, const std::string& siteId,
                                        engine::Point at) {
    const char* face = nullptr;
    if (orderUser == 2 || orderUser == 3) face = "Image_UI/phone/Pic_39x39/pic_npc_3_32";
    if (orderUser == 4 || orderUser == 5) face = "Image_UI/phone/Pic_39x39/pic_npc_5_32";
    if (orderUser == 11) face = "Image_UI/phone/Pic_39x39/pic_npc_1_32";
    engine::RefPtr<engine::Sprite> photo;
    if (face)
        photo = PivUtility::initPivSprite(face);
    else
        photo = UserPhotoManager::sharedManager()->getUserPhoto(siteId, 32);
    // With no picture to show, nothing is added to the parent and the caller gets null.
    if (!photo) return nullptr;
    photo->setAnchorPoint({0, 0});
    photo->setPosition(at);
    parent.addChild(photo.get());
    return photo;
}

engine::RefPtr<engine::Node> licenceIcon(engine::Node& parent, int licence, engine::Point at, engine::Object* owner,
                                         std::function<void()> onArrived, float scale) {
    auto holder = engine::make<cPivIcon>();
    holder->setPosition(at);
    parent.addChild(holder.get(), ZOrder::Top);
    const std::string file = licenceIconFile(licence);
    // The empty name is tested first, so no download is asked for without a file; the loading mark
    // then stays and onArrived does not run.
    if (!file.empty() &&
        PivUtility::isExistResourceFile(kIconFolder, file, false, owner, std::move(onArrived), false)) {
        auto sprite = PivUtility::spriteWithFile(PivUtility::getResourceFilePath(kIconFolder, file));
        if (sprite) sprite->setScale(scale);
        holder->initIcon(sprite.get());
    } else {
        holder->initLoadingAni({0, 0});
    }
    return holder;
}

}  // namespace orders
