// The licence book over a shop scene with the game's own tables and pictures: what a learn or level-up tap opens,
// what each answer leaves on screen, and that every refusal gives the book back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

#include "../replies/LoadReplyTestSupport.h"
#include "../ui/ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/ClicenseData.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/LicenseRecipe.h"
#include "production/licensebook/CPannelLicenseDP.h"
#include "production/materials/GameSceneMTRL.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

// Licence 0 (level 1) costs 50 gold and levels up with materials 1, 6 and 10 up to level 3; its IT licence is 136.
constexpr int kFirst = 0;
constexpr int kLevelThirty = 64;  // played in Milano
constexpr int kFreeAtFive = 10;

// The first label below `root` showing the text, or nothing.
const engine::LabelTTF* labelShowing(const engine::Node& root, const std::string& text) {
    for (const auto& child : root.getChildren()) {
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(child.get()); label && label->getString() == text)
            return label;
        if (const auto* found = labelShowing(*child, text)) return found;
    }
    return nullptr;
}

class LicenceBook : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        ClicenseData::getDataOnce();
        GameSceneLicenses::setVariable();
        GameSceneMTRL::ensureBuyBucketList();
        GameSceneMTRL::removeBuyBucketList();
        GameScene::m_myMtrlInven = m_inventory.get();
        WZUserData::sharedWZUserData()->setServerLevel(20);
        PivGameData::sharedData()->setM_cityNo(CityType::Luxurymall);
        PivGameData::sharedData()->setGold(10'000);
        m_shop = addShopScene();
    }
    void TearDown() override {
        GameScene::m_myMtrlInven = nullptr;
        GameSceneLicenses::allLicenseRelese();
        ClicenseData::releaseTables();
        PackagedUiTest::TearDown();
    }
    GameSceneLicenses& open(bool free = false) {
        m_shop->onStartLicenses(free, 0, 0);
        frame(40);
        return *m_shop->getM_isGameLicenses();
    }
    // The card of a licence in the book's current view, built.
    CPannelLicenseDP* card(GameSceneLicenses& book, int licence) {
        for (int i = 0; i < book.cellCount(); ++i) {
            CPannelLicenseDP* cell = book.cellAt(i);
            if (cell && cell->getLicenseNum() == licence) {
                cell->loadSprite();
                return cell;
            }
        }
        return nullptr;
    }
    void hold(std::initializer_list<int> codes) {
        for (const int code : codes) {
            auto material = engine::make<SmyMtrl>(code, 1);
            m_inventory->addMtrl(material.get());
        }
    }

    // Answers what the refusal put up, as a player would: OK on a notice, "no" on a question.
    void answerPopups() {
        for (int i = 0; i < 3; ++i) {
            if (PopupManager::sharedManager()->stackSize() > 0) {
                auto* notice = dynamic_cast<PopupOneButton*>(PopupManager::sharedManager()->getCurrentPopupLayer());
                ASSERT_TRUE(notice);
                frame(20);  // its opening
                tapNode(notice->getOkButton());
            } else if (auto* question =
                           dynamic_cast<PopupTwoButton*>(m_shop->getChildByTag(ShopChild::TwoButtonPopup))) {
                tapNode(question->getNoButton());
            } else if (auto* message =
                           dynamic_cast<PopupXmlOneButton*>(m_shop->getChildByTag(PopupXmlOneButton::kTag))) {
                frame(20);
                tapNode(message->getOkButton());
            }
        }
    }

    engine::RefPtr<CmyMtrlInven> m_inventory = engine::make<CmyMtrlInven>();
    GameScene* m_shop = nullptr;
};

// Opened on a licence from the received orders, the book starts at that licence and not at the player's level,
// whether it slides in or opens at once (after the HUD's collection icon).
TEST_F(LicenceBook, OpenedOnALicenceTheListStartsThereWithOrWithoutItsSlide) {
    constexpr int kLicence = 12;
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "at once" : "sliding in");
        GameSceneLicenses::bClicked_Tab = atOnce;
        m_shop->setGamePopupState(PopupState::Playing, false, false);
        m_shop->onStartLicenses(false, kLicence, 1, true);
        frame(40);
        GameSceneLicenses* book = m_shop->getM_isGameLicenses();
        ASSERT_TRUE(book);
        const int first = book->getM_Scroller()->getCurPage();
        bool shown = false;
        for (int i = first; i < first + 4; ++i)
            if (CPannelLicenseDP* cell = book->cellAt(i)) shown = shown || cell->getLicenseNum() == kLicence;
        EXPECT_TRUE(shown) << "the list starts at cell " << first;
        book->BackToGamePlay();
        frame(2);
    }
    GameSceneLicenses::bClicked_Tab = false;
}

