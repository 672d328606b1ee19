// A theme banner of the decoration list.
#include "decoration/list/ThemeItem.h"

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"

namespace {}  // namespace

// showIcon registers this cell by its raw pointer when it asks for the banner picture, so the
// registration has to go before the object does.
ThemeItem::~ThemeItem() {
    PivUtility::removeDownloadCallBack(this);
}

// Only stores the data and clears the banner and icon; no sprite is made here. The null banner is
// what lets the next loadSprite build one.
void ThemeItem::initTheme(engine::Node* parent, engine::Point at, int index, engine::Dictionary* theme) {
    setPosition(at);
    m_pParentNode = parent;
    m_index = index;
    m_themeInfo = theme;
    m_spBanner = nullptr;
    m_icon = nullptr;
}

int ThemeItem::getThemeIndex() const {
    return PivUtility::valueForKeyInt("ThemeNum", m_themeInfo.get());
}

void ThemeItem::loadSprite() {
    // The list asks again for cells it has built: a banner is made once.
    if (m_spBanner) return;
    showTheme();
}

void ThemeItem::showTheme() {
    m_spBanner = engine::Sprite::create();
    PivUtility::initSpriteWithFile(m_spBanner.get(), "Image_UI_ShopDeco/phone/theme_banner_l.png");
    m_spBanner->setAnchorPoint({0, 0});
    m_spBanner->setPosition({0, 0});
    addChild(m_spBanner.get());
    showIcon();
}

void ThemeItem::showIcon() {
    if (PivUtility::getGamePopupState() != int(PopupState::DecoList) || !m_spBanner) return;
    const int theme = getThemeIndex();
    // With a ThemeNum of 7 the two names are "7_b-hd.png" and "7_s.png".
    const std::string banner = MakeStr("%d_b-hd.png", theme);
    const std::string small = MakeStr("%d_s.png", theme);
    m_icon = engine::make<cPivIcon>();
    // The callback can run after the cell is gone. A weak pointer turns it into a no-op then, and
    // does not keep the cell alive just for the callback.
    engine::WeakPtr<ThemeItem> weak(this);
    const bool present = PivUtility::isExistResourceFile(
        "/Themebanner", banner, false, this,
        [weak] {
            if (auto self = weak.lock()) self->finishDownloadIconResourceDP();
        },
        false);
    const engine::Size size = m_spBanner->getContentSize();
    // The icon becomes a child of the banner, so its centre is measured from the banner's own
    // corner, not from the cell or the screen.
    const engine::Point centre{size.width / 2, size.height / 2};
    if (present) {
        if (engine::RefPtr<engine::Sprite> picture =
                PivUtility::spriteWithFile(PivUtility::getResourceFilePath("/Themebanner", banner))) {
            picture->setPosition(centre);
            m_icon->initIcon(picture.get());
        }
    } else {
        // Asked for with no callback and the answer ignored, so the small picture's arrival never
        // redraws this cell.
        PivUtility::isExistResourceFile("/Themebanner", small, false, nullptr, nullptr, false);
        m_icon->initLoadingAni(centre);
    }
    m_spBanner->addChild(m_icon.get(), ZOrder::Top, 0);
}

// Takes the old icon off the banner before calling showIcon again, because showIcon always makes a
// new one and the loading animation would otherwise stay on beside the picture.
void ThemeItem::finishDownloadIconResourceDP() {
    if (PivUtility::getGamePopupState() != int(PopupState::DecoList)) return;
    if (m_spBanner && m_icon) {
        m_icon->removeFromParentAndCleanup(true);
        m_icon = nullptr;
    }
    showIcon();
}

int ThemeItem::touchEndedWithLocation(engine::Point point) {
    engine::Sprite* picture = m_icon ? m_icon->getIcon() : nullptr;
    return picture && picture->isVisible() && PivUtility::PtInRectToSpace(picture, point) ? 1 : 0;
}

// Nulling the banner matters as much as detaching it: loadSprite returns early while the pointer
// is set, so the cell could not be rebuilt.
void ThemeItem::removeSprites() {
    if (m_isLoaded && m_spBanner) {
        m_spBanner->removeFromParentAndCleanup(true);
        m_spBanner = nullptr;
    }
}
