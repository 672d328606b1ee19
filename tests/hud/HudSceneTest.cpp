// The HUD built over a shop scene from the game's own pictures: what the player sees in the top bar, the loading
// screen, the letter card and the order notices, and what the buttons leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LocalServers.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "engine/HostInterface.h"
#include "quests/UIQuestArrow.h"
#include "rewards/options/CPannelScreenShot.h"
#include "rewards/options/GameSceneOption.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/hud/GameSceneUI.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {

engine::RefPtr<engine::Dictionary> recordOf(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    auto record = engine::Dictionary::create();
    for (const auto& [key, value] : pairs) record->setString(value, key);
    return record;
}

class Hud : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        auto* data = PivGameData::sharedData();
        data->setGold(3'000'000'000LL);
        data->setCash(125);
        data->setM_APlimit(50);
        data->setM_AP(30);
        data->setM_hangerCapacity(0);
        WZUserData::sharedWZUserData()->setServerLevel(20);
        m_shop = addShopScene();
    }

    GameSceneUI& build() {
        m_hud = engine::make<GameSceneUI>();
        m_shop->addChild(m_hud.get(), ShopZOrder::Panel, ShopChild::Hud);
        m_hud->initWithScene(m_shop);
        return *m_hud;
    }

    void addLetter(const char* msg) {
        PivGameData::sharedData()->getM_inboxList()->addObject(
            recordOf({{"idx", "7"}, {"msg", msg}, {"nickname", "Rina"}, {"wid", "555"}}));
    }

    // What the engine draws, as a script's `list` sees it.
    static std::vector<journey::ScreenItem> screen() {
        std::string listing(glimoraEngineDescribeScreen(nullptr, 0), '\0');
        glimoraEngineDescribeScreen(listing.data(), listing.size() + 1);
        return journey::parseListing(listing);
    }

    GameScene* m_shop = nullptr;
    engine::RefPtr<GameSceneUI> m_hud;
};

