// The decoration controller's life: creation, the mode's own buttons and money bar, the switch between list
// and map, the end of a touch and leaving the mode.
#include "decoration/mode/GameSceneDeco.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/CursorPrevObject.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "quests/CPannelTutorial.h"
#include "rewards/boxes/CPannelMBox.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Widgets.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

// Runs the decoration controller from creation to exit. The scene's relocate flag picks one of two
// sets of screen buttons, and in interior mode setPopupCategoryLocation switches between list and
// map, changing icons and tutorial step along with it. Ended touches pass through a fixed chain:
// pending download, open question, list in front, popularity points, ring, selected piece, and
// finally the mode's own buttons. Sprites and labels are children of the scene but are also held
// here, so the controller has to take them off itself. Paths that may end the mode hold a
// reference to the controller while they run.
constexpr const char* kDecoFolder = "Image_UI_ShopDeco/phone/";
constexpr const char* kUIFolder = "Image_UI/phone/";
constexpr const char* kFont = "meiryob_0.ttf";
constexpr float kLabelSize = 11;
constexpr engine::Color3B kLabelColour{119, 57, 72};
constexpr engine::Point kLabelOffset{25, 9};
// Room a count of the money bar leaves before the cash coin or the bar's end, and the height of its box, points.
constexpr float kCountGap = 3;
constexpr float kBarCoinRoom = 20;  // from the coins' foot on the money bar up to the screen's top
constexpr float kCountBoxHeight = 18;
constexpr float kButtonMargin = 40;
constexpr float kPressedScale = 1.1f;
constexpr int kTutorialStepOfList = 12;
constexpr int kTutorialStepOnMap = 13;
constexpr unsigned char kOpaque = 255;

// Walks from the scene to the popularity points and gives null as soon as a link is absent, so
// callers test just the result.
DecoPopPoint* popPoint(GameScene* scene) {
    DecoPop* pop = scene ? scene->getM_decoPop() : nullptr;
    return pop ? pop->getM_decoPopPoint() : nullptr;
}

void showBox(GameScene* scene) {
    if (CPannelMBox* box = scene ? scene->getM_pannelMBox() : nullptr) box->showBoxUI();
}

}  // namespace

GameSceneDeco::GameSceneDeco() = default;

GameSceneDeco::~GameSceneDeco() {
    // The icons are children of the scene and would not go away with the controller's own
    // references.
    removeBottomMenuIcons();
    m_arrFurnituresToDelete = nullptr;
    m_arrDeleteObject = nullptr;
    m_arrPurchaseItem = nullptr;
    m_decoProcess = nullptr;
}

bool GameSceneDeco::init(CIsometricMap* map) {
    m_isometricMap = map;
    m_gameScene = PivUtility::getGameScenePtr();
    // Has to come before the icons are made, because it stores the window size from which the
    // interior buttons and bar are placed.
    initVariable();
    if (m_gameScene && m_gameScene->getM_isRelocateMode())
        initRelocateModeIcons();
    else
        initBottomMenuIcons();
    auto process = engine::make<GameSceneDecoProcess>();
    // The helper is kept only if its init succeeds, while this init still returns true. That is
    // why the code below tests m_decoProcess before using it.
    if (process->init(this)) m_decoProcess = process;
    if (DecoPopPoint* points = popPoint(m_gameScene)) points->addSignToNotAccessableFurniture();
    return true;
}

void GameSceneDeco::initVariable() {
    // Clears the references to the popups, cursors and dragged item without taking anything off
    // the scene, so this is meant for a fresh controller, not for leaving the mode.
    m_popupTwoButton = nullptr;
    m_winSize = engine::Director::shared().getWinSize();
    m_isTouching = false;
    m_pointTouchBegan = {0, 0};
    m_isItemDragging = false;
    m_itemClass = PlaceClass::Object;
    m_itemObjectNum = 0;
    m_isPlaceable = false;
    m_gapTileAndTouchBegan = {0, 0};
    m_popupCategoryLocation = DecoLocation::List;
    m_popupState = DecoPopup::None;
    m_popupAction = DecoAction::Buy;
    m_decoPopup = nullptr;
    m_circleCursor = nullptr;
    m_prevObjectCursor = nullptr;
    m_dragItem = nullptr;
    m_idxBuyingItem = kNoBuyingItem;
    m_arrFurnituresToDelete = engine::Array::create();
    m_arrDeleteObject = engine::Array::create();
    m_arrPurchaseItem = engine::Array::create();
    m_isFurnitureMovedOrSpin = false;
    m_bResourceDownload = false;
}

