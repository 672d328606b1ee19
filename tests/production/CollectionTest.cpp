// The licence collections over a shop scene with the game's own tables: what the city map offers at each level,
// what a set shows of its licences and reward, and the server's answers landing on the open screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "../replies/LoadReplyTestSupport.h"
#include "ResourcePaths.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "engine/HostInterface.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CPannelCollection.h"
#include "production/collection/CPannelCollectionList.h"
#include "production/collection/CPannelCollectionListDP.h"
#include "production/collection/CPannelLicCollection.h"
#include "production/collection/CollectionSets.h"
#include "production/licensebook/CPannelLicenseDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "support/Player.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;

// Set 1 of the game's table is licences 0 to 3 in city 0, rewarded with furniture 7000.
constexpr int kFirstSet = 1;

// Makes a set's row the way the loader gives it, with every value as text. Count and list are
// passed separately so that a test can let them disagree, as with count "7" and the three licences
// "0^1^2".
engine::RefPtr<engine::Dictionary> setRow(const char* count, const char* list) {
    auto row = engine::Dictionary::create();
    for (const auto& [key, value] : {std::pair{"CollectionSet_Num", "90"}, std::pair{"LicenseCount", count},
                                     std::pair{"LicenseList", list}, std::pair{"CollectionSet_SEX", "0"}})
        row->setString(value, key);
    return row;
}

// Gives each test a shop scene at server level 20 with freshly loaded tables and player data.
// Server answers are handed straight to the callbacks, so a request the screens send stays
// unanswered until a test supplies the reply itself.
class Collections : public uitest::PackagedUiTest {
protected:
    // The old player data goes first, so gold, city and collection state of the preceding test are
    // not carried over. Tables and licences are loaded before the shop scene is added, since its
    // panels draw from them.
    void SetUp() override {
        PackagedUiTest::SetUp();
        PivGameData::removesharedData();
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        ClicenseData::getDataOnce();
        GameSceneLicenses::setVariable();
        WZUserData::sharedWZUserData()->setServerLevel(20);
        m_shop = addShopScene();
    }
    // Releases in the reverse order of the setup: the player's licences, then the licence tables,
    // and the base fixture last.
    void TearDown() override {
        GameSceneLicenses::allLicenseRelese();
        ClicenseData::releaseTables();
        PackagedUiTest::TearDown();
    }
    // Walks to set 1 through the list of city 0, as a player would. The detail draws the licences
    // as they are at that moment, so a test acquires them and delivers the preview state before
    // calling this. The network lock is on afterwards, because the list's request gets no answer;
    // tests that tap a slot and expect it to react must take the lock off first.
    CPannelCollection& openSet() {
        m_shop->setGamePopupState(PopupState::CollectionDetail, false, false);
        CPannelCollectionList* list = m_shop->getM_pannelCollectionList();
        list->ShowCollectionList(0);
        list->SetCollectionList();
        list->openSet(list->getCollectionNum(kFirstSet));
        frame();
        return *m_shop->getM_pannelCollection();
    }

    // OK on a notice, "no" on a question, as a player would answer them.
    void answerPopups() {
        // Two rounds, because answering one popup can leave another behind it. A question is
        // looked for before a notice, and a round with neither does nothing.
        for (int i = 0; i < 2; ++i) {
            if (auto* question = dynamic_cast<PopupTwoButton*>(m_shop->getChildByTag(ShopChild::TwoButtonPopup))) {
                frame(20);
                tapNode(question->getNoButton());
            } else if (PopupManager::sharedManager()->stackSize() > 0) {
                auto* notice = dynamic_cast<PopupOneButton*>(PopupManager::sharedManager()->getCurrentPopupLayer());
                // A failed ASSERT leaves only this helper; the test that called it carries on with
                // its own expectations.
                ASSERT_TRUE(notice);
                frame(20);
                tapNode(notice->getOkButton());
            }
        }
    }

