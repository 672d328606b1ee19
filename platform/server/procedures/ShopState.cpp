#include "ShopState.h"
#include <optional>
#include "RequestValues.h"

#include <json/reader.h>
#include <json/writer.h>

#include <array>
#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <variant>

#include "server/Database.h"
#include "server/GameTables.h"
#include "server/Schema.h"

namespace shop {
namespace {

// Catalogue numbers of the pieces a new shop is furnished with, and their furniture kinds on the map.
constexpr int kFloor = 21200;
constexpr int kWall = 20100;
struct Piece {
    int catalogue, kind, size;
};
constexpr Piece kMachine{100, 11, 1};
constexpr Piece kDoor{300, 5, 1};
constexpr Piece kMannequin{2000, 9, 1};
constexpr Piece kShowWindow{4000, 7, 1};  // a mannequin stands only in one, against a wall
constexpr Piece kHanger{5000, 15, 2};
constexpr Piece kFittingRoom{6000, 14, 1};
constexpr Piece kPlant{3304, 1, 1};
constexpr Piece kWallPanel{kWall, 2, 1};
constexpr Piece kWindow{400, 4, 1};

// Experience needed to leave each level, 0 to 60.
constexpr std::array<int, 61> kExpToLeave = {
    0,        800,      1000,     2000,     4000,     7000,     14000,    22000,    30000,    39000,    50000,
    86000,    148000,   215000,   287000,   366000,   451000,   544000,   643000,   752000,   869000,   996000,
    1134000,  1283000,  1444000,  1619000,  1809000,  2014000,  2237000,  2478000,  2739000,  3021000,  3328000,
    3660000,  4019000,  4408000,  4830000,  5287000,  5782000,  6319000,  6900000,  7529000,  8211000,  8949000,
    9749000,  10616000, 11555000, 12572000, 13673000, 14867000, 16160000, 17560000, 19078000, 20721000, 22502000,
    24430000, 26520000, 28783000, 31235000, 33891000, 36769000};
constexpr int kLastLevel = 60;
constexpr std::int64_t kAwayADay = 24 * 3600;  // seconds

const server::SchemaRegistration kShops{server::kFeatureStage, "shops", R"sql(
    -- One row an account that has a shop; the lists are JSON texts as the replies carry them.
    CREATE TABLE shops (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
        state TEXT NOT NULL
    );
)sql"};

Json::Value parse(const std::string& text) {
    return procedures::parseJson(text, Json::Value(Json::objectValue));
}

// The stored state of a shop: one JSON object, a key a field of Shop (the account's own numbers are its row's).
struct ShopField {
    const char* name;
    std::variant<int Shop::*, std::int64_t Shop::*, double Shop::*, std::string Shop::*, Json::Value Shop::*> member;
};
constexpr ShopField kShopFields[] = {
    {"nickname", &Shop::nickname},
    {"gender", &Shop::gender},
    {"level", &Shop::level},
    {"before_level", &Shop::beforeLevel},
    {"exp", &Shop::exp},
    {"gold", &Shop::gold},
    {"cash", &Shop::cash},
    {"heart", &Shop::heart},
    {"pop_point", &Shop::popPoint},
    {"ap", &Shop::ap},
    {"ap_saved_at", &Shop::apSavedAt},
    {"tutorial_step", &Shop::tutorialStep},
    {"city", &Shop::city},
    {"size", &Shop::size},
    {"deco_point", &Shop::decoPoint},
    {"clean_count", &Shop::cleanCount},
    {"sold_away", &Shop::soldAway},
    {"last_visit_at", &Shop::lastVisitAt},
    {"customer_orders", &Shop::customerOrders},
    {"customer_order_at", &Shop::customerOrderAt},
    {"tiles", &Shop::tiles},
    {"furniture", &Shop::furniture},
    {"displays", &Shop::displays},
    {"machines", &Shop::machines},
    {"licences", &Shop::licences},
    {"materials", &Shop::materials},
    {"stock", &Shop::stock},
    {"staff", &Shop::staff},
    {"orders", &Shop::orders},
};

void readField(const Json::Value& json, int& value) {
    value = json.asInt();
}
void readField(const Json::Value& json, std::int64_t& value) {
    value = json.asInt64();
}
void readField(const Json::Value& json, double& value) {
    value = json.asDouble();
}
void readField(const Json::Value& json, std::string& value) {
    value = json.asString();
}
void readField(const Json::Value& json, Json::Value& value) {
    value = json;
}

Json::Value jsonOf(std::int64_t value) {
    return Json::Int64(value);
}
template <class Value>
Json::Value jsonOf(const Value& value) {
    return value;
}

// The map cell of diamond cell (i, j): the shop's top corner is (10, 26).
Json::Value cell(int i, int j) {
    Json::Value at(Json::arrayValue);
    at.append(static_cast<int>(std::floor(10 + j / 2.0 - i / 2.0)));
    at.append(26 + i + j);
    return at;
}

void place(Json::Value& list, const Json::Value& at, const Piece& piece, int slot, int direction) {
    Json::Value record(Json::arrayValue);
    for (const int value : {at[0].asInt(), at[1].asInt(), piece.catalogue, piece.kind, piece.size, slot, direction}) {
        record.append(value);
    }
    list.append(record);
}

Json::Value wallCell(bool left, int k) {
    Json::Value at(Json::arrayValue);
    at.append(static_cast<int>(std::floor(left ? 9.5 - k / 2.0 : 10.5 + k / 2.0)));
    at.append(25 + k);
    return at;
}

// The licence table, read once from its source.
const std::map<int, LicencePrice>& licenceTable() {
    static std::once_flag once;
    static std::map<int, LicencePrice> table;
    std::call_once(once, [] {
        std::map<int, LicencePrice> read;
        for (const server::Table::Row& row : server::gameTable("LicenseData.tsv"))
            read[row.number("LicenseNum")] = {row.number("Price"), row.number("EXP"), row.number("lcType") == 1};
        table = std::move(read);
    });
    return table;
}

// The outfit of each sex (0 women, 1 men) made of the free clothes a new character is offered: of hair, face,
// shoes, top and bottom, the first free default row of the dressing room's table for that sex or for both. The
// empty accessory is no piece to wear.
const std::array<std::string, 2>& defaultOutfits() {
    static std::once_flag once;
    static std::array<std::string, 2> outfits;
    std::call_once(once, [] {
        struct Worn {
            int kind, slot;
        };
        constexpr Worn kWorn[] = {{0, 0}, {6, 1}, {4, 6}, {1, 9}, {2, 10}};
        constexpr int kSlots = 14, kBothSexes = 2;
        std::array<std::array<int, kSlots>, 2> items{};
        for (const server::Table::Row& row : server::gameTable("CharacItems.tsv")) {
            if (row.text("isDefault") != "1" || row.number("Price") != 0 || !row.text("Cash").empty()) continue;
            for (const Worn worn : kWorn) {
                if (row.number("Kind") != worn.kind) continue;
                for (int sex = 0; sex < 2; ++sex) {
                    int& item = items[std::size_t(sex)][std::size_t(worn.slot)];
                    if (item == 0 && (row.number("SEX") == sex || row.number("SEX") == kBothSexes))
                        item = row.number("Type");
                }
            }
        }
        for (int sex = 0; sex < 2; ++sex) {
            std::string text;
            for (int slot = 0; slot < kSlots; ++slot) {
                if (slot > 0) text += '^';
                if (const int item = items[std::size_t(sex)][std::size_t(slot)]) text += std::to_string(item);
            }
            outfits[std::size_t(sex)] = text;
        }
    });
    return outfits;
}

const server::TableRegistration kTables{[] {
    licenceTable();
    defaultOutfits();
}};

Json::Value pair(int a, int b) {
    Json::Value entry(Json::arrayValue);
    entry.append(a);
    entry.append(b);
    return entry;
}

// An outfit text names the item of each of its 14 slots: 0 hair, 1 face, 2 accessory, 6 shoes, 9 top (or the
// one-piece), 10 bottom; an empty slot is an empty field.
constexpr const char* kUndressed = "0^0^0^0^0^0^0^0^0^0^0";
// What the people of a shop that has played to level 20 wear: the owner has bought clothes on the way (a top 5,
// bottom 3, shoes 2 and an accessory), the clerks a few pieces over the free top a hire comes in.
constexpr const char* kOwnerOutfit = "1^1^42^^^^37^^^5^24^^^";
// Vela keeps the free hair and top that her pictures show her in.
constexpr const char* kClerkWomanOutfit = "1^1^^^^^37^^^1^23^^^";
constexpr const char* kClerkManOutfit = "50^50^^^^^62^^^54^53^^^";

Json::Value staffMember(const std::string& id, const std::string& nickname, int job, int sex,
                        const char* outfit = kUndressed) {
    Json::Value member(Json::arrayValue);
    member.append(id);
    member.append(nickname);
    member.append(job);
    member.append(outfit);
    member.append(sex);
    return member;
}

// A received order from the game's own account (user 11, shown as member 1004), waiting to be accepted: the
// tutorial's order step needs one. It pays as every order does: count x price and count x experience, three times
// over (five for an IT licence).
Json::Value receivedOrder(int id, std::int64_t maker, int licence, int count) {
    const LicencePrice price = priceOf(licence);
    const int factor = price.orderFactor();
    Json::Value row(Json::arrayValue);
    row.append(id);
    for (const std::string& text :
         {std::string("1"), std::string("11"), std::to_string(maker), std::to_string(licence), std::to_string(count),
          std::string(), std::to_string(count * price.price * factor), std::to_string(count * price.exp * factor),
          std::string("0"), std::string("1"), std::string("1"), std::string(), std::string(), std::string(),
          std::string("1"), std::string("Rina"), std::string("1004")}) {
        row.append(text);
    }
    Json::Value order(Json::objectValue);
    order["placed"] = false;
    order["row"] = row;
    return order;
}

void applyAccountOverrides(server::ProcedureContext& context, Shop& shop);
std::optional<int> savedTutorialStep(server::ProcedureContext& context);
void applyTutorialHoldings(Shop& shop, int step);

}  // namespace

void functionalRecords(Shop& shop);

Start startOf(const std::string& name) {
    if (name == "established") return Start::Established;
    if (name == "largest") return Start::Largest;
    return Start::New;
}

std::int64_t accountOf(const server::GameRequest& request, server::ProcedureContext& context) {
    auto found = context.database.prepare("SELECT user_id FROM accounts WHERE social_id = ?1");
    found.bindAll(request.socialNo);
    if (!found.step()) throw server::ProcedureError("USER_NOT_EXIST");
    return found.integer(0);
}

std::optional<Shop> load(server::ProcedureContext& context, std::int64_t userId) {
    auto found = context.database.prepare(
        "SELECT shops.state, accounts.social_id FROM shops JOIN accounts USING (user_id) WHERE user_id = ?1");
    found.bindAll(userId);
    if (!found.step()) return std::nullopt;
    const Json::Value s = parse(found.text(0));
    Shop shop;
    shop.userId = userId;
    shop.socialId = found.text(1);
    for (const ShopField& field : kShopFields)
        std::visit([&](auto member) { readField(s[field.name], shop.*member); }, field.member);
    return shop;
}

std::optional<Shop> own(const server::GameRequest& request, server::ProcedureContext& context) {
    const std::int64_t account = accountOf(request, context);
    auto shop = load(context, account);
    if (!shop && accountStart(context) != Start::New) {
        shop = make(accountStart(context), account, request.socialNo, context.now);
        applyAccountOverrides(context, *shop);
        save(context, *shop);
    } else if (!shop) {
        if (const auto step = savedTutorialStep(context)) {
            shop = make(Start::New, account, request.socialNo, context.now);
            applyTutorialHoldings(*shop, *step);
            save(context, *shop);
        }
    }
    return shop;
}

Shop require(const server::GameRequest& request, server::ProcedureContext& context) {
    auto shop = own(request, context);
    if (!shop) throw server::ProcedureError("USER_NOT_EXIST");
    return *shop;
}

void save(server::ProcedureContext& context, const Shop& shop) {
    Json::Value s(Json::objectValue);
    for (const ShopField& field : kShopFields)
        std::visit([&](auto member) { s[field.name] = jsonOf(shop.*member); }, field.member);
    context.database.execute(
        "INSERT INTO shops (user_id, state) VALUES (?1, ?2) ON CONFLICT (user_id) DO UPDATE SET state = excluded.state",
        shop.userId, procedures::writeJson(s));
}

namespace {
// The options "account city" and "account size" put a new account's shop in another mall or give it another
// side, with the default floor and furniture of that side; the rest of the start stays.
void applyAccountOverrides(server::ProcedureContext& context, Shop& shop) {
    auto option = [&](const char* name) -> std::optional<int> {
        auto found = context.database.prepare("SELECT value FROM server_options WHERE name = ?1");
        found.bind(1, std::string(name));
        if (!found.step()) return std::nullopt;
        return std::atoi(found.text(0).c_str());
    };
    if (const auto city = option("account city")) shop.city = *city;
    if (const auto side = option("account size"); side && *side != shop.size) resize(shop, *side);
    // "account level" and "account exp" put the player elsewhere on the ladder, "account cash", "account gold" and
    // "account ap" give another purse; "account licences" keeps only the first n licences of the start, so that the
    // next ones are still there to be learnt; "account tutorial step" has the tutorial go on from that step at the
    // first sign-in.
    if (const auto level = option("account level")) shop.level = shop.beforeLevel = *level;
    if (const auto step = option("account tutorial step")) shop.tutorialStep = *step;
    if (const auto exp = option("account exp")) shop.exp = *exp;
    if (const auto cash = option("account cash")) shop.cash = *cash;
    if (const auto gold = option("account gold")) shop.gold = *gold;
    if (const auto ap = option("account ap")) shop.ap = *ap;
    if (const auto owned = option("account licences"); owned && *owned < int(shop.licences.size())) {
        Json::Value kept(Json::arrayValue);
        for (int i = 0; i < std::max(0, *owned); ++i) kept.append(shop.licences[i]);
        shop.licences = kept;
    }
}

// The option "account tutorial step" makes a new player's shop at once, as if the character had been made and
// the tutorial played as far as that saved step: the player comes back to a tutorial left there.
std::optional<int> savedTutorialStep(server::ProcedureContext& context) {
    auto found = context.database.prepare("SELECT value FROM server_options WHERE name = 'account tutorial step'");
    if (!found.step()) return std::nullopt;
    return std::atoi(found.text(0).c_str());
}

// What a player holds on reaching a saved step: the first licence (learnt at step 2) and its first clothes, the
// level of each chapter's bonus, their gold, the mirror of the decoration chapter, and the tutorial's order made
// (at steps 20 and 21, the courier's) or, from step 22 on, sent.
void applyTutorialHoldings(Shop& shop, int step) {
    constexpr int kFirstLicence = 0, kFirstClothes = 3, kBonusGold = 1000, kOrderMade = 3, kOrderSent = 4;
    constexpr Piece kMirror{3300, 1, 1};
    shop.tutorialStep = step;
    if (step >= 3) shop.licences.append(pair(kFirstLicence, 1));
    if (step >= 4) shop.stock.append(pair(kFirstLicence, kFirstClothes));
    struct ChapterBonus {
        int step, level;
    };
    for (const ChapterBonus bonus : {ChapterBonus{5, 2}, ChapterBonus{9, 3}, ChapterBonus{16, 4}}) {
        if (step <= bonus.step) continue;
        shop.level = shop.beforeLevel = bonus.level;
        shop.gold += kBonusGold;
    }
    if (step >= 15) place(shop.furniture, cell(4, 4), kMirror, 0, 0);  // the bottom corner, clear of every path
    if (step >= 20 && step < 22 && !shop.orders.empty()) shop.orders[0]["row"][1] = std::to_string(kOrderMade);
    if (step >= 22 && !shop.orders.empty()) shop.orders[0]["row"][1] = std::to_string(kOrderSent);
}

}  // namespace

Start accountStart(server::ProcedureContext& context) {
    auto found = context.database.prepare("SELECT value FROM server_options WHERE name = 'account start'");
    return found.step() ? startOf(found.text(0)) : Start::New;
}

Json::Value defaultTiles(int side) {
    Json::Value tiles(Json::arrayValue);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            Json::Value tile = cell(i, j);
            tile.append(kFloor);
            tiles.append(tile);
        }
    }
    return tiles;
}

