// The order panels as the player sees them: which orders each lists, the order options, the overview's status
// and countdown, and what the answers to the order requests do to the panels.
#include <string>
#include <vector>

#include "../replies/LoadReplyTestSupport.h"
#include "../support/TableFixture.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "quests/CPannelTutorial.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"
#include "shopfloor/orders/CPannelOrderManage.h"
#include "shopfloor/orders/CPannelOrderMessage.h"
#include "shopfloor/orders/OrderCells.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

using loadtest::Map;
using loadtest::Reply;
using Status = CPannelOrderManageDP::Status;

// Feeds hand-built order records and server replies to the order panels and checks their lists,
// the popup state and the shared game data. The countdown, status and option rules are static and
// need no scene; the other tests run on a fixture with a fresh shop scene. There a panel is
// usually added to the scene, put in its popup state, handed its list and then shown, so that
// closing it has both a parent and a state to undo. Replies go through the shared callback object,
// which works on the same order records that the panels list.
engine::RefPtr<engine::Dictionary> order(int id, int state, int confirm = 0, const std::string& finish = "",
                                         int licence = 3, int sets = 4) {
    auto record = engine::Dictionary::create();
    record->setString(std::to_string(id), "OrderID");
    record->setString(std::to_string(state), "OrderState");
    record->setString(std::to_string(confirm), "Confirm");
    // The time under MakeStartTime counts as the moment the order is done: with today at
    // 261228120000, a record with 261228115959 is due and one with 261228120001 has a second left.
    record->setString(finish, "MakeStartTime");
    record->setString(std::to_string(licence), "LicenseNum");
    record->setString(std::to_string(sets), "EA");
    record->setString("11", "OrderUser");
    return record;
}

TEST(OrderOverview, TheCountdownWritesTwoDigitsAndHoursWrapAtADay) {
    // 3725 seconds are 1 x 3600 + 2 x 60 + 5, each part padded to two digits.
    EXPECT_EQ(CPannelOrderManageDP::countdownText(3725), "Sisa 01jam 02menit 05detik");
    // 90000 seconds are 25 hours. The text has no place for days, so a full day drops out and 01
    // is left.
    EXPECT_EQ(CPannelOrderManageDP::countdownText(90000), "Sisa 01jam 00menit 00detik");
    EXPECT_EQ(CPannelOrderManageDP::countdownText(0), "Sisa 00jam 00menit 00detik");
    EXPECT_EQ(CPannelOrderManageDP::countdownText(43199), "Sisa 11jam 59menit 59detik");
    // An order not started yet has no finishing time to count from.
    EXPECT_EQ(CPannelOrderManageDP::remainingOf(""), 0);
    // Seven characters are too short for a twelve-digit time, so this text gives 0 just as an
    // empty one does.
    EXPECT_EQ(CPannelOrderManageDP::remainingOf("2612281"), 0);
}

