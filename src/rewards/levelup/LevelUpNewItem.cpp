// The new-item window of a level-up: the furniture and licences of the new level in two carousels, and what
// comes after it.
#include <algorithm>
#include <string>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "map/CFurnitureData.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "quests/CPannelTutorial.h"
#include "rewards/CPannelLevelUp.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int kDimmerZ = 418;
// The slots, the page ranges and the number of pages are all worked out from this one number.
constexpr int kPageSize = 4;
constexpr float kIconPitch = 72;
constexpr float kFurnitureRowY = 215, kLicenceRowY = 100;
constexpr engine::Color3B kListText{119, 57, 72};
// BacktoGamePlay tests for levels greater than this, so level 5 is the first one let through.
constexpr int kFirstFreeChoiceLevel = 4;
constexpr int kLastTutorialLevel = 4;
// Furniture with one of these image numbers takes its icon from files with another prefix, see
// imageName.
constexpr int kMannequinImages[] = {2000, 2001};

int playerLevel() {
    return WZUserData::sharedWZUserData()->getServerLevel();
}

// The tutorial step that belongs to a level just reached. 0 means the level has none, so callers
// test the result before they use it.
int tutorialStepOfLevel(int level) {
    switch (level) {
        case 2: return 6;
        case 3: return 10;
        case 4: return 17;
        default: return 0;
    }
}

// The resting scale of an icon between its turns.
float restingScale(bool furniture) {
    // Without a retina display both kinds rest at 0.6, the size at which the first turn ends.
    if (!PivUtility::isRetinaDisplay()) return 0.6f;
    return furniture ? 1.2f : 0.9f;
}

// Both kinds of icon are kept in plain object arrays, so the flag tells which type to cast to. An
// entry of the other type gives null.
engine::Sprite* iconSprite(engine::Object* node, bool furniture) {
    if (furniture) {
        auto* icon = dynamic_cast<CPannelLevelUpFIcon*>(node);
        return icon ? icon->FurnitureIcon() : nullptr;
    }
    auto* icon = dynamic_cast<CPannelLevelUpIcon*>(node);
    return icon ? icon->LicenseIcon() : nullptr;
}

// An entry of the wrong type counts as not ready, and one icon that is not ready holds its whole
// row back.
bool iconReady(engine::Object* node, bool furniture) {
    if (furniture) {
        auto* icon = dynamic_cast<CPannelLevelUpFIcon*>(node);
        return icon && icon->isReady();
    }
    auto* icon = dynamic_cast<CPannelLevelUpIcon*>(node);
    return icon && icon->isReady();
}

}  // namespace

// --- icons ---

void NewItemIcon::showIcon() {
    // Each call makes a new holder. The method runs again from pictureArrived, when the holder
    // with the loading animation has been taken off.
    m_icon = engine::make<cPivIcon>();
    addChild(m_icon.get(), ZOrder::Top);
    loadPicture();
}

void NewItemIcon::loadPicture() {
    // A download can finish after the icon is gone; the weak reference then gives null and the
    // callback does nothing.
    engine::WeakPtr<NewItemIcon> weak(this);
    const char* folder = pictureFolder();
    const std::string file = pictureFile();
    // The window shows its icons only once every one of them is in, so a missing picture is fetched at once (a
    // deferred request waits for some other download to start the queue) and this icon is told when it arrives,
    // also when another screen had asked for the same picture before.
    if (!PivUtility::isExistResourceFile(
            folder, file, false, this,
            [weak] {
                if (auto* icon = weak.get()) icon->pictureArrived();
            },
            false)) {
        // The loading animation stays until pictureArrived replaces it. m_ready is still false, so
        // the row goes on waiting.
        m_icon->initLoadingAni({0, 0});
        return;
    }
    m_sprite = engine::Sprite::create();
    if (!PivUtility::initSpriteWithFile(m_sprite.get(), PivUtility::getResourceFilePath(folder, file))) return;
    // Scale 0 keeps the picture out of sight until startPage gives it its first turn.
    m_sprite->setScale(0);
    m_icon->initIcon(m_sprite.get());
    m_ready = true;
}

