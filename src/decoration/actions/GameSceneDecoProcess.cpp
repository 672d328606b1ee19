// The cursor ring's actions: select, all, rotate, cancel and keep, taking an item out of the inventory, the
// buy or sell question, the sale of a placed piece and the way to the shop-extension tab.
#include "decoration/actions/GameSceneDecoProcess.h"

#include <cmath>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr unsigned char kOpaque = 255;

// Null when the scene, its DecoPop or the points object is absent, so callers can skip the
// popularity step with a single test.
DecoPopPoint* popPoint(GameScene* scene) {
    DecoPop* pop = scene ? scene->getM_decoPop() : nullptr;
    return pop ? pop->getM_decoPopPoint() : nullptr;
}

// Tests that the key exists, whatever its value, so an entry stored as "0" still counts. A null
// record has no keys.
bool has(const engine::Dictionary* record, const char* key) {
    return record && record->objectForKey(key) != nullptr;
}

// Removes the first record whose key reads as the id.
void removeFirst(engine::Array* list, const char* key, int id) {
    if (!list) return;
    for (std::size_t i = 0; i < list->count(); ++i) {
        auto* record = list->at<engine::Dictionary>(i);
        // The key must be present before its value is compared, so a record without it cannot
        // match by whatever number a missing key reads as.
        if (record && has(record, key) && PivUtility::valueForKeyInt(key, record) == id) {
            list->removeObjectAtIndex(i);
            return;
        }
    }
}

// A machine's entry of the AP list, matched by its item: that list is not kept in the machine records' order.
void removeMachineForAP(int itemCode) {
    removeFirst(PivGameData::sharedData()->getM_arrMachineForAP(), "item_cd", itemCode);
}

// The stored-object rule of the keep: a record the server knows, or one bought in this visit, is marked; one
// taken out of the inventory in this visit and never saved simply goes.
void markStored(engine::Array* list, const char* idKey, int id, bool machines) {
    if (!list) return;
    // Walks backwards so that removing a record does not shift those still to be visited. With
    // three records the index runs 2, 1, 0, and an empty list is not entered. Unlike removeFirst,
    // it handles every record with the id.
    for (std::size_t i = list->count(); i-- > 0;) {
        auto* record = list->at<engine::Dictionary>(i);
        if (!record || PivUtility::valueForKeyInt(idKey, record) != id) continue;
        if (has(record, "id") || has(record, "newBuyForInven")) {
            record->removeObjectForKey("inInven");
            record->setString("1", "inInven");
        } else {
            // The AP entry is found through this record's item_cd, so it has to go before the
            // record itself is removed.
            if (machines) removeMachineForAP(PivUtility::valueForKeyInt("item_cd", record));
            list->removeObjectAtIndex(i);
        }
    }
}

// Builds the record for a piece put down from the inventory. It carries neither "id" nor
// "newBuyForInven", so if the piece is kept again while that holds, markStored removes the record
// instead of marking it.
engine::RefPtr<engine::Dictionary> objectRecord(const char* idKey, const Furniture& piece) {
    auto record = engine::Dictionary::create();
    record->setString(std::to_string(piece.getM_objectID()), idKey);
    record->setString(std::to_string(piece.getM_tileX()), "x");
    record->setString(std::to_string(piece.getM_tileY()), "y");
    record->setString(std::to_string(piece.getType()), "item_cd");
    return record;
}

}  // namespace

// The scene is looked up once and may be null, which is why the actions test m_pGameScene before
// using it. The controller must be given, since the methods use it without a test.
bool GameSceneDecoProcess::init(GameSceneDeco* deco) {
    m_pGameDeco = deco;
    m_pGameScene = PivUtility::getGameScenePtr();
    return true;
}

// Shared with offerOf, so the amount shown follows this count. In a shop of 8 by 10, walls count 8
// + 10 = 18, floor tiles 8 * 10 = 80 and other kinds 1, as does any action but BuyWholeShop.
unsigned GameSceneDecoProcess::quantityOf(unsigned action, int catalogueKind, int shopSizeX, int shopSizeY) {
    if (action != DecoAction::BuyWholeShop) return 1;
    if (catalogueKind == CatalogueKind::Wall) return unsigned(shopSizeX + shopSizeY);
    if (catalogueKind == CatalogueKind::FloorTile) return unsigned(shopSizeX * shopSizeY);
    return 1;
}