TEST_F(LicenceBook, ALearnTapAsksWithEnoughGoldAndOffersGoldWithoutAndARefusalGivesTheBookBack) {
    GameSceneLicenses& book = open();
    ASSERT_TRUE(book.isReady());
    screenshot("licence-book");
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
    PivGameData::sharedData()->setGold(49);
    CPannelLicenseDP* first = card(book, kFirst);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->buttonKind(), GameSceneLicenses::kBtnLearn);
    book.onTouchLearn(first, 0);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupCharge);
    EXPECT_EQ(book.getLearnLicenseNum(), -1);

    book.setM_Popup_State(GameSceneLicenses::kPopupNone);
    m_shop->setGamePopupState(PopupState::Licenses, false, false);
    PivGameData::sharedData()->setGold(50);
    book.onTouchLearn(first, 0);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupQuestion);
    EXPECT_EQ(book.getLearnLicenseNum(), kFirst);
    EXPECT_EQ(book.GetLearnLicenseName(), ClicenseData::recordAt(kFirst)->valueForKey("Name"));
    // A second tap while the question is up changes nothing.
    book.setAddLicense(kLevelThirty, false);
    EXPECT_EQ(book.getLearnLicenseNum(), kFirst);

    // A refusal of the server: the book takes taps and closes again.
    book.resetAddLicense();
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupNone);
    EXPECT_FALSE(book.isTouchLocked());
    EXPECT_EQ(book.getLearnLicenseNum(), -1);
}

TEST_F(LicenceBook, ALicenceOfALaterMallIsRefusedBeforeAnythingIsAsked) {
    GameSceneLicenses& book = open();
    book.setAddLicense(kLevelThirty, false);
    EXPECT_EQ(book.getLearnLicenseNum(), -1);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupNone);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::OneButtonPopup);

    m_shop->setGamePopupState(PopupState::Licenses, false, false);
    PivGameData::sharedData()->setM_cityNo(CityType::NewYork);
    book.setAddLicense(kLevelThirty, false);
    EXPECT_EQ(book.getLearnLicenseNum(), kLevelThirty);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupQuestion);
}

TEST_F(LicenceBook, AMissingMaterialOpensTheBuyPopupWithOnlyThatMaterialAndCancelEmptiesTheBucket) {
    GameSceneLicenses::acquireLicenseWithNum(kFirst, 1);
    hold({1, 6});
    // An earlier refused purchase left entries behind; they are not bought again.
    for (const int code : {20, 21, 22}) {
        auto stale = engine::make<SmyMtrl>(code, 1);
        GameSceneMTRL::addBuyBucket(stale.get());
    }
    GameSceneLicenses& book = open();
    CPannelLicenseDP* first = card(book, kFirst);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->buttonKind(), GameSceneLicenses::kBtnLevelUp);
    EXPECT_EQ(first->filledMaterialSlots(), 3);
    book.onTouchLearn(first, 0);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupMtrlBuy);
    engine::Array* bucket = GameSceneMTRL::getBuyBucketList();
    ASSERT_EQ(bucket->count(), 1u);
    EXPECT_EQ(bucket->at<SmyMtrl>(0)->code, 10);

    frame(30);  // the popup's opening
    screenshot("licence-book-material-buy");
    book.onBtnCancel();
    EXPECT_EQ(bucket->count(), 0u);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupNone);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Licenses);
    EXPECT_EQ(m_inventory->countOf(10), 0);
}

TEST_F(LicenceBook, ALevelUpTakesTheThreeMaterialsAndTheTopLevelGrantsTheItLicenceOnlyWhenItExists) {
    GameSceneLicenses::acquireLicenseWithNum(kFirst, 1);
    hold({1, 6, 10, 1, 6, 10});
    GameSceneLicenses& book = open();
    ASSERT_TRUE(m_inventory->setLvLicense(kFirst));
    // A top level whose licence number names no licence grants nothing and shows the plain level-up.
    book.LicenseLevelUp(40, 9999, true, false);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupLevelUp);
    EXPECT_EQ(ClicenseData::recordAt(kFirst)->valueForKey("LcLevel"), "2");
    EXPECT_EQ(m_inventory->countOf(1), 1);
    EXPECT_EQ(m_inventory->countOf(10), 1);
    frame(30);
    book.onBtnPiv();
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupNone);

    book.LicenseLevelUp(40, 136, true, false);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupLevelMax);
    EXPECT_TRUE(GameSceneLicenses::isAcquireLicense(136));
    EXPECT_TRUE(GameSceneLicenses::getMyOwnLicense()->containsObject(ClicenseData::recordAt(136)));
    EXPECT_EQ(m_inventory->countOf(6), 0);
}