void NewItemIcon::pictureArrived() {
    // The old holder carries the loading animation. It goes first, then showIcon starts over with
    // the file now fetched.
    if (m_icon && m_icon->getParent()) m_icon->removeFromParentAndCleanup(true);
    showIcon();
}

void NewItemIcon::removeIcon() {
    // Withdrawn before anything else, so a late download does not rebuild an icon that is being
    // taken down.
    PivUtility::removeDownloadCallBack(this);
    removeAllChildrenWithCleanup(true);
    m_icon = nullptr;
}

void CPannelLevelUpFIcon::initFur(int index) {
    m_index = index;
    // Index 5 is slot 1 and stands at x = 53 + 72 = 125, the same place as index 1: all pages
    // share the four slots.
    setPosition({53 + kIconPitch * float(index % kPageSize), kFurnitureRowY});
}

std::string CPannelLevelUpFIcon::imageName() const {
    // Image 2000 gives "MannequinIcon2000.png", image 17 gives "FurnitureIcon17.png".
    const int image = intOf(m_record.get(), "ImgNum");
    const bool mannequin = image == kMannequinImages[0] || image == kMannequinImages[1];
    return (mannequin ? "MannequinIcon" : "FurnitureIcon") + std::to_string(image) + ".png";
}

void CPannelLevelUpFIcon::setFurniture(engine::Dictionary* record) {
    // The record has to be in place first, because the file name is built from its image number.
    m_record = record;
    FurIcon();
}

void CPannelLevelUpIcon::initLic(int index) {
    m_index = index;
    // The same columns as the furniture icons, one row lower.
    setPosition({53 + kIconPitch * float(index % kPageSize), kLicenceRowY});
}

void CPannelLevelUpIcon::setLicense(engine::Dictionary* record) {
    m_record = record;
    LicIcon();
}

std::string CPannelLevelUpIcon::pictureFile() const {
    // The level's record gives just the licence number; the image name is looked up with it in the
    // licence table. A null name is replaced by an empty text, since a std::string must not be
    // built from null.
    engine::Dictionary* row = ClicenseData::recordAt(intOf(m_record.get(), "LicenseNum"));
    const char* image = row ? PivUtility::valueForKey("ImageName", row) : nullptr;
    return std::string(image ? image : "") + ".png";
}

// --- the window ---

std::pair<int, int> CLevelUpNewItem::pageRange(int page, int count) {
    // Six items make the ranges 0 to 4 and 4 to 6, the end not included. Up to four items are a
    // single page, whatever page is asked for.
    if (count <= kPageSize) return {0, count};
    const int first = page * kPageSize;
    return {first, std::min(count, first + kPageSize)};
}

int CLevelUpNewItem::nextPage(int page, int count) {
    if (count <= kPageSize) return 0;
    // The division rounds up: 6 items give 9 / 4 = 2 pages, 8 give 11 / 4 = 2, and 9 give 12 / 4 =
    // 3. After the last page it goes back to 0, so with 6 items pages 0 and 1 alternate.
    const int pages = (count + kPageSize - 1) / kPageSize;
    return page + 1 >= pages ? 0 : page + 1;
}

// Collects what the new level brings but draws nothing yet; SpriteNewItem does that. The arrays
// have to exist before initNewItemArr runs, because it appends to them, and so does the scene
// pointer, which leads it to the marker lists.
CLevelUpNewItem::CLevelUpNewItem(unsigned oldPopupState) : m_nOldPopupState(oldPopupState) {
    m_pScene = PivUtility::getGameScene();
    schedule(&CLevelUpNewItem::loopCheckTouched);
    m_newFurnitures = engine::Array::create();
    m_newLicenses = engine::Array::create();
    m_furnitureIcons = engine::Array::create();
    m_licenseIcons = engine::Array::create();
    initNewItemArr();
}

