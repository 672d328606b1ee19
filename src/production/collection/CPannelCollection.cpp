#include "production/CPannelCollection.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "map/CFurnitureData.h"
#include "net/PivSendData.h"
#include "production/CPannelCollectionList.h"
#include "production/CPannelLicCollection.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CollectionSets.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr int kZ = 415;
constexpr int kButtonZ = 416;
// The price of a preview lies on its button, so it is drawn over it.
constexpr int kPriceZ = kButtonZ + 1;
constexpr int kMannequinZ = 430;
constexpr int kHelpZ = 529;
constexpr int kHelpTopic = 72;
constexpr std::uint8_t kDimmed = 126;
constexpr std::uint8_t kFull = 255;
constexpr int kRewardItemType = 1;
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";
constexpr const char* kIconFolder = "/Icon/MannequinItem";
constexpr const char* kNoRewardName = "오류";  // the catalogue lacks the reward item

// A "[" in a licence name breaks its line on the cards; here the name stands on one line.
std::string oneLine(std::string name) {
    std::replace(name.begin(), name.end(), '[', ' ');
    return name;
}

void click() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
}

// A hidden slot's button carries its price, the cash icon and "1", on its right end; its caption moves left of
// them and narrows to the room that is left.
void fitCaptionBeforePrice(cUIButtonAction* button, engine::Node* cash) {
    engine::LabelTTF* caption = button ? button->getLabel() : nullptr;
    if (!caption || !cash) return;
    constexpr float kMargin = 4;
    const float left = button->getPositionX() - button->getContentSize().width / 2 + kMargin;
    const float right = cash->getPositionX() - cash->getContentSize().width / 2 - kMargin;
    if (right <= left) return;
    const float width = caption->getContentSize().width;
    if (width > right - left) caption->setScale((right - left) / width);
    // The caption is a child of the button, placed in its own coordinates.
    caption->setPositionX((left + right) / 2 - (button->getPositionX() - button->getContentSize().width / 2));
}

}  // namespace

void CPannelCollection::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_rewardPending = false;
    m_shownList = engine::Array::create();
}

void CPannelCollection::setTouchLock(bool locked) {
    m_locked = locked;
}

void CPannelCollection::clearPending() {
    m_popupOpen = false;
}

int CPannelCollection::getCollectionNumber() {
    return m_setNumber;
}

int CPannelCollection::getLicenseCode() {
    return m_selectedLicence;
}

void CPannelCollection::showCollect(int index, engine::Array* sets, bool add) {
    if (!m_scene) m_scene = PivUtility::getGameScene();
    if (!m_scene) return;
    if (add) {
        if (!getParent()) m_scene->addChild(this, ShopZOrder::Panel, int(PopupState::CollectionItem));
        m_scene->setGamePopupState(PopupState::CollectionItem, true, true);
    }
    m_shownIndex = std::max(index, 0);
    m_shownList = sets ? engine::RefPtr<engine::Array>(sets) : engine::Array::create();
    GenerateSpriteUI();
}

void CPannelCollection::GenerateSpriteUI() {
    RemoveSpriteUI();
    m_root = engine::Node::create();
    addChild(m_root.get(), kZ);
    const engine::Point centre = PivUtility::getPointCenterOfWindow();
    ui::addPicture(*m_root, std::string(kPhone) + "main_back", centre, ui::Anchor::Centre, kZ);
    ui::addPicture(*m_root, std::string(kPhone) + "main_line", {240, 269}, ui::Anchor::Centre, kZ);
    m_title = ui::addPicture(*m_root, std::string(kLicense) + "collection_title", {8, 291}, ui::Anchor::BottomLeft, kZ);
    ui::addPicture(*m_root, std::string(kPhone) + "back_gold", {285, 291}, ui::Anchor::Centre, kZ);
    ui::addPicture(*m_root, std::string(kPhone) + "gold", {222, 294}, ui::Anchor::Centre, kZ);
    ui::addPicture(*m_root, std::string(kPhone) + "cash", {300, 294}, ui::Anchor::Centre, kZ);
    m_close = ui::addButton(*m_root, std::string(kPhone) + "btn_x.png", {462, 302}, nullptr, nullptr, 12, kZ);
    m_help = ui::addButton(*m_root, std::string(kPhone) + "question_mark.png", {168, 302}, nullptr, nullptr, 12, kZ);
    LabelTTFWithGold();
    LabelTTFWithCash();
    GenerateSpriteCollection();
}

