// Picking an item from the decoration list: the tapped cell, the level and slot checks, the hand-over to the
// controller and the loading (or download) of the item's map picture.
#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/list/ShopItem.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "map/CFurnitureData.h"
#include "map/CIsometricMap.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Turns a tap at a screen point into a piece the decoration controller carries. The tap finds one
// cell, its catalogue row decides which slot limit applies, and the row's object number goes to
// the matching select call of the controller. The controller then holds the item, and its map
// picture is loaded at once or after a download whose callbacks end in the two finish methods.
// Those methods read the item back from the controller, so it must still be in decoration mode
// when they run. The controller's download flag is raised while a picture is awaited.
constexpr const char* kLimitSound = "Sound/Mobile_notice01.mp3";
constexpr int kMaxSewing = 7, kMaxHangers = 7, kMaxMannequins = 7, kMaxDressRooms = 5;

}  // namespace

void GameSceneDecoListSub::initWithScene(GameScene* scene) {
    engine::log(">> GameSceneDecoListSub::initWithScene()");
    m_pGameScene = scene;
    m_winSize = engine::Director::shared().getWinSize();
    m_pendingDownloads = 0;
    m_pSoundManager = PivSoundManager::sharedData();
}

// Answers true when one more piece may not be placed, after telling the player why. The absolute
// maximum is tested first, so a full shop gets the plain notice and no offer of a slot. With 7 as
// maximum and 4 slots owned, 3 placed pieces pass, 4 bring up the slot popup and 7 bring the
// notice. The log line must take two integers, placed and owned.
bool GameSceneDecoListSub::isLimitOver(int placed, int maximum, int owned, unsigned action, const char* logLine) {
    engine::log(logLine, placed, owned);
    if (placed == maximum) {
        PivSoundManager::sharedData()->PlaySoundEffec(kLimitSound);
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::CannotRearrange);
        return true;
    }
    if (unsigned(placed) < unsigned(owned)) return false;
    GameSceneDeco* deco = m_pGameScene ? m_pGameScene->getM_gameDeco() : nullptr;
    // Without a controller there is nothing to show the slot popup with, but the limit still
    // holds, so the pick is refused.
    if (!deco) return true;
    deco->setM_popupState(DecoPopup::SlotNotice);
    deco->setM_popupAction(action);
    deco->generatePopupBuySellWithItemInfo(nullptr);
    // The notice is one of the popup stack's, whose OK does not always hand the state back; nothing of
    // decoration mode waits for it, so the controller stays usable.
    deco->setM_popupState(DecoPopup::None);
    return true;
}

bool GameSceneDecoListSub::isLimitOverSewingMachine() {
    CIsometricMap* map = m_pGameScene ? m_pGameScene->getM_isometricManager() : nullptr;
    // A missing map counts as nothing placed, so the check then passes as long as at least one
    // slot is owned. The other three checks do the same.
    return isLimitOver(map ? map->getSewingCount() : 0, kMaxSewing, PivGameData::sharedData()->getM_slotSewing(),
                       DecoAction::SlotSewing, ">> Machine limit (%d/%d)");
}

bool GameSceneDecoListSub::isLimitOverDressRoom() {
    CIsometricMap* map = m_pGameScene ? m_pGameScene->getM_isometricManager() : nullptr;
    return isLimitOver(map ? map->getDressRoomCount() : 0, kMaxDressRooms,
                       PivGameData::sharedData()->getM_slotDressRoom(), DecoAction::SlotDressRoom,
                       ">> DressRoom limit (%d/%d)");
}

bool GameSceneDecoListSub::isLimitOverHanger() {
    CIsometricMap* map = m_pGameScene ? m_pGameScene->getM_isometricManager() : nullptr;
    return isLimitOver(map ? map->getHangerCount() : 0, kMaxHangers, PivGameData::sharedData()->getM_slotHanger(),
                       DecoAction::SlotHanger, ">> Hanger limit (%d/%d)");
}

