// The answers to what the player bought with cash or keys, over a shop scene: they settle the player state even
// when the panel that asked has gone, and every refusal of a box opening lets the box panel's buttons work again.
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <string>

#include "../replies/LoadReplyTestSupport.h"
#include "../replies/ReplyTestSupport.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "replies/PivCallBack.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "rewards/currency/CPannelAddAP.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/popups/PopupManager.h"

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// {"mode": mode, "return": word, "data": {"fitem_cd": code, "gold": gold, "cash": cash}}
replytest::Reply purchase(const std::string& word, int code, long long gold, long long cash) {
    return replytest::reply([&](Packer& out) {
        out.pack_map(3);
        out.pack(std::string("mode"));
        out.pack(std::string("purchasefitem"));
        out.pack(std::string("return"));
        out.pack(word);
        out.pack(std::string("data"));
        out.pack_map(3);
        out.pack(std::string("fitem_cd"));
        out.pack(std::to_string(code));
        out.pack(std::string("gold"));
        out.pack(gold);
        out.pack(std::string("cash"));
        out.pack(cash);
    });
}

replytest::Reply refusal(const std::string& mode, const std::string& word) {
    return replytest::reply([&](Packer& out) {
        out.pack_map(2);
        out.pack(std::string("mode"));
        out.pack(mode);
        out.pack(std::string("return"));
        out.pack(word);
    });
}

class ItemShopReplies : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_shop = addShopScene();
        m_shop->initUI();
    }
    void TearDown() override {
        engine::AutoreleasePool::shared().drain();
        PackagedUiTest::TearDown();
    }
    PivCallBack m_callBack;
    GameScene* m_shop = nullptr;
};

TEST_F(ItemShopReplies, APurchaseAnsweredAfterItsPanelClosedStillSettlesThePlayer) {
    auto* state = PivGameData::sharedData();
    state->setM_APlimit(50);
    state->setM_AP(10);
    // The action-point refill: 50 % of the limit, with no action-point panel on the scene.
    auto refill = purchase("OK", 2, 1'234, 77);
    m_callBack.callBackPurchaseFunctionalItem(&refill.map);
    EXPECT_EQ(state->getM_gold(), 1'234);
    EXPECT_EQ(state->getM_cash(), 77u);
    EXPECT_EQ(state->getM_AP(), 35u);

    // A day of wings with none running, and no wing panel: they run from now.
    state->setM_remainWing(0);
    const auto now = PivUtility::getCurrentTimeSecond();
    auto wings = purchase("OK", 43, 1'234, 62);
    m_callBack.callBackPurchaseFunctionalItem(&wings.map);
    EXPECT_GE(state->getM_remainWing(), now + 86'400);
    EXPECT_LE(state->getM_remainWing(), now + 86'401);
    EXPECT_EQ(state->getM_cash(), 62u);
    // Thirty days more run on from that end.
    const auto end = state->getM_remainWing();
    auto more = purchase("OK", 46, 1'234, 0);
    m_callBack.callBackPurchaseFunctionalItem(&more.map);
    EXPECT_EQ(state->getM_remainWing(), end + 2'592'000);
}

TEST_F(ItemShopReplies, EveryRefusalOfABoxOpeningEndsTheOpening) {
    CPannelMagicBoxItem* panel = m_shop->getM_pannelMagicBoxItem();
    ASSERT_TRUE(panel);
    for (const char* word : {"NOT_ENOUGH_KEY", "INVALID_BOXIDX", "ALL_GET", "A_WORD_OF_NO_KNOWN_MEANING"}) {
        SCOPED_TRACE(word);
        panel->setOpening(true);
        auto answer = refusal("addmagicbox", word);
        m_callBack.callBackAddMagicBox(&answer.map);
        EXPECT_FALSE(panel->isOpening());
    }
}

// A box's prize is told only when the reply names one the game can hold; any other leaves the last prize as it was
// and shows no prize notice.
TEST_F(ItemShopReplies, ABoxPrizeIsTakenOnlyWhenItsNumbersAreCounts) {
    using loadtest::List;
    struct Case {
        List prize;
        bool taken;
        int kind = 9, value = 9, sub = 9;
    };
    const Case cases[] = {
        {List{"1", "500"}, true, 1, 500, 9},
        {List{2, 7, 3}, true, 2, 7, 3},
        {List{"99999999999", "500"}, false},
        {List{"1", "-5"}, false},
        {List{"1", "5x"}, false},
        {List{"1"}, false},
        {List{"2", "7", "4294967297"}, false},
    };
    PivGameData* state = PivGameData::sharedData();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        state->setBoxReward(9, 9, 9);
        PopupManager::sharedManager()->removeAllPopupWindow();
        auto opened = loadtest::ok("addmagicbox", loadtest::Map{{"box_info", c.prize}});
        m_callBack.callBackAddMagicBox(opened.get());
        EXPECT_EQ(PopupManager::sharedManager()->stackSize(), c.taken ? 1u : 0u);
        EXPECT_EQ(state->getM_boxRewardKind(), c.taken ? c.kind : 9);
        EXPECT_EQ(state->getM_boxRewardValue(), c.taken ? c.value : 9);
        EXPECT_EQ(state->getM_boxRewardSub(), c.taken ? c.sub : 9);
    }
    PopupManager::sharedManager()->removeAllPopupWindow();
}

bool shows(const engine::Node& node, const std::string& text) {
    for (const auto& child : node.getChildren()) {
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(child.get()); label && label->getString() == text)
            return true;
        if (shows(*child, text)) return true;
    }
    return false;
}

// The gift box's notice counts the keys this collection brought: the count now held less the count at sign-in.
TEST_F(ItemShopReplies, TheGoldKeyNoticeCountsTheKeysTheGiftBoxBrought) {
    PivGameData* state = PivGameData::sharedData();
    state->setM_keysShown(2);
    state->setM_goldKey(2);
    auto collected = loadtest::ok("savegoldkey", loadtest::Map{{"now_key", 5}});
    m_callBack.callBackSaveGoldKey(collected.get());
    EXPECT_EQ(state->getM_goldKey(), 5);
    const engine::Node* popup = PopupManager::sharedManager()->getCurrentPopupLayer();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shows(*popup, "Kunci emas 3 buah"));
    PopupManager::sharedManager()->removeAllPopupWindow();
}

// A refill the server refused because the points are at their limit takes nothing, says so, and leaves the panel
// ready for the next tap.
TEST_F(ItemShopReplies, ARefillRefusedAtTheLimitSaysSoAndFreesThePanel) {
    auto* state = PivGameData::sharedData();
    state->setM_APlimit(110);
    state->setM_AP(110);
    const auto cashBefore = state->getM_cash();
    m_shop->onStartAddAP();
    auto* panel = dynamic_cast<CPannelAddAP*>(m_shop->getChildByTag(int(PopupState::AddAP)));
    ASSERT_TRUE(panel);
    panel->setTouchLock(true);  // "Ya" was answered
    auto refused = refusal("purchasefitem", "FULL_AP");
    m_callBack.callBackPurchaseFunctionalItem(&refused.map);
    EXPECT_FALSE(panel->isBuying());
    EXPECT_EQ(state->getM_AP(), 110u);
    EXPECT_EQ(state->getM_cash(), cashBefore);
    const engine::Node* popup = PopupManager::sharedManager()->getCurrentPopupLayer();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shows(*popup, "AP sudah penuh. Kancing tidak terpakai."));
    PopupManager::sharedManager()->removeAllPopupWindow();
}

}  // namespace