Json::Value defaultFurniture(int side) {
    Json::Value list(Json::arrayValue);
    for (int k = 0; k < side; ++k) {
        place(list, wallCell(true, k), kWallPanel, 0, 0);
        place(list, wallCell(false, k), kWallPanel, 0, 1);
    }
    place(list, cell(1, 0), kDoor, 0, 0);         // (9, 27), against the left wall
    place(list, cell(0, 2), kShowWindow, 0, 1);   // (11, 28), against the right wall
    place(list, cell(0, 2), kMannequin, 0, 1);    // in that show window, facing as it does
    place(list, cell(0, 3), kHanger, 0, 0);       // (11, 29) and its second cell
    place(list, cell(4, 0), kFittingRoom, 0, 0);  // (8, 30)
    place(list, cell(3, 0), kPlant, 0, 0);        // (8, 29)
    // Bigger shops get a row of machines and hangers along the right wall's side, and show windows with their
    // mannequins along the left wall, clear of the fitting room's front cell (7, 31).
    for (int j = 5; j + 1 < side; j += 2) {
        place(list, cell(0, j), kHanger, 0, 0);
        place(list, cell(2, j), kMachine, 0, 0);
    }
    for (int i = 6; i + 2 < side; i += 2) {
        place(list, cell(i, 0), kShowWindow, 0, 0);
        place(list, cell(i, 0), kMannequin, 0, 0);
    }
    // The machine in the middle of the shop comes last: a sewing clerk takes the last machine listed, and the row's
    // far end lies under the HUD's side icons when the shop opens.
    place(list, cell(1, 3), kMachine, 0, 0);         // (11, 30); its down-right cell stays free
    place(list, wallCell(false, 2), kWindow, 1, 1);  // windows last, over the wall
    return list;
}

