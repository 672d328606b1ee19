// Friend orders between two players: the licences a friend can be ordered, placing, accepting and refusing an
// order, and the two confirmations that close it. An order between two accounts is kept in both shops, as a
// placed order with the orderer and a received one with the maker, and every step changes both copies. A maker
// who never signs in (a player this server plays, or no account at all) is a scripted friend: it accepts, sews
// and sends every order at once.
//
// A row has 18 elements, element 0 an integer and the others texts: id, state, orderer, maker, licence, sets, -,
// gold, experience, confirmed, orderer's AP, maker's AP, -, -, finishing time (YYMMDDhhmmss), order type, and the
// other player's nickname and member number.
#include <json/reader.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "RequestValues.h"
#include "ShopState.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace {

using procedures::asNumber;
using procedures::number;

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ProcedureError;
using server::ValueList;
using server::ValueMap;

constexpr int kPlaced = 1, kAccepted = 2, kMade = 3, kClosed = 4;
constexpr int kOrderLimit = 30;  // open orders a player may place, and a maker may hold
constexpr int kOrderHearts = 1;  // the hearts an order placed earns
constexpr int kHoursOfType[] = {0, 4, 8, 12};
constexpr int kFirstOrderId = 1000;  // below are the orders a new shop starts with
constexpr int kScriptedFriendLicences = 6;
const char* const kScriptedFriendName = "Mira";
const char* const kScriptedFriendMember = "1004";
const int kNpcOrderers[] = {2, 3, 4, 5, 11};

// Element positions of a row.
enum Element : Json::ArrayIndex {
    kId = 0,
    kState = 1,
    kOrderer = 2,
    kMaker = 3,
    kLicence = 4,
    kSets = 5,
    kGold = 7,
    kExp = 8,
    kConfirm = 9,
    kFinish = 14,
    kType = 15,
    kNickname = 16,
    kMember = 17,
    kElements = 18
};

Json::Value& rowOf(Json::Value& order) {
    return order["row"];
}
int stateOf(const Json::Value& order) {
    return asNumber(order["row"][kState]);
}
bool isOpen(const Json::Value& order) {
    return stateOf(order) < kClosed;
}

int nextOrderId(server::Transaction& database) {
    database.execute("INSERT INTO order_ids DEFAULT VALUES");
    return kFirstOrderId + static_cast<int>(database.lastInsertId());
}

struct Party {
    std::int64_t userId = 0;
    std::string nickname;
    std::string member;  // the social id
};

Json::Value orderRow(int id, int state, const Party& orderer, std::int64_t maker, int licence, int sets, int type,
                     const std::string& finish, const Party& other) {
    const shop::LicencePrice price = shop::priceOf(licence);
    Json::Value row(Json::arrayValue);
    row.append(id);
    for (const std::string& text :
         {std::to_string(state), std::to_string(orderer.userId), std::to_string(maker), std::to_string(licence),
          std::to_string(sets), std::string(), std::to_string(sets * price.price * price.orderFactor()),
          std::to_string(sets * price.exp * price.orderFactor()), std::string("0"), std::string("1"), std::string("1"),
          std::string(), std::string(), finish, std::to_string(type), other.nickname, other.member})
        row.append(text);
    return row;
}

Json::Value order(bool placed, Json::Value row, int hours) {
    Json::Value held(Json::objectValue);
    held["placed"] = placed;
    held["row"] = std::move(row);
    held["hours"] = hours;
    return held;
}

Json::Value* findOrder(shop::Shop& s, int id, bool placed) {
    for (auto& held : s.orders)
        if (held["placed"].asBool() == placed && asNumber(held["row"][kId]) == id) return &held;
    return nullptr;
}

// The other copy of an order: with the maker for a placed one, with the orderer for a received one.
std::optional<shop::Shop> otherShop(ProcedureContext& context, const Json::Value& held) {
    const bool placed = held["placed"].asBool();
    const std::int64_t other = std::atoll(held["row"][placed ? kMaker : kOrderer].asCString());
    return shop::load(context, other);
}

