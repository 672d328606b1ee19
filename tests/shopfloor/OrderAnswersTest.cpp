// Answers to the order requests on a shop with its HUD and its people: the HUD's incoming-order card and the pay
// for a sent order. Over the game's own pictures and tables, with the local game server listening for what the
// game sends.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "../replies/LoadReplyTestSupport.h"
#include "LocalServers.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "support/GameServer.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

using loadtest::Map;
using loadtest::Reply;

engine::RefPtr<engine::Dictionary> newOrder(const char* id) {
    auto record = engine::Dictionary::create();
    for (const auto& [key, value] : {std::pair{"OrderID", id},
                                     {"OrderState", "1"},
                                     {"LicenseNum", "0"},
                                     {"OrderUser", "11"},
                                     {"NickName", "Nina"},
                                     {"site_id", "1004"}})
        record->setString(value, key);
    return record;
}

class OrderAnswers : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_server = uitest::startLocalServers();
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        WZUserData::sharedWZUserData()->setServerLevel(20);
        GameSceneLicenses::acquireLicenseWithNum(0, 1);
        m_shop = addShopScene();
        m_shop->initUI();
    }
    void TearDown() override {
        PackagedUiTest::TearDown();
        cPivPlistManager::GetInstance().init();
        m_server.reset();
    }
    std::string noticeCount() {
        GameSceneUI* hud = m_shop->getGameUI();
        return hud && hud->orderNoticeCount() ? hud->orderNoticeCount()->getString() : "none";
    }

    std::unique_ptr<journey::GameServer> m_server;
    GameScene* m_shop = nullptr;
};

TEST_F(OrderAnswers, ARefusalOfTheAnswerLeavesTheOrderWaitingIsToldAndDrawsTheNoticeAgain) {
    engine::Array* received = PivGameData::sharedData()->getM_orderListR();
    received->addObject(newOrder("5"));
    received->addObject(newOrder("6"));
    GameSceneUI* hud = m_shop->getGameUI();
    ASSERT_NE(hud, nullptr);
    m_shop->setGamePopupState(PopupState::Playing, false, false);
    hud->showOrderNotice();
    hud->showOrderPopup();
    ASSERT_NE(hud->orderCard(), nullptr);
    ASSERT_EQ(noticeCount(), "2");

    struct Case {
        const char* mode;
        const char* answer;
        std::size_t ordersLeft;
        const char* stateOfTheFirst;
    };
    // Refused, the card's answer changes nothing; taken, it does.
    const Case cases[] = {
        {"refuseorder", "INVALID_ORDER_ID", 2, "1"},
        {"receiveorder", "ACCEPT_LIMIT", 2, "1"},
        {"receiveorder", "OK", 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.answer);
        hud->showOrderPopup();
        ASSERT_NE(hud->orderCard(), nullptr);
        if (std::string_view(c.mode) == "refuseorder")
            hud->onBtnOrderReject(nullptr);
        else
            hud->onBtnOrderAccept(nullptr);
        Reply reply(Map{{"mode", c.mode}, {"return", c.answer}});
        if (std::string_view(c.mode) == "refuseorder")
            loadtest::callBack().callBackRefuseOrder(reply.get());
        else
            loadtest::callBack().callBackAcceptOrder(reply.get());
        EXPECT_EQ(received->count(), c.ordersLeft);
        EXPECT_EQ(received->at<engine::Dictionary>(0)->valueForKey("OrderState"), c.stateOfTheFirst);
        EXPECT_EQ(noticeCount(), "2");
        // A refusal is told; its OK gives the shop back.
        PopupManager* popups = PopupManager::sharedManager();
        if (std::string_view(c.answer) == "OK") {
            EXPECT_EQ(popups->stackSize(), 0u);
            continue;
        }
        ASSERT_EQ(popups->stackSize(), 1u);
        EXPECT_EQ(popups->getLastKind(),
                  std::string_view(c.answer) == "ACCEPT_LIMIT" ? OneButton::OrderLimit : OneButton::TryAgainLater);
        popups->popPopup();
        EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
    }
    // The other order is refused from the card and the server takes it: it leaves the list and the count.
    hud->showOrderPopup();
    ASSERT_NE(hud->orderCard(), nullptr);
    hud->onBtnOrderReject(nullptr);
    Reply gone(Map{{"mode", "refuseorder"}, {"return", "OK"}});
    loadtest::callBack().callBackRefuseOrder(gone.get());
    EXPECT_EQ(received->count(), 1u);
    EXPECT_EQ(noticeCount(), "1");
    EXPECT_TRUE(m_server->waitForRequest("refuseorder"));
}

