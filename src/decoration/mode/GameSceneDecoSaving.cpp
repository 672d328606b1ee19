// The layout batches of decoration mode: the buying save after every purchase or sale, the done action that
// leaves the mode, the plain save, and the lists they carry (pending purchases, moved machines and mannequins,
// inventory moves).
//
// A batch is an array of save records, each naming its sub-operation in "mode"; the done action and the plain
// save end it with the moved-or-turned flag, which the request layer strips before sending.
#include "app/PivGameData.h"
#include "app/PivNumber.h"
#include "app/PivUtility.h"
#include "characters/GCharacterManager.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "map/AStar.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// One pair of codes for two uses: the "kind" of a moved piece and the "type" of an inventory move.
constexpr const char* kSewingType = "1";
constexpr const char* kMannequinType = "2";
constexpr int kTutorialStepAfterSave = 15;

bool has(const engine::Dictionary* record, const char* key) {
    // Only the presence of the key counts. A mark such as "inInven" holds whatever its value is,
    // and is ended by removing the key.
    return record && record->objectForKey(key) != nullptr;
}

int intOf(const engine::Dictionary* record, const char* key) {
    return PivUtility::valueForKeyInt(key, record);
}

engine::RefPtr<engine::String> text(const char* value) {
    return engine::String::create(value);
}

engine::RefPtr<engine::String> decimal(long long value) {
    return engine::String::format("%lld", value);
}

// A record's own string object, shared.
void share(engine::Dictionary& out, const engine::Dictionary* record, const char* key) {
    // A key the record lacks is left out of the entry rather than sent empty.
    if (engine::Object* value = record ? record->objectForKey(key) : nullptr) out.setObject(value, key);
}

// Builds one sub-operation of a batch, such as "mode": "savexy" together with "xy_info": the list
// of moved pieces.
engine::RefPtr<engine::Dictionary> wrapper(const char* mode, const char* key, engine::RefPtr<engine::Object> value) {
    auto out = engine::Dictionary::create();
    out->setObject(text(mode), "mode");
    out->setObject(std::move(value), key);
    return out;
}

template <class F>
void eachRecord(engine::Array* list, F&& f) {
    // A null list counts as empty and entries that are not dictionaries are skipped. The callback
    // may change a record but must not add to or remove from the list being walked.
    if (!list) return;
    for (engine::Object* object : *list)
        if (auto* record = dynamic_cast<engine::Dictionary*>(object)) f(*record);
}

int moneyTypeOf(CPannelDP* catalogue, const engine::Dictionary& record) {
    // Without a catalogue the item counts as bought for gold.
    return catalogue ? catalogue->getMoneyTypeByObjectNum(unsigned(intOf(&record, "item_cd"))) : MoneyType::Gold;
}

}  // namespace

// --- the pending purchase list ---

void GameSceneDeco::setPurchaseItem(unsigned itemCd, unsigned tradeType, unsigned moneyType, int qty) {
    // An entry holds item, trade type, money type and quantity in that order. Adding 1 and then 2
    // of the same item with the same trade type leaves one entry with quantity 3. The money type
    // is not compared, so the first one stays.
    for (engine::Object* object : *m_arrPurchaseItem) {
        auto* entry = dynamic_cast<engine::Array*>(object);
        if (!entry) continue;
        auto* code = entry->at<engine::String>(0);
        auto* trade = entry->at<engine::String>(1);
        auto* count = entry->at<engine::String>(3);
        // A sale never merges into a pending purchase of the same item, nor the other way round.
        if (!code || !trade || !count || unsigned(code->intValue()) != itemCd ||
            unsigned(trade->intValue()) != tradeType)
            continue;
        count->assign(std::to_string(count->intValue() + qty));
        return;
    }
    auto entry = engine::Array::create();
    entry->addObject(PivNumber::numberWithInt(int(itemCd)));
    entry->addObject(PivNumber::numberWithInt(int(tradeType)));
    entry->addObject(PivNumber::numberWithInt(int(moneyType)));
    entry->addObject(PivNumber::numberWithInt(qty));
    m_arrPurchaseItem->addObject(entry);
}

void GameSceneDeco::initPurchaseItemList() {
    // Drops what is pending without sending it; getPurchaseItemList is the way that hands it over.
    m_arrPurchaseItem->removeAllObjects();
}