void GameSceneDeco::initBottomMenuIcons() {
    if (!m_gameScene) return;
    const float height = m_winSize.height;
    m_spDecoBack = PivUtility::makeSprite("deco_back", kDecoFolder, {0, 0}, {0, 0});
    m_spClose = PivUtility::makeSprite("btn_x", kUIFolder, {m_winSize.width - 40, 10}, {0, 0});
    m_spTopBack = PivUtility::makeSprite("top_back", kUIFolder, {0, height - 26}, {0, 0});
    m_spGold = PivUtility::makeSprite("gold", kUIFolder, {6, height - 20}, {0, 0});
    m_spCash = PivUtility::makeSprite("cash", kUIFolder, {97, height - 20}, {0, 0});
    // The coins stand on the bar 20 points under the screen's top: drawn no taller than that room, they stay on the
    // screen (the coin pictures of the shop's other buttons are 24 points high).
    for (auto* coin : {m_spGold.get(), m_spCash.get()})
        if (coin && coin->getContentSize().height > kBarCoinRoom)
            coin->setScale(kBarCoinRoom / coin->getContentSize().height);
    for (auto* sprite : {m_spDecoBack.get(), m_spClose.get(), m_spTopBack.get(), m_spGold.get(), m_spCash.get()}) {
        if (!sprite) continue;
        // Everything is created hidden, and the switch between list and map decides what is shown.
        sprite->setVisible(false);
        m_gameScene->addChild(sprite, kButtonZ);
    }
    initBottomLabelTTF();
}

void GameSceneDeco::initBottomLabelTTF() {
    // Both coins are needed even for the gold count, since the cash coin's position marks where
    // that count must end. Relocate mode has no money bar.
    if (!m_gameScene || m_gameScene->getM_isRelocateMode() || !m_spGold || !m_spCash) return;
    PivGameData* data = PivGameData::sharedData();
    // Each count has the room from its place to what follows it on the bar, the cash coin or the bar's end, and
    // a large one is written smaller to fit it rather than run into that.
    auto label = [this](engine::RefPtr<engine::LabelTTF>& target, const std::string& text, engine::Sprite* icon,
                        float end) {
        // Box and position are worked out only when the label is first made; later calls just
        // refit the text. For gold, the coin at x 6 plus the offset 25 puts the text at 31, and
        // the cash coin at 97 less the gap of 3 leaves a box 63 points wide. The max keeps the
        // width from going negative on a very short bar.
        if (!target) {
            const engine::Point at = icon->getPosition() + kLabelOffset;
            const engine::Size box{std::max(end - kCountGap - at.x, 0.0f), kCountBoxHeight};
            target = engine::LabelTTF::create("", kFont, kLabelSize, box, engine::TextHAlignment::Left,
                                              engine::TextVAlignment::Center);
            target->setAnchorPoint({0, 0.5f});
            target->setColor(kLabelColour);
            target->setPosition(at);
            target->setVisible(false);
            m_gameScene->addChild(target.get(), kButtonZ);
        }
        ui::fitText(*target, text, kLabelSize);
    };
    const float barEnd =
        m_spTopBack ? m_spTopBack->getPosition().x + m_spTopBack->getContentSize().width : m_winSize.width;
    label(m_labelGold, MakeStr("%lld", static_cast<long long>(data->getM_gold())), m_spGold.get(),
          m_spCash->getPosition().x);
    label(m_labelCash, MakeStr("%d", int(data->getM_cash())), m_spCash.get(), barEnd);
}

