// The platform sign-in server, read back the way the client reads its replies: split at colons and commas.
#include "ServerTest.h"
#include "server/RequestRecorder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>

namespace {

// What the client takes from a reply: the walk counts colons into fields; field 1 is the code up to a comma,
// field 2 the mode word up to a comma, field 3 the data with its opening colon, up to the first "}".
struct ClientView {
    // A reply whose first field is never closed by a comma leaves -1 here, so it cannot pass for
    // the success code 0.
    int code = -1;
    std::string mode{};
    std::string data{};
};

// Walks the reply one character at a time without a JSON parser. For
// {"code":0,"mode":"cchkservice","data":0,"local"} the first colon opens field 1, which collects 0
// until the comma; the second opens field 2 and collects cchkservice; the third opens field 3,
// which gives :0,"local" as the data.
ClientView readAsTheClient(const std::string& reply) {
    ClientView view;
    int field = 0;
    bool fieldDone = false;
    std::string collected;
    for (const char c : reply) {
        // Colons after the third are data, so values that contain colons stay whole.
        if (c == ':' && field < 3) {
            ++field;
            fieldDone = false;
            collected.clear();
            // The third colon does not continue: it falls through to the data branch below and
            // becomes the first character of data, which is why the expected data texts begin with
            // a colon.
            if (field < 3) continue;
        }
        if (field == 3) {
            // The walk ends at the first closing brace, even one inside a nested object or a
            // string; whatever follows it never reaches the view.
            if (c == '}') break;
            view.data += c;
        } else if (field > 0 && !fieldDone && c != '"') {
            // The comma ends the value. The next key, such as "mode", is then skipped until its
            // colon opens a new field; without fieldDone it would be collected and a later comma
            // could overwrite the value.
            if (c == ',') {
                fieldDone = true;
                if (field == 1) view.code = std::atoi(collected.c_str());
                if (field == 2) view.mode = collected;
            } else {
                collected += c;
            }
        }
    }
    return view;
}

// The line feed is a real one inside the JSON string, which strict JSON forbids, so every login
// built from this text also needs the server to tolerate it.
const std::string kSignature = "q8Z\\/1+aB\nx9==";  // Base64 with a line feed, its slash escaped

// The device id is the second data element, after the signature; the tests vary only this one.
std::string loginJson(const std::string& device) {
    return R"({"mode":"cchklogin","data":[")" + kSignature + R"(",")" + device + R"(","G001"]})";
}

using PlatformSignIn = ServerTest;

TEST_F(PlatformSignIn, ServiceCheckLetsTheClientGoOnToTheLogin) {
    const auto result = postPlatform(R"({"mode":"cchkservice","data":["DEV1","G001","1.0.0"]})");

    ASSERT_EQ(result.status, 200);
    // The body is compared as text because it is no valid JSON: "local" stands in the object as a
    // key without a value.
    EXPECT_EQ(result.body, R"({"code":0,"mode":"cchkservice","data":0,"local"})");
    const ClientView view = readAsTheClient(result.body);
    EXPECT_EQ(view.code, 0);
    EXPECT_EQ(view.mode, "cchkservice");
    EXPECT_EQ(view.data, R"(:0,"local")");  // launching state 0, then the server information
}

TEST_F(PlatformSignIn, LoginGivesEachDeviceAMemberNumberAndAFreshNextKey) {
    // Group 1 is the next key, 24 uppercase hex digits; group 2 is the member number.
    const std::regex loginData(R"re(:\["([0-9A-F]{24})",(\d+),1\])re");
    std::smatch first;
    std::smatch again;
    std::smatch other;
    // The data texts need names of their own: the smatch objects hold iterators into them and are
    // read further down.
    const std::string firstData = readAsTheClient(postPlatform(loginJson("DEV1")).body).data;
    const std::string againData = readAsTheClient(postPlatform(loginJson("DEV1"), "clerk").body).data;
    const std::string otherData = readAsTheClient(postPlatform(loginJson("DEV2"), "phpTest2").body).data;
    ASSERT_TRUE(std::regex_match(firstData, first, loginData)) << firstData;
    ASSERT_TRUE(std::regex_match(againData, again, loginData)) << againData;
    ASSERT_TRUE(std::regex_match(otherData, other, loginData)) << otherData;

    // The same device signing in again gets another key but keeps its member number; only DEV2
    // gets a new number.
    EXPECT_NE(first[1], again[1]);
    EXPECT_EQ(first[2], again[2]);
    EXPECT_NE(first[2], other[2]);
    // Three sign-ins leave two rows, as the second one from DEV1 reuses its member.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM platform_members"), 2);
    const auto recorded = server().recorder().requests(server::Service::Platform);
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[1].page, "clerk");
    // The recorder keeps the JSON as it was sent, with the backslash before the slash still in
    // place, not the parsed value.
    EXPECT_THAT(recorded[0].text, ::testing::HasSubstr(kSignature));
}

TEST_F(PlatformSignIn, FriendListCarriesOnlyTheNextKeyForNow) {
    const ClientView view =
        readAsTheClient(postPlatform(R"({"mode":"cfriends","data":["sig","DEV1","G001","5550001"]})").body);
    EXPECT_EQ(view.code, 0);
    // The pattern must match the whole data, so any element after the key would fail the test.
    EXPECT_TRUE(std::regex_match(view.data, std::regex(R"re(:\["[0-9A-F]{24}"\])re"))) << view.data;
}

TEST_F(PlatformSignIn, GuestChecksSucceed) {
    for (const char* mode : {"chkplaytype", "glogin"}) {
        const ClientView view =
            readAsTheClient(postPlatform(std::string(R"({"mode":")") + mode + R"(","data":["DEV1","G001"]})").body);
        EXPECT_EQ(view.code, 0) << mode;
        EXPECT_EQ(view.mode, mode);
    }
}

// A body that cannot be read answers HTTP 400 with code 1. A readable request that is refused
// still answers 200, and only its code tells: 2 for an unknown mode, 3 for a login without a
// device.
TEST_F(PlatformSignIn, FailuresAnswerANonZeroCode) {
    struct Case {
        const char* name;
        std::string body;
        long status;
        int code;
    };
    const Case cases[] = {
        {"UnknownMode", client::platformBody(R"({"mode":"cprofileX","data":[]})"), 200, 2},
        {"NotTheReqField", R"(data={"mode":"cchkservice"})", 400, 1},
        {"NotJson", "req=cchkservice", 400, 1},
        {"LoginWithoutDevice", client::platformBody(R"({"mode":"cchklogin","data":["sig"]})"), 200, 3},
    };
    for (const auto& [name, body, status, code] : cases) {
        // Posted directly rather than through loginJson and postPlatform, so that a case can spoil
        // the form field itself, as data= instead of req= does.
        const auto result = http::post(server().platformBaseUrl() + "/pvlive.php", body);
        EXPECT_EQ(result.status, status) << name;
        EXPECT_EQ(readAsTheClient(result.body).code, code) << name << ": " << result.body;
    }
    // The refusal also names its reason, in the place where a successful login carries its key and
    // member number.
    EXPECT_EQ(readAsTheClient(http::post(server().platformBaseUrl() + "/pvlive.php",
                                         client::platformBody(R"({"mode":"cchklogin","data":["sig"]})"))
                                  .body)
                  .data,
              R"(:["NO_DEVICE_ID"])");
}

}  // namespace
