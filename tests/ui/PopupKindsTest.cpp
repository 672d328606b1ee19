// Every popup kind opened and closed against the game's own resource package: each builds its window, its OK
// (or yes) button answers, nothing it needs is missing, and every text stands inside its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "production/CmtrlItem.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"
#include "ui/popups/WZPopupServerErr.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/CPopupEffectSprite.h"
#include "ui/scripted/PopupCreateNickname.h"
#include "ui/scripted/PopupTrainingQustion.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

engine::Rect worldBox(const engine::Node& node) {
    const auto size = node.getContentSize();
    const auto a = node.convertToWorldSpace({0, 0});
    const auto b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where a label's letters are: a label with a box draws its text at the box's alignment, as wide as the text.
engine::Rect inkBox(const engine::LabelTTF& label) {
    auto box = worldBox(label);
    if (label.getDimensions().width <= 0) return box;
    auto plain = engine::LabelTTF::create(label.getString(), label.getFontName(), label.getFontSize());
    const float scale = box.size.width / label.getDimensions().width;
    const float width = std::min(plain->getContentSize().width * scale, box.size.width);
    if (label.getHorizontalAlignment() == engine::TextHAlignment::Center)
        box.origin.x += (box.size.width - width) / 2;
    else if (label.getHorizontalAlignment() == engine::TextHAlignment::Right)
        box.origin.x += box.size.width - width;
    box.size.width = width;
    return box;
}

// Every non-empty label below `root` whose letters leave `window` by more than a point.
void collectStrays(const engine::Node& root, const engine::Rect& window, std::vector<std::string>& strays) {
    for (const auto& child : root.getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(child.get()); label && !label->getString().empty()) {
            const auto box = inkBox(*label);
            if (box.origin.x < window.origin.x - 1 || box.origin.y < window.origin.y - 1 ||
                box.origin.x + box.size.width > window.origin.x + window.size.width + 1 ||
                box.origin.y + box.size.height > window.origin.y + window.size.height + 1)
                strays.push_back(label->getString());
        }
        collectStrays(*child, window, strays);
    }
}

// Every visible boxed text below `root` with letters that reach under the line (g, j, p, q, y) in a box lower
// than one line of its font: those letters are cut off.
void collectCut(const engine::Node& root, std::vector<std::string>& cut) {
    for (const auto& child : root.getChildren()) {
        auto* label = dynamic_cast<const engine::LabelTTF*>(child.get());
        if (label && label->isVisible() && label->getDimensions().height > 0 &&
            label->getString().find_first_of("gjpqy") != std::string::npos) {
            auto plain = engine::LabelTTF::create(label->getString(), label->getFontName(), label->getFontSize());
            if (label->getDimensions().height < plain->getContentSize().height - 0.5f)
                cut.push_back(label->getString());
        }
        collectCut(*child, cut);
    }
}

// Every visible unboxed text below `root` that runs into an icon (a picture no bigger than 48 points) beside it.
void collectCovered(const engine::Node& root, std::vector<std::string>& covered) {
    for (const auto& child : root.getChildren()) {
        auto* label = dynamic_cast<const engine::LabelTTF*>(child.get());
        // Only labels as big as their text: a boxed one's letters may stand anywhere in its box.
        if (label && label->isVisible() && !label->getString().empty() && label->getDimensions().width <= 0) {
            const auto text = inkBox(*label);
            for (const auto& other : root.getChildren()) {
                if (!other->isVisible() || dynamic_cast<const engine::LabelTTF*>(other.get()) ||
                    !dynamic_cast<const engine::Sprite*>(other.get()))
                    continue;
                const auto icon = worldBox(*other);
                if (icon.size.width > 48 || icon.size.height > 48) continue;
                const float across = std::min(text.origin.x + text.size.width, icon.origin.x + icon.size.width) -
                                     std::max(text.origin.x, icon.origin.x);
                const float up = std::min(text.origin.y + text.size.height, icon.origin.y + icon.size.height) -
                                 std::max(text.origin.y, icon.origin.y);
                // A label's box is a whole line high, with blank space above and below its letters.
                if (across > 1 && up > 3) covered.push_back(label->getString());
            }
        }
        if (!label) collectCovered(*child, covered);
    }
}