TEST(OrderOverview, TheStatusFollowsStateConfirmationAndTime) {
    struct Case {
        int state, confirm;
        long long remaining;
        bool finished;
        Status shown;
    };
    // States 1 and 2, and state 3 without confirmation, are ready to send. In state 3 with
    // confirmation 1 the time decides: nothing left means delivered, while 30 seconds left means
    // on its way, or delivered while counting if the finished flag is set. A negative rest counts
    // as delivered too. Confirmation 3 and state 4 show nothing.
    const Case cases[] = {
        {1, 0, 100, false, Status::ReadyToSend}, {2, 1, 0, false, Status::ReadyToSend},
        {3, 0, 0, false, Status::ReadyToSend},   {3, 1, 0, false, Status::Delivered},
        {3, 2, -5, false, Status::Delivered},    {3, 1, 30, true, Status::DeliveredWhileCounting},
        {3, 1, 30, false, Status::OnItsWay},     {3, 3, 30, false, Status::Nothing},
        {4, 1, 0, false, Status::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPannelOrderManageDP::statusOf(c.state, c.confirm, c.remaining, c.finished), c.shown)
            << c.state << " " << c.confirm << " " << c.remaining;
}

TEST(OrderOptions, CountsByBuyTypeTimesByOptionAndEarningsByLicenceType) {
    // Buy type 2 gives twice the count of type 1 at the same option, such as 10 against 5 at
    // option 1. The hours depend on the option alone.
    const int gold[] = {4, 5, 6}, cash[] = {8, 10, 12}, hours[] = {4, 8, 12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CPannelOrderDP::optionCount(1, i), gold[i]);
        EXPECT_EQ(CPannelOrderDP::optionCount(2, i), cash[i]);
        EXPECT_EQ(PivGameData::getOrderManageTime(i), hours[i]);
    }
    // Gold and experience use the same factor, 5 for licence type 1 and 3 for type 0: 4 x 100 x 5
    // = 2000 gold here, and 4 x 100 x 3 = 1200 below.
    EXPECT_EQ(CPannelOrderDP::optionGold(4, 100, 1), 2000);
    EXPECT_EQ(CPannelOrderDP::optionExp(4, 10, 1), 200);
    EXPECT_EQ(CPannelOrderDP::optionGold(4, 100, 0), 1200);
    EXPECT_EQ(CPannelOrderDP::optionExp(4, 10, 0), 120);
}

// Gives each test a shop scene of its own on top of the table fixture, and signs the player in
// under a number that differs from the player 11 whom order() writes into its records.
class OrderPanels : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        scene = addShopScene();
        WZUserData::sharedWZUserData()->setServerID(7);
    }
    // The pool is drained before the base tears down, so that objects waiting in it are released
    // while the base fixture's setup still stands.
    void TearDown() override {
        engine::AutoreleasePool::shared().drain();
        TableTest::TearDown();
    }
    static PivCallBack& callBack() { return loadtest::callBack(); }
    // A plain pointer that holds no reference of its own; SetUp fills it for each test.
    GameScene* scene = nullptr;
};

// Until a licence's icon has come its loading mark stands in for it, at the height that the card gives the mark.
TEST_F(OrderPanels, ALicenceIconWaitsForItsDownloadAtTheMarksHeight) {
    auto card = engine::make<engine::Node>();
    card->setContentSize({156, 234});
    // The braces give two heights, 155 for the icon and 150 for the mark. As the icon has not
    // come, the mark's height is used, and half of the card's width of 156 gives the x of 78.
    const auto waiting = orders::licenceIcon(*card, 3, {155, 150}, nullptr, {});
    EXPECT_EQ(waiting->getPosition(), (engine::Point{78, 150}));
    // A single height serves the icon and the mark alike, so the mark now stands at 155.
    EXPECT_EQ(orders::licenceIcon(*card, 3, 155, nullptr, {})->getPosition(), (engine::Point{78, 155}));
}

TEST_F(OrderPanels, TheOrderPanelSortsByTypeLevelAndNumberAndKeepsOddKindsUnderTheFirstTab) {
    auto records = engine::Array::create();
    auto add = [&](int licence, int kind, int lcType, int level) {
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(licence), "LicenseNum");
        record->setString(std::to_string(kind), "Kind");
        record->setString(std::to_string(lcType), "lcType");
        record->setString(std::to_string(level), "Level");
        records->addObject(record);
    };
    add(4, 1, 0, 2);
    add(9, 1, 0, 2);
    add(2, 7, 1, 1);
    add(5, 0, 0, 3);
    CPannelOrder* panel = scene->getM_pannelOrder();
    panel->setOrderList(records.get());
    std::vector<int> all;
    for (const auto& record : panel->kindList(0)) all.push_back(PivUtility::valueForKeyInt("LicenseNum", record.get()));
    // The higher type goes first, then the higher level, then the higher licence number. Licence 2
    // leads by its type 1 in spite of level 1, licence 5 follows with level 3, and 9 goes before 4
    // because both have type 0 and level 2.
    EXPECT_EQ(all, (std::vector<int>{2, 5, 9, 4}));
    // Licences 4 and 9 are of kind 1. Kinds 0 and 7 match no tab of their own, so licences 5 and 2
    // are found under tab 0 alone.
    EXPECT_EQ(panel->kindList(1).size(), 2u);
    for (int kind = 2; kind < CPannelOrder::kKinds; ++kind) EXPECT_TRUE(panel->kindList(kind).empty()) << kind;
}

