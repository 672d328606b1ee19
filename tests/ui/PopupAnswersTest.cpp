// What the popups say and do for particular players and screens: formatted messages, the answers that hand the
// screen back, and the handlers that must not touch a popup they have just closed.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/GameSceneLicenses.h"
#include "rewards/GameSceneOptionNewCoupon.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/CPopupEffectSprite.h"
#include "ui/scripted/FrameStrip.h"
#include "ui/scripted/PopupTrainingQustion.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

engine::Point centreOf(const engine::Node& node) {
    const auto size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

class PopupAnswers : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        shop = addShopScene();
        shop->setGamePopupState(PopupState::Playing, false, false);
    }
    // A two-button question asked by the screen whose popup state is `asker`, added as the shop's child 201.
    engine::RefPtr<PopupTwoButton> ask(unsigned kind, unsigned asker) {
        shop->setGamePopupState(asker, false, false);
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(POPUP_TWO_TYPE(kind));
        shop->setGamePopupState(PopupState::TwoButtonPopup, true, true);
        shop->addChild(popup.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
        return popup;
    }
    void answer(PopupTwoButton& popup, bool yes) {
        tap(centreOf(yes ? *popup.getOkButton() : *popup.getNoButton()));
        frame();
    }
    // An answer that sent a request holds the screen until the reply, which gives it back.
    void replyArrives() {
        EXPECT_TRUE(shop->getNetworkLock()) << "no request is out";
        shop->setNetworkLock(false);
    }
    GameScene* shop = nullptr;
};

TEST_F(PopupAnswers, PanelKindsStandOnTheStackAndAPushThatOpensNothingGivesTheScreenBack) {
    auto* stack = PopupManager::sharedManager();
    // The level-up window is not shown in a friend's shop: the visit keeps its screen.
    shop->setM_isVisiting(true);
    shop->setGamePopupState(PopupState::FriendShopPlaying, false, false);
    stack->pushPopupOneButton(OneButton::LevelUp);
    EXPECT_EQ(stack->stackSize(), 0u);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::FriendShopPlaying);

    shop->setM_isVisiting(false);
    shop->setGamePopupState(PopupState::Playing, false, false);
    stack->pushPopupOneButton(OneButton::DailyBonus);
    EXPECT_EQ(stack->getCurrentPopupKind(), PopupManager::kNoKind);
    stack->pushPopupOneButton(OneButton::Coupon);
    stack->pushPopupOneButton(OneButton::CouponResult);
    EXPECT_TRUE(shop->getChildByTag(int(PopupState::CouponEntry)));
    EXPECT_TRUE(shop->getChildByTag(int(PopupState::CouponReward)));
    EXPECT_EQ(stack->stackSize(), 3u);
    EXPECT_EQ(stack->getSavedPopupState(), int(PopupState::Playing));
    stack->removeAllPopupWindow();
    EXPECT_EQ(PopupManager::sharedManager()->getOneButtonType(OneButton::HangerTooSmall), nullptr);
}

TEST_F(PopupAnswers, AfterLeavingAShopThePanelKindsOpenOnTheNextShop) {
    auto* stack = PopupManager::sharedManager();
    stack->pushPopupOneButton(OneButton::ServiceUnstable);
    // Leaving the shop empties the stack; the pop that follows in the same step finds the stack re-armed.
    stack->removeAllPopupWindow();
    PopupManager::sharedManager()->popPopup();
    shop->removeFromParentAndCleanup(true);
    auto* next = addShopScene();
    next->setGamePopupState(PopupState::Playing, false, false);
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::Coupon);
    EXPECT_TRUE(next->getChildByTag(int(PopupState::CouponEntry)));
    EXPECT_EQ(next->getGamePopupState(), PopupState::OneButtonPopup);
    EXPECT_EQ(PopupManager::sharedManager()->stackSize(), 1u);
}

