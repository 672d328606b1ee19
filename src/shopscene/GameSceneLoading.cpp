// Loading a shop once its pictures have arrived: the tiles, the furniture in three ordered passes, the sewing
// machines and mannequins bound to their server records, and the fresh shop of a new player.
#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "quests/QuestManager.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// The HUD's top bar covers this much of the window's top; the back of a large shop shows below it.
constexpr float kTopBarHeight = 56;
// Compared with a record's objNum, while the range below is compared with its objType.
constexpr int kMannequinKind = 9;
// Both ends belong to the range: 2000 and 2499 are mannequin bodies, 2500 is not.
constexpr int kMannequinTypesFrom = 2000, kMannequinTypesTo = 2499;  // catalogue numbers of mannequin bodies
// The limit is inclusive: type 30000 still goes into the first pass, 30001 does not.
constexpr int kFirstPassTypeLimit = 30000;
// Tile kinds that are never drawn from the records, and the first kind the map's tile store keeps.
constexpr int kSkippedTiles[] = {0, 3, 62, 133};
constexpr int kStoredTilesFrom = 200;

bool isMannequinType(int type) {
    return type >= kMannequinTypesFrom && type <= kMannequinTypesTo;
}

bool ownsShop(const GameScene& scene) {
    return !scene.getM_isVisiting();
}

}  // namespace

// Loads the pictures the shop needs, from the licences, the tile records and the furniture
// records. It does nothing until the map and both server messages are present. A new player's shop
// takes the short branch and never reaches the records.
void GameScene::downloadCompleteLoadResource() {
    if (!m_isometricManager || !m_tileMapMsg || !m_furnitureMsg) return;
    auto licences = getLicenseNumInDPinfo(m_dpInfoList.get());
    for (const auto& entry : *licences)
        m_isometricManager->loadClothWithLicense(static_cast<engine::String*>(entry.get())->intValue());
    m_isometricManager->Tileload();
    if (CFurnitureMng* furniture = m_isometricManager->getM_furnitureMng()) furniture->furnitureload();

    // This branch runs once, since it clears m_isNewPlayer itself. It leaves m_isNewPlayerShopMade
    // behind for processAfterLoadFurniture, which uses it up.
    if (m_isNewPlayer) {
        setFunctionalFurniture();
        deleteAllPlayer();
        m_passerByCount = 0;
        allUserCreate(false, 0);
        m_isNewPlayerShopMade = true;
        m_isNewPlayer = false;
        m_isTutorialMode = false;
        return;
    }

    // The header does not advance the index; each branch decides. If records 4 and 5 both lie
    // outside the shop, 4 is removed, the old 5 is now at 4, and it is tested next.
    for (std::size_t i = 0; i < m_tileMapMsg->count();) {
        const tTILE_INFO* tile = m_tileMapMsg->getTileInfoByIdx(i);
        // This has to leave the loop: a mere continue would not advance the index and would spin
        // forever.
        if (!tile) break;
        // Skipped kinds are tested before the position, so they stay in the message even when they
        // lie outside the shop.
        if (std::find(std::begin(kSkippedTiles), std::end(kSkippedTiles), tile->type) != std::end(kSkippedTiles)) {
            ++i;
        } else if (m_isometricManager->isRealShopTile(tile->posX, tile->posY)) {
            m_isometricManager->loadTile(tile->type);
            ++i;
        } else {
            // The same index is looked at again, so two records in a row outside the shop both go.
            engine::log(">>%s -> delete nIdx x:%d, y:%d, type=%d", "downloadCompleteLoadResource", tile->posX,
                        tile->posY, tile->type);
            m_tileMapMsg->removeTileData(i);
        }
    }
    for (std::size_t i = 0; i < m_furnitureMsg->count(); ++i) {
        const tFURNITURE_DATA* piece = m_furnitureMsg->getFurnitureDataByIdx(i);
        // Mannequins are drawn later, with their clothes.
        if (!piece || piece->objNum == kMannequinKind) continue;
        m_isometricManager->loadFurniture(piece->objNum, piece->objType, CFurnitureData::getImgNum(piece->objType),
                                          piece->objSize);
    }
}

// Turns the loaded records into a drawn shop. Tiles come before furniture, and both before the
// drawing and centring. A new player gets only the tile step here. The state becomes Loaded in
// either case, which lets gameLoop go on to finishLoading.
void GameScene::initAfterDBLoad() {
    engine::log("initAfterDBLoad 1");
    processAfterLoadTile();
    engine::log("initAfterDBLoad 2");
    if (!m_isNewPlayer && m_isometricManager) {
        processAfterLoadFurniture();
        engine::log("initAfterDBLoad 3");
        engine::log(">> DrawAllTile()");
        m_isometricManager->DrawAllTile();
        engine::log(">> drawAllFurniture()");
        m_isometricManager->drawAllFurniture();
        m_isometricManager->CentreLayerOnShop(kTopBarHeight);
        m_isometricManager->SetIsometricMapVisiblility();
    }
    m_gameState = GameState::Loaded;
    if (m_gameUI) {
        m_gameUI->LabelTTF();
        m_gameUI->LabelTTFWithGold();
        m_gameUI->LabelTTFWithCash();
    }
}

