// What the request builders put on the wire, as the local server reads it back: each builder's pairs in order
// (the key/value form) or its JSON object (the JSON form), for a player whose ids are known.
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "NetTestSupport.h"
#include "app/PivNumber.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "net/PivSendDataCare.h"
#include "net/PivSendDataQuest.h"
#include "net/PivSendDataSocial.h"
#include "quests/QuestData.h"
#include "shopscene/GameScene.h"
#include "social/care/CareRecords.h"

namespace {

using nettest::eventually;
using nettest::readByTheServer;

struct KeyValueCase {
    const char* what;
    std::function<void()> build;
    server::Pairs pairs;  // after "mode" and before the four fixed pairs
};

struct JsonCase {
    const char* what;
    std::function<void()> build;
    const char* page;
    const char* json;  // without the common members "os_gubun", "sNo" and "seq"
};

engine::RefPtr<engine::Array> texts(std::initializer_list<const char*> values) {
    auto list = engine::Array::create();
    for (const char* value : values) list->addObject(engine::String::create(value));
    return list;
}

engine::RefPtr<engine::Array> entries(std::initializer_list<std::initializer_list<const char*>> values) {
    auto list = engine::Array::create();
    for (const auto& entry : values) list->addObject(texts(entry));
    return list;
}

class RequestBuilders : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        WZUserData* profile = WZUserData::sharedWZUserData();
        profile->setSocialID("-7");
        profile->setServerID(42);
        profile->setServerLevel(5);
        profile->setServerNickName("Sari");
        PivGameData* data = PivGameData::sharedData();
        data->setCurrentFriendServerID(77);
        data->setCurrentFriendSocialID("-9");
        data->setM_AP(12);
    }

    // The requests seen by the server since `from`, once `count` more have arrived. The replies are handled
    // meanwhile, a frame's one at a time, since the worker waits while the reply queue is full.
    std::vector<server::RecordedRequest> sent(std::size_t from, std::size_t count) {
        EXPECT_TRUE(eventually([&] {
            PVSsl::sharedPVSsl()->pooling();
            return requests().size() >= from + count;
        }));
        // Handlers may answer a reply with a request of their own: only the first `count` are the test's.
        std::vector<server::RecordedRequest> all = requests();
        const std::size_t begin = std::min(from, all.size());
        const std::size_t end = std::min(begin + count, all.size());
        return {all.begin() + static_cast<long>(begin), all.begin() + static_cast<long>(end)};
    }
};

// "seq" and the other common members are checked once; the cases compare what the builder itself adds.
server::Pairs ownPairs(const server::RecordedRequest& request) {
    server::Pairs pairs(request.pairs.begin(), request.pairs.end());
    if (pairs.size() >= 5) pairs.erase(pairs.end() - 4, pairs.end());
    if (!pairs.empty()) pairs.erase(pairs.begin());
    return pairs;
}

std::string withoutCommonMembers(std::string json) {
    for (const char* member : {R"("os_gubun":"2",)", R"(,"sNo":"-7")"}) {
        if (auto at = json.find(member); at != std::string::npos) json.erase(at, std::string(member).size());
    }
    if (auto at = json.find(R"(,"seq":")"); at != std::string::npos) {
        json.erase(at, json.find('"', at + 8) + 1 - at);
    }
    return json;
}