TEST_F(PopupAnswers, TheCouponWindowLeavesThroughTheStack) {
    auto* stack = PopupManager::sharedManager();
    stack->pushPopupOneButton(OneButton::Coupon);
    auto* coupon = dynamic_cast<GameSceneOptionNewCoupon*>(shop->getChildByTag(int(PopupState::CouponEntry)));
    ASSERT_TRUE(coupon);
    ASSERT_TRUE(coupon->getCloseButton());
    tap(centreOf(*coupon->getCloseButton()));
    frame();
    EXPECT_EQ(shop->getChildByTag(int(PopupState::CouponEntry)), nullptr);
    EXPECT_EQ(stack->stackSize(), 0u);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(PopupAnswers, TheShopGrowthMessageNamesTheNextMultipleOfFive) {
    const std::pair<int, const char*> cases[] = {{0, "5"}, {4, "5"}, {7, "10"}, {10, "15"}, {15, "20"}};
    for (const auto& [level, next] : cases) {
        WZUserData::sharedWZUserData()->setServerLevel(level);
        auto popup = engine::make<PopupOneButton>();
        popup->init(int(OneButton::ShopGrowsAtLevel));
        EXPECT_EQ(popup->getMessage(), std::string("Toko menjadi luas jika mencapai level ") + next) << level;
    }
}

TEST_F(PopupAnswers, TheSlotLimitQuestionHintsAtTheNextLevelOnlyBelowTheLimit) {
    WZUserData::sharedWZUserData()->setServerLevel(39);
    auto popup = engine::make<PopupTwoButton>();
    popup->initWithButtonText(POPUP_TWO_LIMIT_DRESSROOM);
    EXPECT_EQ(popup->getMessage(), "Harus membeli item penataan jika ingin menata ulang perabotan.");
    WZUserData::sharedWZUserData()->setServerLevel(38);
    popup = engine::make<PopupTwoButton>();
    popup->initWithButtonText(POPUP_TWO_LIMIT_DRESSROOM);
    EXPECT_EQ(popup->getMessage().rfind("Bisa lebih tinggi jika mencapai level", 0), 0u);
}

TEST_F(PopupAnswers, TheCashQuestionNamesItsButtonsAndHitTestsYesFirst) {
    auto popup = ask(POPUP_TWO_CASH_SHORT, PopupState::Playing);
    EXPECT_EQ(popup->getTitle(), "Isi kancing");
    EXPECT_EQ(popup->getOkCaption(), "Isi ulang");
    EXPECT_EQ(popup->getNoCaption(), "Batal");
    ASSERT_TRUE(popup->getIcon());
    EXPECT_EQ(popup->getIcon()->getPosition(), (engine::Point{137, 82}));
    EXPECT_EQ(popup->touchEndedWithLocation(centreOf(*popup->getOkButton())), PopupTwoButton::kYes);
    EXPECT_EQ(popup->touchEndedWithLocation(centreOf(*popup->getNoButton())), PopupTwoButton::kNo);
    EXPECT_EQ(popup->touchEndedWithLocation({5, 5}), PopupTwoButton::kMissed);
}

TEST_F(PopupAnswers, AnswersHandTheScreenBackAndTakeThePopupAway) {
    // The dressing room's "not enough money" question goes to the cash page either way it is answered.
    auto room = ask(POPUP_TWO_DRESSROOM_SHORT, PopupState::Charac);
    answer(*room, false);
    EXPECT_EQ(room->getParent(), nullptr);
    EXPECT_EQ(shop->getChildByTag(ShopChild::TwoButtonPopup), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Charac);

    // Materials over the licence book, with no materials panel open: the book gets the screen back.
    auto book = engine::make<GameSceneLicenses>();
    shop->addChild(book.get(), 6, int(PopupState::Licenses));
    auto materials = ask(POPUP_TWO_BUY_MATERIAL_CASH, PopupState::Licenses);
    answer(*materials, true);
    EXPECT_EQ(materials->getParent(), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Licenses);

    // Not enough action points: no goes back to playing.
    auto ap = ask(POPUP_TWO_AP_SHORT, PopupState::Playing);
    shop->setM_isSewingStarted(true);
    answer(*ap, false);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);
    EXPECT_FALSE(shop->getM_isSewingStarted());

    // The event notice's "Tutup" keeps it away for the day.
    PivGameData::sharedData()->setTodayDate(engine::String::create("261228120000"));
    auto notice = ask(POPUP_TWO_EVENT_NOTICE, PopupState::Playing);
    answer(*notice, false);
    EXPECT_EQ(engine::UserDefault::shared().getStringForKey("EventSystemNoticeDate"), "261228120000");
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);

    // Not enough cash over the decoration list: the shop opens and the game plays on.
    shop->setGameState(GameState::Decoration);
    auto cash = ask(POPUP_TWO_CASH_SHORT, PopupState::DecoList);
    answer(*cash, true);
    EXPECT_EQ(cash->getParent(), nullptr);
    EXPECT_EQ(shop->getGameState(), GameState::Playing);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::CashGold);
    replyArrives();  // the cash shop's list

    // During the tutorial the licence question cannot be declined.
    shop->setM_isTutorialMode(true);
    auto learn = ask(POPUP_TWO_LEARN_LICENSE, PopupState::Licenses);
    answer(*learn, false);
    EXPECT_EQ(learn->getParent(), shop);
    answer(*learn, true);
    EXPECT_EQ(learn->getParent(), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Licenses);
    replyArrives();  // the licence is learnt
    shop->setM_isTutorialMode(false);

    // No room on the hangers at level 2: the decoration message instead of the decoration shop.
    WZUserData::sharedWZUserData()->setServerLevel(2);
    auto hangers = ask(POPUP_TWO_HANGERS_FULL, PopupState::Playing);
    answer(*hangers, true);
    EXPECT_EQ(PopupManager::sharedManager()->getCurrentPopupKind(), int(OneButton::DecorationButton));
}

