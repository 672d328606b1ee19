// The sign-in chain and the money replies, run on replies as the server packs them, with the requests they send
// seen by a local server.
#include <algorithm>

#include "../net/NetTestSupport.h"
#include "LoadReplyTestSupport.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::ok;
using loadtest::Reply;

class SignInReplies : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        WZUserData::sharedWZUserData()->setSocialID("77");
        WZUserData::sharedWZUserData()->setServerLevel(3);
        callBack().m_bReentry = false;
    }

    PivCallBack& callBack() { return loadtest::callBack(); }
    PivGameData& state() { return *PivGameData::sharedData(); }
    // The mode words of the requests sent so far, once `count` have arrived.
    std::vector<std::string> sentModes(std::size_t count) {
        EXPECT_TRUE(waitForRequests(count));
        std::vector<std::string> modes;
        for (const auto& request : requests()) modes.push_back(request.mode);
        return modes;
    }
    // Lets a request that should not go out have its chance to arrive.
    std::vector<std::string> modesAfterSettling() {
        engine::WorkTracker::shared().waitUntilIdle(20);
        std::vector<std::string> modes;
        for (const auto& request : requests()) modes.push_back(request.mode);
        return modes;
    }
};

using Modes = std::vector<std::string>;

TEST_F(SignInReplies, LoginKeyIsStoredAndInitFollows) {
    auto reply = ok("makeloginkey", Map{{"login_key", "abc123"}});
    callBack().callBackMakeLoginKey(reply.get());
    ASSERT_NE(state().getLoginKey(), nullptr);
    EXPECT_EQ(state().getLoginKey()->text(), "abc123");
    EXPECT_EQ(sentModes(1), Modes{"init"});
    EXPECT_NE(requests()[0].text.find("site_id=77"), std::string::npos);
}

TEST_F(SignInReplies, RefusedLoadStepGivesTheServiceNoticeAndTheChainStops) {
    using Handler = void (PivCallBack::*)(ReplyMap*);
    struct Step {
        const char* mode;
        Handler handler;
        const char* next;  // the request an accepted reply sends
    };
    const Step steps[] = {
        {"makeloginkey", &PivCallBack::callBackMakeLoginKey, "init"},
        {"dtileinfo", &PivCallBack::callBackDefaultTileInfo, "dmapinfo"},
        {"dmapinfo", &PivCallBack::callBackDefaultFurnitureInfo, "uinfo"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mode);
        server().recorder().clear();
        // Some other kind before; the notice of the last step is gone (one on the stack is not shown twice).
        PopupManager::sharedManager()->removeAllPopupWindow();
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::VisitBonus, nullptr);
        Reply reply(Map{{"mode", step.mode}, {"return", "MISSING_SITE_ID"}});
        (callBack().*step.handler)(reply.get());
        EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), 19u);
        const Modes sent = modesAfterSettling();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), step.next), 0);
    }
}

TEST_F(SignInReplies, InitAsksForTimeAndUserOnceWhateverTheReentry) {
    struct Case {
        bool loaded, reentry;
        Modes sent;
    };
    const Case cases[] = {
        {false, false, {"chktime", "uinfo"}},
        {false, true, {"chktime", "uinfo"}},  // the second ask would lay the furniture twice
        {true, true, {"uinfo"}},
        {true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loaded " << c.loaded << " reentry " << c.reentry);
        server().recorder().clear();
        state().setM_isNewUser(c.loaded);
        callBack().m_bReentry = c.reentry;
        auto reply = ok("init", Map{});
        callBack().callBackAppPlayFriendInfo(reply.get());
        EXPECT_FALSE(callBack().m_bReentry);
        EXPECT_EQ(c.sent.empty() ? modesAfterSettling() : sentModes(c.sent.size()), c.sent);
    }
}

TEST_F(SignInReplies, UserRecordThatCannotBuildAShopNeverLeavesTheLoadWaiting) {
    for (const char* word : {"OK", "SERVER_BUSY", "DUPLICATE_SEQ"}) {
        SCOPED_TRACE(word);
        // Some other kind before; the notice of the last step is gone (one on the stack is not shown twice).
        PopupManager::sharedManager()->removeAllPopupWindow();
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::VisitBonus, nullptr);
        Reply reply(Map{{"mode", "uinfo"}, {"return", word}, {"data", Map{{"sdate", "261228120000"}}}});
        callBack().callBackSetUserInfo(reply.get());
        EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), 19u);
        EXPECT_FALSE(state().getM_isNewUser());
    }
}

