// The game server over real HTTP: dispatch by mode, the frame's error replies and the sign-in procedure.
#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"
#include "server/RequestRecorder.h"
#include "server/ServerClock.h"

#include <gmock/gmock.h>

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;
using server::ValueMap;
using ::testing::ElementsAre;
using TextPair = std::pair<std::string, std::string>;

// Runs the server with one extra procedure, "echo", whose reply shows the request as a procedure
// sees it, so parsing and dispatch are checked through real transfers and not by calling the
// parser.
class GameService : public ServerTest {
protected:
    void SetUp() override {
        // The server must exist before a procedure can be added to its table, and "echo" is added
        // before start() so that it is there for the first request.
        createServer();
        // Answers what it was sent, so that a test sees what reached the procedure.
        server().gameProcedures().add("echo", {.handler = [](const GameRequest& request, ProcedureContext& context) {
                                          ValueList pairs;
                                          // The pairs go back as a list of two-element lists, not
                                          // as a map, since a map would lose the body order and
                                          // fold repeated keys into one.
                                          for (const auto& [key, value] : request.pairs) {
                                              pairs.emplace_back(ValueList{key, value});
                                          }
                                          return GameReply::ok(ValueMap{{"pairs", pairs},
                                                                        {"page", request.page},
                                                                        {"json", request.json.toStyledString()},
                                                                        {"now", context.now}});
                                      }});
        start();
    }
};

TEST_F(GameService, SignInHandsOutALoginKeyAndOpensTheAccount) {
    // A fixed clock lets the query below compare created_at with a literal number.
    server().clock().setTime(1'700'000'000);

    const auto result = postGame("makeloginkey", {{"site_id", "5550001"}}, 3);

    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.status, 200);
    const GameReplyReader reply(result.body);
    EXPECT_THAT(reply.keys(), ElementsAre("mode", "return", "data"));
    EXPECT_EQ(reply.text("mode"), "makeloginkey");
    EXPECT_EQ(reply.text("return"), "OK");
    const std::string key = reply.dataText("login_key");
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM accounts WHERE social_id = '5550001' AND login_key = '" + key +
                           "' AND created_at = 1700000000"),
              1);

    // A second sign-in keeps the account and its server id, with a new key and time.
    server().clock().setTime(1'700'000'100);
    // The number falls from 3 to 1, which is allowed because a sign-in starts the count again.
    const GameReplyReader again(postGame("makeloginkey", {{"site_id", "5550001"}}, 1).body);
    EXPECT_NE(again.dataText("login_key"), key);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM accounts"), 1);
    // created_at must stay at 1700000000 while last_login_at moves to 1700000100, so the
    // difference is 100; it would be 0 if the account were made anew.
    EXPECT_EQ(queryInteger("SELECT last_login_at - created_at FROM accounts"), 100);
}

TEST_F(GameService, SignInWithoutASiteIdIsRefused) {
    const GameReplyReader reply(postGame("makeloginkey", {}, 1).body);
    EXPECT_EQ(reply.text("return"), "MISSING_SITE_ID");
    EXPECT_EQ(queryInteger("SELECT count(*) FROM accounts"), 0);
}

TEST_F(GameService, ProcedureGetsThePairsInBodyOrderAndTheServerTime) {
    // A source function takes the place of the system time, and 1234 in the reply shows that
    // context.now is read from this clock.
    server().clock().setSource([] { return std::int64_t{1234}; });

    const GameReplyReader reply(postGame("echo", {{"site_id", "9"}, {"note", "a=b & c"}}, 5).body);

    const auto data = reply.at("data");
    EXPECT_EQ(member(data, "now").as<std::int64_t>(), 1234);
    EXPECT_EQ(member(data, "page").as<std::string>(), "qx_call");
    std::vector<TextPair> pairs;
    for (const auto& pair : member(data, "pairs").via.array) {
        pairs.emplace_back(pair.via.array.ptr[0].as<std::string>(), pair.via.array.ptr[1].as<std::string>());
    }
    // The test passes two pairs; "mode" arrives before them and the other four after them. "dummy"
    // must arrive twice, and the note holds both separators of the body, "=" and "&", so it comes
    // through whole only when it is escaped and decoded.
    EXPECT_THAT(pairs, ElementsAre(TextPair{"mode", "echo"}, TextPair{"site_id", "9"}, TextPair{"note", "a=b & c"},
                                   TextPair{"os_gubun", "2"}, TextPair{"seq", "5"}, TextPair{"dummy", "1004"},
                                   TextPair{"dummy", "1004"}));
}