// Fills the map's tile store from the records, then lets the map lay out the shop. The store must
// be filled before the setting calls below.
void GameScene::processAfterLoadTile() {
    engine::log(">> processAfterLoadTile() start");
    if (!m_isometricManager || !m_tileMapMsg) return;
    engine::Array* store = m_isometricManager->getM_tileDataList();
    for (std::size_t i = 0; i < m_tileMapMsg->count(); ++i) {
        const tTILE_INFO* tile = m_tileMapMsg->getTileInfoByIdx(i);
        // The index advances by itself in this loop, so an empty record can simply be passed over.
        if (!tile) continue;
        auto record = engine::make<PivTileData>(unsigned(tile->posX), unsigned(tile->posY), tile->type);
        // Only wall tiles and the higher kinds are stored: type 200 is kept, while type 150 is
        // kept only if it happens to be the current wall kind.
        if (store && (tile->type == m_isometricManager->getM_wallKind() || tile->type >= kStoredTilesFrom))
            store->addObject(record);
    }
    if (m_isVisiting)
        m_isometricManager->FriendShopTileSetting();
    else
        m_isometricManager->ShopTileSetting();
    m_isometricManager->patchShopTile();
    engine::log(">> processAfterLoadTile() end");
}

// A new user starts with the Charac panel instead of a loaded shop. The state goes straight to
// Playing, so this path does not go through finishLoading and has to hide the loading display
// itself.
void GameScene::downloadCompleteLoadResourceNewUser() {
    setGamePopupState(PopupState::Charac, true, true);
    auto room = engine::make<GameSceneCharac>();
    m_isGameCharac = room;
    addPanel(room.get(), PopupState::Charac);
    m_gameState = GameState::Playing;
    m_passerByCount = 0;
    if (m_gameUI) m_gameUI->hideLoadingUI(0);
}