// Unlike the interior icons, these are visible at once, because relocate mode has no list to
// switch from.
void GameSceneDeco::initRelocateModeIcons() {
    if (!m_gameScene) return;
    const engine::Size screen = PivUtility::getScreenSize();
    m_spRelocateTip = PivUtility::makeSprite("tip", kDecoFolder, {0, 0}, {0, 0});
    m_spRelocateClose = PivUtility::makeSprite("btn_x", kUIFolder, {screen.width - 40, 10}, {0, 0});
    if (m_spRelocateTip) m_gameScene->addChild(m_spRelocateTip.get(), kButtonZ);
    if (m_spRelocateClose) m_gameScene->addChild(m_spRelocateClose.get(), kButtonZ);
}

void GameSceneDeco::showBottomMenuIcons() {
    // The scene may have dropped its children behind the controller's back.
    if (!m_spDecoBack || !m_spDecoBack->getParent()) {
        // The old sprites and labels are let go first, since initBottomMenuIcons overwrites the
        // references to the sprites.
        removeBottomMenuIcons();
        initBottomMenuIcons();
    }
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_spDecoBack.get()), static_cast<engine::Node*>(m_spClose.get()),
          static_cast<engine::Node*>(m_spTopBack.get()), static_cast<engine::Node*>(m_spGold.get()),
          static_cast<engine::Node*>(m_spCash.get()), static_cast<engine::Node*>(m_labelGold.get()),
          static_cast<engine::Node*>(m_labelCash.get())})
        if (node) node->setVisible(true);
}

// Takes away only the back and close buttons. The bar, coins and counts are switched on, so the
// money stays in view while the list is in front.
void GameSceneDeco::hideBottomMenuIcons() {
    if (m_spDecoBack) m_spDecoBack->setVisible(false);
    if (m_spClose) m_spClose->setVisible(false);
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_spTopBack.get()), static_cast<engine::Node*>(m_spGold.get()),
          static_cast<engine::Node*>(m_spCash.get()), static_cast<engine::Node*>(m_labelGold.get()),
          static_cast<engine::Node*>(m_labelCash.get())})
        if (node) node->setVisible(true);
}

void GameSceneDeco::removeBottomMenuIcons() {
    ui::drop(m_spDecoBack);
    ui::drop(m_spClose);
    ui::drop(m_spTopBack);
    ui::drop(m_spGold);
    ui::drop(m_spCash);
    ui::drop(m_labelGold);
    ui::drop(m_labelCash);
}

void GameSceneDeco::removeRelocateIcons() {
    ui::drop(m_spRelocateTip);
    ui::drop(m_spRelocateClose);
}

// Does the whole switch, whereas setM_popupCategoryLocation only stores the value. Any location
// other than List is handled as the map.
void GameSceneDeco::setPopupCategoryLocation(unsigned location) {
    m_popupCategoryLocation = location;
    GameSceneDecoList* list = m_gameScene ? m_gameScene->getM_gameDecoList() : nullptr;
    if (location != DecoLocation::List) {
        if (list) list->hideMenuIcons();
        showBottomMenuIcons();
        // Going to the map moves the tutorial from step 12 to 13, and only from 12, so repeated
        // switches do not advance it again.
        CPannelTutorial* tutorial = m_gameScene ? m_gameScene->getM_isPannelTutorial() : nullptr;
        if (m_gameScene && m_gameScene->getM_isTutorialMode() && tutorial &&
            tutorial->getM_isTutorialStep() == kTutorialStepOfList) {
            tutorial->setM_isTutorialStep(kTutorialStepOnMap);
            tutorial->TutorialSprites();
        }
        return;
    }
    // A piece still being dragged has no place once the list is in front, so it is dropped before
    // the list's icons return.
    removeDragItem();
    if (list) list->showMenuIcons();
    hideBottomMenuIcons();
    setFurnitureBallon(true);
}

