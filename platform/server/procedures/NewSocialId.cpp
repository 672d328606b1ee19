// "getnewsid": a new player's first request, before it has any id. Every answer is a new guest id, and guest ids
// are negative: the client plays a negative id as a guest and takes an id above 0 as linked to a messenger
// account.
#include "server/Database.h"
#include "server/ProcedureTable.h"
#include "server/Schema.h"

#include <string>

namespace {

const server::SchemaRegistration kGuestIds{server::kFeatureStage, "guest ids", R"sql(
    -- One row a guest id handed out; the id given is minus guest_no.
    CREATE TABLE guest_ids (
        guest_no INTEGER PRIMARY KEY AUTOINCREMENT,
        created_at INTEGER NOT NULL
    );
)sql"};

// Copies a member of the request into the reply when the request has it.
void echo(server::GameReply& reply, const server::GameRequest& request, const char* key, const char* as) {
    if (request.json.isMember(key)) reply.with(as, request.json[key].asString());
}

// data: ["0"]. Answer: retCode "0" and data [the new id as text].
server::GameReply newSocialId(const server::GameRequest& request, server::ProcedureContext& context) {
    context.database.execute("INSERT INTO guest_ids (created_at) VALUES (?1)", context.now);
    const std::int64_t guestNo = context.database.lastInsertId();
    server::GameReply reply{{{"retCode", "0"}, {"data", server::ValueList{std::to_string(-guestNo)}}}};
    echo(reply, request, "CallType", "Calltype");
    echo(reply, request, "rdata", "rdata");
    echo(reply, request, "rdata2", "rdata2");
    return reply;
}

// A guest has no account yet, so the request opens no sequence of its own to check for repeats.
const server::GameProcedureRegistration kNewSocialId{"getnewsid", {.handler = newSocialId, .restartsSequence = true}};

}  // namespace
