// The running shop and title scenes as the helpers find them, and the popup state that lives on the shop scene.
#include "AppTestSupport.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"

namespace {

using apptest::FrameTest;

class SceneAccess : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::shared().runWithScene(m_scene);
    }
    GameScene* enterShop() {
        auto shop = engine::make<GameScene>();
        m_scene->addChild(shop.get(), 0, SceneTag::ShopScene);
        return shop.get();
    }
    engine::RefPtr<engine::Scene> m_scene = engine::Scene::create();
};

TEST_F(SceneAccess, WithoutAShopThePopupStateReadsZeroAndCannotBeSet) {
    EXPECT_EQ(PivUtility::getGameScene(), nullptr);
    EXPECT_EQ(PivUtility::getGamePopupState(), 0);
    PivUtility::setGamePopupState(int(PopupState::Hanger), true, true);
    EXPECT_EQ(PivUtility::getGamePopupState(), 0);
    EXPECT_FALSE(PivUtility::IsGamePlaying());

    auto title = engine::Layer::create();
    m_scene->addChild(title.get(), 0, SceneTag::TitleLayer);
    EXPECT_EQ(PivUtility::getMenuScene(), title.get());
    EXPECT_EQ(PivUtility::getGameScenePtr(), nullptr);  // a title layer is no shop
}

TEST_F(SceneAccess, EverySetRemembersTheStateBeforeIt) {
    GameScene* shop = enterShop();
    EXPECT_EQ(PivUtility::getGameScenePtr(), shop);
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::Playing));

    PivUtility::setGamePopupState(int(PopupState::Hanger), true, false);
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    EXPECT_EQ(shop->getGameOldPopupState(), PopupState::Hanger);
    // Setting the same state again remembers that state, not the one before it.
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    EXPECT_EQ(shop->getGameOldPopupState(), PopupState::OneButtonPopup);
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::OneButtonPopup));
}

TEST_F(SceneAccess, TheShopPlaysUntilItIsLeft) {
    GameScene* shop = enterShop();
    for (unsigned state : {GameState::FirstFrame, GameState::Loading, GameState::Playing, GameState::Decoration}) {
        shop->setGameState(state);
        EXPECT_TRUE(PivUtility::IsGamePlaying()) << state;
    }
    shop->setGameState(GameState::Leaving);
    EXPECT_FALSE(PivUtility::IsGamePlaying());
}

TEST_F(SceneAccess, TheDailyBonusWaitsForPlayWithoutATutorial) {
    GameScene* shop = enterShop();
    PivUtility::setGamePopupState(int(PopupState::Hanger), false, false);
    EXPECT_FALSE(state().checkDailyBonus());
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);  // handed back to play

    shop->setM_isTutorialModeReady(true);
    EXPECT_FALSE(state().checkDailyBonus());
    shop->setM_isTutorialModeReady(false);

    // Playing, but the join-days reward was taken already today.
    state().setM_isJoinDaysCheck(false);
    EXPECT_FALSE(state().checkDailyBonus());
}

}  // namespace
