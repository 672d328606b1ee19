/*
 * Keeps the list of furniture pieces that the map refers to by object id, and a registry that
 * tells which kind a furniture number has. loadFurniture fills the registry with prototypes, under
 * the picture number and under the item number that shares it; furnitureCreateByFurnitureType
 * reads the kind back and appends a real piece to the list, where getFurniture finds it again. The
 * hanger functions sort the placed hangers by capacity, spread the stock from the largest down and
 * the sold pieces from the smallest up. init has to run before kinds are loaded or pieces created,
 * because it makes both containers.
 */
#include "map/CFurnitureMng.h"

#include <algorithm>
#include <limits>

#include "engine/Texture.h"

#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CFurnitureData.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/CIconCollectingMng.h"

namespace {

// Furniture gives its pictures back to the texture cache when it goes. Asking for the cache before the holder is
// made lets the cache end after the holder when the program exits.
engine::RefPtr<CFurnitureMng>& sharedHolder() {
    engine::TextureCache::shared();
    static engine::RefPtr<CFurnitureMng> holder;
    return holder;
}

constexpr int kHangerStockQuestKind = 23;
constexpr int kHangerStockQuestId = 4;

bool isVisiting() {
    GameScene* scene = PivUtility::getGameScenePtr();
    return scene && scene->getM_isVisiting();
}

std::string furnitureName(int number) {
    return "Furniture" + std::to_string(number);
}

}  // namespace

CFurnitureMng::CFurnitureMng() {
    engine::log("CFurnitureMng constructor\n");
}

CFurnitureMng::~CFurnitureMng() = default;

// Makes the manager on the first call. The pointer returned carries no reference, so a caller that
// keeps it beyond releaseSharedMng needs one of its own.
CFurnitureMng* CFurnitureMng::sharedMng() {
    auto& holder = sharedHolder();
    if (!holder) holder = engine::make<CFurnitureMng>();
    return holder.get();
}

// Drops only the holder's reference. A later sharedMng builds a new manager, which needs init
// again before use.
void CFurnitureMng::releaseSharedMng() {
    sharedHolder() = nullptr;
}

bool CFurnitureMng::init() {
    // Every map's set-up runs this: what the first one built stays, so that a second map keeps the kinds.
    if (m_prototypeList.empty()) m_prototypeList.assign(kRegistrySize, nullptr);
    if (!m_furnitureObjectIDList) m_furnitureObjectIDList = engine::Array::create();
    // Unlike the two containers above, the cloth table is fetched again on each call.
    m_clothTable = cPivPlistManager::GetInstance().getClothInfo();
    return true;
}

void CFurnitureMng::furnitureInit() {
    if (GameScene* scene = PivUtility::getGameScenePtr()) {
        if (engine::Layer* layer = scene->getM_characterLayer()) layer->removeAllChildrenWithCleanup(true);
        // The popularity point counts the pieces going now: the shop loaded next is searched afresh.
        if (DecoPop* popularity = scene->getM_decoPop())
            if (DecoPopPoint* point = popularity->getM_decoPopPoint()) point->forgetDecorations();
    }
    // With the list empty the next piece gets id 0 again, so ids remembered from the former shop
    // must not be used after this. The kind registry is left as it is.
    if (m_furnitureObjectIDList) m_furnitureObjectIDList->removeAllObjects();
}

// --- kinds ---

void CFurnitureMng::registerKind(int slot, int kind) {
    // A prototype carries object id 0 and stays out of the object list, so getFurniture cannot
    // find it; registeredKind reads only its kind. The slot is not range-checked here:
    // loadFurniture does that before it calls.
    auto prototype = engine::make<CFurniture>();
    prototype->init(0, furnitureName(slot), kind, slot, 0, 0, this, 1, true, false, 1.0f);
    m_prototypeList[std::size_t(slot)] = prototype;
}

// Both numbers then share one prototype object, not a copy. Equal numbers need no link.
void CFurnitureMng::link(int type, int imgNum) {
    if (type != imgNum) m_prototypeList[std::size_t(type)] = m_prototypeList[std::size_t(imgNum)];
}

// Gives -1 for a number outside the registry as well as for an empty slot, so callers test for >=
// 0.
int CFurnitureMng::registeredKind(int number) const {
    if (number < 0 || number >= int(m_prototypeList.size()) || !m_prototypeList[std::size_t(number)]) return -1;
    return m_prototypeList[std::size_t(number)]->getKind();
}

