// One transaction a request: a procedure that fails leaves nothing behind, and requests side by side do not mix.
#include "CounterProcedures.h"
#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"
#include "server/RequestRecorder.h"
#include "server/Schema.h"

#include <algorithm>
#include <thread>

namespace {

// Each test sends requests through postGame to a real server and then reads the tables back, so it
// judges what was committed and not only what the reply says. The counter procedures are added
// once the server exists and before it starts.
class OneTransactionARequest : public ServerTest {
protected:
    void SetUp() override {
        createServer();
        addCounterProcedures(server().gameProcedures());
        start();
    }
    // Reads the default player's counter. With nothing committed the tests expect 0.
    std::int64_t gold() { return queryInteger(counterQuery(std::string(kSocialNo))); }
};

TEST_F(OneTransactionARequest, RefusalRollsBackWhatTheProcedureWrote) {
    // Commits 10 first, so a rollback to 10 differs both from a lost table (0) and from a kept
    // write (15).
    postGame("addgold", {{"amount", "10"}}, 1);

    const GameReplyReader refused(postGame("addgoldthenfail", {{"amount", "5"}, {"word", "NOT_ENOUGH_CASH"}}, 2).body);

    EXPECT_EQ(refused.text("mode"), "addgoldthenfail");
    EXPECT_EQ(refused.text("return"), "NOT_ENOUGH_CASH");
    EXPECT_FALSE(refused.has("data"));
    EXPECT_EQ(gold(), 10);
}

TEST_F(OneTransactionARequest, FailureRollsBackAndAnswersServerError) {
    // Without a "word" the same procedure breaks down instead of refusing. The client is told only
    // SERVER_ERROR; the cause stays in the recorder's detail.
    const GameReplyReader failed(postGame("addgoldthenfail", {{"amount", "5"}}, 1).body);

    EXPECT_EQ(failed.text("return"), "SERVER_ERROR");
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(server().recorder().requests().back().detail, "the procedure broke down");
    // Nothing was stored, so the retry runs the procedure again.
    postGame("addgoldthenfail", {{"amount", "5"}}, 1);
    // The retry reused sequence number 1 and failed as well, so there is still no stored reply for
    // it.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM request_replies"), 0);
}

TEST_F(OneTransactionARequest, ParallelRequestsAreEachAppliedWhole) {
    constexpr int kClients = 8;
    constexpr int kRequestsEach = 10;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // c is captured by value because the loop changes it while the threads run.
        clients.emplace_back([this, c] {
            for (int seq = 1; seq <= kRequestsEach; ++seq) {
                // Half of them fail after writing; those must leave no trace.
                const std::string mode = seq % 2 ? "addgold" : "addgoldthenfail";
                // Each client posts under its own number, 100 to 107, so sequence numbers 1 to 10
                // are not shared between clients.
                postGame(mode, {{"amount", "1"}}, seq, std::to_string(100 + c));
            }
        });
    }
    // Joining comes before the queries: the sums are final only then, and destroying a joinable
    // thread would end the program.
    for (auto& client : clients) client.join();

    // Odd sequence numbers succeed, five for each client: 8 * 10 / 2 = 40, in one row per client.
    EXPECT_EQ(queryInteger("SELECT sum(value) FROM counters"), kClients * kRequestsEach / 2);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM counters"), kClients);
}

TEST(Schema, StepsRunOncePerFileInStageOrder) {
    TempFolder folder;
    const auto file = folder.path() / "schema.db";
    { server::Database first(file); }
    server::Database second(file);  // opening it again must not run the steps again (CREATE TABLE would fail)
    auto transaction = second.begin();
    // The rowid order stands for the order in which the steps were recorded.
    auto steps = transaction.prepare("SELECT name FROM schema_steps ORDER BY rowid");
    std::vector<std::string> names;
    while (steps.step()) names.push_back(steps.text(0));
    // Gives a step's position. A missing name fails the test but still returns names.size(), so
    // later comparisons go on.
    const auto at = [&](std::string_view name) {
        const auto found = std::ranges::find(names, name);
        EXPECT_NE(found, names.end()) << name;
        return found - names.begin();
    };
    EXPECT_LT(at("accounts"), at("test counters"));     // the frame's steps come before every feature's
    EXPECT_LT(at("test counters"), at("viewer data"));  // within a stage, by name
}

TEST(Database, TransactionLeftWithoutCommitRollsBack) {
    TempFolder folder;
    server::Database database(folder.path() / "rollback.db");
    {
        auto transaction = database.begin();
        transaction.execute("INSERT INTO counters (social_no, value) VALUES (?1, ?2)", "1", 5);
    }
    {
        auto transaction = database.begin();
        transaction.execute("INSERT INTO counters (social_no, value) VALUES (?1, ?2)", "2", 7);
        transaction.commit();
    }
    auto transaction = database.begin();
    // A kept first insert would show here as 2 rows and a sum of 12.
    auto sum = transaction.prepare("SELECT count(*), sum(value) FROM counters");
    ASSERT_TRUE(sum.step());
    EXPECT_EQ(sum.integer(0), 1);
    EXPECT_EQ(sum.integer(1), 7);
}

}  // namespace
