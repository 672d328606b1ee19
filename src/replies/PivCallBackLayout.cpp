// The shop's layout in a reply: floor tiles, furniture, mannequin displays and sewing machines. Nothing here
// makes map objects: the records wait in the shop scene until the pictures they name have arrived, and the
// scene then builds the map from them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "map/CFurnitureData.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "net/PivSendData.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"
#include "shopscene/GameScene.h"

namespace {

// Tile kinds that have no picture of their own to fetch.
constexpr int kTilesWithoutPicture[] = {0, 3, 62, 133};
// Image numbers from here on are not catalogue pictures and reserve nothing.
constexpr int kLastPictureNumber = 30000;

// The records carry their values as text. Every comparison of cells and catalogue numbers here
// goes through this conversion, so numbers are compared and not spellings.
int decimal(const engine::Dictionary* record, const char* key) {
    return PivUtility::numberOfText(record->valueForKey(key), key);
}

// Reads the keys "x" and "y", which the display and machine records use. The pieces built from the
// furniture list name their cell "tileX" and "tileY" and can't be passed here.
bool sameCell(const engine::Dictionary* a, const engine::Dictionary* b) {
    return decimal(a, "x") == decimal(b, "x") && decimal(a, "y") == decimal(b, "y");
}

// Adds each incoming record whose cell no record of the list holds yet; an existing record is never changed.
void mergeRecords(PivCallBack& callBack, const ReplyList* incoming, engine::Array* list) {
    // The list grows during the loop, so incoming records are checked against each other as well.
    // Of two new records for cell (4, 7) the first is added and the second dropped.
    for (unsigned i = 0; i < incoming->size(); ++i) {
        const auto& element = *std::next(incoming->begin(), i);
        // An element that is no map can't become a record and is passed over; the rest of the list
        // is still merged.
        if (element.type != msgpack::type::MAP) continue;
        auto record = callBack.getElementDictFromList(incoming, i);
        const bool duplicate = std::any_of(list->begin(), list->end(), [&](const auto& held) {
            const auto* other = dynamic_cast<const engine::Dictionary*>(held.get());
            // The cast gives null for an entry that is no dictionary; such an entry occupies no
            // cell and blocks nothing.
            return other && sameCell(other, record.get());
        });
        if (!duplicate) list->addObject(record);
    }
}

// Keeps only the records of the list that a placed piece of the same catalogue number supports.
void keepSupported(engine::Array* list, const engine::Array* placed) {
    // The index moves on only when an entry stays. After a removal the next entry slides into the
    // same place: when entry 1 of three goes, the former entry 2 is at 1 and is checked next.
    // Stepping on regardless would skip it.
    for (std::size_t k = 0; k < list->count();) {
        const auto* entry = list->at<engine::Dictionary>(k);
        // An entry is kept when one piece agrees in number and in both coordinates. An item_cd of
        // 12 at x 4, y 7 needs a piece with obj_type 12, tileX 4, tileY 7; the same piece moved to
        // tileX 5 no longer supports it. With no pieces at all the list ends up empty.
        const bool supported = entry && std::any_of(placed->begin(), placed->end(), [&](const auto& held) {
                                   const auto* piece = dynamic_cast<const engine::Dictionary*>(held.get());
                                   return piece && decimal(piece, "obj_type") == decimal(entry, "item_cd") &&
                                          decimal(piece, "tileX") == decimal(entry, "x") &&
                                          decimal(piece, "tileY") == decimal(entry, "y");
                               });
        if (supported) {
            ++k;
        } else {
            list->removeObjectAtIndex(k);
        }
    }
}

// The format must hold exactly one %lld, because the current time is the only argument passed with
// it.
void logMillis(const char* format) {
    engine::log(format, static_cast<long long>(PivUtility::getCurrentTime()));
}

}  // namespace

// The shop scene owns the reading of "user_dp"; the load asks it too, so both see the same licences.
engine::RefPtr<engine::Array> PivCallBack::getLicenseNumInDPinfo(const engine::Array* records) {
    return GameScene::getLicenseNumInDPinfo(records);
}

// Merges the "dp" records into the scene's list, then starts the clothing download for the
// licences on display. A missing or empty list leaves everything as it was. applyFurnitureRecords
// later drops the records that no mannequin supports.
void PivCallBack::applyDisplayRecords(const ReplyMap* data) {
    GameScene* scene = replies::shopScene();
    const auto displays = getValueListFromMap(data, "dp");
    if (!scene || !scene->getM_dpInfoList() || !displays || displays->empty()) return;
    mergeRecords(*this, displays.get(), scene->getM_dpInfoList());
    // Licences are taken from the whole merged list, not just from the new records, so those
    // already on display are requested again by the loop below.
    const auto licences = getLicenseNumInDPinfo(scene->getM_dpInfoList());
    CIsometricMap* map = scene->getM_isometricManager();
    for (const auto& held : licences->items()) {
        const auto* licence = dynamic_cast<const engine::String*>(held.get());
        if (map && licence) map->loadClothWithLicenseDownload(licence->intValue(), true, nullptr, nullptr);
    }
}

