/*
 * Builds and takes down the sprites of one card from its entry dictionary, in the form of a
 * licence card or an order card. initBox and setLicense only store what the card needs; loadSprite
 * then draws the box first and hangs every other part under it, so a builder that finds no box
 * does nothing. removeSprites undoes this, after which the card can be loaded again from the same
 * entry. For a licence card the counts and costs are read from the entry when the make box is
 * built, and setEA writes the chosen pair back into that same entry. An order card also looks up
 * its order in the panel's order list, which it reaches through the shop scene.
 */
#include "production/sewing/CPannelSewingDP.h"

#include <cmath>
#include <sstream>

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "production/CmyMtrlInven.h"
#include "production/LicenseRecipe.h"
#include "production/sewing/CPannelSewing.h"
#include "shopscene/GameScene.h"
#include "social/UserPhotoManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {

constexpr engine::Color3B kEarnings{119, 57, 72};
constexpr engine::Color3B kOptionCost{71, 84, 107};
constexpr engine::Color3B kNickname{159, 84, 102};
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kSewing = "Image_UI_sewing/phone/";
constexpr const char* kCategory = "Image_UI/phone/category/";
constexpr const char* kIconFolder = "/Icon/MannequinItem";
// The two tutorial steps at which cards get a box and an arrow. At step 3 only the card of licence
// 0 is marked; at step 19 every card that loads is.
constexpr int kTutorialFirstMake = 3;
constexpr int kTutorialOrder = 19;

struct NpcPhoto {
    int orderUser;
    const char* picture;
};
// Several order users share one picture: 2 and 3 both give pic_npc_3_32. A number that is not
// listed counts as a friend, whose photo is fetched instead.
constexpr NpcPhoto kNpcPhotos[] = {
    {2, "pic_npc_3_32"}, {3, "pic_npc_3_32"}, {4, "pic_npc_5_32"}, {5, "pic_npc_5_32"}, {11, "pic_npc_1_32"},
};

// The make box's six places: two columns, three rows.
constexpr engine::Point kOptionPlaces[CPannelSewingDP::kMaxOptions] = {{7, 134}, {79, 134}, {7, 74},
                                                                       {79, 74}, {7, 13},   {79, 13}};

// The point is the picture's lower-left corner. The result can be empty, so callers test it before
// use or pass it to a helper that does.
engine::RefPtr<cPivSprite> picture(engine::Node& parent, const std::string& folder, const std::string& name,
                                   engine::Point at) {
    return ui::addPicture(parent, folder + name, at, ui::Anchor::BottomLeft, ZOrder::Top);
}

engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, ui::Anchor anchor = ui::Anchor::BottomLeft) {
    return ui::addLabel(parent, text, at, size, colour, anchor, {}, ZOrder::Top);
}

// The coin and the XP badge are shared with screens that give them more or less room than a card's row of
// earnings, where each figure begins after its icon: there they are drawn this many points across, keeping their
// lower-left corner, so that each figure at its own place stands 2 points after its icon's end, as a count stands
// after its coin. The "Harga"/"Untung" captions keep their own size: "Untung" from x 15 or 16 ends before the coin
// at x 51, "Harga" before the action points at x 46.
constexpr float kCardIcon = 17;      // a licence card's coin and XP badge, before figures at x 70 and 111
constexpr float kOrderIcon = 11;     // an order card's small icons, before figures 13 or 14 points on
constexpr int kCardFigureSize = 12;  // the figures' size; a price too wide for its room is written smaller
constexpr float kPriceRoom = 20;     // from the price at x 70 to 2 points before the XP badge at 92

// Scales both directions by one factor, so a 34 point picture asked to be 17 across is drawn at
// 0.5. A missing sprite or one without width is left alone, which also avoids dividing by zero.
void drawAcross(cPivSprite* sprite, float width) {
    if (sprite && sprite->getContentSize().width > 0) sprite->setScale(width / sprite->getContentSize().width);
}

// One jump of half a second with no displacement, repeated for ever, so the node comes back to its
// place each time. Earlier actions are stopped first, otherwise a second call would add another
// jump on top of the running one.
void bounce(engine::Node* node, float height) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, height, 1)).get());
}