    GameScene* m_shop = nullptr;
};

// A city is in one of three states: open, for sale with its price, or behind a padlock. The first
// half reads those states for several players, the second half taps cities and follows the popups.
TEST_F(Collections, TheCityMapOffersACityOnlyFromItsLevelAndNeverSellsMilano) {
    CPannelLicCollection* map = m_shop->getM_pannelLicCollection();
    m_shop->setGamePopupState(PopupState::CollectionList, false, false);
    PivGameData::sharedData()->setGold(250'000);
    PivGameData::sharedData()->setCash(200);
    map->ShowCollectMap();
    frame();
    screenshot("collection-map");
    struct Case {
        int level, cityLevel, city;
        bool open, price, padlock;
    };
    // Exactly one of open, price and padlock holds in each case. City 1 is padlocked at level 15
    // and priced at 16, while city 2 is still padlocked at 16. With city level 2 at level 46, city
    // 2 is open and city 3 is priced. City 0 is open from the start.
    for (const Case& c :
         {Case{15, 0, 1, false, false, true}, Case{16, 0, 1, false, true, false}, Case{16, 0, 2, false, false, true},
          Case{46, 2, 3, false, true, false}, Case{46, 2, 2, true, false, false}, Case{20, 0, 0, true, false, false}}) {
        // Level and city change after the map was drawn and it is not drawn again, so the three
        // answers must come from the player's current data and not from what was true at drawing
        // time.
        WZUserData::sharedWZUserData()->setServerLevel(c.level);
        PivGameData::sharedData()->setM_cityNo(c.cityLevel);
        EXPECT_EQ(map->isCityOpen(c.city), c.open) << c.level << " " << c.city;
        EXPECT_EQ(map->showsPrice(c.city), c.price) << c.level << " " << c.city;
        EXPECT_EQ(map->showsPadlock(c.city), c.padlock) << c.level << " " << c.city;
    }
    WZUserData::sharedWZUserData()->setServerLevel(60);
    PivGameData::sharedData()->setM_cityNo(1);
    // City 2 follows the player's city 1 and level 60 is far above the levels used before, yet the
    // tap brings a notice and no question: the popup kind stays 0.
    map->tapCity(2);
    EXPECT_EQ(map->getPopupKind(), 0);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::OneButtonPopup);

    // The notice left the shop in OneButtonPopup, so the map's own state is put back before the
    // next tap.
    m_shop->setGamePopupState(PopupState::CollectionList, false, false);
    map->tapCity(3);
    EXPECT_EQ(map->getPopupKind(), 3);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::TwoButtonPopup);
    // The map takes every touch, so it answers the move question itself; under it the close button does nothing.
    tap({462, 302});
    // The tapped point is the one that closes the collection screens in the refusal test further
    // down. Here the map is still the shop's child, so the tap did not reach the close button.
    EXPECT_EQ(map->getParent(), m_shop);
    auto* question = dynamic_cast<PopupTwoButton*>(m_shop->getChildByTag(ShopChild::TwoButtonPopup));
    ASSERT_TRUE(question);
    // A bounding box is given in the space of the node's parent, so it is the parent that converts
    // its middle to the world point to tap.
    const engine::Rect no = question->getNoButton()->boundingBox();
    tap(question->getNoButton()->getParent()->convertToWorldSpace({no.midX(), no.midY()}));
    EXPECT_EQ(map->getPopupKind(), 0);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::CollectionList);
    EXPECT_EQ(m_shop->getChildByTag(ShopChild::TwoButtonPopup), nullptr);
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

