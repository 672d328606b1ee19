// The extension tab's shop-size cells and the slot-extension box.
#include "decoration/list/ShopDeocExtend.h"

#include <algorithm>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {

constexpr const char* kDecoFolder = "Image_UI_ShopDeco/phone/";
constexpr const char* kUIFolder = "Image_UI/phone/";
constexpr const char* kPopularityFolder = "Image_UI_Popularity/";
constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kBrown{84, 44, 44};
constexpr engine::Color3B kRose{119, 57, 72};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 61, 61};
// The row's "price" key holds one of these codes, not an amount. The amount itself is read from
// "cash" or "heart".
constexpr int kPaidInCash = 2, kPaidInHearts = 3;

// Hands back an empty sprite when the picture can't be made, so callers add children to the result
// and measure it without a null check. The anchor is the lower left corner, so each place given
// here is that corner, not the centre.
engine::RefPtr<engine::Sprite> picture(const char* name, const char* folder, engine::Point at) {
    engine::RefPtr<engine::Sprite> sprite = PivUtility::initSprite(name, folder);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    return sprite;
}

engine::RefPtr<engine::LabelTTF> label(const std::string& text, float size, engine::Point anchor, engine::Point at,
                                       engine::Color3B colour) {
    auto made = engine::LabelTTF::create(text, kFont, size);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    made->setColor(colour);
    return made;
}

// One row per slot kind. The owner count is a pointer to a getter, so it is read from the game
// data at each use and not stored here. levelText and countText are formats that take one number;
// plusOneText, completeText and maximumText go to the label as they are.
struct SlotKind {
    int (PivGameData::*owned)() const;
    int maximum;
    int price;
    int code;
    const char* picture;
    const char* shortName;
    const char* levelText;
    const char* countText;
    const char* plusOneText;
    const char* completeText;
    const char* maximumText;
    float countOffset, cashOffset;
};

// A row's place is its kind number less one, so reordering rows changes what each kind means. The
// code is a separate number: the second row has code 3 and the third has code 2, so the two must
// not be swapped for each other.
constexpr SlotKind kSlotKinds[] = {
    {&PivGameData::getM_slotSewing, 7, 21, 1, "sewingmachine", "Mesin", "Level mesin jahit %d",
     "%d buah mesin jahit yang mungkin bisa dimiliki saat ini", "Jumlah mesin jahit + 1", "Mesin jahit selesai",
     "Jumlah mesin jahit ini adalah jumlah terbanyak!", 20, 20},
    {&PivGameData::getM_slotMannequin, 7, 17, 3, "mannequin", "Manekin", "Level manekin %d",
     "%d buah manekin yang mungkin bisa dimiliki saat ini", "Jumlah manekin + 1", "Manekin selesai",
     "Jumlah manekin ini adalah jumlah terbanyak!", 25, 20},
    {&PivGameData::getM_slotHanger, 7, 14, 2, "hanger", "Gantungan", "Level gantungan %d",
     "%d buah gantungan yang mungkin bisa dimiliki saat ini", "Jumlah gantungan + 1", "Gantungan selesai",
     "Jumlah gantungan ini adalah jumlah terbanyak!", 25, 20},
    {&PivGameData::getM_slotDressRoom, 5, 19, 4, "dressroom", "Rkancing baju", "Level kancing baju %d",
     "%d kancing baju yang mungkin bisa dimiliki saat ini", "Jumlah kancing baju + 1", "Rkancing baju selesai",
     "Jumlah kancing baju ini adalah jumlah terbanyak!", 36, 25},
};

// Kinds run from 1 to 4. Others, such as 0 before a kind is chosen or 5, give null, which the
// callers turn into 0 or an early return. A new row in the table also needs the upper bound here
// raised.
const SlotKind* slotKind(int kind) {
    return kind >= 1 && kind <= 4 ? &kSlotKinds[kind - 1] : nullptr;
}

