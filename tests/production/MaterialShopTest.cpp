// The material shop over a shop scene with the game's own tables and pictures: prices of today's and other
// materials, the three-entry bucket, what a successful purchase pays, and the counts of the inventory tab.
#include <gtest/gtest.h>

#include "../replies/LoadReplyTestSupport.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/WZUserData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/materials/CPannelMTRLDP.h"
#include "production/materials/GameSceneMTRL.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

// Each test starts at level 1 with 20 cash, materials 1, 2 and 3 as today's, an empty inventory
// and a fresh shop scene. The inventory belongs to the fixture and the scene class only points to
// it.
class MaterialShop : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        // The shared game data goes first, so that cash and today's materials from an earlier test
        // are not carried over; the values below are then set on new data.
        PivGameData::removesharedData();
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        WZUserData::sharedWZUserData()->setServerLevel(1);
        auto today = engine::Array::create();
        for (const char* code : {"1", "2", "3"}) today->addObject(engine::String::create(code));
        PivGameData::sharedData()->setM_todayMtrl(today.get());
        PivGameData::sharedData()->setCash(20);
        // The static pointer is set before the scene is built, so the scene finds an inventory
        // from the start.
        GameScene::m_myMtrlInven = m_inventory.get();
        m_shop = addShopScene();
    }
    void TearDown() override {
        // The static pointer would outlive the fixture that owns the inventory, so it is cleared
        // before the fixture goes.
        GameScene::m_myMtrlInven = nullptr;
        PackagedUiTest::TearDown();
    }
    // Opens the material shop the way the scene does and lets one frame pass. The reference points
    // to an object the scene holds, so use it only while the shop is open.
    GameSceneMTRL& open() {
        m_shop->onStartMetetial();
        frame();
        return *m_shop->getM_isGameSceneMTRL();
    }
    // Fills the static bucket directly with one unit of each code, without taps. It does not
    // report whether a material was taken, so a test has to look at the bucket's count.
    static void bucket(std::initializer_list<int> codes) {
        for (const int code : codes) {
            auto material = engine::make<SmyMtrl>(code, 1);
            GameSceneMTRL::addBuyBucket(material.get());
        }
    }

    engine::RefPtr<CmyMtrlInven> m_inventory = engine::make<CmyMtrlInven>();
    GameScene* m_shop = nullptr;
};

TEST_F(MaterialShop, TodaysMaterialsCostThreeEverywhereAndOthersTheLevelsPrice) {
    GameSceneMTRL& shop = open();
    // Material 2 is one of today's and 20 is not. The second half of the level price is the cash
    // price, and that is what 20 must show.
    EXPECT_EQ(shop.shownCashPrice(2), 3);
    EXPECT_EQ(shop.shownCashPrice(20), shop.levelPrice(1).second);
    shop.onBtnShop();
    ASSERT_TRUE(shop.shopList());
    // The row with code 1 is at index 1 of the shop list. Its text has to agree with the price
    // asked for above, since the two are read in different ways.
    auto* first = dynamic_cast<CPannelMTRLDP*>(shop.shopList()->getItemIdx(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getCode(), 1);
    EXPECT_EQ(first->valueText(), "3");
    screenshot("material-shop");
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(MaterialShop, TheBucketHoldsThreeAndASuccessPaysThreeOrFiveAndDisarmsTheBoxes) {
    GameSceneMTRL& shop = open();
    // Four codes are offered to a bucket of three, so 22 is the one turned away.
    bucket({2, 20, 21, 22});
    ASSERT_EQ(GameSceneMTRL::getBuyBucketList()->count(), 3u);
    GameSceneMTRL::setBuyType(GameSceneMTRL::kBuyCash);
    // The success is called directly, with no server reply, so the currency must be set
    // beforehand.
    shop.MtrlBuySuccess();
    // Material 2 costs the 3 of today's, and 20 and 21 cost 5 each, which leaves 7. Had 22 been
    // paid for as well, only 2 would remain.
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), 20u - 3 - 5 - 5);
    EXPECT_EQ(m_inventory->countOf(2), 1);
    EXPECT_EQ(m_inventory->countOf(22), 0) << "the fourth was never in the bucket";
    EXPECT_EQ(GameSceneMTRL::getBuyBucketList()->count(), 0u);
    EXPECT_EQ(GameSceneMTRL::m_buyType, GameSceneMTRL::kBuyNone);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::OneButtonPopup);

    // An empty bucket pays nothing.
    shop.MtrlBuySuccess();
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), 7u);
}