// The second half of a removal: other methods queue ids with addDeleteObject, redraw, and then
// call this to take the pieces off the map.
void GameSceneDecoProcess::clearDeleteList() {
    engine::Array* list = m_pGameDeco->getM_arrDeleteObject();
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    for (engine::Object* object : *list) {
        // The list holds ids as text. Entries of another type, and ids the furniture manager no
        // longer finds, are skipped, yet the whole list is emptied afterwards.
        auto* text = dynamic_cast<engine::String*>(object);
        if (!text || !map) continue;
        if (Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(text->intValue()))
            map->removeFurnitureProcessing(piece, false);
    }
    list->removeAllObjects();
    // The chairs and desks set aside by a machine's move go too: their ids are given out again later.
    m_pGameDeco->removeFurnituresToDelete();
}

void GameSceneDecoProcess::confirmPlacement() {
    // The popularity update needs the selected sprite and the opacity call acts on the selected
    // piece, so both come before the selection is reset.
    if (DecoPopPoint* points = popPoint(m_pGameScene))
        points->updatePoint(m_pGameDeco->getSelectedFurnitureSprite(), true);
    if (CIsometricMap* map = m_pGameDeco->getM_isometricMap()) map->setSelectedFurnitureOpacity(kOpaque);
    m_pGameDeco->resetSelectedFurnitureComplete();
    m_pGameDeco->removeCircleCursor();
}

void GameSceneDecoProcess::processAfterSelectButton() {
    // The controller owns this processor. Holding it keeps both alive to the end of the method,
    // even if a call below makes the scene let go of the controller.
    engine::RefPtr<GameSceneDeco> keep(m_pGameDeco);
    engine::log("GameSceneDecoProcess::processAfterSelectButton() start");
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    // A piece not yet bought either comes out of the inventory or has to be paid for, depending on
    // the catalogue's current tab. A piece that already belongs to the shop only has its new place
    // confirmed.
    if (m_pGameDeco->isBeforeBuyItem()) {
        if (catalogue && catalogue->m_curTab == DecoList::Inventory) {
            // Done before processItemFromInven, which resets the selection this sprite comes from.
            if (DecoPopPoint* points = popPoint(m_pGameScene))
                points->updatePoint(m_pGameDeco->getSelectedFurnitureSprite(), false);
            processItemFromInven();
        } else {
            // Nothing is bought at this point. The question opens, and the answer comes back
            // through GameSceneDecoPopup::processTouchPopupBuySell.
            showYesNoPopup(DecoAction::Buy);
        }
    } else {
        confirmPlacement();
    }
    engine::log("GameSceneDecoProcess::processAfterSelectButton() end");
}

void GameSceneDecoProcess::processAllBatchButton() {
    engine::RefPtr<GameSceneDeco> keep(m_pGameDeco);
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    // Relocate mode is tested first because nothing is acquired there, whatever tab the catalogue
    // was left on.
    if (m_pGameScene && m_pGameScene->getM_isRelocateMode())
        confirmPlacement();
    else if (catalogue && catalogue->m_curTab == DecoList::Inventory)
        processItemFromInven();
    else
        showYesNoPopup(DecoAction::BuyWholeShop);
}

void GameSceneDecoProcess::processAfterRotateButton() {
    engine::log("GameSceneDecoProcess::processAfterRotateButton() start");
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    // A clicked floor tile is not a piece that can be turned, so the method returns before the
    // direction or the moved flag changes.
    if (!map || map->getM_tileClicked()) return;
    // Sets the new direction on the map first; the next call reads it back and applies it to the
    // piece.
    map->setSelectedFurnitureDirection();
    map->changeDirection(map->getM_selectedFurnitureID(), int(map->getM_selectedFurnitureDirection()), true, true);
    m_pGameDeco->setM_isFurnitureMovedOrSpin(true);
    engine::log("GameSceneDecoProcess::processAfterRotateButton() end");
}

