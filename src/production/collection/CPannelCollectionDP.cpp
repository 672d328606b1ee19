#include "production/collection/CPannelCollectionDP.h"

#include <algorithm>

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "map/CFurnitureData.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CollectionSets.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr int kButtonZ = ZOrder::Top + 1;
// The price of a preview lies on its button, so it is drawn over it.
constexpr int kPriceZ = kButtonZ + 1;
constexpr std::uint8_t kDimmed = 126;
constexpr std::uint8_t kFull = 255;
constexpr float kIconScale = 1.1f;
constexpr float kDownloadedIconScale = 1.4f;
// The reward's picture stands between its button's top (y 33 of the box) and its name, not over either.
constexpr float kRewardIconScale = 1.0f;
constexpr float kRewardIconY = 64;
// Names are cut to 20 characters; what is left may still take two lines.
constexpr int kNameLength = 20;
constexpr float kNameY = 111;
constexpr float kNameSize = 9;
constexpr float kNameRoom = 90;  // across the box, inside its seam where its corners round off
// The boxes stand in a grid of three across and two down, the reward's in the last place, inside the set's
// background (the window's width, 2 to 282 up) and clear of its stitched seam, 3.5 points in: the columns from 3
// points in, where the box's card starts 2 points further in, and the rows 2 points apart from 8 points over the
// screen's foot up to under the back button (from y 251). A box at y 3 lies on the background's foot, which can be no
// lower under the money box (282) with the background centred at 142, and the box's button 7 points over its foot
// leaves the card no room below; 124 apart, the upper row would reach over the back button's foot.
constexpr float kBoxStep = 112, kRowStep = 122;
constexpr float kFirstBoxX = 3, kTopRowY = 130;
constexpr int kBoxesInRow = 3;
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";
constexpr const char* kIconFolder = "/Icon/MannequinItem";
constexpr const char* kRewardFolder = "/Icon";
constexpr const char* kNoRewardName = "오류";  // the catalogue lacks the reward item
constexpr int kMannequinRewards[] = {2000, 2001};

// A hidden slot's button carries its price, the cash icon and "1", on its right end; its caption stands left of
// them, narrowed to the room that is left. Any other caption is centred on the button at its own size.
void placeCaption(cUIButtonAction* button, const engine::Node* cash, bool beforePrice) {
    engine::LabelTTF* caption = button ? button->getLabel() : nullptr;
    if (!caption) return;
    const float width = button->getContentSize().width;
    caption->setScale(1);
    caption->setPositionX(width / 2);
    if (!beforePrice || !cash) return;
    constexpr float kMargin = 4;
    const float buttonLeft = button->getPositionX() - width / 2;
    const float left = kMargin;
    const float right = cash->getPositionX() - cash->getContentSize().width / 2 - kMargin - buttonLeft;
    if (right <= left) return;
    const float captionWidth = caption->getContentSize().width;
    if (captionWidth > right - left) caption->setScale((right - left) / captionWidth);
    caption->setPositionX((left + right) / 2);
}

// A name stands on one line at (box middle, 111), or, wider than the room inside the box's seam, on two lines, the
// first where the one line would stand: a licence's name breaks where its record marks it with "[", as the licence
// book writes it, any other name where its words wrap.
engine::RefPtr<engine::LabelTTF> addName(engine::Node& box, std::string name) {
    name = WZUserData::cutHangle(std::move(name), kNameLength);
    std::string oneLine = name;
    std::replace(oneLine.begin(), oneLine.end(), '[', ' ');
    auto label = ui::addLabel(box, oneLine, {box.getContentSize().width / 2, kNameY}, int(kNameSize), ui::kBrown,
                              ui::Anchor::Centre, {}, ZOrder::Top);
    if (label->getContentSize().width <= kNameRoom) return label;
    const float line = label->getContentSize().height;
    std::replace(name.begin(), name.end(), '[', '\n');
    label->setString(name);
    label->setDimensions({kNameRoom, 0});
    label->setAnchorPoint({0.5f, 1});
    label->setPositionY(kNameY + line / 2);
    return label;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setPictureOpacity(cPivIcon* icon, std::uint8_t opacity) {
    if (!icon) return;
    icon->setOpacity(opacity);
    if (engine::Sprite* picture = icon->getIcon()) picture->setOpacity(opacity);
}

bool onDetail() {
    return PivUtility::getGamePopupState() == int(PopupState::CollectionItem);
}

}  // namespace

CPannelCollectionDP::CPannelCollectionDP(engine::Node* root) : m_root(root) {}

CPannelCollectionDP::~CPannelCollectionDP() {
    PivUtility::removeDownloadCallBack(this);
}