void GameSceneDeco::touchEnded(engine::Point point, int touchCount, int touchId) {
    // Keeps the controller alive to the end of the method, because a button handled below can end
    // the mode.
    engine::RefPtr<GameSceneDeco> self(this);
    // During a download only the mode's own buttons react, so the player can still go back or
    // close while the piece itself is left alone.
    if (m_bResourceDownload) {
        touchEndedBottomUI(point);
        return;
    }
    if (m_popupState != DecoPopup::None) {
        engine::log(">> GameSceneDeco::touchEnded end #1");
        return;
    }
    if (m_popupCategoryLocation == DecoLocation::List) return;
    // Popularity points get the touch only while no ring is up; with a ring, the touch goes on to
    // the piece.
    if (!m_circleCursor)
        if (DecoPopPoint* points = popPoint(m_gameScene); points && points->touchPopPointEnded(point)) return;
    if (touchId == 0 && touchCount == 1 && isCursorTouchEnable() && m_circleCursor->touchEndedCursorButton(point))
        return;
    m_isTouching = false;
    // A clicked piece or tile that is not yet set down is relocated first. The selection is then
    // fully reset only if no ring remains around it.
    if (m_isometricMap && (m_isometricMap->getM_isFurnitureclicked() || m_isometricMap->getM_tileClicked())) {
        if (!m_isometricMap->getM_furnitureSetState()) relocateSelectedFurniture();
        if (!m_circleCursor) resetSelectedFurnitureComplete();
    }
    // The buttons come after the piece has been dealt with, and a touch they consume must not go
    // on to the selection reset below.
    if (touchEndedBottomUI(point)) return;
    if (!m_gameScene) return;  // the close button may have ended the mode
    const int selected = m_isometricMap ? m_isometricMap->getM_selectedFurnitureID() : -1;
    if (CFurnitureMng::sharedMng()->getFurnitureKind(selected) != FurnitureKind::WallPanel) resetSelectedFurniture();
}

// Returns true when a button used up the touch, and false lets the caller go on with it. Relocate
// mode looks only at its own close button, which saves the layout through
// touchEndedButtonCompleteDP.
bool GameSceneDeco::touchEndedBottomUI(engine::Point point) {
    engine::RefPtr<GameSceneDeco> self(this);
    GameScene* scene = m_gameScene;
    if (!scene) return false;
    if (scene->getM_isRelocateMode()) {
        if (!m_spRelocateClose || !PivUtility::getRectInScale(m_spRelocateClose.get(), kButtonMargin).contains(point))
            return false;
        ui::click();
        if (m_isometricMap) m_isometricMap->setSelectedFurnitureOpacity(kOpaque);
        if (DecoPopPoint* points = popPoint(scene)) points->hideUI();
        showBox(scene);
        setFurnitureBallon(true);
        touchEndedButtonCompleteDP();
        return true;
    }
    // In the tutorial, the interior close and back buttons do not respond, so the player cannot
    // leave the guided steps through them.
    if (scene->getM_isTutorialMode()) return false;
    if (m_spClose) m_spClose->setScale(1.0f);
    if (m_spClose && PivUtility::getRect(m_spClose.get(), kButtonMargin).contains(point)) {
        ui::click();
        // A piece that has not been bought yet is cancelled before the mode is left.
        if (isBeforeBuyItem() && m_decoProcess) m_decoProcess->processAfterCancelButton();
        if (m_isometricMap) m_isometricMap->setSelectedFurnitureOpacity(kOpaque);
        if (DecoPopPoint* points = popPoint(scene)) points->hideUI();
        showBox(scene);
        // Holds the list for the length of the call, as leaving the mode may release it.
        engine::RefPtr<GameSceneDecoList> list(scene->getM_gameDecoList());
        if (list) list->BackToGamePlay();
        return true;
    }
    if (m_spDecoBack && PivUtility::getRectInScale(m_spDecoBack.get()).contains(point)) {
        // While a ring is up the back button is inactive, and the touch is reported as not
        // consumed.
        if (m_circleCursor) return false;
        backToTheList();
        return true;
    }
    return false;
}

void GameSceneDeco::backToTheList() {
    engine::RefPtr<GameSceneDeco> self(this);
    GameScene* scene = m_gameScene;
    if (!scene) return;
    // The cancel comes first, while the controller is still on the map side and the buying index
    // is still set; the calls after it clear both.
    if (m_decoProcess) m_decoProcess->processAfterCancelButton();
    setPopupCategoryLocation(DecoLocation::List);
    resetIdxBuyingItem();
    removePrevObjectCursor();
    if (DecoPopPoint* points = popPoint(scene)) points->hideUI();
    if (GameSceneDecoList* list = scene->getM_gameDecoList()) list->initLabelTTF();
    setFurnitureBallon(true);
}

