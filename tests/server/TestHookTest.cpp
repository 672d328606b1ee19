// The test hook: every request is recorded decoded, and any reply can be broken on its way back.
#include "CounterProcedures.h"
#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/ReplyFaults.h"
#include "server/RequestRecorder.h"
#include "server/Value.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>

namespace {

using server::ReplyFault;
using server::Service;
using namespace std::chrono_literals;

// Breaks, delays or refuses replies of a running server and checks both what the client receives
// and what was stored. The test procedure addgold makes this countable: a request that is applied
// adds 10 gold, and gold reads the total from the database, so a lost or doubled request shows in
// the sum. The recorder tells what the server made of a request and lets a test wait until one has
// arrived.
class TestHook : public ServerTest {
protected:
    void SetUp() override {
        createServer();
        // Added between creating and starting the server, so that addgold is known before the
        // first request can come in.
        addCounterProcedures(server().gameProcedures());
        start();
    }
    // The caller picks the sequence number, because it decides the meaning: a new number is a new
    // request, the same number again is a retry.
    http::Result addGold(int seq) { return postGame("addgold", {{"amount", "10"}}, seq); }
    std::int64_t gold() { return queryInteger(counterQuery(std::string(kSocialNo))); }
};

TEST_F(TestHook, RecordsEveryRequestDecoded) {
    addGold(4);
    postPlatform(R"({"mode":"cchkservice","data":["DEV1","G001","1.0.0"]})");
    getContent("/patch/patchversion.txt");

    const auto recorded = server().recorder().requests();
    // Asserted before the three entries are read by index.
    ASSERT_EQ(recorded.size(), 3u);
    const auto& game = recorded[0];
    EXPECT_EQ(game.service, Service::Game);
    EXPECT_EQ(game.page, "qx_call");
    EXPECT_EQ(game.mode, "addgold");
    EXPECT_EQ(game.socialNo, kSocialNo);
    EXPECT_EQ(game.seq, 4);
    // Compared with the pairs the client side builds for the same call, so the record must hold
    // the request in readable form and in the same order.
    EXPECT_EQ(game.pairs, client::requestPairs("addgold", {{"amount", "10"}}, 4));
    // The outcome is in the terms of its service: the return word for the game, the code for the
    // platform and the HTTP status for content. The content request gives 404, as no such file was
    // written in this test.
    EXPECT_EQ(game.outcome, "OK");
    EXPECT_EQ(recorded[1].service, Service::Platform);
    EXPECT_EQ(recorded[1].mode, "cchkservice");
    EXPECT_EQ(recorded[1].outcome, "0");
    EXPECT_EQ(recorded[2].service, Service::Content);
    EXPECT_EQ(recorded[2].page, "patch/patchversion.txt");
    EXPECT_EQ(recorded[2].outcome, "404");

    // The list can be narrowed to one service, and clear empties it for all of them.
    EXPECT_EQ(server().recorder().requests(Service::Platform).size(), 1u);
    server().recorder().clear();
    EXPECT_TRUE(server().recorder().requests().empty());
}

TEST_F(TestHook, BreaksTheReplyButStillAppliesTheRequest) {
    struct Case {
        const char* name;
        ReplyFault fault;
    };
    const Case cases[] = {
        {"EmptyBody", ReplyFault::emptyBody()},
        {"TruncatedBody", ReplyFault::truncatedBody()},
        {"HttpStatus", ReplyFault::httpStatus(503)},
        {"DroppedConnection", ReplyFault::droppedConnection()},
        {"OtherWord", ReplyFault::otherWord("chktime")},
        {"ReplacedBody", ReplyFault::replacedBody("\xdd\xff\xff\xff\xff")},
    };
    int seq = 1;
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        // The count of 1 uses the fault up on the next reply, so the retry below comes through
        // whole.
        server().faults().breakReply(Service::Game, "addgold", fault, 1);
        const auto broken = addGold(seq);
        // The number is raised only after this call, so both requests of a round carry the same
        // one and the next round gets a new one.
        const auto retry = addGold(seq++);  // the fault was for one reply only: the retry gets the stored answer

        EXPECT_EQ(GameReplyReader(retry.body).text("return"), "OK");
        switch (fault.kind) {
            case ReplyFault::Kind::EmptyBody:
                EXPECT_EQ(broken.status, 200);
                EXPECT_TRUE(broken.body.empty());
                break;
            case ReplyFault::Kind::TruncatedBody:
                EXPECT_EQ(broken.status, 200);
                // The stored answer serves as the measure: the broken body must be exactly its
                // first half, rounded down, and such a half cannot be read as a message.
                EXPECT_EQ(broken.body, retry.body.substr(0, retry.body.size() / 2));
                EXPECT_THROW(GameReplyReader{broken.body}, std::runtime_error);
                break;
            case ReplyFault::Kind::HttpStatus:
                EXPECT_EQ(broken.status, 503);
                EXPECT_EQ(broken.contentType, "text/html");
                EXPECT_THAT(broken.body, ::testing::HasSubstr("503"));
                break;
            case ReplyFault::Kind::OtherWord: {
                // The answer as sent, under another word.
                const GameReplyReader answer(broken.body), sound(retry.body);
                EXPECT_EQ(answer.keys(), sound.keys());
                EXPECT_EQ(answer.text("mode"), "chktime");
                EXPECT_EQ(answer.text("return"), "OK");
                break;
            }
            case ReplyFault::Kind::ReplacedBody:
                EXPECT_EQ(broken.status, 200);
                EXPECT_EQ(broken.body, fault.body);
                break;
            // The dropped connection: curl reports an error instead of a status, and no body
            // arrives.
            default:
                EXPECT_NE(broken.code, CURLE_OK);
                EXPECT_TRUE(broken.body.empty());
                break;
        }
    }
    // Six cases at 10 gold. The broken request of each round was applied and its retry was not, or
    // the total would be 120.
    EXPECT_EQ(gold(), 60);
}