// The list of a city's sets: the player's money in its box, and each cell's mannequin whole on its platform (the
// list, 252 points tall, cuts what stands above its top edge).
TEST_F(Collections, TheListOfSetsShowsTheMoneyAndEachMannequinWhole) {
    PivGameData::sharedData()->setGold(250'000);
    PivGameData::sharedData()->setCash(200);
    m_shop->setGamePopupState(PopupState::CollectionDetail, false, false);
    CPannelCollectionList* list = m_shop->getM_pannelCollectionList();
    list->ShowCollectionList(0);
    list->SetCollectionList();
    frame();
    screenshot("collection-list");

    // The first call, without a buffer, gives the length; the second fills the string, with one
    // more byte for the closing zero. No frame may run in between, or the text could outgrow the
    // length just measured.
    std::string text(glimoraEngineDescribeScreen(nullptr, 0), '\0');
    glimoraEngineDescribeScreen(text.data(), text.size() + 1);
    const auto items = journey::parseListing(text);
    for (const char* money : {"250000", "200", "gold", "cash"})
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.isNamed(money); }))
            << money;

    // The body's pictures come with the first patch run: their size is read from the content folder.
    auto body = engine::Sprite::create(std::string(resource_paths::kContentFolder) +
                                       "/ZQ_IN_REAL/ANDROID_CDN/patch_new/Manequin/body/female/M_head_0.png");
    ASSERT_TRUE(body);
    constexpr float kListHeight = 252;
    auto* cell = list->cellAt(0);
    ASSERT_TRUE(cell);
    const collection::Mannequin* mannequin = nullptr;
    // The cell gives no access to its mannequin, so it is picked out of the children by its type.
    for (const auto& child : cell->getChildren())
        if (auto* found = dynamic_cast<const collection::Mannequin*>(child.get())) mannequin = found;
    ASSERT_TRUE(mannequin);
    // Half the height as drawn, measured from the mannequin's centre. For example, a picture 300
    // high at scale 0.5 gives 75; with its centre at 170 the head ends at 245, under the 252 of
    // the list, and the feet stand at 95.
    const float half = body->getContentSize().height * mannequin->getScaleY() / 2;
    // The mannequin's position counts from its cell and the cell's from the list, so the two are
    // added to compare with the list's top edge. The platform's top below is brought into the same
    // space in the same way.
    const float centre = cell->getPositionY() + mannequin->getPositionY();
    EXPECT_LE(centre + half, kListHeight) << "the head is cut";
    const auto* platform = list->cellAt(0)->platform();
    ASSERT_TRUE(platform);
    const float platformTop = cell->getPositionY() + platform->boundingBox().maxY();
    EXPECT_NEAR(centre - half, platformTop, 3) << "the feet stand on the platform";
}

// The largest figures of a rich player stand each beside its own icon, clear of the other, on the money box.
TEST_F(Collections, TheMoneyBoxHoldsTenDigitsOfGoldBesideTheirCoin) {
    // Ten digits, and still within a signed 32-bit integer, whose largest value is 2147483647.
    PivGameData::sharedData()->setGold(2'000'000'142);
    PivGameData::sharedData()->setCash(5000);
    m_shop->setGamePopupState(PopupState::CollectionList, false, false);
    m_shop->getM_pannelLicCollection()->ShowCollectMap();
    frame();
    screenshot("collection-money");

    std::string text(glimoraEngineDescribeScreen(nullptr, 0), '\0');
    glimoraEngineDescribeScreen(text.data(), text.size() + 1);
    const auto items = journey::parseListing(text);
    // The frame's own pictures, the first of their names after its money box (the cities show gold icons too).
    const auto boxAt = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.isNamed("back_gold"); });
    // Searches from the money box onwards, so a gold icon listed earlier for a city is not taken
    // for the one in the box. A name that is not found gives an empty item, whose missing letters
    // stop the test at the ASSERT for the two figures.
    auto find = [&](const char* name) {
        const auto item = std::find_if(boxAt, items.end(), [&](const auto& i) { return i.isNamed(name); });
        return item == items.end() ? journey::ScreenItem{} : *item;
    };
    const auto box = find("back_gold"), gold = find("gold"), cash = find("cash");
    const auto goldFigure = find("2000000142"), cashFigure = find("5000");
    ASSERT_TRUE(goldFigure.letters && cashFigure.letters);
    const auto& goldLetters = *goldFigure.letters;
    const auto& cashLetters = *cashFigure.letters;
    // These comparisons set one order from left to right: coin, gold figure, cash icon, cash
    // figure, edge of the box. The letters are measured and not the label's whole area, so empty
    // space around a figure does not count as an overlap.
    EXPECT_GE(goldLetters.x, gold.x + gold.width) << "the gold figure stands right of its coin";
    EXPECT_LE(goldLetters.x + goldLetters.width, cash.x) << "the gold figure ends before the cash icon";
    EXPECT_GE(cashLetters.x, cash.x + cash.width) << "the cash figure stands right of its icon";
    for (const auto* item : {&gold, &cash})
        EXPECT_TRUE(item->x >= box.x && item->x + item->width <= box.x + box.width) << item->text;
    EXPECT_LE(cashLetters.x + cashLetters.width, box.x + box.width) << "the cash figure ends on the box";
}

