// The friend model: filling it from the friend list, duplicates, lookups, counts, the views and both orders.
#include <ctime>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "../net/NetTestSupport.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "social/cFriendManager.h"

namespace {

// The manager lives for the process; each test starts from empty lists through a fresh instance of its own.
// The friend list asks the server for more, so a local server answers.
class FriendModel : public nettest::ServerTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(engine::WorkTracker::shared().waitUntilIdle(20));
        ServerTest::TearDown();
    }
    std::vector<std::string> modes() {
        std::vector<std::string> out;
        for (const auto& request : requests()) out.push_back(request.mode);
        return out;
    }

    cFriendManager friends;

    static FriendListReply::Entry friendEntry(const std::string& member, int userId, int level,
                                              const std::string& visit, const std::string& careDay, int exp,
                                              bool favourite = false) {
        return {member,
                std::to_string(userId),
                std::to_string(level),
                "",
                "",
                visit,
                "",
                favourite ? "1" : "0",
                careDay,
                "http://pic/" + member,
                "Nama" + member,
                std::to_string(exp),
                "0",
                "1"};
    }
    // Today as yymmdd in local time, as the server writes days.
    static std::string today() {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        char text[16];
        std::strftime(text, sizeof text, "%y%m%d", &local);
        return text;
    }
    static std::vector<std::string> members(const std::vector<tFriendInfo*>& list) {
        std::vector<std::string> out;
        for (const tFriendInfo* info : list) out.push_back(info->m_memberNo);
        return out;
    }
};

TEST_F(FriendModel, FriendListReplyFillsRecordsAndDailyFlags) {
    friends.AddSocialAppFriendList("Sosmed", "500", "http://social/500");
    FriendListReply reply;
    reply.friends = {
        friendEntry("1004", 1, 1, "0", "0", 0),
        friendEntry("500", 20, 12, today() + "090000", today(), 300, true),  // visited and cared for today
        friendEntry("501", 21, 12, "0", "0", 900),                           // never visited, never cared
        friendEntry("502", 22, 12, "", "0", 0),                              // no time at all
        friendEntry("503", 23, 12, today().substr(0, 4), "0", 0),            // a time cut short
    };
    reply.recommand = {{"600", "30", "9", "http://pic/600", "Saran"}};
    reply.todayinvite = {{"700", "2"}};
    reply.noinvite = {"500"};
    friends.applyFriendListReply(reply);

    ASSERT_EQ(friends.GetSeverFriendList().size(), 6u);
    const tFriendInfo* cared = friends.GetFriendInfoByMemberNo("500");
    ASSERT_TRUE(cared);
    EXPECT_EQ(cared->m_kind, FriendKind::Favourite);
    EXPECT_FALSE(cared->m_isCareAvailable);  // until midnight
    EXPECT_FALSE(cared->m_isVisitReward);
    EXPECT_TRUE(cared->m_isSocialFriend);
    EXPECT_TRUE(cared->m_isBoth);
    const tFriendInfo* never = friends.GetFriendInfoByMemberNo(std::int64_t(501));
    ASSERT_TRUE(never);
    EXPECT_TRUE(never->m_isCareAvailable);
    EXPECT_TRUE(never->m_isVisitReward);
    EXPECT_TRUE(never->m_isCleanTime);
    EXPECT_EQ(never->m_exp, 900);
    // A last visit that is no whole time counts as never.
    for (const char* member : {"502", "503"}) {
        const tFriendInfo* unreadable = friends.GetFriendInfoByMemberNo(member);
        ASSERT_TRUE(unreadable) << member;
        EXPECT_EQ(unreadable->m_lastVisitTime, "0") << member;
        EXPECT_TRUE(unreadable->m_isVisitReward) << member;
        EXPECT_TRUE(unreadable->m_isCleanTime) << member;
    }
    EXPECT_EQ(friends.GetFriendInfoByUserID(30)->m_kind, FriendKind::Recommended);
    EXPECT_TRUE(friends.socialAppList()[0]->m_isInviteBlocked);
    EXPECT_EQ(friends.todayInviteList()[0]->m_inviteCount, 2);
    EXPECT_EQ(friends.GetPicturePath("600"), "http://pic/600");
    EXPECT_EQ(friends.GetPicturePath(std::int64_t(500)), "http://pic/500");  // the game's picture replaced the other
    EXPECT_EQ(friends.getFriendAvailabilityForCare(21), true);
    EXPECT_EQ(friends.getFriendAvailabilityForCare(99), false);

    EXPECT_EQ(members(friends.GetGameFriendList()),
              (std::vector<std::string>{"600", "1004", "500", "501", "502", "503"}));
    EXPECT_EQ(members(friends.GetBookMarkFriendList()), std::vector<std::string>{"500"});
    EXPECT_EQ(members(friends.GetSocialRankFriendList()), std::vector<std::string>{"500"});

    // The messenger player is a game friend already: only the invitations are asked for.
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(modes(), std::vector<std::string>{"invitesuccesslist"});
    friends.AddSocialAppFriendList("Baru", "800", "");
    friends.serverAddFriendsList();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(modes().back(), "addplatformfriends");
    EXPECT_NE(requests().back().text.find(R"(["800"])"), std::string::npos) << requests().back().text;
}