// A popup's texts can all be read: those below `windowRoot` stand inside `window`, and none runs into an icon or
// is cut at its foot.
void expectTextsReadable(const engine::Node& popup, const engine::Node& windowRoot, const engine::Rect& window) {
    std::vector<std::string> strays;
    collectStrays(windowRoot, window, strays);
    EXPECT_TRUE(strays.empty()) << strays.front();
    std::vector<std::string> covered;
    collectCovered(popup, covered);
    EXPECT_TRUE(covered.empty()) << covered.front();
    std::vector<std::string> cut;
    collectCut(popup, cut);
    EXPECT_TRUE(cut.empty()) << cut.front();
}

engine::Point centreOf(const engine::Node& node) {
    const auto box = worldBox(node);
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// The picture of a window node, as the listing names it.
std::string pictureOf(const engine::Node* window) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(window);
    return sprite ? sprite->sourceName() : std::string();
}

class PopupKinds : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        shop = addShopScene();
        shop->setGamePopupState(PopupState::Playing, false, false);
        // Slot 1 holds a finished quest with a gold reward, for the quest-complete popup.
        auto quest = std::make_unique<QuestData>();
        quest->story_title = "Gaun pesta pertama";
        quest->rwd_ment = "Pelanggan sangat senang dengan\ngaun barumu. Terima kasih\nsudah bekerja keras!";
        quest->reward_type = 0;
        quest->reward_value = 1500;
        QuestManager::sharedQuestManager()->get_slot(1)->s_cur_quest = std::move(quest);
    }
    void TearDown() override {
        QuestManager::sharedQuestManager()->get_slot(1)->s_cur_quest.reset();
        PackagedUiTest::TearDown();
    }
    engine::Scene* runningScene() {
        frame();  // a scene change takes effect at the next frame
        return engine::Director::shared().getRunningScene();
    }
    // Puts the test's scene with its shop back on stage after a popup went back to the title.
    void backToTheShop() {
        engine::Director::shared().resume();
        engine::Director::shared().replaceScene(&scene());
        frame();
    }
    // Shoots the screen for a look and checks it as the journeys check a panel: everything drawn over the window
    // stays inside it, every text fits its box and no picture lies over its letters, no two buttons overlap, and
    // nothing the window needs is missing.
    void expectLaidOutInside(const std::string& name, const engine::Node* window) {
        SCOPED_TRACE(name);
        ASSERT_NE(window, nullptr);
        // An empty frame would be the whole window, which every popup fits.
        const std::string frame = pictureOf(window);
        ASSERT_FALSE(frame.empty()) << "the window is no picture";
        screenshot(name);
        const auto faults = uitest::layoutFaultsOnScreen({.frame = frame});
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
        EXPECT_TRUE(m_missing.empty()) << m_missing.front();
        m_missing.clear();
    }
    GameScene* shop = nullptr;
};

// The kinds whose OK leaves the shop for the title scene, besides those that go back to sign-in.
constexpr unsigned kBackToTitle[] = {OneButton::NetworkFailure, OneButton::ServiceUnstable, OneButton::DatabaseType,
                                     OneButton::DatabaseSequence, OneButton::BackToTitle};