void GameSceneDeco::getPurchaseItemList(engine::Array* out) {
    // The order must match the order in which setPurchaseItem fills an entry, as the keys are
    // paired by index.
    static constexpr const char* kKeys[] = {"item_cd", "trade_type", "money_type", "qty"};
    for (engine::Object* object : *m_arrPurchaseItem) {
        auto* entry = dynamic_cast<engine::Array*>(object);
        if (!entry) continue;
        auto record = engine::Dictionary::create();
        for (std::size_t i = 0; i < std::size(kKeys); ++i) record->setObject(entry->objectAt(i), kKeys[i]);
        out->addObject(record);
    }
    // Handing over empties the list, so the same purchase cannot go out with two saves.
    m_arrPurchaseItem->removeAllObjects();
}

// --- moved machines and mannequins ---

engine::RefPtr<engine::Array> GameSceneDeco::getSaveXY() {
    // Does more than read: it lists the machines and mannequins that have left their recorded cell
    // and writes the new cell into their records. A second call without a move in between returns
    // an empty list.
    engine::log("GameSceneDeco::getSaveXY() start");
    auto result = engine::Array::create();
    GameScene* scene = m_gameScene;
    CIsometricMap* map = m_isometricMap;
    if (!scene || !map) return result;
    // Plain pointers, valid only as long as the record lists and the map stay unchanged, which
    // holds within this method.
    struct Found {
        engine::Dictionary* record;
        Furniture* piece;
        const char* kind;
    };
    std::vector<Found> found;
    eachRecord(scene->getM_machineDB(), [&](engine::Dictionary& record) {
        // Stored machines stand nowhere and are passed over. "ID" finds the piece on the map,
        // whereas the separate key "id" is what goes into the entry below.
        if (has(&record, "inInven") || !has(&record, "ID")) return;
        if (Furniture* machine = map->getSewingMachine(unsigned(intOf(&record, "ID"))))
            found.push_back({&record, machine, kSewingType});
    });
    eachRecord(scene->getM_dpInfoList(), [&](engine::Dictionary& record) {
        // An MQID of 0 means that the record has no mannequin on the map.
        if (has(&record, "inInven") || !has(&record, "MQID") || intOf(&record, "MQID") == 0) return;
        if (Furniture* mannequin = map->getMannequin(unsigned(intOf(&record, "MQID"))))
            found.push_back({&record, mannequin, kMannequinType});
    });
    for (const Found& f : found) {
        const int x = int(f.piece->getM_tileX()), y = int(f.piece->getM_tileY());
        if (x == intOf(f.record, "x") && y == intOf(f.record, "y")) continue;
        // A record without an "id" is not reported as moved, but its cell is still brought up to
        // date below. Its own entry, a new purchase or an OUT move, then carries the right place.
        if (has(f.record, "id")) {
            auto entry = engine::Dictionary::create();
            share(*entry, f.record, "id");
            entry->setObject(decimal(x), "x");
            entry->setObject(decimal(y), "y");
            entry->setObject(text(f.kind), "kind");
            result->addObject(entry);
        }
        f.record->setObject(decimal(x), "x");
        f.record->setObject(decimal(y), "y");
    }
    engine::log("GameSceneDeco::getSaveXY() end");
    return result;
}

void GameSceneDeco::appendInventoryMoves(engine::Array* out) {
    // Stored records give an IN move. Records on the map give an OUT move if they have no "id" and
    // are not marked as a new purchase. The rest, such as a placed piece that already has its
    // "id", give nothing.
    auto moves = [out](engine::Array* list, const char* type) {
        eachRecord(list, [&](engine::Dictionary& record) {
            auto move = engine::Dictionary::create();
            move->setObject(text("saveinven2"), "mode");
            if (has(&record, "inInven")) {
                move->setObject(text("IN"), "act");
                move->setObject(text(type), "type");
                share(*move, &record, "item_cd");
                share(*move, &record, "id");
            } else if (!has(&record, "id") && !has(&record, "newBuyForInven")) {
                move->setObject(text("OUT"), "act");
                move->setObject(text(type), "type");
                share(*move, &record, "item_cd");
                share(*move, &record, "x");
                // The cell is taken from the record, not from the map, so getSaveXY has to run
                // before this method.
                share(*move, &record, "y");
            } else {
                return;
            }
            out->addObject(move);
        });
    };
    moves(m_gameScene->getM_dpInfoList(), kMannequinType);
    moves(m_gameScene->getM_machineDB(), kSewingType);
}

