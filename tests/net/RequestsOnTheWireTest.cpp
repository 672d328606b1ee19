// Requests built by the client, carried by the HTTP worker and read back by the local server, and the replies
// carried back to the dispatch.
#include <chrono>
#include <thread>

#include "NetTestSupport.h"
#include "app/WZUserData.h"
#include "net/PVCurl.h"
#include "net/PVSsl.h"
#include "net/PivSendData.h"
#include "net/PivSendDataSocial.h"
#include "server/ReplyFaults.h"
#include "ui/popups/PopupManager.h"

namespace {

using nettest::eventually;
using nettest::readByTheServer;

server::Pairs pairsOf(std::initializer_list<std::pair<const char*, const char*>> list) {
    server::Pairs pairs;
    for (const auto& [key, value] : list) pairs.push_back({key, value});
    return pairs;
}

void sendKeyValue(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    PivSendData::initSendData();
    for (const auto& [key, value] : pairs) PivSendData::appendPair(key, value);
    PivSendData::callCommonProcess();
}

class RequestsOnTheWire : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        WZUserData::sharedWZUserData()->setSocialID("-7");
        WZUserData::sharedWZUserData()->setServerID(0);
    }
    // Polls the reply queue as a frame does, until it holds nothing more.
    void pollReplies(std::size_t expected) {
        std::size_t handled = 0;
        ASSERT_TRUE(eventually([&] {
            if (PVSsl::sharedPVSsl()->pending() > 0) {
                PVSsl::sharedPVSsl()->pooling();
                ++handled;
            }
            return handled == expected;
        }));
    }
};

TEST_F(RequestsOnTheWire, BothFormsAreReadIntoTheirPairsInOrder) {
    sendKeyValue({{"mode", "chktime"}});
    sendKeyValue({{"mode", "updatetstep"}, {"user_id", "0"}, {"step", "4"}, {"msg", "a=b c"}});
    PivSendDataSocial::callSaveUserPhoto("", 3);
    PivSendDataSocial::callFindNickName("Budi");
    PivSendDataSocial::callEventReward(2, nullptr);
    ASSERT_TRUE(waitForRequests(5));
    const auto seen = requests();
    ASSERT_EQ(seen.size(), 5u);

    EXPECT_EQ(seen[0].page, "qx_call");
    EXPECT_EQ(seen[0].pairs,
              pairsOf({{"mode", "chktime"}, {"os_gubun", "2"}, {"seq", "1"}, {"dummy", "1004"}, {"dummy", "1004"}}));
    EXPECT_EQ(seen[0].socialNo, "-7");
    EXPECT_EQ(seen[1].pairs, pairsOf({{"mode", "updatetstep"},
                                      {"user_id", "0"},
                                      {"step", "4"},
                                      {"msg", "a=b c"},
                                      {"os_gubun", "2"},
                                      {"seq", "2"},
                                      {"dummy", "1004"},
                                      {"dummy", "1004"}}));

    // JSON members in byte order of their keys; "%d" values are strings, PivNumbers integers.
    EXPECT_EQ(seen[2].page, "platform");
    EXPECT_EQ(seen[2].text,
              R"({"data":["0","0","7"],"mode":"saveuserphoto","os_gubun":"2","rdata2":[3],"sNo":"-7","seq":"3"})");
    EXPECT_EQ(seen[3].page, "platformh");
    EXPECT_EQ(seen[3].text, R"({"data":["0","Budi"],"mode":"findnickname","os_gubun":"2","sNo":"-7","seq":"4"})");
    EXPECT_EQ(seen[4].text, R"({"data":["0","2"],"mode":"geteventreward","os_gubun":"2","sNo":"-7","seq":"5"})");
    for (const auto& request : seen)
        EXPECT_TRUE(readByTheServer(request.outcome))
            << request.mode << " " << request.outcome << " " << request.detail;

    // Every reply is a sound map and is handed on, one a frame.
    pollReplies(5);
    EXPECT_EQ(PVSsl::sharedPVSsl()->pending(), 0u);
    EXPECT_FALSE(PivGameData::sharedData()->getM_isNetworkError());
}