// The display and machine records that the furniture of a layout needs.
void functionalRecords(Shop& shop) {
    shop.displays = Json::Value(Json::arrayValue);
    shop.machines = Json::Value(Json::arrayValue);
    int id = 1;
    for (const auto& piece : shop.furniture) {
        Json::Value record(Json::objectValue);
        record["id"] = std::to_string(id++);
        record["item_cd"] = std::to_string(piece[2].asInt());
        record["x"] = std::to_string(piece[0].asInt());
        record["y"] = std::to_string(piece[1].asInt());
        if (piece[3].asInt() == kMannequin.kind) {
            record["user_dp"] = "";
            shop.displays.append(record);
        } else if (piece[3].asInt() == kMachine.kind) {
            shop.machines.append(record);
        }
    }
}

void resize(Shop& shop, int side) {
    shop.size = side;
    shop.tiles = defaultTiles(side);
    shop.furniture = defaultFurniture(side);
    functionalRecords(shop);
}

Shop make(Start start, std::int64_t userId, const std::string& socialId, std::int64_t now) {
    Shop shop;
    shop.userId = userId;
    shop.socialId = socialId;
    shop.nickname = "Pemilik";
    shop.apSavedAt = now;
    shop.lastVisitAt = now;
    shop.materials = Json::Value(Json::arrayValue);
    shop.stock = Json::Value(Json::arrayValue);
    shop.orders = Json::Value(Json::arrayValue);
    shop.licences = Json::Value(Json::arrayValue);
    switch (start) {
        case Start::New:
            shop.level = shop.beforeLevel = 1;
            shop.gold = 1000;
            shop.cash = 10;
            shop.ap = 100;
            shop.tutorialStep = 1;
            shop.size = 5;
            break;
        case Start::Established:
            shop.level = shop.beforeLevel = 20;
            shop.exp = 300000;
            shop.gold = 250000;
            shop.cash = 200;
            shop.heart = 40;
            shop.popPoint = 120.5;
            shop.ap = 800;
            shop.city = 1;
            shop.size = 13;
            shop.decoPoint = 50;
            for (int licence = 0; licence < 30; ++licence) shop.licences.append(pair(licence, 1 + licence % 5));
            for (int licence = 0; licence < 6; ++licence) shop.stock.append(pair(licence, 4));
            for (int code = 1; code <= 12; ++code) shop.materials.append(pair(code, 3));
            shop.soldAway = 20;                  // a whole hanger: its takings wait over it
            shop.lastVisitAt = now - kAwayADay;  // left long enough for the dirt and the takings to be waiting
            break;
        case Start::Largest:
            shop.level = shop.beforeLevel = kLastLevel;
            shop.gold = 2'000'000'000;
            shop.cash = 5000;
            shop.heart = 500;
            shop.popPoint = 900.0;
            shop.ap = 3000;
            shop.city = 3;
            shop.size = 18;
            shop.decoPoint = 500;
            for (const auto& [licence, price] : licenceTable()) shop.licences.append(pair(licence, 5));
            // Full: seven hangers of 20 pieces.
            for (int licence = 0; licence < 14; ++licence) shop.stock.append(pair(licence, 10));
            for (int code = 1; code <= 30; ++code) shop.materials.append(pair(code, 9));
            break;
    }
    resize(shop, shop.size);
    shop.orders.append(receivedOrder(1, userId, 0, 2));
    if (start != Start::New) shop.orders.append(receivedOrder(2, userId, 3, 4));
    // A new player dresses the owner when making the character, and the first clerk comes in the free clothes; the
    // played shops' people are dressed already. The clerks are people of the game's own staff tables, under their
    // ids, names and sexes there: the event's Vela (38) and the hireable Andrew (31), so that the hiring screens
    // show them as taken under the names their cards carry.
    const bool played = start != Start::New;
    shop.staff = Json::Value(Json::arrayValue);
    shop.staff.append(staffMember(socialId, shop.nickname, 0, 0, played ? kOwnerOutfit : kUndressed));
    shop.staff.append(staffMember("38", "Vela", 1, 0, played ? kClerkWomanOutfit : defaultOutfit(0).c_str()));
    if (played) shop.staff.append(staffMember("31", "Andrew", 0, 1, kClerkManOutfit));
    return shop;
}