bool inTutorialStep(GameScene* scene, int step) {
    return scene && scene->getM_isTutorialMode() && int(scene->getM_isCurrTutorialStep()) == step;
}

}  // namespace

CPannelSewingDP::CPannelSewingDP() = default;

// The card's download callback is keyed on its address, so it has to be withdrawn before the card
// is gone; removeSprites does that for a loaded card.
CPannelSewingDP::~CPannelSewingDP() {
    removeSprites();
}

// Reads comma-separated numbers in order. Empty parts are skipped and take no place: "5,10,,20"
// gives 5, 10 and 20. Reading stops once six values are held, which keeps every option inside the
// six places of kOptionPlaces.
std::vector<int> CPannelSewingDP::optionValues(const std::string& text) {
    std::vector<int> values;
    std::stringstream split(text);
    for (std::string part; values.size() < kMaxOptions && std::getline(split, part, ',');)
        if (!part.empty()) values.push_back(PivUtility::numberOfText(part, "sewing option"));
    return values;
}

std::string CPannelSewingDP::npcPhotoOf(int orderUser) {
    for (const auto& npc : kNpcPhotos)
        if (npc.orderUser == orderUser) return npc.picture;
    return {};
}

// Must run before loadSprite: the order lookup and the tutorial checks go through the scene stored
// here, and without it they find no order and no step.
void CPannelSewingDP::initBox(engine::Point point, int index) {
    m_scene = PivUtility::getGameScene();
    setPosition(point);
    m_index = index;
}

// Keeps a reference to the entry, so what setEA writes is seen by others who hold it. Nothing is
// redrawn: a loaded card shows its old sprites until removeSprites and loadSprite have run.
void CPannelSewingDP::setLicense(engine::Dictionary* entry) {
    m_entry = entry;
}

int CPannelSewingDP::getOrderID() const {
    return m_entry ? PivUtility::valueForKeyInt("OrderID", m_entry.get()) : 0;
}

bool CPannelSewingDP::getOrderCheck() const {
    return m_entry && PivUtility::valueForKeyInt("Kind", m_entry.get()) == CPannelSewing::kOrderTab;
}

// Searches the panel's list for the order with this card's OrderID. The loop does not stop at a
// match, so the last of several equal ids wins. Without a scene, panel or list the result is null,
// and callers must allow for that.
engine::Dictionary* CPannelSewingDP::orderRecord() const {
    auto* panel = m_scene ? m_scene->getPannelSewing() : nullptr;
    engine::Array* orders = panel ? panel->getOrderList() : nullptr;
    engine::Dictionary* found = nullptr;
    for (std::size_t i = 0; orders && i < orders->count(); ++i) {
        auto* order = orders->at<engine::Dictionary>(i);
        if (order && PivUtility::valueForKeyInt("OrderID", order) == getOrderID()) found = order;
    }
    return found;
}

void CPannelSewingDP::loadSprite() {
    // A second call without removeSprites in between would put a second set of sprites on the
    // card.
    if (m_isLoaded || !m_entry) return;
    if (getOrderCheck()) {
        GenerateSpriteOrderLicense();
        // The variant has to be set before GenerateSpriteIcon runs, which reads it to choose the
        // icon's size and height.
        m_variant = kOrder;
        GenerateSpriteInfoOrder();
    } else {
        const bool it = PivUtility::valueForKeyInt("lcType", m_entry.get()) == 1;
        m_variant = it ? kItLicence : kLicence;
        GenerateSpriteLicense(it);
        LicenseLevelUpCheck();
        GenerateSpriteInfo();
        GenerateSpriteMakeBox();
    }
    GenerateSpriteIcon();
    if (inTutorialStep(m_scene, kTutorialFirstMake) || inTutorialStep(m_scene, kTutorialOrder)) GenerateSpriteTuto();
    // Set even when the box picture could not be made, so the card is not tried again until
    // removeSprites has reset it.
    m_isLoaded = true;
}