TEST_F(TestHook, BreaksOnlyTheGivenModeAndCountOfReplies) {
    // Two replies are to be broken. The makeloginkey request in between is of another mode: it is
    // neither broken nor counted, so both faults are left for numbers 2 and 3.
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::emptyBody(), 2);
    EXPECT_EQ(postGame("makeloginkey", {{"site_id", "1"}}, 1).body.empty(), false);
    EXPECT_TRUE(addGold(2).body.empty());
    EXPECT_TRUE(addGold(3).body.empty());
    EXPECT_FALSE(addGold(4).body.empty());

    // Without a count the fault stays until clear is called, here over the numbers 5 to 7.
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::emptyBody());
    for (int seq = 5; seq < 8; ++seq) EXPECT_TRUE(addGold(seq).body.empty());
    server().faults().clear();
    EXPECT_FALSE(addGold(8).body.empty());
}

TEST_F(TestHook, AnErrorWordReplacesTheAnswerAndAWildcardBreaksEveryNthReply) {
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::errorWord(), 1);
    const GameReplyReader refused(addGold(1).body);
    // The whole answer is replaced, so nothing is left of it but the mode and the error word.
    EXPECT_EQ(refused.keys(), (std::vector<std::string>{"mode", "return"}));
    EXPECT_EQ(refused.text("return"), ReplyFault::kDefaultErrorWord);

    // Any mode without a fault of its own; only the first of each three replies.
    server().faults().breakReply(Service::Game, ReplyFault::kEveryName, ReplyFault::emptyBody().onlyEvery(3));
    std::vector<bool> empty;
    for (int seq = 2; seq < 8; ++seq) empty.push_back(addGold(seq).body.empty());
    // Of the six replies the first and the fourth are broken: counting starts with a broken one,
    // and two whole ones follow.
    EXPECT_EQ(empty, (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_EQ(gold(), 70);  // every request was applied
}

TEST_F(TestHook, ARefusedRequestIsNotAppliedAndItsRetryIsAnsweredAfresh) {
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::refused("NOT_ENOUGH_GOLD"), 1);
    const GameReplyReader refused(addGold(1).body);
    EXPECT_EQ(refused.keys(), (std::vector<std::string>{"mode", "return"}));
    EXPECT_EQ(refused.text("return"), "NOT_ENOUGH_GOLD");
    // Here lies the difference from errorWord, which changes the reply of a request that was
    // applied: a refused request leaves the gold untouched.
    EXPECT_EQ(gold(), 0);
    // The recorder keeps the word the client was given, so a refusal can be told from a handled
    // request.
    EXPECT_EQ(server().recorder().requests().back().outcome, "NOT_ENOUGH_GOLD");

    // Nothing was remembered of the refused request, so the same sequence number is handled now.
    EXPECT_EQ(GameReplyReader(addGold(1).body).text("return"), "OK");
    EXPECT_EQ(gold(), 10);
}

// A reply of every shape the game's replies have: nested maps, a list of records, texts and numbers.
std::string sampleReply() {
    using server::Value;
    using server::ValueList;
    using server::ValueMap;
    // Four records, so that halving the list leaves two, which ReplyMangling counts on.
    const ValueList records{Value(ValueMap{{"id", 1}, {"name", "a"}}), Value(ValueMap{{"id", 2}, {"name", "b"}}),
                            Value(ValueMap{{"id", 3}, {"name", "c"}}), Value(ValueMap{{"id", 4}, {"name", "d"}})};
    return server::packMessage(ValueMap{
        {"mode", "shop"}, {"return", "OK"}, {"data", Value(ValueMap{{"gold", 120}, {"list", Value(records)}})}});
}