// Follows set 1 from half owned to claimed. Licences 0 and 1 are owned, 2 is previewed by the
// server's answer and 3 is neither, which gives the slots owned, owned, previewed and hidden.
TEST_F(Collections, ASetShowsOwnedPreviewedAndHiddenLicencesAndItsRewardOnceComplete) {
    GameSceneLicenses::acquireLicenseWithNum(0, 1);
    GameSceneLicenses::acquireLicenseWithNum(1, 1);
    auto state = loadtest::ok("getpreseelic", List{Map{{"collectno", kFirstSet}, {"license_cd", List{2}}}});
    loadtest::callBack().callBackGetPressLic(state.get());
    CPannelCollection& detail = openSet();
    ASSERT_EQ(detail.slotCount(), 4);
    EXPECT_EQ(detail.slotState(0), CPannelCollection::kOwned);
    EXPECT_EQ(detail.slotState(2), CPannelCollection::kPreviewed);
    EXPECT_EQ(detail.slotState(3), CPannelCollection::kHidden);
    // 126 of 255 is about half opacity.
    EXPECT_EQ(detail.rewardOpacity(), 126);
    // Until every licence is owned only the reward's picture is faint: its button keeps a caption that can be read.
    EXPECT_TRUE(detail.rewardButton()->isVisible());
    EXPECT_EQ(detail.rewardButton()->getOpacity(), 255);
    EXPECT_EQ(detail.rewardButton()->getLabel()->getOpacity(), 255);
    screenshot("collection-set");

    // The preview of slot 3 was bought: the detail is drawn again with it and popup 75 shows.
    m_shop->setGamePopupState(PopupState::CollectionItem, false, false);
    // The answer lists both previewed licences, 2 and 3, and not just the one that was added.
    auto more = loadtest::ok("getpreseelic", List{Map{{"collectno", kFirstSet}, {"license_cd", List{2, 3}}}});
    loadtest::callBack().callBackGetPressLic(more.get());
    EXPECT_EQ(m_shop->getM_pannelCollection()->slotState(3), CPannelCollection::kPreviewed);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::OneButtonPopup);

    // Owning all four: the reward shows at full colour; claimed, its button goes.
    for (int licence = 0; licence < 4; ++licence) GameSceneLicenses::acquireLicenseWithNum(licence, 1);
    // The notice of the answer before left the shop in OneButtonPopup. The detail's state is set
    // again so that the next answer finds the screen it belongs to.
    m_shop->setGamePopupState(PopupState::CollectionItem, false, false);
    // The same answer is delivered a second time only to have the detail drawn again. It still
    // calls 2 and 3 previewed, but both are owned by now, so the reward must go by ownership.
    loadtest::callBack().callBackGetPressLic(more.get());
    EXPECT_EQ(detail.rewardButton()->getOpacity(), 255) << "a complete set's reward is ready to take";
    EXPECT_EQ(detail.rewardButton()->getLabel()->getOpacity(), 255);
    m_shop->setGamePopupState(PopupState::CollectionItem, false, false);
    // Stands for the claim the player has sent. The answer has to clear this mark, which is
    // checked below together with the vanished button.
    detail.setM_rewardPending(true);
    // Here collectno is a list of claimed sets inside one map, while getpreseelic sends a list of
    // maps with one set number each.
    auto taken = loadtest::ok("getpreseelicreward", Map{{"collectno", List{kFirstSet}}});
    loadtest::callBack().callBackGetPressLicReward(taken.get());
    EXPECT_EQ(detail.rewardOpacity(), 255);
    EXPECT_FALSE(detail.rewardButton()->isVisible());
    EXPECT_FALSE(detail.getM_rewardPending());
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::OneButtonPopup);
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

