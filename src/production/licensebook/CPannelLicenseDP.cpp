/*
 * Draws one card of the licence book and answers whether a tap landed on it. initBox places the
 * card, setLicense gives it a record, and loadSprite builds the pictures: the box first, as the
 * other parts hang from it, then the layout for a licence that is special, owned, free or still to
 * be learnt, and the mall badge last. removeSprites takes it all down so that loadSprite can build
 * again. m_isLoaded says which of the two states the card is in, and m_buttonKind records which
 * kind of button the layout stands for.
 */
#include "production/licensebook/CPannelLicenseDP.h"

#include <algorithm>
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/LicenseRecipe.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {

constexpr float kDigitStep = 8;  // the level's digit pictures stand this far apart
constexpr engine::Color3B kPrice{119, 57, 72};
constexpr engine::Color3B kLocked{194, 39, 65};
constexpr engine::Color3B kMaterialName{191, 76, 101};
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";
constexpr const char* kCategory = "Image_UI/phone/category/";
constexpr const char* kMain = "Image_UI_main/phone/";
constexpr const char* kTutorial = "Image_UI/phone/Tutorial/";
constexpr const char* kIconFolder = "/Icon/MannequinItem";
constexpr int kTutorialLearn = 2;
constexpr float kSlotX[CPannelLicenseDP::kMaterialSlots] = {31, 76, 121};
constexpr float kSlotY = 67;  // between the level-up button and the level gauge
// Where today's "sale" tag sits from a slot's centre: on the slot's top rim at its right corner, its foot clear of the
// material's picture (28.8 points high) and its top under the level gauge.
constexpr float kSaleBadgeAcross = 8;
constexpr float kSaleBadgeUp = 21;
// The mall badge's centre left of the card's right edge: the 40-point badge ends inside the card's dashed rim.
constexpr float kMallBadgeInset = 32;

// The mall each band of licence levels is played in.
struct MallBand {
    int lowest, highest, mall;
    const char* badge;
};
// Both ends of a band belong to it, and the bands join without a gap from 16 to 60. Levels outside
// that range have no badge of their own.
constexpr MallBand kMallBands[] = {
    {16, 29, CityType::Luxurymall, "luxurymall"},
    {30, 45, CityType::Milano, "milano"},
    {46, 60, CityType::NewYork, "newyork"},
};

engine::RefPtr<cPivSprite> picture(engine::Node& parent, const std::string& folder, const std::string& name,
                                   engine::Point at, ui::Anchor anchor = ui::Anchor::Centre) {
    return ui::addPicture(parent, folder + name, at, anchor, ZOrder::Top);
}

engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, ui::Anchor anchor = ui::Anchor::Centre) {
    return ui::addLabel(parent, text, at, size, colour, anchor, {}, ZOrder::Top);
}

// Matches by name, not by code, against the first three of today's materials, so two materials
// that share a name both count. Entries without a name are passed over.
bool isTodayMaterialName(const std::string& name) {
    engine::Array* today = PivGameData::sharedData()->getM_todayMtrl();
    for (std::size_t i = 0; today && i < today->count() && i < 3; ++i) {
        auto* code = today->at<engine::String>(i);
        const engine::String* todayName = code ? CmtrlItem::getName(code->intValue()) : nullptr;
        if (todayName && todayName->text() == name) return true;
    }
    return false;
}

// The parts of a card by the names its removal logs, in the order they go.
constexpr const char* kPartNames[] = {
    "cIcon",         "spItMark",      "spBox",          "m_BtnLearn",       "m_BtnLevelup",
    "spLockIcon",    "spWordCost",    "spIconGold",     "labelLearnCost",   "labelUnLockLevel",
    "spWordLevel",   "spGaugeBG",     "spGaugeLevel",   "spGaugeMax",       "spLevelSlash",
    "spLevelNowNum", "spMaterialBox", "spMaterialIcon", "labelLicenseName", "spItMark2"};

}  // namespace

CPannelLicenseDP::CPannelLicenseDP() = default;

CPannelLicenseDP::~CPannelLicenseDP() {
    removeSprites();
}

