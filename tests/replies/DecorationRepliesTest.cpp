// The layout a level-up brings, over whatever holds the screen: the window in front goes, the friend-shop bar stays.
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

}  // namespace