bool GameSceneDecoListSub::isLimitOverMannequin() {
    CIsometricMap* map = m_pGameScene ? m_pGameScene->getM_isometricManager() : nullptr;
    return isLimitOver(map ? map->getMannequinCount() : 0, kMaxMannequins,
                       PivGameData::sharedData()->getM_slotMannequin(), DecoAction::SlotMannequin,
                       ">> Mannequin limit (%d/%d)");
}

// Chooses the kind under which the map loads a picture; the first match wins, so the order
// matters. A rug is answered as plain before the door, window and wall categories are looked at,
// and the item class passed in is used only when no test matches. Without a scene or catalogue the
// hanger test is skipped and the later tests decide.
int GameSceneDecoListSub::mapKindOf(unsigned objectNum, unsigned itemClass) {
    const int category = CFurnitureData::getListKind(int(objectNum));
    if (category == CatalogueKind::DressingRoom) return FurnitureKind::FittingRoom;
    GameScene* scene = PivUtility::getGameScenePtr();
    CPannelDP* catalogue = scene ? scene->getM_pannelDP() : nullptr;
    if (catalogue && catalogue->isHangerWithObjectType(objectNum)) return FurnitureKind::Hanger;
    if (CFurnitureData::isRug(int(objectNum))) return FurnitureKind::Plain;
    if (category == CatalogueKind::Door) return FurnitureKind::Door;
    if (category == CatalogueKind::Window) return FurnitureKind::Window;
    if (category == CatalogueKind::Wall) return FurnitureKind::WallPanel;
    return int(itemClass);
}