// Counts the map members, list elements and texts of a reply.
struct Shape {
    // For sampleReply the counts are 13 members (3 at the top, 2 under data, 2 in each of 4
    // records), 4 elements, 6 texts and 5 numbers, all of them small.
    int members = 0, elements = 0, texts = 0;
    int numbers = 0, small = 0;  // integers, and those from 0 to a million (every number of the sample)
};
// Walks the message from top to bottom. Map keys are not visited, so texts counts values alone;
// nil, booleans and floats add nothing beyond their place in the map or list around them.
void measure(const msgpack::object& object, Shape& shape) {
    if (object.type == msgpack::type::MAP) {
        shape.members += int(object.via.map.size);
        for (std::uint32_t i = 0; i < object.via.map.size; ++i) measure(object.via.map.ptr[i].val, shape);
    } else if (object.type == msgpack::type::ARRAY) {
        shape.elements += int(object.via.array.size);
        for (std::uint32_t i = 0; i < object.via.array.size; ++i) measure(object.via.array.ptr[i], shape);
    } else if (object.type == msgpack::type::STR) {
        ++shape.texts;
    } else if (object.type == msgpack::type::POSITIVE_INTEGER) {
        ++shape.numbers;
        // A negative number is counted in numbers but not in small. A value turned into -1 or a
        // huge one therefore lowers small by one while numbers can stay the same.
        shape.small += object.via.u64 <= 1'000'000;
    } else if (object.type == msgpack::type::NEGATIVE_INTEGER) {
        ++shape.numbers;
    }
}

TEST(ReplyMangling, ChangesOnePartAndKeepsTheMode) {
    const std::string original = sampleReply();
    Shape before;
    // The handle that unpack returns owns the memory the object points into and lives to the end
    // of this statement, so the measuring has to happen inside it.
    measure(msgpack::unpack(original.data(), original.size()).get(), before);
    using Mangling = ReplyFault::Mangling;
    std::set<std::string> variants;
    // 40 seeds with 5 manglings make 200 messages; the set keeps the different ones.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        for (const Mangling mangling : {Mangling::MissingKey, Mangling::WrongType, Mangling::ShortList,
                                        Mangling::OutOfRange, Mangling::MissingNumber}) {
            const std::string broken = server::mangleMessage(original, mangling, seed);
            // A mangling that found nothing to change would make the checks below worthless, so
            // this one stops the test.
            ASSERT_NE(broken, original) << "seed " << seed;
            EXPECT_EQ(server::mangleMessage(original, mangling, seed), broken);  // the seed decides
            variants.insert(broken);
            // The broken message must still be readable, and its mode must survive, since the
            // damage is meant for what the reply carries.
            const GameReplyReader reader(broken);
            EXPECT_EQ(reader.text("mode"), "shop");
            Shape after;
            measure(msgpack::unpack(broken.data(), broken.size()).get(), after);
            switch (mangling) {
                // The exact loss depends on which member goes, as it takes along what lies under
                // it: without a name 13 members become 12, without "list" they become 4.
                case Mangling::MissingKey: EXPECT_LT(after.members, before.members); break;
                // A number replaced by another type keeps all 13 members, while a map or list
                // replaced by something else loses those inside it; hence less or equal.
                case Mangling::WrongType: EXPECT_LE(after.members, before.members); break;
                // The sample has a single list, so its 4 elements become 2 whatever the seed.
                case Mangling::ShortList: EXPECT_EQ(after.elements, before.elements - 2); break;
                case Mangling::OutOfRange:
                    EXPECT_EQ(after.members, before.members);
                    // One of the five small numbers leaves the range, 5 - 1 = 4, and no member is
                    // lost.
                    EXPECT_EQ(after.small, before.small - 1) << "one number at a limit, or -1";
                    break;
                case Mangling::MissingNumber:
                    EXPECT_EQ(after.members, before.members - 1);
                    EXPECT_EQ(after.numbers, before.numbers - 1) << "the member that goes held a number";
                    break;
            }
        }
    }
    EXPECT_GT(variants.size(), 20u);  // the seeds reach many parts, not the same one again and again
    // A body that is not such a message comes back unchanged instead of failing.
    EXPECT_EQ(server::mangleMessage("<html>", Mangling::MissingKey, 1), "<html>");
}