TEST_F(GameService, JsonPagesReachTheSameTable) {
    int seq = 1;
    for (const auto& [page, encrypted] : {std::pair{"platform", true}, {"platformh", false}, {"enctest", true}}) {
        // Apart from seq the three texts are the same, so seq goes up with each page; otherwise a
        // stored answer could stand in for a run of the procedure.
        const std::string json = R"({"data":["1","x & y"],"mode":"echo","os_gubun":"2","sNo":"42","seq":")" +
                                 std::to_string(seq++) + R"("})";
        const GameReplyReader reply(postJson(page, json, encrypted).body);
        EXPECT_EQ(reply.text("return"), "OK") << page;
        const auto data = reply.at("data");
        EXPECT_EQ(member(data, "page").as<std::string>(), page);
        // The "&" would cut the text in two if the JSON were split like a key=value body.
        EXPECT_THAT(member(data, "json").as<std::string>(), ::testing::HasSubstr("x & y"));
    }
}

TEST_F(GameService, UnknownModeGetsAnErrorWordAndTouchesNothing) {
    const auto result = postGame("OrderList", {}, 1);
    // The transfer itself succeeds: an unknown mode is reported by the word in "return", not by
    // the HTTP status, and no answer is stored for it.
    EXPECT_EQ(result.status, 200);
    const GameReplyReader reply(result.body);
    EXPECT_EQ(reply.text("mode"), "OrderList");
    EXPECT_EQ(reply.text("return"), "UNKNOWN_MODE");
    EXPECT_EQ(queryInteger("SELECT count(*) FROM request_replies"), 0);
}

TEST_F(GameService, UnreadableBodiesGetBadRequestAndTheServerGoesOn) {
    // Each body fails at a different point: this one is well formed but encrypted with another
    // key, the later ones break the blocks, the base64, the field names or the text itself.
    const std::string wrongKey = client::keyValueBody("mode=echo&seq=1", "AnotherKey00015", kSocialNo);
    const std::string notBlocks = "data=AAAAAAAAAAAAAAAAAAAA&sNo=1&authData=";
    const std::string badBase64 = "data=%%2B%%2B%%2B&sNo=1&authData=";
    const std::string noFields = "mode=echo";
    // The length is given because the text starts with a NUL byte, at which a plain literal would
    // end.
    const std::string binary("\0\xff\x01garbage", 10);
    for (const std::string& body : {wrongKey, notBlocks, badBase64, noFields, binary, std::string()}) {
        const auto result = postGameBody(body);
        ASSERT_EQ(result.code, CURLE_OK);
        EXPECT_EQ(result.status, 400);
        const GameReplyReader reply(result.body);
        // No mode could be read from such a body, so the reply has no "mode" to repeat and
        // "return" stands alone.
        EXPECT_THAT(reply.keys(), ElementsAre("return"));
        EXPECT_EQ(reply.text("return"), "BAD_REQUEST");
    }
    EXPECT_EQ(GameReplyReader(postGame("echo", {}, 1).body).text("return"), "OK");

    const auto recorded = server().recorder().requests();
    // Six refused bodies and the good "echo" make 7: refused requests are recorded too, with a
    // detail that tells why.
    ASSERT_EQ(recorded.size(), 7u);
    EXPECT_EQ(recorded[0].outcome, "BAD_REQUEST");
    EXPECT_FALSE(recorded[0].detail.empty());
}

TEST_F(GameService, OnlyThePostedPagesAnswer) {
    EXPECT_EQ(http::get(server().gameBaseUrl() + "/qx_call.php").status, 404);
    // An "X" in place of the dot must not match, as it would if the page name were used as a
    // pattern with an unescaped dot.
    EXPECT_EQ(http::post(server().gameBaseUrl() + "/qx_callXphp", "").status, 404);
    EXPECT_EQ(http::post(server().gameBaseUrl() + "/other.php", "").status, 404);
}

}  // namespace
