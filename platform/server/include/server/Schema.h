// The database schema, grown in named steps. Each step runs once per database file, in the order of its stage
// and then its name, and is recorded in the table schema_steps. A feature adds its tables by registering a step
// from its own file:
//
//     const server::SchemaRegistration kShopTables{server::kFeatureStage, "shop items", R"sql(
//         CREATE TABLE shop_items (user_id INTEGER NOT NULL REFERENCES accounts(user_id), ...);
//     )sql"};
//
// A step that has run is never changed; a later change is a new step (ALTER TABLE ...).
#pragma once

#include <string>
#include <vector>

namespace server {

class Database;

// Stages order the steps: the frame's tables (accounts, request replies) come before every feature's.
inline constexpr int kFrameStage = 0;
inline constexpr int kFeatureStage = 100;

struct SchemaStep {
    int stage;
    std::string name;  // unique; the record of the step in schema_steps
    std::string sql;
};

// Every registered step: the frame's own, then those of the registrations below.
std::vector<SchemaStep>& schemaSteps();

struct SchemaRegistration {
    SchemaRegistration(int stage, std::string name, std::string sql);
};

// Runs the steps the file has not seen yet, each in its own transaction.
void applySchema(Database& database);

}  // namespace server