// A state line, with the lock before it when there is one, stands centred across the card: the places the rows
// give leave the line's end on the card's seam in the game's font. A line wider than the room inside the seam is
// narrowed to it.
void centreAcross(engine::LabelTTF* label, engine::Node* lock, const engine::Node* card) {
    if (!label || !card) return;
    constexpr float kMargin = 8, kGap = 2;
    const float cardWidth = card->getContentSize().width;
    const float lockWidth = lock ? lock->getContentSize().width + kGap : 0;
    const float room = cardWidth - 2 * kMargin - lockWidth;
    const float width = label->getContentSize().width;
    if (room > 0 && width > room) label->setScaleX(room / width);
    const float start = (cardWidth - lockWidth - std::min(width, room)) / 2;
    if (lock) lock->setPositionX(start);
    label->setPositionX(start + lockWidth);
}

}  // namespace

// --- the shop-size cell ---

ShopDecoExtendDP::~ShopDecoExtendDP() = default;

// Only the references are cleared here; nothing is detached from the cell. A cell that was already
// built therefore goes through removeSprites first. The row is not touched and comes from
// setShopExtend, which has to run before loadSprite.
void ShopDecoExtendDP::initBox(engine::Node* parent, engine::Point at, int index) {
    setPosition(at);
    m_pParent = parent;
    m_rowIndex = index;
    m_spBox = m_spPicture = m_spIcon = m_spDecoPop = nullptr;
    m_lblSize = m_lblDeco = m_lblState = nullptr;
    m_state = 0;
}

// Stores the row and state without drawing. loadSprite reads the state once, while building, so a
// new state on a built cell shows only after removeSprites and another loadSprite.
void ShopDecoExtendDP::setShopExtend(engine::Dictionary* row, int state) {
    m_row = row;
    m_state = state;
}

int ShopDecoExtendDP::getRequiredDecoCount() const {
    return PivUtility::valueForKeyInt("deco", m_row.get());
}
int ShopDecoExtendDP::getShopLevel() const {
    return PivUtility::valueForKeyInt("ShopLevel", m_row.get());
}
// This is the level named on the lock line. It is read from another key than the one getShopLevel
// uses.
int ShopDecoExtendDP::getLevel() const {
    return PivUtility::valueForKeyInt("Level", m_row.get());
}
int ShopDecoExtendDP::getCashCount() const {
    return PivUtility::valueForKeyInt("cash", m_row.get());
}
int ShopDecoExtendDP::getHeartCount() const {
    return PivUtility::valueForKeyInt("heart", m_row.get());
}
// Despite the name, this is the way of paying: 2 for cash, 3 for hearts. The figure to show comes
// from getCashCount or getHeartCount.
int ShopDecoExtendDP::getPrice() const {
    return PivUtility::valueForKeyInt("price", m_row.get());
}

// The width is 0 until loadSprite has made the box, so a layout that needs the real width asks
// after loading.
int ShopDecoExtendDP::getItemWidth() {
    return m_spBox ? int(m_spBox->getContentSize().width) : 0;
}

// A touch on the box counts in every state, also on a locked or finished cell. Whoever acts on the
// 1 has to look at getM_state before selling anything.
int ShopDecoExtendDP::touchEndedWithLocation(engine::Point point) {
    return m_spBox && PivUtility::PtInRectToSpace(m_spBox.get(), point) ? 1 : 0;
}

void ShopDecoExtendDP::loadSprite() {
    if (m_spBox) return;  // the list asks again for cells it built already
    GenerateSpriteBox();
    // The box must exist by now, because each of these three adds its pictures to it. A state
    // outside the three, such as the 0 left by initBox, leaves a box with its size line and, for a
    // heart row, the popularity.
    switch (m_state) {
        case kAvailable: GeneratespriteBuy(); break;
        case kDone: GenerateSpriteComplete(); break;
        case kLocked: GenerateSpriteLock(); break;
        default: break;
    }
    m_isLoaded = true;
}

