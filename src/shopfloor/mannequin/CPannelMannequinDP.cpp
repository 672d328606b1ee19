#include "shopfloor/mannequin/CPannelMannequinDP.h"

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "shopfloor/orders/CPannelSales.h"
#include "shopscene/GameScene.h"
#include "ui/Widgets.h"

namespace {

constexpr const char* kIconFolder = "/Icon/MannequinItem";
constexpr const char* kTutorialFolder = "Image_UI/phone/Tutorial/";
constexpr float kEdgeX = 340;  // the list's right edge: a touch beyond it is the panel's
constexpr int kTutorialStep = 7;
// The stock count and its hanger stand on a row of their own over the sell button (its top at 33), under the icon.
constexpr engine::Point kHangerAt{51, 47}, kCountAt{90, 37};

GameScene* shop() {
    return PivUtility::getGameScene();
}

bool tutorialStep() {
    GameScene* scene = shop();
    return scene && scene->getM_isTutorialMode() && scene->getM_isCurrTutorialStep() == kTutorialStep;
}

}  // namespace

CPannelMannequinDP::CPannelMannequinDP() = default;

CPannelMannequinDP::~CPannelMannequinDP() {
    removeSprites();
}

int CPannelMannequinDP::getItemWidth() {
    return m_box ? int(m_box->getContentSize().width) : kWidth;
}

void CPannelMannequinDP::loadSprite() {
    if (m_isLoaded) return;
    m_isLoaded = true;
    m_box = ui::addPicture(*this, "Image_UI/phone/box_mannequin", {0, 0}, ui::Anchor::BottomLeft);
    if (!m_box) return;
    PivUtility::setLabelTTFLine(m_record ? m_record->valueForKey("Name") : std::string(), nullptr, 14, {78, 216},
                                ui::kBrown, 11, m_box.get());
    m_hanger = ui::addPicture(*m_box, "Image_UI/phone/hanger", kHangerAt);
    m_count = ui::addLabel(*m_box, m_record ? m_record->valueForKey("EA") : "0", kCountAt, 13, ui::kBrown,
                           ui::Anchor::Bottom);
    m_sell = ui::addButton(*m_box, "Image_UI/phone/btn_normal_l.png", {79, 20}, nullptr, "Jual sekarang", 11);
    if (m_sell && m_sell->getLabel()) m_sell->getLabel()->setColor({119, 57, 72});
    makeIcon();
    if (tutorialStep() && PivUtility::valueForKeyInt("LicenseNum", m_record.get()) == 0) {
        m_tutorialFrame =
            ui::addPicture(*m_box, std::string(kTutorialFolder) + "box3", {0, -1}, ui::Anchor::BottomLeft, 5);
        m_tutorialArrow =
            ui::addPicture(*m_box, std::string(kTutorialFolder) + "arrow_down", {60, 160}, ui::Anchor::Centre, 6);
        if (m_tutorialArrow)
            m_tutorialArrow->runAction(
                engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)).get());
    }
}

void CPannelMannequinDP::makeIcon() {
    if (!m_box || PivUtility::getGamePopupState() != int(PopupState::Mannequin)) return;
    ui::drop(m_icon);
    m_icon = engine::make<cPivIcon>();
    const float half = m_box->getContentSize().width / 2;
    engine::Dictionary* licence = nullptr;
    if (engine::Array* table = ClicenseData::getLicensePtr())
        licence = table->at<engine::Dictionary>(
            std::size_t(std::max(0, PivUtility::valueForKeyInt("LicenseNum", m_record.get()))));
    const std::string file = (licence ? licence->valueForKey("ImageName") : std::string()) + ".png";
    const bool shown = ui::showDownloaded(*m_icon, kIconFolder, file, 1.6f, this, [this] { makeIcon(); });
    m_icon->setPosition(half, shown ? 130 : 120);
    m_box->addChild(m_icon.get(), 4);
}

void CPannelMannequinDP::removeTutorialMarks() {
    ui::drop(m_tutorialFrame);
    ui::drop(m_tutorialArrow);
}

int CPannelMannequinDP::touchEndedWithLocation(engine::Point point) {
    if (point.x >= kEdgeX || !m_box) return kNothing;
    GameScene* scene = shop();
    if (!tutorialStep() && m_sell && PivUtility::PtInRectToSpace(m_sell.get(), point)) {
        if (!scene || scene->getGamePopupState() == PopupState::Sales || scene->getNetworkLock()) return kNothing;
        auto sale = engine::make<CPannelSales>();
        scene->addChild(sale.get(), ShopZOrder::Panel, int(PopupState::Sales));
        PivUtility::setGamePopupState(int(PopupState::Sales), true, true);
        sale->ShowSalesWithLicense(m_record.get());
        return kSell;
    }
    if (PivUtility::PtInRectToSpace(m_box.get(), point)) return kPutOn;
    return kNothing;
}

void CPannelMannequinDP::removeSprites() {
    if (!m_isLoaded) return;
    PivUtility::removeDownloadCallBack(this);
    removeTutorialMarks();
    ui::drop(m_icon);
    ui::drop(m_sell);
    ui::drop(m_count);
    ui::drop(m_hanger);
    ui::drop(m_box);
    m_isLoaded = false;
}
