/*
 * Fills a card's box with the name, icon and photo that its order record calls for. The licence
 * number in the record picks the name and the icon, its "site_id" the photo. An icon still
 * downloading calls back into the card to be drawn again, so removeSprites and the destructor both
 * withdraw that callback.
 */
#include "shopfloor/orders/OrderCard.h"

#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "shopfloor/orders/OrderCells.h"
#include "ui/Widgets.h"

OrderCard::~OrderCard() {
    PivUtility::removeDownloadCallBack(this);
}

void OrderCard::initBox(engine::Node*, engine::Point position, int index) {
    m_index = index;
    setPosition(position);
}

int OrderCard::getOrderID() const {
    return PivUtility::valueForKeyInt("OrderID", m_record.get());
}
int OrderCard::getLicenseNum() const {
    return PivUtility::valueForKeyInt("LicenseNum", m_record.get());
}

void OrderCard::addLicenceName(engine::Node& box) {
    const engine::String* name = ClicenseData::getLicenseName(getLicenseNum());
    PivUtility::setLabelTTFLine(name ? name->text() : "", nullptr, 14, {78, 216}, ui::kBrown, 12, &box);
}

void OrderCard::addLicenceIcon(engine::Node& box) {
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = orders::licenceIcon(box, getLicenseNum(), m_iconHeights, this, [this] { finishDownloadIconResource(); });
}

void OrderCard::addPhoto(engine::Node& box, int user) {
    if (auto frame = ui::addPicture(box, "Image_UI/phone/top_pic", {98, 77}, {0, 0})) frame->setVisible(false);
    orders::orderPhoto(box, user, textOf(m_record.get(), "site_id"), {112, 118});
}

void OrderCard::finishDownloadIconResource() {
    // The download may end after another popup has opened or the box is gone; m_box is
    // dereferenced only once all three checks pass.
    if (PivUtility::getGamePopupState() != int(m_popupState) || !m_isLoaded || !m_box) return;
    addLicenceIcon(*m_box);
}

void OrderCard::removeSprites() {
    if (!m_isLoaded) return;
    PivUtility::removeDownloadCallBack(this);
    // The icon is a child of the box and leaves with it, so m_icon only needs clearing.
    if (m_box) m_box->removeFromParentAndCleanup(true);
    m_box = nullptr;
    m_icon = nullptr;
    m_isLoaded = false;
}