// The rows' numbers are read whole and within what a record holds: a value that is no such number is not taken
// (a row without a user id cannot be visited and is left out), and never wraps.
TEST_F(FriendModel, ImpossibleNumbersInFriendRowsAreNotTaken) {
    FriendListReply reply;
    auto odd = friendEntry("510", 40, 12, "0", "0", 0);
    odd[2] = "61";           // above the last level
    odd[7] = "1x";           // favourite, but not a whole number
    odd[11] = "2147483648";  // experience beyond 32 bits
    odd[12] = "-1";
    odd[13] = "01 ";
    reply.friends = {odd, friendEntry("511", 41, 3, "0", "0", 5)};
    for (const char* id : {"4294967337", "", "41x"}) {
        reply.friends.push_back(friendEntry("512", 0, 3, "0", "0", 5));
        reply.friends.back()[1] = id;
    }
    reply.recommand = {{"600", "-7", "9", "", "Saran"}, {"601", "31", "99999999999", "", "Saran"}};
    reply.todayinvite = {{"700", "4294967298"}};
    friends.applyFriendListReply(reply);

    const tFriendInfo* read = friends.GetFriendInfoByMemberNo("510");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_userID, 40);
    EXPECT_EQ(read->m_level, 0);
    EXPECT_FALSE(read->m_isFavorite);
    EXPECT_EQ(read->m_kind, FriendKind::Friend);
    EXPECT_EQ(read->m_exp, 0);
    EXPECT_FALSE(read->m_isInviteBlocked);
    EXPECT_FALSE(read->m_isBoth);
    EXPECT_EQ(friends.GetFriendInfoByMemberNo("511")->m_level, 3);
    EXPECT_EQ(friends.GetFriendInfoByMemberNo("512"), nullptr) << "a row whose user id is no number";
    EXPECT_EQ(friends.GetFriendInfoByMemberNo("600"), nullptr);
    ASSERT_TRUE(friends.GetFriendInfoByUserID(31));
    EXPECT_EQ(friends.GetFriendInfoByUserID(31)->m_level, 0);
    ASSERT_EQ(friends.todayInviteList().size(), 1u);
    EXPECT_EQ(friends.todayInviteList()[0]->m_inviteCount, 0);
    EXPECT_TRUE(waitForRequests(1));
}