template <class Change>
void changeBoth(ProcedureContext& context, shop::Shop& own, Json::Value& held, Change change) {
    const bool placed = held["placed"].asBool();
    const int id = asNumber(held["row"][kId]);
    std::optional<shop::Shop> other = otherShop(context, held);
    change(held);
    if (!other || other->userId == own.userId) return;
    if (Json::Value* copy = findOrder(*other, id, !placed)) {
        change(*copy);
        shop::save(context, *other);
    }
}

// A player this server plays: an account that never asked for a login key, or none at all.
bool isScripted(ProcedureContext& context, std::int64_t userId) {
    auto found = context.database.prepare("SELECT login_key FROM accounts WHERE user_id = ?1");
    found.bindAll(userId);
    return !found.step() || found.text(0).empty();
}

std::vector<int> idsOf(const GameRequest& request) {
    Json::Value ids;
    Json::CharReaderBuilder builder;
    std::istringstream in(request.find("order_ids") ? *request.find("order_ids") : "[]");
    std::string errors;
    if (!Json::parseFromStream(builder, in, &ids, &errors) || !ids.isArray())
        throw ProcedureError("INVALID_JSON_FORMAT");
    std::vector<int> out;
    for (const auto& entry : ids) out.push_back(asNumber(entry.isObject() ? entry["id"] : entry));
    return out;
}

// --- the procedures ---

// [[licence, member number of the player whose open order holds it, or 0]] of the friend's licences.
GameReply orderableLicences(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t friendId = std::atoll(request.require("ruser_id").c_str());
    ValueList rows;
    const std::optional<shop::Shop> maker = shop::load(context, friendId);
    if (!maker) {
        for (int licence = 0; licence < kScriptedFriendLicences; ++licence) rows.push_back(ValueList{licence, 0});
        return GameReply::ok(rows);
    }
    for (const auto& owned : maker->licences) {
        const int licence = asNumber(owned[0]);
        std::int64_t holder = 0;
        for (const auto& held : maker->orders) {
            if (held["placed"].asBool() || !isOpen(held) || asNumber(held["row"][kLicence]) != licence) continue;
            const std::optional<shop::Shop> orderer =
                shop::load(context, std::atoll(held["row"][kOrderer].asCString()));
            holder = orderer ? std::atoll(orderer->socialId.c_str()) : 1;
        }
        rows.push_back(ValueList{licence, holder});
    }
    return GameReply::ok(rows);
}

GameReply saveOrder(const GameRequest& request, ProcedureContext& context) {
    shop::Shop orderer = shop::require(request, context);
    const std::int64_t makerId = std::atoll(request.require("ruser_id").c_str());
    const int licence = number(request, "license_cd");
    const int sets = std::max(0, number(request, "order_num"));
    const int type = std::clamp(number(request, "order_type"), 1, 3);
    const int hours = kHoursOfType[type];

    int placedOpen = 0;
    for (const auto& held : orderer.orders) {
        if (!held["placed"].asBool() || !isOpen(held)) continue;
        ++placedOpen;
        if (std::atoll(held["row"][kMaker].asCString()) == makerId) return GameReply::error("PERSON_ACCEPT_LIMIT");
    }
    if (placedOpen >= kOrderLimit) return GameReply::error("ACTION_LIMIT");

    std::optional<shop::Shop> maker = shop::load(context, makerId);
    const Party ordering{orderer.userId, orderer.nickname, orderer.socialId};
    const int id = nextOrderId(context.database);
    if (!maker || isScripted(context, makerId)) {
        // The scripted friend takes the order, sews it and sends it off at once.
        const Party scripted = maker ? Party{makerId, maker->nickname, maker->socialId}
                                     : Party{makerId, kScriptedFriendName, kScriptedFriendMember};
        Json::Value row = orderRow(id, kMade, ordering, makerId, licence, sets, type,
                                   shop::dateTime(context.now + hours * 3600), scripted);
        row[kConfirm] = "1";
        orderer.orders.append(order(true, row, hours));
    } else {
        int receivedOpen = 0;
        for (const auto& held : maker->orders) {
            if (held["placed"].asBool() || !isOpen(held)) continue;
            ++receivedOpen;
            if (asNumber(held["row"][kLicence]) == licence) return GameReply::error("ALREADY_USED");
        }
        if (receivedOpen >= kOrderLimit) return GameReply::error("ACCEPT_LIMIT");
        const Party making{maker->userId, maker->nickname, maker->socialId};
        orderer.orders.append(
            order(true, orderRow(id, kPlaced, ordering, makerId, licence, sets, type, "", making), hours));
        maker->orders.append(
            order(false, orderRow(id, kPlaced, ordering, makerId, licence, sets, type, "", ordering), hours));
        shop::save(context, *maker);
    }
    orderer.heart += kOrderHearts;
    shop::save(context, orderer);
    return GameReply::ok(ValueMap{{"reward", kOrderHearts}});
}