bool GameSceneDecoProcess::isMovedSelectedFurniture() {
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    // A first tile of 0 on either axis counts as no recorded start, so the answer is false even if
    // the direction differs.
    if (!map || map->getM_firstFurnitureTileX() == 0 || map->getM_firstFurnitureTileY() == 0) return false;
    // A turn on the spot counts as a move: a piece that started at (5, 7) with direction 1 and is
    // still there with direction 2 gives true.
    return unsigned(map->getPreMouseX()) != map->getM_firstFurnitureTileX() ||
           unsigned(map->getPreMouseY()) != map->getM_firstFurnitureTileY() ||
           map->getM_selectedFurnitureDirection() != map->getM_firstFurnitureDirection();
}

void GameSceneDecoProcess::processAfterCancelButton() {
    engine::RefPtr<GameSceneDeco> keep(m_pGameDeco);
    engine::log(">> GameSceneDecoProcess::processAfterCancelButton() start");
    // While a question is open, the cancel does nothing, so the selection the question is about
    // stays in place.
    if (m_pGameDeco->getM_popupState() != DecoPopup::None) return;
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    GameScene* scene = m_pGameScene;
    if (!map || !scene) return;
    const bool relocate = scene->getM_isRelocateMode();
    const int selected = map->getM_selectedFurnitureID();
    if (relocate) {
        // The map call is made twice, first for the spot the piece is at now and then for the one
        // it started from, with the starting direction. For a piece moved from (5, 7) to (9, 3),
        // the first call gets (9, 3) and the second (5, 7). Furniture set aside by the move is
        // dropped in between.
        if (isMovedSelectedFurniture()) {
            map->setNewFurnitureByObjectID(map->getPreMouseX(), map->getPreMouseY(), selected,
                                           int(map->getM_selectedFurnitureDirection()));
            m_pGameDeco->removeFurnituresToDelete();
            map->setNewFurnitureByObjectID(int(map->getM_firstFurnitureTileX()), int(map->getM_firstFurnitureTileY()),
                                           selected, int(map->getM_firstFurnitureDirection()));
            m_pGameDeco->deleteAndDrawShopFruniture();
        }
        map->setSelectedFurnitureOpacity(kOpaque);
    } else if (m_pGameDeco->isBeforeBuyItem() && m_pGameDeco->getM_circleCursor()) {
        if (map->getM_tileClicked()) {
            engine::log(">> preMouse(%d,%d), kind = %d", map->getPreMouseX(), map->getPreMouseY(),
                        map->getPreTileKind());
            // A previewed tile replaced the floor under it, so the remembered kind is written back
            // at the same position.
            map->setNewTile(map->getPreMouseX(), map->getPreMouseY(), map->getPreTileKind());
            m_pGameDeco->deleteAndDrawShopTiles();
        } else {
            const int buying = m_pGameDeco->getM_idxBuyingItem();
            CFurnitureMng* manager = CFurnitureMng::sharedMng();
            if (Furniture* piece = manager->getFurniture(buying)) {
                const int kind = piece->getKind();
                // A previewed wall panel or door wall may have taken the place of an existing
                // wall. That wall's object id is written back at its tile, and for a door wall the
                // type is read again from the restored piece.
                if (kind == FurnitureKind::WallPanel || kind == FurnitureKind::DoorWall) {
                    if (map->getM_isPreWallExist()) {
                        map->setFurnitureArray(map->getM_preWallTileX(), map->getM_preWallTileY(), 0,
                                               map->getM_preWallObjectID());
                        if (kind == FurnitureKind::DoorWall && map->getM_doorWallType() != 0)
                            map->setM_doorWallType(manager->getCFurnitureType(map->getM_preWallObjectID()));
                    }
                    // Cleared whether or not a wall was restored, so that the next preview does
                    // not act on this one's wall.
                    map->setM_isPreWallExist(false);
                } else {
                    map->setNewFurnitureByObjectID(int(piece->getM_tileX()), int(piece->getM_tileY()), buying,
                                                   int(map->getM_selectedFurnitureDirection()));
                    // Previewing a door can change the door wall type as well. A nonzero saved
                    // type is put back and then cleared so that it is used once.
                    if (kind == FurnitureKind::Door && map->getM_preDoorWallType() != 0) {
                        map->setM_doorWallType(map->getM_preDoorWallType());
                        map->setM_preDoorWallType(0);
                    }
                    // Only queued here; clearDeleteList at the end of the method takes the piece
                    // off the map.
                    m_pGameDeco->addDeleteObject(unsigned(buying));
                }
                m_pGameDeco->deleteAndDrawShopFruniture();
            }
        }
    }
    m_pGameDeco->removeDragItem();
    m_pGameDeco->removeCircleCursor();
    // Outside relocate mode the cancel also leaves the placement: the preview state is dropped,
    // and the decoration list gets its labels, touches and scrolling back. In relocate mode the
    // player stays where they were.
    if (!relocate) {
        if (DecoPopPoint* points = popPoint(scene)) points->hideUI();
        m_pGameDeco->resetIdxBuyingItem();
        m_pGameDeco->removePrevObjectCursor();
        m_pGameDeco->setPopupCategoryLocation(DecoLocation::List);
        if (GameSceneDecoList* list = scene->getM_gameDecoList()) {
            list->initLabelTTF();
            PivUtility::addTargetedDelegateSafely(list, TouchPriority::Panel, true);
            if (cUICustomScroll* scroll = list->getScroller()) scroll->setEnable(true);
        }
        scene->setGamePopupState(PopupState::DecoList, true, true);
    }
    // The selection is dropped before the queued pieces leave the map, so it does not outlive the
    // piece it refers to.
    m_pGameDeco->resetSelectedFurnitureComplete();
    clearDeleteList();
    engine::log(">> GameSceneDecoProcess::processAfterCancelButton() end");
}

