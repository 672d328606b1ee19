// The account's own figures that the client saves and the next sign-in reads back: action points, nickname,
// configuration text and a visit's bonus.
#include <gmock/gmock.h>

#include <memory>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/ServerClock.h"

namespace {

// Each test saves through a procedure and then signs in again with user(), so the checks read what
// the server stored and not what the saving call answered.
class AccountProcedures : public ServerTest {
protected:
    void SetUp() override { startEstablished(); }
    // Signs in afresh and returns the "user" map of the reply. A msgpack::object doesn't own its
    // data, so the reply stays in m_lastSignIn; the next user() replaces it, and objects from the
    // earlier call must not be read after that.
    msgpack::object user() {
        m_lastSignIn = std::make_unique<GameReplyReader>(call("uinfo", {{"site_id", std::string(kSocialNo)}}));
        EXPECT_EQ(m_lastSignIn->text("return"), "OK");
        return member(m_lastSignIn->at("data"), "user");
    }
    // Takes a figure sent either as text or as an integer, so "17" and 17 both give 17.
    static long long number(const msgpack::object& value) {
        return value.type == msgpack::type::STR ? std::stoll(value.as<std::string>()) : value.as<long long>();
    }

    std::unique_ptr<GameReplyReader> m_lastSignIn;
};

TEST_F(AccountProcedures, SavedActionPointsAndTheirAgeComeBackWithTheNextSignIn) {
    EXPECT_EQ(call("saveap", {{"ap", "17"}, {"aptime", "100"}}).text("return"), "OK");
    auto signedIn = user();
    EXPECT_EQ(number(member(signedIn, "ap")), 17);
    // The age counts on from the last point gained, not from the save.
    EXPECT_GE(number(member(signedIn, "ap_time")), 100);
    // The window of 100 to 159 leaves the test up to a minute between save and sign-in.
    EXPECT_LT(number(member(signedIn, "ap_time")), 160);

    // Without an age the points were counted just now; a negative count is no count.
    EXPECT_EQ(call("saveap", {{"ap", "-4"}}).text("return"), "OK");
    signedIn = user();
    EXPECT_EQ(number(member(signedIn, "ap")), 0);
    EXPECT_LT(number(member(signedIn, "ap_time")), 60);
}

TEST_F(AccountProcedures, ANewNicknameIsTheAccountsAndTheOwnersOnTheStaffList) {
    EXPECT_EQ(call("setusernm", {{"nickname", "Mawar"}}).text("return"), "OK");
    EXPECT_EQ(member(user(), "nickname").as<std::string>(), "Mawar");
    // The raw body is needed for the substring search, so this request goes past call() and
    // advances m_seq itself.
    const std::string staff = postGame("stafflist", {}, ++m_seq).body;
    EXPECT_EQ(GameReplyReader(staff).text("return"), "OK");
    EXPECT_THAT(staff, testing::HasSubstr("Mawar"));
    EXPECT_EQ(call("setusernm", {{"nickname", ""}}).text("return"), "INVALID_NICKNAME");
    EXPECT_EQ(member(user(), "nickname").as<std::string>(), "Mawar");
}

TEST_F(AccountProcedures, TheConfigurationTextComesBackAndUnreadableDataChangesNothing) {
    EXPECT_EQ(member(member(user(), "viewer_data"), "ConfigData").as<std::string>(), "");
    EXPECT_EQ(call("saveviewerdata", {{"data", R"({"ConfigData":"1^0^1"})"}}).text("return"), "OK");
    EXPECT_EQ(member(member(user(), "viewer_data"), "ConfigData").as<std::string>(), "1^0^1");
    // Empty text, an array where an object belongs, and an object cut off after its key.
    for (const char* broken : {"", "[1,2]", "{\"ConfigData\":"}) {
        SCOPED_TRACE(broken);
        EXPECT_EQ(call("saveviewerdata", {{"data", broken}}).text("return"), "INVALID_DATA");
    }
    EXPECT_EQ(member(member(user(), "viewer_data"), "ConfigData").as<std::string>(), "1^0^1");
}

TEST_F(AccountProcedures, AVisitsBonusCreditsItsPointsAndExperience) {
    const auto before = user();
    // These figures are copied out here because the second user() below replaces the reply that
    // before refers to.
    const long long ap = number(member(before, "ap")), exp = number(member(before, "exp"));
    const long long level = number(member(before, "level"));
    EXPECT_EQ(call("vset", {{"fsite_id", "5"}, {"ap", "2"}, {"exp", "3"}}).text("return"), "OK");
    const auto after = user();
    EXPECT_EQ(number(member(after, "ap")), ap + 2);
    // Experience is compared only while the level stays the same; a visit that raises the level
    // leaves that figure unchecked.
    if (number(member(after, "level")) == level) {
        EXPECT_EQ(number(member(after, "exp")), exp + 3);
    }
}

}  // namespace