TEST_F(PopupAnswers, NotEnoughMoneyHandsTheScreenBackToTheScreenThatAsked) {
    // Asked in `asker`, answered while the popup state is `current`; the state each button leaves behind. Yes
    // opens the cash shop (23) for every screen with a row; over the playing shop outside the interior nothing
    // but the window goes. The city purchase asks in state 4 over the collection list (70), and its row comes
    // after those of the screens that the staff row and the playing shop stand among.
    struct Case {
        unsigned asker, current;
        unsigned afterYes, afterNo;
    };
    constexpr Case kCases[] = {
        {PopupState::Charac, PopupState::TwoButtonPopup, PopupState::CashGold, PopupState::Charac},
        {PopupState::Employee, PopupState::TwoButtonPopup, PopupState::CashGold, PopupState::Employee},
        {PopupState::NpcPromotion, PopupState::TwoButtonPopup, PopupState::CashGold, PopupState::NpcPromotion},
        {PopupState::Quest, PopupState::TwoButtonPopup, PopupState::CashGold, PopupState::Quest},
        {PopupState::Sales, PopupState::TwoButtonPopup, PopupState::Sales, PopupState::Sales},
        {PopupState::Playing, PopupState::TwoButtonPopup, PopupState::TwoButtonPopup, PopupState::TwoButtonPopup},
        {PopupState::CollectionList, PopupState::Employee, PopupState::CashGold, PopupState::CollectionList},
        {PopupState::CollectionList, PopupState::TwoButtonPopup, PopupState::CollectionList,
         PopupState::CollectionList},
        {PopupState::Quest, PopupState::Employee, PopupState::CashGold, PopupState::CollectionList},
        {PopupState::Hanger, PopupState::Employee, PopupState::CashGold, PopupState::Hanger},
    };
    for (const auto& c : kCases) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "asked in " << c.asker << ", state " << c.current << ", " << (yes ? "yes" : "no"));
            shop->setGamePopupState(PopupState::Playing, false, false);
            shop->setGamePopupState(c.asker, false, false);
            auto popup = engine::make<PopupTwoButton>();
            popup->initWithButtonText(yes ? POPUP_TWO_CASH_SHORT : POPUP_TWO_GOLD_SHORT);
            shop->setGamePopupState(c.current, true, true);
            shop->addChild(popup.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
            answer(*popup, yes);
            EXPECT_EQ(popup->getParent(), nullptr);
            EXPECT_EQ(shop->getGamePopupState(), yes ? c.afterYes : c.afterNo);
            shop->setNetworkLock(false);  // the cash shop's list, when it opened
            if (auto* cashShop = shop->getChildByTag(int(PopupState::CashGold)))
                cashShop->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(PopupAnswers, AMysteryBoxRewardTheBoxDoesNotHoldShowsTheMessageAlone) {
    PivGameData::sharedData()->setBoxReward(7, 424242, 0);
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::MagicBox);
    auto* popup = dynamic_cast<PopupOneButton*>(PopupManager::sharedManager()->getCurrentPopupLayer());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getMessageLabel()->getString(), "Sudah memperoleh!");
    PivGameData::sharedData()->setBoxReward(5, 300, 0);
    auto gold = engine::make<PopupOneButton>();
    gold->init(int(OneButton::MagicBox));
    EXPECT_EQ(gold->getMessageLabel()->getString(), "+300\nSudah memperoleh!");
}

