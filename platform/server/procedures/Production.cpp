// The requests of clothing production: learning and levelling licences, buying materials, instant sales of
// stock, buying a city, and the licence collections with their rewards.
#include <json/reader.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "RequestValues.h"
#include "ShopState.h"
#include "server/Database.h"
#include "server/GameTables.h"
#include "server/Schema.h"

namespace {

using procedures::asNumber;
using procedures::number;

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;
using server::ValueMap;

// Today's three materials: the same codes the material list answers.
constexpr int kTodayMaterials[] = {1, 2, 3};
constexpr int kTodayPrice = 3;  // cash a piece
constexpr int kShopPrice = 5;
constexpr int kHeartsALevel = 1;
constexpr int kPreviewCash = 1;
// The city number is the index, so slot 0 only holds the place; purchaseCity refuses anything
// below 1 before it reads a price.
constexpr std::int64_t kCityPrices[] = {0, 10'000, 15'000, 20'000};  // gold, by city number
// Also the highest index into kCityPrices, which purchaseCity relies on for its range check; a new
// city needs both changed together.
constexpr int kLastCity = 3;

// One row of LicenseData.tsv as licences() reads it. The defaults mark what a row may lack:
// itLicence -1 when no further licence follows, maxLevel 0 and no materials when there is no
// recipe.
struct Licence {
    int number = -1;
    int level = 1;
    int cost = 0;  // gold, when buyType is 1
    int cash = 0;
    int buyType = 0;
    int lcType = 0;
    int itLicence = -1;
    int price = 0, exp = 0;
    int maxLevel = 0;
    std::vector<int> materials;  // the three codes every level-up takes
};

// A set of licences and the furniture it gives. The licences are the ones a player may preview in
// the set and also the ones they must own to claim the reward.
struct Collection {
    int number = 0;
    std::vector<int> licences;
    int city = 0;
    int reward = 0;
};

// Empty parts are dropped rather than read as 0, so "1,,3" gives {1, 3} and later values move up.
// A part that is not a number becomes 0 through atoi.
std::vector<int> numbers(const std::string& text, char separator) {
    std::vector<int> out;
    std::stringstream split(text);
    for (std::string part; std::getline(split, part, separator);)
        if (!part.empty()) out.push_back(std::atoi(part.c_str()));
    return out;
}

// Loaded on the first call and never changed afterwards, so handlers can keep references into it
// and read it without a lock.
const std::map<int, Licence>& licences() {
    static std::once_flag once;
    static std::map<int, Licence> table;
    std::call_once(once, [] {
        // Rows gather in a local map and move to the shared one only at the end. If reading
        // throws, the table stays empty and call_once lets the next caller try again.
        std::map<int, Licence> read;
        for (const server::Table::Row& row : server::gameTable("LicenseData.tsv")) {
            Licence l;
            l.number = row.number("LicenseNum");
            l.level = row.number("Level");
            l.cost = row.number("LicenseCost");
            l.cash = row.number("cash");
            l.buyType = row.number("buyType");
            l.lcType = row.number("lcType");
            l.itLicence = row.text("lcMaxLicenseNum").empty() ? -1 : row.number("lcMaxLicenseNum");
            l.price = row.number("Price");
            l.exp = row.number("EXP");
            const std::string& recipe = row.text("mtrl");
            // The recipe is the top level, a caret, then the material codes: "5^1,2,3" gives
            // maxLevel 5 and materials {1, 2, 3}. Without a caret both keep their defaults, and
            // levelUp answers LEVELUP_IMPOSSIBLE.
            if (const auto caret = recipe.find('^'); caret != std::string::npos) {
                l.maxLevel = std::atoi(recipe.substr(0, caret).c_str());
                l.materials = numbers(recipe.substr(caret + 1), ',');
            }
            // A later row with the same licence number replaces the earlier one.
            read[l.number] = l;
        }
        table = std::move(read);
    });
    return table;
}

// Loaded once in the same way as licences(). The licence list here is separated by carets, not
// commas.
const std::map<int, Collection>& collections() {
    static std::once_flag once;
    static std::map<int, Collection> table;
    std::call_once(once, [] {
        std::map<int, Collection> read;
        for (const server::Table::Row& row : server::gameTable("Collection_License.tsv")) {
            Collection c;
            c.number = row.number("CollectionSet_Num");
            c.licences = numbers(row.text("LicenseList"), '^');
            c.city = row.number("Map_Type");
            c.reward = row.number("Reward_Furniture");
            read[c.number] = c;
        }
        table = std::move(read);
    });
    return table;
}

// Running this callback fills both tables; a request that came first would fill them itself
// through the same call_once.
const server::TableRegistration kTables{[] {
    licences();
    collections();
}};

// The primary keys allow one row for each licence shown in a set and one reward for each set, so
// previewLicence and claimReward look for a row before they insert one. Both tables keep SQLite's
// implicit rowid, which the queries below use to list rows in the order they were added.
const server::SchemaRegistration kCollectionTables{server::kFeatureStage, "licence collections", R"sql(
    -- The licences a player has shown in a collection set, and the sets whose reward was taken.
    CREATE TABLE collection_licences (
        user_id INTEGER NOT NULL,
        collectno INTEGER NOT NULL,
        license_cd INTEGER NOT NULL,
        PRIMARY KEY (user_id, collectno, license_cd)
    );
    CREATE TABLE collection_rewards (
        user_id INTEGER NOT NULL,
        collectno INTEGER NOT NULL,
        item_cd INTEGER NOT NULL,
        PRIMARY KEY (user_id, collectno)
    );
)sql"};

// A missing field reads as an empty array, so a purchase without a basket costs nothing and adds
// nothing.
Json::Value parseJson(const std::string* text) {
    return text ? procedures::parseJson(*text) : Json::Value(Json::arrayValue);
}

// The order is fixed: gold, cash, experience, level. Call it after shop::applyExperience, so that
// the reply carries the same values that are saved.
ValueList totals(const shop::Shop& s) {
    return {s.gold, s.cash, s.exp, s.level};
}

// Returns a pointer into s.licences, so a change made through it is saved with the shop; null when
// the licence is not owned.
Json::Value* ownedEntry(shop::Shop& s, int licence) {
    for (auto& entry : s.licences)
        if (entry[0].asInt() == licence) return &entry;
    return nullptr;
}

// Does nothing for a licence already owned, so its level is kept. levelUp depends on this when it
// grants a licence the player may have learnt before.
void own(shop::Shop& s, int licence, int level) {
    if (ownedEntry(s, licence)) return;
    Json::Value entry(Json::arrayValue);
    entry.append(licence);
    entry.append(level);
    s.licences.append(entry);
}

// Entries are [code, count]; a code without an entry counts as 0.
int held(const shop::Shop& s, int code) {
    for (const auto& material : s.materials)
        if (material[0].asInt() == code) return material[1].asInt();
    return 0;
}

// A negative count takes material away; levelUp checks the amounts held before it does so.
void addMaterial(shop::Shop& s, int code, int count) {
    shop::addToCount(s.materials, {code}, count);
}

bool isToday(int code) {
    return std::find(std::begin(kTodayMaterials), std::end(kTodayMaterials), code) != std::end(kTodayMaterials);
}

// A licence learnt pays its own experience once.
GameReply addLicence(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const auto found = licences().find(number(request, "license_cd", -1));
    // An unknown licence and one already owned get the same answer. Refusing the owned one here is
    // what keeps its experience from being paid twice.
    if (found == licences().end() || ownedEntry(s, found->first)) return GameReply::error("INVALID_CODE");
    const Licence& licence = found->second;
    if (number(request, "isfree") != 1) {
        // Gold is taken only for buyType 1 with a cost above 0; every other licence goes by its
        // cash price, even one with buyType 1 and cost 0. Too little gold also answers
        // NOT_ENOUGH_CASH.
        if (licence.buyType == 1 && licence.cost > 0) {
            if (s.gold < licence.cost) return GameReply::error("NOT_ENOUGH_CASH");
            s.gold -= licence.cost;
        } else {
            if (s.cash < licence.cash) return GameReply::error("NOT_ENOUGH_CASH");
            s.cash -= licence.cash;
        }
    }
    own(s, licence.number, 1);
    s.exp += licence.exp;
    // Must follow the change to exp and come before the save and totals(), which both use the shop
    // as this call leaves it.
    shop::applyExperience(s);
    shop::save(context, s);
    return GameReply::ok(ValueMap{
        {"cash", s.cash}, {"gold", s.gold}, {"getexp", std::to_string(licence.exp)}, {"checklevel", totals(s)}});
}

// One level up takes one of each of the licence's three materials and one heart; the top level grants the
// licence's IT licence.
GameReply levelUp(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const auto found = licences().find(number(request, "lcd", -1));
    Json::Value* owned = found == licences().end() ? nullptr : ownedEntry(s, found->first);
    // The order of the tests matters: owned is null when the licence is not in the table, and only
    // then is found not to be dereferenced. The size test covers the indexes 0 to 2 used below.
    if (!owned || found->second.materials.size() < 3) return GameReply::error("LEVELUP_IMPOSSIBLE");
    const Licence& licence = found->second;
    const int level = (*owned)[1].asInt();
    if (level >= licence.maxLevel) return GameReply::error("MAX_LEVEL");
    // All materials and the heart are checked before anything is taken, so a refused level-up
    // leaves the shop as it was.
    for (int i = 0; i < 3; ++i)
        if (held(s, licence.materials[i]) < 1) return GameReply::error("NO_MATERIAL");
    if (s.heart < kHeartsALevel) return GameReply::error("NOT_ENOUGH_HEART");
    for (int i = 0; i < 3; ++i) addMaterial(s, licence.materials[i], -1);
    s.heart -= kHeartsALevel;
    (*owned)[1] = level + 1;
    // Experience grows with the level reached: a licence with exp 10 going from level 2 to 3 pays
    // 10 * 3 = 30.
    const int gained = licence.exp * (level + 1);
    s.exp += gained;
    // True only when the top level is reached and the licence to grant is in the table. A licence
    // that tops out with nothing to grant answers a plain OK and new_license -1.
    const bool top = level + 1 >= licence.maxLevel && licences().count(licence.itLicence);
    if (top) own(s, licence.itLicence, 1);
    shop::applyExperience(s);
    shop::save(context, s);
    // "heart" carries the hearts spent, not the hearts left, while "checklevel" carries the new
    // totals.
    ValueMap data{{"exp", std::to_string(gained)},
                  {"new_license", top ? licence.itLicence : -1},
                  {"heart", kHeartsALevel},
                  {"checklevel", totals(s)}};
    return GameReply{{{"return", std::string(top ? "REACH_TO_MAX" : GameReply::kOk)}, {"data", std::move(data)}}};
}

// [[code, count, buy type, "1" for today's material or "2"]]: paid in cash, 3 a piece of today's, else 5.
GameReply purchaseMaterials(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const Json::Value basket = parseJson(request.find("pinfo"));
    int price = 0;
    // The first pass only checks and prices the basket. Returning an error from it is harmless,
    // because the shop has not been changed or saved yet.
    for (const auto& entry : basket) {
        if (!entry.isArray() || entry.size() < 4) continue;
        const int code = asNumber(entry[0]);
        const bool today = asNumber(entry[3]) == 1;
        // The client's claim that a piece is today's is checked against the list; on a mismatch
        // the whole basket is refused and the reply carries the right codes.
        if (today && !isToday(code)) {
            GameReply reply = GameReply::error("INVALID_TODAYMTRL");
            reply.with("data", ValueList{kTodayMaterials[0], kTodayMaterials[1], kTodayMaterials[2]});
            return reply;
        }
        // The code decides the price, not the flag: 4 of code 1 and 2 of code 9 cost 4 * 3 + 2 * 5
        // = 22. Negative counts become 0, or they would lower the price.
        price += std::max(0, asNumber(entry[1])) * (isToday(code) ? kTodayPrice : kShopPrice);
    }
    if (s.cash < price) return GameReply::error("NOT_ENOUGH_CASH");
    s.cash -= price;
    // Skips the same malformed entries and limits counts the same way as the pricing pass; the two
    // must stay alike, so that what is given is what was paid for.
    for (const auto& entry : basket)
        if (entry.isArray() && entry.size() >= 4) addMaterial(s, asNumber(entry[0]), std::max(0, asNumber(entry[1])));
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// How many pieces one cash sells, by the player's level.
int saleBatch(int level) {
    // Needs its own branch: integer division rounds towards zero, so the formula below would give
    // level 5 a batch of 120.
    if (level <= 10) return 100;
    // Grows by 20 every ten levels: 120 at level 11, 140 at level 21, and 200 from level 51 on,
    // where it stops.
    return std::min(200, 120 + 20 * ((level - 11) / 10));
}

// "licence^count" pairs joined by "_": one cash for every batch begun, each piece paying its price and
// experience.
GameReply instantSale(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string* sales = request.find("sales");
    std::vector<std::pair<int, int>> sold;
    int cash = 0;
    std::stringstream split(sales ? *sales : std::string());
    // This pass works out the cash and collects what can be sold; stock and totals change only
    // after the cash check.
    for (std::string pair; std::getline(split, pair, '_');) {
        const auto caret = pair.find('^');
        if (caret == std::string::npos) continue;
        const int licence = std::atoi(pair.substr(0, caret).c_str());
        int inStock = 0;
        for (const auto& entry : s.stock)
            if (entry[0].asInt() == licence) inStock = entry[1].asInt();
        // Limited to the stock: a request for 300 with 250 on the hangers sells 250. A licence not
        // in stock, or a negative count, gives 0 and is skipped.
        const int count = std::clamp(std::atoi(pair.substr(caret + 1).c_str()), 0, inStock);
        if (count == 0) continue;
        const int batch = saleBatch(s.level);
        // Rounds up for each pair separately: with a batch of 100, 250 pieces cost (250 + 99) /
        // 100 = 3 cash, and two licences of 50 pieces each cost 2, not 1.
        cash += (count + batch - 1) / batch;
        sold.emplace_back(licence, count);
    }
    if (s.cash < cash) return GameReply::error("NOT_ENOUGH_CASH");
    s.cash -= cash;
    for (const auto& [licence, count] : sold) {
        const shop::LicencePrice price = shop::priceOf(licence);
        // Widened before multiplying, so that a large sale does not overflow int.
        s.gold += static_cast<std::int64_t>(price.price) * count;
        s.exp += price.exp * count;
        for (auto& entry : s.stock)
            if (entry[0].asInt() == licence) entry[1] = entry[1].asInt() - count;
    }
    shop::applyExperience(s);
    shop::save(context, s);
    return GameReply::ok(ValueList{s.gold, s.cash, s.exp, s.level});
}

// The next city, paid in gold. Milano is not sold, so New York is sold from Mall Luxury as well.
GameReply purchaseCity(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const int city = number(request, "cityno", -1);
    // From city 1 both 2 and 3 can be bought; from any other city only the number after it. Going
    // straight to 3 costs just that city's 20,000.
    const bool next = city == s.city + 1 || (s.city == 1 && city == kLastCity);
    // The range test must come before kCityPrices is indexed.
    if (city < 1 || city > kLastCity || !next) return GameReply::error("INVALID_CITYNO");
    if (s.gold < kCityPrices[city]) return GameReply::error("NOT_ENOUGH_CASH");
    s.gold -= kCityPrices[city];
    s.city = city;
    shop::save(context, s);
    return GameReply::ok(ValueMap{{"cityno", std::to_string(city)}, {"gold", s.gold}});
}

// Gives the licences in the order they were shown, by rowid; empty when none was.
std::vector<int> shown(ProcedureContext& context, std::int64_t user, int collection) {
    auto query = context.database.prepare(
        "SELECT license_cd FROM collection_licences WHERE user_id = ?1 AND collectno = ?2 ORDER BY rowid");
    query.bindAll(user, collection);
    std::vector<int> out;
    while (query.step()) out.push_back(static_cast<int>(query.integer(0)));
    return out;
}

GameReply collectionState(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    ValueList sets;
    // Every set gets an entry, by ascending number, with an empty list when nothing of it has been
    // shown.
    for (const auto& [number, collection] : collections()) {
        ValueList codes;
        for (const int licence : shown(context, s.userId, number)) codes.emplace_back(licence);
        sets.push_back(ValueMap{{"collectno", number}, {"license_cd", codes}});
    }
    return GameReply::ok(sets);
}

// A hidden licence of a set shown for one cash.
GameReply previewLicence(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const auto found = collections().find(number(request, "collectno", -1));
    const int licence = number(request, "license_cd", -1);
    if (found == collections().end() || std::find(found->second.licences.begin(), found->second.licences.end(),
                                                  licence) == found->second.licences.end())
        return GameReply::error("INVALID_LICENSECD");
    if (s.cash < kPreviewCash) return GameReply::error("NOT_ENOUGH_CASH");
    const auto before = shown(context, s.userId, found->first);
    // A licence already shown is neither charged nor inserted again, which would break the primary
    // key; the reply then carries the unchanged cash.
    if (std::find(before.begin(), before.end(), licence) == before.end()) {
        s.cash -= kPreviewCash;
        context.database.execute("INSERT INTO collection_licences (user_id, collectno, license_cd) VALUES (?1, ?2, ?3)",
                                 s.userId, found->first, licence);
        shop::save(context, s);
    }
    return GameReply::ok(ValueMap{{"cash", std::to_string(s.cash)}});
}

// Lists the sets recorded by claimReward, in the order they were claimed; these are the ones it
// answers with ALREADY_REWARD.
GameReply rewardList(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    auto query = context.database.prepare("SELECT collectno FROM collection_rewards WHERE user_id = ?1 ORDER BY rowid");
    query.bindAll(s.userId);
    ValueList taken;
    while (query.step()) taken.emplace_back(query.integer(0));
    return GameReply::ok(ValueMap{{"collectno", taken}});
}

// A reward item joins the item inventory, which is kept in the decoration state beside the shop.
void giveItem(ProcedureContext& context, std::int64_t user, int item) {
    Json::Value state(Json::objectValue);
    auto found = context.database.prepare("SELECT state FROM decoration WHERE user_id = ?1");
    found.bindAll(user);
    if (found.step()) {
        Json::CharReaderBuilder reader;
        std::istringstream in(found.text(0));
        std::string errors;
        // Text that does not parse, or holds something other than an object, is replaced by an
        // empty object, since the member access below needs one.
        if (!Json::parseFromStream(reader, in, &state, &errors) || !state.isObject())
            state = Json::Value(Json::objectValue);
    }
    // A reference into state: it creates the member when it is absent, and the changes below go
    // straight into what is written back.
    Json::Value& inventory = state["inventory"];
    if (!inventory.isArray()) inventory = Json::Value(Json::arrayValue);
    bool held = false;
    // Inventory entries are [item, count]; an item already there gains one, otherwise a new entry
    // starts at 1.
    for (auto& entry : inventory)
        if (entry.isArray() && entry.size() >= 2 && entry[0].asInt() == item) {
            entry[1] = entry[1].asInt() + 1;
            held = true;
        }
    if (!held) {
        Json::Value entry(Json::arrayValue);
        entry.append(item);
        entry.append(1);
        inventory.append(entry);
    }
    // The whole state is written back, so the members other than the inventory survive. A player
    // without a decoration row gets one here.
    context.database.execute(
        "INSERT INTO decoration (user_id, state) VALUES (?1, ?2) "
        "ON CONFLICT (user_id) DO UPDATE SET state = excluded.state",
        user, procedures::writeJson(state));
}

// A set whose licences are all owned gives its furniture once.
GameReply claimReward(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const auto found = collections().find(number(request, "collectno", -1));
    if (found == collections().end()) return GameReply::error("INVALID_USER");
    // Ownership counts here, not previews: licences shown through previewLicence do not complete a
    // set.
    for (const int licence : found->second.licences)
        if (!ownedEntry(s, licence)) return GameReply::error("INVALID_USER");
    auto taken = context.database.prepare("SELECT 1 FROM collection_rewards WHERE user_id = ?1 AND collectno = ?2");
    taken.bindAll(s.userId, found->first);
    if (taken.step()) return GameReply::error("ALREADY_REWARD");
    const int item = number(request, "cd1", found->second.reward);
    // The row is what stops a second claim. The shop itself is not saved, because the item goes
    // into the decoration state and nothing in s changes.
    context.database.execute("INSERT INTO collection_rewards (user_id, collectno, item_cd) VALUES (?1, ?2, ?3)",
                             s.userId, found->first, item);
    giveItem(context, s.userId, item);
    return GameReply::ok(ValueMap{});
}

// These words also stand in the key/value list of DefaultAnswers.cpp. A handler registered here is
// used in place of the default answer, whichever of the two files is initialised first.
const server::GameProcedureRegistration kRegistrations[] = {
    {"addlicense", {.handler = addLicence}},       {"mlevelup", {.handler = levelUp}},
    {"mpurchase", {.handler = purchaseMaterials}}, {"inslicsale", {.handler = instantSale}},
    {"purchasecity", {.handler = purchaseCity}},   {"getpreseelic", {.handler = collectionState}},
    {"addpreseelic", {.handler = previewLicence}}, {"getpreseelicreward", {.handler = rewardList}},
    {"preseelicreward", {.handler = claimReward}},
};

}  // namespace
