/*
 * Gives tests a counter per social number, with one procedure that adds to it and one that adds
 * and then always throws. Both go through addToCounter, so a test can compare what remains after a
 * success and after a failure by running the statement from counterQuery.
 */
#include "CounterProcedures.h"

#include "server/Database.h"
#include "server/Schema.h"

#include <stdexcept>

namespace {

// Registered like a feature's tables, so every test database has it.
const server::SchemaRegistration kCounterTable{server::kFeatureStage, "test counters", R"sql(
    CREATE TABLE counters (social_no TEXT PRIMARY KEY, value INTEGER NOT NULL);
)sql"};

std::int64_t addToCounter(const server::GameRequest& request, server::ProcedureContext& context) {
    // The JSON form carries the amount as the first element of "data".
    const std::int64_t amount = std::stoll(
        request.form == server::BodyForm::KeyValue ? request.require("amount") : request.json["data"][0].asString());
    // The first amount creates the row and later ones add to it: 5 and then 3 leave 8.
    context.database.execute(R"sql(
        INSERT INTO counters (social_no, value) VALUES (?1, ?2)
        ON CONFLICT (social_no) DO UPDATE SET value = value + excluded.value
    )sql",
                             request.socialNo, amount);
    // Read back through the same database context, so the total includes the amount just written.
    auto total = context.database.prepare("SELECT value FROM counters WHERE social_no = ?1");
    total.bind(1, request.socialNo).step();
    return total.integer(0);
}

}  // namespace

void addCounterProcedures(server::GameProcedureTable& table) {
    table.add("addgold", {.handler = [](const server::GameRequest& request, server::ProcedureContext& context) {
                  return server::GameReply::ok(server::ValueMap{{"gold", addToCounter(request, context)}});
              }});
    table.add("addgoldthenfail", {.handler = [](const server::GameRequest& request, server::ProcedureContext& context) {
                  // The write comes first, so either exception leaves with the counter already
                  // changed in the current context.
                  addToCounter(request, context);
                  if (const auto* word = request.find("word")) throw server::ProcedureError(*word);
                  throw std::runtime_error("the procedure broke down");
                  return server::GameReply::ok();
              }});
}

std::string counterQuery(const std::string& socialNo) {
    // Without a row the inner SELECT is NULL, but the outer one still returns a row to read.
    return "SELECT coalesce((SELECT value FROM counters WHERE social_no = '" + socialNo + "'), 0)";
}