TEST_F(PopupAnswers, ScriptedRewardsAreCreditedWhenBuiltAndOKHandsTheScreenBack) {
    const auto cashBefore = PivGameData::sharedData()->getM_cash();
    shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
    auto invite = engine::make<PopupXmlOneButton>(POPUP_XML_INVITE_REWARD, 5);
    shop->addChild(invite.get(), 99, PopupXmlOneButton::kTag);
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), cashBefore + 5);
    tap(centreOf(*invite->getOkButton()));
    frame();
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), cashBefore + 5);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);

    // A material the catalogue does not know shows no picture and no name.
    shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
    auto material = engine::make<PopupXmlOneButton>(POPUP_XML_FRIEND_REWARD, PopupXmlOneButton::kRewardMaterial, 999);
    EXPECT_EQ(material->getSubLabel()->getString(), "");

    // Too few hearts over a screen with no row of its own gives that screen back.
    shop->setGamePopupState(PopupState::Sales, false, false);
    shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
    auto hearts = engine::make<PopupXmlOneButton>(POPUP_XML_HEARTS_SHORT, 0);
    shop->addChild(hearts.get(), 99, PopupXmlOneButton::kTag);
    tap(centreOf(*hearts->getOkButton()));
    frame();
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Sales);
}

// Notices with the shop's popup tag and the popup stack, open together and closed in any order: each close takes
// away only its own popup, the screen stays in the popup state while any of them is up, and the last close gives
// back the screen that was there before the first.
TEST_F(PopupAnswers, StackedPopupsEachGiveTheScreenBackToTheOneBelow) {
    struct Case {
        const char* opened;  // N a scripted notice, S a message of the popup stack, in the order opened
        std::vector<int> closing;
    };
    const Case cases[] = {
        {"NN", {1, 0}}, {"NN", {0, 1}}, {"SN", {1, 0}},     {"SN", {0, 1}},
        {"NS", {1, 0}}, {"NS", {0, 1}}, {"NSN", {2, 0, 1}}, {"SNN", {0, 2, 1}},
    };
    auto* stack = PopupManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opened << " closed " << testing::PrintToString(c.closing));
        shop->setGamePopupState(PopupState::Sales, false, false);
        std::vector<engine::RefPtr<PopupXmlOneButton>> notices(std::strlen(c.opened));
        for (std::size_t i = 0; c.opened[i]; ++i) {
            if (c.opened[i] == 'S') {
                stack->pushPopupOneButton(OneButton::HangerTooSmall);
                continue;
            }
            shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
            notices[i] = engine::make<PopupXmlOneButton>(POPUP_XML_FRIENDS_REMOVED, 0);
            shop->addChild(notices[i].get(), 500, PopupXmlOneButton::kTag);
        }
        for (std::size_t step = 0; step < c.closing.size(); ++step) {
            const int which = c.closing[step];
            if (notices[which])
                notices[which]->onBtnOk(nullptr);
            else
                stack->popPopup();
            const bool last = step + 1 == c.closing.size();
            EXPECT_EQ(shop->getGamePopupState(), last ? PopupState::Sales : PopupState::OneButtonPopup)
                << "after closing " << which;
            for (std::size_t still = step + 1; still < c.closing.size(); ++still) {
                const auto& notice = notices[c.closing[still]];
                if (!notice) continue;
                EXPECT_EQ(notice->getParent(), shop) << "notice " << c.closing[still] << " went with " << which;
            }
        }
        EXPECT_EQ(stack->stackSize(), 0u);
        EXPECT_EQ(shop->getChildByTag(PopupXmlOneButton::kTag), nullptr);
    }
}