// With licence 0 owned, 1 previewed and 2 and 3 hidden, the four slots show each kind of box. The
// test first measures where the boxes and their parts stand and then taps three of them.
TEST_F(Collections, TheBoxesStandThreeToARowAndOnlyUnownedButtonsAnswerATap) {
    GameSceneLicenses::acquireLicenseWithNum(0, 1);
    auto state = loadtest::ok("getpreseelic", List{Map{{"collectno", kFirstSet}, {"license_cd", List{1}}}});
    loadtest::callBack().callBackGetPressLic(state.get());
    WZUserData::sharedWZUserData()->setServerLevel(99);
    CPannelCollection& detail = openSet();
    CPannelCollectionDP* content = detail.getContent();
    ASSERT_TRUE(content);
    ASSERT_EQ(content->slotCount(), 4);
    // A slot's button is a child of its box, so the box is reached as the button's parent.
    // Positions of boxes are compared with each other directly, without converting them to world
    // points.
    auto boxOf = [&](int slot) { return content->slotButton(slot)->getParent(); };
    for (int slot = 1; slot < 3; ++slot) EXPECT_EQ(boxOf(slot)->getPosition().y, boxOf(0)->getPosition().y);
    EXPECT_EQ(boxOf(3)->getPosition().x, boxOf(0)->getPosition().x);
    EXPECT_EQ(boxOf(0)->getPosition().y - boxOf(3)->getPosition().y,
              122);  // rows 2 points apart, under the back button
    // Both rows and the reward stand on the set's background, and the way back inside its stitched seam (4 points
    // in), where its round end would lie on the background's rim.
    const auto findPicture = [&](std::string_view file) {
        const engine::Node* found = nullptr;
        // A std::function, because the search calls itself for the children. It does not stop at a
        // hit, so with several pictures of the same name the last one visited is the answer;
        // without a match it is null.
        std::function<void(const engine::Node&)> find = [&](const engine::Node& node) {
            if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
                sprite && sprite->sourceName().ends_with(file))
                found = sprite;
            for (const auto& child : node.getChildren()) find(*child);
        };
        find(detail);
        return found;
    };
    const engine::Node* background = findPicture("collection_bg.png");
    const engine::Node* backButton = findPicture("btn_back.png");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(backButton, nullptr);
    // The nodes compared here hang under different parents, so their boxes are brought into world
    // space first.
    const engine::Rect back = uitest::worldBox(*background);
    constexpr float kSeam = 4;
    // Moves each side in by the seam: a background 100 wide from x 0 leaves 4 to 96, which is 92
    // wide.
    const engine::Rect seam{back.minX() + kSeam, back.minY() + kSeam, back.size.width - 2 * kSeam,
                            back.size.height - 2 * kSeam};
    // Box 1 is left out, since it stands in the same row between boxes 0 and 2. Box 3 stands for
    // the second row.
    const std::pair<const engine::Node*, engine::Rect> placed[] = {{boxOf(0), back},
                                                                   {boxOf(2), back},
                                                                   {boxOf(3), back},
                                                                   {detail.rewardButton()->getParent(), back},
                                                                   {backButton, seam}};
    for (const auto& [node, within] : placed) {
        const engine::Rect inner = uitest::worldBox(*node);
        // The lower left and upper right corners are enough, because both rectangles are upright.
        EXPECT_TRUE(within.contains(inner.origin) && within.contains({inner.maxX(), inner.maxY()}))
            << "a box at (" << inner.minX() << ", " << inner.minY() << ") stands outside the background from ("
            << within.minX() << ", " << within.minY() << ") to (" << within.maxX() << ", " << within.maxY() << ")";
    }

    // A hidden licence's badge stands in its box, above the button that offers the preview.
    const engine::Node* badge = nullptr;
    for (const auto& child : boxOf(3)->getChildren())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            sprite && sprite->sourceName().ends_with("label_hire.png"))
            badge = sprite;
    ASSERT_NE(badge, nullptr);
    const engine::Rect badgeBox = uitest::worldBox(*badge), slotBox = uitest::worldBox(*boxOf(3));
    EXPECT_TRUE(slotBox.contains(badgeBox.origin) && slotBox.contains({badgeBox.maxX(), badgeBox.maxY()}));
    // The y axis points up, so the badge's lower edge has to lie at or above the button's upper
    // edge.
    EXPECT_GE(badgeBox.minY(), uitest::worldBox(*content->slotButton(3)).maxY()) << "the badge stands under the button";
    // The preview's price, its gem and then its figure, stand on the button (the frames journey judges the gem
    // clear of the button's edge).
    const engine::Rect button = uitest::worldBox(*content->slotButton(3));
    // Optionals, so that a missing gem or figure stops the test at the ASSERT instead of being
    // measured as an empty rectangle. Both are children of the box, like the button, and not of
    // the button itself.
    std::optional<engine::Rect> gem, figure;
    for (const auto& child : boxOf(3)->getChildren()) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        auto* label = dynamic_cast<const engine::LabelTTF*>(child.get());
        if (sprite && sprite->sourceName().ends_with("cash_s.png")) gem = uitest::worldBox(*child);
        if (label && label->getString() == "1") figure = uitest::worldBox(*child);
    }
    ASSERT_TRUE(gem && figure);
    for (const engine::Rect& part : {*gem, *figure})
        EXPECT_TRUE(button.contains(part.origin) && button.contains({part.maxX(), part.maxY()}))
            << "the price of the preview at (" << part.minX() << ", " << part.minY() << ") off its button";
    EXPECT_GE(figure->minX(), gem->maxX()) << "the figure after its gem";

    m_shop->setNetworkLock(false);  // the list's request has no answer here
    // The button's position is in the space of its box, so the box converts it to the world point
    // the content expects.
    auto centreOf = [&](int slot) {
        const auto* button = content->slotButton(slot);
        return button->getParent()->convertToWorldSpace(button->getPosition());
    };
    struct Case {
        int slot, tap, licence;
    };
    // An owned licence offers nothing, a previewed one opens, a hidden one offers its preview. In
    // set 1 the licence numbers equal the slot numbers; -1 marks the case where no licence code is
    // checked.
    for (const Case& c : {Case{0, CPannelCollectionDP::kTapNothing, -1}, Case{1, CPannelCollectionDP::kTapOpen, 1},
                          Case{2, CPannelCollectionDP::kTapPreview, 2}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(content->touchEndedWithLocation(centreOf(c.slot)), c.tap);
        if (c.licence >= 0) {
            EXPECT_EQ(detail.getLicenseCode(), c.licence);
        }
    }
    // While a request is out nothing is hit.
    m_shop->setNetworkLock(true);
    // The very point that gave kTapPreview without the lock, so only the lock can account for the
    // different answer.
    EXPECT_EQ(content->touchEndedWithLocation(centreOf(2)), CPannelCollectionDP::kTapNothing);
    m_shop->setNetworkLock(false);
}