bool GameSceneDecoProcess::refuseLastOfKind(int furnitureKind) {
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    if (!map) return false;
    // The counts include the piece in question, so 1 means it is the last of its kind. Kinds other
    // than these three are not refused, and neither is anything when there is no map.
    const bool last = (furnitureKind == FurnitureKind::Door && map->getDoorCount() == 1) ||
                      (furnitureKind == FurnitureKind::Hanger && map->getHangerCount() == 1) ||
                      (furnitureKind == FurnitureKind::SewingMachine && map->getSewingCount() == 1);
    if (last) PopupManager::sharedManager()->pushPopupOneButton(OneButton::Furniture);
    return last;
}

void GameSceneDecoProcess::processAfterKeepButton() {
    engine::RefPtr<GameSceneDeco> keep(m_pGameDeco);
    engine::log("GameSceneDecoProcess::processAfterKeepButton() start");
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    // The last-of-kind test applies to relocate mode, where the selected piece is part of the
    // shop. A refusal returns with the selection and the ring untouched, so the player can go on
    // with the piece.
    if (m_pGameScene && m_pGameScene->getM_isRelocateMode() && map) {
        Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(map->getM_selectedFurnitureID());
        if (piece && refuseLastOfKind(piece->getKind())) return;
    }
    processItemToInven();
    engine::log("GameSceneDecoProcess::processAfterKeepButton() end");
}

void GameSceneDecoProcess::processItemToInven() {
    engine::log("GameSceneDecoProcess::processItemToInven() start");
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    GameScene* scene = m_pGameScene;
    if (!map || !scene) return;
    const int selected = map->getM_selectedFurnitureID();
    // The mannequin and machine records are keyed by the main furniture's id, while the map calls
    // and the delete list below use the selected id. Mixing the two would miss the records when
    // they differ.
    const int main = map->getMainFurniture(selected);
    const int objectNum = map->getFurnitureType(unsigned(main));
    if (map->selectedMannequin2() != 0) {
        markStored(scene->getM_dpInfoList(), "MQID", main, false);
    } else if (map->selectedSewingMachine2() != 0) {
        engine::log("machineDB array count -> %d", int(scene->getM_machineDB() ? scene->getM_machineDB()->count() : 0));
        // A machine is listed in several places under different keys: "ID" in the machine and
        // working lists, "SewingID" in the list of all machines. Each has to let go of it, or a
        // stored machine would still be counted as standing in the shop.
        markStored(scene->getM_machineDB(), "ID", main, true);
        removeFirst(scene->get_WorkingSewing(), "ID", main);
        removeFirst(scene->getM_allSewingMachine(), "SewingID", main);
    }
    // The catalogue gains an item only for a piece that was already placed. One still being
    // previewed has not left the inventory count, so adding it would count it twice.
    if (!m_pGameDeco->isBeforeBuyItem())
        if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->addMyItemWithObjectNum(unsigned(objectNum));
    m_pGameDeco->addDeleteObject(unsigned(selected));
    if (Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(selected))
        map->setNewFurnitureByObjectID(int(piece->getM_tileX()), int(piece->getM_tileY()), selected,
                                       piece->getDirection());
    // Updated with false, where confirmPlacement passes true, and before the reset below because
    // it needs the selected sprite.
    if (DecoPopPoint* points = popPoint(scene)) points->updatePoint(m_pGameDeco->getSelectedFurnitureSprite(), false);
    m_pGameDeco->deleteAndDrawShopFruniture();
    m_pGameDeco->resetSelectedFurnitureComplete();
    clearDeleteList();
    m_pGameDeco->removeCircleCursor();
    engine::log("GameSceneDecoProcess::processItemToInven() end");
}