GameReply receiveOrder(const GameRequest& request, ProcedureContext& context) {
    shop::Shop maker = shop::require(request, context);
    Json::Value* held = findOrder(maker, number(request, "order_id"), false);
    if (!held || stateOf(*held) != kPlaced) return GameReply::error("INVALID_ORDER_ID");
    int accepted = 0;
    for (const auto& other : maker.orders)
        if (!other["placed"].asBool() && stateOf(other) == kAccepted) ++accepted;
    if (accepted >= kOrderLimit) return GameReply::error("ACCEPT_LIMIT");
    changeBoth(context, maker, *held, [](Json::Value& copy) { rowOf(copy)[kState] = std::to_string(kAccepted); });
    shop::save(context, maker);
    return GameReply::ok(ValueMap{});
}

GameReply refuseOrder(const GameRequest& request, ProcedureContext& context) {
    shop::Shop maker = shop::require(request, context);
    const int id = number(request, "order_id");
    Json::Value* held = findOrder(maker, id, false);
    if (!held) return GameReply::error("INVALID_ORDER_ID");
    if (std::optional<shop::Shop> orderer = otherShop(context, *held); orderer && orderer->userId != maker.userId) {
        Json::Value kept(Json::arrayValue);
        for (const auto& other : orderer->orders)
            if (!(other["placed"].asBool() && asNumber(other["row"][kId]) == id)) kept.append(other);
        orderer->orders = kept;
        shop::save(context, *orderer);
    }
    Json::Value kept(Json::arrayValue);
    for (const auto& other : maker.orders)
        if (other["placed"].asBool() || asNumber(other["row"][kId]) != id) kept.append(other);
    maker.orders = kept;
    shop::save(context, maker);
    return GameReply::ok(ValueMap{});
}