// Today's material carries its sale badge on its slot's corner, clear of the material's picture; a material the
// player lacks is drawn dimmed, one held at full strength.
TEST_F(LicenceBook, TodaysBadgeLeavesTheMaterialPictureClearAndALackingMaterialIsDimmed) {
    auto today = engine::Array::create();
    today->addObject(engine::String::create("6"));
    PivGameData::sharedData()->setM_todayMtrl(today.get());
    GameSceneLicenses::acquireLicenseWithNum(kFirst, 1);
    hold({1, 6});
    CPannelLicenseDP* first = card(open(), kFirst);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->filledMaterialSlots(), 3);
    EXPECT_FALSE(first->showsSaleBadge(0));
    ASSERT_TRUE(first->showsSaleBadge(1));
    const engine::Rect badge = first->saleBadge(1)->boundingBox();
    for (int slot = 0; slot < 3; ++slot) {
        const engine::Rect icon = first->materialIcon(slot)->boundingBox();
        const float across = std::min(badge.maxX(), icon.maxX()) - std::max(badge.minX(), icon.minX());
        const float up = std::min(badge.maxY(), icon.maxY()) - std::max(badge.minY(), icon.minY());
        EXPECT_FALSE(across > 0 && up > 0) << "the badge covers the picture of slot " << slot;
    }
    EXPECT_EQ(first->materialIcon(0)->getOpacity(), 255);
    EXPECT_EQ(first->materialIcon(2)->getOpacity(), CPannelLicenseDP::kMissingOpacity);
}

// The result of a level-up, plain or at the top level with its IT licence, lays its texts, figures and button
// inside its window.
TEST_F(LicenceBook, TheResultsOfALevelUpStayInsideTheirWindow) {
    GameSceneLicenses::acquireLicenseWithNum(kFirst, 1);
    hold({1, 6, 10, 1, 6, 10});
    GameSceneLicenses& book = open();
    ASSERT_TRUE(m_inventory->setLvLicense(kFirst));
    for (const int granted : {9999, 136}) {
        SCOPED_TRACE(granted);
        book.LicenseLevelUp(26, granted, true, false);
        frame(30);
        screenshot(granted == 136 ? "licence-level-max" : "licence-level-up");
        const auto faults = uitest::layoutFaultsOnScreen({.frame = "popup_main", .icons = {"gold", "xp"}});
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
        book.onBtnPiv();
        frame(5);
    }
}

// The experience a learn or a level-up shows is the reply's count; a value that is no count shows none.
TEST_F(LicenceBook, TheExperienceShownIsTheRepliesCountAndNothingElse) {
    // The figure of the result popup, read from its visible digit pictures.
    const auto shownExp = [](engine::Node& book) {
        std::string digits;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (!node.isVisible()) return;
            if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
                const std::string& name = sprite->sourceName();
                const auto at = name.rfind("xp_");
                if (at != std::string::npos && at + 3 < name.size() && std::isdigit(name[at + 3]))
                    digits += name[at + 3];
            }
            for (const auto& child : node.getChildren()) walk(*child);
        };
        walk(book);
        return digits;
    };
    struct Case {
        loadtest::Value sent;
        const char* shown;
    };
    const Case cases[] = {{"20", "20"}, {25, "25"}, {"99999999999", "0"}, {"-3", "0"}, {"2x", "0"}, {nullptr, "0"}};
    GameSceneLicenses& book = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        book.setAddLicense(kFirst, false);
        book.setM_Popup_State(GameSceneLicenses::kPopupNone);
        auto learnt = loadtest::ok("addlicense",
                                   loadtest::Map{{"getexp", c.sent}, {"checklevel", loadtest::List{4000, 30, 350, 7}}});
        loadtest::callBack().callBackAddLicense(learnt.get());
        ASSERT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupLearn);
        EXPECT_EQ(shownExp(book), c.shown) << "learnt";
        frame(30);
        book.onBtnPiv();

        hold({1, 6, 10});
        ASSERT_TRUE(m_inventory->setLvLicense(kFirst));
        auto levelled = loadtest::ok(
            "mlevelup",
            loadtest::Map{{"exp", c.sent}, {"new_license", -1}, {"checklevel", loadtest::List{4000, 30, 350, 7}}});
        loadtest::callBack().callBackMaterialLevelUp(levelled.get());
        ASSERT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupLevelUp);
        EXPECT_EQ(shownExp(book), c.shown) << "levelled";
        frame(30);
        book.onBtnPiv();
    }
}

