// "makeloginkey": the first request of a visit to the shop. It opens the sender's account when it is new, hands
// out a fresh login key, and starts a new run of the sender's "seq" numbering (duplicate detection restarts).
#include "server/Database.h"
#include "server/ProcedureTable.h"
#include "server/RandomKey.h"

namespace {

constexpr std::size_t kLoginKeyLength = 32;  // hexadecimal digits

server::GameReply makeLoginKey(const server::GameRequest& request, server::ProcedureContext& context) {
    const std::string& socialId = request.require("site_id");
    if (socialId.empty()) throw server::ProcedureError("MISSING_SITE_ID");
    const std::string loginKey = server::newRandomKey(kLoginKeyLength);
    context.database.execute(R"sql(
        INSERT INTO accounts (social_id, login_key, created_at, last_login_at) VALUES (?1, ?2, ?3, ?3)
        ON CONFLICT (social_id) DO UPDATE SET login_key = excluded.login_key, last_login_at = excluded.last_login_at
    )sql",
                             socialId, loginKey, context.now);
    return server::GameReply::ok(server::ValueMap{{"login_key", loginKey}});
}

const server::GameProcedureRegistration kMakeLoginKey{"makeloginkey",
                                                      {.handler = makeLoginKey, .restartsSequence = true}};

}  // namespace