// "receive": the maker sends made orders off and is paid their reward; "order": the orderer takes delivered
// ones, once their time is over, onto the hangers.
GameReply confirmComplete(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const bool receive = request.find("type") && *request.find("type") == "receive";
    int gold = 0, exp = 0;
    for (int id : idsOf(request)) {
        Json::Value* held = findOrder(s, id, !receive);
        if (!held) throw ProcedureError("INVALID_ORDER_ID");
        Json::Value& row = rowOf(*held);
        if (stateOf(*held) != kMade) throw ProcedureError("INVALID_ORDER_STATUS");
        if (receive) {
            if (row[kConfirm].asString() == "1") throw ProcedureError("ALREADY_CONFIRMED");
            gold += asNumber(row[kGold]);
            exp += asNumber(row[kExp]);
            const int orderer = asNumber(row[kOrderer]);
            const bool npc =
                std::find(std::begin(kNpcOrderers), std::end(kNpcOrderers), orderer) != std::end(kNpcOrderers);
            const std::string finish = shop::dateTime(context.now + (*held)["hours"].asInt() * 3600);
            changeBoth(context, s, *held, [&](Json::Value& copy) {
                rowOf(copy)[kConfirm] = "1";
                rowOf(copy)[kState] = std::to_string(npc ? kClosed : kMade);
                rowOf(copy)[kFinish] = finish;
            });
        } else {
            if (row[kConfirm].asString() != "1" || row[kFinish].asString() > shop::dateTime(context.now))
                throw ProcedureError("INVALID_ORDER_STATUS");
            const int licence = asNumber(row[kLicence]), sets = asNumber(row[kSets]);
            changeBoth(context, s, *held, [](Json::Value& copy) { rowOf(copy)[kState] = std::to_string(kClosed); });
            bool stocked = false;
            for (auto& entry : s.stock)
                if (asNumber(entry[0]) == licence) {
                    entry[1] = asNumber(entry[1]) + sets;
                    stocked = true;
                }
            if (!stocked) {
                Json::Value entry(Json::arrayValue);
                entry.append(licence);
                entry.append(sets);
                s.stock.append(entry);
            }
        }
    }
    if (receive) {
        // The maker is paid here; the client only shows the reward and reads the totals back afterwards.
        s.gold += gold;
        s.exp += exp;
        shop::applyExperience(s);
    }
    shop::save(context, s);
    GameReply reply = receive ? GameReply::ok(ValueMap{{"gold", gold}, {"exp", exp}}) : GameReply::ok(ValueMap{});
    if (const std::string* callType = request.find("CallType")) reply.with("Calltype", *callType);
    return reply;
}

}  // namespace

namespace shop {

namespace {
// The customers the game plays, who order from a shop whose book is empty; their member number shows the
// customers' picture.
struct Customer {
    int userId;
    const char* nickname;
};
constexpr Customer kCustomers[] = {{2, "Dewi"}, {3, "Putri"}, {4, "Ayu"}, {5, "Maya"}};
const char* const kCustomerMember = "1004";
constexpr int kCustomerSets = 2;
constexpr int kCustomerOrderType = 1;
constexpr int kOrderButtonLevel = 4;
}  // namespace

bool takeCustomerOrder(Shop& s, ProcedureContext& context) {
    if (s.level < kOrderButtonLevel) return false;
    for (const auto& held : s.orders)
        if (!held["placed"].asBool() && isOpen(held)) return false;
    if (s.customerOrders > 0 && context.now - s.customerOrderAt < kCustomerOrderMinutes * 60) return false;
    // A customer asks for clothes the shop can sew: the licences learnt, in turn.
    const int learnt = int(s.licences.size());
    const int licence = learnt > 0 ? asNumber(s.licences[Json::ArrayIndex(s.customerOrders % learnt)][0]) : 0;
    const Customer& customer = kCustomers[std::size_t(s.customerOrders) % std::size(kCustomers)];
    const Party ordering{customer.userId, customer.nickname, kCustomerMember};
    s.orders.append(order(false,
                          orderRow(nextOrderId(context.database), kPlaced, ordering, s.userId, licence, kCustomerSets,
                                   kCustomerOrderType, "", ordering),
                          kHoursOfType[kCustomerOrderType]));
    ++s.customerOrders;
    s.customerOrderAt = context.now;
    return true;
}

}  // namespace shop

namespace {

const server::SchemaRegistration kOrderIds{server::kFeatureStage, "order ids", R"sql(
    CREATE TABLE order_ids (id INTEGER PRIMARY KEY AUTOINCREMENT);
)sql"};

const server::GameProcedureRegistration kRegistrations[] = {
    {"orderablelicenses", {.handler = orderableLicences}}, {"saveorder", {.handler = saveOrder}},
    {"receiveorder", {.handler = receiveOrder}},           {"refuseorder", {.handler = refuseOrder}},
    {"confirmcomplete", {.handler = confirmComplete}},
};

}  // namespace