TEST_F(LicenceBook, ALevelUpTapThatSendsNothingLeavesTheButtonsWorking) {
    GameSceneLicenses::acquireLicenseWithNum(kFirst, 1);
    hold({1, 6, 10});
    GameSceneLicenses& book = open();
    CPannelLicenseDP* first = card(book, kFirst);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->buttonKind(), GameSceneLicenses::kBtnLevelUp);
    // Another level-up still waits for its answer: this one is not sent, and the tap holds nothing.
    ASSERT_TRUE(m_inventory->setLvLicense(kLevelThirty));
    book.setLearnInProgress(true);
    book.onTouchLearn(first, 0);
    EXPECT_FALSE(book.isTouchLocked());
    EXPECT_EQ(m_inventory->getLvLicense(), kLevelThirty);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupNone);

    // Sent: the buttons wait for the answer.
    m_inventory->killLicense();
    book.setLearnInProgress(true);
    book.onTouchLearn(first, 0);
    EXPECT_TRUE(book.isTouchLocked());
    EXPECT_EQ(m_inventory->getLvLicense(), kFirst);
}

TEST_F(LicenceBook, ConfirmingAResultWhileALevelUpWaitsKeepsTheListScrolling) {
    GameSceneLicenses& book = open();
    book.setAddLicense(kFirst, false);
    book.setM_Popup_State(GameSceneLicenses::kPopupNone);
    book.addLicense(10, true);
    EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupLearn);
    EXPECT_TRUE(GameSceneLicenses::isAcquireLicense(kFirst));
    EXPECT_FALSE(book.getM_Scroller()->isEnable());
    frame(30);
    book.onBtnPiv();
    EXPECT_TRUE(book.getM_Scroller()->isEnable());
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Licenses);
}

TEST_F(LicenceBook, TheBonusBookListsTheLevelsFreeLicencesAndClosesWhenThereIsNone) {
    WZUserData::sharedWZUserData()->setServerLevel(5);
    GameSceneLicenses& book = open(true);
    ASSERT_EQ(book.currentView()->count(), 1u);
    EXPECT_EQ(PivUtility::valueForKeyInt("LicenseNum", book.currentView()->at<engine::Dictionary>(0)), kFreeAtFive);
    CPannelLicenseDP* free = card(book, kFreeAtFive);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->buttonKind(), GameSceneLicenses::kBtnBonus);
    // The cards are drawn over the free-choice frame, not hidden under it.
    screenshot("licence-book-bonus");
    // The frame's request stands in the middle of its bar, as the bar does.
    const engine::LabelTTF* request = labelShowing(scene(), "Silakan pilih baju yang akan diterima");
    ASSERT_TRUE(request);
    EXPECT_NEAR(uitest::worldBox(*request).midX(), engine::Director::shared().getWinSize().width / 2, 1);
    cUIButtonAction* button = free->getM_isBtnLearn();
    ASSERT_TRUE(button);
    const engine::Rect box = button->boundingBox();
    const engine::Point at = button->getParent()->convertToWorldSpace({box.minX() + 12, box.midY()});
    // The button is rose; the frame's cream shows where it is missing.
    const engine::Color4B shown = pixelAt(int(at.x * 2), int(at.y * 2));
    EXPECT_GT(int(shown.r) - int(shown.g), 30) << "the bonus card's button is not on screen";
    book.BackToGamePlay();
    frame();

    // Level 20 has no free licence: nothing to choose, and the player is not kept there.
    WZUserData::sharedWZUserData()->setServerLevel(20);
    m_shop->onStartLicenses(true, 0, 0);
    frame(40);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
    EXPECT_EQ(m_shop->getChildByTag(int(PopupState::Licenses)), nullptr);
}