// Returns 1 only when new prototypes were registered. A number already known, a mere link to a
// known picture, a kind not handled and a number out of range all give 0, so 0 is not a sign of
// failure.
int CFurnitureMng::loadFurniture(int kind, int type, int imgNum, int size) {
    engine::log("CFurnitureMng::loadFurniture() -> kind = %d, type = %d, imgNum = %d, size = %d", kind, type, imgNum,
                size);
    using namespace FurnitureKind;
    // A call that would reach a slot at or beyond the registry's end does nothing. A piece reaches the numbers
    // after its own: a machine its desk and chair (+2, +3), a show window its roof and a hanger its second part
    // (+1), and a two-cell piece its second part.
    const bool pairs = size == 2 && (kind == Ordinary || kind == Window || kind == Door || kind == FittingRoom ||
                                     kind == Plain || kind == Etc);
    // For a sewing machine with type 50 and picture 40 the reach is 3, so slot 53 must still lie
    // inside the registry.
    const int reach = kind == SewingMachine ? 3 : (kind == ShowWindow || kind == Hanger || pairs) ? 1 : 0;
    const int lowest = std::min(type, imgNum);
    const int highest = std::max(type, imgNum) + reach;
    if (lowest < 0 || highest >= int(m_prototypeList.size())) return 0;
    auto isSet = [this](int slot) { return bool(m_prototypeList[std::size_t(slot)]); };

    // The picture is known already, so another item number only needs links to its prototypes: a
    // hanger of type 12 with picture 10 links 12 to 10 and 13 to 11. If the type is known too,
    // nothing changes.
    if (isSet(imgNum)) {
        if (isSet(type)) return 0;
        if (kind == Ordinary || kind == Window || kind == Door || kind == FittingRoom || kind == Plain || kind == Etc) {
            link(type, imgNum);
            if (size == 2) link(type + 1, imgNum + 1);
        } else if (kind == ShowWindow || kind == Hanger) {
            link(type, imgNum);
            link(type + 1, imgNum + 1);
        } else if (kind == SewingMachine) {
            link(type, imgNum);
            link(type + 2, imgNum + 2);
            link(type + 3, imgNum + 3);
        }
        return 0;
    }
    if (kind == WallPanel || kind == Window || kind == Door || kind == FittingRoom || kind == Plain ||
        (kind == Ordinary && size == 1)) {
        registerKind(imgNum, kind);
        link(type, imgNum);
    } else if (kind == Ordinary && size == 2) {
        registerKind(imgNum, Ordinary);
        registerKind(imgNum + 1, Ordinary);
        link(type, imgNum);
        link(type + 1, imgNum + 1);
    } else if (kind == Hanger) {
        registerKind(imgNum, Hanger);
        registerKind(imgNum + 1, Hanger);
        link(type, imgNum);
        link(type + 1, imgNum + 1);
    } else if (kind == SewingMachine) {
        registerKind(imgNum, SewingMachine);
        registerKind(imgNum + 2, SewingDesk);
        registerKind(imgNum + 3, SewingChair);
        link(type, imgNum);
        link(type + 2, imgNum + 2);
        link(type + 3, imgNum + 3);
    } else if (kind == ShowWindow) {
        registerKind(imgNum, ShowWindow);
        registerKind(imgNum + 1, ShowWindowRoof);
        // Every show window shares this one wall slot, so loading another show window just
        // replaces the prototype with an equal one.
        registerKind(kShowWindowWall, ShowWindowWall);
        link(type, imgNum);
        link(type + 1, imgNum + 1);
    } else {
        return 0;
    }
    return 1;
}

