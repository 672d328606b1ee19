// Friends, visits and care on the local game server, between two players who both signed in.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/ServerClock.h"

namespace {

// The second player, signed in next to kSocialNo by SetUp, so that a request can come from either
// side of a friendship. This is a social id; a procedure that asks for a user id needs
// userId(kOther) instead.
constexpr std::string_view kOther = "7002";

// Runs a test against a server on which both players hold a login key and a shop. A test sends
// procedures with call and then compares the answers with the stored state, read by shopValue or a
// query of its own, so a reply that names a payment the database lacks is noticed. The rules of
// once a day are tried by setting the server clock to m_now + kDay.
class SocialProcedures : public ServerTest {
protected:
    void SetUp() override {
        // Assigned before the base SetUp runs, so that the value is in place for it; after that
        // call it would come too late.
        m_accountStart = "established";
        ServerTest::SetUp();
        // Set before the first request, so that whatever the server stores from here on is dated
        // from m_now, and a later m_now + kDay is exactly one day on.
        server().clock().setTime(m_now);
        for (std::string_view player : {kSocialNo, kOther}) {
            // The login key comes before uinfo. A failed assertion here ends SetUp, and GoogleTest
            // then leaves out the test body, so no test runs with a player who is not signed in.
            ASSERT_EQ(
                GameReplyReader(postGame("makeloginkey", {{"site_id", std::string(player)}}, ++m_seq, player).body)
                    .text("return"),
                "OK");
            // The shop is made on the first load.
            postGame("uinfo", {{"site_id", std::string(player)}}, ++m_seq, player);
        }
    }

    // A JSON procedure of one player; data and rdata are JSON arrays.
    GameReplyReader call(std::string_view player, std::string_view mode, const std::string& data,
                         const std::string& rdata = "") {
        // The request is joined as plain text: data goes in without quotes and must be valid JSON
        // already, while mode and player are quoted but not escaped. SetUp has used the numbers 1
        // to 4, so a first call of "friends" by 7002 with "[]" sends
        // {"mode":"friends","data":[],"os_gubun":"2","sNo":"7002","seq":"5"}.
        std::string json = R"({"mode":")" + std::string(mode) + R"(","data":)" + data;
        // With no rdata given, the member is left out altogether rather than sent empty.
        if (!rdata.empty()) json += R"(,"rdata":)" + rdata;
        json += R"(,"os_gubun":"2","sNo":")" + std::string(player) + R"(","seq":")" + std::to_string(++m_seq) + R"("})";
        return GameReplyReader(postJson("platform", json, true).body);
    }
    // Looks a player up by social id and gives the user id as text, ready to be joined into JSON
    // or SQL. The account has to exist by then, which for the seeded friends means after a first
    // "friends" call.
    std::string userId(std::string_view player) {
        return std::to_string(
            queryInteger("SELECT user_id FROM accounts WHERE social_id = '" + std::string(player) + "'"));
    }
    // Reads one member of the shop's stored JSON state: "gold" becomes the path $.gold. The value
    // comes from the database, so it shows what was really kept, whatever the reply said.
    std::int64_t shopValue(std::string_view player, const std::string& field) {
        return queryInteger("SELECT json_extract(state, '$." + field +
                            "') FROM shops WHERE user_id = " + userId(player));
    }
    // Ids and times may arrive as a msgpack string or as an integer; both become text here, so one
    // comparison serves either form. A value that is neither, such as nil, makes the conversion
    // throw.
    static std::string text(const msgpack::object& value) {
        return value.type == msgpack::type::STR ? value.as<std::string>() : std::to_string(value.as<long long>());
    }

