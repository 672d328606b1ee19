// Decoration mode on the server: the layout batch ("batchshopdpset") with its purchases, sales and inventory
// moves, the item inventory, the functional slots and the shop extension.
//
// The inventory and the bought slots are kept in a table of their own beside the shop; the layout itself (tiles,
// furniture, mannequin and machine records) is the shop's.
#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "RequestValues.h"
#include "ShopState.h"
#include "server/Database.h"
#include "server/GameTables.h"
#include "server/Schema.h"

namespace {

using procedures::asNumber;

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;
using server::ValueMap;

constexpr int kExchangeRate = 2819;
constexpr int kMoneyGold = 1, kMoneyCash = 2, kMoneyHeart = 3;
constexpr int kTradeBuy = 1, kTradeSell = 2;
constexpr int kKindMachine = 0, kKindMannequin = 6;
constexpr int kPaidInCash = 2, kPaidInHearts = 3;
constexpr int kObjectMachine = 1, kObjectMannequin = 2;
constexpr const char* kNotOwned = "NOT_OWNED_ITEM";

const server::SchemaRegistration kDecoration{server::kFeatureStage, "decoration", R"sql(
    -- One row an account that decorated: its item inventory and bought slots, as JSON text.
    CREATE TABLE decoration (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
        state TEXT NOT NULL
    );
)sql"};

Json::Value parse(const std::string& text) {
    return procedures::parseJson(text, Json::Value(Json::nullValue));
}

// --- the catalogue and the extension table, read once from their sources ---

struct Item {
    int kind = 0, price = 0, cash = 0, heart = 0, functional = 0, award = 0, tiles = 0;
};

const std::map<int, Item>& catalogue() {
    static std::once_flag once;
    static std::map<int, Item> items;
    std::call_once(once, [] {
        std::map<int, Item> read;
        for (const server::Table::Row& row : server::gameTable("ShopItems.tsv"))
            read[row.number("ObjectNum")] = {row.number("Kind"),  row.number("Price"),      row.number("Cash"),
                                             row.number("heart"), row.number("Functional"), row.number("Award"),
                                             row.number("Tile")};
        items = std::move(read);
    });
    return items;
}

Item itemOf(int code) {
    const auto& items = catalogue();
    const auto found = items.find(code);
    return found == items.end() ? Item{} : found->second;
}

// One row of the extension table: the shop side it makes, how it is paid for (kPaidInCash, kPaidInHearts or
// else free) and its cash and heart prices.
struct Extension {
    int side = 0, paidIn = 0, cash = 0, heart = 0;
};

const std::vector<Extension>& extensionTable() {
    static std::once_flag once;
    static std::vector<Extension> rows;
    std::call_once(once, [] {
        std::vector<Extension> read;
        for (const server::Table::Row& row : server::gameTable("ShopExtendTable.tsv"))
            read.push_back({row.number("X"), row.number("price"), row.number("cash"), row.number("heart")});
        rows = std::move(read);
    });
    return rows;
}

const server::TableRegistration kTables{[] {
    catalogue();
    extensionTable();
}};

// --- the decoration state beside the shop ---

struct Decoration {
    Json::Value inventory = Json::Value(Json::arrayValue);  // [[item_cd, count]]
    Json::Value bought = Json::Value(Json::objectValue);    // slots bought, by name
};

Decoration loadDecoration(ProcedureContext& context, std::int64_t userId) {
    Decoration d;
    auto found = context.database.prepare("SELECT state FROM decoration WHERE user_id = ?1");
    found.bind(1, userId);
    if (found.step()) {
        const Json::Value state = parse(found.text(0));
        if (state["inventory"].isArray()) d.inventory = state["inventory"];
        if (state["bought"].isObject()) d.bought = state["bought"];
    }
    return d;
}

void saveDecoration(ProcedureContext& context, std::int64_t userId, const Decoration& d) {
    Json::Value state(Json::objectValue);
    state["inventory"] = d.inventory;
    state["bought"] = d.bought;
    context.database.execute(
        "INSERT INTO decoration (user_id, state) VALUES (?1, ?2) "
        "ON CONFLICT (user_id) DO UPDATE SET state = excluded.state",
        userId, procedures::writeJson(state));
}

int heldOf(const Decoration& d, int code) {
    for (const auto& entry : d.inventory)
        if (entry[0].asInt() == code) return entry[1].asInt();
    return 0;
}

// Adds to the inventory (a negative count takes away, never below 0); entries at 0 go.
void addHeld(Decoration& d, int code, int count) {
    Json::Value kept(Json::arrayValue);
    bool found = false;
    for (auto entry : d.inventory) {
        if (entry[0].asInt() == code) {
            entry[1] = std::max(0, entry[1].asInt() + count);
            found = true;
        }
        if (entry[1].asInt() > 0) kept.append(entry);
    }
    if (!found && count > 0) {
        Json::Value entry(Json::arrayValue);
        entry.append(code);
        entry.append(count);
        kept.append(entry);
    }
    d.inventory = kept;
}

// --- slots ---

struct SlotKind {
    const char* name;
    int fcode;
    int price;
    int cap;
    int furnitureKind;  // on the map
    std::vector<std::pair<int, int>> byLevel;
};

const std::vector<SlotKind>& slotKinds() {
    static const std::vector<SlotKind> kinds = {
        {"sewing", 1, 21, 7, 11, {{1, 1}, {2, 2}, {5, 3}, {8, 4}, {15, 5}, {30, 6}, {50, 7}}},
        {"hanger", 2, 14, 7, 15, {{1, 1}, {2, 2}, {5, 3}, {10, 4}, {15, 5}, {30, 6}, {50, 7}}},
        {"mannequin", 3, 17, 7, 9, {{1, 1}, {3, 2}, {7, 3}, {13, 4}, {25, 5}, {37, 6}, {48, 7}}},
        {"dressroom", 4, 19, 5, 14, {{1, 1}, {3, 2}, {9, 3}, {24, 4}, {39, 5}}},
    };
    return kinds;
}

// The slots of a kind: what the level gives and what was bought, and since no screen sells slots, always one
// more than the shop has placed, up to the kind's cap.
int slotsOf(const SlotKind& kind, const shop::Shop& s, const Decoration& d) {
    int byLevel = 0;
    for (const auto& [level, count] : kind.byLevel)
        if (s.level >= level) byLevel = count;
    int placed = 0;
    for (const auto& piece : s.furniture)
        if (asNumber(piece[3]) == kind.furnitureKind) ++placed;
    return std::min(kind.cap, std::max(placed + 1, byLevel) + d.bought[kind.name].asInt());
}

ValueMap slotAnswer(const shop::Shop& s, const Decoration& d) {
    ValueMap slots;
    for (const auto& kind : slotKinds()) slots.emplace_back(kind.name, std::to_string(slotsOf(kind, s, d)));
    return slots;
}

// --- the batch's records ---

Json::Value& recordsOf(shop::Shop& s, int objectType) {
    return objectType == kObjectMachine ? s.machines : s.displays;
}

int nextId(const shop::Shop& s) {
    int last = 0;
    for (const Json::Value* list : {&s.machines, &s.displays})
        for (const auto& record : *list) last = std::max(last, asNumber(record["id"]));
    return last + 1;
}

Json::Value newRecord(const shop::Shop& s, int code, int x, int y, bool display) {
    Json::Value record(Json::objectValue);
    record["id"] = std::to_string(nextId(s));
    record["item_cd"] = std::to_string(code);
    record["x"] = std::to_string(x);
    record["y"] = std::to_string(y);
    if (display) record["user_dp"] = "";
    return record;
}

void charge(shop::Shop& s, int moneyType, int amount) {
    switch (moneyType) {
        case kMoneyCash: s.cash = std::max(0, s.cash - amount); break;
        case kMoneyHeart: s.heart = std::max(0, s.heart - amount); break;
        default: s.gold = std::max<std::int64_t>(0, s.gold - amount); break;
    }
}

int priceIn(const Item& item, int moneyType) {
    switch (moneyType) {
        case kMoneyCash: return item.cash;
        case kMoneyHeart: return item.heart;
        default: return item.price;
    }
}

// What a sale pays, in gold.
std::int64_t saleValue(const Item& item) {
    if (item.price != 0) return item.price / 10;
    const int other = item.cash != 0 ? item.cash : item.heart;
    return std::int64_t(other) * kExchangeRate / 10;
}

// Machines, functional mannequins and reward items leave the inventory through the sale itself; for the
// others the batch's inventory change already took them out.
bool saleTakesFromInventory(const Item& item) {
    return item.kind == kKindMachine || (item.kind == kKindMannequin && item.functional == 1) || item.award != 0;
}

// Stored layout lists keep integers, as the shop's load answers them.
Json::Value integerRows(const Json::Value& rows) {
    Json::Value out(Json::arrayValue);
    if (!rows.isArray()) return out;
    for (const auto& row : rows) {
        if (!row.isArray()) continue;
        Json::Value entry(Json::arrayValue);
        for (const auto& value : row) entry.append(asNumber(value));
        out.append(entry);
    }
    return out;
}

void applyRecord(shop::Shop& s, Decoration& d, const Json::Value& record) {
    const std::string mode = record["mode"].asString();
    if (mode == "saveinven") {
        for (const auto& change : record["inven_info"]) {
            const int code = asNumber(change["item_cd"]);
            const int qty = asNumber(change["qty"]);
            addHeld(d, code, change["act"].asString() == "OUT" ? -qty : qty);
        }
    } else if (mode == "addmachine" || mode == "addmnq") {
        const int code = asNumber(record["item_cd"]);
        const int moneyType = asNumber(record["money_type"]);
        charge(s, moneyType, priceIn(itemOf(code), moneyType));
        const bool display = mode == "addmnq";
        recordsOf(s, display ? kObjectMannequin : kObjectMachine)
            .append(newRecord(s, code, asNumber(record["x"]), asNumber(record["y"]), display));
    } else if (mode == "saveinven2") {
        const int type = asNumber(record["type"]);
        const int code = asNumber(record["item_cd"]);
        Json::Value& list = recordsOf(s, type);
        if (record["act"].asString() == "IN") {
            // Repeated by every save until the mode closes: only a record still on the map moves.
            if (!record.isMember("id")) return;
            Json::Value kept(Json::arrayValue);
            bool moved = false;
            for (const auto& entry : list) {
                if (!moved && entry["id"].asString() == record["id"].asString()) {
                    moved = true;
                    continue;
                }
                kept.append(entry);
            }
            list = kept;
            if (moved) addHeld(d, code, 1);
        } else {
            const int x = asNumber(record["x"]), y = asNumber(record["y"]);
            for (const auto& entry : list)
                if (asNumber(entry["item_cd"]) == code && asNumber(entry["x"]) == x && asNumber(entry["y"]) == y)
                    return;  // already taken out by an earlier save
            addHeld(d, code, -1);
            list.append(newRecord(s, code, x, y, type == kObjectMannequin));
        }
    } else if (mode == "savexy") {
        for (const auto& moved : record["xy_info"]) {
            Json::Value& list = recordsOf(s, asNumber(moved["kind"]));
            for (auto& entry : list) {
                if (entry["id"].asString() != moved["id"].asString()) continue;
                entry["x"] = std::to_string(asNumber(moved["x"]));
                entry["y"] = std::to_string(asNumber(moved["y"]));
            }
        }
    } else if (mode == "purchaseitem") {
        for (const auto& entry : record["purchase_list"]) {
            const int code = asNumber(entry["item_cd"]);
            const int qty = std::max(0, asNumber(entry["qty"]));
            const Item item = itemOf(code);
            if (asNumber(entry["trade_type"]) == kTradeBuy) {
                const int moneyType = asNumber(entry["money_type"]);
                charge(s, moneyType, priceIn(item, moneyType) * qty);
            } else if (asNumber(entry["trade_type"]) == kTradeSell) {
                s.gold += saleValue(item) * qty;
                if (saleTakesFromInventory(item) && heldOf(d, code) > 0) addHeld(d, code, -qty);
            }
        }
    } else if (mode == "savetile") {
        s.tiles = integerRows(record["tileinfo"]);
    } else if (mode == "savemap") {
        s.furniture = integerRows(record["mapinfo"]);
    } else if (mode == "exp") {
        s.exp += std::max(0, asNumber(record["exp"]));
        shop::applyExperience(s);
    }
}

ValueList placedObjects(const shop::Shop& s) {
    ValueList info;
    for (const Json::Value* list : {&s.machines, &s.displays})
        for (const auto& record : *list)
            info.push_back(ValueMap{{"id", record["id"].asString()},
                                    {"item_cd", record["item_cd"].asString()},
                                    {"x", record["x"].asString()},
                                    {"y", record["y"].asString()}});
    return info;
}

// --- ownership of what a layout holds ---

using Counts = std::map<int, long long>;

// A catalogue number names a piece that can be owned.
bool isCatalogued(int code) {
    return catalogue().count(code) != 0;
}

// The pieces of a layout by catalogue number: every floor and wall piece of the map (one entry a piece, however
// many cells it covers) and every floor tile. Cells of the shop's edge carry ground kinds that no one buys; they
// are no pieces.
Counts piecesOf(const shop::Shop& s) {
    Counts counts;
    for (const Json::Value* list : {&s.furniture, &s.tiles})
        for (const auto& entry : *list)
            if (entry.isArray() && entry.size() > 2 && isCatalogued(asNumber(entry[2]))) ++counts[asNumber(entry[2])];
    return counts;
}

// The machine and mannequin records by catalogue number.
Counts recordsByItem(const shop::Shop& s) {
    Counts counts;
    for (const Json::Value* list : {&s.machines, &s.displays})
        for (const auto& record : *list) ++counts[asNumber(record["item_cd"])];
    return counts;
}

// What a batch brings in on top of what the player had: pieces bought, by the purchase list or as a new machine or
// mannequin. A piece taken out of the inventory is no more than the inventory held, which is counted as owned
// already: counted here too, it would be owned twice, and an inventory that holds none would give one.
Counts broughtBy(const Json::Value& batch) {
    Counts brought;
    for (const auto& record : batch) {
        if (!record.isObject()) continue;
        const std::string mode = record["mode"].asString();
        if (mode == "purchaseitem") {
            for (const auto& entry : record["purchase_list"])
                if (asNumber(entry["trade_type"]) == kTradeBuy)
                    brought[asNumber(entry["item_cd"])] += std::max(0, asNumber(entry["qty"]));
        } else if (mode == "addmachine" || mode == "addmnq") {
            ++brought[asNumber(record["item_cd"])];
        }
    }
    return brought;
}

// True when `after` holds some piece more often than the player owned it: as it stood before, in the inventory, or
// brought by the batch.
bool holdsMoreThanOwned(const Counts& after, const Counts& before, const Counts& brought, const Decoration& held) {
    const auto of = [](const Counts& counts, int code) {
        const auto found = counts.find(code);
        return found == counts.end() ? 0LL : found->second;
    };
    for (const auto& [code, count] : after)
        if (count > of(before, code) + of(brought, code) + heldOf(held, code)) return true;
    return false;
}

// A layout may hold a piece (a floor or wall piece, a tile, a machine or mannequin record) only as often as the
// player owned it. One more is a piece that was never paid for (its purchase was refused, and the client's floor
// kept it): the whole batch is refused.
bool holdsUnownedPieces(const shop::Shop& before, const Decoration& held, const Json::Value& batch,
                        const shop::Shop& after) {
    const Counts brought = broughtBy(batch);
    return holdsMoreThanOwned(piecesOf(after), piecesOf(before), brought, held) ||
           holdsMoreThanOwned(recordsByItem(after), recordsByItem(before), brought, held);
}

GameReply batchShopDPSet(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    Decoration d = loadDecoration(context, s.userId);
    const std::string* text = request.find("batchinfo");
    const Json::Value batch = parse(text ? *text : "[]");
    if (batch.isArray()) {
        const shop::Shop before = s;
        const Decoration heldBefore = d;
        for (const auto& record : batch)
            if (record.isObject()) applyRecord(s, d, record);
        if (holdsUnownedPieces(before, heldBefore, batch, s)) return GameReply::error(kNotOwned);
    }
    shop::save(context, s);
    saveDecoration(context, s.userId, d);
    return GameReply::ok(
        ValueMap{{"info", placedObjects(s)}, {"gold", double(s.gold)}, {"cash", s.cash}, {"heart", s.heart}});
}

GameReply myItemList(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const Decoration d = loadDecoration(context, s.userId);
    ValueList data;
    for (const auto& entry : d.inventory)
        data.push_back(ValueList{std::to_string(entry[0].asInt()), "0", std::to_string(entry[1].asInt())});
    return GameReply::ok(data);
}

GameReply getFSlot(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    return GameReply::ok(slotAnswer(s, loadDecoration(context, s.userId)));
}

GameReply saveFSlot(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    Decoration d = loadDecoration(context, s.userId);
    const std::string* code = request.find("fcode");
    const int fcode = code ? std::atoi(code->c_str()) : 0;
    for (const auto& kind : slotKinds()) {
        if (kind.fcode != fcode) continue;
        if (slotsOf(kind, s, d) >= kind.cap) return GameReply::error("MAX_FSLOT");
        const bool free = request.find("isfree") != nullptr;
        if (!free && s.cash < kind.price) return GameReply::error("NOT_ENOUGH_CASH");
        if (!free) s.cash -= kind.price;
        d.bought[kind.name] = d.bought[kind.name].asInt() + 1;
        shop::save(context, s);
        saveDecoration(context, s.userId, d);
        ValueMap answer = slotAnswer(s, d);
        answer.emplace_back("cash", std::to_string(s.cash));
        return GameReply::ok(answer);
    }
    return GameReply::error("NO_SLOT_KIND");
}

GameReply expandMap(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const int newSize = s.size + 1;
    const std::string* typeFlag = request.find("typeflag");
    const bool free = !typeFlag || std::atoi(typeFlag->c_str()) == 0;
    for (const Extension& row : extensionTable()) {
        if (row.side != newSize) continue;
        if (free) break;
        if (row.paidIn == kPaidInHearts) {
            if (s.heart < row.heart) return GameReply::error("NOT_ENOUGH_HEART");
            s.heart -= row.heart;
        } else if (row.paidIn == kPaidInCash) {
            if (s.cash < row.cash) return GameReply::error("NOT_ENOUGH_CASH");
            s.cash -= row.cash;
        }
        break;
    }
    s.size = newSize;
    if (const std::string* furniture = request.find("furniture_map")) s.furniture = integerRows(parse(*furniture));
    if (const std::string* tiles = request.find("tile_map")) s.tiles = integerRows(parse(*tiles));
    shop::save(context, s);
    const std::string side = std::to_string(newSize);
    return GameReply::ok(
        ValueMap{{"hsize", side + "^" + side}, {"gold", s.gold}, {"cash", s.cash}, {"heart", s.heart}});
}

const server::GameProcedureRegistration kRegistrations[] = {
    {"batchshopdpset", {.handler = batchShopDPSet}},
    {"myitemlist", {.handler = myItemList}},
    {"getfslot", {.handler = getFSlot}},
    {"savefslot", {.handler = saveFSlot}},
    {"expandmap", {.handler = expandMap}},
};

}  // namespace
