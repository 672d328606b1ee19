// The quest records and the tutorial step on the local game server: stored updates come back at sign-in, a paid
// reward is credited once, an instant finish takes its cash, and during the tutorial only the chapter bonuses
// raise the level.
#include <gmock/gmock.h>

#include <string>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"

namespace {

class QuestProcedures : public ServerTest {
protected:
    void SetUp() override {
        startWith("new");
        ASSERT_EQ(call("addaccount", {{"nickname", "Sari"}, {"gender", "1"}}).text("return"), "OK");
    }
    // A quest procedure in its JSON form; `records` is the text after the player id.
    GameReplyReader quest(const std::string& mode, const std::string& records) {
        const std::string json = R"({"data":["1",)" + records + R"(],"mode":")" + mode + R"(","os_gubun":"2","sNo":")" +
                                 std::string(kSocialNo) + R"(","seq":")" + std::to_string(++m_seq) + R"(")" +
                                 (mode == "qupdate" ? R"(,"rdata2":["1",)" + records + "]" : "") + "}";
        return GameReplyReader(postJson("platform", json, true).body);
    }
    static std::vector<long long> integers(const msgpack::object& value) {
        std::vector<long long> out;
        for (const auto& element : list(value)) out.push_back(element.as<long long>());
        return out;
    }
    msgpack::object user() {
        m_user = std::make_unique<GameReplyReader>(call("uinfo", {{"site_id", std::string(kSocialNo)}}));
        return member(m_user->at("data"), "user");
    }
    long long userValue(const char* key) { return member(user(), key).as<long long>(); }

    int m_seq = 0;
    std::unique_ptr<GameReplyReader> m_user;
};

TEST_F(QuestProcedures, UpdatesAreStoredAndARewardIsCreditedOnce) {
    call("updatetstep", {{"step", "0"}});
    const long long gold = userValue("gold");
    // Stored: the answer that changes nothing.
    auto stored = quest("qupdate", "[2,0,1,1,0,0,0,500,0,0]");
    EXPECT_EQ(stored.text("retCode"), "0");
    EXPECT_EQ(integers(stored.at("data")), (std::vector<long long>{-1, 0}));
    EXPECT_EQ(integers(list(stored.at("rdata2"))[1])[0], 2) << "the record comes back for the client to find its slot";

    // Collected: paid with the reward, once, however often the same record arrives.
    auto paid = quest("qupdate", "[2,0,1,1,1,0,0,500,1,0]");
    EXPECT_EQ(integers(paid.at("data")), (std::vector<long long>{0, 500}));
    auto again = quest("qupdate", "[2,0,1,1,1,0,0,500,1,0]");
    EXPECT_EQ(integers(again.at("data")), (std::vector<long long>{-1, 0}));
    EXPECT_EQ(userValue("gold"), gold + 500);

    // Several at once, each answered "stored"; slots outside 1 to 21 are not kept.
    auto many = quest("qupdatem", "[[1,0,3,1,2,0,1,50,0,0],[4,401,1,1,0,0,0,200,0,0],[30,0,1,0,0,0,0,0,0,0]]");
    const auto answers = list(many.at("data"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(integers(answers[1]), (std::vector<long long>{4, 0, 0, -1, 0}));
    // The quests come as one list after the player id; laid out one by one after it they are not read.
    EXPECT_TRUE(list(quest("qupdatem", "[6,0,2,1,0,0,0,0,0,0],[7,0,2,1,0,0,0,0,0,0]").at("data")).empty());

    auto state = quest("qstatus", "");
    const auto slots = list(state.at("data"));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(integers(slots[0]), (std::vector<long long>{1, 0, 3, 1, 2, 0, 1, 50, 0}));
    EXPECT_EQ(integers(slots[1]), (std::vector<long long>{2, 0, 1, 1, 1, 0, 0, 500, 1}));
    EXPECT_EQ(integers(slots[2])[1], 401);
}

TEST_F(QuestProcedures, AnInstantFinishTakesItsCash) {
    const long long cash = userValue("cash");
    quest("qupdate", "[3,0,1,1,1,0,0,500,0,2]");
    EXPECT_EQ(userValue("cash"), std::max(0LL, cash - 2));
}

TEST_F(QuestProcedures, DuringTheTutorialOnlyTheChapterBonusesRaiseTheLevel) {
    EXPECT_EQ(userValue("tutorial_step"), 1) << "a new account starts the tutorial";
    call("saveactivity", {{"gold", "0"}, {"cash", "0"}, {"exp", "2500"}});
    EXPECT_EQ(userValue("level"), 1) << "sales and sewing do not pass the first chapter";
    call("updatetstep", {{"step", "5"}});
    call("saveactivity", {{"gold", "1000"}, {"cash", "0"}, {"exp", "500"}});
    EXPECT_EQ(userValue("level"), 2);
    call("saveactivity", {{"gold", "0"}, {"cash", "0"}, {"exp", "500"}});
    EXPECT_EQ(userValue("level"), 2) << "one level a bonus";
    call("updatetstep", {{"step", "0"}});
    EXPECT_EQ(userValue("tutorial_step"), 0);
}

// A player who left the tutorial at a saved step: the first sign-in finds the character made and the shop holding
// what the tutorial had given by then.
class SavedTutorialStep : public QuestProcedures {
protected:
    void SetUp() override { startWith("new"); }
    void saveStep(int step) {
        auto transaction = server().database().begin();
        transaction.execute("INSERT OR REPLACE INTO server_options (name, value) VALUES ('account tutorial step', ?1)",
                            std::to_string(step));
        transaction.commit();
    }
};

TEST_F(SavedTutorialStep, TheShopHoldsWhatTheTutorialGaveUpToThatStep) {
    struct Case {
        int step, level;
        std::size_t licences, mirrors;
    };
    // One account each: the option only shapes a shop the account does not have yet.
    const Case cases[] = {{3, 1, 1, 0}, {4, 1, 1, 0}, {10, 3, 1, 0}, {17, 4, 1, 1}, {22, 4, 1, 1}};
    int socialNo = 8000;
    for (const auto& c : cases) {
        saveStep(c.step);
        const std::string site = std::to_string(++socialNo);
        ASSERT_EQ(GameReplyReader(postGame("makeloginkey", {{"site_id", site}}, ++m_seq, site).body).text("return"),
                  "OK");
        GameReplyReader info(postGame("uinfo", {{"site_id", site}}, ++m_seq, site).body);
        ASSERT_EQ(info.text("return"), "OK") << "step " << c.step;
        const auto player = member(info.at("data"), "user");
        EXPECT_EQ(member(player, "tutorial_step").as<long long>(), c.step);
        EXPECT_EQ(member(player, "level").as<long long>(), c.level) << "step " << c.step;
        EXPECT_EQ(member(player, "before_level").as<long long>(), c.level) << "no level-up waits";
        std::size_t mirrors = 0;
        for (const auto& piece : list(member(player, "furniture_map")))
            mirrors += list(piece)[2].as<long long>() == 3300;
        EXPECT_EQ(mirrors, c.mirrors) << "step " << c.step;
        GameReplyReader licences(postGame("licenselist", {}, ++m_seq, site).body);
        EXPECT_EQ(list(licences.at("data")).size(), c.licences) << "step " << c.step;
    }
}

}  // namespace