TEST_F(LicenceBook, AfterEveryRefusalOfTheServerTheBookTakesTapsAndCloses) {
    enum class Asked { Learn, LevelUp, Materials };
    struct Refusal {
        Asked asked;
        const char* mode;
        const char* word;
        // A purchase refused with a word that has no notice of its own tells the player with the service-unstable
        // notice, which leads to a new sign-in (the server may have charged or not).
        bool unstable = false;
    };
    for (const Refusal& r :
         {Refusal{Asked::Learn, "addlicense", "NOT_ENOUGH_CASH"},
          Refusal{Asked::Learn, "addlicense", "INVALID_CODE", true},
          Refusal{Asked::Learn, "addlicense", "DB_ERROR", true},
          Refusal{Asked::LevelUp, "mlevelup", "NOT_ENOUGH_HEART"}, Refusal{Asked::LevelUp, "mlevelup", "NO_MATERIAL"},
          Refusal{Asked::LevelUp, "mlevelup", "MAX_LEVEL"}, Refusal{Asked::LevelUp, "mlevelup", "LEVELUP_IMPOSSIBLE"},
          Refusal{Asked::Materials, "mpurchase", "NOT_ENOUGH_CASH"},
          Refusal{Asked::Materials, "mpurchase", "INVALID_TODAYMTRL"},
          Refusal{Asked::Materials, "mpurchase", "DB_ERROR", true}}) {
        SCOPED_TRACE(std::string(r.mode) + " " + r.word);
        GameSceneLicenses::setVariable();
        GameSceneLicenses::getMyOwnLicense()->removeAllObjects();
        m_inventory = engine::make<CmyMtrlInven>();
        GameScene::m_myMtrlInven = m_inventory.get();
        m_shop->setGamePopupState(PopupState::Playing, false, false);
        if (r.asked != Asked::Learn) GameSceneLicenses::acquireLicenseWithNum(kFirst, 1);
        hold(r.asked == Asked::Materials ? std::initializer_list<int>{1, 6} : std::initializer_list<int>{1, 6, 10});
        GameSceneLicenses& book = open();
        CPannelLicenseDP* first = card(book, kFirst);
        ASSERT_TRUE(first);
        // The tap as the book's touch handling makes it, and the request it sends.
        book.setLearnInProgress(true);
        book.onTouchLearn(first, 0);
        frame(30);
        if (r.asked == Asked::Learn) {
            auto* question = dynamic_cast<PopupTwoButton*>(m_shop->getChildByTag(ShopChild::TwoButtonPopup));
            ASSERT_TRUE(question);
            tapNode(question->getOkButton());
        } else if (r.asked == Asked::Materials) {
            ASSERT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupMtrlBuy);
            book.onBtnBuy();
        }
        loadtest::Map refused{{"mode", r.mode}, {"return", r.word}};
        if (std::string(r.word) == "INVALID_TODAYMTRL") refused.emplace_back("data", loadtest::List{7, 8, 9});
        auto reply = loadtest::Reply(refused);
        loadtest::answer(reply);
        frame(3);
        EXPECT_EQ(PopupManager::sharedManager()->getCurrentPopupKind() == 19, r.unstable);
        if (r.unstable) {
            // Its OK would leave the shop; taken away instead, it shows the book under it working.
            PopupManager::sharedManager()->getCurrentPopupLayer()->removeFromParentAndCleanup();
            PopupManager::sharedManager()->removeAllPopupWindow();
            m_shop->setGamePopupState(PopupState::Licenses, false, false);
        }
        answerPopups();

        EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Licenses);
        EXPECT_EQ(book.getM_Popup_State(), GameSceneLicenses::kPopupNone);
        EXPECT_FALSE(book.isTouchLocked());
        EXPECT_TRUE(book.getM_Scroller()->isEnable());
        EXPECT_FALSE(m_inventory->isLvLicenseSet());
        // The close button still takes the book away.
        tap({462, 302});
        frame(3);
        EXPECT_EQ(m_shop->getChildByTag(int(PopupState::Licenses)), nullptr);
        EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
        if (m_shop->getChildByTag(int(PopupState::Licenses))) m_shop->getM_isGameLicenses()->BackToGamePlay();
        frame();
    }
}

