// A cell of the decoration list's item list.
#include "decoration/list/ShopItem.h"

#include <utility>

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/catalogue/CPannelDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Widgets.h"

namespace {

// Turns the folder numbers passed to makeSprite into paths. A wrong number does not stop the cell:
// a picture that isn't found comes back as null there, and the callers allow for it.
const char* folderOf(int kind) {
    switch (kind) {
        case 0: return "Image_UI/phone/";
        case 1: return "Image_UI/phone/category/";
        case 2: return "Image_UI_ShopDeco/phone/";
        case 3: return "Image_UI/phone/Tutorial/";
        case 4: return "DecoPop/shop_list/";
        case 5: return "Image_UI_Popularity/";
        default: return "";
    }
}

constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kRose{119, 57, 72};
constexpr engine::Color3B kBrown{84, 44, 44};
constexpr engine::Color3B kLockRed{255, 70, 70};
// The piece's picture is a child of the cell at the lower of these two. Whatever must be seen over
// that picture has to be a child of the cell as well, at the higher one; inside the background it
// would be covered.
constexpr int kInfoZ = 430, kTopZ = 431;
// A price keeps this many points clear of its coin, as every count beside a coin does.
constexpr float kPriceGap = 2;
// A figure ("+5") starts this many points after the right edge of its icon. The experience icon stands clear of the
// largest figure of the information slot before it (a hanger's "+120").
constexpr float kFigureGap = 1;
constexpr engine::Point kXPIconAt{69, 46.5f};
constexpr int kFirstMannequinIcon = 2000, kLastMannequinIcon = 2001;
constexpr float kIconScale = 1.5f;
// Across the cell's top line, inside its stitched seam 4 points in: a longer name is written smaller.
constexpr float kNameRoom = 120;

// Accepts null because any picture of the cell may be absent, so the visibility methods below need
// no checks of their own.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

ShopItem::~ShopItem() = default;

// Only the two numbers 2000 and 2001 take the mannequin name. 2001 gives MannequinIcon2001.png,
// while 2002 gives FurnitureIcon2002.png.
std::string ShopItem::iconFileOf(int imageNumber) {
    if (imageNumber == kFirstMannequinIcon || imageNumber == kLastMannequinIcon)
        return MakeStr("MannequinIcon%d.png", imageNumber);
    return MakeStr("FurnitureIcon%d.png", imageNumber);
}

// Clears the record, so setStringWithInfo must follow before loadSprite. Pictures already built
// are not removed here; that is the work of removeSprites.
void ShopItem::initShopItem(engine::Point position, int index) {
    setPosition(position);
    m_index = index;
    m_listTab = 0;
    m_moneyKind = 0;
    m_isIconLoaded = false;
    m_icon = nullptr;
    m_itemInfo = nullptr;
}

// The tab has to be known before loading, since the place of the information figures and the
// choice between price and sell button both depend on it.
void ShopItem::setStringWithInfo(engine::Dictionary* record, int listTab) {
    m_listTab = listTab;
    setItemInfo(record);
}

// Gives null for a picture that can't be made, so each caller checks before adding it. The place
// given is the picture's lower left corner.
engine::RefPtr<engine::Sprite> ShopItem::makeSprite(const char* name, int folderKind, engine::Point at) {
    engine::RefPtr<engine::Sprite> sprite = PivUtility::initPivSprite(name, folderOf(folderKind));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    return sprite;
}

// Adds the label to the background at once, so initSprite must have run before. The colour set
// here is the common one; a label that differs, such as the lock line, is recoloured by its
// caller.
engine::RefPtr<engine::LabelTTF> ShopItem::makeLabel(const std::string& text, float size, engine::Point anchor,
                                                     engine::Point at, int z) {
    auto label = engine::LabelTTF::create(text, kFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(kRose);
    if (m_spBackground) m_spBackground->addChild(label.get(), z);
    return label;
}

void ShopItem::initSprite() {
    m_spBackground = makeSprite("furniture_list", 2, {0, 0});
    // An empty sprite stands in when the picture is absent, because the other pictures and the
    // labels are added to the background and the name label dereferences it.
    if (!m_spBackground) m_spBackground = engine::Sprite::create();
    addChild(m_spBackground.get());
    auto on = [this](engine::RefPtr<engine::Sprite>& member, const char* name, int folder, engine::Point at, int z) {
        member = makeSprite(name, folder, at);
        if (member) m_spBackground->addChild(member.get(), z);
    };
    on(m_spWhite, "furniture_list_white", 2, {9, 39}, 0);
    on(m_spLock, "lock_ss", 0, {5, 10}, kInfoZ);
    // The three coins share one place, and setGoldCashUIWithKind later leaves one of them visible.
    // The action points, hanger and decoration icons share (18, 45) in the same way.
    on(m_spGold, "gold", 0, {31, 13}, 0);
    on(m_spCash, "cash", 0, {31, 13}, 0);
    on(m_spHeart, "heart", 0, {31, 13}, 0);
    on(m_spXP, "xp", 0, kXPIconAt, 0);
    on(m_spAP, "ap", 0, {18, 45}, 0);
    on(m_spHanger, "hanger", 0, {18, 45}, 0);
    on(m_spSellBtn, "btn_selling", 2, {7, 7}, 0);
    on(m_spHaveBg, "furniture_have_bg", 2, {86, 135}, 0);
    on(m_spDecoPop, "decopop_icon", 5, {18, 45}, kInfoZ);
    // The highlight is a child of the cell, not of the background, so that it draws over the
    // piece's picture. For that reason removeSprites detaches it separately.
    m_spOver = makeSprite("over", 2, {12, 47});
    if (m_spOver) addChild(m_spOver.get(), kTopZ);
    // All optional parts start hidden. loadSprite then shows what the record and the tab call for.
    show(m_spAP.get(), false);
    show(m_spHanger.get(), false);
    show(m_spHaveBg.get(), false);
    setInfoSpritesVisibility(false);
    setOverVisiblity(false);
}

void ShopItem::initString() {
    const engine::Dictionary* record = m_itemInfo.get();
    const char* name = PivUtility::valueForKey("Name", record);
    m_lblName = ui::addFittedLabel(*m_spBackground, name ? name : "", {66, 169}, kNameRoom, 9, kBrown);
    m_lblLock = makeLabel("", 11, {0, 0}, {24, 12}, kTopZ);
    m_lblLock->setColor(kLockRed);
    m_lblPrice = makeLabel("", 13, {0.5f, 0}, {77, 12});
    m_lblXP = makeLabel("", 9, {0, 0}, {82, 47});
    // Three figures share this place, like their icons. In the inventory it lies 30 points further
    // right and 5 lower than in the other tabs.
    const engine::Point info = m_listTab == DecoList::Inventory ? engine::Point{66, 42} : engine::Point{36, 47};
    m_lblAP = makeLabel("", 9, {0, 0}, info);
    m_lblAP->setVisible(false);
    m_lblCapacity = makeLabel("", 9, {0, 0}, info);
    m_lblCapacity->setVisible(false);
    // The count stands inside its plate (at 135 from the cell's foot), clear of the plate's seam.
    m_lblCount = makeLabel("", 9, {0.5f, 0}, {104, 137}, kTopZ);
    m_lblSell = makeLabel("", 12, {0.5f, 0}, {66, 11});
    m_lblDecoPop = makeLabel("", 9, {0, 0}, info, kInfoZ);
}

// Builds the cell in an order that matters: sprites, labels and icon first, then texts, then
// visibility, then places, and the lock last. Later steps read what earlier ones have shown or
// written, so moving one can change the result. A loaded cell is left alone.
void ShopItem::loadSprite() {
    if (m_isLoaded) return;
    const engine::Dictionary* record = m_itemInfo.get();
    initSprite();
    initString();
    initIcon();
    // Shows the coins, lock, sell button and the rest together; the steps below then hide what
    // doesn't apply. It must come before them, or it would undo their choices.
    setInfoSpritesVisibility(true);
    m_lblLock->setString(MakeStr("Lebih dari level %d", PivUtility::valueForKeyInt("Level", record)));
    int price = 0;
    // The first amount that isn't zero wins, in the order gold, cash, hearts. A record with Price
    // 0, Cash 12 and heart 3 shows 12 with the cash coin. When all three are zero the price is 0
    // and the money kind stays as it was, which is gold after initShopItem.
    if (const int gold = PivUtility::valueForKeyInt("Price", record); gold != 0) {
        price = gold;
        m_moneyKind = 0;
    } else if (const int cash = PivUtility::valueForKeyInt("Cash", record); cash != 0) {
        price = cash;
        m_moneyKind = 1;
    } else if (const int heart = PivUtility::valueForKeyInt("heart", record); heart != 0) {
        price = heart;
        m_moneyKind = 2;
    }
    m_lblPrice->setString(MakeStr("%d", price));
    m_lblXP->setString(MakeStr("+%d", PivUtility::valueForKeyInt("learnXP", record)));
    setGoldCashUIWithKind(m_moneyKind);
    // A count of zero leaves the label empty instead of writing "X0".
    if (const int count = PivUtility::valueForKeyInt("EA", record); count != 0)
        m_lblCount->setString(MakeStr("X%d", count));
    m_lblSell->setString("Jual kembali");
    const int ap = PivUtility::valueForKeyInt("ActionPoint", record);
    const int capacity = PivUtility::valueForKeyInt("Capacity", record);
    m_lblAP->setString(MakeStr("+%d", ap));
    m_lblCapacity->setString(MakeStr("+%d", capacity));
    if (PivUtility::valueForKey("DecoPop", record))
        m_lblDecoPop->setString(MakeStr("+%d", PivUtility::valueForKeyInt("DecoPop", record)));
    // These two come before setDecoPoint, which looks at whether their icons are visible. Both
    // start hidden, so a zero needs no call.
    if (ap != 0) setAPPointUIWithAP(ap);
    if (capacity != 0) setHangerUIWithHanger(capacity);
    setDecoPoint(PivUtility::valueForKeyInt("DecoPop", record));
    // Has to follow setGoldCashUIWithKind, because in the inventory it hides the coin that was
    // just shown.
    setSellBtnVisibllity(m_listTab);
    // The decoration icon moves first, so that the next step sets its figure after the icon's new
    // place. The price comes after its text is written and its coin chosen, since it needs the
    // width of both.
    moveDecoPointOffSharedRow();
    placeFiguresAfterIcons();
    keepPriceClearOfItsCoin();
    // Runs last because a locked cell hides nearly all that the steps above have shown.
    setLockUIWithLevel(PivUtility::valueForKeyUInt("Level", record));
    m_isLoaded = true;
}

// Runs from loadSprite and once more when a download ends. Outside the decoration list popup and
// the decoration state it only sets the file name and makes no icon.
void ShopItem::initIcon() {
    m_iconFileName = iconFileOf(PivUtility::valueForKeyInt("ImgNum", m_itemInfo.get()));
    GameScene* scene = PivUtility::getGameScenePtr();
    if (!scene ||
        (scene->getGamePopupState() != PopupState::DecoList && scene->getGameState() != GameState::Decoration))
        return;
    m_icon = engine::make<cPivIcon>();
    // The download may end after the cell is gone, so the callback holds a weak reference and does
    // nothing when the cell can't be locked.
    engine::WeakPtr<ShopItem> weak(this);
    const bool present = PivUtility::isExistResourceFile(
        "/Icon", m_iconFileName, false, this,
        [weak] {
            if (auto self = weak.lock()) self->finishDownloadIconResourceDP();
        },
        false);
    const engine::Size size = m_spBackground ? m_spBackground->getContentSize() : engine::Size{};
    // Only a picture that was really loaded sets m_isIconLoaded, which is what makes it touchable.
    // If the file is there but gives no sprite, the icon is added empty and the flag stays false.
    if (present) {
        if (engine::RefPtr<engine::Sprite> picture =
                PivUtility::spriteWithFile(PivUtility::getResourceFilePath("/Icon", m_iconFileName))) {
            picture->setScale(kIconScale);
            picture->setPosition({size.width / 2, size.height / 2 + 10});
            m_icon->initIcon(picture.get());
            m_isIconLoaded = true;
        }
    } else {
        // The loading animation stands in until finishDownloadIconResourceDP replaces it, 10
        // points higher than the picture will be.
        m_icon->initLoadingAni({size.width / 2, size.height / 2 + 20});
    }
    addChild(m_icon.get(), kInfoZ);
}

// Throws the loading icon away and runs initIcon again, which this time can find the file. Nothing
// happens unless the decoration list popup is open.
void ShopItem::finishDownloadIconResourceDP() {
    if (PivUtility::getGamePopupState() != int(PopupState::DecoList)) return;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = nullptr;
    // initIcon sets this flag but doesn't clear it, so it is reset here before the new attempt.
    m_isIconLoaded = false;
    initIcon();
}

void ShopItem::removeSprites() {
    if (!m_isLoaded) return;
    // The cell registered itself for the download in initIcon, so it withdraws before its pictures
    // go.
    PivUtility::removeDownloadCallBack(this);
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    if (m_spBackground) m_spBackground->removeFromParentAndCleanup(true);
    if (m_spOver) m_spOver->removeFromParentAndCleanup(true);
    // placeFiguresAfterIcons has moved these eight from the background onto the cell, so removing
    // the background doesn't take them along. The parent test picks out those that were moved and
    // leaves the others, which went with the background.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_spAP.get()), static_cast<engine::Node*>(m_lblAP.get()),
          static_cast<engine::Node*>(m_spHanger.get()), static_cast<engine::Node*>(m_lblCapacity.get()),
          static_cast<engine::Node*>(m_spDecoPop.get()), static_cast<engine::Node*>(m_lblDecoPop.get()),
          static_cast<engine::Node*>(m_spXP.get()), static_cast<engine::Node*>(m_lblXP.get())})
        if (node && node->getParent() == this) node->removeFromParentAndCleanup(true);
    m_icon = nullptr;
    m_spBackground = m_spWhite = m_spLock = m_spGold = m_spCash = m_spHeart = m_spXP = m_spAP = m_spHanger =
        m_spSellBtn = m_spHaveBg = m_spDecoPop = m_spOver = nullptr;
    m_lblName = m_lblLock = m_lblPrice = m_lblXP = m_lblAP = m_lblCapacity = m_lblSell = m_lblCount = m_lblDecoPop =
        nullptr;
    // The record, tab and money kind are kept, so loadSprite can build the same cell again.
    m_isIconLoaded = false;
    m_isLoaded = false;
}