CLevelUpNewItem::~CLevelUpNewItem() {
    // The markers belong to the scene and outlive this window. Left in place, they would add up
    // with those of the next level-up.
    for (engine::Array* markers : {m_pScene ? m_pScene->getM_levelUpMarkers() : nullptr,
                                   m_pScene ? m_pScene->getM_levelUpMarkersSub() : nullptr})
        if (markers) markers->removeAllObjects();
}

void CLevelUpNewItem::initNewItemArr() {
    const int level = playerLevel();
    engine::Array* furnitureMarkers = m_pScene ? m_pScene->getM_levelUpMarkers() : nullptr;
    engine::Array* licenceMarkers = m_pScene ? m_pScene->getM_levelUpMarkersSub() : nullptr;
    if (engine::Array* furniture = CFurnitureData::getData()) {
        for (const auto& entry : *furniture) {
            auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
            // Only rows of exactly the level reached are taken, not those of lower levels, and a
            // row whose Block is not 0 is left out.
            if (!row || intOf(row, "Level") != level || intOf(row, "Block") != 0) continue;
            m_newFurnitures->addObject(engine::RefPtr<engine::Object>(row));
            // One marker goes in for each row taken, so the scene's list grows in step with
            // m_newFurnitures.
            if (furnitureMarkers) furnitureMarkers->addObject(engine::String::create("0"));
        }
    }
    if (engine::Array* licences = ClicenseData::getLicensePtr()) {
        for (const auto& entry : *licences) {
            auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
            // Licences pass the same two tests and must have lcType 0 as well.
            if (!row || intOf(row, "Level") != level || intOf(row, "lcType") != 0 || intOf(row, "Block") != 0) continue;
            m_newLicenses->addObject(engine::RefPtr<engine::Object>(row));
            if (licenceMarkers) licenceMarkers->addObject(engine::String::create("0"));
        }
    }
}

void CLevelUpNewItem::SpriteNewItem() {
    if (!m_pScene) return;
    const engine::Size win = engine::Director::shared().getWinSize();
    // Settled before the window is made, since it decides the picture, the height of the title and
    // whether there is a furniture label and row.
    m_bNoFurniture = m_newFurnitures->count() == 0;
    if ((m_pDimmer = PivUtility::initSprite("opacity50", "Image_UI/phone/"))) {
        m_pDimmer->setPosition({win.width / 2, win.height / 2});
        // The dimmer and the window become children of the scene, not of this object. They do not
        // leave with it, so RemoveSpritesFromNewItem has to take them off.
        m_pScene->addChild(m_pDimmer.get(), kDimmerZ);
    }
    m_pWindow = PivUtility::initSprite(m_bNoFurniture ? "popup_main_s" : "popup_main", "Image_UI_popup/phone/levelup/");
    // When the level-up folder has no such picture, the large popup frame is used. With neither
    // there is no parent for labels, button and icons, and the method ends.
    if (!m_pWindow) m_pWindow = PivUtility::initSprite("popup_main", "Image_UI_popup/phone/pop_l/");
    if (!m_pWindow) return;
    engine::Node& window = *m_pWindow;
    const float middle = window.getContentSize().width / 2;
    m_pTitle =
        ui::addLabel(window, "Item baru", {8, m_bNoFurniture ? 175.f : 290.f}, 12, ui::kWhite, ui::Anchor::BottomLeft);
    if (!m_bNoFurniture)
        m_pFurnitureLabel = ui::addLabel(window, "Daftar perabotan baru", {middle, 270}, 12, kListText);
    m_pLicenseLabel = ui::addLabel(window, "Daftar lisensi baru", {middle, 155}, 12, kListText);
    m_pBtnOk = cUIButtonAction::createButton("Image_UI/phone/btn_pink.png", "Konfirmasi", 13, ui::kBrown);
    if (m_pBtnOk) {
        m_pBtnOk->setPosition({159, 33});
        m_pBtnOk->setCallback(this, [this](engine::Object* sender) { onBtn_ok(sender); });
        window.addChild(m_pBtnOk.get(), 2);
    }
    m_pWindow->setPosition({win.width / 2, win.height / 2});
    m_pScene->addChild(m_pWindow.get(), ZOrder::Popup);
    SpriteNewItemIcon();
}