TEST_F(RequestBuilders, KeyValueBuildersSendTheirPairsInOrder) {
    const KeyValueCase cases[] = {
        {"makeloginkey", [] { PivSendData::callMakeLoginKey(-7'000'000'000LL); }, {{"site_id", "-7000000000"}}},
        {"init", [] { PivSendData::callAppPlayFriendsInfo("-7", "x"); }, {{"site_id", "-7"}, {"friends", "0"}}},
        {"uinfo", [] { PivSendData::callUInfo(); }, {{"site_id", "-7"}}},
        {"reinit", [] { PivSendData::callAppEnterForeground(); }, {{"site_id", "-7"}}},
        {"chktime", [] { PivSendData::callGetServerTime(); }, {}},
        {"setusernm",
         [] { PivSendData::callChangeNickName("Dewi"); },
         {{"site_id", "-7"}, {"user_id", "42"}, {"nickname", "Dewi"}}},
        {"confirmlevelup", [] { PivSendData::callConfirmLevelUp(); }, {{"user_id", "42"}, {"level", "5"}}},
        {"updatetstep", [] { PivSendData::callUpdateTutorialSetp(4); }, {{"user_id", "42"}, {"step", "4"}}},
        {"saveap without a gain", [] { PivSendData::saveAP(false); }, {{"user_id", "42"}, {"ap", "12"}}},
        {"addpopdeco", [] { PivSendData::callAddPopDeco(1); }, {{"user_id", "42"}, {"exp", "1"}, {"resetflag", "1"}}},
        {"addlicense",
         [] { PivSendData::callAddLicense(301, false); },
         {{"user_id", "42"}, {"license_cd", "301"}, {"isfree", "0"}, {"uplevel", "5"}}},
        {"hangerlist of the shown shop", [] { PivSendData::callHangerStackLoad(); }, {{"user_id", "77"}}},
        {"stafflist", [] { PivSendData::callStaffListForSetting(); }, {{"user_id", "77"}}},
        {"hirestaff: a nickname's & cannot add pairs",
         [] { PivSendData::callHireStaff("-11", "Ani&cash=9", 1, 30); },
         {{"user_id", "42"}, {"site_id", "-11"}, {"nickname", "Ani cash=9"}, {"gender", "1"}, {"cash", "30"}}},
        {"inslicsale",
         [] {
             PivSendData::callSlicsale(entries({{"3", "1"}, {"7", "2"}}).get());
         },
         {{"user_id", "42"}, {"sales", "3^1_7^2"}}},
        {"inslicsale of nothing",
         [] { PivSendData::callSlicsale(engine::Array::create().get()); },
         {{"user_id", "42"}}},
        {"orderlist received, any status",
         [] { PivSendData::callOrderListR(0); },
         {{"user_id", "42"}, {"type", "receive"}, {"CallType", "receive"}}},
        {"orderlist received, status 2",
         [] { PivSendData::callOrderListR(2); },
         {{"user_id", "42"}, {"type", "receive"}, {"CallType", "receive"}, {"status", "2"}}},
        {"saveorder without a message",
         [] { PivSendData::callSaveOrder("301", 2, "", 1); },
         {{"ouser_id", "42"}, {"ruser_id", "77"}, {"license_cd", "301"}, {"order_num", "2"}, {"order_type", "1"}}},
        {"saveorder with a message",
         [] { PivSendData::callSaveOrder("301", 2, "cepat", 1); },
         {{"ouser_id", "42"},
          {"ruser_id", "77"},
          {"license_cd", "301"},
          {"order_msg", "cepat"},
          {"order_num", "2"},
          {"order_type", "1"}}},
        {"savefslot, paid", [] { PivSendData::callSaveFSlot(5, false); }, {{"user_id", "42"}, {"fcode", "5"}}},
        {"savefslot, free",
         [] { PivSendData::callSaveFSlot(5, true); },
         {{"user_id", "42"}, {"fcode", "5"}, {"isfree", "1"}}},
        {"mfree",
         [] {
             PivSendData::callMaterialFree(entries({{"1201", "1"}}).get(), 1);
         },
         {{"user_id", "42"}, {"finfo", R"([["1201","1"]])"}, {"type", "1"}}},
        {"mfree daily: the first entry's code and count",
         [] {
             PivSendData::callMaterialFreeDaily(entries({{"1201", "2", "x"}, {"1300", "1"}}).get());
         },
         {{"user_id", "42"}, {"finfo", R"([["1201","2"]])"}}},
        {"expandmap",
         [] {
             PivSendData::callShopExtendMap(0, entries({{"1", "2"}}).get(), engine::Array::create().get());
         },
         {{"user_id", "42"}, {"furniture_map", R"([["1","2"]])"}, {"tile_map", "[]"}, {"typeflag", "0"}}},
        {"gbbatch", [] { PivSendData::callLetterRemove(3); }, {{"site_id", "-7"}, {"ridx", ""}, {"didx", "3"}}},
        {"vset",
         [] { PivSendData::callSaveVisitBonus(2, 15); },
         {{"site_id", "-7"}, {"fsite_id", "-9"}, {"ap", "2"}, {"exp", "15"}}},
        {"getrating of the own shop",
         [] { PivSendData::callShopGrade("42", true); },
         {{"uid", "42"}, {"CallSubType", "MyShop"}}},
        {"getrating of a friend's", [] { PivSendData::callShopGrade("77", false); }, {{"uid", "77"}}},
        {"saveactivity with no login key: an empty one",
         [] { PivSendData::saveActivity(0, 0, 99999, true, 0, 0, 1); },
         {{"user_id", "42"},
          {"site_id", "-7"},
          {"gold", "0"},
          {"cash", "0"},
          {"exp", "0"},
          {"pop_point", "0"},
          {"max_pop_point", std::to_string(PivGameData::sharedData()->getMaxPopularity())},
          {"login_key", ""}}},
    };

    const std::size_t before = requests().size();
    for (const KeyValueCase& c : cases) c.build();
    const auto seen = sent(before, std::size(cases));
    ASSERT_EQ(seen.size(), std::size(cases));
    int seq = seen.front().seq.value_or(0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const KeyValueCase& c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(seen[i].page, "qx_call");
        EXPECT_EQ(ownPairs(seen[i]), c.pairs);
        ASSERT_GE(seen[i].pairs.size(), 5u);
        const server::Pairs tail(seen[i].pairs.end() - 4, seen[i].pairs.end());
        EXPECT_EQ(tail, (server::Pairs{{"os_gubun", "2"},
                                       {"seq", std::to_string(seq + static_cast<int>(i))},
                                       {"dummy", "1004"},
                                       {"dummy", "1004"}}));
        // Read and answered by its procedure; the sender has no shop on this server, which some refuse.
        EXPECT_THAT(seen[i].outcome, testing::AnyOf("OK", "USER_NOT_EXIST")) << seen[i].detail;
    }
}

TEST_F(RequestBuilders, JsonBuildersSendTheirArraysWithTheirTypes) {
    QuestData quest;
    quest.s_quest_type = 1;
    quest.s_episode_num = 0;
    quest.s_quest_no = 3;
    quest.s_quest_read = 1;
    quest.story_quest_count[0] = 2;
    quest.story_quest_count[1] = 0;
    quest.s_reward_type = 1;
    quest.s_reward_value = 500;
    quest.quest_reward_state = 0;
    tProfileCareInfo reward;
    reward.m_userID = 88;

    const JsonCase cases[] = {
        {"friends", [] { PivSendDataSocial::callFriends(); }, "platform", R"({"data":["42","2"],"mode":"friends"})"},
        {"geteventreward without a code", [] { PivSendDataSocial::callEventReward(2, nullptr); }, "platform",
         R"({"data":["42","2"],"mode":"geteventreward"})"},
        {"geteventreward with a code", [] { PivSendDataSocial::callEventReward(2, "K0DE"); }, "platform",
         R"({"data":["42","2","K0DE"],"mode":"geteventreward"})"},
        {"chkdupnick goes plain", [] { PivSendDataSocial::callCreateNickName("Sari"); }, "platformh",
         R"({"data":["-7","Sari"],"mode":"chkdupnick"})"},
        // The plain form is read whole after "data=": a diary text keeps its separators, quotes and percent signs.
        {"saveuserprofile: a diary as typed",
         [] { PivSendDataSocial::callSaveUserProfile(27, 1, "a&b=c&mode=addfriend \"q\" 100%", 12); }, "platformh",
         R"({"data":["42","27","1","a&b=c&mode=addfriend \"q\" 100%","12"],"mode":"saveuserprofile"})"},
        {"qupdate: the quest as integers, twice", [&quest] { PivSendDataQuest::callGameQuestUpdate(&quest); },
         "platform",
         R"({"data":["42",[1,0,3,1,2,0,1,500,0,0]],"mode":"qupdate","rdata2":["42",[1,0,3,1,2,0,1,500,0,0]]})"},
        {"qupdatem: the quests as one list", [&quest] { PivSendDataQuest::callGameQuestUpdateMulti({&quest}); },
         "platform", R"({"data":["42",[[1,0,3,1,2,0,1,500,0,0]]],"mode":"qupdatem"})"},
        {"qstatus", [] { PivSendDataQuest::callGameQuestState(); }, "platform", R"({"data":["42"],"mode":"qstatus"})"},
        {"getcare of the friend's shop", [] { PivSendDataCare::callFriendCareList(); }, "platform",
         R"({"data":["77"],"mode":"getcare"})"},
        {"setcare", [] { PivSendDataCare::callFriendCare(77, 2); }, "platform",
         R"({"data":["42","77"],"mode":"setcare","rdata":["2"]})"},
        {"getcarereward", [&reward] { PivSendDataCare::callHomeCareReward({&reward}); }, "platform",
         R"({"data":["42",["88"]],"mode":"getcarereward"})"},
    };

    const std::size_t before = requests().size();
    for (const JsonCase& c : cases) c.build();
    const auto seen = sent(before, std::size(cases));
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(seen[i].page, cases[i].page);
        EXPECT_EQ(withoutCommonMembers(seen[i].text), cases[i].json);
        EXPECT_TRUE(readByTheServer(seen[i].outcome)) << seen[i].outcome << " " << seen[i].detail;
    }
}

