// The order question of a friend's shop and the cards of the received orders, drawn from the game's own pictures:
// each is shot into the build folder ("ui-screenshots") for a look and checked with the journeys' layout check.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../ui/ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderMessage.h"
#include "shopscene/GameScene.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"

namespace {

using journey::ScreenItem;

class OrderWindowsScreens : public uitest::PackagedShopTest {
protected:
    // The first label on the screen whose text begins so.
    static std::optional<ScreenItem> labelStarting(const std::string& start) {
        for (const auto& item : uitest::listScreen())
            if (item.kind == journey::kLabelKind && item.text.starts_with(start)) return item;
        return std::nullopt;
    }
    void expectLaidOut(const std::string& name, const journey::LayoutCheck& check) {
        SCOPED_TRACE(name);
        screenshot(name);
        const auto faults = uitest::layoutFaultsOnScreen(check);
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
    }
    // An order of three pieces of licence 3 (four sets) from player 11, in the state the server lists it.
    static auto orderRecord(int id, const char* state) {
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(id), "OrderID");
        record->setString(state, "OrderState");
        record->setString("3", "LicenseNum");
        record->setString("4", "EA");
        record->setString("11", "OrderUser");
        return record;
    }
    // Shows an order panel as the shop does, in its popup state.
    void addPanel(engine::Node* panel, unsigned state) {
        m_shop->addChild(panel, ShopZOrder::Panel, int(state));
        m_shop->setGamePopupState(state, false, false);
    }
};

// The question names the licence and then the count on a line of its own, both inside the message's box.
TEST_F(OrderWindowsScreens, TheOrderQuestionWritesTheLicenceAndTheCountInsideItsBox) {
    auto* sari = new tFriendInfo();  // the friend manager keeps it
    sari->m_userID = 4243;
    sari->m_nickName = "Sari";
    cFriendManager::sharedFriendManager()->AddMyFriend(sari);
    PivGameData::sharedData()->setCurrentFriendServerID(4243);
    CPannelOrderMessage* message = m_shop->getM_pannelOrderMessage();
    addPanel(message, PopupState::Order);
    message->showOrderMessage(29, "Tas jalanan navy", 0, 1);
    frame(20);  // the window grows to its size
    const auto count = labelStarting("Tas jalanan navy");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text.find("navyMemberikan"), std::string::npos) << count->text;
    expectLaidOut("order_question",
                  {.frame = "popup_main", .onCards = {{count->text, "box"}, {"Sari melakukan pemesanan.", "box"}}});
    message->BackToGamePlay();
}

// An accepted order's card asks for the sewing inside its own card, not under the next; its bonus reads as one
// sentence, both lines from the same edge. The check and both texts keep clear of the card's rim and stitched seam
// (4 points in): the texts 4 points clear of it at the card's sides, the request's last line 5 points above it.
TEST_F(OrderWindowsScreens, AnAcceptedOrdersCardKeepsItsTextsOnIt) {
    engine::Array* received = PivGameData::sharedData()->getM_orderListR();
    for (int id : {1, 2}) {
        auto record = orderRecord(id, "2");
        record->setString("Sari", "NickName");
        received->addObject(record);
    }
    CPannelOrderCheck* panel = m_shop->getM_pannelOrderCheck();
    addPanel(panel, PopupState::OrderManage);
    panel->setOrderList(received);
    panel->showOrderCheck();
    frame(20);  // the panel slides in
    const auto bonus = labelStarting("Terimalah emas dan");
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->text, "Terimalah emas dan experiencepoint 3 kali lipat!");
    expectLaidOut(
        "orders_received_accepted",
        {.frame = "Image_UI/phone/main_back.png",
         .onCards = {{.picture = "Mohon produksi dengan meja jahit!", .card = "box_order", .room = 8, .foot = 9},
                     {.picture = bonus->text, .card = "box_order", .room = 8},
                     {.picture = "check", .card = "box_order", .inTheSeam = true}}});
    panel->BackToGamePlay();
}

// The delivered orders' button holds "Terima semua" inside its rim, the button inside the window's rounded seam. A
// delivery of the largest count, twelve sets, writes its line on one line from the card's left, clear of the
// stitched seam at both sides. The earnings' coin stands 51 points into its card, and the caption before it keeps a
// name's room from the card's side without reaching the coin.
TEST_F(OrderWindowsScreens, TheDeliveredOrdersButtonHoldsItsCaption) {
    engine::Array* placed = PivGameData::sharedData()->getM_orderListO();
    auto record = orderRecord(7, "3");
    record->setString("1", "Confirm");
    record->setString("12", "EA");
    placed->addObject(record);
    CPannelOrderCompleteO* delivered = m_shop->getM_pannelOrderCompleteO();
    addPanel(delivered, PopupState::OrderCompleteO);
    delivered->setOrderList(placed);
    delivered->showOrderReach();
    frame(20);  // the panel slides in
    ASSERT_TRUE(labelStarting("Terima semua"));
    const auto line = labelStarting("Pesanan baju");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "Pesanan baju 12 set sudah tiba");
    std::optional<ScreenItem> card, coin;
    for (const auto& item : uitest::listScreen()) {
        if (!card && item.isNamed("Image_UI/phone/box_order.png")) card = item;
        if (!coin && item.isNamed("Image_UI/phone/gold_s.png")) coin = item;
    }
    ASSERT_TRUE(card && coin);
    EXPECT_NEAR(coin->x + coin->width / 2 - card->x, 51, 0.05f) << "the earnings' coin left its place";
    expectLaidOut("orders_delivered", {.frame = "Image_UI/phone/main_back.png",
                                       .onCards = {{.picture = line->text, .card = "box_order", .room = 6},
                                                   {.picture = "earns", .card = "box_order", .room = 8}},
                                       .apart = {{"earns", "gold_s"}},
                                       .lists = {{"box_order"}}});
    delivered->BackToGamePlay();
}

}  // namespace