void GameSceneDecoListSub::touchEndedDecoListSubWithLocation(engine::Point point) {
    GameScene* scene = m_pGameScene;
    GameSceneDecoList* list = scene ? scene->getM_gameDecoList() : nullptr;
    cUICustomScroll* scroll = list ? list->getScroller() : nullptr;
    GameSceneDeco* deco = scene ? scene->getM_gameDeco() : nullptr;
    if (!scroll || scroll->getItemCount() == 0 || !deco) return;
    // Holds the controller for the whole pick, since the calls below change popups and modes and
    // could drop another owner's reference.
    engine::RefPtr<GameSceneDeco> keep(deco);
    CPannelDP* catalogue = scene->getM_pannelDP();
    CPannelTutorial* tutorial = scene->getM_isPannelTutorial();
    const bool tutorialStep = scene->getM_isTutorialMode() && tutorial && tutorial->getM_isTutorialStep() != 0;
    engine::Sprite* picked = nullptr;
    for (int i = 0; i < scroll->getItemCount() && !picked; ++i) {
        // During a tutorial step only the first cell answers, so the player can't pick a different
        // item from the one at the front.
        if (tutorialStep && i != 0) break;
        auto* cell = dynamic_cast<ShopItem*>(scroll->getItemIdx(i));
        if (!cell || cell->m_isUnloaded) continue;
        const int answer = cell->touchEndedWithLocation(point);
        // A sale opens its question but leaves nothing picked, so the method ends after the loop
        // without touching the placement. The state and action are set before the popup is
        // generated.
        if (answer == ShopItem::kSell) {
            deco->setM_popupState(DecoPopup::BuySell);
            deco->setM_popupAction(DecoAction::Sell);
            deco->generatePopupBuySellWithItemInfo(cell->getM_itemInfo());
        } else if (answer == ShopItem::kPicture) {
            // A cell above the player's level is passed over silently: level 10 required at server
            // level 9 picks nothing, at level 10 it goes on.
            if (int(cell->getM_requiredLevel()) > WZUserData::sharedWZUserData()->getServerLevel()) continue;
            engine::Sprite* icon = cell->getM_icon() ? cell->getM_icon()->getIcon() : nullptr;
            if (!icon) continue;
            if (catalogue) catalogue->m_selectedIdx = cell->getM_index();
            ui::click();
            picked = icon;
        }
    }
    if (!picked || !catalogue) return;
    engine::RefPtr<engine::Array> selection = catalogue->IsButtonState_item();
    // The row is held by its own reference because it is still read after the calls that switch
    // the mode and make the drag item.
    engine::RefPtr<engine::Dictionary> row(selection ? selection->at<engine::Dictionary>(0) : nullptr);
    if (!row) return;
    const int kind = PivUtility::valueForKeyInt("Kind", row.get());
    const int functional = PivUtility::valueForKeyInt("Functional", row.get());
    bool limited = false;
    // The slot checks run before any mode change, so a refusal leaves the list open as it was. Of
    // the mannequins only those with "Functional" 1 use up a slot; those with 0 are picked without
    // a check.
    if (kind == CatalogueKind::SewingMachine)
        limited = isLimitOverSewingMachine();
    else if (kind == CatalogueKind::DressingRoom)
        limited = isLimitOverDressRoom();
    else if (kind == CatalogueKind::Hanger)
        limited = isLimitOverHanger();
    else if (kind == CatalogueKind::Mannequin && functional == 1)
        limited = isLimitOverMannequin();
    if (limited) {
        // Clears the catalogue's pick, as the accepted path also does once the controller has the
        // item.
        catalogue->InitVar();
        return;
    }
    // Runs only for a pick made while the list is in front. Both the panel and its scroll list
    // leave the touch dispatcher, otherwise they would go on taking touches meant for the map.
    if (deco->getM_popupCategoryLocation() == int(DecoLocation::List)) {
        deco->setPopupCategoryLocation(DecoLocation::Map);
        if (DecoPop* pop = scene->getM_decoPop())
            if (DecoPopPoint* points = pop->getM_decoPopPoint()) points->showUI();
        auto& touches = engine::Director::shared().getTouchDispatcher();
        touches.removeDelegate(static_cast<engine::TargetedTouchDelegate*>(list));
        touches.removeDelegate(static_cast<engine::TargetedTouchDelegate*>(scroll));
        scene->setGamePopupState(PopupState::Playing, false, true);
    }
    deco->generateDragItem(picked);
    const unsigned n = PivUtility::valueForKeyUInt("ObjectNum", row.get());
    const int tiles = PivUtility::valueForKeyInt("Tile", row.get());
    if (kind == CatalogueKind::SewingMachine) {
        deco->selectSewingMachine(n);
    } else if (kind == CatalogueKind::FloorTile) {
        deco->selectTile(n);
    } else if (kind == CatalogueKind::Mannequin) {
        // Both sorts of mannequin share one catalogue kind, so "Functional" separates them here.
        // For the remaining kinds the "Tile" value chooses between the small and the big
        // selection, with walls split off from the small ones.
        if (functional == 1)
            deco->selectMannequin(n);
        else if (functional == 0)
            deco->selectMannequinWall(n);
    } else if (tiles == 1) {
        if (kind == CatalogueKind::Wall)
            deco->selectWall(n);
        else
            deco->selectSmallSizeObject(n);
    } else if (tiles == 2) {
        deco->selectBigSizeObject(n);
    }
    deco->setM_isPlaceable(true);
    catalogue->InitVar();
    deco->createPrevObjectCursor();
    CIsometricMap* map = scene->getM_isometricManager();
    if (kind == CatalogueKind::Mannequin && functional == 1 && map) {
        const engine::Point window = map->getMannequinBottomPosition();
        // A zero in either coordinate is taken as no position found, and then no object is
        // generated in advance.
        if (window.x != 0 && window.y != 0) deco->generateObject({0, 0}, int(window.x), int(window.y), true);
    }
    if (!map) return;
    // Class and number are read back from the controller, because the select call above, not the
    // row's "Kind", settles what is being placed. Mannequins need no picture from here and leave
    // at once.
    const unsigned itemClass = deco->getM_itemClass();
    const unsigned item = deco->getM_itemObjectNum();
    if (itemClass == PlaceClass::Mannequin) return;
    // The download can outlast this node. The callbacks hold only a weak reference, so a late one
    // finds nothing to lock and does nothing.
    engine::WeakPtr<GameSceneDecoListSub> weak(this);
    if (itemClass == PlaceClass::FloorTile) {
        const bool downloading = map->loadTileResourceDownload(int(item), false, this, [weak] {
            if (auto self = weak.lock()) self->finishDownloadIconResourceTile();
        });
        if (!downloading) map->loadTile(int(item));
        deco->setM_bResourceDownload(downloading);
        return;
    }
    const int mapKind = mapKindOf(item, itemClass);
    const int image = CFurnitureData::getImgNum(int(item));
    const int size = CFurnitureData::getItemSize(int(item));
    // The answer is the number of pictures still to come. Zero means all are present and the piece
    // can be loaded and shown now; otherwise the finish method does the same two steps after the
    // last callback.
    m_pendingDownloads = map->loadFurnitureDownloadResource(mapKind, int(item), image, size, false, this, [weak] {
        if (auto self = weak.lock()) self->finishDownloadIconResourceFurniture();
    });
    if (m_pendingDownloads != 0) {
        deco->setM_bResourceDownload(true);
    } else {
        map->loadFurniture(mapKind, int(item), image, size);
        deco->setM_bResourceDownload(false);
        deco->placeTakenPieceInView();
    }
}