std::string CPannelLicenseDP::mallBadgeFor(int level, int block, int mall) {
    // A block other than 0 overrides the level.
    if (block != 0) return "mystery";
    // Shown just while the player's mall comes before the band's. Level 30 is in the second band
    // alone, so it gives "milano" as long as mall is less than CityType::Milano, and nothing from
    // there on.
    for (const auto& band : kMallBands)
        if (level >= band.lowest && level <= band.highest && mall < band.mall) return band.badge;
    return {};
}

float CPannelLicenseDP::gaugeFill(float fullWidth, int level, int maxLevel) {
    // A top level of 0 or less counts as full, which also keeps the division below from dividing
    // by zero.
    if (maxLevel <= 0 || level >= maxLevel) return fullWidth;
    // Rounded down to whole points: width 75 at level 1 of 10 gives 7, not 7.5. A negative level
    // gives an empty gauge.
    return std::min(fullWidth, std::floor(fullWidth * float(std::max(level, 0)) / float(maxLevel)));
}

// Stores the place and the flags but draws nothing; the card stays empty until it has a record and
// loadSprite runs. The learn kind is a starting value that GenerateCard replaces.
void CPannelLicenseDP::initBox(engine::Point position, int index, bool free, int focusIndex, bool focus) {
    setPosition(position);
    m_scene = PivUtility::getGameScene();
    m_index = index;
    m_free = free;
    m_focusIndex = focusIndex;
    m_focus = focus;
    m_buttonKind = GameSceneLicenses::kBtnLearn;
}

void CPannelLicenseDP::setLicense(engine::Dictionary* record) {
    // The pictures show the old record, so they go before it is replaced. The new one appears at
    // the next loadSprite.
    removeSprites();
    m_record = record;
}

int CPannelLicenseDP::getLicenseNum() const {
    // The value for no record is -1, since 0 is a licence number that loadSprite tests for.
    return m_record ? PivUtility::valueForKeyInt("LicenseNum", m_record.get()) : -1;
}

void CPannelLicenseDP::loadSprite() {
    engine::log("%d", int(m_isLoaded));
    if (m_isLoaded) {
        // Material marks follow a purchase made from the book's material-buy popup.
        auto* book = m_scene ? m_scene->getM_isGameLicenses() : nullptr;
        // In any other popup state a loaded card is left as it is, so repeated calls do not
        // rebuild it.
        if (!book || book->getM_Popup_State() != GameSceneLicenses::kPopupMtrlBuy) return;
        removeSprites();
    }
    // Without a record the card stays unloaded, and a later call can still build it.
    if (!m_record) return;
    const bool it = PivUtility::valueForKeyInt("lcType", m_record.get()) == 1;
    GenerateCard(it);
    // Only licence 0 gets the tutorial marks, and only while it is not owned and the tutorial is
    // at this step. They hang from the box, so GenerateCard has to run first.
    if (m_scene && m_scene->getM_isTutorialMode() && int(m_scene->getM_isCurrTutorialStep()) == kTutorialLearn &&
        !GameSceneLicenses::isAcquireLicense(getLicenseNum()) && getLicenseNum() == 0)
        GenerateTutorial();
    GenerateSpriteMap();
    // Set once the parts exist, because removeSprites does nothing while this is false.
    m_isLoaded = true;
}