// The same with the local game server listening, for the taps that send requests.
class HudWithServer : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        m_server = uitest::startLocalServers();
    }
    void TearDown() override {
        Hud::TearDown();
        m_server.reset();
    }
    std::optional<std::string> sent(const char* mode, const char* key) {
        auto request = m_server->waitForRequest(mode, std::chrono::milliseconds(20'000));
        if (!request) return std::nullopt;
        for (const auto& [name, value] : request->pairs)
            if (name == key) return value;
        return std::string();
    }
    std::unique_ptr<journey::GameServer> m_server;
};

TEST_F(Hud, TopBarShowsThePlayersValues) {
    auto& hud = build();
    ASSERT_TRUE(hud.goldLabel() && hud.cashLabel() && hud.levelLabel() && hud.apLabel() && hud.hangerLabel());
    EXPECT_EQ(hud.goldLabel()->getString(), "3000000000");  // past 2^31, in full
    EXPECT_EQ(hud.cashLabel()->getString(), "125");
    EXPECT_EQ(hud.levelLabel()->getString(), "Lv.20");
    EXPECT_EQ(hud.apLabel()->getString(), "30/50");
    EXPECT_EQ(hud.apFill()->getTextureRect().size.width, 15);  // the 26-point bar x 30 / 50, truncated
    // The level and the AP figures end where their gauges' tracks would: each gauge ends short of its figure.
    for (const auto& [fill, figure] :
         {std::pair{hud.expFill(), hud.levelLabel()}, std::pair{hud.apFill(), hud.apLabel()}})
        EXPECT_GT(figure->boundingBox().minX(), fill->getPositionX() + fill->getTexture()->getContentSize().width + 2)
            << figure->getString();
    // No hanger room at all: an empty gauge, not a division by 0.
    EXPECT_EQ(hud.hangerLabel()->getString(), "0 / 0");
    EXPECT_EQ(hud.hangerFill()->getTextureRect().size.width, 0);
    // The labels change their text; they are not made again.
    PivGameData::sharedData()->setGold(12);
    engine::LabelTTF* gold = hud.goldLabel();
    hud.LabelTTFWithGold();
    EXPECT_EQ(hud.goldLabel(), gold);
    EXPECT_EQ(gold->getString(), "12");
    EXPECT_EQ(hud.popularityStageShown(), 1);
    // Each stage's text stands clear of its picture, however wide the font draws it.
    for (int stage = 1; stage <= 5; ++stage) {
        const engine::Rect picture = hud.popularityPicture(stage)->boundingBox();
        const engine::Rect text = hud.popularityText(stage)->boundingBox();
        EXPECT_GT(text.minX(), picture.maxX()) << "stage " << stage;
        EXPECT_NEAR(text.midX(), 98, 0.5f) << "stage " << stage;
    }
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

// Each gauge's bar starts inside its track: a full gauge fills the bar's own picture and ends inside the track, nine
// tenths of it fill nine tenths of the bar (not of the track, which would draw it nearly full), and a bar is cut,
// never stretched past its picture.
TEST_F(Hud, EveryGaugeBarEndsInsideItsTrack) {
    auto& hud = build();
    m_shop->setGamePopupState(PopupState::Playing, false, false);
    auto* data = PivGameData::sharedData();
    data->setM_hangerCapacity(40);
    const int needed = PivGameData::getExpList(20);
    auto stock = recordOf({{"LicenseNum", "0"}, {"EA", "36"}});
    m_shop->getStackHanger()->addObject(stock);
    struct Case {
        const char* name;
        engine::Sprite* bar;
        engine::Node* track;
        std::function<void(bool full)> fill;  // nine tenths or full
    };
    const Case cases[] = {
        {"experience", hud.expFill(), hud.expBack(),
         [&](bool full) {
             data->setEXP(full ? needed : needed / 10 * 9);
             hud.LabelTTFWithExp();
         }},
        {"action points", hud.apFill(), hud.apBack(),
         [&](bool full) {
             data->setM_AP(full ? 50 : 45);
             hud.LabelTTFWithAP();
         }},
        {"hanger", hud.hangerFill(), hud.hangerBack(),
         [&](bool full) {
             stock->setString(full ? "40" : "36", "EA");
             hud.LabelTTFWithHanger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.bar && c.bar->getTexture() && c.track);
        const float barWidth = c.bar->getTexture()->getContentSize().width;
        c.fill(false);
        EXPECT_NEAR(c.bar->getTextureRect().size.width, barWidth * 9 / 10, 0.5f);
        c.fill(true);
        EXPECT_EQ(c.bar->getTextureRect().size.width, barWidth);
        const engine::Rect track = uitest::worldBox(*c.track), full = uitest::worldBox(*c.bar);
        EXPECT_LE(full.maxX(), track.maxX()) << "the full bar runs past its track";
        EXPECT_GE(full.minX(), track.minX());
    }
}

TEST_F(Hud, LoadingScreenRunsItsGaugeAndClosesIntoPlay) {
    auto& hud = build();
    ASSERT_TRUE(hud.getM_isLoadingShown());
    // The top bar waits under the loading screen: its values are not loaded yet.
    EXPECT_FALSE(hud.topBar()->isVisible());
    ASSERT_TRUE(hud.loadingFill() && hud.loadingPercentLabel() && hud.loadingVersionLabel());
    EXPECT_TRUE(hud.loadingLoginPicture()->isVisible());
    EXPECT_FALSE(hud.loadingTipLabel()->isVisible());
    EXPECT_EQ(hud.loadingVersionLabel()->getString().rfind("Versi ", 0), 0u);
    screenshot("hud-loading");
    // 0 to 30 in one second, two points a tick.
    frame(45);
    EXPECT_FALSE(hud.loadingAnimation().animating);
    EXPECT_EQ(hud.loadingPercentLabel()->getString(), "30");
    EXPECT_EQ(hud.loadingFill()->getTextureRect().size.width, 144);  // 30 % of 480
    hud.UpdateLoadingGauge(100);
    hud.hideLoadingUI(false);
    EXPECT_FALSE(hud.getM_isLoadingShown());
    EXPECT_TRUE(hud.getM_isLoadingFinished());
    EXPECT_EQ(hud.loadingFill(), nullptr);
    EXPECT_TRUE(hud.topBar()->isVisible());
    hud.hideLoadingUI(false);  // once closed, nothing more happens
    EXPECT_TRUE(hud.getM_isLoadingFinished());
}

TEST_F(Hud, FriendShopLoadingShowsATipInsteadOfTheVersion) {
    auto& hud = build();
    hud.hideLoadingUI(true);
    hud.showLoadingUI(1);
    ASSERT_TRUE(hud.loadingTipLabel());
    EXPECT_TRUE(hud.loadingTipLabel()->isVisible());
    EXPECT_NE(hud.loadingTipLabel()->getString(), "");
    EXPECT_FALSE(hud.loadingLoginPicture()->isVisible());
    EXPECT_EQ(hud.loadingVersionLabel(), nullptr);
    EXPECT_TRUE(hud.loadingAnimation().animating);
    EXPECT_EQ(hud.loadingAnimation().target, 40);
}

// Without the package's tips table the tip is empty instead of a draw over no tips.
class HudWithoutTips : public uitest::UiTest {};

TEST_F(HudWithoutTips, LoadingShowsAnEmptyTip) {
    GameScene* shop = addShopScene();
    auto hud = engine::make<GameSceneUI>();
    shop->addChild(hud.get(), ShopZOrder::Panel, ShopChild::Hud);
    hud->initWithScene(shop);
    hud->hideLoadingUI(false);
    hud->showLoadingUI(1);
    ASSERT_TRUE(hud->loadingTipLabel());
    EXPECT_EQ(hud->loadingTipLabel()->getString(), "");
}

TEST_F(Hud, InboxWithoutLettersDoesNothingAndLeavesTheMenuWorking) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    hud.ShowInbox();
    EXPECT_EQ(hud.inboxCard(), nullptr);
    hud.onBtnInbox();
    EXPECT_FALSE(hud.getM_isMainMenuTouchRemoved());
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
    hud.onTouchInboxCard();  // a tap on a card that is not there
    EXPECT_EQ(PivGameData::sharedData()->getM_inboxList()->count(), 0u);
}

TEST_F(HudWithServer, LetterCardShowsItsRewardAndATapCollectsIt) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    addLetter("gold,300");
    hud.ShowInbox();
    ASSERT_TRUE(hud.inboxCard() && hud.inboxRewardLabel());
    EXPECT_EQ(hud.inboxRewardLabel()->getString(), "Dapat 300 emas");
    ASSERT_TRUE(hud.inboxIcon());
    EXPECT_TRUE(hud.inboxIcon()->isVisible());
    frame(30);  // the icon slides in, then the card pops up
    EXPECT_FLOAT_EQ(hud.inboxIcon()->getPositionX(), GameSceneUI::kInboxIconHome.x);
    EXPECT_TRUE(hud.inboxCard()->isVisible());
    screenshot("hud-letter");
    hud.onTouchInboxCard();
    EXPECT_EQ(PivGameData::sharedData()->getM_inboxList()->count(), 0u);
    EXPECT_FALSE(hud.inboxCard()->isVisible());
    EXPECT_EQ(sent("gbbatch", "didx"), "7");
    EXPECT_EQ(sent("saveactivity", "gold"), "300");
    frame(30);  // with no letter left the icon slides out to the right
    EXPECT_FLOAT_EQ(hud.inboxIcon()->getPositionX(), GameSceneUI::kInboxIconOffscreenX);
}

// Everything the HUD can show at once, at a level where every side icon is there: a letter with its card, the
// orders with their count, an incoming order's card. No two of the HUD's own pieces cover each other (the count
// badge sits on the orders icon, and what a card or panel carries sits on it).
TEST_F(Hud, NoTwoPiecesOfTheHudCoverEachOther) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    hud.startAction();
    auto* orders = PivGameData::sharedData()->getM_orderListR();
    ASSERT_TRUE(orders);
    orders->addObject(recordOf({{"OrderID", "1"}, {"OrderState", "1"}, {"LicenseNum", "1"}}));
    hud.showOrderNotice();
    addLetter("gold,300");
    hud.ShowInbox();
    frame(30);
    screenshot("hud-everything");

    constexpr std::string_view kPieces[] = {"btn_menu",      "btn_friend",      "order",       "icon_collection",
                                            "BoxIcon",       "icon_letter",     "inbox_box",   "top_info",
                                            "top_info_gold", "hanger_gauge_bg", "order_alarm", "menu_back"};
    std::vector<journey::ScreenItem> shown;
    for (const auto& item : screen())
        for (std::string_view piece : kPieces)
            if (item.isNamed(piece) && item.width > 0 && item.height > 0) shown.push_back(item);
    ASSERT_GE(shown.size(), 8u) << "the HUD is not on the screen";
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const auto &a = shown[i], &b = shown[j];
            const bool apart =
                a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.text << " covers " << b.text;
        }
}

