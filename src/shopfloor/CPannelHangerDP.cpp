/*
 * Draws one stock record as a card and opens its instant sale on a tap. The card holds only its
 * record and position until the list calls loadSprite, and removeSprites returns it to that bare
 * state, so cards far off the page need no pictures. The icon may arrive later by download, whose
 * callback rebuilds it if the card is still loaded and the hanger screen is in front.
 */
#include "shopfloor/CPannelHangerDP.h"

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/orders/CPannelSales.h"
#include "shopfloor/orders/OrderCells.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"

namespace {
constexpr float kIconScale = 1.6f;
// The name in 9 points, the count in rose, the sell button at (78, 20). Its caption stands at the button's middle, as
// on the mannequin panel's cards: set 13 points right, it stood beside the hanger that dipped into the button's left
// end, and the hanger and its count now stand on their own row above the button.
const stockcard::Style kFace{.nameSize = 9, .countColour = {119, 57, 72}, .sellAt = {78, 20}};
}  // namespace

// The download callback captures this card, so it must be withdrawn before the card is gone.
CPannelHangerDP::~CPannelHangerDP() {
    PivUtility::removeDownloadCallBack(this);
}

void CPannelHangerDP::initBox(engine::Point point, int) {
    setPosition(point);
}

void CPannelHangerDP::loadSprite() {
    if (m_isLoaded) return;
    GenerateSpriteLicense();
    GenerateSpriteIcon();
    // Set last, so a download that finished during the two calls above would not build the icon
    // again from inside them.
    m_isLoaded = true;
}

void CPannelHangerDP::GenerateSpriteLicense() {
    if (!m_record) return;
    m_box = ui::addPicture(*this, "Image_UI/phone/box_mannequin", {0, 0}, ui::Anchor::Centre, ZOrder::Top);
    if (m_box) m_face = stockcard::draw(*m_box, m_record.get(), kFace);
}

// Also runs a second time when the download ends, which is why an earlier icon is removed first.
void CPannelHangerDP::GenerateSpriteIcon() {
    if (PivUtility::getGamePopupState() != int(PopupState::Hanger) || !m_record) return;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = engine::make<cPivIcon>();
    const std::string file = orders::licenceIconFile(PivUtility::valueForKeyInt("LicenseNum", m_record.get()));
    // No file name for the licence number means nothing to fetch, so the card keeps the loading
    // animation.
    if (file.empty())
        m_icon->initLoadingAni({0, 0});
    else
        ui::showDownloaded(*m_icon, orders::kIconFolder, file, kIconScale, this,
                           [this] { finishDownloadIconResource(); }, {0, 10});
    addChild(m_icon.get(), ZOrder::Top);
}

void CPannelHangerDP::finishDownloadIconResource() {
    // A download may end after another popup opened or after removeSprites; the card is then left
    // as it is.
    if (PivUtility::getGamePopupState() != int(PopupState::Hanger) || !m_isLoaded) return;
    GenerateSpriteIcon();
}

// Returns 1 when the tap opened the sale and 0 when it did nothing here. A sale or one-button
// popup already open, or a locked network, refuses the tap.
int CPannelHangerDP::touchEndedWithLocation(engine::Point point) {
    const char* name = m_record ? PivUtility::valueForKey("Name", m_record.get()) : nullptr;
    engine::log(" dp Name: %s , position x: %f , y: %f", name ? name : "", point.x, point.y);
    if (!m_face.sell) return 0;
    // Brings the button back to full size even when the finger was lifted elsewhere.
    m_face.sell->setScale(1.0f);
    GameScene* scene = PivUtility::getGameScene();
    const int popup = PivUtility::getGamePopupState();
    if (!scene || !ui::hits(m_face.sell.get(), point) || popup == int(PopupState::Sales) ||
        popup == int(PopupState::OneButtonPopup) || scene->getNetworkLock())
        return 0;
    ui::click();
    // Holds the list still while the sale panel lies over it.
    if (GameSceneHanger* hanger = scene->getM_gameHanger()) hanger->setScrollEnable(false);
    auto sales = engine::make<CPannelSales>();
    sales->ShowSalesWithLicense(m_record.get());
    scene->addChild(sales.get(), ShopZOrder::Panel, int(PopupState::Sales));
    PivUtility::setGamePopupState(int(PopupState::Sales), false, false);
    return 1;
}

// Withdraws the callback first, so no late download touches the dropped icon, and drops the face
// before the box it was drawn on.
void CPannelHangerDP::removeSprites() {
    if (!m_isLoaded) return;
    PivUtility::removeDownloadCallBack(this);
    ui::drop(m_icon);
    stockcard::drop(m_face);
    ui::drop(m_box);
    m_isLoaded = false;
}