// Drops every reference along with the box, so that later calls such as makeBoxVisible find nulls
// and not detached sprites. The counts and costs stay: after this optionCount still answers with
// the old number while optionButton returns null.
void CPannelSewingDP::removeSprites() {
    engine::log("CPannelSewingDP::removeSprites() start.");
    if (m_isLoaded) {
        PivUtility::removeDownloadCallBack(this);
        for (auto& option : m_options)
            if (option) option->removeFromParentAndCleanup(true);
        m_options.clear();
        m_levelDigits.clear();
        m_icon = nullptr;
        m_levelBack = m_earnsBack = m_earnsCaption = m_goldIcon = m_xpIcon = m_badge = m_hangerIcon = nullptr;
        m_photoFrame = m_photo = m_levelUpArrow = m_tutoBox = m_tutoArrow = m_makeBox = m_costIcon = nullptr;
        m_caption = m_price = m_exp = m_apLabel = m_nickname = m_orderCount = nullptr;
        m_levelUpButton = m_makeButton = nullptr;
        // Takes down whatever still hangs under the box, including pictures and labels the card
        // keeps no member for.
        if (m_box) m_box->removeFromParentAndCleanup(true);
        m_box = nullptr;
        m_isLoaded = false;
    }
    engine::log("CPannelSewingDP::removeSprites() end.");
}

void CPannelSewingDP::GenerateSpriteLicense(bool it) {
    m_box = picture(*this, kPhone, "box_mishin", {0, 0});
    if (!m_box) return;
    PivUtility::setLabelTTFLine(m_entry->valueForKey("Name"), nullptr, 12, {78, 216}, ui::kBrown, 9, m_box.get());
    m_levelBack = picture(*m_box, kPhone, it ? "lv_back_it" : "lv_back", {2, 209.5f});
    const std::string level = std::to_string(PivUtility::valueForKeyInt("Level", m_entry.get()));
    // A single digit stands at x 9; two digits start at 5 and step by 7, so level 12 puts its 1 at
    // 5 and its 2 at 12. Digits after the second are not drawn.
    const float x0 = level.size() == 1 ? 9 : 5;
    for (std::size_t i = 0; i < level.size() && i < 2; ++i)
        if (auto digit = picture(*m_box, kPhone, std::string("lv_") + level[i], {x0 + 7 * float(i), 216}))
            m_levelDigits.push_back(digit);
}

// Price and EXP are shown as the entry gives them, for one piece, while an order card multiplies
// them by its count.
void CPannelSewingDP::GenerateSpriteInfo() {
    if (!m_box) return;
    m_earnsBack = picture(*m_box, kSewing, "earns_bg", {6, 17});
    m_earnsCaption = picture(*m_box, kCategory, "earns", {16, 31});
    m_goldIcon = picture(*m_box, kPhone, "gold", {51, 26});
    drawAcross(m_goldIcon.get(), kCardIcon);
    m_xpIcon = picture(*m_box, kPhone, "xp", {92, 27});
    drawAcross(m_xpIcon.get(), kCardIcon);
    m_caption = label(*m_box, "Waktu jual 1 buah", {78, 56}, 11, kEarnings, ui::Anchor::Bottom);
    m_price = label(*m_box, MakeStr("%d", PivUtility::valueForKeyInt("Price", m_entry.get())), {70, 25},
                    kCardFigureSize, kEarnings);
    // Three digits at the figures' size reach a point from the XP badge after them: written smaller, they keep the
    // gap a count keeps from an icon.
    if (m_price) ui::shrinkToFit(*m_price, kPriceRoom);
    m_exp = label(*m_box, MakeStr("%d", PivUtility::valueForKeyInt("EXP", m_entry.get())), {111, 25}, kCardFigureSize,
                  kEarnings);
}

// Offers a level-up when the licence is not at its highest level and each of the recipe's
// materials is in the inventory. The flag is cleared first because every early return means no
// offer.
void CPannelSewingDP::LicenseLevelUpCheck() {
    m_levelUp = false;
    const int licence = PivUtility::valueForKeyInt("LicenseNum", m_entry.get());
    if (PivUtility::valueForKeyInt("LcLevel", m_entry.get()) == ClicenseData::getLicenseMaxLevel(licence)) return;
    // A recipe without its three codes can never be levelled up.
    const auto codes = production::recipeMaterials(licence);
    CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
    if (codes.size() < production::kRecipeMaterials || !inventory) return;
    // A negative answer from isExist counts as missing, and one missing material is enough to end
    // the check.
    for (const int code : codes)
        if (inventory->isExist(code) < 0) return;
    m_levelUp = true;
    if (!m_box) return;
    m_levelUpButton =
        ui::addButton(*m_box, std::string(kSewing) + "lv_up_back", {128, 179}, nullptr, nullptr, 12, ZOrder::Top);
    m_levelUpArrow = picture(*m_box, kSewing, "lv_up_arrow", {117, 174});
    bounce(m_levelUpArrow.get(), 2);
}