TEST_F(HudWithServer, LetterWithoutAValueIsOfUnknownKind) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    addLetter("gold,");
    hud.ShowInbox();
    ASSERT_TRUE(hud.inboxCard());
    EXPECT_EQ(hud.inboxRewardLabel(), nullptr);
    hud.onTouchInboxCard();  // removed all the same, with no reward
    EXPECT_EQ(PivGameData::sharedData()->getM_inboxList()->count(), 0u);
    EXPECT_EQ(sent("gbbatch", "didx"), "7");
    EXPECT_TRUE(m_server->requestsOf("saveactivity").empty());
}

TEST_F(Hud, OrderNoticeCountsNewAndAcceptedOrdersFromLevel4) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    auto* orders = PivGameData::sharedData()->getM_orderListR();
    ASSERT_TRUE(orders);
    orders->addObject(recordOf({{"OrderID", "1"}, {"OrderState", "1"}, {"LicenseNum", "99999"}}));
    orders->addObject(recordOf({{"OrderID", "2"}, {"OrderState", "2"}, {"LicenseNum", "-3"}}));
    orders->addObject(recordOf({{"OrderID", "3"}, {"OrderState", "3"}, {"LicenseNum", "1"}}));

    WZUserData::sharedWZUserData()->setServerLevel(3);
    hud.showOrderNotice();
    EXPECT_EQ(hud.orderNoticeIcon(), nullptr);

    WZUserData::sharedWZUserData()->setServerLevel(5);
    hud.showOrderNotice();
    ASSERT_TRUE(hud.orderNoticeCount());
    EXPECT_EQ(hud.orderNoticeCount()->getString(), "2");
    // Licence numbers outside the table count as not acquired: no card, nothing read past the table.
    hud.showOrderPopup();
    EXPECT_EQ(hud.orderCard(), nullptr);
    EXPECT_FALSE(hud.getM_isOrderPopupShown());
}