TEST_F(RequestsOnTheWire, BodiesAndRepliesAreCarriedWholeWhateverTheirLength) {
    // A photo far beyond any fixed buffer travels whole.
    const std::string photo(60'000, 'Q');
    PivSendDataSocial::callSaveUserPhoto(photo, 1);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_NE(requests()[0].text.find(photo), std::string::npos);
    EXPECT_TRUE(readByTheServer(requests()[0].outcome)) << requests()[0].outcome;
    // Its answer comes back sound.
    pollReplies(1);
    EXPECT_FALSE(PivGameData::sharedData()->getM_isNetworkError());
}

TEST_F(RequestsOnTheWire, DroppedAttemptIsRetriedSixGameSecondsLaterAndHandledOnce) {
    engine::Clock::useSimulatedClock(1'800'000'000);
    server().faults().breakReply(server::Service::Game, "chktime", server::ReplyFault::droppedConnection(), 1);
    sendKeyValue({{"mode", "chktime"}});
    ASSERT_TRUE(waitForRequests(1));

    // Five seconds on, the worker still waits.
    ASSERT_TRUE(eventually([] { return engine::WorkTracker::shared().pendingJobs() == 0; }));
    engine::advanceSimulatedTime(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(requests().size(), 1u);

    engine::advanceSimulatedTime(1);
    ASSERT_TRUE(waitForRequests(2));
    const auto seen = requests();
    EXPECT_EQ(seen[1].text, seen[0].text);
    EXPECT_TRUE(seen[1].repeated) << "the server answered the retry from its stored reply";

    // One reply only, the retry's, and it is sound.
    ASSERT_TRUE(engine::WorkTracker::shared().waitUntilIdle(20));
    EXPECT_EQ(PVSsl::sharedPVSsl()->pending(), 1u);
    PVSsl::sharedPVSsl()->pooling();
    EXPECT_EQ(PVSsl::sharedPVSsl()->pending(), 0u);
    EXPECT_FALSE(PivGameData::sharedData()->getM_isNetworkError());
    EXPECT_TRUE(m_log.contains("nCntRetry = 0"));
    engine::Clock::useRealClock();
}

TEST_F(RequestsOnTheWire, EmptyAndCutRepliesRaiseTheNetworkErrorOnce) {
    server().faults().breakReply(server::Service::Game, "chktime", server::ReplyFault::truncatedBody(), 1);
    sendKeyValue({{"mode", "chktime"}});
    sendKeyValue({{"mode", "chktime"}});
    ASSERT_TRUE(eventually([] { return PVSsl::sharedPVSsl()->pending() == 2; }));
    PVSsl::sharedPVSsl()->pooling();
    EXPECT_TRUE(PivGameData::sharedData()->getM_isNetworkError());
    EXPECT_TRUE(m_log.contains("insufficient bytes"));
    // While the flag is up, even a sound reply is dropped: it is taken, and nothing more.
    PVSsl::sharedPVSsl()->pooling();
    EXPECT_EQ(PVSsl::sharedPVSsl()->pending(), 0u);
}

TEST_F(RequestsOnTheWire, ErrorPagesAndEmptyBodiesAreBrokenReplies) {
    struct Case {
        const char* what;
        server::ReplyFault fault;
    };
    const Case cases[] = {
        {"an HTML error page, which is no reply map", server::ReplyFault::httpStatus(500)},
        {"an empty body", server::ReplyFault::emptyBody()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PivGameData::removesharedData();
        server().faults().breakReply(server::Service::Game, "getsystemalert", c.fault, 1);
        sendKeyValue({{"mode", "getsystemalert"}});
        ASSERT_TRUE(eventually([] { return PVSsl::sharedPVSsl()->pending() == 1; }));
        PVSsl::sharedPVSsl()->pooling();
        EXPECT_TRUE(PivGameData::sharedData()->getM_isNetworkError());
    }
}

// Replies that do not answer their request: each is a failed answer, with the notice shown, and those that cannot
// be read also raise the network error. A header that promises more than a reply can hold is refused unread: the
// unpacker would otherwise ask for hundreds of gigabytes.
TEST_F(RequestsOnTheWire, RepliesThatDoNotAnswerTheirRequestAreFailedAnswers) {
    struct Case {
        const char* what;
        server::ReplyFault fault;
        bool unreadable;
    };
    using server::ReplyFault;
    const Case cases[] = {
        {"an array header of 4 294 967 295 elements", ReplyFault::replacedBody(std::string("\xdd\xff\xff\xff\xff", 5)),
         true},
        {"a map header of as many pairs", ReplyFault::replacedBody(std::string("\xdf\xff\xff\xff\xff", 5)), true},
        {"a reply map holding such an array",
         ReplyFault::replacedBody(std::string("\x81\xa4mode\xdd\xff\xff\xff\xff", 11)), true},
        {"a byte that starts no object", ReplyFault::replacedBody("\xc1"), true},
        {"another procedure's word", ReplyFault::otherWord("mmylist"), false},
        {"an unknown word", ReplyFault::otherWord("nosuchword"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PivGameData::removesharedData();
        PopupManager::sharedManager()->removeAllPopupWindow();
        server().faults().breakReply(server::Service::Game, "chktime", c.fault, 1);
        sendKeyValue({{"mode", "chktime"}});
        ASSERT_TRUE(eventually([] { return PVSsl::sharedPVSsl()->pending() == 1; }));
        PVSsl::sharedPVSsl()->pooling();
        EXPECT_EQ(PivGameData::sharedData()->getM_isNetworkError(), c.unreadable);
        EXPECT_EQ(PopupManager::sharedManager()->stackSize(), 1u) << "the notice, once";
        EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), 19u);
        EXPECT_FALSE(m_log.contains("callBackMyMtrlLoad")) << "the other word's handler ran";
    }
    PopupManager::sharedManager()->removeAllPopupWindow();
}

TEST_F(RequestsOnTheWire, RepliesBeyondTheirLimitArriveCutAndAreBroken) {
    server().stop();
    // "gblist" answers with a text of the length asked for in "rid".
    server().gameProcedures().replace(
        "gblist", {.handler = [](const server::GameRequest& request, auto&) {
            return server::GameReply::ok(std::string(std::stoul(*request.find("rid")), 'x'));
        }});
    server().start();
    ServerSettings::setGameBaseUrl(server().gameBaseUrl());
    struct Case {
        const char* length;
        bool broken;
    };
    for (const Case& c : {Case{"100000", false}, Case{"150000", true}}) {
        SCOPED_TRACE(c.length);
        PivGameData::removesharedData();
        WZUserData::sharedWZUserData()->setSocialID(c.length);
        PivSendData::callInbox();
        ASSERT_TRUE(eventually([] { return PVSsl::sharedPVSsl()->pending() == 1; }));
        PVSsl::sharedPVSsl()->pooling();
        EXPECT_EQ(PivGameData::sharedData()->getM_isNetworkError(), c.broken);
    }
}

TEST_F(RequestsOnTheWire, FullRingMakesTheInsertingThreadPostTheOldestItself) {
    PVCurl& worker = *PVCurl::sharedPVCurl();
    // Nobody polls: fifteen replies fill the reply queue, and the worker waits with the sixteenth.
    for (std::size_t i = 0; i < PVSsl::kSlots; ++i) sendKeyValue({{"mode", "chktime"}});
    ASSERT_TRUE(eventually([] { return PVSsl::sharedPVSsl()->pending() == PVSsl::kSlots; }));
    sendKeyValue({{"mode", "getsystemalert"}});
    ASSERT_TRUE(waitForRequests(PVSsl::kSlots + 1));

    int queued = 0;
    for (std::size_t i = 0; i < PVCurl::kRingRecords; ++i) queued += worker.requestToSeverAsync(0, "data=", this);
    EXPECT_EQ(queued, static_cast<int>(PVCurl::kRingRecords)) << "all 300 pending records fit";
    // The 301st: this thread posts the oldest pending record itself before it queues the new one, and does not
    // wait for the full reply queue, which only it could empty.
    EXPECT_EQ(worker.requestToSeverAsync(0, "data=", this), 0);
    EXPECT_EQ(requests().size(), PVSsl::kSlots + 2);

    // Everything is posted in the end, each reply handled on this thread.
    const std::size_t all = PVSsl::kSlots + 1 + PVCurl::kRingRecords + 1;
    std::size_t handled = 0;
    ASSERT_TRUE(eventually(
        [&] {
            if (PVSsl::sharedPVSsl()->pending() > 0) {
                PVSsl::sharedPVSsl()->pooling();
                ++handled;
            }
            return handled == all;
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(requests().size(), all);
}

TEST_F(RequestsOnTheWire, ServerThatCannotBeReachedQueuesNoReply) {
    server().stop();
    engine::Clock::useSimulatedClock(1'800'000'000);
    sendKeyValue({{"mode", "chktime"}});
    // Once the first attempt is under way, game time goes on a second at a time, each step once the worker waits on
    // the clock, until the worker gives up: four attempts, each retry at least six seconds after the one before.
    ASSERT_TRUE(eventually([&] { return m_log.contains(">> url = "); }));
    double waited = 0;
    // A loaded machine can leave the worker behind the steps, so the steps go on until it gives up (bounded in
    // real time), with a breath between them for the worker's thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!m_log.contains("CURLE_COULDNT_CONNECT") && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(engine::WorkTracker::shared().waitUntilIdle(20));
        engine::advanceSimulatedTime(1);
        waited += 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(eventually([&] { return m_log.contains("CURLE_COULDNT_CONNECT"); }));
    EXPECT_GE(waited, 18);
    EXPECT_TRUE(m_log.contains("nCntRetry = 2"));
    EXPECT_FALSE(m_log.contains("nCntRetry = 3"));
    EXPECT_EQ(PVSsl::sharedPVSsl()->pending(), 0u);
    engine::Clock::useRealClock();
    server().start();
}

}  // namespace