TEST_F(RequestBuilders, BuildersThatDecideNothingIsToBeSentSendNothing) {
    const std::size_t before = requests().size();
    // A stack below its limit holds a gain without exp until a later save flushes it.
    PivGameData::sharedData()->getM_isSaveActivityStack()->removeAllObjects();
    PivSendData::saveActivity(0, 0, 99999, false, 0, 0, 1);
    PivSendDataSocial::callReqInvite("-5", false);
    PivSendDataSocial::callRewardOfferwall(nullptr);
    for (auto* unsent : {&PivSendDataSocial::callFallClean, &PivSendDataSocial::callGetCollectItem,
                         &PivSendDataSocial::callSetCollectItem, &PivSendDataSocial::callExchangeCollectItem,
                         &PivSendDataSocial::callFindAndAddFriends, &PivSendDataSocial::callGetChirpaStoryCount,
                         &PivSendDataSocial::callSetChirpaStoryCount, &PivSendDataSocial::callReviveMaterialShelf,
                         &PivSendDataSocial::callSetReviveMaterialShelf})
        unsent();
    // A decoration batch of three elements with the flag "0" changed nothing, outside the tutorial.
    PivSendData::callBatchShopDPSet(texts({"a", "b", "0"}).get());
    // Then one request that is sent, so that the wait below has something to wait for.
    PivSendData::callGetServerTime();
    const auto seen = sent(before, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, "chktime");
}