void CPannelCollection::GenerateSpriteCollection() {
    auto* set = m_shownList && std::size_t(m_shownIndex) < m_shownList->count()
                    ? m_shownList->at<engine::Dictionary>(std::size_t(m_shownIndex))
                    : nullptr;
    if (!set) return;
    m_setNumber = PivUtility::valueForKeyInt("CollectionSet_Num", set);
    m_rewardItem = PivUtility::valueForKeyInt("Reward_Furniture", set);
    ui::addPicture(*m_root, std::string(kLicense) + "collection_bg", {240, 142}, ui::Anchor::Centre, kZ);
    ui::addLabel(*m_root, set->valueForKey("CollectionSet_Name"), {240, 257}, 14, ui::kBrown, ui::Anchor::Bottom, {},
                 kZ);
    m_back = ui::addButton(*m_root, std::string(kPhone) + "btn_back.png", {30, 262}, nullptr, nullptr, 12, kZ);

    // The slots: owned, previewed, or hidden behind a preview for one cash.
    const auto licences = collection::licencesOf(set);
    const auto previewed = collection::previewedOf(m_setNumber);
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    for (std::size_t i = 0; i < licences.size(); ++i) {
        Slot slot;
        slot.licence = licences[i];
        auto* record = ClicenseData::recordAt(slot.licence);
        if (GameSceneLicenses::isAcquireLicense(slot.licence))
            slot.state = kOwned;
        else if (std::find(previewed.begin(), previewed.end(), slot.licence) != previewed.end())
            slot.state = kPreviewed;
        const engine::Point at{3 + 112 * float(i % 3), 127 - 124 * float(i / 3)};
        slot.box = ui::addPicture(*m_root, std::string(kLicense) + "box_default", at, ui::Anchor::BottomLeft, kZ);
        engine::Node& box = slot.box ? *slot.box : *m_root;
        const float middle = slot.box ? slot.box->getContentSize().width / 2 : 55;
        auto icon = engine::make<ui::DownloadIcon>(kIconFolder, record->valueForKey("ImageName") + ".png", 1.1f);
        icon->setPosition(middle, 56);
        box.addChild(icon.get(), kZ);
        slot.icon = icon;
        auto name = ui::addLabel(box, WZUserData::cutHangle(oneLine(record->valueForKey("Name")), 20), {middle, 111}, 9,
                                 ui::kBrown, ui::Anchor::Centre, {}, kZ);
        slot.hire = ui::addPicture(box, std::string(kLicense) + "label_hire", {37, 39}, ui::Anchor::Centre, kZ);
        auto cash = ui::addPicture(box, std::string(kPhone) + "cash_s", {76, 15}, ui::Anchor::Centre, kPriceZ);
        auto price = ui::addLabel(box, "1", {96, 12}, 11, ui::kBrown, ui::Anchor::Bottom, {}, kPriceZ);
        slot.button = ui::addButton(box, std::string(kLicense) + "btn_default.png", {56, 20}, nullptr, "Lihat dahulu",
                                    11, kButtonZ);
        switch (slot.state) {
            case kOwned:
                for (engine::Node* part : {(engine::Node*)slot.hire.get(), (engine::Node*)slot.button.get(),
                                           (engine::Node*)cash.get(), (engine::Node*)price.get()})
                    if (part) part->setVisible(false);
                break;
            case kPreviewed: {
                for (engine::Node* part :
                     {(engine::Node*)slot.hire.get(), (engine::Node*)cash.get(), (engine::Node*)price.get()})
                    if (part) part->setVisible(false);
                icon->setOpacity(kDimmed);
                const bool it = PivUtility::valueForKeyInt("lcType", record) == 1;
                if (it) slot.button->initWithTexture(PivUtility::initTexture(std::string(kLicense) + "btn_upgrade"));
                slot.button->setLableString(it ? "Upgrade" : "Belajar");
                // A licence above the player's level cannot be opened from here.
                slot.button->setVisible(level >= PivUtility::valueForKeyInt("Level", record));
                break;
            }
            default:
                icon->setVisible(false);
                name->setVisible(false);
                fitCaptionBeforePrice(slot.button.get(), cash.get());
                break;
        }
        m_slots.push_back(std::move(slot));
    }

    // The reward.
    auto box = ui::addPicture(*m_root, std::string(kLicense) + "box_reward", {227, 3}, ui::Anchor::BottomLeft, kZ);
    engine::Node& reward = box ? *box : *m_root;
    const float middle = box ? box->getContentSize().width / 2 : 55;
    const engine::Dictionary* item = CFurnitureData::rowOf(m_rewardItem);
    m_rewardName = item ? WZUserData::cutHangle(item->valueForKey("Name"), 20) : kNoRewardName;
    ui::addLabel(reward, m_rewardName, {middle, 111}, 9, ui::kBrown, ui::Anchor::Centre, {}, kZ);
    const bool mannequinItem = m_rewardItem == 2000 || m_rewardItem == 2001;
    auto icon = engine::make<ui::DownloadIcon>(
        "/Icon", MakeStr(mannequinItem ? "MannequinIcon%d.png" : "FurnitureIcon%d.png", m_rewardItem), 1.4f);
    icon->setPosition(middle, box ? box->getContentSize().height / 2 : 60);
    reward.addChild(icon.get(), kZ);
    m_rewardIcon = icon;
    m_rewardButton = ui::addButton(reward, std::string(kLicense) + "btn_reward.png", {56, 20}, nullptr, "Terima Reward",
                                   11, kButtonZ);
    const bool complete = !m_slots.empty() &&
                          std::all_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.state == kOwned; });
    icon->setOpacity(complete ? kFull : kDimmed);
    if (complete && collection::isRewarded(m_setNumber)) m_rewardButton->setVisible(false);

    // The mannequin wears what is owned.
    m_mannequin = engine::make<collection::Mannequin>(PivUtility::valueForKeyInt("CollectionSet_SEX", set),
                                                      collection::ownedOf(set), int(PopupState::CollectionItem));
    m_mannequin->setPosition(400, 157);
    m_mannequin->setScale(2.3f);
    m_root->addChild(m_mannequin.get(), kMannequinZ);
}