TEST_F(MaterialShop, TheInventoryTabCountsEachRowsOwnMaterial) {
    // Material 999 is in no catalogue row: it adds no row, and the rows after it keep their own counts.
    for (const auto& [code, count] : {std::pair{5, 2}, std::pair{999, 7}, std::pair{8, 4}}) {
        // The unknown material goes in between the two known ones. If rows took their counts by
        // position in the inventory, the row for material 8 would show the 7 of material 999.
        auto material = engine::make<SmyMtrl>(code, count);
        m_inventory->addMtrl(material.get());
    }
    GameSceneMTRL& shop = open();
    // The bucket is filled before the switch so that its emptying can be seen.
    bucket({20});
    shop.onBtnInven();
    EXPECT_EQ(GameSceneMTRL::getBuyBucketList()->count(), 0u) << "switching to the inventory empties the bucket";
    ASSERT_EQ(shop.inventoryRows()->count(), 2u);
    auto* second = dynamic_cast<CPannelMTRLDP*>(shop.inventoryList()->getItemIdx(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getCode(), 8);
    EXPECT_EQ(second->valueText(), "4 buah");
    // The tab already shown: nothing happens again.
    shop.onBtnInven();
    EXPECT_EQ(shop.currentTab(), GameSceneMTRL::kTabInventory);
}

TEST_F(MaterialShop, AfterEveryRefusalOfAPurchaseTheShopTakesTapsAgainAndCloses) {
    for (const char* word : {"NOT_ENOUGH_CASH", "NOT_ENOUGH_GOLD", "INVALID_TODAYMTRL"}) {
        SCOPED_TRACE(word);
        // Each word starts from the plain playing state, whatever the pass before it left behind.
        m_shop->setGamePopupState(PopupState::Playing, false, false);
        GameSceneMTRL& shop = open();
        frame(5);
        // A box of today's was tapped twice and its purchase confirmed.
        bucket({2});
        GameSceneMTRL::setBuyType(GameSceneMTRL::kBuyCash);
        // The bucket and the currency have to be in place before sending, as in a real confirmed
        // purchase.
        GameSceneMTRL::sendBuyBucketList();
        loadtest::Map refused{{"mode", "mpurchase"}, {"return", word}};
        // Only this refusal carries data: a list of three material codes, 7, 8 and 9, different
        // from the three set at the start.
        if (std::string(word) == "INVALID_TODAYMTRL") refused.emplace_back("data", loadtest::List{7, 8, 9});
        auto reply = loadtest::Reply(refused);
        loadtest::answer(reply);
        frame(3);
        EXPECT_EQ(GameSceneMTRL::getBuyBucketList()->count(), 0u) << "a refused bucket would be paid for again";
        // The player answers "no" to a top-up question, OK to a notice.
        if (auto* question = dynamic_cast<PopupTwoButton*>(m_shop->getChildByTag(ShopChild::TwoButtonPopup))) {
            tapNode(question->getNoButton());
        } else if (PopupManager::sharedManager()->stackSize() > 0) {
            auto* notice = dynamic_cast<PopupOneButton*>(PopupManager::sharedManager()->getCurrentPopupLayer());
            ASSERT_TRUE(notice);
            frame(20);
            tapNode(notice->getOkButton());
        }
        // The material shop must be the active state again with no popup counted as open, and a
        // refusal must leave the 20 cash alone.
        EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Material);
        EXPECT_EQ(shop.getPopupOpen(), 0);
        EXPECT_EQ(PivGameData::sharedData()->getM_cash(), 20u);
        tap({462, 302});
        frame(3);
        EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
        EXPECT_EQ(m_shop->getChildByTag(int(PopupState::Material)), nullptr);
        // A failed EXPECT does not end the test, so a shop still open is closed here to keep one
        // word's failure from spreading to the next.
        if (m_shop->getChildByTag(int(PopupState::Material))) shop.BackToGamePlay();
        frame();
    }
}

}  // namespace