TEST_F(PopupKinds, EveryOneButtonKindOpensAndClosesWithNothingMissing) {
    auto* stack = PopupManager::sharedManager();
    for (unsigned kind = 0; kind < OneButton::kKindCount; ++kind) {
        if (PopupManager::isEtcPopup(kind)) continue;
        SCOPED_TRACE(kind);
        shop->setGamePopupState(PopupState::Playing, false, false);
        // Through the shared accessor, as the game does: a pop after leaving the shop re-arms the stack.
        stack = PopupManager::sharedManager();
        stack->pushPopupOneButton(kind);
        ASSERT_EQ(stack->stackSize(), 1u);
        EXPECT_EQ(shop->getGamePopupState(), PopupState::OneButtonPopup);
        engine::RefPtr<PopupOneButton> popup(dynamic_cast<PopupOneButton*>(stack->getCurrentPopupLayer()));
        ASSERT_TRUE(popup);
        EXPECT_EQ(stack->getCurrentPopupKind(), int(kind));
        if (OneButton::layoutOf(kind) == OneButton::Layout::None) {
            EXPECT_EQ(popup->getWindow(), nullptr);
            popup->removeFromParentAndCleanup(true);
            stack->removeAllPopupWindow();
            continue;
        }
        ASSERT_TRUE(popup->getWindow());
        ASSERT_TRUE(popup->getOkButton());
        expectTextsReadable(*popup, *popup->getWindow(), worldBox(*popup->getWindow()));
        expectLaidOutInside("one_button_" + std::to_string(kind), popup->getWindow());

        tap(centreOf(*popup->getOkButton()));
        frame();
        if (OneButton::returnsToSignIn(kind) || std::ranges::count(kBackToTitle, kind)) {
            // The way back to the title closes the shop and leaves the popup for the scene change to discard.
            EXPECT_EQ(stack->stackSize(), 0u);
            EXPECT_NE(runningScene(), &scene()) << "the title scene replaces the shop";
            popup->removeFromParentAndCleanup(true);
            backToTheShop();
        } else {
            EXPECT_EQ(stack->stackSize(), 0u);
            EXPECT_EQ(popup->getParent(), nullptr);
        }
    }
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(PopupKinds, TwoStackedMessagesHandTheScreenBackAfterBothOKs) {
    auto* stack = PopupManager::sharedManager();
    // Two plain messages: neither OK leaves the shop.
    stack->pushPopupOneButton(OneButton::Furniture);
    stack->pushPopupOneButton(OneButton::Screenshot);
    EXPECT_EQ(stack->stackSize(), 2u);
    EXPECT_EQ(stack->getSavedPopupState(), int(PopupState::Playing));
    const auto ok = centreOf(*dynamic_cast<PopupOneButton*>(stack->getCurrentPopupLayer())->getOkButton());
    tap(ok);
    frame();
    EXPECT_EQ(stack->stackSize(), 1u);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::OneButtonPopup);
    tap(ok);
    frame();
    EXPECT_EQ(stack->stackSize(), 0u);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);
    int left = 0;
    for (const auto& child : scene().getChildren()) left += dynamic_cast<PopupOneButton*>(child.get()) != nullptr;
    EXPECT_EQ(left, 0);
}

TEST_F(PopupKinds, WindowPicturesAreReadBeforeTheNextMessageNeedsThem) {
    auto& cache = engine::TextureCache::shared();
    const std::string small = "Image_UI_popup/phone/pop_s/popup_main.png";
    const std::string pictures[] = {small, "Image_UI_popup/phone/pop_l/popup_main.png", "Image_UI/phone/btn_pink.png",
                                    "Image_UI/phone/btn_orange.png"};
    cache.removeAllTextures();
    PopupManager::preloadWindowPictures();
    frame(2);
    for (const auto& picture : pictures) EXPECT_NE(cache.textureForKey(picture), nullptr) << picture;

    // A closing window takes its pictures out of the cache; by the next frames they are back.
    auto* stack = PopupManager::sharedManager();
    stack->pushPopupOneButton(OneButton::Furniture);
    tap(centreOf(*dynamic_cast<PopupOneButton*>(stack->getCurrentPopupLayer())->getOkButton()));
    frame();
    ASSERT_EQ(stack->stackSize(), 0u);
    frame(2);
    for (const auto& picture : pictures) EXPECT_NE(cache.textureForKey(picture), nullptr) << picture;
    EXPECT_TRUE(m_missing.empty());
}

