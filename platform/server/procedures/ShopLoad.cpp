// The requests of a shop load: the player record with its layout, the server's time, the staff, the hanger
// stock, the licences, the materials and the order lists, and the default layout of a new character's shop.
#include <cstdlib>
#include <string>

#include "Account.h"
#include "Rewards.h"
#include "ShopState.h"
#include "server/Database.h"

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::Value;
using server::ValueList;
using server::ValueMap;

// A new character's shop: side 5, the shop level 0 size.
constexpr int kNewShopSide = 5;
// The reply has just two values, this one and 0; there are no steps in between.
constexpr int kFullyDirty = 100;                // "visit_term" of a shop left long enough to be as dirty as it gets
constexpr std::int64_t kDirtyAfter = 6 * 3600;  // seconds away

// Finds a shop by its owner's social id in "site_id". No result means the id has no account or the
// account has no shop; "uinfo" turns that into an error, "licenselist" into an empty list.
std::optional<shop::Shop> shopOfSite(const GameRequest& request, ProcedureContext& context) {
    const std::string* site = request.find("site_id");
    // The sender's own shop goes through own(), which can make and save a missing one when the
    // server options ask for it. load() below only reads, so looking at someone else's shop
    // creates nothing.
    if (!site || *site == request.socialNo) return shop::own(request, context);
    auto found = context.database.prepare("SELECT user_id FROM accounts WHERE social_id = ?1");
    found.bindAll(*site);
    if (!found.step()) return std::nullopt;
    return shop::load(context, found.integer(0));
}

// The shop on the sender's screen, named by its owner's "user_id": a friend's while the sender visits it.
std::optional<shop::Shop> shopShown(const GameRequest& request, ProcedureContext& context) {
    // Unlike shopOfSite, the key here is the account number, not the social id. A text that is no
    // number reads as 0.
    const std::string* user = request.find("user_id");
    if (!user) return shop::own(request, context);
    return shop::load(context, std::atoll(user->c_str()));
}

// The client gets the side twice: 5 becomes "5^5".
std::string sizeText(int side) {
    return std::to_string(side) + "^" + std::to_string(side);
}

// The staff event runs while the server option "staff event" is "1".
bool staffEvent(ProcedureContext& context) {
    // Without a row, step() is false and the text is not read, so a missing option means no event.
    auto found = context.database.prepare("SELECT value FROM server_options WHERE name = 'staff event'");
    return found.step() && found.text(0) == "1";
}

// Seconds of idling before a clerk may start a reaction; the server option "clerk interaction" shortens them.
int clerkInteraction(ProcedureContext& context) {
    constexpr int kInteraction = 120;
    auto found = context.database.prepare("SELECT value FROM server_options WHERE name = 'clerk interaction'");
    // The 120 seconds apply only when the option has no row; a row whose text is no number gives
    // 0.
    return found.step() ? std::atoi(found.text(0).c_str()) : kInteraction;
}