std::uint8_t CPannelCollection::rewardOpacity() const {
    return m_rewardIcon ? m_rewardIcon->getOpacity() : 0;
}

void CPannelCollection::RemoveSpriteUI() {
    PivUtility::removeDownloadCallBack(this);
    if (m_root) m_root->removeFromParentAndCleanup(true);
    m_root = nullptr;
    m_title = nullptr;
    m_close = m_help = m_back = m_rewardButton = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
    m_rewardIcon = nullptr;
    m_mannequin = nullptr;
    m_slots.clear();
}

void CPannelCollection::LabelTTFWithGold() {
    if (!m_root) return;
    if (m_goldLabel) m_goldLabel->removeFromParentAndCleanup(true);
    m_goldLabel = engine::LabelTTF::create(MakeStr("%lld", (long long)PivGameData::sharedData()->getM_gold()),
                                           ui::kFont, 11, {120, 20}, engine::TextHAlignment::Left);
    m_goldLabel->setColor(ui::kBrown);
    m_goldLabel->setPosition(298, 294);
    m_root->addChild(m_goldLabel.get(), kZ);
}

void CPannelCollection::LabelTTFWithCash() {
    if (!m_root) return;
    if (m_cashLabel) m_cashLabel->removeFromParentAndCleanup(true);
    m_cashLabel = engine::LabelTTF::create(MakeStr("%d", int(PivGameData::sharedData()->getM_cash())), ui::kFont, 11,
                                           {80, 20}, engine::TextHAlignment::Left);
    m_cashLabel->setColor(ui::kBrown);
    m_cashLabel->setPosition(354, 294);
    m_root->addChild(m_cashLabel.get(), kZ);
}

// --- taps ---

int CPannelCollection::touchEndedItem(engine::Point point) {
    if (m_scene && m_scene->getNetworkLock()) return kTapNothing;
    for (const Slot& slot : m_slots) {
        if (!slot.button || !PivUtility::PtInRectToSpace(slot.button.get(), point)) continue;
        if (slot.state == kPreviewed) {
            m_selectedLicence = slot.licence;
            return kTapOpen;
        }
        if (slot.state == kHidden) {
            m_selectedLicence = slot.licence;
            return kTapPreview;
        }
    }
    if (m_rewardButton && PivUtility::PtInRectToSpace(m_rewardButton.get(), point)) return kTapReward;
    return kTapNothing;
}