void CPannelLicenseDP::GenerateCard(bool it) {
    // Anchored at its bottom left on the card's origin, so the positions of the parts below are
    // measured from the card's corner.
    spBox = ui::addPicture(*this, std::string(kPhone) + (it ? "box_it" : "box_normal2"), {0, 0}, ui::Anchor::BottomLeft,
                           ZOrder::Top);
    if (!spBox) return;
    const float width = spBox->getContentSize().width;
    GenerateSpriteIcon();
    // The name's lines hang together, so that the card can drop them as one part.
    labelLicenseName = engine::Node::create();
    spBox->addChild(labelLicenseName.get(), ZOrder::Top);
    PivUtility::setLabelTTFLine(m_record->valueForKey("Name"), nullptr, 12, {width / 2, 216}, ui::kBrown, 9,
                                labelLicenseName.get());
    if (it) {
        spItMark = picture(*spBox, kLicense, "it_mark", {20, 200});
        m_buttonKind = GameSceneLicenses::kBtnIt;
        // A card of this type ends here, with no focus frame, price, gauge or button.
        return;
    }
    // The focus flag alone is not enough: the card must also be the one at the focused index.
    if (m_focus && m_focusIndex == m_index)
        m_focusFrame = picture(*spBox, kTutorial, "box3", {0, -1}, ui::Anchor::BottomLeft);
    // Ownership is asked first, so an owned licence shows its upgrade state even when the card is
    // marked free.
    const bool owned = GameSceneLicenses::isAcquireLicense(getLicenseNum());
    if (owned) {
        GenerateOwnedState();
        m_buttonKind = GameSceneLicenses::kBtnLevelUp;
    } else if (m_free) {
        m_BtnLearn = ui::addButton(*spBox, std::string(kPhone) + "btn_normal_l", {width / 2, 25}, nullptr, "Belajar",
                                   12, ZOrder::Top);
        m_buttonKind = GameSceneLicenses::kBtnBonus;
    } else {
        GenerateLearnState();
        m_buttonKind = GameSceneLicenses::kBtnLearn;
    }
}

void CPannelLicenseDP::GenerateLearnState() {
    const float width = spBox->getContentSize().width;
    const int needed = PivUtility::valueForKeyInt("Level", m_record.get());
    // Exactly the needed level is enough: for 16, a player at 15 sees the padlock and the text,
    // one at 16 the button. On a locked card m_BtnLearn stays null, while the cost and the sale
    // figures below are drawn either way.
    if (WZUserData::sharedWZUserData()->getServerLevel() < needed) {
        spLockIcon = picture(*spBox, kPhone, "lock_s", {16, 25});
        labelUnLockLevel =
            label(*spBox, MakeStr("Lebih dari level %d", needed), {28, 25}, 10, kLocked, ui::Anchor::Left);
    } else {
        m_BtnLearn = ui::addButton(*spBox, std::string(kPhone) + "btn_normal_l", {width / 2, 25}, nullptr, "Belajar",
                                   12, ZOrder::Top);
    }
    spWordCost = picture(*spBox, kCategory, "cost", {30, 55});
    // Gold needs both "buyType" 1 and a cost above 0. With "buyType" 1 and "LicenseCost" 0 the
    // card shows the "cash" figure and the cash icon instead.
    const bool gold = PivUtility::valueForKeyInt("buyType", m_record.get()) == 1 &&
                      PivUtility::valueForKeyInt("LicenseCost", m_record.get()) > 0;
    spIconGold = picture(*spBox, kMain, gold ? "icon_gold" : "icon_cash", {56, 55});
    labelLearnCost =
        label(*spBox, MakeStr("%d", PivUtility::valueForKeyInt(gold ? "LicenseCost" : "cash", m_record.get())),
              {66, 55}, 11, kPrice, ui::Anchor::Left);
    // From here on the card shows what selling one piece brings: "Price" in gold and "EXP" in
    // experience.
    picture(*spBox, kLicense, "box_mtrl2", {width / 2, 88});
    label(*spBox, "Waktu jual 1 buah", {width / 2, 98}, 10, kPrice);
    picture(*spBox, kPhone, "gold", {36, 80});
    label(*spBox, MakeStr("%d", PivUtility::valueForKeyInt("Price", m_record.get())), {50, 80}, 11, kPrice,
          ui::Anchor::Left);
    picture(*spBox, kPhone, "xp", {88, 80});
    label(*spBox, MakeStr("%d", PivUtility::valueForKeyInt("EXP", m_record.get())), {102, 80}, 11, kPrice,
          ui::Anchor::Left);
}

