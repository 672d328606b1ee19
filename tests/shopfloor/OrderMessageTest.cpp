// The order question over the game's own pictures, tapped as a player taps it.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "shopfloor/orders/CPannelOrderMessage.h"
#include "shopscene/GameScene.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"

namespace {

// Opens the order question for a friend on a real shop scene, removes that friend from the friend
// manager, then taps the confirm button where it is drawn. It expects no request, a detached panel
// and the popup state back at the friend's shop.
class OrderMessage : public uitest::PackagedUiTest {};

TEST_F(OrderMessage, AConfirmedOrderForAFriendWhoHasLeftMeanwhileSendsNothingAndCloses) {
    GameScene* shop = addShopScene();
    auto* sari = new tFriendInfo();  // the friend manager keeps it
    sari->m_userID = 4243;
    sari->m_nickName = "Sari";
    cFriendManager::sharedFriendManager()->AddMyFriend(sari);
    PivGameData::sharedData()->setCurrentFriendServerID(4243);
    CPannelOrderMessage* message = shop->getM_pannelOrderMessage();
    shop->addChild(message, ShopZOrder::Panel, int(PopupState::Order));
    shop->setGamePopupState(PopupState::Order, false, false);
    message->showOrderMessage(3, "Rok", 2, 1);
    frame();
    engine::Node* confirm = message->confirmButton();
    ASSERT_NE(confirm, nullptr);

    // The friendship ends while the question is up.
    cFriendManager::sharedFriendManager()->delFriendInfoByServerID(4243);
    const engine::Rect box = confirm->boundingBox();
    // The box is in the parent's coordinates, so the parent turns its middle into the world point
    // that the tap needs.
    tap(confirm->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    frame();
    // Sending an order sets the network lock, so an open lock after the tap shows that no request
    // went out.
    EXPECT_FALSE(shop->getNetworkLock()) << "an order was sent";
    EXPECT_EQ(message->getParent(), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::FriendShopPlaying);
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

}  // namespace