void CPannelCollection::touchEndedItemWithLocation(engine::Point point) {
    switch (touchEndedItem(point)) {
        case kTapOpen: {
            GameScene* scene = m_scene;
            engine::RefPtr<CPannelCollection> self(this);
            BackToGamePlay();
            scene->setM_licenseCategory(0);
            scene->setM_licenseSortView(0);
            scene->onStartLicenses(false, m_selectedLicence, 1);
            break;
        }
        case kTapPreview: {
            PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_notice01.mp3");
            auto question = engine::make<PopupTwoButton>();
            question->initWithButtonText(POPUP_TWO_PREVIEW_LICENSE);
            m_scene->setGamePopupState(PopupState::TwoButtonPopup, true, true);
            m_scene->addChild(question.get(), kHelpZ, ShopChild::TwoButtonPopup);
            m_popupOpen = true;
            break;
        }
        case kTapReward:
            m_scene->setNetworkLock(true);
            PivSendData::callPreseeLicRewardCollectNo(m_setNumber, kRewardItemType, m_rewardItem, -1);
            break;
        default: break;
    }
}

void CPannelCollection::onEnter() {
    PivBaseLayer::onEnter();
    PivUtility::addTargetedDelegateSafely(this, -127, true);
}

void CPannelCollection::onExit() {
    engine::Director::shared().getTouchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    PivBaseLayer::onExit();
}

bool CPannelCollection::touchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup()) return false;
    const unsigned state = m_scene->getGamePopupState();
    return state == PopupState::CollectionItem || state == PopupState::TwoButtonPopup;
}

void CPannelCollection::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Under the help page or the preview question the detail takes no tap.
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup() || m_popupOpen || m_locked ||
        m_scene->getGamePopupState() != PopupState::CollectionItem)
        return;
    engine::RefPtr<CPannelCollection> self(this);
    const engine::Point point = touch->getLocation();
    if (m_title && PivUtility::PtInRectToSpace(m_title.get(), point)) {
        GameScene* scene = m_scene;
        BackToGamePlay();
        scene->setGamePopupState(PopupState::CollectionList, true, true);
        if (CPannelLicCollection* map = scene->getM_pannelLicCollection()) map->ShowCollectMap();
        click();
        return;
    }
    if (tapButtons(point)) return;
    touchEndedItemWithLocation(point);
}

// The panel takes every touch of its screen, so its own buttons are hit-tested here.
bool CPannelCollection::tapButtons(engine::Point point) {
    if (m_close && PivUtility::PtInRectToSpace(m_close.get(), point)) {
        click();
        BackToGamePlay();
    } else if (m_help && PivUtility::PtInRectToSpace(m_help.get(), point)) {
        m_scene->setGamePopupState(PopupState::TwoButtonPopup, true, true);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        m_scene->addChild(help.get(), kHelpZ, ShopChild::TwoButtonPopup);
    } else if (m_back && PivUtility::PtInRectToSpace(m_back.get(), point)) {
        click();
        goBackToList();
    } else {
        return false;
    }
    return true;
}

void CPannelCollection::goBackToList() {
    GameScene* scene = m_scene;
    BackToGamePlay();
    scene->setGamePopupState(PopupState::CollectionDetail, true, true);
    CPannelLicCollection* map = scene->getM_pannelLicCollection();
    if (CPannelCollectionList* list = scene->getM_pannelCollectionList())
        list->ShowCollectionList(map ? map->getSelectedCity() : 0);
}

void CPannelCollection::BackToGamePlay() {
    engine::RefPtr<CPannelCollection> self(this);
    PivBaseLayer::BackToGamePlay();
    GameScene* scene = m_scene;
    RemoveSpriteUI();
    if (!scene) return;
    if (GameSceneUI* hud = scene->getGameUI()) {
        hud->addMainMenuTouchDelegate();
        hud->LabelTTFWithLevel();
        hud->LabelTTFWithExp();
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
    }
    scene->setGamePopupState(PopupState::Playing, true, true);
    removeFromParentAndCleanup(true);
}