void GameSceneDecoProcess::processItemFromInven() {
    engine::log("GameSceneDecoProcess::processItemFromInven() start");
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    GameScene* scene = m_pGameScene;
    if (!map || !scene) return;
    map->setSelectedFurnitureOpacity(kOpaque);
    m_pGameDeco->resetIdxBuyingItem();
    m_pGameDeco->removeCircleCursor();
    // This value stands for a previewed floor tile. For a piece it is replaced below by the type
    // the map holds for the selected id.
    unsigned objectNum = m_pGameDeco->getM_itemObjectNum();
    // A previewed floor tile has no object of its own: the picked item is what leaves the inventory.
    if (!map->getM_tileClicked()) {
        const int id = map->getM_selectedFurnitureID();
        if (!m_pGameDeco->isMannequinTargeted(unsigned(id))) {
            if (CMannequin* mannequin = map->getMannequin(unsigned(id)))
                if (engine::Array* records = scene->getM_dpInfoList())
                    records->addObject(objectRecord("MQID", *mannequin));
        } else if (!m_pGameDeco->isSewingTargeted(unsigned(id))) {
            if (CSewingMachine* machine = map->getSewingMachine(unsigned(id))) {
                auto record = objectRecord("ID", *machine);
                if (engine::Array* records = scene->getM_machineDB()) records->addObject(record);
                // The machine is entered here as well as in the machine list because markStored
                // and processItemSale take it out of both.
                if (engine::Array* forAP = PivGameData::sharedData()->getM_arrMachineForAP()) forAP->addObject(record);
            }
        }
        objectNum = unsigned(map->getFurnitureType(unsigned(id)));
    }
    // The item leaves the catalogue by its item number, not by the id of the placed piece.
    if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->delMyItemWithObjectNum(objectNum, false);
    m_pGameDeco->resetSelectedFurnitureComplete();
    engine::log("GameSceneDecoProcess::processItemFromInven() end");
}

void GameSceneDecoProcess::showYesNoPopup(unsigned action) {
    engine::Dictionary* info = m_pGameDeco->getInfoSelectedFurniture();
    // A second request while a question is open is ignored, so the running question keeps its
    // action and its record.
    if (m_pGameDeco->getM_popupState() == DecoPopup::BuySell) return;
    // State and action must be set before initWithItemInfo, which reads the action back from the
    // controller to choose between the window and a slot notice.
    m_pGameDeco->setM_popupState(DecoPopup::BuySell);
    m_pGameDeco->setM_popupAction(action);
    auto popup = engine::make<GameSceneDecoPopup>();
    // The local reference ends with this method, so the controller has to hold the popup until the
    // answer clears it.
    m_pGameDeco->setM_decoPopup(popup.get());
    popup->initWithItemInfo(info);
    PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, true, true);
    // The window is null for the slot actions, and then nothing is added to the scene. The popup
    // object itself is not made a child; its window is.
    if (PopupTwoButton* window = popup->getM_pPopup(); window && m_pGameScene)
        m_pGameScene->addChild(window, ZOrder::Popup, GameSceneDeco::kTwoButtonTag);
}

void GameSceneDecoProcess::processAfterSellButton() {
    engine::log("GameSceneDecoProcess::processAfterSellButton()");
    // Only asks. Removing the piece and paying for it are the work of processItemSale.
    showYesNoPopup(DecoAction::Sell);
}

