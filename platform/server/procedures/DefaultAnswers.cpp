// Every word the client sends gets an answer: only a reply releases the client's network lock. The words that
// have no procedure of their own yet answer here with the smallest well-formed success: key/value words "return"
// = "OK", JSON words "retCode" = "0" with their "rdata" and "rdata2" echoed. A "CallType" comes back as
// "Calltype", which the client reads to route shared words.
//
// "getnewsid" hands out guest ids, always negative: the client plays a negative id as a guest and takes one
// above 0 as linked to the messenger.
#include "server/Database.h"
#include "server/ProcedureTable.h"
#include "server/Schema.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Key/value words (page "qx_call"), separated by blanks.
constexpr std::string_view kKeyValueWords =
    "getsystemalert infodevicetoken addpushoption updatetstep dailycnt rewarddaily setusercash "
    "purchasefitem addmagicbox savegoldkey savepopdesigner addexpdp addpopdeco "
    "purchasecity addlicense mlevelup mpurchase getpreseelic addpreseelic getpreseelicreward "
    "preseelicreward savestaff kickstaff hirestaff myclotheslist batchclothesset inslicsale savedp "
    "receiveorder refuseorder saveorder orderablelicenses confirmcomplete getrating checkpromotion gblist "
    "insappushdata changepush";

// JSON words (pages "platform" and "platformh"), separated by blanks.
constexpr std::string_view kJsonWords =
    "qupdatem qupdate qstatus "
    "findnickname chkdupnick "
    "searchlastplay linkplatform delguestplay reqinvite "
    "rewardinvite rewardstackinvite rewardfriendhave savepushtoken "
    "setpushoption getpushoption geteventrewardlist exitgame rejoingame";

constexpr const char* kJsonSuccess = "0";

server::Value textOf(const Json::Value& value) {
    if (value.isString()) return value.asString();
    if (value.isInt64()) return value.asInt64();
    if (value.isArray()) {
        server::ValueList list;
        for (const auto& element : value) list.push_back(textOf(element));
        return list;
    }
    return nullptr;
}

server::GameReply keyValueAnswer(const server::GameRequest& request, server::ProcedureContext&) {
    server::GameReply reply = server::GameReply::ok(server::ValueMap{});
    if (const std::string* callType = request.find("CallType")) reply.with("Calltype", *callType);
    return reply;
}

server::GameReply jsonAnswer(const server::GameRequest& request, server::ProcedureContext&) {
    server::GameReply reply{{{"retCode", kJsonSuccess}, {"data", server::ValueList{}}}};
    for (const char* echoed : {"rdata", "rdata2"}) {
        if (request.json.isMember(echoed)) reply.with(echoed, textOf(request.json[echoed]));
    }
    return reply;
}

// A new guest: the next id below every one handed out so far.
server::GameReply newGuestId(const server::GameRequest&, server::ProcedureContext& context) {
    context.database.execute("INSERT INTO guest_ids DEFAULT VALUES");
    auto last = context.database.prepare("SELECT max(id) FROM guest_ids");
    last.step();
    const std::int64_t guest = -last.integer(0);
    return server::GameReply{{{"retCode", kJsonSuccess}, {"data", server::ValueList{std::to_string(guest)}}}};
}

template <class Visit>
void forEachWord(std::string_view words, Visit visit) {
    while (!words.empty()) {
        const std::size_t blank = std::min(words.find(' '), words.size());
        if (blank > 0) visit(std::string(words.substr(0, blank)));
        words.remove_prefix(std::min(blank + 1, words.size()));
    }
}

struct Registrations {
    Registrations() {
        auto& table = server::registeredGameProcedures();
        forEachWord(kKeyValueWords, [&](const std::string& word) {
            if (!table.find(word)) table.add(word, {.handler = keyValueAnswer, .isDefault = true});
        });
        forEachWord(kJsonWords, [&](const std::string& word) {
            if (!table.find(word)) table.add(word, {.handler = jsonAnswer, .isDefault = true});
        });
    }
};

const server::SchemaRegistration kGuestIds{server::kFeatureStage, "guest ids", R"sql(
    CREATE TABLE guest_ids (id INTEGER PRIMARY KEY AUTOINCREMENT);
)sql"};
const server::GameProcedureRegistration kNewGuestId{"getnewsid", {.handler = newGuestId}};
// The defaults skip the words registered before them, and a procedure registered after them takes the place of
// the default answer.
const Registrations kDefaults;

}  // namespace