TEST_F(SignInReplies, ServerTimeAndReturnFromBackgroundSetTheLastVisit) {
    auto time = ok("chktime", Map{{"nowtime", "261228093000"}});
    callBack().callBackGetServerTime(time.get());
    EXPECT_EQ(state().getM_strLastVisitDate()->text(), "261228093000");

    Reply refused(Map{{"mode", "reinit"}, {"return", "DUPLOGIN"}, {"last_vdt", "261229000000"}});
    callBack().callBackAppEnterForeground(refused.get());
    EXPECT_EQ(state().getM_strLastVisitDate()->text(), "261228093000");
    EXPECT_EQ(sentModes(1), Modes{"hangerlist"});

    Reply back(Map{{"mode", "reinit"},
                   {"return", "OK"},
                   {"last_vdt", "261229101500"},
                   {"data", Map{{"exp", "12"}, {"gold", 300}, {"bonus_gold", "5"}}}});
    callBack().callBackAppEnterForeground(back.get());
    EXPECT_EQ(state().getM_strLastVisitDate()->text(), "261229101500");
    EXPECT_EQ(state().getM_BGoundGold(), 300);
    EXPECT_EQ(state().getM_BGoundExp(), 12);
    EXPECT_EQ(state().getM_BGoundBonusGold(), 5);
    EXPECT_EQ(state().getM_BGoundBonusExp(), 0);
    EXPECT_EQ(sentModes(2), (Modes{"hangerlist", "hangerlist"}));
}

TEST_F(SignInReplies, SaleTotalsReplaceTheMoneyAndAHigherLevelConfirmsOnce) {
    auto sale = Reply(Map{{"mode", "updatesimul"},
                          {"return", "OK"},
                          {"Calltype", "5"},
                          {"data", List{"50", "3", "1050", "20", "340", "6", "0"}}});
    callBack().callBackUpdateSimul(sale.get());
    EXPECT_EQ(state().getM_gold(), 1050);
    EXPECT_EQ(state().getM_cash(), 20u);
    EXPECT_EQ(state().getM_Exp(), 340);
    EXPECT_EQ(WZUserData::sharedWZUserData()->getServerLevel(), 6);
    EXPECT_EQ(sentModes(1), Modes{"confirmlevelup"});

    auto same = ok("updatesimul", List{"0", "0", "1100", "20", "350", "6", "0"});
    callBack().callBackUpdateSimul(same.get());
    EXPECT_EQ(state().getM_gold(), 1100);
    EXPECT_EQ(modesAfterSettling(), Modes{"confirmlevelup"});
}

TEST_F(SignInReplies, ActivityAndSewingTotalsWithoutALevelRaiseNothing) {
    auto activity = ok("saveactivity", List{700, 9, 120, nullptr, 4});
    callBack().callBackSaveActivity(activity.get());
    EXPECT_EQ(state().getM_gold(), 700);
    EXPECT_EQ(state().getM_cash(), 9u);
    EXPECT_EQ(state().getM_Exp(), 120);
    EXPECT_EQ(state().getSocialHeart(), 4);

    auto sewing = ok("product", List{"1500", "30", "200"});
    callBack().callBackMakeSave(sewing.get());
    EXPECT_EQ(state().getM_gold(), 1500);
    EXPECT_EQ(state().getM_cash(), 30u);
    EXPECT_EQ(state().getM_Exp(), 200);
    EXPECT_EQ(WZUserData::sharedWZUserData()->getServerLevel(), 3);
    EXPECT_EQ(modesAfterSettling(), Modes{});

    auto refused = Reply(Map{{"mode", "saveactivity"}, {"return", "NOT_OK"}, {"data", List{1, 1, 1, 9, 1}}});
    callBack().callBackSaveActivity(refused.get());
    EXPECT_EQ(state().getM_gold(), 1500);
}

TEST_F(SignInReplies, InboxKeepsOnlyUnreadLettersAndIsRebuiltEachTime) {
    auto letters = ok("gblist", Map{{"li", List{Map{{"r", 0}, {"msg", "1,hai"}}, Map{{"r", 1}}, Map{{"r", 0}}}}});
    callBack().callBackInbox(letters.get());
    ASSERT_NE(state().getM_inboxList(), nullptr);
    ASSERT_EQ(state().getM_inboxList()->count(), 2u);
    EXPECT_EQ(state().getM_inboxList()->at<engine::Dictionary>(0)->valueForKey("msg"), "1,hai");
    auto none = ok("gblist", Map{{"li", List{}}});
    callBack().callBackInbox(none.get());
    EXPECT_EQ(state().getM_inboxList()->count(), 0u);
}

TEST_F(SignInReplies, DaysPlayedAreStoredAndTheTakenBonusGivesThePlayBack) {
    auto taken = ok("dailycnt", List{12, 1});
    callBack().callBackGameJoinDays(taken.get());
    EXPECT_EQ(state().getM_nDailyBonusCombo(), 12);
    auto rewards = ok("rewarddaily", List{"4", "3"});
    const unsigned cash = state().getM_cash();
    callBack().callBackMyDailyBonus(rewards.get());
    EXPECT_EQ(state().getM_cash(), cash + 3);
    auto other = ok("rewarddaily", List{"2", "3"});
    callBack().callBackMyDailyBonus(other.get());
    EXPECT_EQ(state().getM_cash(), cash + 3);
}

}  // namespace