bool GameSceneDeco::shopAreaSavable(engine::Array* tiles, engine::Array* furniture) {
    m_isometricMap->SerchAllShopTile(tiles);
    // The limit itself is not enough: the count must be greater than kMinShopTiles. In that case
    // the furniture is not even collected and its array stays empty.
    if (int(tiles->count()) <= kMinShopTiles) return false;
    m_isometricMap->SearchAllShopFurniture(furniture);
    return int(furniture->count()) > kMinFurnitureEntries;
}

// Expects the scene and the map to exist and the two arrays to have been filled by
// shopAreaSavable; the callers see to both.
engine::RefPtr<engine::Array> GameSceneDeco::buildLayoutBatch(engine::Array* tiles, engine::Array* furniture) {
    CPannelDP* catalogue = m_gameScene->getM_pannelDP();
    engine::Array* changes = catalogue ? catalogue->getInOut() : nullptr;
    // Called before appendInventoryMoves, which copies the cells this call brings up to date.
    engine::RefPtr<engine::Array> moved = getSaveXY();
    auto batch = engine::Array::create();
    if (changes && changes->count() > 0) batch->addObject(wrapper("saveinven", "inven_info", changes));
    appendInventoryMoves(batch.get());
    if (moved->count() > 0) batch->addObject(wrapper("savexy", "xy_info", moved));
    batch->addObject(wrapper("savetile", "tileinfo", tiles));
    batch->addObject(wrapper("savemap", "mapinfo", furniture));
    // A bare "0" or "1" instead of a record. It has to stay the last element, since the request
    // layer takes it off from there.
    batch->addObject(decimal(m_isFurnitureMovedOrSpin ? 1 : 0));
    return batch;
}

// --- the buying save ---

void GameSceneDeco::touchEndedButtonCompleteBuyingItem() {
    // Sends everything bought, sold, stored or moved so far and stays in decoration mode. Unlike
    // buildLayoutBatch it adds no moved flag at the end.
    engine::log("GameSceneDeco::touchEndedButtonCompleteBuyingItem() start");
    GameScene* scene = m_gameScene;
    if (!scene || !m_isometricMap) return;
    auto tiles = engine::Array::create();
    auto furniture = engine::Array::create();
    // Leaves before any list is drained, so pending purchases and marks wait for the next save.
    if (!shopAreaSavable(tiles.get(), furniture.get())) return;
    CPannelDP* catalogue = scene->getM_pannelDP();
    engine::Array* changes = catalogue ? catalogue->getInOut() : nullptr;
    // The records take their pieces' present cells first: a piece taken from the inventory and then moved goes
    // out at the cell it stands on, not at the one it first came out on.
    engine::RefPtr<engine::Array> moved = getSaveXY();
    auto moves = engine::Array::create();
    appendInventoryMoves(moves.get());
    auto purchases = engine::Array::create();
    // Takes over the pending list and empties it, so from here on the batch has to be sent or the
    // purchases are lost.
    getPurchaseItemList(purchases.get());

    auto newObjects = engine::Array::create();
    // Sorts the marked records into two groups. A piece on the map becomes an entry with the given
    // mode and its cell; one already stored has no cell and goes out as a plain purchase of
    // quantity 1.
    auto purchasesOf = [&](engine::Array* list, const char* mode) {
        eachRecord(list, [&](engine::Dictionary& record) {
            if (!has(&record, "newBuyForBuying")) return;
            const int money = moneyTypeOf(catalogue, record);
            auto entry = engine::Dictionary::create();
            share(*entry, &record, "item_cd");
            if (has(&record, "inInven")) {
                // Bought and stored before any save carried it.
                entry->setObject(text("1"), "qty");
                entry->setObject(text("1"), "trade_type");
                entry->setObject(decimal(money), "money_type");
                purchases->addObject(entry);
            } else {
                entry->setObject(text(mode), "mode");
                share(*entry, &record, "x");
                share(*entry, &record, "y");
                entry->setObject(decimal(money), "money_type");
                newObjects->addObject(entry);
            }
        });
    };
    // Both calls can still add to the purchases, so they must come before the batch tests whether
    // that list is empty.
    purchasesOf(scene->getM_dpInfoList(), "addmnq");
    purchasesOf(scene->getM_machineDB(), "addmachine");

    // The optional parts are added only when they hold something, while the tiles and the map go
    // out with every save.
    auto batch = engine::Array::create();
    if (changes && changes->count() > 0) batch->addObject(wrapper("saveinven", "inven_info", changes));
    batch->addObjectsFromArray(*newObjects);
    batch->addObjectsFromArray(*moves);
    if (moved->count() > 0) batch->addObject(wrapper("savexy", "xy_info", moved));
    if (purchases->count() > 0) batch->addObject(wrapper("purchaseitem", "purchase_list", purchases));
    batch->addObject(wrapper("savetile", "tileinfo", tiles));
    batch->addObject(wrapper("savemap", "mapinfo", furniture));
    PivGameData* data = PivGameData::sharedData();
    // A gain of 12 goes out as "exp": "12". The text is made before the counter is set to 0, so
    // the same gain is not sent twice.
    if (data->getM_decoExp() != 0) {
        batch->addObject(wrapper("exp", "exp", decimal(data->getM_decoExp())));
        data->setM_decoExp(0);
    }
    // Once in the batch, a record must lose its mark, or the next save would report it as bought
    // again.
    auto unmark = [](engine::Dictionary& record) { record.removeObjectForKey("newBuyForBuying"); };
    eachRecord(scene->getM_dpInfoList(), unmark);
    eachRecord(scene->getM_machineDB(), unmark);
    PivSendData::callBatchShopDPSetBuyingItem(batch.get());
    // The batch holds this very array, not a copy, so it may be emptied only after the send call.
    if (changes && changes->count() > 0) changes->removeAllObjects();
    engine::log("GameSceneDeco::touchEndedButtonCompleteBuyingItem() end");
}