// With a ring up, only a touch that began inside it holds the map still, so a player can scroll by
// touching outside the ring even while carrying a piece. Without a ring, a dragged piece always
// holds the map. The list in front or an open question blocks scrolling in every case.
bool GameSceneDeco::isDisableMapTileMove() {
    if (m_popupCategoryLocation == DecoLocation::List) return true;
    if (m_dragItem && (!m_circleCursor || m_circleCursor->getM_isTouchedInCircle())) return true;
    if (!m_dragItem && m_circleCursor && m_circleCursor->getM_isTouchedInCircle()) return true;
    return m_popupState != DecoPopup::None;
}

// Takes the member by reference so that it can clear it, and does nothing when there is no popup.
void GameSceneDeco::dropPopup(engine::RefPtr<PopupTwoButton>& popup) {
    if (!popup) return;
    popup->removePopupWindow();
    if (m_gameScene) m_gameScene->removeChildByTag(kTwoButtonTag, true);
    popup = nullptr;
}

void GameSceneDeco::exitDecoMode() {
    // releaseDeco below gives up the scene's hold on this controller, so a local reference has to
    // keep it alive until the method returns.
    engine::RefPtr<GameSceneDeco> self(this);
    GameScene* scene = m_gameScene;
    if (m_decoPopup) {
        if (PopupTwoButton* window = m_decoPopup->getM_pPopup()) window->removePopupWindow();
        if (scene) scene->removeChildByTag(kTwoButtonTag, true);
        m_decoPopup = nullptr;
    }
    dropPopup(m_popupTwoButton);
    // The question is gone, so its state must go too, or the cancel below would wait for it.
    m_popupState = DecoPopup::None;
    if (!scene) return;
    // Relocate mode has no decoration list, so there is no scroll to take away.
    if (!scene->getM_isRelocateMode())
        if (GameSceneDecoList* list = scene->getM_gameDecoList()) list->RemoveScroll();
    // A piece caught in the middle of a move is settled before anything is cancelled or saved.
    if (m_isometricMap && (m_isometricMap->getM_isFurnitureclicked() || m_isometricMap->getM_tileClicked()) &&
        !m_isometricMap->getM_furnitureSetState())
        relocateSelectedFurniture();
    if (isBeforeBuyItem() && m_decoProcess) m_decoProcess->processAfterCancelButton();
    // With the list in front, BackToGamePlay does the leaving. The layout save and the release
    // below are reached only from the map.
    if (m_popupCategoryLocation == DecoLocation::List) {
        engine::RefPtr<GameSceneDecoList> list(scene->getM_gameDecoList());
        if (list) list->BackToGamePlay();
        return;
    }
    if (m_isometricMap) m_isometricMap->setSelectedFurnitureOpacity(kOpaque);
    if (DecoPopPoint* points = popPoint(scene)) points->hideUI();
    // The layout is saved while the scene still has its controller, so this must stay ahead of
    // releaseDeco.
    touchEndedButtonCompleteDP();
    scene->releaseDeco();
    scene->setM_isInteriorMode(false);
}

void GameSceneDeco::setM_decoPopup(GameSceneDecoPopup* popup) {
    m_decoPopup = popup;
}

void GameSceneDeco::setM_popupTwoButton(PopupTwoButton* popup) {
    m_popupTwoButton = popup;
}

// Records what is being placed and marks it as dragged, but creates no sprite and leaves
// m_isPlaceable alone; the preview cursor sets that itself right after this call.
void GameSceneDeco::setNewItem(unsigned objectNum, unsigned size, unsigned itemClass) {
    m_itemObjectNum = objectNum;
    m_itemSize = size;
    m_itemClass = itemClass;
    m_isItemDragging = true;
}

int GameSceneDeco::getM_selectedFurnitureType() {
    // Ids of 0 or less mean that nothing on the map is selected. Then, or when the type lookup
    // gives a negative number, the item picked from the list answers instead.
    if (m_isometricMap && m_isometricMap->getM_selectedFurnitureID() > 0) {
        const int type = CFurnitureMng::sharedMng()->getCFurnitureType(m_isometricMap->getM_selectedFurnitureID());
        if (type >= 0) return type;
    }
    return int(m_itemObjectNum);
}