// Works for the sender's own shop and for another player's alike. An account without a shop ends
// in the same error as an unknown one.
GameReply userInfo(const GameRequest& request, ProcedureContext& context) {
    const auto found = shopOfSite(request, context);
    if (!found) throw server::ProcedureError("USER_NOT_EXIST");
    const shop::Shop& s = *found;
    // "ap" travels with its age: "ap_time" is the seconds since it was saved, held at 0 if that
    // moment lies after the request's time. Both are texts, while the other numbers stay numbers.
    ValueMap user{
        {"qx_user_id", s.userId},
        {"gender", s.gender},
        {"nickname", s.nickname},
        {"level", s.level},
        {"before_level", s.beforeLevel},
        {"exp", s.exp},
        {"gold", s.gold},
        {"cash", s.cash},
        {"heart", s.heart},
        {"pop_point", s.popPoint},
        {"hsize", sizeText(s.size)},
        {"deco_point", s.decoPoint},
        {"ap", std::to_string(s.ap)},
        {"ap_time", std::to_string(std::max<std::int64_t>(0, context.now - s.apSavedAt))},
        {"tutorial_step", s.tutorialStep},
        {"tile_map", shop::valueOf(s.tiles)},
        {"furniture_map", shop::valueOf(s.furniture)},
        {"viewer_data", ValueMap{{"ConfigData", account::configData(context, s.userId)}}},
    };
    // The interaction time sits inside "mtrldroptable", and the reward figures are the same for
    // every player.
    ValueMap data{
        {"user", user},
        {"sdate", shop::dateTime(context.now)},
        {"bitem", ValueList{}},
        {"cityno", s.city},
        {"dp", shop::valueOf(s.displays)},
        {"machine", shop::valueOf(s.machines)},
        {"mtrldroptable", ValueMap{{"interaction", clerkInteraction(context)}}},
        {"staff_event", staffEvent(context) ? 1 : 0},
        {"inviteconf", ValueList{30, 20}},
        {"rewardconf",
         ValueList{ValueList{1000, 5, 100, 10}, 10, ValueList{ValueList{5, 10}, ValueList{10, 20}, ValueList{20, 50}},
                   ValueList{ValueList{5, 1000}, ValueList{10, 3000}, ValueList{20, 5000}}}},
        {"rewardfqty", ValueList{0, 0, 0}},
        {"rewardsqty", ValueList{0, 0, 0}},
    };
    // The rewards are appended to the finished map, so this has to come before the reply is built
    // from it.
    rewards::addSignInRewards(data, context, s);
    return GameReply::ok(data);
}