    // One counter for both players, raised before each request, so no number is sent twice.
    // TestHook shows why that matters: a game request repeated under its old number gets the
    // stored answer instead of being handled.
    int m_seq = 0;
    std::int64_t m_now = 1'800'000'000;
};

TEST_F(SocialProcedures, FriendListHoldsTheBuiltInMemberAndRecommendsTheOthers) {
    // The reply stays in a named variable while its rows are read, because msgpack objects point
    // at their elements and do not own them.
    const auto reply = call(kSocialNo, "friends", "[\"1\",\"2\"]");
    ASSERT_EQ(reply.text("retCode"), "0");
    const auto friends = list(member(reply.at("data"), "friends"));
    ASSERT_GE(friends.size(), 3u);
    bool builtIn = false;
    for (const auto& row : friends) {
        // The length is asserted first, since ptr is a plain pointer without a bounds check and
        // elements up to 8 are read below.
        ASSERT_EQ(row.via.array.size, 14u);
        EXPECT_EQ(text(row.via.array.ptr[5]), "0") << "never visited";
        EXPECT_EQ(row.via.array.ptr[8].as<long long>(), 0) << "never cared for";
        // The built-in member carries 1004 in both of the first two elements; finding the row by
        // element 0 and testing element 1 checks the pair.
        if (text(row.via.array.ptr[0]) == "1004") builtIn = row.via.array.ptr[1].as<long long>() == 1004;
    }
    EXPECT_TRUE(builtIn);
    std::vector<std::string> recommended;
    for (const auto& row : list(member(reply.at("data"), "recommand")))
        recommended.push_back(text(row.via.array.ptr[0]));
    EXPECT_THAT(recommended, ::testing::Contains(std::string(kOther)));
    // 1004 stands on the friend list already, so the same reply must not recommend it as well.
    EXPECT_THAT(recommended, ::testing::Not(::testing::Contains(std::string("1004"))));
}

// A visit shows the friend's own shop: no two shops share a size, and each has its own people.
TEST_F(SocialProcedures, EachFriendHasAShopOfTheirOwn) {
    // This request has to come first: it puts the seeded players in place, and shopOf would find
    // no account for them without it.
    call(kSocialNo, "friends", "[]");
    // Reads one shop straight from its stored state. The furniture is compared as JSON text, so
    // two layouts count as equal when that text is the same; staff[0][1] is the name of the owner,
    // who stands first on the staff.
    const auto shopOf = [&](const std::string& socialId) {
        const std::string id = userId(socialId);
        struct Seen {
            std::int64_t size, level;
            std::string furniture, staff, owner;
        };
        const std::string of = "FROM shops WHERE user_id = " + id;
        return Seen{queryInteger("SELECT json_extract(state, '$.size') " + of),
                    queryInteger("SELECT json_extract(state, '$.level') " + of),
                    queryText("SELECT json_extract(state, '$.furniture') " + of),
                    queryText("SELECT json_extract(state, '$.staff') " + of),
                    queryText("SELECT json_extract(state, '$.staff[0][1]') " + of)};
    };
    // The sets start with the player's own shop, so a friend's shop that merely copies it is found
    // as well. Sizes and layouts take in kSocialNo alone, while the clerk ids start from both
    // signed-in players.
    std::set<std::int64_t> sizes{shopOf(std::string(kSocialNo)).size};
    std::set<std::string> layouts{shopOf(std::string(kSocialNo)).furniture};
    std::set<std::string> staffIds;
    for (const std::string& id : {std::string(kSocialNo), std::string(kOther)})
        staffIds.insert(
            queryText("SELECT json_extract(state, '$.staff[1][0]') FROM shops WHERE user_id = " + userId(id)));
    const struct {
        const char* socialId;
        const char* nickname;
        int level;
    } friends[] = {{"1004", "Glimora", 20},
                   {"310001", "Sari", 12},
                   {"310002", "Dewi", 15},
                   {"310003", "Rina", 9},
                   {"310004", "Bayu", 18}};
    // The size limit at the end of the loop follows the level: 20 allows 13, 18 allows 12, 15
    // allows 11, 12 allows 10 and 9 allows 9.
    for (const auto& f : friends) {
        SCOPED_TRACE(f.nickname);
        const auto seen = shopOf(f.socialId);
        EXPECT_EQ(seen.level, f.level);
        EXPECT_EQ(seen.owner, f.nickname);
        // insert reports second as false when the value was there before, so a single statement
        // both tests the size and remembers it for the friends that follow.
        EXPECT_TRUE(sizes.insert(seen.size).second) << "a size another shop has: " << seen.size;
        EXPECT_TRUE(layouts.insert(seen.furniture).second) << "another shop's layout";
        // Staff entry 0 is the owner, so the clerks are entries 1 and 2. Ten ids from the five
        // friends must differ from one another and from the two put in beforehand.
        for (int k = 1; k <= 2; ++k) {
            const std::string staffId = queryText("SELECT json_extract(state, '$.staff[" + std::to_string(k) +
                                                  "][0]') FROM shops WHERE user_id = " + userId(f.socialId));
            EXPECT_TRUE(staffIds.insert(staffId).second) << "a clerk of another shop: " << staffId;
        }
        // The shop grows with its level: no larger than the extension the level has reached.
        EXPECT_LE(seen.size, f.level >= 20 ? 13 : f.level >= 16 ? 12 : f.level >= 13 ? 11 : f.level >= 10 ? 10 : 9);
    }
}

TEST_F(SocialProcedures, AddingVisitingAndRemovingAFriend) {
    call(kSocialNo, "friends", "[]");
    const auto added = call(kSocialNo, "addfriend", "[\"1\",\"" + std::string(kOther) + "\",\"2\"]", "[\"0\"]");
    ASSERT_EQ(added.text("retCode"), "0");
    // The request names the friend by social id, but the answer gives the user id, which the visit
    // below needs.
    EXPECT_EQ(text(list(added.at("data"))[1]), userId(kOther));
    // The other player sees the request until adding back.
    EXPECT_EQ(list(call(kOther, "getaddedfriends", "[]").at("data")).size(), 1u);

    // Visitor first, then the owner of the shop, both as user ids.
    const std::string pair = "[\"" + userId(kSocialNo) + "\",\"" + userId(kOther) + "\"]";
    const int heartsBefore = int(shopValue(kSocialNo, "heart"));
    // The second element of the answer is the number of hearts paid: 1 for this visit, 0 for the
    // repeat on the same day. The stored total must therefore rise by 1 after two visits, not by
    // 2.
    const auto first = call(kSocialNo, "fvisit", pair, "[\"" + userId(kOther) + "\"]");
    EXPECT_EQ(list(first.at("data"))[1].as<int>(), 1);
    EXPECT_EQ(list(call(kSocialNo, "fvisit", pair).at("data"))[1].as<int>(), 0) << "hearts once a day";
    EXPECT_EQ(shopValue(kSocialNo, "heart"), heartsBefore + 1);
    server().clock().setTime(m_now + kDay);
    EXPECT_EQ(list(call(kSocialNo, "fvisit", pair).at("data"))[1].as<int>(), 1);

    // Asks for a fresh friend list at each use and gives the friend's last visit as text, or
    // "missing" when the friend is not listed. One helper thus serves both the check of the time
    // and the check of the removal.
    const auto row = [&] {
        const auto reply = call(kSocialNo, "friends", "[]");
        for (const auto& f : list(member(reply.at("data"), "friends")))
            if (text(f.via.array.ptr[0]) == kOther) return text(f.via.array.ptr[5]);
        return std::string("missing");
    };
    EXPECT_EQ(row().size(), 12u) << "the last visit as yymmddhhmmss";

    // Removal takes the friend's user id, unlike addfriend, which takes the social id.
    EXPECT_EQ(call(kSocialNo, "delfriend", "[\"1\",\"" + userId(kOther) + "\"]").text("retCode"), "0");
    EXPECT_EQ(row(), "missing");
    // The clock has not been set on since the removal, so adding the same friend straight away is
    // refused with code 119.
    EXPECT_EQ(call(kSocialNo, "addfriend", "[\"1\",\"" + std::string(kOther) + "\",\"2\"]").text("retCode"), "119");
}

TEST_F(SocialProcedures, CareIsPaidOnceADayAndItsBubbleOnceCollected) {
    // The friendship has to exist first, since care in a stranger's shop is refused.
    call(kSocialNo, "addfriend", "[\"1\",\"" + std::string(kOther) + "\",\"2\"]");
    const std::string pair = "[\"" + userId(kSocialNo) + "\",\"" + userId(kOther) + "\"]";
    const auto goldBefore = shopValue(kSocialNo, "gold");
    const auto care = call(kSocialNo, "setcare", pair, "[\"11\"]");
    ASSERT_EQ(care.text("retCode"), "0");
    const int gold = list(care.at("data"))[0].as<int>();
    // Without this check the next comparison would also hold for a care that paid nothing.
    EXPECT_GT(gold, 0);
    EXPECT_EQ(shopValue(kSocialNo, "gold"), goldBefore + gold) << "the client never reports care gold";
    // A different value in rdata does not make it a new care: the limit is one a day for this
    // visitor and this shop.
    EXPECT_NE(call(kSocialNo, "setcare", pair, "[\"15\"]").text("retCode"), "0");

    // The visitor sees today's care in the friend's shop; the owner finds it at home.
    const auto visitingReply = call(kSocialNo, "getcare", "[\"" + userId(kOther) + "\"]");
    const auto visiting = list(visitingReply.at("data"));
    ASSERT_EQ(visiting.size(), 1u);
    // Element 1 of a care row is the visitor's user id, the same id the owner sends back to
    // collect the reward.
    EXPECT_EQ(text(visiting[0].via.array.ptr[1]), userId(kSocialNo));
    const auto homeReply = call(kOther, "getcare", "[\"" + userId(kOther) + "\"]");
    const auto home = list(homeReply.at("data"));
    ASSERT_EQ(home.size(), 1u);

    const auto ownerGold = shopValue(kOther, "gold");
    // The second element of data is itself a list, of the visitors whose bubbles are collected.
    // The owner gains 10 gold, and the entry is then gone from the owner's list.
    call(kOther, "getcarereward", "[\"" + userId(kOther) + "\",[\"" + userId(kSocialNo) + "\"]]");
    EXPECT_EQ(shopValue(kOther, "gold"), ownerGold + 10);
    EXPECT_TRUE(list(call(kOther, "getcare", "[\"" + userId(kOther) + "\"]").at("data")).empty());
    server().clock().setTime(m_now + kDay);
    EXPECT_EQ(call(kSocialNo, "setcare", pair, "[\"15\"]").text("retCode"), "0") << "a new day";
}

// Hearts and care gold are paid for a shop that is there, and care only in a friend's: an id made up, or a player
// who is no friend, is refused and pays nothing.
TEST_F(SocialProcedures, VisitsAndCaresAboutOtherAccountsPayNothing) {
    call(kSocialNo, "friends", "[]");
    const auto heartsBefore = shopValue(kSocialNo, "heart");
    const auto goldBefore = shopValue(kSocialNo, "gold");
    struct Case {
        const char* what;
        std::string owner;
        const char* mode;
    };
    const Case cases[] = {
        {"a visit to no shop", "999999", "fvisit"},
        {"a care in no shop", "999999", "setcare"},
        {"a care in a stranger's shop", userId(kOther), "setcare"},
    };
    // The amounts before the loop are taken once, so the checks after it cover all three refusals
    // together: one heart or coin paid by any of them would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = call(kSocialNo, c.mode, "[\"" + userId(kSocialNo) + "\",\"" + c.owner + "\"]", "[\"11\"]");
        EXPECT_NE(reply.text("retCode"), "0");
    }
    EXPECT_EQ(shopValue(kSocialNo, "heart"), heartsBefore);
    EXPECT_EQ(shopValue(kSocialNo, "gold"), goldBefore);
    // A refusal must leave no row either, or a later, proper visit or care could be taken for a
    // repeat.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM cares"), 0);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM visits"), 0);
    // The stranger's shop may still be visited: hearts go with the first visit of the day to any shop.
    EXPECT_EQ(call(kSocialNo, "fvisit", "[\"" + userId(kSocialNo) + "\",\"" + userId(kOther) + "\"]").text("retCode"),
              "0");
}