// The options' picture of the shop leaves out the counter of a full cleaning with the rest of the main menu; it
// comes back with the menu.
TEST_F(Hud, ThePictureOfTheShopLeavesTheCleaningCounterOut) {
    m_shop->initUI();  // the scene's own HUD, which the options reach
    GameSceneUI& hud = *m_shop->getGameUI();
    hud.hideLoadingUI(false);
    frame(15);
    m_shop->startCleaning();
    m_shop->getM_cleaningController()->startCleaningMode();
    auto counterShown = [] {
        for (const auto& item : screen())
            if (item.isNamed("Image_UI_clean/clean_count.png")) return true;
        return false;
    };
    frame();
    ASSERT_TRUE(counterShown());

    m_shop->onStartOption();
    auto* options = dynamic_cast<GameSceneOption*>(m_shop->getChildByTag(int(PopupState::Option)));
    ASSERT_NE(options, nullptr);
    frame(15);
    options->onBtnScreenShot();
    frame(15);
    screenshot("shop-picture");
    EXPECT_FALSE(counterShown());

    auto* picture = dynamic_cast<CPannelScreenShot*>(m_shop->getChildByTag(int(PopupState::Screenshot)));
    ASSERT_NE(picture, nullptr);
    picture->BackToGamePlay();
    frame();
    EXPECT_TRUE(counterShown());
}