void CPannelLicenseDP::GenerateOwnedState() {
    const float width = spBox->getContentSize().width;
    const int licence = getLicenseNum();
    const int level = PivUtility::valueForKeyInt("LcLevel", m_record.get());
    // Decides between a finished card and one with a gauge; both use the helper below for the
    // button.
    const int top = ClicenseData::getLicenseMaxLevel(licence);
    auto makeLevelUp = [&] {
        // The button left of centre, so that its price (one heart) stands beside it inside the card's rim: the
        // heart 2 points after the button, the "1" 2 points after the heart.
        m_BtnLevelup = ui::addButton(*spBox, std::string(kPhone) + "btn_level_up", {width / 2 - 14, 25}, nullptr,
                                     "Upgrade", 11, ZOrder::Top);
        m_heart = picture(*spBox, kPhone, "heart", {width / 2 + 45, 25});
        m_upgradeHeartLabel = label(*spBox, "1", {width / 2 + 59, 25}, 11, ui::kBrown, ui::Anchor::Left);
    };
    // A licence at or past its top level (also one without a recipe, whose top is 0) draws as finished.
    if (level >= top) {
        m_maxLevel = picture(*spBox, kLicense, "max_lv", {width / 2, 80});
        m_upgradeMark = picture(*spBox, kLicense, "upgrade_mark", {width / 2, 55});
        makeLevelUp();
        // The button and its price are made but hidden, so getM_isBtnLearn still finds a button
        // and setLevelUpBtnVisible can show it. Returning here also leaves out the gauge and the
        // materials.
        setLevelUpBtnVisible(false);
        return;
    }
    spGaugeBG = picture(*spBox, kCategory, "guage_back", {width / 2, 100});
    spWordLevel = picture(*spBox, kCategory, "level", {24, 112});
    // Anchored at its left on the left edge of the background, so the gauge fills rightwards. If
    // the background is missing, 20 stands in for that edge.
    spGaugeLevel = picture(*spBox, kCategory, "guage_level",
                           {spGaugeBG ? spGaugeBG->getPositionX() - spGaugeBG->getContentSize().width / 2 : 20, 100},
                           ui::Anchor::Left);
    if (spGaugeLevel) {
        const auto size = spGaugeLevel->getContentSize();
        m_gaugeWidth = gaugeFill(size.width, level, top);
        // Cuts the picture to the filled width instead of scaling it, so its drawing is not
        // squeezed.
        spGaugeLevel->setTextureRect({0, 0, m_gaugeWidth, size.height});
    }
    // "level/top" in digit pictures.
    float x = width - 40;
    auto digits = [&](int number, std::vector<engine::RefPtr<cPivSprite>>& into) {
        for (char digit : std::to_string(number)) {
            into.push_back(picture(*spBox, kCategory, std::string("guage") + digit, {x, 112}));
            x += kDigitStep;
        }
    };
    digits(level, spLevelNowNum);
    spLevelSlash = picture(*spBox, kCategory, "slash", {x, 112});
    x += kDigitStep;
    digits(top, spGaugeMax);
    makeLevelUp();
    GenerateMaterials();
}

void CPannelLicenseDP::GenerateMaterials() {
    const auto codes = production::recipeMaterials(getLicenseNum());
    CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
    // Starts again at 0 and ends as the number of slots the recipe fills, at most kMaterialSlots.
    m_filledSlots = 0;
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        // Drawn before the check on the recipe, so a short recipe still shows its empty boxes.
        spMaterialBox[std::size_t(slot)] = picture(*spBox, kPhone, "box_mtrl", {kSlotX[slot], kSlotY});
        // Only as many slots as the recipe names codes are filled.
        if (std::size_t(slot) >= codes.size()) continue;
        const int code = codes[std::size_t(slot)];
        const engine::String* image = CmtrlItem::getImageName(code);
        const engine::String* name = CmtrlItem::getName(code);
        auto icon = image ? picture(*spBox, "Mtrl/", image->text(), {kSlotX[slot], kSlotY}) : nullptr;
        if (icon) {
            icon->setScale(0.6f);
            // A negative answer from the inventory means the material is not there, and its icon
            // is dimmed. Without an inventory every icon is dimmed.
            if (!inventory || inventory->isExist(code) < 0) icon->setOpacity(kMissingOpacity);
        }
        spMaterialIcon[std::size_t(slot)] = icon;
        auto bubble = picture(*spBox, kLicense, "over_mtrl", {kSlotX[slot], kSlotY + 50});
        if (bubble) {
            if (image) picture(*bubble, "Mtrl/", image->text(), {bubble->getContentSize().width / 2, 30});
            label(*bubble, name ? name->text() : std::string(), {bubble->getContentSize().width / 2, 8}, 9,
                  kMaterialName);
            // Starts hidden and appears through setMtrlBubbleVisibel when its slot is the selected
            // one.
            bubble->setVisible(false);
        }
        m_materialBubbles[std::size_t(slot)] = bubble;
        if (name && isTodayMaterialName(name->text()))
            m_saleBadges[std::size_t(slot)] =
                picture(*spBox, kLicense, "sale", {kSlotX[slot] + kSaleBadgeAcross, kSlotY + kSaleBadgeUp});
        // Counted even if the material has no picture or name, as the recipe still asks for it.
        ++m_filledSlots;
    }
}