// Builds the box and its option buttons hidden. The buttons hang under the card's box and not
// under the make box, so makeBoxVisible has to switch each of them itself; they all sit at the
// corner until makeBoxInitPosition spreads them out.
void CPannelSewingDP::GenerateSpriteMakeBox() {
    if (!m_box) return;
    m_makeBox = picture(*m_box, kPhone, "box_normal3", {0, 0});
    if (m_makeBox) m_makeBox->setVisible(false);
    m_counts =
        m_entry->objectForKey("ServiceArray") ? optionValues(m_entry->valueForKey("ServiceArray")) : std::vector<int>{};
    m_costs =
        m_entry->objectForKey("SupplyArray") ? optionValues(m_entry->valueForKey("SupplyArray")) : std::vector<int>{};
    // The counts decide how many options there are, so that one index is good for both lists. With
    // counts 5, 10, 20 and costs 1, 2 the third option costs 0; surplus costs are dropped.
    m_costs.resize(m_counts.size(), 0);
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        auto option =
            ui::addButton(*m_box, std::string(kSewing) + "make_bg", {0, 0}, nullptr, nullptr, 12, ZOrder::Top);
        // The places in kOptionPlaces are lower-left corners, so the button is anchored there.
        option->setAnchorPoint({0, 0});
        option->setVisible(false);
        ui::addPicture(*option, std::string(kPhone) + "ap_s", {12, 13}, ui::Anchor::Centre, ZOrder::Top);
        label(*option, MakeStr("%d set", m_counts[i]), {34, 33}, 13, kEarnings, ui::Anchor::Bottom);
        label(*option, MakeStr("%d", m_costs[i]), {42, 8}, 12, kOptionCost, ui::Anchor::Bottom);
        m_options.push_back(option);
    }
}

void CPannelSewingDP::GenerateSpriteOrderLicense() {
    m_box = picture(*this, kPhone, "box_order", {0, 0});
    if (!m_box) return;
    const bool it = PivUtility::valueForKeyInt("lcType", m_entry.get()) == 1;
    m_badge = picture(*m_box, kCategory, it ? "earns_bonus" : "earns_bonus3", {31, 179});
    PivUtility::setLabelTTFLine(m_entry->valueForKey("Name"), nullptr, 12, {78, 216}, ui::kBrown, 9, m_box.get());
    m_nickname = ui::addLabel(*m_box, m_entry->valueForKey("NickName"), {13, 88}, 10, kNickname, ui::Anchor::Left,
                              ui::leftAligned({156, 20}), ZOrder::Top);
    // The hanger 64 points right of the nickname's start, the count 9 points right of the hanger.
    m_hangerIcon = ui::addPicture(*m_box, std::string(kPhone) + "hanger_s", {77, 88}, ui::Anchor::Left, ZOrder::Top);
    // With a hanger 15 points wide the count starts at 77 + 15 + 9 = 101; without the picture it
    // starts at 86.
    const float afterHanger = 77 + (m_hangerIcon ? m_hangerIcon->getContentSize().width : 0) + 9;
    m_orderCount = label(*m_box, MakeStr("%d", PivUtility::valueForKeyInt("OrderEA", m_entry.get())), {afterHanger, 88},
                         10, kNickname, ui::Anchor::Left);
    m_makeButton =
        ui::addButton(*m_box, std::string(kPhone) + "btn_order_l", {78, 25}, nullptr, "Produksi", 11, ZOrder::Top);
    GenerateSpriteUserPhoto();
}