TEST(LicenceCard, BadgesGaugesDigitsAndRecipesFollowTheirRules) {
    struct Badge {
        int level, block, mall;
        const char* badge;
    };
    for (const Badge& b : {Badge{35, 0, 1, "milano"}, Badge{35, 0, 2, ""}, Badge{16, 0, 0, "luxurymall"},
                           Badge{50, 0, 2, "newyork"}, Badge{10, 1, 3, "mystery"}, Badge{10, 0, 0, ""}})
        EXPECT_EQ(CPannelLicenseDP::mallBadgeFor(b.level, b.block, b.mall), b.badge) << b.level << "/" << b.mall;
    EXPECT_EQ(CPannelLicenseDP::gaugeFill(110, 1, 3), 36);
    EXPECT_EQ(CPannelLicenseDP::gaugeFill(110, 3, 3), 110);
    EXPECT_EQ(CPannelLicenseDP::gaugeFill(110, 2, 0), 110);  // no recipe: drawn finished, never divided by 0
    EXPECT_EQ(GameSceneLicenses::expDigitImages(7), (std::vector<std::string>{"xp_7"}));
    EXPECT_EQ(GameSceneLicenses::expDigitImages(123456).size(), 6u);
    EXPECT_EQ(production::recipeMaterials("3^1,6,10"), (std::vector<int>{1, 6, 10}));
    EXPECT_EQ(production::recipeMaterials("3^1,6"), (std::vector<int>{1, 6}));
    EXPECT_EQ(production::recipeMaterials("x"), std::vector<int>{});
    EXPECT_EQ(production::recipeMaterials("4^2,3,4,5"), (std::vector<int>{2, 3, 4}));
    // A code too large for a number reads as none, not as the material its low bits name.
    EXPECT_EQ(production::recipeMaterials("3^4294967297,6,10"), (std::vector<int>{0, 6, 10}));
}

TEST_F(LicenceBook, TheScratchListTakesAtMostFourEntriesOfTheViewAndTheCounterAddsUp) {
    GameSceneLicenses& book = open();
    engine::Array* view = book.currentView();
    ASSERT_TRUE(view && view->count() >= 6);
    EXPECT_EQ(book.getCurrentLicenseNum(0), 4);
    ASSERT_EQ(book.scratchList()->count(), 4u);
    EXPECT_EQ(book.scratchList()->objectAt(3), view->objectAt(3));
    // Near the end fewer are left; the counter goes on adding.
    EXPECT_EQ(book.getCurrentLicenseNum(int(view->count()) - 2), 6);
    EXPECT_EQ(book.scratchList()->objectAt(0), view->objectAt(view->count() - 2));
}

// The sort selector opens on a tap, showing the other three views under the current one's name, and a second tap on
// the same place closes it again; choosing an entry changes nothing.
TEST_F(LicenceBook, ASecondTapOnTheSortSelectorClosesItAgain) {
    open();
    const auto shown = [](std::string_view name) {
        const auto items = uitest::listScreen();
        return std::ranges::count_if(items, [&](const journey::ScreenItem& item) { return item.isNamed(name); });
    };
    const auto closed = uitest::listScreen();
    const auto selector =
        std::ranges::find_if(closed, [](const journey::ScreenItem& item) { return item.isNamed("item_select"); });
    ASSERT_NE(selector, closed.end());
    const engine::Point at{selector->centreX(), selector->centreY()};
    const auto over = [](const std::vector<journey::ScreenItem>& items, const journey::ScreenItem& plate) {
        return std::ranges::find_if(items, [&](const journey::ScreenItem& item) {
            return item.kind == journey::kLabelKind && item.x >= plate.x &&
                   item.x + item.width <= plate.x + plate.width && item.y >= plate.y &&
                   item.y + item.height <= plate.y + plate.height;
        });
    };
    const auto name = over(closed, *selector);
    ASSERT_NE(name, closed.end()) << "the closed selector names the current view";
    tap(at);
    frame(2);
    EXPECT_EQ(shown("item_select"), 0);
    EXPECT_EQ(shown("item_select_down"), 1);
    EXPECT_EQ(shown("select_list") + shown("select_list_bottom"), 3);
    const auto open = uitest::listScreen();
    const auto top =
        std::ranges::find_if(open, [](const journey::ScreenItem& i) { return i.isNamed("item_select_down"); });
    ASSERT_NE(top, open.end());
    const auto named = over(open, *top);
    ASSERT_NE(named, open.end()) << "the open selector's top row is blank";
    EXPECT_EQ(named->text, name->text);
    tap(at);
    frame(2);
    EXPECT_EQ(shown("item_select"), 1) << "the open selector closes on a second tap";
    EXPECT_EQ(shown("item_select_down") + shown("select_list") + shown("select_list_bottom"), 0);
}

}  // namespace