// Merges like the displays but requests no pictures: those of the machines are requested with the
// furniture. applyFurnitureRecords prunes this list, so records merged after it stay unchecked
// until it runs again.
void PivCallBack::applyMachineRecords(const ReplyMap* data) {
    GameScene* scene = replies::shopScene();
    const auto machines = getValueListFromMap(data, "machine");
    if (!scene || !scene->getM_machineDB() || !machines || machines->empty()) return;
    mergeRecords(*this, machines.get(), scene->getM_machineDB());
    engine::log(">> gameScene->getM_machineDB()->count() = %d", static_cast<int>(scene->getM_machineDB()->count()));
}

void PivCallBack::applyTileRecords(const ReplyMap* user) {
    GameScene* scene = replies::shopScene();
    if (!scene || !scene->getM_tileMapMsg()) return;
    cMsgTileMap* tiles = scene->getM_tileMapMsg();
    const auto list = getValueListFromMap(user, "tile_map");
    // The new map has to be set first, as the loop below counts and reads the tiles from it.
    tiles->setTileMap(list.get());
    logMillis(">> Tile Start (currentTime = %lld)");
    for (std::size_t i = 0; i < tiles->count(); ++i) {
        const int kind = tiles->getTileType(i);
        if (std::find(std::begin(kTilesWithoutPicture), std::end(kTilesWithoutPicture), kind) !=
            std::end(kTilesWithoutPicture)) {
            continue;
        }
        // The result is dropped; the call is made for the fetching. Kind 5 asks for
        // "Furniture5.png" under "/Tile". Kinds already seen are not remembered, so a floor with
        // many equal tiles repeats the same request.
        PivUtility::isExistResourceFile("/Tile", "Furniture" + std::to_string(kind) + ".png", true, nullptr, nullptr,
                                        false);
    }
    engine::log("callBackSetUserInfo 15");
    logMillis(">> Tile End (currentTime = %lld)");
}