void GameSceneDecoProcess::processItemSale() {
    CIsometricMap* map = m_pGameDeco->getM_isometricMap();
    GameScene* scene = m_pGameScene;
    if (!map || !scene) return;
    const int selected = map->getM_selectedFurnitureID();
    const int main = map->getMainFurniture(selected);
    if (map->selectedMannequin2() != 0) {
        removeFirst(scene->getM_dpInfoList(), "MQID", main);
    } else if (map->selectedSewingMachine2() != 0) {
        engine::Array* machines = scene->getM_machineDB();
        // Written out instead of using removeFirst because the record's item_cd is needed to
        // remove the AP entry before the record goes.
        for (std::size_t i = 0; machines && i < machines->count(); ++i) {
            auto* record = machines->at<engine::Dictionary>(i);
            if (record && PivUtility::valueForKeyInt("ID", record) == main) {
                removeMachineForAP(PivUtility::valueForKeyInt("item_cd", record));
                machines->removeObjectAtIndex(i);
                break;
            }
        }
        removeFirst(scene->get_WorkingSewing(), "ID", main);
        removeFirst(scene->getM_allSewingMachine(), "SewingID", main);
    }
    m_pGameDeco->addDeleteObject(unsigned(selected));
    if (Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(selected))
        map->setNewFurniture(int(piece->getM_tileX()), int(piece->getM_tileY()), selected, piece->getDirection(),
                             false);
    m_pGameDeco->deleteAndDrawShopFruniture();
    PivGameData* data = PivGameData::sharedData();
    GameSceneUI* hud = scene->getGameUI();
    // Gold pays a tenth with the fraction dropped: 1255 gives 125, and anything below 10 gives 0,
    // which skips both the payment and the label update.
    const unsigned gold = unsigned(m_pGameDeco->getGoldSelectedFurniture()) / 10;
    if (gold != 0) {
        data->addGold(gold);
        if (hud) hud->LabelTTFWithGold();
    }
    // Cash is rounded up instead: 12 gives 1.2 and pays 2, and a price from 1 to 10 pays 1. A
    // price of 0 stays 0.
    const unsigned cash = unsigned(std::ceil(double(unsigned(m_pGameDeco->getCashSelectedFurniture())) / 10.0));
    if (cash != 0) {
        data->addCash(cash);
        if (hud) hud->LabelTTFWithCash();
    }
    // Both prices above are read from the selected piece, so the selection must last until the
    // money has been paid.
    m_pGameDeco->resetSelectedFurnitureComplete();
    clearDeleteList();
}

void GameSceneDecoProcess::processSelectLimitOverFurniture(int, bool open) {
    engine::RefPtr<GameSceneDeco> keep(m_pGameDeco);
    GameScene* scene = m_pGameScene;
    if (!scene) return;
    GameSceneDecoList* list = scene->getM_gameDecoList();
    // Away from the list, the unfinished placement is dropped and the list is brought back
    // whatever the flag says. When the list is already the current place, the scene state and the
    // scroller are touched only if open is set.
    if (m_pGameDeco->getM_popupCategoryLocation() != int(DecoLocation::List)) {
        m_pGameDeco->setPopupCategoryLocation(DecoLocation::List);
        m_pGameDeco->resetIdxBuyingItem();
        m_pGameDeco->removePrevObjectCursor();
        if (list) list->initLabelTTF();
        if (DecoPopPoint* points = popPoint(scene)) points->hideUI();
        if (list) PivUtility::addTargetedDelegateSafely(list, TouchPriority::Panel, true);
        scene->setGamePopupState(PopupState::DecoList, true, true);
    } else if (open) {
        scene->setGamePopupState(PopupState::DecoList, true, true);
        if (list)
            if (cUICustomScroll* scroll = list->getScroller()) scroll->setEnable(true);
    }
    // The tab changes before the list is rebuilt, so anything below that reads the current tab
    // finds Extension. It changes even when there is no list to show it.
    if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->m_curTab = DecoList::Extension;
    if (list) {
        list->RemoveThemeTap();
        list->setCategoryTabVisibility();
        list->processAfterSelectBesides();
        list->showShopExtend();
    }
}
