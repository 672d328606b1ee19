// The lives of the two player records: the game state starts afresh after every play, the profile survives it.
#include "AppTestSupport.h"
#include "app/PivUtility.h"

namespace {

using apptest::FrameTest;

std::vector<std::string> textsOf(const engine::Array& list) {
    std::vector<std::string> texts;
    for (const auto& object : list) texts.push_back(dynamic_cast<const engine::String&>(*object).text());
    return texts;
}

using PlayerRecords = FrameTest;

TEST_F(PlayerRecords, AFreshGameStateHoldsTheStartingValues) {
    const PivGameData& fresh = state();
    EXPECT_EQ(fresh.getM_AP(), 100u);
    EXPECT_EQ(fresh.getM_APlimit(), 1u);  // not computed yet
    EXPECT_EQ(fresh.getM_hangerCapacity(), 40);
    EXPECT_EQ(fresh.getM_goldKeyLimit(), 5);
    EXPECT_EQ(
        fresh.getM_slotSewing() + fresh.getM_slotHanger() + fresh.getM_slotDressRoom() + fresh.getM_slotMannequin(), 4);
    EXPECT_DOUBLE_EQ(fresh.getM_createClientTime(), 10.0);
    EXPECT_EQ(fresh.getM_nextAmountNoticeTime(), 30000);
    EXPECT_EQ(fresh.getUserOSType(), 2);
    EXPECT_EQ(fresh.getTodayDate()->text(), "0");
    EXPECT_EQ(fresh.getClientInfo(0), "0");
    EXPECT_EQ(fresh.getClientInfo(PivGameData::kClientInfoLines - 1), "0");
    EXPECT_TRUE(fresh.getM_isFirstUserInfo());
    EXPECT_TRUE(fresh.getM_isJoinDaysCheck());
    EXPECT_TRUE(fresh.getM_isQuestDataRequest());  // the shop asks for its quests once it has loaded
    EXPECT_EQ(state().getCurrentFriendSocialID(), "0");
    EXPECT_EQ(textsOf(*fresh.getM_arrProbabilityA()),
              (std::vector<std::string>{"0.100000", "0.100000", "0.800000", "0.100000", "0.100000"}));
    EXPECT_EQ(textsOf(*fresh.getM_arrProbabilityB()),
              (std::vector<std::string>{"0.100000", "0.100000", "0.200000", "0.100000", "0.100000"}));
}

TEST_F(PlayerRecords, LeavingThePlayEndsTheGameStateButNotTheProfile) {
    auto* profile = WZUserData::sharedWZUserData();
    profile->setServerLevel(12);
    profile->setServerNickName("Rina");
    state().setGold(777);
    state().SetCurrentFriendSocialLongLongID(9'000'000'001);
    state().setM_isBackToMenu(true);
    engine::RefPtr<engine::Array> orders = state().getM_orderListR();
    orders->addObject(engine::String::create("order"));
    const engine::RefPtr<PivGameData> before = PivGameData::sharedData();  // kept alive to tell the two apart
    EXPECT_EQ(state().getCurrentFriendSocialID(), "9000000001");

    PivGameData::removesharedData();
    EXPECT_EQ(orders->count(), 0u);  // the lists are emptied as the record goes

    const PivGameData* after = PivGameData::sharedData();
    EXPECT_NE(after, before.get());
    EXPECT_EQ(after->getM_gold(), 0);
    EXPECT_FALSE(after->getM_isBackToMenu());
    EXPECT_EQ(state().getCurrentFriendSocialID(), "0");
    EXPECT_EQ(profile->getServerLevel(), 12);
    EXPECT_EQ(profile->getServerNickName(), "Rina");
    profile->setServerNickName("");
}

TEST_F(PlayerRecords, TheSocialIdIsAlsoKeptInTheUserDefaults) {
    auto* profile = WZUserData::sharedWZUserData();
    profile->setSocialID("-42");
    EXPECT_EQ(profile->getSocialID(), "-42");
    EXPECT_EQ(engine::UserDefault::shared().getStringForKey("client_user_social_id", ""), "-42");
    profile->setSocialID("");
}

TEST_F(PlayerRecords, TextFieldsKeepTheirOwnStrings) {
    state().getM_strConfigData("config-1");  // despite its name, a setter
    EXPECT_EQ(state().getM_strConfigText()->text(), "config-1");

    auto freeItem = engine::String::create("free-1");
    state().setM_getFreeItemString(freeItem);
    freeItem->assign("changed by the reply");
    EXPECT_EQ(state().getM_getFreeItemString()->text(), "free-1");  // a copy of the text, not the reply's string

    auto today = engine::String::create("260301120000");
    state().setTodayDate(today);
    EXPECT_EQ(state().getTodayDate(), today.get());  // the today date is the given string itself
}

}  // namespace