// Collects the picture files that a kind needs and returns how many are not there yet; 0 means
// that nothing is missing, which also holds for a kind without an entry below. The item number is
// not used, since files are named by picture number.
int CFurnitureMng::loadFurnitureDownloadResource(int kind, int, int imgNum, int size, bool reserve,
                                                 engine::Object* target, std::function<void()> callback) {
    using namespace FurnitureKind;
    std::vector<std::string> files;
    auto plain = [&](int n) { files.push_back(furnitureName(n) + ".png"); };
    if (kind == WallPanel || kind == Window || kind == Door || kind == FittingRoom || kind == Plain ||
        (kind == Ordinary && size == 1) || (kind == Etc && size != 2)) {
        plain(imgNum);
    } else if ((kind == Ordinary || kind == Etc) && size == 2) {
        plain(imgNum);
        plain(imgNum + 1);
    } else if (kind == Hanger) {
        // A hanger needs four files. Picture 10 asks for Furniture10.png, Furniture11.png,
        // Furniture10A.png and Furniture11A.png; the touch test reads the A pictures while the
        // hanger shows stock.
        plain(imgNum);
        plain(imgNum + 1);
        files.push_back(furnitureName(imgNum) + "A.png");
        files.push_back(furnitureName(imgNum + 1) + "A.png");
    } else if (kind == SewingMachine) {
        plain(imgNum);
        plain(imgNum + 2);
        plain(imgNum + 3);
    } else if (kind == ShowWindow) {
        plain(imgNum);
        plain(imgNum + 1);
        plain(kShowWindowWall);
    }
    int missing = 0;
    // The loop does not stop at the first missing file, so that one call asks for the whole set.
    for (const std::string& file : files)
        if (!PivUtility::isExistResourceFile("/Furniture", file, reserve, target, callback, false)) ++missing;
    return missing;
}

// --- creation ---

int CFurnitureMng::getObjectIdForNewFurniture() const {
    // Relies on pieces being appended in rising id order, so that the last one has the highest id.
    // With ids 0, 1 and 2, removing 1 makes the next id 3, while removing 2 hands out 2 again.
    if (!m_furnitureObjectIDList || m_furnitureObjectIDList->empty()) return 0;
    return static_cast<Furniture*>(m_furnitureObjectIDList->lastObject())->getM_objectID() + 1;
}

// The piece starts at tile (0, 0) with size 1, and the caller's kind is taken without a look at
// the registry.
int CFurnitureMng::furnitureCreate(int type, const std::string& name, int kind, bool flipX, float scale) {
    const int id = getObjectIdForNewFurniture();
    auto piece = engine::make<CFurniture>();
    piece->init(id, name, kind, type, 0, 0, this, 1, false, flipX, scale);
    m_furnitureObjectIDList->addObject(piece);
    return id;
}

// Two kinds are at work here: the caller's kind chooses the class to build, while objectKind,
// taken from the registry where possible, is what an ordinary piece or a sewing machine stores as
// its own.
int CFurnitureMng::furnitureCreateByFurnitureType(int type, int imgNum, unsigned tileX, unsigned tileY, int direction,
                                                  int size, int kind) {
    const int id = getObjectIdForNewFurniture();
    const std::string name = kind == FurnitureKind::Mannequin ? "NULL" : furnitureName(imgNum);
    int objectKind = kind;  // a number never registered takes the caller's kind
    // The always-wall picture is tested first, so it makes a wall panel whatever the registry says
    // about the type.
    if (imgNum == kAlwaysWallImage)
        objectKind = FurnitureKind::WallPanel;
    else if (registeredKind(type) >= 0)
        objectKind = registeredKind(type);

    engine::RefPtr<Furniture> piece;
    if (kind == FurnitureKind::Mannequin) {
        auto mannequin = engine::make<CMannequin>();
        mannequin->init(id, "NULL", FurnitureKind::Mannequin, type, tileX, tileY, this, size, 0, false, 0.5f);
        piece = mannequin;
    } else if (kind == FurnitureKind::SewingMachine) {
        auto machine = engine::make<CSewingMachine>();
        machine->init(id, name, objectKind, type, tileX, tileY, this, size, false, 1.0f);
        // The picture number comes from the catalogue by type, not from the imgNum argument. The
        // offsets +2 and +3 match the slots that loadFurniture registers for desk and chair.
        const int image = CFurnitureData::getImgNum(type);
        machine->setSewingChair(unsigned(image + 2), unsigned(image + 3));
        piece = machine;
    } else {
        engine::log("furnitureCreateByFurnitureType #1 filename %s", name.c_str());
        auto plain = engine::make<CFurniture>();
        plain->init(id, name, objectKind, type, tileX, tileY, this, size, false, false, 1.0f);
        engine::log("furnitureCreateByFurnitureType #2");
        // A show window is told the shared wall number and its own roof picture, which is the one
        // after its main picture.
        if (kind == FurnitureKind::ShowWindow)
            plain->setMannequinTable(kShowWindowWall, unsigned(CFurnitureData::getImgNum(type) + 1));
        piece = plain;
    }
    // From here on the list owns the piece, and the returned id is the way back to it through
    // getFurniture.
    m_furnitureObjectIDList->addObject(piece);
    piece->setDirection(direction);
    return id;
}