TEST_F(OrderPanels, ARefusedOrEmptyLicenceListStillSlidesTheOrderPanelIn) {
    for (const char* answer : {"ACCEPT_LIMIT", "OK"}) {
        CPannelOrder* panel = scene->getM_pannelOrder();
        scene->addChild(panel, ShopZOrder::Panel, int(PopupState::FriendOrder));
        scene->setGamePopupState(PopupState::FriendOrder, false, false);
        panel->OrderSprites();
        Reply reply(Map{{"mode", "orderablelicenses"}, {"return", answer}, {"data", loadtest::List{}}});
        callBack().callBackOrderable(reply.get());
        // The panel has to come in even with nothing to list, because its close button is the
        // player's way out of the FriendOrder state.
        EXPECT_TRUE(panel->isShown()) << answer;
        EXPECT_TRUE(panel->kindList(0).empty());
        panel->BackToGamePlay();  // the close button works
        EXPECT_EQ(scene->getGamePopupState(), PopupState::FriendShopPlaying);
        // Closing also detaches the panel, which leaves the scene ready for the next round to add
        // it again.
        EXPECT_EQ(panel->getParent(), nullptr);
    }
}

TEST_F(OrderPanels, ReceivedOrdersListWaitingOnesAndAnAnswerChangesOnlyTheLockedOrder) {
    engine::Array* received = state().getM_orderListR();
    received->addObject(order(1, 1));
    received->addObject(order(2, 3));
    received->addObject(order(3, 1));
    CPannelOrderCheck* panel = scene->getM_pannelOrderCheck();
    scene->addChild(panel, ShopZOrder::Panel, int(PopupState::OrderManage));
    scene->setGamePopupState(PopupState::OrderManage, false, false);
    panel->setOrderList(received);
    panel->showOrderCheck();
    // Orders 1 and 3 are in state 1 and wait for an answer; order 2 in state 3 is filtered out.
    // The second card therefore belongs to order 3, which is at index 2 of the received array.
    ASSERT_EQ(panel->FilterOrderList().size(), 2u);
    ASSERT_EQ(panel->getScroller()->getItemCount(), 2);
    EXPECT_EQ(panel->emptyLabel(), nullptr);

    // Order 1 is accepted; while the answer is on its way a press on order 3 neither sends nor moves the lock,
    // so the answer changes order 1 and its own card.
    panel->onCellButton(*panel->cellAt(0), CPannelOrderCheckDP::kAccept);
    EXPECT_EQ(panel->getLockedOrder(), 1);
    EXPECT_TRUE(scene->getNetworkLock());
    // The network lock is opened by hand so that only the order lock can stop the next press. It
    // also lets a request show itself, since sending would set the lock again.
    scene->setNetworkLock(false);
    panel->onCellButton(*panel->cellAt(1), CPannelOrderCheckDP::kRefuse);
    EXPECT_FALSE(scene->getNetworkLock()) << "a second answer was sent";
    EXPECT_EQ(panel->getLockedOrder(), 1);
    // The reply names no order, so the locked number is the only link to the record it is about.
    // Order 1 goes from state 1 to 2, and order 3 stays in state 1.
    Reply taken(Map{{"mode", "receiveorder"}, {"return", "OK"}});
    callBack().callBackAcceptOrder(taken.get());
    EXPECT_FALSE(panel->isLocked());
    EXPECT_EQ(received->at<engine::Dictionary>(0)->valueForKey("OrderState"), "2");
    EXPECT_EQ(received->at<engine::Dictionary>(2)->valueForKey("OrderState"), "1");
    // An accepted order stays listed, so the two cards keep their orders and their places.
    EXPECT_EQ(panel->cellAt(0)->getOrderID(), 1);
    EXPECT_EQ(panel->cellAt(1)->getOrderID(), 3);
    // Order 1 is put back to waiting by hand, so that the refusal below can be seen to leave state
    // 1 alone.
    received->at<engine::Dictionary>(0)->setString("1", "OrderState");

    // The order is locked directly here, without a press on its card, since only the handling of
    // the reply matters.
    panel->LockOrder(1);
    Reply refused(Map{{"mode", "receiveorder"}, {"return", "ACCEPT_LIMIT"}});
    callBack().callBackAcceptOrder(refused.get());
    // A refusal frees the lock as a success does; otherwise no other order could be answered after
    // it.
    EXPECT_FALSE(panel->isLocked());
    EXPECT_EQ(received->at<engine::Dictionary>(0)->valueForKey("OrderState"), "1");
    // The refusal is told over the panel, and its OK gives the panel back.
    ASSERT_EQ(PopupManager::sharedManager()->stackSize(), 1u);
    EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), OneButton::OrderLimit);
    PopupManager::sharedManager()->popPopup();
    EXPECT_EQ(scene->getGamePopupState(), PopupState::OrderManage);

    // Locking the later order shows that the locked number picks the record and not its place
    // among the waiting ones: index 2 changes and index 0 does not.
    panel->LockOrder(3);
    Reply accepted(Map{{"mode", "receiveorder"}, {"return", "OK"}});
    callBack().callBackAcceptOrder(accepted.get());
    EXPECT_EQ(received->at<engine::Dictionary>(0)->valueForKey("OrderState"), "1");
    EXPECT_EQ(received->at<engine::Dictionary>(2)->valueForKey("OrderState"), "2");

    panel->LockOrder(1);
    Reply gone(Map{{"mode", "refuseorder"}, {"return", "OK"}});
    callBack().callBackRefuseOrder(gone.get());
    // Refusing removes the record itself, so the array goes from three to two. Of those left,
    // order 3 in state 2 passes the filter and order 2 in state 3 does not.
    EXPECT_EQ(received->count(), 2u);
    EXPECT_EQ(panel->FilterOrderList().size(), 1u);
}