TEST_F(PopupAnswers, BothHelpButtonsInOneFrameCloseItOnce) {
    shop->setGamePopupState(PopupState::Mannequin, false, false);
    shop->setGamePopupState(PopupState::TwoButtonPopup, true, true);
    auto help = engine::make<PopupTrainingQustion>(int(PopupState::Mannequin));
    shop->addChild(help.get(), ZOrder::Popup, PopupTrainingQustion::kTag);
    const auto ok = centreOf(*help->getOkButton()), close = centreOf(*help->getCloseButton());
    engine::WeakPtr<PopupTrainingQustion> weak(help.get());
    help.reset();
    tap(ok);
    tap(close);
    frame();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Mannequin);
    // Topic 50 shows the order page only while visiting a friend.
    EXPECT_STREQ(PopupTrainingQustion::pageOf(50, true), "sp_order");
    EXPECT_STREQ(PopupTrainingQustion::pageOf(50, false), "sp_order_check");
    EXPECT_EQ(PopupTrainingQustion::pageOf(99, false), nullptr);
}

TEST_F(PopupAnswers, TheQuestLightPlaysFiveFramesCutFromItsPicture) {
    auto frames = ui::cutFrames(PivUtility::initTexture(CPopupEffectSprite::kTexture), 5, 1);
    ASSERT_EQ(frames.size(), 5u);
    const auto pixels = frames[4]->getTexture()->getContentSizeInPixels();
    EXPECT_FLOAT_EQ(frames[4]->getRect().origin.x * 2, 4 * pixels.width / 5);
    auto effect = engine::make<CPopupEffectSprite>();
    effect->CreateBgSprite();
    ASSERT_TRUE(effect->getEffectSprite());
    EXPECT_FLOAT_EQ(effect->getEffectSprite()->getScale(), 5);
    effect->removeEffect();
    effect->removeEffect();
    EXPECT_EQ(effect->getEffectSprite(), nullptr);
}

TEST_F(PopupAnswers, TheStoryTextAppearsOneCharacterATick) {
    auto story = engine::make<PopupXmlOneButton>(POPUP_XML_STORY, 0, false);
    scene().addChild(story.get());
    story->setTypewriterText("a b\n");
    const auto labels = [&] {
        int count = 0;
        for (const auto& child : story->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child.get()); label && label->getString().size() == 1)
                ++count;
        return count;
    };
    for (int tick = 0; tick < 4; ++tick) story->loopSetMent(0);
    EXPECT_EQ(labels(), 2);  // the space and the line break draw nothing
    EXPECT_FALSE(story->isTypewriterDone());
    story->loopSetMent(0);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(story->isTypewriterDone());
}

}  // namespace