// The item a question is about, with the widest figures its panels pass: a material of the materials panel, a
// piece of furniture, one piece of clothes, or the totals of all the clothes worn.
void addItemOf(PopupTwoButton& popup, unsigned kind) {
    const auto text = [](const char* value) { return engine::String::create(value); };
    if (kind == POPUP_TWO_BUY_MATERIAL_CASH || kind == POPUP_TWO_BUY_MATERIAL_GOLD) {
        PivUtility::setGamePopupState(int(PopupState::Material), false, false);
        popup.initItemBuyWithID(CmtrlItem::getUrl(1), text("120").get());
        PivUtility::setGamePopupState(int(PopupState::Playing), false, false);  // answered as outside its panel
    } else if (kind == POPUP_TWO_EXTEND_CASH || kind == POPUP_TWO_EXTEND_HEART) {
        popup.initItemBuyWithID(nullptr, text("125000").get());  // an extension has no picture of its own
    } else if ((kind >= POPUP_TWO_BUY_ITEM_HEART && kind <= POPUP_TWO_SELL_GOLD) || kind == POPUP_TWO_SELL_CASH) {
        popup.initItemBuyWithID(text("3300").get(), text("125000").get());
    } else if (kind == POPUP_TWO_BUY_CLOTHES_GOLD || kind == POPUP_TWO_BUY_CLOTHES_CASH) {
        popup.initItemBuyWithID(text("Gaun pesta").get(), text("12000").get(), text("35").get());
    } else if (kind == POPUP_TWO_BUY_ALL_CLOTHES) {
        popup.initItemAllBuyWithPrice(text("36000").get(), text("120").get(), text("105").get());
    }
}