TEST_F(OrderPanels, InTheTutorialTheGuidesOrderStandsInTheFirstCardTheOneThatAnswers) {
    engine::Array* received = state().getM_orderListR();
    auto friends = order(4, 1);
    // order() writes player 11, whose order is the guide's. Order 4 is given to player 2 to make
    // it a friend's, and it goes into the array first so that array order alone would put it in
    // the first card.
    friends->setString("2", "OrderUser");
    received->addObject(friends);
    received->addObject(order(5, 1));  // the guide's
    scene->setM_isCurrTutorialStep(CPannelOrderCheck::kTutorialStep);
    scene->setM_isTutorialMode(true);
    scene->onStartTutorial();
    ASSERT_NE(scene->getM_isPannelTutorial(), nullptr);
    // The tutorial panel keeps a step of its own beside the scene's. It is set after
    // onStartTutorial, once the panel is known to exist.
    scene->getM_isPannelTutorial()->setM_isTutorialStep(CPannelOrderCheck::kTutorialStep);
    CPannelOrderCheck* panel = scene->getM_pannelOrderCheck();
    scene->addChild(panel, ShopZOrder::Panel, int(PopupState::OrderManage));
    scene->setGamePopupState(PopupState::OrderManage, false, false);
    panel->setOrderList(received);
    panel->showOrderCheck();
    // There are two cards although only the guide's order is listed; the second card holds no
    // order and reports number 0.
    ASSERT_EQ(panel->getScroller()->getItemCount(), 2);
    EXPECT_EQ(panel->cellAt(0)->getOrderID(), 5);
    EXPECT_EQ(panel->cellAt(1)->getOrderID(), 0) << "only the guide's orders are listed in the tutorial";

    // Only the first card answers, and it answers for the guide's order.
    panel->onCellButton(*panel->cellAt(1), CPannelOrderCheckDP::kAccept);
    EXPECT_FALSE(panel->isLocked());
    panel->onCellButton(*panel->cellAt(0), CPannelOrderCheckDP::kAccept);
    EXPECT_EQ(panel->getLockedOrder(), 5);
    EXPECT_TRUE(scene->getNetworkLock());
}

