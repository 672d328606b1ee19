/*
 * Creates the database tables in named steps, each applied once to a database. The steps gather in
 * one shared list, which starts with the frame's own and grows with each SchemaRegistration;
 * applySchema runs those that schema_steps doesn't list yet. A step registered after that call
 * waits for the next one.
 */
#include "server/Schema.h"

#include "server/Database.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace server {
namespace {

constexpr const char* kStepsTable = R"sql(
    CREATE TABLE IF NOT EXISTS schema_steps (
        name TEXT PRIMARY KEY,
        stage INTEGER NOT NULL
    );
)sql";

// The frame's own tables. Times are epoch seconds of the server clock.
std::vector<SchemaStep> frameSteps() {
    // A step is known by its name alone. Changed SQL under an old name doesn't reach a database
    // that has the step, and a renamed step would run again and fail on the existing table.
    return {
        {kFrameStage, "accounts", R"sql(
            -- One row a social id that has signed in to the game server; user_id is the player's server id.
            CREATE TABLE accounts (
                user_id INTEGER PRIMARY KEY AUTOINCREMENT,
                social_id TEXT NOT NULL UNIQUE,
                login_key TEXT NOT NULL DEFAULT '',
                created_at INTEGER NOT NULL,
                last_login_at INTEGER NOT NULL
            );
        )sql"},
        {kFrameStage, "request replies", R"sql(
            -- The answers given since each sender's last "makeloginkey", so that a repeated request gets the same
            -- answer and is applied once.
            CREATE TABLE request_replies (
                social_no TEXT NOT NULL,
                seq INTEGER NOT NULL,
                mode TEXT NOT NULL,
                request TEXT NOT NULL,
                outcome TEXT NOT NULL,
                reply BLOB NOT NULL,
                PRIMARY KEY (social_no, seq)
            );
        )sql"},
        {kFrameStage, "server options", R"sql(
            -- Settings of this server, from its options: "account start" says how a new account's shop starts.
            CREATE TABLE server_options (name TEXT PRIMARY KEY, value TEXT NOT NULL);
        )sql"},
        {kFrameStage, "platform members", R"sql(
            -- Devices known to the platform sign-in server; next_key is the key it handed out last.
            CREATE TABLE platform_members (
                member_no INTEGER PRIMARY KEY AUTOINCREMENT,
                device_id TEXT NOT NULL UNIQUE,
                next_key TEXT NOT NULL DEFAULT '',
                created_at INTEGER NOT NULL,
                last_login_at INTEGER NOT NULL
            );
        )sql"},
    };
}

}  // namespace

std::vector<SchemaStep>& schemaSteps() {
    // Built on the first call, so a registration made by a static object of another source finds
    // the list ready.
    static std::vector<SchemaStep> steps = frameSteps();
    return steps;
}

SchemaRegistration::SchemaRegistration(int stage, std::string name, std::string sql) {
    auto& steps = schemaSteps();
    // Names must be unique across all stages, or applySchema would take the second step for one
    // already applied.
    if (std::ranges::find(steps, name, &SchemaStep::name) != steps.end()) {
        throw std::logic_error("schema step registered twice: " + name);
    }
    steps.push_back({stage, std::move(name), std::move(sql)});
}

void applySchema(Database& database) {
    {
        auto transaction = database.begin();
        transaction.executeScript(kStepsTable);
        transaction.commit();
    }
    std::vector<SchemaStep> ordered = schemaSteps();
    // Sorting by stage and then name makes the order independent of the order of registration.
    std::ranges::stable_sort(ordered, {}, [](const SchemaStep& step) { return std::tie(step.stage, step.name); });
    for (const auto& step : ordered) {
        auto transaction = database.begin();
        auto seen = transaction.prepare("SELECT 1 FROM schema_steps WHERE name = ?1");
        if (seen.bind(1, step.name).step()) continue;
        transaction.executeScript(step.sql);
        // The step and its record are committed together, so a failure between them leaves
        // neither.
        transaction.execute("INSERT INTO schema_steps (name, stage) VALUES (?1, ?2)", step.name, step.stage);
        transaction.commit();
    }
}

}  // namespace server
