/*
 * Holds one box row and draws its card the first time it is asked to load. initBox and setBox come
 * first, then loadSprite builds the picture, the name, the badge and the icon on m_background;
 * removeSprites takes them away and lets the card be drawn again.
 */
#include "rewards/boxes/CPannelMagicBoxDP.h"

#include "app/PivUtility.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
constexpr engine::Color3B kTextColour{119, 57, 72};
// In the order of BoxType less one, so type 2 takes box_mystery_f.
constexpr const char* kCellPictures[] = {"box_mystery_l", "box_mystery_f", "box_mystery"};
}  // namespace

void CPannelMagicBoxDP::initBox(engine::Node*, engine::Point at, int index) {
    m_index = index;
    setPosition(at);
}

int CPannelMagicBoxDP::getBoxId() const {
    return m_box ? PivUtility::valueForKeyInt("BoxNum", m_box.get()) : 0;
}

void CPannelMagicBoxDP::loadSprite() {
    if (m_isLoaded) return;
    // Marked even when no row is set or the picture fails, so later calls do not try again until
    // removeSprites.
    m_isLoaded = true;
    generateSprite();
}

void CPannelMagicBoxDP::generateSprite() {
    if (!m_box) return;
    // A type outside 1 to 3 takes the nearest picture: 0 the first, 7 the last.
    const int type = std::clamp(PivUtility::valueForKeyInt("BoxType", m_box.get()), 1, 3);
    m_background = ui::addPicture(*this, std::string("Image_UI_mbox/") + kCellPictures[type - 1], {0, 0},
                                  ui::Anchor::BottomLeft, ZOrder::Top);
    if (!m_background) return;
    const char* name = PivUtility::valueForKey("BoxName", m_box.get());
    ui::addFittedLabel(*m_background, name ? name : "", {kCardMiddle, 138}, kNameRoom, 9, kTextColour);
    if (PivUtility::valueForKeyInt("New", m_box.get()) == 1)
        ui::addPicture(*m_background, "Image_UI_mbox/new", {0, 110}, ui::Anchor::BottomLeft);
    GenerateSpriteIcon();
}

void CPannelMagicBoxDP::GenerateSpriteIcon() {
    if (!m_background || PivUtility::getGamePopupState() != int(PopupState::MagicBox)) return;
    const char* image = PivUtility::valueForKey("Bimg", m_box.get());
    ui::add<ui::DownloadIcon>(*m_background, {kCardMiddle, kIconY}, "/Mysteryshop",
                              std::string(image ? image : "") + "-hd.png");
}

void CPannelMagicBoxDP::removeSprites() {
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_background = nullptr;
    m_isLoaded = false;
}

// An unloaded card has no picture and so takes no tap.
bool CPannelMagicBoxDP::contains(engine::Point point) const {
    return m_background && PivUtility::PtInRectToSpace(m_background.get(), point);
}

int CPannelMagicBoxDP::touchEndedWithLocation(engine::Point) {
    return 0;  // the shop chooses the box itself, after its own tap test
}