// The highlight goes on only for a touch on the price or information row, and 1 reports that the
// touch was taken.
int ShopItem::touchBeganWithLocation(engine::Point point) {
    if (!OverTouchWithLocation(point)) return 0;
    setOverVisiblity(true);
    return 1;
}

// Any movement ends the highlight, wherever the finger goes, so a scroll of the list doesn't leave
// it on.
int ShopItem::touchMovedWithLocation(engine::Point) {
    setOverVisiblity(false);
    return 0;
}

int ShopItem::touchEndedWithLocation(engine::Point point) {
    setOverVisiblity(false);
    if (!m_spBackground || !m_spSellBtn) return kNothing;
    // The sell button is asked first, so it wins where it and the picture overlap.
    if (ui::hits(m_spSellBtn.get(), point)) return kSell;
    // The flag keeps the loading animation from counting as the picture.
    if (m_isIconLoaded && m_icon && ui::hits(m_icon->getIcon(), point)) return kPicture;
    return kNothing;
}

// Covers the coins, price, experience, hanger room and action points. The decoration points, lock
// and name are not among them, so a touch there gives no highlight.
bool ShopItem::OverTouchWithLocation(engine::Point point) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_spCash.get()), static_cast<engine::Node*>(m_spGold.get()),
          static_cast<engine::Node*>(m_spHeart.get()), static_cast<engine::Node*>(m_spXP.get()),
          static_cast<engine::Node*>(m_spHanger.get()), static_cast<engine::Node*>(m_spAP.get()),
          static_cast<engine::Node*>(m_lblPrice.get()), static_cast<engine::Node*>(m_lblXP.get()),
          static_cast<engine::Node*>(m_lblCapacity.get()), static_cast<engine::Node*>(m_lblAP.get())})
        if (ui::hits(node, point)) return true;
    return false;
}