void CPannelLicenseDP::GenerateSpriteIcon() {
    // Outside the licence book's popup state no icon is made; cIcon stays null and iconHidden
    // answers true.
    if (PivUtility::getGamePopupState() != int(PopupState::Licenses) || !spBox) return;
    const float width = spBox->getContentSize().width;
    cIcon = engine::make<ui::DownloadIcon>(kIconFolder, m_record->valueForKey("ImageName") + ".png");
    cIcon->setPosition(width / 2, 155);
    const bool it = PivUtility::valueForKeyInt("lcType", m_record.get()) == 1;
    // The icon of a special licence is made but kept hidden until the licence is owned.
    if (it && !GameSceneLicenses::isAcquireLicense(getLicenseNum())) cIcon->setVisible(false);
    spBox->addChild(cIcon.get(), ZOrder::Top);
}

bool CPannelLicenseDP::iconHidden() const {
    // A missing icon and a hidden one count as the same.
    return !cIcon || !cIcon->isVisible();
}

void CPannelLicenseDP::GenerateSpriteMap() {
    if (!spBox) return;
    // Depends on the city the player is in at this moment, so a card already built keeps its badge
    // until it is built again.
    m_mallBadge =
        mallBadgeFor(PivUtility::valueForKeyInt("Level", m_record.get()),
                     PivUtility::valueForKeyInt("Block", m_record.get()), PivGameData::sharedData()->getM_cityNo());
    if (!m_mallBadge.empty())
        m_mall = picture(*spBox, kLicense, m_mallBadge, {spBox->getContentSize().width - kMallBadgeInset, 190});
}

void CPannelLicenseDP::GenerateTutorial() {
    // The frame and the arrow below are held apart from the other parts, so that removeSpritesTuto
    // can take them away and leave the card standing.
    m_tutorial = true;
    m_tutoFrame = picture(*spBox, kTutorial, "box3", {0, -1}, ui::Anchor::BottomLeft);
    m_tutoArrow = picture(*spBox, kTutorial, "arrow_down", {spBox->getContentSize().width / 2, 60});
    // A jump of half a second with no distance, 15 points high and repeated without end, makes the
    // arrow bounce on the spot.
    if (m_tutoArrow)
        m_tutoArrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)).get());
}

void CPannelLicenseDP::removeSprites() {
    // An empty card has nothing to take down, so setLicense and the destructor can call this in
    // either state.
    if (!m_isLoaded) return;
    // Callbacks go first, so that no download reports to a card that is being emptied.
    PivUtility::removeDownloadCallBack(this);
    for (const char* name : kPartNames) engine::log("CPannelLicenseDP::removeSprites() %s", name);
    cIcon = nullptr;
    // Lets the next loadSprite build the card anew.
    m_isLoaded = false;
    spMaterialIcon = {};
    spMaterialBox = {};
    m_materialBubbles = {};
    spWordCost = spIconGold = spWordLevel = spGaugeBG = spGaugeLevel = spLevelSlash = nullptr;
    spLevelNowNum.clear();
    spGaugeMax.clear();
    labelLearnCost = labelUnLockLevel = nullptr;
    labelLicenseName = nullptr;
    m_saleBadges = {};
    m_BtnLearn = m_BtnLevelup = nullptr;
    spLockIcon = m_maxLevel = m_upgradeMark = spItMark = m_focusFrame = m_tutoFrame = m_tutoArrow = m_mall = m_heart =
        nullptr;
    m_upgradeHeartLabel = nullptr;
    m_filledSlots = 0;
    // The references above are dropped as well, since each would keep its part alive and let the
    // getters hand out pieces of a card no longer shown.
    removeAllChildrenWithCleanup(true);
    // Null from here on, which makes getVisible and touchEndedWithLocation treat the card as
    // absent.
    spBox = nullptr;
    engine::log("CPannelLicenseDP::removeSprites() end.");
}