TEST_F(OrderPanels, WithOnlyOrdersBeingSewnTheReceivedPanelSaysThereAreNone) {
    state().getM_orderListR()->addObject(order(5, 3));
    CPannelOrderCheck* panel = scene->getM_pannelOrderCheck();
    scene->setGamePopupState(PopupState::OrderManage, false, false);
    panel->setOrderList(state().getM_orderListR());
    panel->showOrderCheck();
    // State 3 does not pass the filter, so a received list that is not empty can still leave
    // nothing to show, and the label must follow the filtered list.
    ASSERT_NE(panel->emptyLabel(), nullptr);
    EXPECT_EQ(panel->emptyLabel()->getString(), "Tidak ada pesanan dari teman.");
}

TEST_F(OrderPanels, CouriersStandForFinishedOrdersOnly) {
    // Today is fixed to noon so that the finishing times below fall on known sides of it.
    state().setTodayDate(engine::String::create("261228120000").get());
    engine::Array* placed = state().getM_orderListO();
    placed->addObject(order(1, 3, 1, "261228115959", 3, 4));  // due
    placed->addObject(order(2, 3, 1, "261228120001", 3, 5));  // one second to go
    placed->addObject(order(3, 3, 0, "261228110000", 3, 6));  // not sent yet
    // This one is confirmed and past its time, yet state 2 alone keeps it out.
    placed->addObject(order(4, 2, 1, "261228110000", 3, 6));
    CPannelOrderCompleteO* delivered = scene->getM_pannelOrderCompleteO();
    delivered->setOrderList(placed);
    ASSERT_EQ(delivered->keptOrders().size(), 1u);
    // The kept orders are turned into entries of an id and a msg, one for each, so the orders left
    // out above do not appear here either.
    auto ids = delivered->getOrderIDs();
    ASSERT_EQ(ids->count(), 1u);
    EXPECT_EQ(ids->at<engine::Dictionary>(0)->valueForKey("id"), "1");
    EXPECT_EQ(ids->at<engine::Dictionary>(0)->valueForKey("msg"), "none");

    engine::Array* received = state().getM_orderListR();
    received->addObject(order(7, 3, 0));
    received->addObject(order(8, 3, 1));
    received->addObject(order(9, 2, 0));
    CPannelOrderCompleteR* toSend = scene->getM_pannelOrderCompleteR();
    toSend->setOrderList(received);
    // The received side keeps the opposite of the placed side, state 3 without confirmation: order
    // 8 is already confirmed and order 9 is still in state 2.
    ASSERT_EQ(toSend->keptOrders().size(), 1u);
    EXPECT_EQ(toSend->keptOrders()[0]->valueForKey("OrderID"), "7");
}

TEST_F(OrderPanels, TakingDeliveredOrdersPutsTheirClothesOnTheHangersBeforeTheServerAnswers) {
    state().setTodayDate(engine::String::create("261228120000").get());
    auto stocked = engine::Dictionary::create();
    stocked->setString("3", "LicenseNum");
    stocked->setString("2", "EA");
    // The hanger holds this same record, so the test can read the new count from it after the
    // panel has acted.
    scene->getStackHanger()->addObject(stocked);
    engine::Array* placed = state().getM_orderListO();
    // These are orders 14, 15 and 16, all confirmed, an hour past their time and for licence 3,
    // the one already in stock.
    for (int sets : {4, 5, 6}) placed->addObject(order(10 + sets, 3, 1, "261228110000", 3, sets));
    CPannelOrderCompleteO* delivered = scene->getM_pannelOrderCompleteO();
    scene->addChild(delivered, ShopZOrder::Panel, int(PopupState::OrderCompleteO));
    scene->setGamePopupState(PopupState::OrderCompleteO, false, false);
    delivered->setOrderList(placed);
    delivered->showOrderReach();
    delivered->onAction();
    // The stock of 2 grows by 4, 5 and 6 sets to 17. No reply has been handed in, so the action
    // itself adds them, and it adds to the existing record of licence 3.
    EXPECT_EQ(stocked->valueForKey("EA"), "17");
    EXPECT_EQ(scene->getGamePopupState(), PopupState::Playing);
    EXPECT_EQ(delivered->getParent(), nullptr);
}