void ShopItem::setOverVisiblity(bool visible) {
    show(m_spOver.get(), visible);
}

// The action points, hanger and count plate are left out, because their visibility depends on the
// record or the tab and is set elsewhere.
void ShopItem::setInfoSpritesVisibility(bool visible) {
    for (engine::Node* node : {static_cast<engine::Node*>(m_spLock.get()), static_cast<engine::Node*>(m_spGold.get()),
                               static_cast<engine::Node*>(m_spCash.get()), static_cast<engine::Node*>(m_spHeart.get()),
                               static_cast<engine::Node*>(m_spXP.get()), static_cast<engine::Node*>(m_spSellBtn.get()),
                               static_cast<engine::Node*>(m_spDecoPop.get())})
        show(node, visible);
}

// Kinds above 2 change nothing. A negative number passed in becomes a very large unsigned one and
// is caught by the same test.
void ShopItem::setGoldCashUIWithKind(unsigned kind) {
    if (kind > 2) return;
    show(m_spGold.get(), kind == 0);
    show(m_spCash.get(), kind == 1);
    show(m_spHeart.get(), kind == 2);
}

void ShopItem::setAPPointUIWithAP(int ap) {
    show(m_spAP.get(), ap != 0);
    show(m_lblAP.get(), ap != 0);
}

