// The collect icons over the hangers: one report per icon after its ring has filled, none once the list is emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "UITestSupport.h"
#include "net/ServerSettings.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/CIconCollecting.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "support/GameServer.h"

namespace {

// Takes collect icons from creation to removal against a local game server. createIconCollecting
// puts an icon in the shared manager, a tap or DoRunCollecting starts its ring, and running frames
// lets it finish and leave the list. The tests judge the outcome by the manager's count and by the
// updatesimul requests the server recorded. The manager is shared state, so each test's teardown
// releases it, and SetUp points ServerSettings at the server before an icon exists.
class CollectingIcon : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_server = std::make_unique<journey::GameServer>();
        ServerSettings::setRequestKey(m_server->requestKey());
        ServerSettings::setGameBaseUrl(m_server->local().gameBaseUrl());
        m_shop = addShopScene();
        m_hanger = engine::Node::create();
        m_hanger->setPosition({300, 200});
        m_shop->addChild(m_hanger.get());
    }
    void TearDown() override {
        // The manager goes before the base fixture is torn down, and the server goes last so that
        // it outlives both.
        CIconCollectingMng::releaseSharedMng();
        PackagedUiTest::TearDown();
        m_server.reset();
    }

    // The newest icon, put on the shop when the scene has no map layer of its own here.
    CIconCollecting* newest() {
        auto& icons = *CIconCollectingMng::sharedMng();
        // Guards the index below: an empty list has no count() - 1.
        if (icons.count() == 0) return nullptr;
        CIconCollecting* icon = icons.iconAt(icons.count() - 1);
        // Only an icon without a parent is added, so repeated calls do not add it twice.
        if (!icon->getParent()) m_shop->addChild(icon);
        return icon;
    }
    // Seconds of play.
    void play(float seconds) { frame(int(seconds * 30) + 2); }

    std::unique_ptr<journey::GameServer> m_server;
    GameScene* m_shop = nullptr;
    engine::RefPtr<engine::Node> m_hanger;
};

TEST_F(CollectingIcon, AnAmountOf0MakesNoIcon) {
    CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, m_hanger.get(), 0, 42);
    EXPECT_EQ(CIconCollectingMng::sharedMng()->count(), 0u);
}

TEST_F(CollectingIcon, IsBuiltFromItsScriptOverTheHanger) {
    CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, m_hanger.get(), 250, 42);
    CIconCollecting* icon = newest();
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->getBackground() && icon->getProgress() && icon->getAnimation());
    EXPECT_EQ(icon->getBackground()->getOpacity(), 0);                  // invisible until tapped
    EXPECT_FLOAT_EQ(icon->getAnimation()->getContentSize().width, 36);  // one of 18 frames
    // Measured from the hanger at (300, 200): 20 to its left, and 200 + 40 - 320 = -80 upward.
    EXPECT_FLOAT_EQ(icon->getPositionX(), 280);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 200 + 40 - 320);
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(CollectingIcon, TwoQuickTapsSendOneReportWithTheStoredHanger) {
    CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, m_hanger.get(), 250, 42);
    CIconCollecting* icon = newest();
    ASSERT_TRUE(icon);
    // The second tap lands while the ring is already running and must not start another
    // collection.
    icon->onTouchBackground();
    icon->onTouchBackground();
    EXPECT_EQ(icon->getBackground()->getOpacity(), 255);
    play(1);
    EXPECT_EQ(CIconCollectingMng::sharedMng()->count(), 1u);  // the ring is still filling
    // 79 frames have now run in all, enough for the ring to fill and the icon to be removed.
    play(1.5f);
    EXPECT_EQ(CIconCollectingMng::sharedMng()->count(), 0u);
    // The request arrives on its own time, so the test waits for it instead of looking once.
    auto report = m_server->waitForRequest("updatesimul", std::chrono::milliseconds(20'000));
    ASSERT_TRUE(report);
    // The amount and the last argument of createIconCollecting must come back as qty and CallType;
    // other pairs and their order are left open.
    server::Pairs expected{{"qty", "250"}, {"CallType", "42"}};
    for (const auto& pair : expected)
        EXPECT_NE(std::find(report->pairs.begin(), report->pairs.end(), pair), report->pairs.end()) << pair.key;
    EXPECT_EQ(m_server->requestsOf("updatesimul").size(), 1u);
}

TEST_F(CollectingIcon, EmptyingTheListWhileTheRingFillsSendsNothing) {
    CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, m_hanger.get(), 250, 42);
    CIconCollecting* icon = newest();
    ASSERT_TRUE(icon);
    icon->onTouchBackground();
    play(0.5f);
    CIconCollectingMng::DeleteIconAll();
    // These 92 frames exceed the 79 that complete a collection in the test above, so a report
    // still pending would have shown up.
    play(3);
    EXPECT_EQ(CIconCollectingMng::sharedMng()->count(), 0u);
    EXPECT_TRUE(m_server->requestsOf("updatesimul").empty());
}

TEST_F(CollectingIcon, AnXpIconRunsOnce) {
    CIconCollectingMng::createIconCollecting(CIconCollectingMng::kXp, m_hanger.get(), 5, 7);
    CIconCollecting* icon = newest();
    ASSERT_TRUE(icon);
    // The return value tells whether this call started the run; the second call finds it under way
    // and gets false.
    EXPECT_TRUE(icon->DoRunCollecting(0));
    EXPECT_FALSE(icon->DoRunCollecting(0));
    play(2.5f);
    EXPECT_EQ(CIconCollectingMng::sharedMng()->count(), 0u);
    EXPECT_TRUE(m_server->requestsOf("updatesimul").empty());  // only money is reported
}

}  // namespace
