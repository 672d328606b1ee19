// The popular designer's daily call. The sign-in reply's "goldkey" says whether the designer comes
// ("pop_designer"); the client sends "savepopdesigner" when the designer leaves the shop, and the designer stays
// away until the next day.
#include "Visitors.h"

#include <string>

#include "ShopState.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;

constexpr std::int64_t kSecondsADay = 24 * 3600;
constexpr const char* kDesignerOption = "designer visits";

const server::SchemaRegistration kVisitorTables{server::kFeatureStage, "visitors", R"sql(
    -- The day (days since the epoch) on which the popular designer last left a player's shop.
    CREATE TABLE designer_visits (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
        left_day INTEGER NOT NULL
    );
)sql"};

bool designerVisitsOn(ProcedureContext& context) {
    auto row = context.database.prepare("SELECT value FROM server_options WHERE name = ?1");
    row.bindAll(kDesignerOption);
    return row.step() && row.text(0) == "1";
}

GameReply designerLeft(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    context.database.execute(
        "INSERT INTO designer_visits (user_id, left_day) VALUES (?1, ?2) "
        "ON CONFLICT(user_id) DO UPDATE SET left_day = excluded.left_day",
        s.userId, context.now / kSecondsADay);
    return GameReply::ok(server::ValueMap{});
}

const server::GameProcedureRegistration kDesignerLeft{"savepopdesigner", {.handler = designerLeft}};

}  // namespace

namespace visitors {

bool designerCalls(ProcedureContext& context, std::int64_t userId) {
    if (!designerVisitsOn(context)) return false;
    auto row = context.database.prepare("SELECT left_day FROM designer_visits WHERE user_id = ?1");
    row.bindAll(userId);
    return !row.step() || row.integer(0) != context.now / kSecondsADay;
}

}  // namespace visitors