// Shows the totals of the whole order. The count comes from the order's own record when the panel
// has it, otherwise from the entry.
void CPannelSewingDP::GenerateSpriteInfoOrder() {
    if (!m_box) return;
    int count = PivUtility::valueForKeyInt("EA", m_entry.get());
    if (engine::Dictionary* order = orderRecord()) count = PivUtility::valueForKeyInt("EA", order);
    // Rounded up once, after multiplying: 0.25 points a piece, 5 pieces and a multiple of 1 make
    // 1.25, shown as 2. Rounding each piece first would give 5. The multiple applies to the action
    // points only, not to price or EXP.
    m_orderAp = int(std::ceil(PivUtility::valueForKeyFloat("AP", m_entry.get()) * float(count) *
                              float(PivUtility::valueForKeyInt("Multiple", m_entry.get()))));
    m_costIcon = picture(*m_box, kCategory, "cost", {15, 63});
    drawAcross(picture(*m_box, kPhone, "ap_s", {46, 63}).get(), kOrderIcon);
    m_apLabel = label(*m_box, MakeStr("%d", m_orderAp), {60, 60}, 11, kEarnings);
    m_earnsCaption = picture(*m_box, kCategory, "earns", {15, 45});
    m_goldIcon = picture(*m_box, kPhone, "gold_s", {51, 44});
    drawAcross(m_goldIcon.get(), kOrderIcon);
    m_xpIcon = picture(*m_box, kPhone, "xp_s", {99, 44});
    drawAcross(m_xpIcon.get(), kOrderIcon);
    m_price = label(*m_box, MakeStr("%d", PivUtility::valueForKeyInt("Price", m_entry.get()) * count), {64, 40}, 11,
                    kEarnings);
    m_exp = label(*m_box, MakeStr("%d", PivUtility::valueForKeyInt("EXP", m_entry.get()) * count), {112, 40}, 11,
                  kEarnings);
}

// Draws nothing unless the sewing popup is the current one. An earlier photo and frame are removed
// first, so a repeated call does not stack pictures. Without an order record the card stays
// without a photo.
void CPannelSewingDP::GenerateSpriteUserPhoto() {
    if (!m_box || PivUtility::getGamePopupState() != int(PopupState::Sewing)) return;
    for (auto* old : {m_photo.get(), m_photoFrame.get()})
        if (old) old->removeFromParentAndCleanup(true);
    m_photo = m_photoFrame = nullptr;
    engine::Dictionary* order = orderRecord();
    if (!order) return;
    m_photoFrame = picture(*m_box, kPhone, "top_pic", {125, 178});
    if (m_photoFrame) m_photoFrame->setVisible(false);
    m_photoName = npcPhotoOf(PivUtility::valueForKeyInt("OrderUser", order));
    // A customer's picture stands where a friend's photo does, centred on the place: from its corner there it
    // would hang over the card's right edge.
    if (!m_photoName.empty()) {
        m_photo = ui::addPicture(*m_box, "Image_UI/phone/Pic_39x39/" + m_photoName, {130, 133}, ui::Anchor::Centre,
                                 ZOrder::Top);
    } else if (UserPhotoManager* photos = UserPhotoManager::sharedManager()) {
        // The photo can be missing, in which case the place stays empty.
        m_photo = photos->getUserPhoto(m_entry->valueForKey("site_id"), PHOTO_SCALE_TYPE(32));
        if (m_photo) {
            m_photo->setPosition(130, 133);
            m_box->addChild(m_photo.get(), ZOrder::Top);
        }
    }
}

// Also tied to the sewing popup being current, and skipped when the licence has no record. The
// icon is centred across the box; an order's icon is made at 1.0 against 1.4 and set 15 points
// higher.
void CPannelSewingDP::GenerateSpriteIcon() {
    if (!m_box || PivUtility::getGamePopupState() != int(PopupState::Sewing)) return;
    auto* record = ClicenseData::recordAt(PivUtility::valueForKeyInt("LicenseNum", m_entry.get()));
    if (!record) return;
    const bool order = m_variant == kOrder;
    m_icon =
        engine::make<ui::DownloadIcon>(kIconFolder, record->valueForKey("ImageName") + ".png", order ? 1.0f : 1.4f);
    m_icon->setPosition(m_box->getContentSize().width / 2, order ? 155 : 140);
    m_box->addChild(m_icon.get(), ZOrder::Top);
}

void CPannelSewingDP::GenerateSpriteTuto() {
    if (!m_box) return;
    if (inTutorialStep(m_scene, kTutorialFirstMake) && PivUtility::valueForKeyInt("LicenseNum", m_entry.get()) != 0)
        return;
    m_tutoBox = picture(*m_box, "Image_UI/phone/Tutorial/", "box3", {0, -1});
    m_tutoArrow = picture(*m_box, "Image_UI/phone/Tutorial/", "arrow_down", {60, 80});
    bounce(m_tutoArrow.get(), 15);
}