TEST_F(FriendModel, FriendListAnswerFromTheWireReachesTheModel) {
    // The answer as the server packs it: member numbers as 64-bit integers, other numbers as integers or texts.
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> pack(buffer);
    pack.pack_map(2);
    pack.pack(std::string("retCode"));
    pack.pack(131);
    pack.pack(std::string("data"));
    pack.pack_map(4);
    pack.pack(std::string("friends"));
    pack.pack_array(1);
    pack.pack_array(14);
    pack.pack(std::int64_t(123456789012));
    pack.pack(9);
    pack.pack(std::string("14"));
    pack.pack(0);
    pack.pack(0);
    pack.pack(std::string("0"));
    pack.pack(0);
    pack.pack(1);
    pack.pack(0);
    pack.pack(std::string("http://pic/9"));
    pack.pack(std::string("Wulan"));
    pack.pack(420);
    pack.pack(0);
    pack.pack(1);
    pack.pack(std::string("noinvite"));
    pack.pack_array(0);
    pack.pack(std::string("todayinvite"));
    pack.pack_array(0);
    pack.pack(std::string("totalinvitecnt"));
    pack.pack(3);
    const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    ReplyMap reply(handle.get());
    PivCallBackSocial::sharedCallBack()->callBackFriends(&reply);

    cFriendManager* model = cFriendManager::sharedFriendManager();
    const tFriendInfo* wulan = model->GetFriendInfoByMemberNo(std::int64_t(123456789012));
    ASSERT_TRUE(wulan);
    EXPECT_EQ(wulan->m_level, 14);
    EXPECT_EQ(wulan->m_exp, 420);
    EXPECT_EQ(wulan->m_kind, FriendKind::Favourite);
    EXPECT_EQ(model->GetPicturePath("123456789012"), "http://pic/9");
    EXPECT_EQ(WZUserData::sharedWZUserData()->getTodayInvitePersonCount(), 3);
    ASSERT_TRUE(waitForRequests(1));
}

TEST_F(FriendModel, CountLeavesOutTheBuiltInMember) {
    EXPECT_EQ(friends.myFriendCount(), 0);
    auto* builtIn = cFriendManager::initFriendInfo(new tFriendInfo());
    builtIn->m_memberNo = "1004";
    builtIn->m_kind = FriendKind::Friend;
    friends.AddMyFriend(builtIn);
    EXPECT_EQ(friends.myFriendCount(), 0);
    for (int id : {2, 3}) {
        auto* info = new tFriendInfo();
        info->m_userID = id;
        info->m_kind = id == 2 ? FriendKind::Favourite : FriendKind::Recommended;
        friends.AddMyFriend(info);
    }
    EXPECT_EQ(friends.myFriendCount(), 1);

    // A favourite told it is now a plain friend turns into one; nothing is added.
    auto* again = new tFriendInfo();
    again->m_userID = 2;
    again->m_kind = FriendKind::Friend;
    friends.AddMyFriend(again);
    EXPECT_EQ(friends.GetSeverFriendList().size(), 3u);
    EXPECT_EQ(friends.GetFriendInfoByUserID(2)->m_kind, FriendKind::Friend);
    EXPECT_EQ(friends.GetFriendInfoByIndex(3), nullptr);
    EXPECT_EQ(friends.GetFriendInfoByIndex(-1), nullptr);

    // Requests are told apart by member number as a number.
    for (const char* member : {"0042", "42"}) {
        auto* request = new tFriendInfo();
        request->m_memberNo = member;
        request->m_kind = FriendKind::Request;
        friends.AddRequstFriend(request);
    }
    EXPECT_EQ(friends.GetRequestFriendList().size(), 1u);
}

TEST_F(FriendModel, FriendWindowAndRankingOrders) {
    struct Case {
        const char* member;
        const char* visit;
        int level, exp;
    };
    const Case cases[] = {{"9", "260101120000", 30, 5},  {"8", "0", 2, 1},  {"1004", "260101120000", 1, 0},
                          {"7", "260101120000", 30, 50}, {"6", "0", 40, 0}, {"5", "260101120000", 35, 0}};
    std::vector<tFriendInfo*> all;
    for (const Case& c : cases) {
        auto* info = new tFriendInfo();
        info->m_memberNo = c.member;
        info->m_userID = std::atoi(c.member) + 100;
        info->m_lastVisitTime = c.visit;
        info->m_level = c.level;
        info->m_exp = c.exp;
        info->m_kind = FriendKind::Friend;
        friends.AddMyFriend(info);
        all.push_back(info);
    }
    friends.SortFaFriendList();
    EXPECT_EQ(members(friends.GetSeverFriendList()), (std::vector<std::string>{"1004", "6", "8", "5", "7", "9"}));

    PivUtility::friendRankingSorting(&all);
    EXPECT_EQ(members(all), (std::vector<std::string>{"6", "5", "7", "9", "8", "1004"}));
}

}  // namespace
