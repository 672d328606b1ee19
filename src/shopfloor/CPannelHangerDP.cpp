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
}  // namespace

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
    m_isLoaded = true;
}

void CPannelHangerDP::GenerateSpriteLicense() {
    if (!m_record) return;
    m_box = PivUtility::initPivSprite("Image_UI/phone/box_mannequin");
    if (!m_box) return;
    addChild(m_box.get(), ZOrder::Top);
    const char* name = PivUtility::valueForKey("Name", m_record.get());
    PivUtility::setLabelTTFLine(name ? name : "", nullptr, 12, {78, 216}, ui::kBrown, 9, m_box.get());
    m_hangerIcon = PivUtility::initPivSprite("Image_UI/phone/hanger");
    if (m_hangerIcon) {
        m_hangerIcon->setPosition(51, 34);
        m_box->addChild(m_hangerIcon.get());
    }
    m_countLabel = ui::addLabel(*m_box, MakeStr("%d", PivUtility::valueForKeyInt("EA", m_record.get())), {90, 31}, 13,
                                ui::kRose, {0.5f, 0});
    m_sellButton = PivUtility::initPivSprite("Image_UI/phone/btn_normal_l");
    if (m_sellButton) {
        m_sellButton->setPosition(78, 20);
        m_box->addChild(m_sellButton.get());
        const auto size = m_sellButton->getContentSize();
        m_sellCaption = ui::addLabel(*m_sellButton, "Jual sekarang", {size.width / 2 + 13, size.height / 2}, 11,
                                     ui::kRose, {0.5f, 0.5f});
    }
}

void CPannelHangerDP::GenerateSpriteIcon() {
    if (PivUtility::getGamePopupState() != int(PopupState::Hanger) || !m_record) return;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = engine::make<cPivIcon>();
    const std::string file = orders::licenceIconFile(PivUtility::valueForKeyInt("LicenseNum", m_record.get()));
    if (file.empty())
        m_icon->initLoadingAni({0, 0});
    else
        ui::showDownloaded(*m_icon, orders::kIconFolder, file, kIconScale, this,
                           [this] { finishDownloadIconResource(); }, {0, 10});
    addChild(m_icon.get(), ZOrder::Top);
}

void CPannelHangerDP::finishDownloadIconResource() {
    if (PivUtility::getGamePopupState() != int(PopupState::Hanger) || !m_isLoaded) return;
    GenerateSpriteIcon();
}

engine::Node* CPannelHangerDP::getSellButton() const {
    return m_sellButton.get();
}

int CPannelHangerDP::touchEndedWithLocation(engine::Point point) {
    const char* name = m_record ? PivUtility::valueForKey("Name", m_record.get()) : nullptr;
    engine::log(" dp Name: %s , position x: %f , y: %f", name ? name : "", point.x, point.y);
    if (!m_sellButton) return 0;
    m_sellButton->setScale(1.0f);
    GameScene* scene = PivUtility::getGameScene();
    const int popup = PivUtility::getGamePopupState();
    if (!scene || !ui::hits(m_sellButton.get(), point) || popup == int(PopupState::Sales) ||
        popup == int(PopupState::OneButtonPopup) || scene->getNetworkLock())
        return 0;
    ui::click();
    if (GameSceneHanger* hanger = scene->getM_gameHanger()) hanger->setScrollEnable(false);
    auto sales = engine::make<CPannelSales>();
    sales->ShowSalesWithLicense(m_record.get());
    scene->addChild(sales.get(), ShopZOrder::Panel, int(PopupState::Sales));
    PivUtility::setGamePopupState(int(PopupState::Sales), false, false);
    return 1;
}

void CPannelHangerDP::removeSprites() {
    if (!m_isLoaded) return;
    PivUtility::removeDownloadCallBack(this);
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    if (m_box) m_box->removeFromParentAndCleanup(true);
    m_icon = nullptr;
    m_box = m_hangerIcon = m_sellButton = nullptr;
    m_countLabel = m_sellCaption = nullptr;
    m_isLoaded = false;
}