// Makes the icons and leaves them in the arrays, which keep them alive until a poll adds them to
// the window. Furniture and licences have a poll each, so one row can start while the other still
// waits for its pictures.
void CLevelUpNewItem::SpriteNewItemIcon() {
    if (!m_bNoFurniture) {
        for (std::size_t i = 0; i < m_newFurnitures->count(); ++i) {
            auto icon = engine::make<CPannelLevelUpFIcon>();
            icon->initFur(int(i));
            icon->setFurniture(m_newFurnitures->at<engine::Dictionary>(i));
            m_furnitureIcons->addObject(icon);
        }
        schedule(&CLevelUpNewItem::FurnitureDownLoadAction);
    }
    for (std::size_t i = 0; i < m_newLicenses->count(); ++i) {
        auto icon = engine::make<CPannelLevelUpIcon>();
        icon->initLic(int(i));
        icon->setLicense(m_newLicenses->at<engine::Dictionary>(i));
        m_licenseIcons->addObject(icon);
    }
    // An empty row has nothing to wait for and gets no poll.
    if (m_licenseIcons->count() > 0) schedule(&CLevelUpNewItem::LicenseDownLoadAction);
}

void CLevelUpNewItem::FurnitureDownLoadAction(float) {
    for (const auto& icon : *m_furnitureIcons)
        if (!iconReady(icon.get(), true)) return;
    // Stopped before the icons are added, so the row is put on the window and started only once.
    unschedule(&CLevelUpNewItem::FurnitureDownLoadAction);
    // The window may have been closed while pictures were still loading. The icon list is empty
    // then, the loop above lets the poll through, and this test ends it.
    if (!m_pWindow) return;
    for (const auto& icon : *m_furnitureIcons) m_pWindow->addChild(static_cast<engine::Node*>(icon.get()), 3);
    StartFurnitureAction();
}

void CLevelUpNewItem::LicenseDownLoadAction(float) {
    for (const auto& icon : *m_licenseIcons)
        if (!iconReady(icon.get(), false)) return;
    unschedule(&CLevelUpNewItem::LicenseDownLoadAction);
    if (!m_pWindow) return;
    for (const auto& icon : *m_licenseIcons) m_pWindow->addChild(static_cast<engine::Node*>(icon.get()), 3);
    StartLicenseAction();
}

// Gives one page of icons its turn. In the first turn they pop up one after another; in later
// turns the page fades in, stays and fades out together, which takes 1.5 + 1.0 + 1.5 = 4 seconds.
void CLevelUpNewItem::startPage(engine::Array* icons, int page, bool furniture, bool first) {
    const int count = int(icons->count());
    const auto [from, to] = first ? std::pair<int, int>{0, std::min(count, kPageSize)} : pageRange(page, count);
    const float rest = restingScale(furniture);
    for (int i = from; i < to; ++i) {
        engine::Sprite* sprite = iconSprite(icons->objectAt(std::size_t(i)), furniture);
        if (!sprite) continue;
        // An action left over from an earlier turn would go on changing the scale or opacity
        // alongside the new one.
        sprite->stopAllActions();
        std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
        if (first) {
            sprite->setScale(0);
            sprite->setOpacity(255);
            const float retina = PivUtility::isRetinaDisplay() ? 2.f : 1.f;
            // Each icon starts 0.3 seconds after the one before, so the fourth waits 0.9 seconds.
            // It grows past its final size and settles: 0.8 then 0.6, or 1.6 then 1.2 on a retina
            // display.
            steps = {engine::DelayTime::create(0.3f * float(i - from)), engine::ScaleTo::create(0.2f, 0.8f * retina),
                     engine::ScaleTo::create(0.1f, 0.6f * retina)};
        } else {
            sprite->setOpacity(0);
            sprite->setScale(rest);
            steps = {engine::FadeIn::create(1.5f), engine::DelayTime::create(1.0f), engine::FadeOut::create(1.5f)};
        }
        // Only the last icon of the page calls for the next one, so a turn is followed by one turn
        // and not by four. In a first turn of four icons the call comes after 0.9 + 0.3 + 1.0 +
        // 1.5 = 3.7 seconds.
        if (i == to - 1) {
            if (first) {
                steps.push_back(engine::DelayTime::create(1.0f));
                steps.push_back(engine::FadeOut::create(1.5f));
            }
            // The sequence belongs to the sprite and may still run when this window is gone, so
            // the callback checks before it asks for another page.
            engine::WeakPtr<CLevelUpNewItem> weak(this);
            steps.push_back(engine::CallFunc::create([weak, furniture] {
                if (CLevelUpNewItem* window = weak.get())
                    furniture ? window->FurnitureRepeatAction() : window->LicenseRepeatAction();
            }));
        }
        sprite->runAction(engine::Sequence::create(steps).get());
    }
}