TEST_F(OrderAnswers, PayForASentOrderWhoseCourierSlotHoldsNoCharacterComesWithoutADropAndAsksForTheOrdersAgain) {
    m_shop->initCharacter();
    GCharacterManager* people = m_shop->getM_charManager();
    ASSERT_NE(people, nullptr);
    // No courier has come: the courier index is 0, whose slot holds the placeholder of a free slot.
    ASSERT_EQ(people->getDeliveryIndex(1), 0u);
    m_shop->setGamePopupState(PopupState::Playing, false, false);
    Reply paid(Map{{"mode", "confirmcomplete"}, {"return", "OK"}, {"data", Map{{"gold", 120}, {"exp", 9}}}});
    loadtest::callBack().callBackConfirmCompleteReceive(paid.get());
    EXPECT_EQ(people->getDeliveryIndex(1), 0u);
    EXPECT_TRUE(m_server->waitForRequest("orderlist"));
}

TEST_F(OrderAnswers, ARefusedListOfReceivedOrdersGivesThePlayBackInsteadOfWaitingForThePanel) {
    GameSceneUI* hud = m_shop->getGameUI();
    ASSERT_NE(hud, nullptr);
    const auto press = [&] {
        m_shop->setGamePopupState(PopupState::Playing, false, false);
        hud->onBtnOrder();
        ASSERT_EQ(m_shop->getGamePopupState(), PopupState::OrderManage);
    };
    const auto answer = [](const char* word) {
        Reply reply(word == std::string_view("OK")
                        ? Map{{"mode", "orderlist"},
                              {"return", "OK"},
                              {"servertime", "261229083000"},
                              {"data", loadtest::List{loadtest::List{5, "1", "11", "7", "0", "4", "", "40", "12", "0",
                                                                     "1", "1", "", "", "", "1", "Nina", "1004"}}}}
                        : Map{{"mode", "orderlist"}, {"return", word}});
        loadtest::callBack().callBackOrderListR(reply.get());
    };
    press();
    answer("INVALID_USER");
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
    EXPECT_EQ(m_shop->getChildByTag(int(PopupState::OrderManage)), nullptr);

    // Once the panel is up, a later refusal leaves it as it is.
    press();
    answer("OK");
    ASSERT_NE(m_shop->getChildByTag(int(PopupState::OrderManage)), nullptr);
    answer("INVALID_USER");
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::OrderManage);
    EXPECT_NE(m_shop->getChildByTag(int(PopupState::OrderManage)), nullptr);
}

}  // namespace

// The incoming-order card belongs to the shop floor: while a panel is open (the order list among them) it would
// stand over the panel's first row, so it waits and comes when the shop is back.
TEST_F(OrderAnswers, TheOrderCardWaitsWhileAPanelIsOpenAndComesWithTheShop) {
    PivGameData::sharedData()->getM_orderListR()->addObject(newOrder("5"));
    GameSceneUI* hud = m_shop->getGameUI();
    ASSERT_NE(hud, nullptr);
    for (const unsigned panel : {PopupState::OrderManage, PopupState::OrderCompleteO, PopupState::FriendListTab}) {
        SCOPED_TRACE(panel);
        m_shop->setGamePopupState(panel, false, false);
        hud->showOrderPopup();
        EXPECT_EQ(hud->orderCard(), nullptr);
        EXPECT_FALSE(hud->getM_isOrderPopupShown());
        EXPECT_TRUE(hud->getM_isOrderPending()) << "the order is forgotten until the next list";
    }
    // Back on the shop floor, the HUD brings the card that waited, without a new list.
    m_shop->setGamePopupState(PopupState::Playing, false, false);
    frame(90);
    EXPECT_NE(hud->orderCard(), nullptr);
    EXPECT_TRUE(hud->getM_isOrderPopupShown());
}