void ShopDecoExtendDP::GenerateSpriteBox() {
    m_spBox = picture("box_normal3", kUIFolder, {0, 0});
    addChild(m_spBox.get(), ZOrder::Top);
    const float width = m_spBox->getContentSize().width;
    m_lblSize = label(
        MakeStr("%d X %d", PivUtility::valueForKeyInt("X", m_row.get()), PivUtility::valueForKeyInt("Y", m_row.get())),
        11, {0.5f, 0.5f}, {width * 0.5f, 215}, kBrown);
    m_spDecoPop = picture("decopop_icon", kPopularityFolder, {50, 45});
    m_lblDeco = label(MakeStr("%d", getRequiredDecoCount()), 11, {0.5f, 0.5f}, {85, 52}, kBrown);
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_lblSize.get()), static_cast<engine::Node*>(m_spDecoPop.get()),
          static_cast<engine::Node*>(m_lblDeco.get())})
        m_spBox->addChild(part, ZOrder::Top);
    // Popularity is shown only for sizes paid in hearts. The two parts are made in any case and
    // then hidden, so a cash row with price 2 still holds them.
    if (getPrice() != kPaidInHearts) {
        m_spDecoPop->setVisible(false);
        m_lblDeco->setVisible(false);
    }
}

void ShopDecoExtendDP::GeneratespriteBuy() {
    m_spPicture = picture("expand_shop", kDecoFolder, {17, 70});
    m_spBox->addChild(m_spPicture.get(), ZOrder::Top);
    // Exactly one way of paying is drawn. In a heart row the popularity line is visible at heights
    // 45 to 52, and the price stands below it at about 20; a cash row has that line hidden and
    // puts its price at 32.
    if (getPrice() == kPaidInCash) {
        // The count a point further right than its place at 85, a point after the coin's edge: a count keeps 2
        // points from its coin.
        m_spIcon = picture("cash", kUIFolder, {60, 32});
        m_lblState = label(MakeStr("%d", getCashCount()), 11, {0, 0}, {86, 32}, kBrown);
    } else if (getPrice() == kPaidInHearts) {
        m_spIcon = picture("heart", kUIFolder, {50, 20});
        m_lblState = label(MakeStr("%d", getHeartCount()), 11, {0, 0}, {78, 19}, kBrown);
    } else {
        // A row with neither code gets a plain "0" in the box's corner and no icon. The label
        // still exists, so adding it below needs no check, while the icon does.
        m_lblState = label("0", 11, {0, 0}, {0, 0}, kBrown);
    }
    if (m_spIcon) m_spBox->addChild(m_spIcon.get(), ZOrder::Top);
    m_spBox->addChild(m_lblState.get(), ZOrder::Top);
}

void ShopDecoExtendDP::GenerateSpriteComplete() {
    // A size the shop has needs no popularity any more: its heart and count would read as a price.
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_spDecoPop.get()), static_cast<engine::Node*>(m_lblDeco.get())})
        if (part) part->setVisible(false);
    m_spPicture = picture("expand_shop_off", kDecoFolder, {17, 70});
    m_lblState = label("Perluasan toko selesai", 11, {0, 0}, {37, 17}, kRose);
    // This replaces the 37 given above, so only the height 17 remains from the label's place. It
    // can run before the label is added because the card is passed in and not looked up as a
    // parent.
    centreAcross(m_lblState.get(), nullptr, m_spBox.get());
    m_spBox->addChild(m_spPicture.get(), ZOrder::Top);
    m_spBox->addChild(m_lblState.get(), ZOrder::Top);
}

void ShopDecoExtendDP::GenerateSpriteLock() {
    m_spPicture = picture("expand_shop", kDecoFolder, {17, 70});
    // The lock stands before its reason: at its own place, (65, 35), it would cover the popularity that a heart row
    // needs.
    m_spIcon = picture("lock_s", kUIFolder, {30, 16});
    m_lblState = label(MakeStr("Lebih dari level %d", getLevel()), 11, {0, 0}, {50, 17}, kRose);
    // Places the lock and the line as one group, so their x values of 30 and 50 above are
    // overwritten and a longer level number shifts both.
    centreAcross(m_lblState.get(), m_spIcon.get(), m_spBox.get());
    m_spBox->addChild(m_spPicture.get(), ZOrder::Top);
    m_spBox->addChild(m_spIcon.get(), ZOrder::Top);
    m_spBox->addChild(m_lblState.get(), ZOrder::Top);
}

// The parts are dropped before the box that carries them. The row, state and position are not
// touched, so building the cell again needs no new setShopExtend.
void ShopDecoExtendDP::removeSprites() {
    ui::drop(m_spPicture);
    ui::drop(m_spIcon);
    ui::drop(m_spDecoPop);
    ui::drop(m_lblSize);
    ui::drop(m_lblDeco);
    ui::drop(m_lblState);
    ui::drop(m_spBox);
    m_isLoaded = false;
}