// The client reports an outside service's reward as [id, kind, sub-value, amount, ...]; the server credits it.
TEST_F(SocialProcedures, OutsideRewardsAreCreditedByKind) {
    // Adds up the pieces, element 1, of the stored material entries whose element 0 is the code. A
    // sum over no rows is NULL in SQL, and coalesce turns that into 0 for a shop that holds none.
    const auto materialPieces = [this](int code) {
        return queryInteger(
            "SELECT coalesce(sum(json_extract(m.value, '$[1]')), 0) FROM shops, "
            "json_each(shops.state, '$.materials') AS m WHERE user_id = " +
            userId(kSocialNo) + " AND json_extract(m.value, '$[0]') = " + std::to_string(code));
    };
    struct Case {
        const char* data;
        const char* field;  // of the shop, or empty for material 300
        std::int64_t gain;
        const char* code;
    };
    // The second element picks what is credited: 1 gold, 2 cash, 5 hearts, 4 a material, whose
    // code is then the third element, here 300. The fourth is the amount; -50 is refused with code
    // 1 and takes nothing away.
    const Case cases[] = {
        {R"(["1",1,0,500,"p","r"])", "gold", 500, "0"}, {R"(["1",2,0,7,"p","r"])", "cash", 7, "0"},
        {R"(["1",5,0,3,"p","r"])", "heart", 3, "0"},    {R"(["1",4,300,2,"p","r"])", "", 2, "0"},
        {R"(["1",1,0,-50,"p","r"])", "gold", 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const std::string field = c.field;
        // Measured anew for each case, because the credits of earlier cases stay in the same shop.
        const auto before = field.empty() ? materialPieces(300) : shopValue(kSocialNo, field);
        EXPECT_EQ(call(kSocialNo, "reward5rocks", c.data).text("retCode"), c.code);
        EXPECT_EQ(field.empty() ? materialPieces(300) : shopValue(kSocialNo, field), before + c.gain);
    }
}

// An event reward pays once: a coupon once by its number, the platform link's cash once an account.
TEST_F(SocialProcedures, EventRewardsArePaidOnce) {
    struct Case {
        const char* data;
        const char* field;
        std::int64_t gain;
        const char* code;
    };
    // The order matters, as all cases share one account. GLM-1 pays 5 hearts and its repeat
    // answers 2 and pays nothing; GLM-2 pays again, being another number; a coupon without a
    // number answers 3. The cash of kind 1 follows the same rule with 10 and then 0.
    const Case cases[] = {
        {R"(["1","2","GLM-1"])", "heart", 5, "0"}, {R"(["1","2","GLM-1"])", "heart", 0, "2"},
        {R"(["1","2","GLM-2"])", "heart", 5, "0"}, {R"(["1","2"])", "heart", 0, "3"},
        {R"(["1","1"])", "cash", 10, "0"},         {R"(["1","1"])", "cash", 0, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const auto before = shopValue(kSocialNo, c.field);
        EXPECT_EQ(call(kSocialNo, "geteventreward", c.data).text("retCode"), c.code);
        EXPECT_EQ(shopValue(kSocialNo, c.field), before + c.gain);
    }
    // Another player's coupon of the same number is that player's own.
    EXPECT_EQ(call(kOther, "geteventreward", R"(["1","2","GLM-1"])").text("retCode"), "0");
}

TEST_F(SocialProcedures, ProfileKeepsWhatThePlayerSaved) {
    const std::string self = userId(kSocialNo);
    // Saved under the user id but asked for below by social id and by the other player, so the
    // values have to come from the server's store.
    call(kSocialNo, "saveuserprofile", "[\"" + self + "\",\"31\",\"1\",\"Halo semua\",\"20\"]");
    const auto reply = call(kOther, "getuserprofile", "[\"" + std::string(kSocialNo) + "\"]", "[\"3\"]");
    const auto profile = list(reply.at("data"));
    // Asserted before elements up to 6 are read from the list.
    ASSERT_EQ(profile.size(), 14u);
    EXPECT_EQ(text(list(reply.at("rdata"))[0]), "3") << "the purpose comes back";
    EXPECT_EQ(text(profile[0]), self);
    EXPECT_EQ(profile[4].as<int>(), 31);
    EXPECT_EQ(profile[5].as<int>(), 1);
    EXPECT_EQ(text(profile[6]), "Halo semua");

    // The saved picture is served at the address the save answered, as the bytes that were sent.
    const std::string jpeg = "\xFF\xD8\xFF\xE0 a picture";
    const std::string base64 = "/9j/4CBhIHBpY3R1cmU=";
    // The picture is sent as base64 under the player's user id, while the address that comes back
    // ends in the social id.
    const auto saved = call(kSocialNo, "saveuserphoto", "[\"" + self + "\",\"" + base64 + "\",\"7\"]");
    const std::string url = text(list(saved.at("data"))[0]);
    EXPECT_THAT(url, ::testing::EndsWith("/userPhoto/" + std::string(kSocialNo) + ".jpg"));
    // Cuts the scheme and host off, as getContent is given a path. If the address lacks this
    // folder, find gives npos and substr throws, which fails the test.
    const auto served = getContent(url.substr(url.find("/ZQ_IN_REAL")));
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.contentType, "image/jpeg");
    EXPECT_EQ(served.body, jpeg);
    EXPECT_EQ(getContent("/ZQ_IN_REAL/ANDROID_CDN/patch_new/userPhoto/" + std::string(kOther) + ".jpg").status, 404)
        << "a player who saved no picture has none";
}

TEST_F(SocialProcedures, NicknameSearchFindsOthersInEitherCase) {
    // Collects element 4, the nickname, of the rows found, so the expectations below compare whole
    // result lists and would notice a match too many.
    auto found = [&](std::string_view nickname) {
        std::vector<std::string> nicknames;
        const auto reply = call(kSocialNo, "findnickname", "[\"1\",\"" + std::string(nickname) + "\"]");
        for (const auto& row : list(reply.at("data"))) {
            EXPECT_EQ(row.via.array.size, 5u);
            nicknames.push_back(text(row.via.array.ptr[4]));
        }
        return nicknames;
    };
    call(kSocialNo, "friends", "[]");  // the seeded players are there from the first friend list on
    // The text matches part of a name whatever the case of its letters: "sAr" finds "Sari", and no
    // other player.
    EXPECT_THAT(found("sAr"), ::testing::ElementsAre("Sari"));
    EXPECT_THAT(found("nobody"), ::testing::IsEmpty());
    EXPECT_THAT(found(""), ::testing::IsEmpty());
    EXPECT_THAT(found("Pemilik"), ::testing::ElementsAre("Pemilik")) << "the other player, never the searcher";
}

}  // namespace