void CPannelCollectionDP::setCollectionSet(engine::Dictionary* row) {
    m_row = row;
    m_setNumber = row ? PivUtility::valueForKeyInt("CollectionSet_Num", row) : 0;
    m_rewardItem = row ? PivUtility::valueForKeyInt("Reward_Furniture", row) : 0;
    GenerateSpriteCollection();
}

void CPannelCollectionDP::GenerateSpriteCollection() {
    removeSprites();
    if (!m_root || !m_row) return;
    const auto licences = collection::licencesOf(m_row.get());
    m_licenceCount = int(std::min(licences.size(), kSlots));
    for (int i = 0; i < m_licenceCount; ++i) {
        Slot& slot = m_slots[std::size_t(i)];
        slot.licence = licences[std::size_t(i)];
        const engine::Point at{kFirstBoxX + kBoxStep * float(i % kBoxesInRow),
                               kTopRowY - kRowStep * float(i / kBoxesInRow)};
        slot.box =
            ui::addPicture(*m_root, std::string(kLicense) + "box_default", at, ui::Anchor::BottomLeft, ZOrder::Top);
        engine::Node& box = slot.box ? *slot.box : *m_root;
        slot.cash = ui::addPicture(box, std::string(kPhone) + "cash_s", {76, 15}, ui::Anchor::Centre, kPriceZ);
        slot.price = ui::addLabel(box, "1", {96, 12}, 11, ui::kBrown, ui::Anchor::Bottom, {}, kPriceZ);
        const engine::Dictionary* record = ClicenseData::recordAt(slot.licence);
        slot.name = addName(box, record ? record->valueForKey("Name") : std::string());
        // Standing on its lower left corner, the badge is centred over the box's icon place (box width / 2, 56)
        // and clear of the button below; centred on (37, 39) it would stand under the button.
        slot.hire =
            ui::addPicture(box, std::string(kLicense) + "label_hire", {37, 39}, ui::Anchor::BottomLeft, ZOrder::Top);
        slot.button = ui::addButton(box, std::string(kLicense) + "btn_default.png", {56, 20}, nullptr, "Lihat dahulu",
                                    11, kButtonZ);
    }
    sortList();
    GenerateSpriteIcon();
    showLicItem();
    GenerateSpriteCollectionReward();
}

void CPannelCollectionDP::sortList() {
    m_ownedLicences.clear();
    m_previewed.fill(-1);
    const auto previewed = collection::previewedOf(m_setNumber);
    std::copy_n(previewed.begin(), std::min(previewed.size(), kSlots), m_previewed.begin());
    for (int i = 0; i < m_licenceCount; ++i) {
        Slot& slot = m_slots[std::size_t(i)];
        if (GameSceneLicenses::isAcquireLicense(slot.licence)) {
            slot.state = kOwned;
            m_ownedLicences.push_back(ClicenseData::recordAt(slot.licence));
        } else if (std::find(m_previewed.begin(), m_previewed.end(), slot.licence) != m_previewed.end()) {
            slot.state = kPreviewed;
        } else {
            slot.state = kHidden;
        }
    }
}

void CPannelCollectionDP::GenerateSpriteIcon() {
    drawSlotIcons(kIconScale);
}

void CPannelCollectionDP::GenerateSpriteIconLoad() {
    if (!onDetail()) return;
    drawSlotIcons(kDownloadedIconScale);
    showLicItem();
}

void CPannelCollectionDP::drawSlotIcons(float scale) {
    for (int i = 0; i < m_licenceCount; ++i) {
        Slot& slot = m_slots[std::size_t(i)];
        if (slot.icon) slot.icon->removeFromParentAndCleanup(true);
        engine::Node& box = slot.box ? *slot.box : *m_root;
        slot.icon = engine::make<cPivIcon>();
        slot.icon->setPosition(slot.box ? slot.box->getContentSize().width / 2 : 55, 56);
        box.addChild(slot.icon.get(), ZOrder::Top);
        const std::string file = ClicenseData::recordAt(slot.licence)->valueForKey("ImageName") + ".png";
        ui::showDownloaded(*slot.icon, kIconFolder, file, scale, this, [this] { GenerateSpriteIconLoad(); });
    }
}