void ShopItem::setHangerUIWithHanger(int capacity) {
    show(m_spHanger.get(), capacity != 0);
    show(m_lblCapacity.get(), capacity != 0);
}

// Needs the action points and hanger to be settled first. Zero points are hidden when one of those
// is shown, but stay when the row would otherwise be empty: 0 points beside 5 action points
// disappear, 0 points alone remain.
void ShopItem::setDecoPoint(int points) {
    const bool otherInfo = (m_spHanger && m_spHanger->isVisible()) || (m_spAP && m_spAP->isVisible());
    const bool visible = points != 0 || !otherInfo;
    show(m_spDecoPop.get(), visible);
    show(m_lblDecoPop.get(), visible);
}

// The decoration points share their place with the action points and the hanger room. A piece that has both (a
// sewing machine, a hanger) shows its points in the picture box's top left corner, inside its seam and over the
// piece's picture: the rows below are full (beside a price of five digits, or the wardrobe's sell button and its
// information figure, no icon and figure fit), and the corner across holds the wardrobe's count.
void ShopItem::moveDecoPointOffSharedRow() {
    // Goes by what is visible and not by the record, so it follows what setDecoPoint has just
    // decided.
    const bool shared = (m_spHanger && m_spHanger->isVisible()) || (m_spAP && m_spAP->isVisible());
    if (!shared || !m_spDecoPop || !m_spDecoPop->isVisible()) return;
    constexpr engine::Point icon{14, 132};
    m_spDecoPop->setPosition(icon);
    // The figure starts at the icon's own x, which would cover it; placeFiguresAfterIcons then
    // moves it past the icon's right edge.
    if (m_lblDecoPop) m_lblDecoPop->setPosition({icon.x, icon.y + 2});
}