// Guards the download callbacks: the player may have left decoration mode or changed scene in the
// meantime. The current scene must be the very one this node was made for.
bool GameSceneDecoListSub::inDecorationMode() const {
    GameScene* scene = PivUtility::getGameScenePtr();
    return PivUtility::IsGamePlaying() && scene && scene == m_pGameScene &&
           scene->getGameState() == GameState::Decoration && scene->getM_isInteriorMode();
}

void GameSceneDecoListSub::finishDownloadIconResourceFurniture() {
    if (!inDecorationMode()) return;
    // Each callback counts one picture down: with 2 pending the first leaves 1 and returns, the
    // second reaches 0 and goes on to load.
    if (--m_pendingDownloads > 0) return;
    m_pendingDownloads = 0;
    GameSceneDeco* deco = m_pGameScene->getM_gameDeco();
    CIsometricMap* map = m_pGameScene->getM_isometricManager();
    if (!deco || !map) return;
    deco->setM_bResourceDownload(false);
    const unsigned itemClass = deco->getM_itemClass();
    // The controller may hold another item than the one whose download began, so its class is
    // checked again before it is treated as furniture.
    if (itemClass == PlaceClass::Mannequin || itemClass == PlaceClass::FloorTile) return;
    const unsigned item = deco->getM_itemObjectNum();
    const int mapKind = mapKindOf(item, itemClass), image = CFurnitureData::getImgNum(int(item)),
              size = CFurnitureData::getItemSize(int(item));
    // A picture that arrived damaged is gone again (the player is told why): the piece goes back to the list.
    if (map->loadFurnitureDownloadResource(mapKind, int(item), image, size, true, nullptr, nullptr) != 0)
        return deco->backToTheList();
    map->loadFurniture(mapKind, int(item), image, size);
    deco->placeTakenPieceInView();
}

void GameSceneDecoListSub::finishDownloadIconResourceTile() {
    if (!inDecorationMode()) return;
    GameSceneDeco* deco = m_pGameScene->getM_gameDeco();
    CIsometricMap* map = m_pGameScene->getM_isometricManager();
    // The download flag serves as the gate for tiles: once it is down, a further callback has
    // nothing to finish. It is lowered before the picture is checked, so it is clear on both ways
    // out.
    if (!deco || !map || !deco->getM_bResourceDownload()) return;
    deco->setM_bResourceDownload(false);
    const int tile = int(deco->getM_itemObjectNum());
    // A picture that arrived damaged is gone again (the player is told why): the design goes back to the list.
    if (map->loadTileResourceDownload(tile, true, nullptr, nullptr)) return deco->backToTheList();
    map->loadTile(tile);
}
