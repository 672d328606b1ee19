// The layout a level-up brings, over whatever holds the screen: the window in front goes, the friend-shop bar stays.
// The answer to the layout save ends decoration mode, whatever it says.
#include <gtest/gtest.h>

#include "../shopscene/ShopSceneTestSupport.h"
#include "LoadReplyTestSupport.h"
#include "shopscene/PopupState.h"

namespace {

using namespace loadtest;

class LevelUpLayout : public shoptest::ShopSceneTest {
protected:
    // A confirmed level-up with an empty layout.
    void confirm() {
        auto reply = ok("confirmlevelup", Map{{"user_tmap", List{}}, {"user_fmap", List{}}});
        callBack().callBackConfirmLevelUp(reply.get());
    }
};

constexpr int kQuestionTag = 201;
constexpr int kFriendBarTag = int(PopupState::FriendShopPlaying);

// Each case has a shop of its own: the director keeps the scene it runs first.
class LevelUpOverAFriendsShop : public LevelUpLayout, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelUpOverAFriendsShop, TheQuestionInFrontGoesAndTheBarWithTheHomeButtonStays) {
    const bool question = GetParam();
    GameScene& shop = enterShop();
    shop.addChild(engine::Node::create().get(), 1, kFriendBarTag);
    shop.setGamePopupState(PopupState::FriendShopPlaying, false, false);
    if (question) {
        shop.addChild(engine::Node::create().get(), 1, kQuestionTag);
        shop.setGamePopupState(kQuestionTag, false, false);
    }
    confirm();
    EXPECT_NE(shop.getChildByTag(kFriendBarTag), nullptr) << "the only way home";
    EXPECT_EQ(shop.getChildByTag(kQuestionTag), nullptr) << "a question left behind would answer no more";
}

INSTANTIATE_TEST_SUITE_P(QuestionOrNot, LevelUpOverAFriendsShop, ::testing::Bool());

// The client has left decoration mode when it saves the layout; a refused save must not leave interior mode on, or
// the next opening would find it on and open a dead mode.
class LayoutSaveAnswer : public shoptest::ShopSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LayoutSaveAnswer, EndsInteriorModeSoThatTheNextOpeningWorks) {
    GameScene& shop = enterShop();
    shop.setGameState(GameState::Playing);
    shop.openInteriorMode();
    ASSERT_TRUE(shop.getM_isInteriorMode());
    Reply answer(Map{{"mode", "batchshopdpset"}, {"return", GetParam()}, {"data", Map{{"info", List{}}}}});
    callBack().callBackBatchShopDPSet(answer.get());
    EXPECT_FALSE(shop.getM_isInteriorMode());
    shop.setGameState(GameState::Playing);
    shop.openInteriorMode();
    EXPECT_EQ(shop.getGameState(), GameState::Decoration) << "decoration mode opens again";
}

INSTANTIATE_TEST_SUITE_P(Answers, LayoutSaveAnswer, ::testing::Values("OK", "FAIL"));

}  // namespace