// Places the furniture in three passes, then refreshes the shop's figures and its people. The
// passes overlap: a piece of type 100 and size 2 is handed to the first, the middle and the second
// setting call in turn, while one of type 40000 and size 1 goes to the second only.
void GameScene::processAfterLoadFurniture() {
    engine::log(">> processAfterLoadFurniture() start");
    if (!m_isometricManager || !m_furnitureMsg) return;
    CIsometricMap& map = *m_isometricManager;
    const cMsgFurnitureData& pieces = *m_furnitureMsg;
    engine::log(">> processAfterLoadFurniture() -> getM_furnitureData()->size() = %d", int(pieces.count()));
    engine::log(">> processAfterLoadFurniture() #1");
    for (std::size_t i = 0; i < pieces.count(); ++i) {
        const tFURNITURE_DATA* p = pieces.getFurnitureDataByIdx(i);
        if (p && p->objType <= kFirstPassTypeLimit)
            map.furnitureSettingFirst(p->x, p->y, p->objType, p->objDirection, p->objNum, p->objSize);
    }
    // These two calls stand between the first pass and the other two; keep them there, as the
    // later passes work on the map they leave behind.
    map.PatchShopFurniture();
    map.initDataStruct();
    engine::log(">> processAfterLoadFurniture() #2");

    // The two lists run in parallel: cells[k] is the position of record twoTile[k]. Anything
    // pushed to one must be pushed to the other.
    std::vector<std::size_t> twoTile;
    std::vector<FurnitureCell> cells;
    for (std::size_t i = 0; i < pieces.count(); ++i) {
        const tFURNITURE_DATA* p = pieces.getFurnitureDataByIdx(i);
        if (!p || p->objSize != 2 || isMannequinType(p->objType)) continue;
        twoTile.push_back(i);
        cells.push_back({p->x, p->y});
    }
    // The order comes back as positions in cells, not record numbers. If the two-tile records are
    // 0, 3 and 7, k = 1 means record 3. Empty records were left out while collecting, so p needs
    // no test here.
    for (std::size_t k : middlePassOrder(cells)) {
        const tFURNITURE_DATA* p = pieces.getFurnitureDataByIdx(twoTile[k]);
        if (p->objType > 0) map.furnitureSettingMiddle(p->x, p->y, p->objType, p->objDirection, p->objNum, p->objSize);
    }
    engine::log(">> processAfterLoadFurniture() #3");

    for (std::size_t i = 0; i < pieces.count(); ++i) {
        const tFURNITURE_DATA* p = pieces.getFurnitureDataByIdx(i);
        if (!p || p->objType == -1) continue;
        // A type in the mannequin range is placed only if its objNum agrees: type 2100 with objNum
        // 9 goes through, type 2100 with objNum 4 is left out. Types outside the range pass
        // whatever their objNum.
        if (p->objNum == kMannequinKind || p->objType < kMannequinTypesFrom || p->objType > kMannequinTypesTo) {
            engine::log(">> processAfterLoadFurniture() #5-1");
            map.furnitureSettingSecond(p->x, p->y, p->objType, p->objDirection, p->objNum, p->objSize);
        }
    }
    engine::log(">> processAfterLoadFurniture() #4");

    auto* state = PivGameData::sharedData();
    // In a friend's shop only the visit time is asked for, with the friend's server id. The
    // limits, the city and shop level checks and the quest request belong to the player's own
    // shop.
    if (!ownsShop(*this)) {
        PivSendData::visitTimeLoad(state->getCurrentFriendServerID());
    } else {
        state->setCapaAndAPlimit();
        PivSendData::visitTimeLoad(WZUserData::sharedWZUserData()->getServerID());
        if (!m_isNewPlayer) {
            map.checkCityType(0);
            map.checkShopLevel(state->getM_shopSizeX(), state->getM_shopSizeY());
            map.ShopEdgeWithLevle(unsigned(state->getM_shopExtendedLevel()));
        }
        // The flag is cleared before the request goes out, so one raised flag leads to one request
        // even if the shop is loaded again.
        if (state->getM_isQuestDataRequest()) {
            state->setM_isQuestDataRequest(false);
            if (QuestManager* quests = QuestManager::sharedQuestManager()) quests->request_quest_data();
        }
    }
    engine::log(">> processAfterLoadFurniture() #6");
    if (m_isNewPlayer)
        state->setM_AP(int(state->getM_APlimit()));
    else
        state->setM_amount(0);  // recounted as the clothes are hung
    // Nothing is saved while visiting, or while the last AP time is still 0.
    if (ownsShop(*this) && state->getM_lastAddAPtime() != 0) PivSendData::saveAP(false);
    engine::log(">> processAfterLoadFurniture() ----111--- #7");

    deleteAllPlayer();
    m_passerByCount = 0;
    m_deleteQueue->removeAllObjects();
    // The flag is used up by the first load after a new player's shop was made. That load skips
    // the creation here; later loads take the other branch.
    if (m_isNewPlayerShopMade)
        m_isNewPlayerShopMade = false;
    else
        allUserCreate(false, 1);
    engine::log(">> processAfterLoadFurniture() #8");
    if (m_decoPop)
        if (DecoPopPoint* points = m_decoPop->getM_decoPopPoint()) points->setPopPointWithShopDeco();
    engine::log(">> processAfterLoadFurniture() end");
}

// Ties the placed machines and mannequins to their server records by tile position, since the
// records do not know the map's ids. Machines are bound only in the player's own shop and only
// when there are records for them; mannequins are bound in a friend's shop too.
void GameScene::setFunctionalFurniture() {
    engine::log(">> setFunctionalFurniture() start");
    if (!m_isometricManager) return;
    CIsometricMap& map = *m_isometricManager;
    if (ownsShop(*this) && !m_sewingMachineData->empty()) bindSewingMachines();

    auto mannequins = engine::Array::create();
    map.getAllMannequin(mannequins.get());
    auto licences = engine::Array::create();
    // A missing licence list leaves this one empty, so every licence number met below is then
    // passed over.
    if (engine::Array* all = GameSceneLicenses::getAllLicense()) licences->addObjectsFromArray(*all);
    m_mustDisplay->removeAllObjects();
    m_mustServe->removeAllObjects();

    if (!m_dpInfoList->empty()) {
        for (const auto& entry : *mannequins) {
            auto* idText = dynamic_cast<engine::String*>(entry.get());
            const unsigned id = idText ? idText->uintValue() : 0;
            CMannequin* mannequin = map.getMannequin(id);
            if (!mannequin) continue;
            // The old choice is emptied before the search, so a mannequin that no record matches
            // ends up with no clothes chosen rather than the previous ones.
            engine::Array* setting = mannequin->getM_userSetting();
            if (setting) setting->removeAllObjects();
            for (const auto& recordEntry : *m_dpInfoList) {
                auto* record = dynamic_cast<engine::Dictionary*>(recordEntry.get());
                if (!record) continue;
                // A record without its cell ends the binding here: no later mannequin, no coordination check.
                if (!record->objectForKey("x") || !record->objectForKey("y")) return;
                const engine::Point tile = mannequin->getTilePos();
                if (PivUtility::valueForKeyInt("x", record) != int(tile.x) ||
                    PivUtility::valueForKeyInt("y", record) != int(tile.y))
                    continue;
                // The map's id is written back into the record under MQID, which links the two
                // from the record's side as well.
                record->setObject(MakeCCString("%u", id), "MQID");
                if (auto* userDp = record->get<engine::String>("user_dp"); userDp && setting) {
                    // Each number is a position in the licence list, counted from 0. With three
                    // licences, 0 to 2 choose one and 3 is passed over.
                    for (int licence : licencesInUserDp(userDp->text())) {
                        // A licence number from the server that the list does not have chooses nothing.
                        if (licence < 0 || std::size_t(licence) >= licences->count()) continue;
                        if (engine::Object* chosen = licences->objectAt(std::size_t(licence)))
                            setting->addObject(engine::RefPtr<engine::Object>(chosen));
                    }
                }
                if (record->objectForKey("id")) mannequin->setM_displayID(PivUtility::valueForKeyInt("id", record));
                // The first record on the mannequin's tile is the one that counts; a second one
                // for the same tile is not read.
                break;
            }
            // Called for each mannequin found, matched or not, so its setting may be empty or
            // null.
            confirmDPWithID(id, setting);
        }
    }
    checkManequinPerfectCoordi();
    engine::log(">> setFunctionalFurniture() end");
}