// Each figure of the information row stands after its icon: where the row's own places would put it over the icon
// (the icons are wider than those places leave them), it moves right, clear of it. The icons and their figures reach
// into the piece's picture above them, which the cell draws over its background: they move onto the cell, over the
// picture, at the same places (the background stands at the cell's origin).
void ShopItem::placeFiguresAfterIcons() {
    const std::pair<engine::Sprite*, engine::LabelTTF*> figures[] = {{m_spAP.get(), m_lblAP.get()},
                                                                     {m_spHanger.get(), m_lblCapacity.get()},
                                                                     {m_spDecoPop.get(), m_lblDecoPop.get()},
                                                                     {m_spXP.get(), m_lblXP.get()}};
    for (const auto& [icon, figure] : figures) {
        if (!icon || !figure) continue;
        // An icon at 18 that is 24 wide gives 18 + 24 + 1 = 43. A figure at 36 moves to 43, while
        // the inventory's figure at 66 stays. The bounding box is used so that any scale of the
        // icon counts.
        const float after = icon->getPositionX() + icon->boundingBox().size.width + kFigureGap;
        if (icon->isVisible() && figure->getPositionX() < after) figure->setPositionX(after);
        for (engine::Node* node : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(figure)}) {
            // Holds a reference while the node has no parent, so it can't be freed between leaving
            // the background and joining the cell. Passing false keeps the node's state, since it
            // is added again at once.
            engine::RefPtr<engine::Node> held(node);
            node->removeFromParentAndCleanup(false);
            addChild(node, kTopZ);
        }
    }
}

