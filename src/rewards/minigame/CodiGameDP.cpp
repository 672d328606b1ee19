/*
 * Builds one item icon as a box with the licence's picture on it, and tells whether a tap hit it.
 * The box is made before the picture, which is its child and is centred by the box's size. When
 * the box cannot be made, the later steps find it null and do nothing.
 */
#include "rewards/minigame/CodiGameDP.h"

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "rewards/minigame/CoordinationWindow.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
constexpr const char* kIconFolder = "/Icon/MannequinItem";
}  // namespace

CodiGameDP::~CodiGameDP() {
    RemoveSprite();
}

std::string CodiGameDP::iconFile(int licenceNumber) {
    // A licence without an image name gives an empty file name, and its box then stays without an
    // icon.
    const char* image = PivUtility::valueForKey("ImageName", ClicenseData::recordAt(licenceNumber));
    return image ? std::string(image) + ".png" : std::string();
}

void CodiGameDP::initDP(engine::Node* parent, engine::Point point, int licenceNumber) {
    m_parent = parent;
    m_point = point;
    m_nLicenseNum = licenceNumber;
    GenerateBox();
    GenerateIcon();
}

void CodiGameDP::GenerateBox() {
    // The parent is held weakly, so an icon does not keep its window alive; once the parent is
    // gone, no box is made.
    auto parent = m_parent.lock();
    if (!parent) return;
    m_box = ui::addPicture(*parent, coordination::picturePath(coordination::Folder::Coordination, "box"), m_point,
                           ui::Anchor::BottomLeft, ZOrder::Top);
}

void CodiGameDP::GenerateIcon() {
    if (!m_box) return;
    const std::string file = iconFile(m_nLicenseNum);
    if (file.empty()) return;
    // The icon replaces its loading mark by itself when the download arrives.
    m_icon = engine::make<ui::DownloadIcon>(kIconFolder, file, PivUtility::isRetinaDisplay() ? 1.1f : 0.7f);
    const auto size = m_box->getContentSize();
    m_icon->setPosition({size.width / 2, size.height / 2});
    m_box->addChild(m_icon.get(), 1);
}

bool CodiGameDP::touchEndedWithLocation(engine::Point point) {
    if (!m_box || !PivUtility::PtInRectToSpace(m_box.get(), point)) return false;
    ui::click();
    return true;
}

void CodiGameDP::RemoveSprite() {
    // The icon goes with its box; a removed icon is never called back.
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    if (m_box) m_box->removeFromParentAndCleanup(true);
    // Clearing both pointers lets this run twice, as it does when the owner calls it before the
    // destructor, and makes later taps miss.
    m_icon = nullptr;
    m_box = nullptr;
}