// --- the slot box ---

void ShopDeocExtend::initBox(engine::Node* parent) {
    // The parent is a plain pointer and has to outlive its use here. The boxes and the arrow are
    // added to it and not to this node, so taking this node away does not take them along;
    // removeSprites does that.
    m_pParent = parent;
    m_spBoxNow = m_spBoxNext = m_spArrow = m_spItemNow = m_spItemNext = m_spCash = nullptr;
    m_lblLevelNow = m_lblCountNow = m_lblLevelNext = m_lblCountNext = m_lblPrice = nullptr;
    // Kind 0 has no row in the table, so its count and its maximum are both 0 and isMaxSlot is
    // true. Until a kind is generated, no touch is accepted.
    m_slotKind = m_fslotCode = 0;
    m_isSlotComplete = false;
}

// Calls the row's getter on the shared game data, so a slot just bought counts at once. Kind 1,
// for example, ends in getM_slotSewing.
int ShopDeocExtend::getCurrentSlotCnt(int kind) {
    const SlotKind* slot = slotKind(kind);
    return slot ? (PivGameData::sharedData()->*slot->owned)() : 0;
}

int ShopDeocExtend::getMaxSlotCnt(int kind) {
    const SlotKind* slot = slotKind(kind);
    return slot ? slot->maximum : 0;
}

// The price is the same however many slots are owned: the second sewing slot and the seventh both
// cost 21.
int ShopDeocExtend::GetKindWithCash(int kind) {
    const SlotKind* slot = slotKind(kind);
    return slot ? slot->price : 0;
}

int ShopDeocExtend::slotCodeOf(int kind) {
    const SlotKind* slot = slotKind(kind);
    return slot ? slot->code : 0;
}

// Starts from an empty panel, so it can be called again to switch kinds. The kind is stored before
// the check, so after an unknown one the box stays empty and isMaxSlot, which asks for the stored
// kind, refuses touches.
void ShopDeocExtend::GenerateSpriteDecoExtendWithKind(int kind) {
    removeSprites();
    const SlotKind* slot = slotKind(kind);
    m_slotKind = kind;
    if (!slot || !m_pParent) return;
    const int owned = getCurrentSlotCnt(kind);
    m_spBoxNow = picture("box", kDecoFolder, {4, 10});
    m_spBoxNext = picture("box", kDecoFolder, {265, 10});
    m_spArrow = picture("arrow", kDecoFolder, {225, 110});
    const float w = m_spBoxNow->getContentSize().width;
    m_lblLevelNow = label(MakeStr(slot->levelText, owned), 10, {0.5f, 0.5f}, {w * 0.5f, 222}, kWhite);
    m_spItemNow = picture(slot->picture, kDecoFolder, {44, 74});
    m_lblCountNow = label(MakeStr(slot->countText, owned), 10, {0.5f, 0.5f}, {w * 0.5f, 25}, kRose);
    m_spItemNext = picture(slot->picture, kDecoFolder, {44, 74});
    // With 3 of 7 sewing slots owned, the left box shows level 3 and the right one level 4 with
    // the price 21. With 7 of 7 the right box gets the closing texts, and no coin or price is
    // made.
    if (owned < slot->maximum) {
        m_lblLevelNext = label(MakeStr(slot->levelText, owned + 1), 10, {0.5f, 0.5f}, {w * 0.5f, 222}, kWhite);
        // The text moves left of the middle and the coin goes right of it so that both fit on one
        // line. For kind 1 that is 20 points each way.
        m_lblCountNext = label(slot->plusOneText, 10, {0.5f, 0.5f}, {w * 0.5f - slot->countOffset, 25}, kRose);
        m_spCash = picture("cash", kUIFolder, {w * 0.5f + slot->cashOffset, 16});
        const engine::Size icon = m_spCash->getContentSize();
        // The label becomes a child of the coin, so its place is measured from the coin's lower
        // left corner: 10 points past its right edge, at half its height.
        m_lblPrice = label(MakeStr("%d", slot->price), 10, {0.5f, 0.5f}, {icon.width + 10, icon.height * 0.5f}, kRose);
        m_isSlotComplete = false;
    } else {
        m_lblLevelNext = label(slot->completeText, 10, {0.5f, 0.5f}, {w * 0.5f, 222}, kWhite);
        m_lblCountNext = label(slot->maximumText, 10, {0.5f, 0.5f}, {w * 0.5f, 25}, kRed);
        m_isSlotComplete = true;
    }
    m_fslotCode = slot->code;
    m_pParent->addChild(m_spBoxNow.get(), ZOrder::Top);
    m_pParent->addChild(m_spBoxNext.get(), ZOrder::Top);
    m_pParent->addChild(m_spArrow.get(), ZOrder::Top);
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_lblLevelNow.get()), static_cast<engine::Node*>(m_spItemNow.get()),
          static_cast<engine::Node*>(m_lblCountNow.get())})
        m_spBoxNow->addChild(part, ZOrder::Top);
    // The coin is null when the maximum is reached, hence the check on each part.
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_spItemNext.get()), static_cast<engine::Node*>(m_lblLevelNext.get()),
          static_cast<engine::Node*>(m_lblCountNext.get()), static_cast<engine::Node*>(m_spCash.get())})
        if (part) m_spBoxNext->addChild(part, ZOrder::Top);
    if (m_spCash && m_lblPrice) m_spCash->addChild(m_lblPrice.get(), ZOrder::Top);
}

