// Staff and clothes: hiring, dismissing and saving staff, the wardrobe and the clothes batch of the dressing
// room, the mannequins' outfits, and the duplicate check of a new character's nickname.
//
// The wardrobe holds the pieces a player owns and no one wears, as [cloth slot, type, quantity]. A bought piece
// is worn at once, so a purchase charges the player and stores nothing; the wardrobe changes of the same batch
// say what went in or out.
#include <json/reader.h>

#include <map>
#include <string>

#include "RequestValues.h"
#include "ShopState.h"
#include "server/Database.h"
#include "server/GameTables.h"
#include "server/Schema.h"

namespace {

using procedures::number;

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::Value;
using server::ValueList;
using server::ValueMap;

// Both ranges include their ends: ids 30 to 37 cost kNpcCost, and ids 38 to 41 cost kEventNpcCost
// and need the event switched on.
constexpr int kFirstNpc = 30, kLastNpc = 37, kFirstEventNpc = 38, kLastEventNpc = 41;
constexpr int kNpcCost = 20, kEventNpcCost = 30;
// Positions inside a staff entry, which is a plain JSON array of id, nickname, job, outfit and
// sex. hireStaff appends in this order, so the two must change together.
constexpr int kSiteId = 0, kJob = 2, kClothes = 3;

// The price of a catalogue item, by cloth slot and type.
struct ClothesPrice {
    int gold = 0, cash = 0;
    bool known = false;
};

// The array index is the table's kind and the value is the cloth slot, so kind 4 gives slot 6.
// Kinds 1 and 3 share slot 9, and a kind outside 0 to 6 falls back to slot 0.
int slotOfKind(int kind) {
    constexpr int kSlots[] = {0, 9, 10, 9, 6, 2, 1};
    return kind >= 0 && kind < 7 ? kSlots[kind] : 0;
}

// The dressing room's catalogue, read once from the same table as the game's.
const std::map<std::pair<int, int>, ClothesPrice>& clothesPrices() {
    // A function-local static runs its initializer on the first call only, so the returned
    // reference and iterators into the map stay valid afterwards.
    static const auto prices = [] {
        std::map<std::pair<int, int>, ClothesPrice> table;
        for (const server::Table::Row& row : server::gameTable("CharacItems.tsv")) {
            const ClothesPrice price{row.number("Price"), row.number("Cash"), true};
            // emplace never overwrites: if two rows lead to the same slot and type, the first
            // row's price stands.
            table.emplace(std::pair{slotOfKind(row.number("Kind")), row.number("Type")}, price);
        }
        return table;
    }();
    return prices;
}

// Running this callback fills the static map, so later lookups find the catalogue already built.
const server::TableRegistration kTables{[] { clothesPrices(); }};

Json::Value parse(const std::string& text) {
    return procedures::parseJson(text);
}

// Numbers may arrive as JSON numbers or as text, so "12" and 12 both give 12. Text without leading
// digits and a missing field give 0.
int intOf(const Json::Value& value) {
    return value.isString() ? std::atoi(value.asCString()) : value.isNumeric() ? value.asInt() : 0;
}

// An id may be stored as text or as a number. Turning both into text lets callers compare it
// directly with a request parameter.
std::string idOf(const Json::Value& member) {
    const Json::Value& id = member[kSiteId];
    return id.isString() ? id.asString() : std::to_string(id.asInt64());
}

// An option counts as on only when its row exists and holds exactly "1"; a missing row means off.
bool serverOption(ProcedureContext& context, const char* name) {
    auto found = context.database.prepare("SELECT value FROM server_options WHERE name = ?1");
    found.bindAll(std::string(name));
    return found.step() && found.text(0) == "1";
}

// --- the wardrobe ---

Json::Value loadWardrobe(ProcedureContext& context, std::int64_t userId) {
    auto found = context.database.prepare("SELECT items FROM staff_wardrobes WHERE user_id = ?1");
    found.bindAll(userId);
    // A player without a row yet gets an empty array, so callers need no special case.
    return found.step() ? parse(found.text(0)) : Json::Value(Json::arrayValue);
}

// Replaces the whole stored list, so the caller must pass the complete wardrobe and not just the
// changes.
void saveWardrobe(ProcedureContext& context, std::int64_t userId, const Json::Value& items) {
    context.database.execute(
        "INSERT INTO staff_wardrobes (user_id, items) VALUES (?1, ?2) "
        "ON CONFLICT (user_id) DO UPDATE SET items = excluded.items",
        userId, procedures::writeJson(items));
}

GameReply clothesList(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    ValueList rows;
    for (const auto& item : loadWardrobe(context, s.userId)) {
        // Pieces with no quantity left are not sent to the client.
        if (item[2].asInt() <= 0) continue;
        rows.push_back(ValueList{item[0].asInt(), item[1].asInt(), 0, item[2].asInt()});
    }
    return GameReply::ok(rows);
}

// One request of three entries: purchases, wardrobe changes and an outfit. A purchase the player cannot pay
// refuses the whole batch before anything changes.
GameReply clothesBatch(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const Json::Value batch = parse(request.require("batchinfo"));
    Json::Value wardrobe = loadWardrobe(context, s.userId);
    std::int64_t gold = 0;
    int cash = 0;
    // The first pass only adds up prices and checks that each piece exists. The request's
    // item_kind is used directly as the slot of the catalogue key, without slotOfKind.
    for (const auto& entry : batch) {
        if (entry["mode"].asString() != "purchaseclothes") continue;
        for (const auto& piece : entry["purchase_list"]) {
            const auto found = clothesPrices().find({intOf(piece["item_kind"]), intOf(piece["item_type"])});
            if (found == clothesPrices().end()) return GameReply::error("INVALID_ITEM");
            // Money type 2 charges the cash price and any other value the gold price. Two pieces,
            // one at 300 gold and one at 5 cash, end as gold 300 and cash 5.
            if (intOf(piece["money_type"]) == 2)
                cash += found->second.cash;
            else
                gold += found->second.gold;
        }
    }
    // Both balances are tested before either is reduced; a balance equal to the total is enough.
    if (s.gold < gold) return GameReply::error("NOT_ENOUGH_GOLD");
    if (s.cash < cash) return GameReply::error("NOT_ENOUGH_CASH");
    s.gold -= gold;
    s.cash -= cash;
    // The second pass applies the other two modes in the order of the batch. Purchases were
    // settled above and match neither branch.
    for (const auto& entry : batch) {
        const std::string mode = entry["mode"].asString();
        if (mode == "saveclothesinven") {
            for (const auto& change : entry["inven_info"]) {
                // The sign comes from act: a qty of 2 with "OUT" adds -2 to the count, and with
                // any other act adds 2.
                const int quantity = intOf(change["qty"]);
                shop::addToCount(wardrobe, {intOf(change["item_kind"]), intOf(change["item_type"])},
                                 change["act"].asString() == "OUT" ? -quantity : quantity);
            }
        } else if (mode == "saveappearance") {
            const std::string staff = entry["staff_id"].asString();
            // The loop needs a non-const reference because the outfit is replaced inside s.staff.
            // A staff id that matches no one changes nothing.
            for (auto& member : s.staff)
                if (idOf(member) == staff) member[kClothes] = entry["appearance"].asString();
        }
    }
    // Wardrobe and shop are written only here, after every early return, so a refused batch leaves
    // both as stored.
    saveWardrobe(context, s.userId, wardrobe);
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// --- staff ---

GameReply hireStaff(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string site = request.require("site_id");
    const int id = std::atoi(site.c_str());
    // atoi would read "30abc" as 30, so the text must also equal the number written back. Ids that
    // fail this are handled like those outside the ranges.
    const bool npc = id >= kFirstNpc && id <= kLastNpc && site == std::to_string(id);
    const bool eventNpc = id >= kFirstEventNpc && id <= kLastEventNpc && site == std::to_string(id);
    if (eventNpc && !serverOption(context, "staff event")) return GameReply::error("INVALID_DATE");
    // An id in neither range is hired at no cost.
    const int cost = npc ? kNpcCost : eventNpc ? kEventNpcCost : 0;
    if (s.cash < cost) return GameReply::error("NOT_ENOUGH_CASH");
    // Ids are unique among the staff. This test comes before the charge, so a repeated hire costs
    // nothing.
    for (const auto& member : s.staff)
        if (idOf(member) == site) return GameReply::error("ALREADY_HIRED");
    s.cash -= cost;
    const int sex = number(request, "gender") != 0 ? 1 : 0;
    Json::Value member(Json::arrayValue);
    member.append(site);
    // Without a nickname in the request, the id serves as the name.
    member.append(request.find("nickname") ? *request.find("nickname") : site);
    member.append(0);
    member.append(shop::defaultOutfit(sex));  // a hire comes in the free clothes
    member.append(sex);
    s.staff.append(member);
    shop::save(context, s);
    return GameReply::ok(ValueMap{{"cash", s.cash}});
}

GameReply kickStaff(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string staff = request.require("staff_id");
    // The list is rebuilt without the dismissed member, which keeps the order of the others.
    Json::Value kept(Json::arrayValue);
    bool found = false;
    for (const auto& member : s.staff) {
        // The owner stays.
        if (idOf(member) == staff && staff != s.socialId) {
            found = true;
            continue;
        }
        kept.append(member);
    }
    // Also the answer when the owner's own id is given, since that entry is kept and found stays
    // false.
    if (!found) return GameReply::error("NOT_EXIST_STAFF");
    s.staff = kept;
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// Any nonzero job is stored as 1. An unknown staff id changes no entry and still gets an ok reply.
GameReply saveStaff(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string staff = request.require("staff_id");
    for (auto& member : s.staff)
        if (idOf(member) == staff) member[kJob] = number(request, "job") != 0 ? 1 : 0;
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// --- mannequins ---

GameReply saveDisplay(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string id = request.require("id");
    bool found = false;
    for (auto& record : s.displays) {
        if (record["id"].asString() != id) continue;
        found = true;
        // Each outfit is optional: a parameter left out keeps the stored value.
        if (const std::string* set = request.find("uset")) record["user_dp"] = *set;
        if (const std::string* current = request.find("cset")) record["cur_dp"] = *current;
    }
    if (!found) return GameReply::error("NOT_EXIST_DP");
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// --- a new character's nickname ---

// "data" [0] takes the name; [1] means another character has it, or it is empty.
GameReply nicknameCheck(const GameRequest& request, ProcedureContext& context) {
    // The name is expected as the second element of the "data" array; any other shape yields an
    // empty name, reported as taken without a query.
    const Json::Value& data = request.json["data"];
    const std::string name = data.isArray() && data.size() > 1 ? data[1].asString() : std::string();
    bool taken = name.empty();
    if (!taken) {
        // json_extract gives NULL for a shop whose state has no nickname, hence the isNull test
        // before the text is read. The comparison is exact, including upper and lower case.
        auto shops = context.database.prepare("SELECT json_extract(state, '$.nickname') FROM shops");
        while (shops.step())
            if (!shops.isNull(0) && shops.text(0) == name) taken = true;
    }
    // retCode is "0" for both outcomes, so the client must read the answer from data.
    return GameReply{{{"retCode", "0"}, {"data", ValueList{taken ? 1 : 0}}}};
}

// One row per player, with the list as JSON text. The upsert in saveWardrobe relies on user_id
// being the primary key.
const server::SchemaRegistration kWardrobes{server::kFeatureStage, "staff wardrobes", R"sql(
    CREATE TABLE staff_wardrobes (user_id INTEGER PRIMARY KEY, items TEXT NOT NULL);
)sql"};

const server::GameProcedureRegistration kRegistrations[] = {
    {"hirestaff", {.handler = hireStaff}},          {"kickstaff", {.handler = kickStaff}},
    {"savestaff", {.handler = saveStaff}},          {"myclotheslist", {.handler = clothesList}},
    {"batchclothesset", {.handler = clothesBatch}}, {"savedp", {.handler = saveDisplay}},
    {"chkdupnick", {.handler = nicknameCheck}},
};

}  // namespace