void CLevelUpNewItem::StartFurnitureAction() {
    startPage(m_furnitureIcons.get(), 0, true, true);
    // The counter holds the page to show next, not the one on screen. With six icons it becomes 1;
    // with four or fewer it stays 0 and the same page comes back.
    m_nFurniturePage = nextPage(0, int(m_furnitureIcons->count()));
}

void CLevelUpNewItem::StartLicenseAction() {
    startPage(m_licenseIcons.get(), 0, false, true);
    m_nLicensePage = nextPage(0, int(m_licenseIcons->count()));
}

void CLevelUpNewItem::FurnitureRepeatAction() {
    // Called by the last icon of the turn before. The stored page is shown first and the counter
    // moved on afterwards; the other way round a page would be skipped.
    startPage(m_furnitureIcons.get(), m_nFurniturePage, true, false);
    m_nFurniturePage = nextPage(m_nFurniturePage, int(m_furnitureIcons->count()));
}

void CLevelUpNewItem::LicenseRepeatAction() {
    startPage(m_licenseIcons.get(), m_nLicensePage, false, false);
    m_nLicensePage = nextPage(m_nLicensePage, int(m_licenseIcons->count()));
}

void CLevelUpNewItem::loopCheckTouched(float) {
    if (m_pBtnOk) m_pBtnOk->isSelected();
}

void CLevelUpNewItem::onBtn_ok(engine::Object*) {
    // BacktoGamePlay takes this object off its parent, yet its members are still needed for
    // removing the sprites afterwards.
    engine::RefPtr<CLevelUpNewItem> self(this);
    ui::click();
    BacktoGamePlay();
    RemoveSpritesFromNewItem();
}