const std::string& defaultOutfit(int sex) {
    return defaultOutfits()[sex != 0 ? 1 : 0];
}

server::Value valueOf(const Json::Value& json) {
    if (json.isString()) return json.asString();
    if (json.isBool()) return json.asBool();
    if (json.isIntegral()) return json.asInt64();
    if (json.isDouble()) return json.asDouble();
    if (json.isArray()) {
        server::ValueList list;
        for (const auto& element : json) list.push_back(valueOf(element));
        return list;
    }
    if (json.isObject()) {
        server::ValueMap map;
        for (const auto& name : json.getMemberNames()) map.emplace_back(name, valueOf(json[name]));
        return map;
    }
    return nullptr;
}

std::string dateTime(std::int64_t epochSeconds) {
    const std::time_t time = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &parts);
    return text;
}

int experienceToLeave(int level) {
    return kExpToLeave.at(static_cast<std::size_t>(std::clamp(level, 0, kLastLevel)));
}

// The tutorial's chapters end in bonuses, and each of those raises the level by exactly one; nothing else may
// during the tutorial. The saved step tells the bonus apart: 5, 9 and 16 are saved when their bonus is shown, and
// lead to levels 2, 3 and 4.
namespace {
constexpr int kLastTutorialStep = 23;
int levelAfterBonus(int step) {
    switch (step) {
        case 5: return 2;
        case 9: return 3;
        case 16: return 4;
        default: return 0;
    }
}
}  // namespace