// --- the done action ---

void GameSceneDeco::touchEndedButtonCompleteDP() {
    // Sending can release this controller in mid-method; the extra reference keeps it alive to the
    // end.
    engine::RefPtr<GameSceneDeco> self(this);
    engine::log("GameSceneDeco::touchEndedButtonCompleteDP() start");
    GameScene* scene = m_gameScene;
    CIsometricMap* map = m_isometricMap;
    if (!scene || !map) return;
    // Read once and kept, as it also decides further down which parts of the interface have to be
    // taken away.
    const bool relocate = scene->getM_isRelocateMode();
    if (relocate) removeRelocateIcons();
    const int shopTiles = map->getAllShopTileNum();
    engine::log(">> m_isometricMap->getAllShopTileNum() = %d", shopTiles);
    // Runs even if the save is then refused for too few tiles. It also takes the markers off the
    // map before the tiles are collected, so they are not saved as floor.
    resetSelectedFurnitureComplete();
    if (shopTiles <= kMinShopTiles) return;
    auto tiles = engine::Array::create();
    auto furniture = engine::Array::create();
    if (!shopAreaSavable(tiles.get(), furniture.get())) return;
    // A shop without a door is not saved and the mode is not left, but the selection and the
    // relocate icons are already gone by then.
    if (!isDoorExist(furniture.get())) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::Furniture);
        return;
    }
    m_isSpinMode = false;
    // Emptied before the mannequins are confirmed again one by one, each with its own user
    // setting.
    if (engine::Array* serving = scene->getM_mustServe()) serving->removeAllObjects();
    auto mannequins = engine::Array::create();
    map->getAllMannequin(mannequins.get());
    for (engine::Object* object : *mannequins) {
        auto* id = dynamic_cast<engine::String*>(object);
        CMannequin* mannequin = id ? map->getMannequin(unsigned(id->intValue())) : nullptr;
        // Ends the whole loop, not just this step, at the first entry that leads to no mannequin.
        if (!mannequin) break;
        scene->confirmDPWithID(unsigned(id->intValue()), mannequin->getM_userSetting());
    }
    // The working list and the machines' own flags are reset together, so that no machine claims
    // to be making something the list does not know.
    if (engine::Array* working = scene->get_WorkingSewing()) working->removeAllObjects();
    eachRecord(scene->getM_allSewingMachine(), [&](engine::Dictionary& record) {
        if (CSewingMachine* machine = map->getSewingMachine(unsigned(intOf(&record, "SewingID"))))
            if (machine->getM_isMaking()) machine->setM_isMaking(false);
    });
    scene->allUserCreate(false, 0);
    // Back to the neutral state: nothing dragged and no item picked.
    m_isItemDragging = false;
    m_itemClass = PlaceClass::Object;
    m_itemObjectNum = 0;
    // Pieces may have moved, so what is known about reachable tiles and paths is set up again for
    // the new layout.
    map->checkAccessDenyHanger(false, {0, 0});
    map->initAccessableTile();
    AStar::resetMapInfo();

    // Must come before the clean-up below, which removes the very marks and stored records from
    // which the inventory moves are made.
    engine::RefPtr<engine::Array> batch = buildLayoutBatch(tiles.get(), furniture.get());

    // Stored objects leave the records; a machine's entry of the AP list is matched by its item, since that
    // list is not kept in the same order.
    PivGameData* data = PivGameData::sharedData();
    auto clean = [&](engine::Array* list, bool machines) {
        if (!list) return;
        // Goes backwards so that removing an entry does not shift those still to be visited. With
        // three records i takes the values 2, 1 and 0; with none the body does not run.
        for (std::size_t i = list->count(); i-- > 0;) {
            auto* record = list->at<engine::Dictionary>(i);
            if (!record) continue;
            // The mark goes from every record, including those that stay. It only kept a new
            // purchase from being reported as an OUT move.
            record->removeObjectForKey("newBuyForInven");
            if (!has(record, "inInven")) continue;
            if (machines) {
                if (engine::Array* forAP = data->getM_arrMachineForAP()) {
                    const int code = intOf(record, "item_cd");
                    for (std::size_t j = 0; j < forAP->count(); ++j) {
                        auto* entry = forAP->at<engine::Dictionary>(j);
                        if (entry && intOf(entry, "item_cd") == code) {
                            forAP->removeObjectAtIndex(j);
                            // One entry per stored machine: of two machines of the same item with
                            // one stored, the other keeps its entry.
                            break;
                        }
                    }
                }
            }
            list->removeObjectAtIndex(i);
        }
    };
    clean(scene->getM_dpInfoList(), false);
    clean(scene->getM_machineDB(), true);
    // The batch built above carries no purchase list; anything still pending ends here.
    initPurchaseItemList();
    // Comes after the clean-up, so it works on data from which the stored machines are gone.
    data->setCapaAndAPlimit();
    // In relocate mode the bottom menu and the item being bought are left alone.
    if (!relocate) {
        if (m_popupCategoryLocation == DecoLocation::Map) removeDragItem();
        removeBottomMenuIcons();
        resetIdxBuyingItem();
    }
    removeCircleCursor();
    removePrevObjectCursor();
    scene->setGameState(GameState::Playing);
    if (GameSceneUI* hud = scene->getGameUI()) {
        hud->showTopUI();
        hud->hideSubUI();
    }
    if (CleaningController* cleaning = scene->getM_cleaningController())
        if (CleaningView* view = cleaning->getView()) view->showAllCleanUI();
    // The main menu takes touches again only outside the tutorial. Inside it the old sprites go
    // first and the step is set before the new ones are made.
    if (!scene->getM_isTutorialMode()) {
        if (GameSceneUI* hud = scene->getGameUI()) hud->addMainMenuTouchDelegate();
    } else if (CPannelTutorial* tutorial = scene->getM_isPannelTutorial()) {
        tutorial->RemoveSpritesFromMain();
        tutorial->setM_isTutorialStep(kTutorialStepAfterSave);
        tutorial->TutorialSprites();
    }
    // Sent only after the interface and the game state are back to playing, since no member may be
    // relied on afterwards.
    PivSendData::callBatchShopDPSet(batch.get());
    // From here on only the scene: with nothing to send the controller has been released.
    if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->removeItemArrays();
    if (DecoPop* pop = scene->getM_decoPop())
        if (DecoPopPoint* points = pop->getM_decoPopPoint()) points->removeSignToNotAccessableFurniture();
    scene->scheduleStateBalloon();
    if (GCharacterManager* characters = scene->getM_charManager()) characters->setNowClerkCreating(true);
    engine::log("GameSceneDeco::touchEndedButtonCompleteDP() end");
}

// Saves the layout without leaving the mode. It sends the same batch as the done action but does
// not ask for a door, clear the selection or remove stored records and marks.
void GameSceneDeco::updateBatchShopDPSet() {
    GameScene* scene = m_gameScene;
    CIsometricMap* map = m_isometricMap;
    if (!scene || !map) return;
    if (scene->getM_isRelocateMode()) removeRelocateIcons();
    // Asks for the plain count first, so a shop that is too small is turned away before its tiles
    // are collected.
    if (map->getAllShopTileNum() <= kMinShopTiles) return;
    auto tiles = engine::Array::create();
    auto furniture = engine::Array::create();
    if (!shopAreaSavable(tiles.get(), furniture.get())) return;
    // Also brings the records' cells up to date, so the next save reports only the moves made
    // after this one.
    engine::RefPtr<engine::Array> batch = buildLayoutBatch(tiles.get(), furniture.get());
    PivSendData::callBatchShopDPSet(batch.get());
}
