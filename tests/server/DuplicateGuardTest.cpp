// A retried request gets the answer of its first copy and is applied once; "makeloginkey" starts the count again.
#include "CounterProcedures.h"
#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/RequestRecorder.h"

namespace {

class DuplicateDetection : public ServerTest {
protected:
    void SetUp() override {
        createServer();
        addCounterProcedures(server().gameProcedures());
        start();
    }

    http::Result addGold(int amount, int seq, std::string_view socialNo = kSocialNo) {
        return postGame("addgold", {{"amount", std::to_string(amount)}}, seq, socialNo);
    }
    std::int64_t gold(std::string_view socialNo = kSocialNo) {
        return queryInteger(counterQuery(std::string(socialNo)));
    }
    void signIn(int seq) {
        ASSERT_EQ(postGame("makeloginkey", {{"site_id", std::string(kSocialNo)}}, seq).status, 200);
    }
};

TEST_F(DuplicateDetection, RetryGetsTheSameAnswerAndIsAppliedOnce) {
    signIn(1);
    const auto first = addGold(10, 2);
    const auto retry = addGold(10, 2);

    EXPECT_EQ(retry.body, first.body);
    EXPECT_EQ(member(GameReplyReader(retry.body).at("data"), "gold").as<int>(), 10);
    EXPECT_EQ(gold(), 10);
    const auto recorded = server().recorder().requests();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_FALSE(recorded[1].repeated);
    EXPECT_TRUE(recorded[2].repeated);
    EXPECT_EQ(recorded[2].outcome, "OK");

    addGold(10, 3);
    EXPECT_EQ(gold(), 20);
}

TEST_F(DuplicateDetection, SignInStartsTheNumberingAgain) {
    signIn(1);
    addGold(10, 2);
    // The player went back to the title scene: the client counts from 1 again and sends the same text.
    signIn(1);
    addGold(10, 2);
    EXPECT_EQ(gold(), 20);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM request_replies"), 1);
}

TEST_F(DuplicateDetection, RetriedSignInIsAppliedAgain) {
    // Only the answer to the last copy reaches the client, so a fresh key does no harm; keeping the run of
    // answers would hand stale answers to a client that started over with the same numbers.
    const auto first = GameReplyReader(postGame("makeloginkey", {{"site_id", "1"}}, 4).body).dataText("login_key");
    const auto retry = GameReplyReader(postGame("makeloginkey", {{"site_id", "1"}}, 4).body).dataText("login_key");
    EXPECT_NE(first, retry);
}

TEST_F(DuplicateDetection, SameSeqWithAnotherTextIsANewRequest) {
    signIn(1);
    addGold(10, 2);
    addGold(5, 2);
    EXPECT_EQ(gold(), 15);
    // The stored answer is now that of the second text.
    EXPECT_EQ(addGold(5, 2).body, addGold(5, 2).body);
    EXPECT_EQ(gold(), 15);
}

TEST_F(DuplicateDetection, SendersAreCountedApart) {
    addGold(10, 1, "100");
    addGold(10, 1, "200");
    EXPECT_EQ(gold("100"), 10);
    EXPECT_EQ(gold("200"), 10);
}

TEST_F(DuplicateDetection, JsonRequestsAreCheckedByTheirSeqToo) {
    const std::string withSeq = R"({"data":["10"],"mode":"addgold","os_gubun":"2","sNo":"7001","seq":"2"})";
    const std::string withoutSeq = R"({"data":["1"],"mode":"addgold","sNo":"7001"})";
    for (int i = 0; i < 2; ++i) {
        postJson("platform", withSeq, true);
        postJson("platformh", withoutSeq, false);
    }
    EXPECT_EQ(gold(), 12);
}

TEST_F(DuplicateDetection, StoredAnswersOutliveARestartOfTheServer) {
    signIn(1);
    const auto first = addGold(10, 2);
    createServer();  // a new server on the same database file
    addCounterProcedures(server().gameProcedures());
    start();
    EXPECT_EQ(addGold(10, 2).body, first.body);
    EXPECT_EQ(gold(), 10);
}

}  // namespace