TEST_F(OrderPanels, EachRefusalOfAnOrderShowsItsMessageAndSuccessGivesHearts) {
    struct Case {
        const char* word;
        int kind;
        const char* text;
    };
    // Each refusal word has a message kind and text of its own. The last text begins with a space
    // where a name would stand; this test adds no friend to supply one.
    const Case cases[] = {
        {"ACCEPT_LIMIT", CPannelOrderMessage::kFriendLimit, "Jumlah pesanan baju teman melebihi batas maksimum."},
        {"ACTION_LIMIT", CPannelOrderMessage::kOwnLimit, "Jumlah pesanan baju melebihi batas maksimum."},
        {"ALREADY_USED", CPannelOrderMessage::kAlreadyUsed,
         "Pesanan sudah pernah didaftarkan ke lisensi oleh teman lain."},
        {"PERSON_ACCEPT_LIMIT", CPannelOrderMessage::kPersonLimit, " sudah melakukan pemesanan sebelumnya."},
    };
    for (const Case& c : cases) {
        scene->setGamePopupState(PopupState::FriendShopPlaying, false, false);
        Reply reply(Map{{"mode", "saveorder"}, {"return", c.word}});
        callBack().callBackSaveOrder(reply.get());
        CPannelOrderMessage* message = scene->getM_pannelOrderMessage();
        // Nothing in the loop adds the panel, so the callback must both attach it to the scene and
        // set the popup state.
        EXPECT_EQ(scene->getGamePopupState(), PopupState::Order) << c.word;
        EXPECT_EQ(message->getParent(), scene);
        EXPECT_EQ(message->getKind(), c.kind);
        EXPECT_EQ(message->messageText(), c.text);
        message->BackToGamePlay();
        EXPECT_EQ(scene->getGamePopupState(), PopupState::FriendShopPlaying);
    }
    scene->setGamePopupState(PopupState::FriendShopPlaying, false, false);
    // A word outside the table opens no message, and the friend's shop stays as it was.
    Reply other(Map{{"mode", "saveorder"}, {"return", "SOMETHING_ELSE"}});
    callBack().callBackSaveOrder(other.get());
    EXPECT_EQ(scene->getGamePopupState(), PopupState::FriendShopPlaying);

    const int hearts = state().getSocialHeart();
    Reply placed(Map{{"mode", "saveorder"}, {"return", "OK"}, {"data", Map{{"reward", 2}}}});
    callBack().callBackSaveOrder(placed.get());
    // The reward of 2 is added to the hearts and does not replace them, hence the count taken
    // before the reply.
    EXPECT_EQ(state().getSocialHeart(), hearts + 2);
}

TEST_F(OrderPanels, AConfirmationForAVisitedPlayerWhoIsNoFriendClosesAgainAndSendsNothing) {
    // Nothing in this test makes player 4242 a friend, so the question has no friend to address.
    state().setCurrentFriendServerID(4242);
    CPannelOrderMessage* message = scene->getM_pannelOrderMessage();
    scene->addChild(message, ShopZOrder::Panel, int(PopupState::Order));
    scene->setGamePopupState(PopupState::Order, false, false);
    message->showOrderMessage(3, "Rok", 2, 1);
    // Showing the message closes it again at once, without a press, so showOrderMessage must
    // itself undo the popup state and the parent set just above.
    EXPECT_EQ(scene->getGamePopupState(), PopupState::FriendShopPlaying);
    EXPECT_EQ(message->getParent(), nullptr);
    // No confirm button is left either, so there is nothing from which an order could be sent.
    EXPECT_EQ(message->confirmButton(), nullptr);
}

}  // namespace