// Links the two parts in both directions. Both must be in the list, otherwise neither is changed,
// so a half-made link cannot arise.
void CFurnitureMng::furnitureBind2(int mainId, int secondId) {
    Furniture* main = getFurniture(mainId);
    Furniture* second = getFurniture(secondId);
    if (!main || !second) return;
    main->setSubFurniture2(unsigned(secondId));
    second->setMainFurniture(unsigned(mainId));
}

// --- lookups ---

Furniture* CFurnitureMng::getFurniture(int id) const {
    // Negative ids are turned away first because the map marks an empty stack slot with -1. The
    // search is linear, and the pointer found is still owned by the list.
    if (id < 0 || !m_furnitureObjectIDList) return nullptr;
    for (const auto& item : *m_furnitureObjectIDList) {
        auto* piece = static_cast<Furniture*>(item.get());
        if (piece->getM_objectID() == id) return piece;
    }
    return nullptr;
}

int CFurnitureMng::getFurnitureKind(int id) const {
    const Furniture* piece = getFurniture(id);
    return piece ? piece->getKind() : -1;
}

int CFurnitureMng::getCFurnitureType(int id) const {
    const Furniture* piece = getFurniture(id);
    return piece ? piece->getType() : -1;
}

// A missing piece reads as not flipped, the same answer as for a piece that is not flipped.
bool CFurnitureMng::getCFurnitureFlipX(int id) const {
    const Furniture* piece = getFurniture(id);
    return piece && piece->getM_flipX();
}

// A missing piece gives 0, which is also a real direction; use getFurniture where the difference
// matters.
int CFurnitureMng::getCFurnitureDirection(int id) const {
    const Furniture* piece = getFurniture(id);
    return piece ? piece->getDirection() : 0;
}

// A mannequin answers with the sprite of its getFurniture, other pieces with their own sprite. The
// ForTouch variant below makes no such exception.
engine::Sprite* CFurnitureMng::getFurnitureBitmap(int id) const {
    Furniture* piece = getFurniture(id);
    if (!piece) return nullptr;
    if (piece->getKind() == FurnitureKind::Mannequin)
        if (auto* mannequin = dynamic_cast<CMannequin*>(piece)) return mannequin->getFurniture();
    return piece->getM_sprite();
}

engine::Sprite* CFurnitureMng::getFurnitureBitmapForTouch(int id) const {
    Furniture* piece = getFurniture(id);
    return piece ? piece->getM_sprite() : nullptr;
}

// Null also results when the selected id belongs to no piece in the list, as with the map's empty
// selection kNoObject.
Furniture* CFurnitureMng::getSelectedFurniture() const {
    CIsometricMap* map = CIsometricMap::sInstance;
    if (!map || map->getM_selectedFurnitureID() < 0) return nullptr;
    return getFurniture(map->getM_selectedFurnitureID());
}

// An empty slot or a cell outside the grid gives no valid id, which getFurniture turns into null.
Furniture* CFurnitureMng::getFurnitureByTileXY(int x, int y, int slot) const {
    CIsometricMap* map = CIsometricMap::sInstance;
    return map ? getFurniture(map->getElementFurnitureArray(x, y, slot)) : nullptr;
}

void CFurnitureMng::deleteObjectFromList(Furniture* furniture) {
    if (!furniture) return;
    // The log has to come before the removal, since the list may hold the last reference to the
    // piece. The map's stacks are not touched here.
    engine::log(">> %s -> tile X, Y = (%d, %d)", __PRETTY_FUNCTION__, int(furniture->getM_tileX()),
                int(furniture->getM_tileY()));
    m_furnitureObjectIDList->removeObject(furniture);
}

// Takes back the newest piece, or the newest two for a size above 1, so it must be called before
// anything else is appended. The list is checked before each removal.
void CFurnitureMng::removeLastFurnitureObject(int size) {
    engine::log("CFurnitureMng::removeLastFurnitureObject() start");
    if (!m_furnitureObjectIDList->empty()) m_furnitureObjectIDList->removeLastObject();
    if (size > 1 && !m_furnitureObjectIDList->empty()) m_furnitureObjectIDList->removeLastObject();
    engine::log("CFurnitureMng::removeLastFurnitureObject() end");
}