TEST_F(Hud, MenuOpensAndATouchOnTheShopClosesIt) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    frame(15);
    hud.onBtnMenu();
    EXPECT_TRUE(hud.getM_isSubMenuOpened());
    EXPECT_TRUE(hud.getM_isMainMenuTouchRemoved());
    EXPECT_FALSE(hud.menuButton()->isVisible());
    EXPECT_TRUE(hud.cashShopButton()->isVisible());
    frame(20);
    screenshot("hud-menu");
    EXPECT_TRUE(hud.touchEnded({240, 160}));
    EXPECT_FALSE(hud.getM_isSubMenuOpened());
    EXPECT_FALSE(hud.getM_isMainMenuTouchRemoved());
    EXPECT_TRUE(hud.menuButton()->isVisible());
    EXPECT_FALSE(hud.cashShopButton()->isVisible());
}

// A window that takes the screen puts the quest column's page arrows and badge away with the rest of the HUD: beside
// a window that leaves the screen's edge free they would peek out and page the column behind it. Play brings them
// back. (The column itself goes and comes with them; the quest tests build it.)
TEST_F(Hud, AWindowPutsTheQuestPageArrowsAwayUntilPlayResumes) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    hud.showQuestArrow();
    UIQuestArrow* arrows = UIQuestArrow::sInstance;
    ASSERT_TRUE(arrows && arrows->getArrowTop() && arrows->getArrowBottom() && arrows->getPageNumber());
    const auto shown = [&] {
        int count = 0;
        for (engine::Node* node :
             {static_cast<engine::Node*>(arrows->getArrowTop()), static_cast<engine::Node*>(arrows->getArrowBottom()),
              static_cast<engine::Node*>(arrows->getPageNumber())})
            count += node->isVisible();
        return count;
    };
    EXPECT_EQ(shown(), 3);
    // What a window's popup state does to the HUD, and what coming back to play does.
    hud.setVisibleAllUI(false);
    EXPECT_EQ(shown(), 0);
    hud.hideSubUI();
    EXPECT_EQ(shown(), 3);
}

// A finger that went down while a request was out was refused by every button under it; when the answer comes
// before the finger lifts, the lift is still no tap on the shop (under a button it would reach what lies below).
TEST_F(Hud, ATouchBegunWhileARequestWasOutIsNoTapWhenItEnds) {
    m_shop->setTouchEnabled(true);  // as the scene's own start does
    m_shop->initUI();
    GameSceneUI& hud = *m_shop->getGameUI();
    hud.hideLoadingUI(false);
    m_shop->setGameState(GameState::Playing);
    frame(15);
    hud.onBtnMenu();
    ASSERT_TRUE(hud.getM_isSubMenuOpened());

    m_shop->setNetworkLock(true);
    press({240, 160});
    m_shop->setNetworkLock(false);
    lift({240, 160});
    EXPECT_TRUE(hud.getM_isSubMenuOpened());

    tap({240, 160});  // a whole tap on the shop closes the menu
    EXPECT_FALSE(hud.getM_isSubMenuOpened());
}

