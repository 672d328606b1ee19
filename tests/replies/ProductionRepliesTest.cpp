// The production answers as they land in the player state when no panel is open: money and level, hearts,
// today's materials and the material inventory, and the keys a reply may leave out.
#include <gtest/gtest.h>

#include "LoadReplyTestSupport.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "production/CmyMtrlInven.h"
#include "shopscene/GameScene.h"
#include "support/LogLines.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;

// Runs the production handlers against known starting values: level 6, 5000 gold, 40 cash, 10
// hearts and an inventory of the test's own. The expected totals below are all reckoned from
// these.
class ProductionReplies : public ::testing::Test {
protected:
    void SetUp() override {
        // The player state is a singleton, so it is dropped before the values are set; otherwise
        // one test's lists and totals would reach the next.
        PivGameData::removesharedData();
        WZUserData::sharedWZUserData()->setServerLevel(6);
        state().setGold(5000);
        state().setCash(40);
        state().setSocialHeart(10);
        // The fixture owns the inventory, and this static outlives it. TearDown therefore sets it
        // back to null before the member is released.
        GameScene::m_myMtrlInven = m_inventory.get();
    }
    void TearDown() override {
        GameScene::m_myMtrlInven = nullptr;
        engine::AutoreleasePool::shared().drain();
    }
    // Fetched anew at each call, because SetUp removes the shared object and a kept reference
    // would dangle.
    PivGameData& state() { return *PivGameData::sharedData(); }
    // Copies today's material codes into plain strings, in list order, so that a whole list can be
    // compared at once. Every entry must be an engine::String.
    std::vector<std::string> today() {
        std::vector<std::string> codes;
        for (const auto& code : *state().getM_todayMtrl())
            codes.push_back(dynamic_cast<engine::String*>(code.get())->text());
        return codes;
    }

    engine::RefPtr<CmyMtrlInven> m_inventory = engine::make<CmyMtrlInven>();
};

TEST_F(ProductionReplies, LearningTakesTheTotalsAndTheLevelButLeavesOutWhatIsNotSent) {
    // The experience comes from the third value of "checklevel" (350), not from "getexp" (20), and
    // the level from the fourth, which lifts 6 to 7.
    auto learnt = loadtest::ok(
        "addlicense", Map{{"cash", 30}, {"gold", 4000}, {"getexp", "20"}, {"checklevel", List{4000, 30, 350, 7}}});
    loadtest::callBack().callBackAddLicense(learnt.get());
    EXPECT_EQ(state().getM_cash(), 30u);
    EXPECT_EQ(state().getM_gold(), 4000);
    EXPECT_EQ(state().getM_Exp(), 350);
    EXPECT_EQ(WZUserData::sharedWZUserData()->getServerLevel(), 7);

    // Without "cash" and "gold" the totals stay; they are never set to -1.
    auto partial = loadtest::ok("addlicense", Map{{"getexp", "5"}, {"checklevel", List{4000, 30, 360, 7}}});
    loadtest::callBack().callBackAddLicense(partial.get());
    EXPECT_EQ(state().getM_cash(), 30u);
    EXPECT_EQ(state().getM_gold(), 4000);
    EXPECT_EQ(state().getM_Exp(), 360);
}

TEST_F(ProductionReplies, ALevelUpSpendsTheHeartsSentAndNoneWhenTheCountIsMissing) {
    // Set first, so that finding it unset afterwards proves the handler cleared it.
    m_inventory->setLvLicense(4);
    // One heart sent takes 10 down to 9. This reply has no "gold" key, so the 5100 can only come
    // from the first value of "checklevel".
    auto levelled = loadtest::ok(
        "mlevelup", Map{{"exp", "12"}, {"new_license", -1}, {"heart", 1}, {"checklevel", List{5100, 40, 400, 6}}});
    loadtest::callBack().callBackMaterialLevelUp(levelled.get());
    EXPECT_EQ(state().getSocialHeart(), 9);
    EXPECT_EQ(state().getM_gold(), 5100);
    EXPECT_FALSE(m_inventory->isLvLicenseSet());

    auto silent = loadtest::ok("mlevelup", Map{{"exp", "12"}, {"new_license", -1}});
    loadtest::callBack().callBackMaterialLevelUp(silent.get());
    EXPECT_EQ(state().getSocialHeart(), 9);

    // Every refusal forgets the chosen licence too.
    m_inventory->setLvLicense(4);
    // A refusal without any "data": the gold stays at the 5100 of the first reply.
    auto refused = Reply(Map{{"mode", "mlevelup"}, {"return", "NOT_ENOUGH_GOLD"}});
    loadtest::callBack().callBackMaterialLevelUp(refused.get());
    EXPECT_FALSE(m_inventory->isLvLicenseSet());
    EXPECT_EQ(state().getM_gold(), 5100);
}

TEST_F(ProductionReplies, ChangedTodaysMaterialsReplaceTheListAndAreMarked) {
    // The codes arrive as integers and are held as texts.
    auto loaded = loadtest::ok("mmylist", Map{{"mlist", List{}}, {"mtoday", List{1, 2, 3}}, {"cleancnt", "2"}});
    loadtest::callBack().callBackMyMtrlLoad(loaded.get());
    EXPECT_EQ(today(), (std::vector<std::string>{"1", "2", "3"}));

    // Here "data" is the new list itself, not a map. It takes the old one's place: three codes
    // remain, not six.
    auto changed = Reply(Map{{"mode", "mpurchase"}, {"return", "INVALID_TODAYMTRL"}, {"data", List{7, 9, 12}}});
    loadtest::callBack().callBackMaterialPurchase(changed.get());
    EXPECT_EQ(today(), (std::vector<std::string>{"7", "9", "12"}));
    EXPECT_EQ(state().getM_mtrlPurchaseList()->count(), 6u);
}

TEST_F(ProductionReplies, FreeMaterialsAreAddedAndAMissingCleaningCountIsNotRead) {
    testsupport::LogLines log;
    auto given = loadtest::ok("mfree", Map{{"mtrl", List{List{"5", "1"}, List{"8", "1"}}}});
    loadtest::callBack().callBackMaterialFree(given.get());
    EXPECT_EQ(m_inventory->countOf(5), 1);
    EXPECT_EQ(m_inventory->countOf(8), 1);
    // The count is read as text: its absence says so as the text getter does.
    EXPECT_TRUE(log.contains(">> getValueObjectPointFromMap: NO_MATCH_FOR_KEY!"));
    EXPECT_FALSE(log.contains(">> getValueIntegerFromMap: NO_MATCH_FOR_KEY!"));
    // Material 5 is added to the one already held, giving 2.
    auto again = loadtest::ok("mfree", Map{{"cleancnt", "3"}, {"mtrl", List{List{"5", "1"}}}});
    loadtest::callBack().callBackMaterialFree(again.get());
    EXPECT_EQ(m_inventory->countOf(5), 2);
    EXPECT_TRUE(log.contains("CleanCount : 3"));
}

}  // namespace