// The price stands centred at 77, and the coin before it at 31 ends at 55: a price of five digits (42 points at its
// size) would start less than a point after the coin. Such a price moves right, by what it takes to keep clear of it.
void ShopItem::keepPriceClearOfItsCoin() {
    if (!m_lblPrice) return;
    for (engine::Sprite* coin : {m_spGold.get(), m_spCash.get(), m_spHeart.get()}) {
        // Only the coin on show matters. In the inventory the coins are hidden by now, so the
        // price stays where it is.
        if (!coin || !coin->isVisible()) continue;
        const float clear = coin->getPositionX() + coin->boundingBox().size.width + kPriceGap;
        const float half = m_lblPrice->getContentSize().width / 2;
        // With the coin ending at 55 the price may start at 57. A price 42 wide centred at 77
        // starts at 56, so its centre moves to 57 + 21 = 78. A narrower one, say 30 wide, starts
        // at 62 and stays.
        if (m_lblPrice->getPositionX() - half < clear) m_lblPrice->setPositionX(clear + half);
    }
}

// The inventory swaps the price, coin and experience for the sell button and the count plate. In
// the other tabs only those inventory parts are hidden, and the price row is left as the earlier
// steps set it.
void ShopItem::setSellBtnVisibllity(int listTab) {
    const bool inventory = listTab == DecoList::Inventory;
    show(m_spSellBtn.get(), inventory);
    show(m_lblSell.get(), inventory);
    show(m_spHaveBg.get(), inventory);
    if (!inventory) return;
    for (engine::Node* node : {static_cast<engine::Node*>(m_spGold.get()), static_cast<engine::Node*>(m_spCash.get()),
                               static_cast<engine::Node*>(m_spHeart.get()), static_cast<engine::Node*>(m_spXP.get()),
                               static_cast<engine::Node*>(m_lblPrice.get()), static_cast<engine::Node*>(m_lblXP.get())})
        show(node, false);
}

void ShopItem::setLockUIWithLevel(unsigned level) {
    m_requiredLevel = level;
    // The player's level has to reach the required one, not pass it: at level 10 a piece for level
    // 10 is open and one for level 11 is locked.
    const bool locked = unsigned(WZUserData::sharedWZUserData()->getServerLevel()) < level;
    show(m_lblLock.get(), locked);
    show(m_spLock.get(), locked);
    if (!locked) return;
    // The name, picture, count and sell button stay on a locked cell. The hidden parts are not
    // shown again by a later call with a lower level; for that the cell is removed and loaded
    // anew.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_spCash.get()), static_cast<engine::Node*>(m_spGold.get()),
          static_cast<engine::Node*>(m_spHeart.get()), static_cast<engine::Node*>(m_spXP.get()),
          static_cast<engine::Node*>(m_spHanger.get()), static_cast<engine::Node*>(m_spAP.get()),
          static_cast<engine::Node*>(m_lblPrice.get()), static_cast<engine::Node*>(m_lblXP.get()),
          static_cast<engine::Node*>(m_lblCapacity.get()), static_cast<engine::Node*>(m_lblAP.get()),
          static_cast<engine::Node*>(m_spDecoPop.get()), static_cast<engine::Node*>(m_lblDecoPop.get())})
        show(node, false);
}