TEST_F(PopupKinds, EveryTwoButtonKindOpensAndIsAnswered) {
    // Kinds answered by their owners' own hit test, and the material questions outside their two panels, stay.
    const std::vector<unsigned> stays{3, 4, 16, 18, 21, 27, 33, 34, 35};
    for (unsigned kind = 0; kind < TwoButton::kKindCount; ++kind) {
        SCOPED_TRACE(kind);
        shop->setGamePopupState(PopupState::Playing, false, false);
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(POPUP_TWO_TYPE(kind));
        addItemOf(*popup, kind);
        shop->setGamePopupState(PopupState::TwoButtonPopup, true, true);
        shop->addChild(popup.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
        ASSERT_TRUE(popup->getMainWindow());
        ASSERT_TRUE(popup->getOkButton());
        ASSERT_TRUE(popup->getNoButton());
        EXPECT_EQ(popup->getTitle(), TwoButton::textOf(kind).title);
        std::vector<std::string> strays;
        collectStrays(*popup->getMainWindow(), worldBox(*popup->getMainWindow()), strays);
        EXPECT_TRUE(strays.empty()) << strays.front();
        expectLaidOutInside("two_button_" + std::to_string(kind), popup->getMainWindow());

        // The quit question is answered "no": "yes" ends the program.
        auto* button = kind == POPUP_GAME_END ? popup->getNoButton() : popup->getOkButton();
        tap(centreOf(*button));
        frame();
        const bool stayed = std::find(stays.begin(), stays.end(), kind) != stays.end();
        EXPECT_EQ(popup->getParent() != nullptr, stayed);
        popup->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(PopupKinds, EveryScriptedKindOpensAndClosesWithItsTextInside) {
    const tPopXmlOneBtn kinds[] = {POPUP_XML_VISIT_BONUS,     POPUP_XML_QUEST_COMPLETE,  POPUP_XML_FRIEND_REWARD,
                                   POPUP_XML_INVITE_REWARD,   POPUP_XML_FRIENDS_REMOVED, POPUP_XML_HEARTS_SHORT,
                                   POPUP_XML_DECO_SCORE_SHORT};
    for (auto kind : kinds) {
        SCOPED_TRACE(int(kind));
        shop->setGamePopupState(PopupState::Playing, false, false);
        shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
        // The invite reward's first value is its cash amount, a few tens at most.
        const int first = kind == POPUP_XML_INVITE_REWARD ? 50 : PopupXmlOneButton::kRewardGold;
        auto popup = engine::make<PopupXmlOneButton>(kind, first, 300);
        shop->addChild(popup.get(), 99, PopupXmlOneButton::kTag);
        ASSERT_TRUE(popup->getOkButton());
        ASSERT_FALSE(popup->getChildren().empty());
        engine::Node* window = nullptr;
        for (const auto& child : popup->getChildren())
            if (dynamic_cast<cPivSprite*>(child.get()) && !window) window = child.get();
        ASSERT_TRUE(window);
        expectTextsReadable(*popup, *popup, worldBox(*window));
        tap(centreOf(*popup->getOkButton()));
        frame();
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_NE(shop->getGamePopupState(), PopupState::OneButtonPopup);
    }
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(PopupKinds, TheGiftBoxTutorialAndStoryKindsBuildWithNothingMissing) {
    shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
    // The gift box keeps its button hidden while the box opens: 16 frames of 0.2 s.
    auto gift = engine::make<PopupXmlOneButton>();
    shop->addChild(gift.get(), 99, PopupXmlOneButton::kTag);
    ASSERT_TRUE(gift->getOkButton());
    ASSERT_TRUE(gift->getBoxSprite());
    frame(90);  // 3.0 s
    EXPECT_FALSE(gift->getOkButton()->isVisible());
    frame(12);
    EXPECT_TRUE(gift->getOkButton()->isVisible());
    tap(centreOf(*gift->getOkButton()));
    frame();
    EXPECT_EQ(gift->getParent(), nullptr);

    shop->setGamePopupState(PopupState::OneButtonPopup, true, true);
    auto tutorial = engine::make<PopupXmlOneButton>(POPUP_XML_TUTORIAL, 1, false);
    shop->addChild(tutorial.get(), 99, PopupXmlOneButton::kTag);
    ASSERT_TRUE(tutorial->getOkButton());
    std::vector<std::string> cut;
    collectCut(*tutorial, cut);
    EXPECT_TRUE(cut.empty()) << cut.front();
    frame(10);
    tap(centreOf(*tutorial->getOkButton()));
    frame();
    EXPECT_EQ(tutorial->getParent(), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Playing);

    // The story text and the plain kind have no script, so no button: their owners close them.
    for (auto kind : {POPUP_XML_STORY, POPUP_XML_PLAIN}) {
        auto bare = engine::make<PopupXmlOneButton>(kind, 0, false);
        shop->addChild(bare.get(), 99, PopupXmlOneButton::kTag);
        frame(10);
        EXPECT_EQ(bare->getOkButton(), nullptr);
        bare->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(PopupKinds, HelpNicknameAndServiceCheckBuildFromTheirScripts) {
    shop->setGamePopupState(PopupState::Licenses, false, false);
    shop->setGamePopupState(PopupState::TwoButtonPopup, true, true);
    auto help = engine::make<PopupTrainingQustion>(int(PopupState::Licenses));
    shop->addChild(help.get(), ZOrder::Popup, PopupTrainingQustion::kTag);
    ASSERT_TRUE(help->getPage());
    ASSERT_TRUE(help->getTitle());
    ASSERT_TRUE(help->getOkButton());
    ASSERT_TRUE(help->getCloseButton());
    screenshot("help_licence");
    tap(centreOf(*help->getCloseButton()));
    frame();
    EXPECT_EQ(help->getParent(), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Licenses);

    shop->setGamePopupState(PopupState::TwoButtonPopup, true, true);
    auto nickname = engine::make<PopupCreateNickname>();
    shop->addChild(nickname.get(), 99, PopupCreateNickname::kTag);
    ASSERT_TRUE(nickname->getOkButton());
    EXPECT_FALSE(nickname->getWarningLabel()->isVisible());
    nickname->createNickNameComplete(1);
    nickname->createNickNameComplete(1);
    EXPECT_TRUE(nickname->getWarningLabel()->isVisible());
    EXPECT_EQ(nickname->getParent(), shop);
    screenshot("nickname_taken");
    nickname->createNickNameComplete(0);
    EXPECT_EQ(nickname->getParent(), nullptr);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Charac);

    auto check = WZPopupServerErr::create();
    scene().addChild(check.get(), 1000);
    EXPECT_TRUE(check->getDetailButton());
    EXPECT_TRUE(check->getCloseButton());
    screenshot("service_check");
    check->removeFromParentAndCleanup(true);
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

// The windows that the kind loops above do not build as a player meets them, shot for a look and checked as the
// journeys check a panel.
TEST_F(PopupKinds, Screenshots) {
    auto check = [this](const std::string& name, const engine::Node* window) { expectLaidOutInside(name, window); };
    auto* stack = PopupManager::sharedManager();
    // A mystery box's prize: gold, and a material with its picture.
    for (const auto& [name, kind, value] : {std::tuple{"gold", 5, 300}, std::tuple{"material", 3, 1}}) {
        PivGameData::sharedData()->setBoxReward(kind, value, 0);
        stack->pushPopupOneButton(OneButton::MagicBox);
        auto* popup = dynamic_cast<PopupOneButton*>(stack->getCurrentPopupLayer());
        frame(20);
        check(std::string("box_prize_") + name, popup ? popup->getWindow() : nullptr);
        stack->getCurrentPopupLayer()->removeFromParentAndCleanup(true);
        stack->removeAllPopupWindow();
    }
    // A scripted popup's window is its first picture.
    auto windowOf = [](const engine::Node& popup) -> const engine::Node* {
        for (const auto& child : popup.getChildren())
            if (dynamic_cast<const cPivSprite*>(child.get())) return child.get();
        return nullptr;
    };
    auto gift = engine::make<PopupXmlOneButton>();
    shop->addChild(gift.get(), 99, PopupXmlOneButton::kTag);
    frame(40);
    check("scripted_gift_box", windowOf(*gift));
    gift->removeFromParentAndCleanup(true);
    auto tutorial = engine::make<PopupXmlOneButton>(POPUP_XML_TUTORIAL, 1, false);
    shop->addChild(tutorial.get(), 99, PopupXmlOneButton::kTag);
    frame(3);
    check("scripted_tutorial", windowOf(*tutorial));
    tutorial->removeFromParentAndCleanup(true);
    for (auto kind : {POPUP_XML_HEARTS_SHORT, POPUP_XML_INVITE_REWARD, POPUP_XML_QUEST_COMPLETE}) {
        auto popup = engine::make<PopupXmlOneButton>(kind, kind == POPUP_XML_QUEST_COMPLETE ? 1 : 50);
        shop->addChild(popup.get(), 99, PopupXmlOneButton::kTag);
        check("scripted_" + std::to_string(int(kind)), windowOf(*popup));
        // The quest's light glows from behind the window's middle, the same on either side of it.
        if (kind == POPUP_XML_QUEST_COMPLETE) {
            const engine::Node* light = popup->getEffect() ? popup->getEffect()->getEffectSprite() : nullptr;
            ASSERT_TRUE(light && windowOf(*popup));
            const engine::Rect glow = uitest::worldBox(*light), window = uitest::worldBox(*windowOf(*popup));
            EXPECT_NEAR(glow.midX(), window.midX(), 1);
            EXPECT_NEAR(glow.midY(), window.midY(), 1);
        }
        popup->removeFromParentAndCleanup(true);
    }
}

// The dressing room's purchase questions: the question stands above the row of what the clothes cost and bring.
// The gold prize stacks three lines and its coin between the window's stitching (38 to 40 points below its top)
// and the button: each line's height, and the coin, clear of the next, of the stitching and of the button.
TEST_F(PopupKinds, TheGoldPrizesLinesAndCoinStandApartBetweenTheStitchingAndTheButton) {
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::GoldReward);
    auto* popup = dynamic_cast<PopupOneButton*>(PopupManager::sharedManager()->getCurrentPopupLayer());
    ASSERT_TRUE(popup && popup->getWindow() && popup->getOkButton());
    frame(20);  // its opening
    screenshot("one_button_gold_prize");
    struct Row {
        std::string what;
        float bottom, top;
    };
    std::vector<Row> rows;
    const auto addRows = [&](const engine::Node& parent) {
        for (const auto& child : parent.getChildren()) {
            if (!child->isVisible()) continue;
            const auto box = worldBox(*child);
            if (auto* label = dynamic_cast<const engine::LabelTTF*>(child.get())) {
                if (label == popup->getTitleLabel() || label->getString().empty()) continue;
                // A boxed line stands in the middle of its box, one line of its font high.
                auto plain = engine::LabelTTF::create(label->getString(), label->getFontName(), label->getFontSize());
                const float line = plain->getContentSize().height * child->getScaleY();
                rows.push_back({label->getString(), box.midY() - line / 2, box.midY() + line / 2});
            } else if (dynamic_cast<const engine::Sprite*>(child.get()) && child.get() != popup->getWindow() &&
                       child.get() != popup->getOkButton()) {
                rows.push_back({"the coin", box.minY(), box.maxY()});
            }
        }
    };
    addRows(*popup->getWindow());
    addRows(*popup);
    ASSERT_EQ(rows.size(), 4u);
    std::ranges::sort(rows, std::ranges::greater{}, &Row::top);
    const auto window = worldBox(*popup->getWindow());
    float above = window.maxY() - 40;
    for (const Row& row : rows) {
        EXPECT_LE(row.top, above - 1) << row.what;
        above = row.bottom;
    }
    EXPECT_GE(above, worldBox(*popup->getOkButton()).maxY() + 1) << "the last line reaches the button";
    popup->removeFromParentAndCleanup(true);
    PopupManager::sharedManager()->removeAllPopupWindow();
}

TEST_F(PopupKinds, TheClothesQuestionsStandAboveTheirPriceRow) {
    struct Case {
        POPUP_TWO_TYPE kind;
        const char* name;
    };
    const Case cases[] = {{POPUP_TWO_BUY_CLOTHES_GOLD, "one_gold"},
                          {POPUP_TWO_BUY_CLOTHES_CASH, "one_cash"},
                          {POPUP_TWO_BUY_ALL_CLOTHES, "all"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(c.kind);
        shop->addChild(popup.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
        if (c.kind == POPUP_TWO_BUY_ALL_CLOTHES)
            popup->initItemAllBuyWithPrice(engine::String::create("12500").get(), engine::String::create("30").get(),
                                           engine::String::create("15").get());
        else
            popup->initItemBuyWithID(engine::String::create("Icon_top_01").get(), engine::String::create("12500").get(),
                                     engine::String::create("15").get());
        screenshot(std::string("clothes_question_") + c.name);
        // Each figure on its row's line (one piece's from 84 up, the totals on the coins' middle at 86), starting
        // clear of every picture in the window.
        int figures = 0;
        const std::function<void(const engine::Node&)> judge = [&](const engine::Node& parent) {
            for (const auto& child : parent.getChildren()) {
                judge(*child);
                const auto* label = dynamic_cast<const engine::LabelTTF*>(child.get());
                if (!label ||
                    (label->getString() != "12500" && label->getString() != "30" && label->getString() != "15"))
                    continue;
                ++figures;
                SCOPED_TRACE(label->getString());
                const bool one = c.kind != POPUP_TWO_BUY_ALL_CLOTHES;
                EXPECT_EQ(label->getAnchorPoint().y, one ? 0.0f : 0.5f);
                EXPECT_EQ(label->getPositionY(), one ? 84.0f : 86.0f);
                const auto box = worldBox(*child);
                for (const auto& other : parent.getChildren()) {
                    if (!dynamic_cast<const engine::Sprite*>(other.get()) || other->getContentSize().width > 100)
                        continue;
                    const auto icon = worldBox(*other);
                    const bool level = icon.minY() < box.midY() && box.midY() < icon.maxY();
                    EXPECT_FALSE(level && icon.minX() < box.minX() && box.minX() < icon.maxX() + 1)
                        << "starts on a picture at x " << icon.minX();
                }
            }
        };
        judge(*popup);
        EXPECT_EQ(figures, c.kind == POPUP_TWO_BUY_ALL_CLOTHES ? 3 : 2);
        // Inside the window no picture of the row may lie over the question's letters.
        const auto faults = uitest::layoutFaultsOnScreen({.frame = "popup_main"});
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
        popup->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

}  // namespace