// Does two jobs in one pass over the furniture: it requests the pictures, and it collects the
// placed machines and mannequins. Afterwards those two collections decide which machine and
// display records may stay. The scene's machine and display lists must therefore exist before
// anything is touched.
void PivCallBack::applyFurnitureRecords(const ReplyMap* user) {
    GameScene* scene = replies::shopScene();
    if (!scene || !scene->getM_furnitureData() || !scene->getM_machineDB() || !scene->getM_dpInfoList()) return;
    cMsgFurnitureData* furniture = scene->getM_furnitureData();
    logMillis(">> Furniture Start (currentTime = %lld)");
    const auto list = getValueListFromMap(user, "furniture_map");
    furniture->setFurnitureData(list.get());
    engine::log("callBackSetUserInfo 15-1");

    // The result isn't used. The call comes before the loop because the loop looks up catalogue
    // picture numbers with getImgNum.
    CFurnitureData::getData();
    auto machines = engine::Array::create();
    auto mannequins = engine::Array::create();
    engine::Array* machinesForAP = PivGameData::sharedData()->getM_arrMachineForAP();
    // Emptied before it is refilled below; otherwise a second reply would leave each machine in it
    // twice.
    if (machinesForAP) machinesForAP->removeAllObjects();
    const int count = static_cast<int>(furniture->count());
    engine::log(">> Furniture Start - Load Furniture Start (currentTime = %lld), loop size: %d",
                static_cast<long long>(PivUtility::getCurrentTime()), count);
    CIsometricMap* map = scene->getM_isometricManager();
    for (int i = 0; i < count; ++i) {
        const tFURNITURE_DATA* record = furniture->getFurnitureDataByIdx(static_cast<std::size_t>(i));
        if (!record) {
            engine::log("not furnituredata idx:%d", i);
            continue;
        }
        // Mannequins skip the picture request and go straight on to be collected as pieces.
        if (record->objNum != FurnitureKind::Mannequin) {
            const int picture = CFurnitureData::getImgNum(record->objType);
            // Leaves the record altogether, before a piece is made. A sewing machine with such a
            // number, 30001 for example, is thus not collected either.
            if (picture > kLastPictureNumber) continue;
            if (map) {
                map->loadFurnitureDownloadResource(record->objNum, record->objType, picture, record->objSize, true,
                                                   nullptr, nullptr);
            }
            // Other furniture needs nothing more than its picture: only machines and mannequins
            // have records of their own that depend on a placed piece.
            if (record->objNum != FurnitureKind::SewingMachine) continue;
        }
        // Holds just what keepSupported compares, the catalogue number and the cell, stored as
        // text because decimal reads text.
        auto piece = engine::Dictionary::create();
        piece->setString(std::to_string(record->objType), "obj_type");
        piece->setString(std::to_string(record->x), "tileX");
        piece->setString(std::to_string(record->y), "tileY");
        if (record->objNum == FurnitureKind::SewingMachine) {
            machines->addObject(piece);
            // Repeats the catalogue number under the key that the machine records use.
            // keepSupported reads only "obj_type" from a placed piece, so this entry is not needed
            // for the pruning.
            piece->setString(std::to_string(record->objType), "item_cd");
            if (machinesForAP) machinesForAP->addObject(piece);
        } else {
            mannequins->addObject(piece);
        }
    }
    engine::log(">> Furniture Start - Load Furniture End (currentTime = %lld), loop size: %d",
                static_cast<long long>(PivUtility::getCurrentTime()), count);
    engine::log(">> Furniture Start - Check Furniture Start (currentTime = %lld), loop size: %d, %d",
                static_cast<long long>(PivUtility::getCurrentTime()),
                static_cast<int>(scene->getM_machineDB()->count()),
                static_cast<int>(scene->getM_dpInfoList()->count()));
    // Has to wait until the loop has seen all furniture, since a machine further down the list may
    // support an earlier record. Machines and mannequins are checked separately, so a mannequin
    // can't keep a machine record alive.
    keepSupported(scene->getM_machineDB(), machines.get());
    keepSupported(scene->getM_dpInfoList(), mannequins.get());
    engine::log(">> Furniture Start - Check Furniture End (currentTime = %lld), loop size: %d, %d",
                static_cast<long long>(PivUtility::getCurrentTime()),
                static_cast<int>(scene->getM_machineDB()->count()),
                static_cast<int>(scene->getM_dpInfoList()->count()));
    logMillis(">> Furniture End (currentTime = %lld)");
}

// First step in laying out a new shop: the default floor is set and its pictures requested, then
// the default furniture is asked for, whose reply in turn asks for the user information. A failed
// reply stops the chain with a notice.
void PivCallBack::callBackDefaultTileInfo(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply)) {
        // The new shop cannot be laid out without its default floor.
        replies::showServiceUnstable();
    } else if (scene && scene->getM_tileMapMsg()) {
        cMsgTileMap* tiles = scene->getM_tileMapMsg();
        const auto list = getValueListFromMap(reply, "data");
        tiles->setTileMap(list.get());
        CIsometricMap* map = scene->getM_isometricManager();
        for (std::size_t i = 0; i < tiles->count(); ++i) {
            // Only kind 0 is left out here, unlike in applyTileRecords, which passes over a whole
            // table of kinds. Without a map no tile is loaded, but the chain still goes on.
            if (map && tiles->getTileType(i) != 0) map->loadTile(tiles->getTileType(i));
        }
        // Sent only after the floor has been stored, so the furniture reply finds the tiles in
        // place.
        PivSendData::callDefaultFurnitureInfo();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Second step after the default floor. It only requests pictures and collects no pieces, so the
// scene's machine and display lists are not pruned here.
void PivCallBack::callBackDefaultFurnitureInfo(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply)) {
        replies::showServiceUnstable();
    } else if (scene && scene->getM_furnitureData()) {
        cMsgFurnitureData* furniture = scene->getM_furnitureData();
        const auto list = getValueListFromMap(reply, "data");
        furniture->setFurnitureData(list.get());
        CFurnitureData::getData();
        CIsometricMap* map = scene->getM_isometricManager();
        for (std::size_t i = 0; i < furniture->count(); ++i) {
            const tFURNITURE_DATA* record = furniture->getFurnitureDataByIdx(i);
            // One condition covers three cases: an index without a record, a mannequin, and a
            // scene without a map.
            if (!record || record->objNum == FurnitureKind::Mannequin || !map) continue;
            map->loadFurnitureDownloadResource(record->objNum, record->objType,
                                               CFurnitureData::getImgNum(record->objType), record->objSize, false,
                                               nullptr, nullptr);
        }
        // Ends the chain of default requests. It is sent even when no picture could be requested,
        // but not when the scene or its furniture store is gone.
        PivSendData::callUInfo();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