// Uses accountOf instead of require, because the account exists at this point but its shop need
// not.
GameReply addAccount(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t account = shop::accountOf(request, context);
    shop::Shop s = shop::make(shop::Start::New, account, request.socialNo, context.now);
    if (const std::string* name = request.find("nickname")) s.nickname = *name;
    if (const std::string* gender = request.find("gender")) s.gender = std::atoi(gender->c_str());
    // make() has already written the owner's staff record with the default nickname, so name and
    // sex must be copied into it again. A record is id, nickname, job, outfit, sex; the owner's is
    // the first.
    s.staff[0][1] = s.nickname;
    s.staff[0][4] = s.gender;
    // The outfit is one text with its slots separated by "^"; without an "appearance" the
    // undressed one from make() stays.
    if (const std::string* look = request.find("appearance")) s.staff[0][3] = *look;
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// Same builder as make() uses through resize(), so the layout matches a new shop as long as
// kNewShopSide equals the size set for Start::New. Side 5 gives 25 tiles.
GameReply defaultTiles(const GameRequest&, ProcedureContext&) {
    return GameReply::ok(shop::valueOf(shop::defaultTiles(kNewShopSide)));
}

// At side 5 the loops for bigger shops add nothing: 10 wall panels and 8 other pieces make 18
// records.
GameReply defaultFurniture(const GameRequest&, ProcedureContext&) {
    return GameReply::ok(shop::valueOf(shop::defaultFurniture(kNewShopSide)));
}

// The time is UTC as twelve digits, year first with two digits, then month, day, hour, minute and
// second.
GameReply serverTime(const GameRequest&, ProcedureContext& context) {
    return GameReply::ok(ValueMap{{"nowtime", shop::dateTime(context.now)}});
}

GameReply init(const GameRequest&, ProcedureContext&) {
    return GameReply::ok(ValueMap{});
}

// A shop that isn't found gives an empty list, not an error. The request spells the key
// "CallType", the reply "Calltype".
GameReply staffList(const GameRequest& request, ProcedureContext& context) {
    const auto found = shopShown(request, context);
    GameReply reply = GameReply::ok(found ? shop::valueOf(found->staff) : Value(ValueList{}));
    if (const std::string* callType = request.find("CallType")) reply.with("Calltype", *callType);
    return reply;
}

// The reply is a pair: the [licence, count] stock and the pieces sold while away, which
// "updatesimul" later pays for and subtracts. The empty case keeps the same shape.
GameReply hangerList(const GameRequest& request, ProcedureContext& context) {
    const auto found = shopShown(request, context);
    if (!found) return GameReply::ok(ValueList{ValueList{}, 0});
    return GameReply::ok(ValueList{shop::valueOf(found->stock), found->soldAway});
}

GameReply licenceList(const GameRequest& request, ProcedureContext& context) {
    const auto found = shopOfSite(request, context);
    return GameReply::ok(found ? shop::valueOf(found->licences) : Value(ValueList{}));
}

GameReply materialList(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    // Stock of materials as [code, count] pairs; "mtoday" is the same for everyone.
    return GameReply::ok(ValueMap{{"mlist", shop::valueOf(s.materials)},
                                  {"mtoday", ValueList{1, 2, 3}},
                                  {"cleancnt", std::to_string(s.cleanCount)}});
}

// Orders placed ("order") or received (any other call type), as rows of 18 elements.
GameReply orderList(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string* callType = request.find("CallType");
    // A request without a call type counts as asking for received orders.
    const bool placed = callType && *callType == "order";
    // Must run before the rows are gathered, so that an order taken now is in this reply. Listing
    // placed orders never writes the shop.
    if (!placed && shop::takeCustomerOrder(s, context)) shop::save(context, s);
    ValueList rows;
    for (const auto& order : s.orders) {
        // A new shop holds one received order, so asking for "order" there gives no rows.
        if (order["placed"].asBool() != placed) continue;
        rows.push_back(shop::valueOf(order["row"]));
    }
    GameReply reply = GameReply::ok(rows);
    reply.with("servertime", shop::dateTime(context.now));
    if (callType) reply.with("Calltype", *callType);
    return reply;
}

GameReply foreground(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    // The old time is read before it is overwritten, since the reply reports the previous visit.
    const std::string last = shop::dateTime(s.lastVisitAt);
    s.lastVisitAt = context.now;
    shop::save(context, s);
    return GameReply::ok(ValueMap{{"exp", "0"}, {"gold", "0"}, {"bonus_gold", "0"}, {"bonus_exp", "0"}})
        .with("last_vdt", last);
}

// How long the shop was left: a shop left for hours is as dirty as it gets.
GameReply visitTerm(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    // "reinit" resets the same field, so the time away counts from whichever of the two requests
    // came last.
    const std::int64_t away = context.now - s.lastVisitAt;
    const std::string last = shop::dateTime(s.lastVisitAt);
    s.lastVisitAt = context.now;
    shop::save(context, s);
    // Exactly 21600 seconds away gives 100, 21599 gives 0.
    return GameReply::ok(ValueMap{{"visit_term", away >= kDirtyAfter ? kFullyDirty : 0}, {"dt", last}});
}

GameReply confirmLevelUp(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    // applyExperience raises only the level, so the two differ until this request. After the
    // tutorial, 4000 experience at level 4 leads to level 5 with "before_level" still 4;
    // confirming makes both 5.
    s.beforeLevel = s.level;
    shop::save(context, s);
    return GameReply::ok(ValueMap{{"user_tmap", shop::valueOf(s.tiles)}, {"user_fmap", shop::valueOf(s.furniture)}});
}

// "uinfo" and "licenselist" pick the shop by "site_id", "stafflist" and "hangerlist" by "user_id";
// the handlers that call require work on the sender's own shop.
const server::GameProcedureRegistration kRegistrations[] = {
    {"uinfo", {.handler = userInfo}},          {"addaccount", {.handler = addAccount}},
    {"dtileinfo", {.handler = defaultTiles}},  {"dmapinfo", {.handler = defaultFurniture}},
    {"chktime", {.handler = serverTime}},      {"init", {.handler = init}},
    {"stafflist", {.handler = staffList}},     {"hangerlist", {.handler = hangerList}},
    {"licenselist", {.handler = licenceList}}, {"mmylist", {.handler = materialList}},
    {"orderlist", {.handler = orderList}},     {"reinit", {.handler = foreground}},
    {"visitterm", {.handler = visitTerm}},     {"confirmlevelup", {.handler = confirmLevelUp}},
};

}  // namespace
