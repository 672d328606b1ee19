/*
 * Runs the detail panel of one collection set, from drawing it to handing control to the next
 * panel. showCollect() stores the set and rebuilds everything under one root node, where the
 * content object draws the boxes and the reward. A finished touch is tried on the title, then the
 * frame's buttons and the way back, and last on the content, whose answer selects the action.
 * Leaving goes through BackToGamePlay(), which sets the scene to Playing, so a follow-up state
 * must be set after it.
 */
#include "production/collection/CPannelCollection.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "production/collection/CPannelCollectionList.h"
#include "production/collection/CPannelLicCollection.h"
#include "production/collection/CollectionFrame.h"
#include "production/collection/CollectionSets.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr int kHelpZ = 529;
constexpr int kHelpTopic = 72;
// The set's background holds both rows of boxes, the way back and the set's name inside its seam; it covers the
// header line at y 269 and ends under the money box.
constexpr engine::Point kSetBackAt{240, 142};
// The way back to the list of sets stands with its lower left corner here, at the top left of the background.
constexpr engine::Point kBackCorner{5, 251};
constexpr int kRewardItemType = 1;
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";

}  // namespace

void CPannelCollection::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_rewardPending = false;
    m_shownList = engine::Array::create();
}

void CPannelCollection::setTouchLock(bool locked) {
    m_locked = locked;
}

// A preview tap sets m_popupOpen, and touchEnded() ignores every tap while it is set, even once
// the popup state is CollectionItem again. The panel reacts again only after this call.
void CPannelCollection::clearPending() {
    m_popupOpen = false;
}

int CPannelCollection::getCollectionNumber() {
    return m_content ? m_content->getCollectionListNum() : 0;
}

// Gives the licence of the last box button that was tapped, or -1 without content.
// RemoveSpriteUI() drops the content, so read it before closing.
int CPannelCollection::getLicenseCode() {
    return m_content ? m_content->getSelectedLicence() : -1;
}

// With `add` false the panel is only redrawn, and neither its parent nor the popup state changes.
// A negative index becomes 0; one past the end, or null sets, leaves the frame without a set.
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
    addChild(m_root.get(), ZOrder::Top);
    const collection::Frame frame = collection::addFrame(*m_root, m_goldLabel, m_cashLabel);
    m_title = frame.title;
    m_close = frame.close;
    m_help = frame.help;
    GenerateSpriteCollection();
}

// Returning early leaves m_content null, which the getters and touchEndedItem() answer with their
// fallback values.
void CPannelCollection::GenerateSpriteCollection() {
    auto* set = m_shownList && std::size_t(m_shownIndex) < m_shownList->count()
                    ? m_shownList->at<engine::Dictionary>(std::size_t(m_shownIndex))
                    : nullptr;
    if (!set) return;
    ui::addPicture(*m_root, std::string(kLicense) + "collection_bg", kSetBackAt, ui::Anchor::Centre, ZOrder::Top);
    ui::addLabel(*m_root, set->valueForKey("CollectionSet_Name"), {240, 257}, 14, ui::kBrown, ui::Anchor::Bottom, {},
                 ZOrder::Top);
    m_back =
        ui::addButton(*m_root, std::string(kPhone) + "btn_back.png", kBackCorner, nullptr, nullptr, 12, ZOrder::Top);
    if (m_back) {
        const engine::Size size = m_back->getContentSize();
        // The position is the button's middle, so half its size is added to the corner: a button
        // of 40 by 30 would stand at (25, 266).
        m_back->setPosition({kBackCorner.x + size.width / 2, kBackCorner.y + size.height / 2});
    }

    // The content draws its boxes into m_root, not into itself, so moving the content does not
    // move them and RemoveSpriteUI() has to clear them through removeSprites().
    m_content = engine::make<CPannelCollectionDP>(m_root.get());
    m_content->setPosition(3, 127);
    m_root->addChild(m_content.get(), ZOrder::Top);
    m_content->setCollectionSet(set);
    setManneq(set);
}

// The owned licences are read once, when the mannequin is made; one gained later is worn only
// after the panel is drawn again.
void CPannelCollection::setManneq(engine::Dictionary* set) {
    m_mannequin = engine::make<collection::Mannequin>(PivUtility::valueForKeyInt("CollectionSet_SEX", set),
                                                      collection::ownedOf(set), int(PopupState::CollectionItem));
    m_mannequin->setPosition(400, 157);
    m_mannequin->setScale(2.3f);
    m_root->addChild(m_mannequin.get(), ZOrder::Mannequin);
}

