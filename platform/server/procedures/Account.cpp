// The requests that keep the account's own figures: its action points, its nickname, the client's configuration
// text and the bonus of a visit.
#include "Account.h"

#include <json/reader.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "ShopState.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueMap;

int number(const GameRequest& request, std::string_view key) {
    const std::string* value = request.find(key);
    return value ? std::atoi(value->c_str()) : 0;
}

// "ap" is what the player has now; "aptime", when sent, the seconds since the last point was gained, from which
// the next sign-in counts the points gained meanwhile.
GameReply saveActionPoints(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    s.ap = std::max(0, number(request, "ap"));
    s.apSavedAt = context.now - std::max(0, number(request, "aptime"));
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// A new nickname, also on the owner's staff card.
GameReply changeNickname(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const std::string& nickname = request.require("nickname");
    if (nickname.empty()) throw server::ProcedureError("INVALID_NICKNAME");
    s.nickname = nickname;
    // The owner is the first of the staff.
    if (!s.staff.empty() && s.staff[0].isArray() && s.staff[0].size() > 1) s.staff[0][1] = nickname;
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

// "data" is a JSON object whose "ConfigData" text comes back with the next sign-in.
GameReply saveViewerData(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    Json::Value data;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(request.require("data"));
    if (!Json::parseFromStream(builder, in, &data, &errors) || !data.isObject())
        throw server::ProcedureError("INVALID_DATA");
    auto store = context.database.prepare(
        "INSERT INTO viewer_data (user_id, config) VALUES (?, ?) "
        "ON CONFLICT (user_id) DO UPDATE SET config = excluded.config");
    store.bindAll(s.userId, data.get("ConfigData", "").asString());
    store.step();
    return GameReply::ok(ValueMap{});
}

// The points and experience a visit to a friend's shop earned.
GameReply visitBonus(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    s.ap += std::max(0, number(request, "ap"));
    s.exp += std::max(0, number(request, "exp"));
    shop::applyExperience(s);
    shop::save(context, s);
    return GameReply::ok(ValueMap{});
}

const server::SchemaRegistration kViewerData{server::kFeatureStage, "viewer data", R"sql(
    CREATE TABLE viewer_data (user_id INTEGER PRIMARY KEY, config TEXT NOT NULL);
)sql"};

const server::GameProcedureRegistration kRegistrations[] = {
    {"saveap", {.handler = saveActionPoints}},
    {"setusernm", {.handler = changeNickname}},
    {"saveviewerdata", {.handler = saveViewerData}},
    {"vset", {.handler = visitBonus}},
};

}  // namespace

std::string account::configData(server::ProcedureContext& context, std::int64_t userId) {
    auto found = context.database.prepare("SELECT config FROM viewer_data WHERE user_id = ?");
    found.bindAll(userId);
    return found.step() ? found.text(0) : std::string();
}