// "Belajar" on a previewed licence closes the set and opens the licence book framed on that licence.
TEST_F(Collections, LearningAPreviewedLicenceOpensTheBookOnIt) {
    GameSceneLicenses::acquireLicenseWithNum(0, 1);
    auto state = loadtest::ok("getpreseelic", List{Map{{"collectno", kFirstSet}, {"license_cd", List{1}}}});
    loadtest::callBack().callBackGetPressLic(state.get());
    WZUserData::sharedWZUserData()->setServerLevel(99);
    CPannelCollection& detail = openSet();
    CPannelCollectionDP* content = detail.getContent();
    ASSERT_TRUE(content);
    m_shop->setNetworkLock(false);  // the list's request has no answer here
    const auto* button = content->slotButton(1);
    // Goes to the detail's handler and not to its content, because it is the detail that acts on
    // kTapOpen. The tap closes the set, so `detail`, `content` and `button` are not used after it.
    detail.touchEndedItemWithLocation(button->getParent()->convertToWorldSpace(button->getPosition()));
    frame(60);  // the book slides in
    GameSceneLicenses* book = m_shop->getM_isGameLicenses();
    ASSERT_TRUE(book);
    cUICustomScroll* list = book->getM_Scroller();
    ASSERT_TRUE(list);
    // Stays -1 when no cell is framed, which cannot pass for licence 1. Items of the list that are
    // not licence cells are passed over.
    int framed = -1;
    for (int i = 0; i < list->getItemCount(); ++i)
        if (auto* cell = dynamic_cast<CPannelLicenseDP*>(list->getItemIdx(i)); cell && cell->hasLineBox())
            framed = cell->getLicenseNum();
    EXPECT_EQ(framed, 1);
}