// Shows or hides the box and, with it, the parts hanging from it. Before loading there is no box
// and the wish is not remembered, so call it after loadSprite.
void CPannelLicenseDP::setVisible(bool show) {
    if (spBox) spBox->setVisible(show);
}

bool CPannelLicenseDP::getVisible() const {
    return spBox && spBox->isVisible();
}

void CPannelLicenseDP::setLearnBtnVisible(bool show) {
    if (m_BtnLearn) m_BtnLearn->setVisible(show);
}

void CPannelLicenseDP::setLevelUpBtnVisible(bool show) {
    // The button, its heart and the price belong together and change as one. The casts give the
    // three a common type for the list; parts not made are skipped.
    for (engine::Node* part :
         {(engine::Node*)m_BtnLevelup.get(), (engine::Node*)m_heart.get(), (engine::Node*)m_upgradeHeartLabel.get()})
        if (part) part->setVisible(show);
}

void CPannelLicenseDP::setMtrlBubbleVisibel(bool show) {
    // Acts on the slot in m_selectedMaterial; a number out of range or a slot without a bubble
    // changes nothing.
    if (auto* bubble = materialBubble(m_selectedMaterial)) bubble->setVisible(show);
}

void CPannelLicenseDP::removeLineBox() {
    if (m_focusFrame) m_focusFrame->removeFromParentAndCleanup(true);
    // Cleared so that a second call finds nothing to remove.
    m_focusFrame = nullptr;
}

void CPannelLicenseDP::removeSpritesTuto() {
    PivUtility::removeDownloadCallBack(this);
    for (auto* sprite : {m_tutoFrame.get(), m_tutoArrow.get()})
        if (sprite) sprite->removeFromParentAndCleanup(true);
    // The card's other parts stay, and removeSprites can still run later.
    m_tutoFrame = m_tutoArrow = nullptr;
}

cUIButtonAction* CPannelLicenseDP::getM_isBtnLearn() const {
    // GenerateCard makes at most one of the two, so the order does not matter. A locked or special
    // card has neither and gives null.
    return m_BtnLearn ? m_BtnLearn.get() : m_BtnLevelup.get();
}

cPivSprite* CPannelLicenseDP::materialIcon(int slot) const {
    // Null stands for a slot out of range as well as for one without an icon; the two getters
    // below treat their parts the same way.
    return slot >= 0 && slot < kMaterialSlots ? spMaterialIcon[std::size_t(slot)].get() : nullptr;
}

cPivSprite* CPannelLicenseDP::materialBubble(int slot) const {
    return slot >= 0 && slot < kMaterialSlots ? m_materialBubbles[std::size_t(slot)].get() : nullptr;
}

bool CPannelLicenseDP::showsSaleBadge(int slot) const {
    return saleBadge(slot) != nullptr;
}

cPivSprite* CPannelLicenseDP::saleBadge(int slot) const {
    return slot >= 0 && slot < kMaterialSlots ? m_saleBadges[std::size_t(slot)].get() : nullptr;
}

int CPannelLicenseDP::touchEndedWithLocation(engine::Point point) {
    // A card that is not built takes no taps. The point is tested against the box, not against
    // single buttons, so a tap anywhere on the card counts.
    if (!spBox || !PivUtility::PtInRectToSpace(spBox.get(), point)) return 0;
    // Runs before the 1 is returned, so the caller learns of the hit after the card's callback is
    // done.
    onCallFn();
    return 1;
}