// Leaves the popup stack and chooses what follows by level: the licence book, a notice or reward
// popup, or the event, daily bonus and tutorial chain.
void CLevelUpNewItem::BacktoGamePlay() {
    engine::RefPtr<CLevelUpNewItem> self(this);
    GameScene* scene = m_pScene;
    GameSceneUI* hud = scene ? scene->getGameUI() : nullptr;
    PopupManager::sharedManager()->popPopup();
    if (hud) hud->setM_isMenuOpened(false);
    const int level = playerLevel();
    // Levels 5, 7, 9 and so on open the licence book. The special levels of the next branch are
    // even and so never end up here.
    if (level > kFirstFreeChoiceLevel && level % 2 == 1) {
        // A book that is already open is closed before onStartLicenses opens it for the new level.
        if (scene && scene->getGamePopupState() == PopupState::Licenses)
            if (GameSceneLicenses* book = scene->getM_isGameLicenses()) book->BackToGamePlay();
        if (scene) scene->onStartLicenses(true, 0, 0);
        PivUtility::setGamePopupState(int(PopupState::Licenses), true, true);
    } else if (level == 6 || level == 12 || level == 16) {
        if (level == 6 && hud) hud->TutorialNoticeState();
        if (level == 12) PopupManager::sharedManager()->pushPopupOneButton(OneButton::CashReward);
        if (level == 16) PopupManager::sharedManager()->pushPopupOneButton(OneButton::GoldReward);
        // The level-up took the menu's touches away; they come back here too.
        if (hud) hud->addMainMenuTouchDelegate();
    } else {
        PivGameData* data = PivGameData::sharedData();
        const bool eventPending = data->getM_eventPromotion() != 0;
        bool dailySent = false;
        // With an event promotion pending, this branch neither gives the menu its touches back nor
        // checks the daily bonus.
        if (!eventPending) {
            if (hud) hud->addMainMenuTouchDelegate();
            dailySent = data->checkDailyBonus();
        }
        const int step = tutorialStepOfLevel(level);
        // The event or the daily bonus goes first, so the level's step is only noted in the scene,
        // for example step 10 at level 3. A level without a step leaves the noted one as it is.
        if (eventPending || dailySent) {
            if (step && scene) scene->setM_isCurrTutorialStep(unsigned(step));
        } else if (scene && scene->getM_isTutorialModeReady()) {
            // This case works with the step noted in the scene, not with the level's own. The
            // panel is fetched again below, because it may not have existed before
            // onStartTutorial.
            if (!scene->getM_isPannelTutorial()) scene->onStartTutorial();
            PivSendData::callUpdateTutorialSetp(scene->getM_isCurrTutorialStep());
            scene->setM_isTutorialMode(true);
            if (CPannelTutorial* tutorial = scene->getM_isPannelTutorial()) {
                tutorial->setM_isTutorialStep(int(scene->getM_isCurrTutorialStep()));
                tutorial->TutorialSprites();
            }
            // While a one-button popup is up, the ready flag stays set and is not used up by this
            // pass.
            if (scene->getGamePopupState() != PopupState::OneButtonPopup) scene->setM_isTutorialModeReady(false);
        } else if (scene && level <= kLastTutorialLevel && step) {
            // With nothing pending and no tutorial marked ready, levels 2, 3 and 4 start their own
            // steps 6, 10 and 17 directly. Level 1 has step 0 and starts none.
            scene->setM_isTutorialMode(true);
            if (!scene->getM_isPannelTutorial()) scene->onStartTutorial();
            if (CPannelTutorial* tutorial = scene->getM_isPannelTutorial()) {
                tutorial->setM_isTutorialStep(step);
                tutorial->TutorialSprites();
            }
        }
    }
    unschedule(&CLevelUpNewItem::loopCheckTouched);
    // The test covers a window that has no parent by this time.
    if (getParent()) removeFromParentAndCleanup(true);
}

// Takes down everything SpriteNewItem and SpriteNewItemIcon put up. A second call does no harm:
// the arrays are emptied but kept, and the pointers are tested before use.
void CLevelUpNewItem::RemoveSpritesFromNewItem() {
    for (const auto& icon : *m_furnitureIcons)
        if (auto* node = dynamic_cast<CPannelLevelUpFIcon*>(icon.get())) node->removeSpritesFurniture();
    for (const auto& icon : *m_licenseIcons)
        if (auto* node = dynamic_cast<CPannelLevelUpIcon*>(icon.get())) node->removeSprites();
    // The loop runs over the addresses of the two members, so that the reset at its end clears the
    // members themselves and not copies.
    for (auto* part : {&m_pWindow, &m_pDimmer}) {
        if (*part && (*part)->getParent()) (*part)->removeFromParentAndCleanup(true);
        *part = nullptr;
    }
    m_pTitle = m_pFurnitureLabel = m_pLicenseLabel = nullptr;
    m_pBtnOk = nullptr;
    m_furnitureIcons->removeAllObjects();
    m_licenseIcons->removeAllObjects();
    m_newFurnitures->removeAllObjects();
    m_newLicenses->removeAllObjects();
}