// The same builders while a shop scene runs.
class RequestBuildersInTheShop : public RequestBuilders {
protected:
    void SetUp() override {
        RequestBuilders::SetUp();
        engine::Director::shared().runWithScene(m_scene);
        m_shop = engine::make<GameScene>();
        m_scene->addChild(m_shop.get(), 0, SceneTag::ShopScene);
    }
    void TearDown() override {
        RequestBuilders::TearDown();
        m_shop = nullptr;
        engine::Director::shared().reset();
    }

    engine::RefPtr<engine::Scene> m_scene = engine::Scene::create();
    engine::RefPtr<GameScene> m_shop;
};

// The tutorial's layout save goes out whatever the batch holds; without one it carries an empty list.
TEST_F(RequestBuildersInTheShop, ATutorialSaveWithoutABatchSendsAnEmptyOne) {
    m_shop->setM_isTutorialMode(true);
    const std::size_t before = requests().size();
    PivSendData::callBatchShopDPSet(nullptr);
    const auto seen = sent(before, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, "batchshopdpset");
    EXPECT_EQ(ownPairs(seen[0]), (server::Pairs{{"user_id", "42"}, {"batchinfo", "[]"}}));
}

TEST_F(RequestBuilders, HeartsOfMinusOneAreStackedAndSent) {
    const std::size_t before = requests().size();
    PivSendData::callSaveActivityHeart(0, 0, -1, 0, nullptr, 0);
    const auto seen = sent(before, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, "saveactivity");
    const server::Pairs pairs = ownPairs(seen[0]);
    ASSERT_GE(pairs.size(), 5u);
    EXPECT_EQ(pairs[4], (server::Pair{"heart", "-1"}));
}

}  // namespace

TEST_F(RequestBuilders, NeitherTheLoginKeyNorTheRequestKeyIsEverLogged) {
    const std::string loginKey = "LK7f3a9c2e51";
    PivGameData::sharedData()->setLoginKey(engine::String::create(loginKey.c_str()).get());
    const std::size_t before = requests().size();
    PivSendData::saveActivity(0, 0, 99999, true, 0, 0, 1);
    const auto seen = sent(before, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, "saveactivity");
    EXPECT_THAT(seen[0].pairs, testing::Contains(server::Pair{"login_key", loginKey}));
    // The reply is handled too, so that what its handler writes is in the log as well.
    while (PVSsl::sharedPVSsl()->pending() > 0) PVSsl::sharedPVSsl()->pooling();
    EXPECT_FALSE(m_log.contains(loginKey));
    EXPECT_FALSE(m_log.contains(nettest::kTestKey));
    PivGameData::sharedData()->setLoginKey(engine::String::create("").get());
}