// Does nothing when the id is unknown or belongs to a piece that is not a mannequin, since the
// cast gives null for both.
void CFurnitureMng::ChangeMannequinCloth(int id, int itemType, int part, int pose) {
    if (auto* mannequin = dynamic_cast<CMannequin*>(getFurniture(id)))
        mannequin->changeMannequinCloth(itemType, part, pose);
}

// --- hanger stock ---

std::vector<CFurnitureMng::HangerEntry> CFurnitureMng::hangerWorkingList(bool doubleOnlyInOwnShop) const {
    // Returns the hangers that count for stock, largest capacity first; the stable sort keeps
    // equal ones in creation order, so repeated calls fill them alike.
    std::vector<HangerEntry> list;
    CIsometricMap* map = CIsometricMap::sInstance;
    if (!map || !m_furnitureObjectIDList) return list;
    // Active wings double the capacity, 20 becoming 40. With doubleOnlyInOwnShop set, they do not
    // count during a visit.
    const bool wings = PivGameData::sharedData()->getM_remainWing() > 0 && !(doubleOnlyInOwnShop && isVisiting());
    for (const auto& item : *m_furnitureObjectIDList) {
        auto* piece = static_cast<Furniture*>(item.get());
        // A hanger's second part is skipped so that each hanger counts once.
        if (piece->getKind() != FurnitureKind::Hanger || !piece->isMainFurniture()) continue;
        // A hanger that is in the list but not on its cell's stack, such as one lifted from the
        // map, holds no stock.
        if (!map->isSameFurnitureExgist(int(piece->getM_tileX()), int(piece->getM_tileY()), piece->getM_objectID()))
            continue;
        const int capacity = CFurnitureData::getCapa(piece->getType());
        list.push_back({piece->getM_objectID(), wings ? capacity * 2 : capacity});
    }
    std::stable_sort(list.begin(), list.end(), sortHighCapaHanger);
    return list;
}

namespace {

// For a capacity of 15 the half is cut to 7: 8 pieces show as full, 7 as half and 0 as empty. Zero
// is tested first, so a hanger without capacity is empty when nothing remains.
HangerFillState fillFor(int remaining, int capacity) {
    if (remaining == 0) return HANGER_FILL_EMPTY;
    if (remaining >= capacity) return HANGER_FILL_FULL;
    return remaining > int(float(capacity) * 0.5f) ? HANGER_FILL_FULL : HANGER_FILL_HALF;
}

}  // namespace

// While visiting, every listed hanger shows full and the stock number is ignored. In the player's
// own shop the stock is also reported to a live stock quest, but only if a hanger stands.
void CFurnitureMng::setHangerFillState(int stock) {
    const bool visiting = isVisiting();
    std::vector<HangerEntry> list = hangerWorkingList(false);
    if (!visiting) {
        if (list.empty()) return;
        QuestManager* quests = QuestManager::sharedQuestManager();
        if (quests && quests->IsLiveQuestKind(QUEST_KIND(kHangerStockQuestKind)))
            quests->Change_Quest_Value(QUEST_KIND(kHangerStockQuestKind), kHangerStockQuestId, stock);
    }
    if (visiting) {
        for (const HangerEntry& entry : list)
            if (Furniture* hanger = getFurniture(entry.id)) hanger->changeHangerFillState(HANGER_FILL_FULL);
        return;
    }
    // Without stock the hangers keep the state they already show.
    if (stock == 0) return;
    int remaining = stock;
    for (const HangerEntry& entry : list) {
        Furniture* hanger = getFurniture(entry.id);
        // The state must be taken before the hanger's share comes off. With capacities 20, 15 and
        // 10 and a stock of 28, the first is full and leaves 8, the second shows full as 8 is
        // above 7, and the third is empty.
        const HangerFillState state = fillFor(remaining, entry.capacity);
        remaining = remaining >= entry.capacity ? remaining - entry.capacity : 0;
        if (hanger) hanger->changeHangerFillState(state);
    }
}