void addToCount(Json::Value& list, std::initializer_list<int> key, int delta) {
    const auto countAt = Json::ArrayIndex(key.size());
    const auto hasKey = [&](Json::Value& entry) {
        Json::ArrayIndex i = 0;
        for (const int field : key)
            if (entry[i++].asInt() != field) return false;
        return true;
    };
    for (auto& entry : list) {
        if (!hasKey(entry)) continue;
        entry[countAt] = std::max(0, entry[countAt].asInt() + delta);
        return;
    }
    if (delta <= 0) return;
    Json::Value entry(Json::arrayValue);
    for (const int field : key) entry.append(field);
    entry.append(delta);
    list.append(entry);
}

void applyExperience(Shop& shop) {
    if (shop.tutorialStep >= 1 && shop.tutorialStep <= kLastTutorialStep) {
        const int need = experienceToLeave(shop.level);
        if (shop.level < levelAfterBonus(shop.tutorialStep)) {
            shop.level = levelAfterBonus(shop.tutorialStep);
            shop.exp = 0;
        } else {
            shop.exp = std::min(shop.exp, need - 1);
        }
        return;
    }
    while (shop.level < kLastLevel && shop.exp >= experienceToLeave(shop.level)) {
        shop.exp -= experienceToLeave(shop.level);
        ++shop.level;
    }
}

LicencePrice priceOf(int licence) {
    const auto& table = licenceTable();
    const auto found = table.find(licence);
    return found == table.end() ? LicencePrice{} : found->second;
}

}  // namespace shop
