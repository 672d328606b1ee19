// The platform sign-in chain: the service check, the login that hands out the next key, the two guest checks,
// and the friend list. The stand-in accepts every device and signature; it only keeps which devices came and the
// key it gave each. Friends arrive with the social features: until then the list is empty.
#include "server/Database.h"
#include "server/ProcedureTable.h"
#include "server/RandomKey.h"

#include <string>

namespace {

// Launching state 0 lets the client go on to the login.
constexpr int kLaunchingOpen = 0;
constexpr const char* kServerInformation = "local";
// Shorter than the client's 32-byte field, so that the key stays a terminated text there.
constexpr std::size_t kNextKeyLength = 24;
// The member flag of a signed-in device.
constexpr int kMember = 1;

// Where the device id stands in the data of the login and friend-list requests.
constexpr Json::ArrayIndex kDeviceIdAt = 1;

// Registers the device when it is new and gives it a new next key; returns its member number and the key.
std::pair<std::int64_t, std::string> issueNextKey(server::ProcedureContext& context, const std::string& deviceId) {
    if (deviceId.empty()) throw server::ProcedureError("NO_DEVICE_ID");
    const std::string key = server::newRandomKey(kNextKeyLength);
    auto member = context.database.prepare(R"sql(
        INSERT INTO platform_members (device_id, next_key, created_at, last_login_at) VALUES (?1, ?2, ?3, ?3)
        ON CONFLICT (device_id) DO UPDATE SET next_key = excluded.next_key, last_login_at = excluded.last_login_at
        RETURNING member_no
    )sql");
    member.bindAll(deviceId, key, context.now).step();
    return {member.integer(0), key};
}

// data: device id, game id, client version. Answer: the launching state, then the server information.
server::PlatformReply checkService(const server::PlatformRequest&, server::ProcedureContext&) {
    return {.data = std::to_string(kLaunchingOpen) + ",\"" + kServerInformation + "\""};
}

// data: signature, device id, game id. Answer: the next key, the member number and the member flag.
server::PlatformReply checkLogin(const server::PlatformRequest& request, server::ProcedureContext& context) {
    const auto [memberNo, key] = issueNextKey(context, request.dataText(kDeviceIdAt));
    return {.data = "[\"" + key + "\"," + std::to_string(memberNo) + "," + std::to_string(kMember) + "]"};
}

// data: device id, game id. The client reads nothing from these answers.
server::PlatformReply checkGuest(const server::PlatformRequest&, server::ProcedureContext&) {
    return {};
}

// data: signature, device id, game id, social id. Answer: the next key, then member number, nickname and a
// third text for each friend.
server::PlatformReply friends(const server::PlatformRequest& request, server::ProcedureContext& context) {
    const std::string key = issueNextKey(context, request.dataText(kDeviceIdAt)).second;
    return {.data = "[\"" + key + "\"]"};
}

const server::PlatformProcedureRegistration kCheckService{"cchkservice", {.handler = checkService}};
const server::PlatformProcedureRegistration kCheckLogin{"cchklogin", {.handler = checkLogin}};
const server::PlatformProcedureRegistration kCheckPlayType{"chkplaytype", {.handler = checkGuest}};
const server::PlatformProcedureRegistration kGuestLogin{"glogin", {.handler = checkGuest}};
const server::PlatformProcedureRegistration kFriends{"cfriends", {.handler = friends}};

}  // namespace
