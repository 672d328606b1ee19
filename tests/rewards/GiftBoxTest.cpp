// The gift box of the day on the map: in the tutorial and in a friend's shop a tap on it gives nothing, yet it is
// still the box's, so nothing under the box answers it; it is opened once.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "app/PivUtility.h"
#include "rewards/boxes/CPannelMBox.h"
#include "shopscene/GameScene.h"

namespace {

class GiftBox : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_shop = addShopScene();
    }
    GameScene* m_shop = nullptr;
};

TEST_F(GiftBox, InTheTutorialAndAFriendsShopATapOnItIsTakenAndGivesNothing) {
    struct Case {
        const char* where;
        bool tutorial, visiting;
    };
    for (const Case& c : {Case{"the tutorial", true, false}, Case{"a friend's shop", false, true}}) {
        m_shop->setM_isTutorialMode(false);
        m_shop->setM_isVisiting(false);
        CPannelMBox* box = m_shop->getM_pannelMBox();
        box->generateSprites();
        ASSERT_NE(box->getGiftBox(), nullptr) << c.where;
        m_shop->setM_isTutorialMode(c.tutorial);
        m_shop->setM_isVisiting(c.visiting);
        const engine::Rect rect = PivUtility::getRectInMap(box->getGiftBox());
        EXPECT_TRUE(box->tapWithLocation({rect.midX(), rect.midY()})) << c.where;
        EXPECT_NE(box->getGiftBox(), nullptr) << "the box was opened in " << c.where;
        EXPECT_FALSE(box->tapWithLocation({rect.maxX() + 5, rect.maxY() + 5})) << "beside the box";
        box->removeSpriteFromScene();
    }
}

// The box is opened once: a shop entered again (home from a friend's) does not bring it back, while one left
// unopened comes back shown on the floor.
TEST_F(GiftBox, AnOpenedBoxIsNotBuiltAgainAndAnUnopenedOneComesBackShown) {
    CPannelMBox* box = m_shop->getM_pannelMBox();
    box->generateSprites();
    ASSERT_NE(box->getGiftBox(), nullptr);
    box->hideBoxUI();  // the loading screen of a visit
    box->generateSprites();
    ASSERT_NE(box->getGiftBox(), nullptr);
    EXPECT_TRUE(box->getGiftBox()->isVisible());
    EXPECT_EQ(box->getGiftBox()->getParent(), m_shop->getLayerMap());

    const engine::Rect rect = PivUtility::getRectInMap(box->getGiftBox());
    ASSERT_TRUE(box->tapWithLocation({rect.midX(), rect.midY()}));
    EXPECT_EQ(box->getGiftBox(), nullptr);
    box->generateSprites();
    EXPECT_EQ(box->getGiftBox(), nullptr) << "the opened box came back";
}

}  // namespace