TEST_F(Hud, BubblesToggleAndTheXpBubbleClosesThePopularityOne) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    hud.onBtnApBack();
    EXPECT_TRUE(hud.getM_isAPBubbleShown());
    ASSERT_TRUE(hud.apChargeLabel());
    EXPECT_TRUE(hud.apChargeLabel()->isVisible());
    hud.onBtnApBack();
    EXPECT_FALSE(hud.getM_isAPBubbleShown());

    hud.showPopularityGageUI();
    EXPECT_TRUE(hud.getM_isPopularityBubbleShown());
    hud.onBtnExpBack();
    EXPECT_TRUE(hud.getM_isXPBubbleShown());
    EXPECT_FALSE(hud.getM_isPopularityBubbleShown());
    hud.setVisibleAllUI(false);
    EXPECT_FALSE(hud.getM_isXPBubbleShown());
}

// A long recharge countdown ("09:51 setelah AP 170") is written narrower, clear of the AP bubble's seam.
TEST_F(Hud, TheRechargeCountdownStaysInsideTheApBubble) {
    auto* data = PivGameData::sharedData();
    data->setM_APlimit(1000);
    data->setM_AP(0);
    WZUserData::sharedWZUserData()->setServerLevel(60);
    auto& hud = build();
    hud.hideLoadingUI(false);
    hud.onBtnApBack();
    hud.LabelTTFWithAPCharge();
    frame();
    ASSERT_TRUE(hud.apChargeLabel());
    ASSERT_GE(hud.apChargeLabel()->getString().size(), std::size("09:51 setelah AP 170") - 1)
        << hud.apChargeLabel()->getString();
    std::optional<journey::ScreenItem> bubble, countdown;
    for (const auto& item : screen()) {
        if (item.isNamed("top_info_bubble")) bubble = item;
        if (item.kind == "Label" && item.text == hud.apChargeLabel()->getString()) countdown = item;
    }
    ASSERT_TRUE(bubble && countdown && countdown->letters);
    constexpr float kSeamRoom = 9;  // the bubble's seam and the room beside it
    EXPECT_GE(countdown->letters->x, bubble->x + kSeamRoom - 0.5f);
    EXPECT_LE(countdown->letters->x + countdown->letters->width, bubble->x + bubble->width - kSeamRoom + 0.5f);
}

// The bubbles hang from the top bar over one another: the one tapped last is the one shown.
TEST_F(Hud, TheApAndExperienceBubblesAreShownOneAtATime) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    hud.onBtnApBack();
    hud.onBtnExpBack();
    EXPECT_TRUE(hud.getM_isXPBubbleShown());
    EXPECT_FALSE(hud.getM_isAPBubbleShown());
    EXPECT_FALSE(hud.apChargeLabel()->isVisible());
    hud.showPopularityGageUI();
    hud.onBtnApBack();
    EXPECT_TRUE(hud.getM_isAPBubbleShown());
    EXPECT_FALSE(hud.getM_isXPBubbleShown());
    EXPECT_FALSE(hud.getM_isPopularityBubbleShown());
}

// A tap on a gauge of the top bar opens its bubble, as the calls above do.
TEST_F(Hud, ATapOnTheApOrTheExperienceGaugeOpensItsBubble) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    frame(30);  // the top bar's slide in
    tap({69, 293});
    frame(2);
    EXPECT_TRUE(hud.getM_isAPBubbleShown());
    tap({69, 307});
    frame(2);
    EXPECT_TRUE(hud.getM_isXPBubbleShown());
}

TEST_F(Hud, TutorialLeavesTheMenuClosed) {
    auto& hud = build();
    hud.hideLoadingUI(false);
    m_shop->setM_isTutorialMode(true);
    hud.onBtnMenu();
    hud.onBtnFriend();
    EXPECT_FALSE(hud.getM_isSubMenuOpened());
    EXPECT_FALSE(hud.getM_isFriendListOpened());
}

}  // namespace