void CPannelCollectionDP::showLicItem() {
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    for (int i = 0; i < m_licenceCount; ++i) {
        Slot& slot = m_slots[std::size_t(i)];
        const bool owned = slot.state == kOwned;
        const bool previewed = slot.state == kPreviewed;
        const bool hidden = !owned && !previewed;
        show(slot.name.get(), !hidden);
        show(slot.icon.get(), !hidden);
        show(slot.hire.get(), hidden);
        show(slot.cash.get(), hidden);
        show(slot.price.get(), hidden);
        show(slot.button.get(), !owned);
        setPictureOpacity(slot.icon.get(), previewed ? kDimmed : kFull);
        placeCaption(slot.button.get(), slot.cash.get(), hidden);
        if (!previewed || !slot.button) continue;
        const engine::Dictionary* record = ClicenseData::recordAt(slot.licence);
        const bool it = PivUtility::valueForKeyInt("lcType", record) == 1;
        if (it) slot.button->initWithTexture(PivUtility::initTexture(std::string(kLicense) + "btn_upgrade"));
        slot.button->setLableString(it ? "Upgrade" : "Belajar");
        // A licence above the player's level cannot be opened from here.
        slot.button->setVisible(level >= PivUtility::valueForKeyInt("Level", record));
    }
}

void CPannelCollectionDP::GenerateSpriteCollectionReward() {
    m_rewardBox = ui::addPicture(*m_root, std::string(kLicense) + "box_reward",
                                 {kFirstBoxX + kBoxStep * float(kBoxesInRow - 1), kTopRowY - kRowStep},
                                 ui::Anchor::BottomLeft, ZOrder::Top);
    engine::Node& box = m_rewardBox ? *m_rewardBox : *m_root;
    const engine::Dictionary* item = CFurnitureData::rowOf(m_rewardItem);
    m_rewardName = item ? item->valueForKey("Name") : kNoRewardName;
    m_rewardLabel = addName(box, m_rewardName);
    m_rewardButton =
        ui::addButton(box, std::string(kLicense) + "btn_reward.png", {56, 20}, nullptr, "Terima Reward", 11, kButtonZ);
    initIcon();
}

void CPannelCollectionDP::initIcon() {
    if (m_rewardIcon) m_rewardIcon->removeFromParentAndCleanup(true);
    engine::Node& box = m_rewardBox ? *m_rewardBox : *m_root;
    m_rewardIcon = engine::make<cPivIcon>();
    m_rewardIcon->setPosition(m_rewardBox ? m_rewardBox->getContentSize().width / 2 : 55, kRewardIconY);
    box.addChild(m_rewardIcon.get(), ZOrder::Top);
    const bool mannequin = std::find(std::begin(kMannequinRewards), std::end(kMannequinRewards), m_rewardItem) !=
                           std::end(kMannequinRewards);
    const std::string file = MakeStr(mannequin ? "MannequinIcon%d.png" : "FurnitureIcon%d.png", m_rewardItem);
    ui::showDownloaded(*m_rewardIcon, kRewardFolder, file, kRewardIconScale, this, [this] {
        if (onDetail()) initIcon();
    });
    showRewardItem();
}

void CPannelCollectionDP::showRewardItem() {
    const bool complete = m_licenceCount > 0 && std::all_of(m_slots.begin(), m_slots.begin() + m_licenceCount,
                                                            [](const Slot& s) { return s.state == kOwned; });
    // The reward's picture stays faint until every licence is owned; its button stays as it is drawn, and the server
    // explains a claim that comes too early.
    setPictureOpacity(m_rewardIcon.get(), complete ? kFull : kDimmed);
    show(m_rewardButton.get(), !(complete && collection::isRewarded(m_setNumber)));
}

std::uint8_t CPannelCollectionDP::rewardOpacity() const {
    return m_rewardIcon ? m_rewardIcon->getOpacity() : 0;
}

int CPannelCollectionDP::touchEndedWithLocation(engine::Point point) {
    GameScene* scene = PivUtility::getGameScene();
    if (scene && scene->getNetworkLock()) return kTapNothing;
    for (int i = 0; i < m_licenceCount; ++i) {
        const Slot& slot = m_slots[std::size_t(i)];
        if (slot.state == kOwned || !slot.button || !slot.button->isVisible() ||
            !PivUtility::PtInRectToSpace(slot.button.get(), point))
            continue;
        m_selectedLicence = slot.licence;
        return slot.state == kPreviewed ? kTapOpen : kTapPreview;
    }
    if (m_rewardButton && m_rewardButton->isVisible() && PivUtility::PtInRectToSpace(m_rewardButton.get(), point))
        return kTapReward;
    return kTapNothing;
}

void CPannelCollectionDP::removeSprites() {
    PivUtility::removeDownloadCallBack(this);
    for (Slot& slot : m_slots) {
        if (slot.box) slot.box->removeFromParentAndCleanup(true);
        slot = Slot{};
    }
    if (m_rewardBox) m_rewardBox->removeFromParentAndCleanup(true);
    m_rewardBox = nullptr;
    m_rewardLabel = nullptr;
    m_rewardButton = nullptr;
    m_rewardIcon = nullptr;
    m_licenceCount = 0;
    m_ownedLicences.clear();
}