// Aimed at a member by name, a mangling changes only that member or what lies under it; a reply without such a
// member, or with nothing there that the mangling can change, goes out as it is.
TEST(ReplyMangling, AimedAtAKeyChangesOnlyWhatLiesThere) {
    const std::string original = sampleReply();
    using Mangling = ReplyFault::Mangling;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        const GameReplyReader gone(server::mangleMessage(original, Mangling::MissingNumber, seed, "gold"));
        // The reader gives nil for a member that is not there, which is how the removal shows.
        EXPECT_EQ(member(gone.at("data"), "gold").type, msgpack::type::NIL);
        EXPECT_EQ(member(gone.at("data"), "list").via.array.size, 4u);

        const std::string changed = server::mangleMessage(original, Mangling::OutOfRange, seed, "list");
        const GameReplyReader reader(changed);
        EXPECT_EQ(member(reader.at("data"), "gold").as<int>(), 120) << "outside the list";
        Shape shape;
        measure(msgpack::unpack(changed.data(), changed.size()).get(), shape);
        // The sample holds 120 and the ids 1 to 4. Gold is shown to be intact above, so the number
        // that left the range is one of the ids.
        EXPECT_EQ(shape.small, 4) << "one of the five numbers, and one of the list's";
    }
    EXPECT_EQ(server::mangleMessage(original, Mangling::MissingKey, 3, "absent"), original);
    EXPECT_EQ(server::mangleMessage(original, Mangling::OutOfRange, 3, "return"), original) << "a text only";
}

TEST(ReplyMangling, FlipsSomeBytesOfAnyBody) {
    const std::string body(1000, 'a');
    const std::string flipped = server::flipBytes(body, 5);
    ASSERT_EQ(flipped.size(), body.size());
    // A byte counts as changed when it is no longer 'a', which the uniform body makes easy to see.
    const auto changed = std::count_if(flipped.begin(), flipped.end(), [](char c) { return c != 'a'; });
    EXPECT_GE(changed, 1);
    EXPECT_LE(changed, 11);
    EXPECT_EQ(server::flipBytes(body, 5), flipped);
    // Even a body of one byte must come out different, while an empty one has nothing to flip and
    // stays empty.
    EXPECT_NE(server::flipBytes("x", 9), "x");
    EXPECT_EQ(server::flipBytes("", 9), "");
}

TEST_F(TestHook, DelaysAReply) {
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::delayed(300ms), 1);
    const auto start = std::chrono::steady_clock::now();
    const auto result = addGold(1);
    // Just the lower limit is checked, so a slow machine cannot fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_EQ(GameReplyReader(result.body).text("return"), "OK");
}

TEST_F(TestHook, HoldsAReplyUntilItIsReleased) {
    // Shared between the fault and the test, which needs it again to release the reply.
    const auto hold = std::make_shared<server::ReplyHold>();
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::held(hold), 1);
    // Written by the client thread while this one reads it, hence atomic. The body needs no such
    // care, because it is read after join.
    std::atomic<bool> answered = false;
    std::string body;
    std::thread client([&] {
        body = addGold(1).body;
        answered = true;
    });
    // Waits until the request is recorded, so that the gold is not read before the server has
    // dealt with it.
    ASSERT_TRUE(server().recorder().waitForCount(1, 10s));
    // Handled and stored, but not sent while held.
    EXPECT_EQ(gold(), 10);
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(answered);
    // The release must come before join: the client thread ends when its reply arrives, and the
    // held reply would keep both waiting.
    hold->release();
    client.join();
    EXPECT_EQ(GameReplyReader(body).text("return"), "OK");
}

TEST_F(TestHook, BreaksPlatformAndContentRepliesToo) {
    writeContent("patch/patchversion.txt", "3\n");
    // A content fault is named by the path below kContentPath, while the request gives the full
    // path. Neither this fault nor the next has a count, so both would last beyond one reply.
    server().faults().breakReply(Service::Content, "patch/patchversion.txt", ReplyFault::httpStatus(500));
    server().faults().breakReply(Service::Platform, "cchkservice", ReplyFault::truncatedBody());

    const auto file = getContent(std::string(server::kContentPath) + "/patch/patchversion.txt");
    EXPECT_EQ(file.status, 500);
    EXPECT_NE(file.body, "3\n");
    const auto signIn = postPlatform(R"({"mode":"cchkservice","data":["DEV1","G001","1.0.0"]})");
    // Just the first 24 characters of the answer arrive; the text ends in the middle of the mode's
    // name.
    EXPECT_EQ(signIn.body, std::string(R"({"code":0,"mode":"cchkservice","data":0,"local"})").substr(0, 24));
}

TEST_F(TestHook, StopDoesNotWaitForADelayedReply) {
    server().faults().breakReply(Service::Game, "addgold", ReplyFault::delayed(30s));
    std::thread client([this] { addGold(1); });
    // Stopping makes sense to measure once the request has been taken in and its reply is waiting;
    // earlier, there might be nothing to wait for.
    ASSERT_TRUE(server().recorder().waitForCount(1, 10s));

    const auto start = std::chrono::steady_clock::now();
    server().stop();
    // The delay is 30 s, so returning within 10 s shows that stop cut the wait short. The limit
    // leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    client.join();
    // The request was applied although its reply was cut off, and the database can still be read
    // after the stop.
    EXPECT_EQ(gold(), 10);
}

}  // namespace