TEST_F(Collections, UnderTheHelpPageTheDetailTakesNoTap) {
    CPannelCollection& detail = openSet();
    // Only the state is changed and no popup is added, so nothing lies over the detail to swallow
    // the tap. The detail itself has to hold back because of the state.
    m_shop->setGamePopupState(PopupState::TwoButtonPopup, false, false);
    const auto* button = detail.slotButton(0);
    ASSERT_TRUE(button);
    const engine::Point at = button->getParent()->convertToWorldSpace(button->getPosition());
    tap(at);
    frame();
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::TwoButtonPopup);
    // The detail is still the shop's child under its own tag, so the tap has neither closed nor
    // replaced it.
    EXPECT_EQ(m_shop->getChildByTag(int(PopupState::CollectionItem)), &detail);
}

// The list is cut first to the smallest of its length, the count and five, and only then are
// numbers missing from the table dropped. Count "2" on "0^99999^2" therefore keeps 0 and 99999,
// loses 99999 and gives only licence 0; licence 2 does not move up into the gap.
TEST_F(Collections, ASetReadsAtMostFiveLicencesOfItsListAndOnlyThoseTheTableHolds) {
    EXPECT_EQ(collection::licencesOf(setRow("7", "0^1^2")), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(collection::licencesOf(setRow("6", "0^1^2^3^4^5^6")), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(collection::licencesOf(setRow("3", "0^99999^2")), (std::vector<int>{0, 2}));
    EXPECT_EQ(collection::licencesOf(setRow("2", "0^1^2")), (std::vector<int>{0, 1}));
    EXPECT_EQ(collection::licencesOf(setRow("2", "0^99999^2")), std::vector<int>{0});
    // A list cell keeps a slot, never lit, for a number the table lacks.
    EXPECT_EQ(collection::slotsOf(setRow("3", "0^99999^2")), 3);
    // The slots are the smallest of count, list length and five: 6 and 7 give 5, 7 and 3 give 3, 2
    // and 3 give 2.
    EXPECT_EQ(collection::slotsOf(setRow("6", "0^1^2^3^4^5^6")), 5);
    EXPECT_EQ(collection::slotsOf(setRow("7", "0^1^2")), 3);
    EXPECT_EQ(collection::slotsOf(setRow("2", "0^1^2")), 2);
    // The men's mannequin has no third variant.
    auto* onePiece = ClicenseData::recordAt(0);
    EXPECT_LE(collection::mannequinPose(1, {onePiece}).first, 1);
}

TEST_F(Collections, TheCollectionStateOnlyGrowsAndAnEmptySetIsStoredAsNull) {
    // Two records for the same set 4, the first without licences. Both must be kept, in the order
    // they came.
    auto state = loadtest::ok("getpreseelic", List{Map{{"collectno", 4}, {"license_cd", List{}}},
                                                   Map{{"collectno", 4}, {"license_cd", List{11, 12}}}});
    loadtest::callBack().callBackGetPressLic(state.get());
    engine::Array* records = PivGameData::sharedData()->getM_collectionPreview();
    ASSERT_EQ(records->count(), 2u);
    EXPECT_EQ(records->at<engine::Dictionary>(0)->valueForKey("license_cd"), "NULL");
    // The "NULL" of the first record adds no licence, so only 11 and 12 of the second come back.
    EXPECT_EQ(collection::previewedOf(4), (std::vector<int>{11, 12}));
}

// Each case opens the screen that sends the request, answers with a refusal, clears the popups and
// expects the same screen back, still able to close. A state left on a popup or a screen that no
// longer closes would lock the player in.
TEST_F(Collections, AfterEveryRefusalOfTheServerTheScreenTakesTapsAndCloses) {
    struct Refusal {
        const char* mode;
        const char* word;
    };
    for (const Refusal& r : {Refusal{"addpreseelic", "NOT_ENOUGH_CASH"}, Refusal{"addpreseelic", "INVALID_LICENSECD"},
                             Refusal{"preseelicreward", "INVALID_USER"}, Refusal{"preseelicreward", "ALREADY_REWARD"},
                             Refusal{"purchasecity", "NOT_ENOUGH_CASH"}, Refusal{"purchasecity", "INVALID_CITYNO"}}) {
        SCOPED_TRACE(std::string(r.mode) + " " + r.word);
        // purchasecity is asked from the city map; the other two modes belong to the detail of a
        // set.
        const bool onMap = std::string(r.mode) == "purchasecity";
        unsigned screen = PopupState::CollectionItem;
        if (onMap) {
            screen = PopupState::CollectionList;
            m_shop->setGamePopupState(screen, false, false);
            m_shop->getM_pannelLicCollection()->ShowCollectMap();
        } else {
            openSet();
        }
        frame(5);
        // What the screen is in while its request is out: its own state, no question up.
        auto reply = loadtest::Reply(Map{{"mode", r.mode}, {"return", r.word}});
        loadtest::answer(reply);
        frame(3);
        answerPopups();
        // Once the popups are answered, the state must be that of the screen again. Were it still
        // a popup's, the close tap below would be lost.
        EXPECT_EQ(m_shop->getGamePopupState(), screen);
        EXPECT_NE(m_shop->getChildByTag(int(screen)), nullptr);
        tap({462, 302});
        frame(3);
        EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);
        EXPECT_EQ(m_shop->getChildByTag(int(screen)), nullptr);
        // A failed EXPECT does not end the loop, so a screen that stayed open is closed by hand
        // and the state set back. The next refusal then starts from an empty shop and fails only
        // for its own reasons.
        if (auto* left = dynamic_cast<PivBaseLayer*>(m_shop->getChildByTag(int(screen)))) left->BackToGamePlay();
        m_shop->setGamePopupState(PopupState::Playing, false, false);
        frame();
    }
}

}  // namespace
