// The daily bonus as the shop asks the server for it: once a day, however many start-of-day windows close after
// the shop has loaded and ask again.
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {

using nettest::eventually;

class DailyBonusRequest : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        WZUserData::sharedWZUserData()->setServerID(42);
        engine::Director::shared().runWithScene(m_scene);
        m_shop = engine::make<GameScene>();
        m_scene->addChild(m_shop.get(), 0, SceneTag::ShopScene);
    }
    void TearDown() override {
        ServerTest::TearDown();
        m_shop = nullptr;
        engine::Director::shared().reset();
    }
    std::size_t joinDaysRequests() {
        std::size_t count = 0;
        for (const auto& request : requests()) count += request.mode == "dailycnt" ? 1 : 0;
        return count;
    }

    engine::RefPtr<engine::Scene> m_scene = engine::Scene::create();
    engine::RefPtr<GameScene> m_shop;
};

TEST_F(DailyBonusRequest, TheFirstCheckOfANewDayAsksOnceAndLaterChecksAskNothing) {
    PivGameData* data = PivGameData::sharedData();
    data->setM_isJoinDaysCheck(true);
    ASSERT_EQ(PivUtility::getGamePopupState(), int(PopupState::Playing));
    EXPECT_TRUE(data->checkDailyBonus());
    ASSERT_TRUE(eventually([&] {
        PVSsl::sharedPVSsl()->pooling();
        return joinDaysRequests() == 1;
    }));
    // The card was left with "Terima lain waktu"; a level-up window closes, then the licence book.
    for (int window = 0; window < 2; ++window) {
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
        EXPECT_FALSE(data->checkDailyBonus()) << window;
    }
    // One more request behind them, so that a second "dailycnt" would have arrived by now.
    PivSendData::callGetServerTime();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(joinDaysRequests(), 1u);
}

}  // namespace
