/*
 * Draws one stock record as a card and turns a lifted touch into an answer for the caller.
 * loadSprite builds the box once and hangs the face, the icon and any tutorial marks on it;
 * removeSprites takes them down again, so that the cell can be loaded afresh. The icon may have to
 * be downloaded, and makeIcon then runs a second time from the callback.
 */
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
const stockcard::Style kFace{.nameSize = 11, .countColour = ui::kBrown, .sellAt = {79, 20}};

GameScene* shop() {
    return PivUtility::getGameScene();
}

bool tutorialStep() {
    GameScene* scene = shop();
    return scene && scene->getM_isTutorialMode() && scene->getM_isCurrTutorialStep() == kTutorialStep;
}

}  // namespace

CPannelMannequinDP::CPannelMannequinDP() = default;

// Inside a destructor this call runs this class's own removeSprites, which cancels the download
// callback that holds a bare pointer to the cell.
CPannelMannequinDP::~CPannelMannequinDP() {
    removeSprites();
}

int CPannelMannequinDP::getItemWidth() {
    // An unloaded cell has no box to measure, so it answers 158.
    return m_box ? int(m_box->getContentSize().width) : kWidth;
}

void CPannelMannequinDP::loadSprite() {
    if (m_isLoaded) return;
    m_isLoaded = true;
    m_box = ui::addPicture(*this, "Image_UI/phone/box_mannequin", {0, 0}, ui::Anchor::BottomLeft);
    if (!m_box) return;
    m_face = stockcard::draw(*m_box, m_record.get(), kFace);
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
    // The callback runs makeIcon again, which drops this icon and builds a new one. While the
    // picture is not shown the icon sits 10 points lower, at 120.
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
    // The sell button lies on the box, so it is tested first: a hit while a sale is open or the
    // network is locked ends as kNothing and does not fall through to kPutOn. In the tutorial step
    // the button is skipped, and a touch there counts as the box.
    if (!tutorialStep() && m_face.sell && PivUtility::PtInRectToSpace(m_face.sell.get(), point)) {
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
    stockcard::drop(m_face);
    ui::drop(m_box);
    m_isLoaded = false;
}