// Gives machines their server ids and abilities, in three steps: the scene's own machine list,
// then all machines of the map, then the abilities of the bound records. The map is used unchecked
// because setFunctionalFurniture has already tested it.
void GameScene::bindSewingMachines() {
    CIsometricMap& map = *m_isometricManager;
    auto bind = [&](unsigned machineId) {
        CSewingMachine* machine = map.getSewingMachine(machineId);
        if (!machine) return;
        for (const auto& entry : *m_sewingMachineData) {
            auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
            // The keys differ only in case: ID is the map's machine id written here, id is the
            // server's. A record that already has ID is taken, so it cannot be given to another
            // machine, and calling this again leaves it as it is.
            if (!record || record->objectForKey("ID")) continue;
            if (PivUtility::valueForKeyInt("x", record) != int(machine->getM_tileX()) ||
                PivUtility::valueForKeyInt("y", record) != int(machine->getM_tileY()))
                continue;
            record->setObject(MakeCCString("%u", machineId), "ID");
            if (record->objectForKey("id")) machine->setM_serverID(PivUtility::valueForKeyInt("id", record));
            return;
        }
    };
    for (const auto& entry : *m_allSewingMachine)
        if (auto* record = dynamic_cast<engine::Dictionary*>(entry.get()))
            bind(PivUtility::valueForKeyUInt("SewingID", record));
    // Records still unbound are tried once more against every machine of the map.
    auto machines = engine::Array::create();
    map.getAllSewingMachine(machines.get());
    for (const auto& entry : *machines)
        if (auto* idText = dynamic_cast<engine::String*>(entry.get())) bind(idText->uintValue());

    // The catalogue is made on first need and kept, so later calls reuse it along with the level
    // it was made for.
    if (!m_pannelDP) {
        auto catalogue = engine::make<CPannelDP>();
        catalogue->initWithLevel(WZUserData::sharedWZUserData()->getServerLevel(), 0, "", 0, 10, 0, 0);
        m_pannelDP = catalogue;
    }
    auto* catalogue = static_cast<CPannelDP*>(m_pannelDP.get());
    for (const auto& entry : *m_sewingMachineData) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        // Records that found no machine, or that carry no item_cd, get no ability.
        if (!record || !record->objectForKey("ID") || !record->objectForKey("item_cd")) continue;
        CSewingMachine* machine = map.getSewingMachine(PivUtility::valueForKeyUInt("ID", record));
        if (!machine) continue;
        const int ability = catalogue->getAbilityWithNum(PivUtility::valueForKeyInt("item_cd", record));
        record->setObject(MakeCCString("%d", ability), "Ability");
        machine->setM_ability(ability);
    }
}

// Starts loading the furniture pictures for a new user. If none has to be downloaded, the placing
// passes run at once.
void GameScene::processFurnitureDataForNewUser() {
    if (!m_isometricManager || !m_furnitureMsg) return;
    bool downloading = false;
    for (std::size_t i = 0; i < m_furnitureMsg->count(); ++i) {
        const tFURNITURE_DATA* piece = m_furnitureMsg->getFurnitureDataByIdx(i);
        if (!piece || piece->objNum == kMannequinKind) continue;
        // The load call stands left of the || on purpose: with the operands swapped, the first
        // download would cut off the loading of all later pieces.
        downloading =
            m_isometricManager->loadFurniture(piece->objNum, piece->objType, CFurnitureData::getImgNum(piece->objType),
                                              piece->objSize) != 0 ||
            downloading;
    }
    // Otherwise the download's completion runs the passes.
    if (!downloading) processAfterLoadFurniture();
}