// Takes only the tutorial's box and arrow off the card. Afterwards makeBoxInitPosition finds no
// arrow and leaves that part out.
void CPannelSewingDP::removeSpritesTuto() {
    for (auto* sprite : {m_tutoBox.get(), m_tutoArrow.get()})
        if (sprite) sprite->removeFromParentAndCleanup(true);
    m_tutoBox = m_tutoArrow = nullptr;
}

// Puts option i at place i, filling the rows from the top, left before right. In the two tutorial
// steps the arrow moves up to the first option; its jump is stopped before the move and begun
// again from the new place.
void CPannelSewingDP::makeBoxInitPosition() {
    for (std::size_t i = 0; i < m_options.size(); ++i) m_options[i]->setPosition(kOptionPlaces[i]);
    if (m_tutoArrow && (inTutorialStep(m_scene, kTutorialFirstMake) || inTutorialStep(m_scene, kTutorialOrder))) {
        m_tutoArrow->stopAllActions();
        m_tutoArrow->setPosition(20, 180);
        bounce(m_tutoArrow.get(), 15);
    }
}

// Swaps the card's information for the make box and its options, or back. Parts the variant lacks
// are null and skipped. The name and the level badge are not switched and stay in view. An order
// card has no make box, so showing it there only hides parts.
void CPannelSewingDP::makeBoxVisible(bool show) {
    for (engine::Node* info :
         {(engine::Node*)m_earnsBack.get(), (engine::Node*)m_earnsCaption.get(), (engine::Node*)m_goldIcon.get(),
          (engine::Node*)m_xpIcon.get(), (engine::Node*)m_caption.get(), (engine::Node*)m_price.get(),
          (engine::Node*)m_exp.get(), (engine::Node*)m_icon.get()})
        if (info) info->setVisible(!show);
    if (m_variant == kOrder) {
        for (engine::Node* part :
             {(engine::Node*)m_badge.get(), (engine::Node*)m_nickname.get(), (engine::Node*)m_hangerIcon.get(),
              (engine::Node*)m_orderCount.get(), (engine::Node*)m_photoFrame.get(), (engine::Node*)m_photo.get()})
            if (part) part->setVisible(!show);
    } else {
        if (m_levelUpButton) m_levelUpButton->setVisible(!show);
        if (m_levelUpArrow) m_levelUpArrow->setVisible(!show);
    }
    if (m_makeBox) m_makeBox->setVisible(show);
    for (auto& option : m_options) option->setVisible(show);
}

// False for an order card and for a card that is not loaded, since neither has a make box.
bool CPannelSewingDP::isMakeBoxVisible() const {
    return m_makeBox && m_makeBox->isVisible();
}

// Both values are stored as text, the cost in decimal form: a count of 10 and a cost of 3 become
// "10" and "3.000000". An option outside the list leaves the entry as it was.
void CPannelSewingDP::setEA(int option) {
    if (!m_entry || option < 0 || option >= optionCount()) return;
    m_entry->setString(MakeStr("%d", m_counts[std::size_t(option)]), "EA");
    m_entry->setString(MakeStr("%lf", double(m_costs[std::size_t(option)])), "AP");
}

// Checks against the buttons and not the counts, so an unloaded card gives null even for an option
// it still has a count for.
cUIButtonAction* CPannelSewingDP::optionButton(int option) const {
    return option >= 0 && option < int(m_options.size()) ? m_options[std::size_t(option)].get() : nullptr;
}

// Switching the box is enough, as all the card's sprites hang under it. Before the card is loaded
// the call has no effect and is not remembered.
void CPannelSewingDP::setVisible(bool show) {
    if (m_box) m_box->setVisible(show);
}

// Returns 1 when the tap fell on the box and was passed on through onCallFn, otherwise 0. A card
// without a box takes no taps.
int CPannelSewingDP::touchEndedWithLocation(engine::Point point) {
    if (!m_box || !PivUtility::PtInRectToSpace(m_box.get(), point)) return 0;
    ui::click();
    m_isCmdOff = 0;
    onCallFn();
    return 1;
}