// Places money icons for the collected pieces on hangers that the remaining stock does not need.
// It first marks and removes the hangers that still hold stock, then walks the rest from the
// smallest up.
void CFurnitureMng::setHangerCollect(int collected, int stock) {
    if (isVisiting()) return;
    std::vector<HangerEntry> list = hangerWorkingList(true);
    if (list.empty()) return;
    // Old icons go first, otherwise a second call would add to them.
    CIconCollectingMng::DeleteIconAll();

    int minimum = 0;
    if (list.size() <= 4) {
        // With up to four hangers a threshold applies that grows with the level: level 10 gives
        // int(15.7) = 15, level 0 is raised to 5 and level 20 is cut to 27. Fewer collected pieces
        // than the threshold leave minimum at 0.
        const int level = std::clamp(WZUserData::sharedWZUserData()->getServerLevel(), 0, PivGameData::kMaxLevel);
        int t = int(float(level) * 1.8f - 2.3f);
        t = std::clamp(t, 5, 27);
        minimum = collected >= t ? t : 0;
    }
    const int total = PivGameData::sharedData()->getM_hangerCapacity();
    // Counts come from the server: the sums are taken wide, so that no count can overflow them.
    const int overflow = int(
        std::clamp<long long>(static_cast<long long>(collected) + stock - total, 0, std::numeric_limits<int>::max()));
    bool kept = false;
    int spare = 0;
    auto show = [this](int id, HangerFillState state) {
        if (Furniture* hanger = getFurniture(id)) hanger->changeHangerFillState(state);
    };

    if (stock > 0) {
        int remaining = stock;
        std::size_t i = 0;
        while (i < list.size()) {
            const int c = list[i].capacity;
            if (remaining == 0) {
                // The stock is used up. Without overflow the other hangers can stay as listed;
                // with it their capacities are summed into spare, over which the collected pieces
                // are spread.
                if (overflow == 0) break;
                spare += c;
                ++i;
                continue;
            }
            if (remaining >= c) {
                remaining -= c;
                show(list[i].id, HANGER_FILL_FULL);
            } else {
                // The free room of a partly filled hanger comes off the collected amount: 12
                // pieces on a hanger for 20 turn 30 collected into 22.
                if (overflow != 0 && minimum == 0 && c - remaining < collected) collected -= c - remaining;
                show(list[i].id, remaining > int(float(c) * 0.5f) ? HANGER_FILL_FULL : HANGER_FILL_HALF);
                remaining = 0;
            }
            // When a minimum is set, the last hanger stays in the list although it holds stock, so
            // that an icon still has a place.
            if (minimum != 0 && list.size() == 1) {
                show(list[i].id, fillFor(remaining, c));
                kept = true;
                ++i;
            } else {
                // Erasing moves the next hanger to index i, so i must not advance here.
                list.erase(list.begin() + std::ptrdiff_t(i));
            }
        }
    } else {
        spare = overflow != 0 ? total : 0;
    }
    if (list.empty()) return;

    // The pieces sold while the player was away come off the smallest hangers first.
    const float ratio = overflow == 0 ? 1.0f : (spare > 0 ? float(collected) / float(spare) : 0.0f);
    // With overflow each share is scaled up. Capacities 20 and 15 with 90 collected and no stock
    // give a ratio of about 2.57: the smaller hanger gets 38 and the larger the remaining 52.
    for (std::size_t i = list.size(); i-- > 0;) {
        const HangerEntry& entry = list[i];
        Furniture* hanger = getFurniture(entry.id);
        auto icon = [&](int amount) {
            if (amount > 0 && hanger)
                CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, hanger->getM_sprite(), amount,
                                                         entry.id);
        };
        // The last hanger takes whatever is left, so the fractions cut off from earlier shares are
        // not lost. A kept hanger retains the state shown above.
        if ((overflow != 0 || kept) && i == 0) {
            icon(collected);
            if (!kept) show(entry.id, HANGER_FILL_EMPTY);
            return;
        }
        const double share = double(float(entry.capacity) * ratio);
        // Converting a float beyond the int range is undefined, so the share is compared with the
        // limit first.
        const int amount =
            share < double(std::numeric_limits<int>::max()) ? int(share) : std::numeric_limits<int>::max();
        if (collected >= amount) {
            icon(amount);
            show(entry.id, HANGER_FILL_EMPTY);
            collected -= amount;
            if (collected == 0) return;
            continue;
        }
        // The rest is less than this hanger's share. Of 18 collected on hangers for 10 and 15, the
        // 8 left over get an icon only if a minimum is set; otherwise this hanger stays unchanged.
        if (minimum == 0) return;
        icon(collected);
        show(entry.id, HANGER_FILL_EMPTY);
        return;
    }
}