// Rewrites the texts of a box that is already built, after the owned count has changed. The item
// pictures are left alone, so the kind has to be the one the box was generated for.
void ShopDeocExtend::updateLabelPreName(int kind) {
    const SlotKind* slot = slotKind(kind);
    if (!slot || !m_lblLevelNow) return;
    const int owned = getCurrentSlotCnt(kind);
    m_lblLevelNow->setString(MakeStr("Level %s %d", slot->shortName, owned));
    if (m_lblCountNow) m_lblCountNow->setString(MakeStr("Kepemilikan saat ini %s %d buah", slot->shortName, owned));
    if (owned < slot->maximum) {
        if (m_lblLevelNext) m_lblLevelNext->setString(MakeStr("Level %s %d", slot->shortName, owned + 1));
        if (m_lblCountNext) m_lblCountNext->setString(MakeStr("Jumlah %s + 1", slot->shortName));
    } else {
        // Reaching the maximum hides the coin and price without removing them. The count text was
        // shifted left to make room for the coin, so it goes back to the middle of the box and
        // turns red.
        if (m_spCash) m_spCash->setVisible(false);
        if (m_lblPrice) m_lblPrice->setVisible(false);
        if (m_lblLevelNext) m_lblLevelNext->setString(MakeStr("%s 완료", slot->shortName));
        if (m_lblCountNext && m_spBoxNext) {
            m_lblCountNext->setString(MakeStr("Jumlah %s adalah jumlah terbanyak!", slot->shortName));
            m_lblCountNext->setColor(kRed);
            m_lblCountNext->setPosition({m_spBoxNext->getContentSize().width * 0.5f, 25});
        }
    }
    if (m_lblPrice) m_lblPrice->setString(MakeStr("%d", slot->price));
}

bool ShopDeocExtend::touchEndedWithLocation(engine::Point point) {
    // isMaxSlot reads the live count, so buying the last slot stops touches even before the box is
    // generated again. m_isSlotComplete only tells how things stood when it was generated.
    if (!m_spBoxNext || isMaxSlot()) return false;
    return m_spBoxNext->isVisible() && PivUtility::getRect(m_spBoxNext.get()).contains(point) && !m_isSlotComplete;
}

// Contents go before their carriers: the price before the coin, and the coin, texts and items
// before the two boxes. The kind is kept, so isMaxSlot still answers for it.
void ShopDeocExtend::removeSprites() {
    ui::drop(m_lblPrice);
    ui::drop(m_spCash);
    ui::drop(m_lblLevelNow);
    ui::drop(m_lblCountNow);
    ui::drop(m_spItemNow);
    ui::drop(m_lblLevelNext);
    ui::drop(m_lblCountNext);
    ui::drop(m_spItemNext);
    ui::drop(m_spBoxNow);
    ui::drop(m_spBoxNext);
    ui::drop(m_spArrow);
}