// Runs before each redraw as well as on closing, and may find nothing drawn. The pointers are
// cleared along with the nodes so that the tap tests and the money labels do not use pictures that
// have left the screen.
void CPannelCollection::RemoveSpriteUI() {
    PivUtility::removeDownloadCallBack(this);
    // The content drew into the root: its sprites go before the root does.
    if (m_content) m_content->removeSprites();
    m_content = nullptr;
    if (m_root) m_root->removeFromParentAndCleanup(true);
    m_root = nullptr;
    m_title = nullptr;
    m_close = m_help = m_back = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
    m_mannequin = nullptr;
}

void CPannelCollection::LabelTTFWithGold() {
    if (m_root) collection::showGold(*m_root, m_goldLabel);
}

void CPannelCollection::LabelTTFWithCash() {
    if (m_root) collection::showCash(*m_root, m_cashLabel);
}

// --- taps ---

int CPannelCollection::touchEndedItem(engine::Point point) {
    return m_content ? m_content->touchEndedWithLocation(point) : CPannelCollectionDP::kTapNothing;
}

void CPannelCollection::touchEndedItemWithLocation(engine::Point point) {
    switch (touchEndedItem(point)) {
        case CPannelCollectionDP::kTapOpen: {
            // Closing takes the panel off the scene, which may release its last reference, so the
            // scene is copied and the panel held until the licences have been started.
            GameScene* scene = m_scene;
            engine::RefPtr<CPannelCollection> self(this);
            // The licence is the content's, which closing the detail drops.
            const int licence = getLicenseCode();
            BackToGamePlay();
            scene->setM_licenseCategory(0);
            scene->setM_licenseSortView(0);
            scene->onStartLicenses(false, licence, 1);
            break;
        }
        case CPannelCollectionDP::kTapPreview: {
            PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_notice01.mp3");
            auto question = engine::make<PopupTwoButton>();
            question->initWithButtonText(POPUP_TWO_PREVIEW_LICENSE);
            m_scene->setGamePopupState(PopupState::TwoButtonPopup, true, true);
            m_scene->addChild(question.get(), kHelpZ, ShopChild::TwoButtonPopup);
            // The content stays in place under the question, so getLicenseCode() still names the
            // tapped licence while the player decides.
            m_popupOpen = true;
            break;
        }
        case CPannelCollectionDP::kTapReward:
            // The lock is set before the request leaves, so another tap cannot send a second
            // claim: touchBegan(), touchEnded() and the content all check it.
            m_scene->setNetworkLock(true);
            PivSendData::callPreseeLicRewardCollectNo(getCollectionNumber(), kRewardItemType,
                                                      m_content->getRewardItem(), -1);
            break;
        default: break;
    }
}

// A touch is also accepted under the two-button question, although touchEnded() then does nothing
// with it.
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
        // This must follow BackToGamePlay(), which would otherwise overwrite the state with
        // Playing.
        scene->setGamePopupState(PopupState::CollectionList, true, true);
        if (CPannelLicCollection* map = scene->getM_pannelLicCollection()) map->ShowCollectMap();
        ui::click();
        return;
    }
    if (tapButtons(point)) return;
    touchEndedItemWithLocation(point);
}

// The panel takes every touch of its screen, so its own buttons are hit-tested here.
bool CPannelCollection::tapButtons(engine::Point point) {
    // A tap used by the frame returns true, which keeps it from also reaching a box that lies
    // beneath.
    if (collection::tapFrameButtons(point, m_close.get(), m_help.get(), m_scene, kHelpTopic, kHelpZ,
                                    [this] { BackToGamePlay(); }))
        return true;
    if (!m_back || !PivUtility::PtInRectToSpace(m_back.get(), point)) return false;
    ui::click();
    goBackToList();
    return true;
}

// Closes first, then sets the list's state and shows the city selected on the map, or city 0 when
// there is no map panel.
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
    // The pictures go even when there is no scene; only the HUD, the popup state and the removal
    // from the parent need one.
    RemoveSpriteUI();
    if (!scene) return;
    collection::showHudAgain(*scene);
    scene->setGamePopupState(PopupState::Playing, true, true);
    removeFromParentAndCleanup(true);
}
