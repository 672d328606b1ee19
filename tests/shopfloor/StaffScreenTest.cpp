// The staff screen over the game's own pictures, tapped as a player taps it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../replies/LoadReplyTestSupport.h"
#include "UITestSupport.h"
#include "app/WZUserData.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/dressing/cCharacDP.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopfloor/staff/CPannelEmployeeDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/lists/ListRows.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Builds the staff screen, the staff event, the dressing room and the mannequin panel in a shop
// scene, then reads the node tree back, finding cells, sprites and labels by type, picture name or
// text and comparing their boxes in world coordinates. Other tests call reply handlers or buttons
// and look at the popup state, the network lock and the popups that follow. The staff list is a
// static of CGameSceneEmployee, shared by whatever runs next, so the tests that fill it themselves
// set it back to null at their end. It has to be filled before a screen is asked to show its tabs.
class StaffScreen : public uitest::PackagedUiTest {
protected:
    // The cells of the given variant under a node, in the order the tree holds them.
    static std::vector<CPannelEmployeeDP*> cells(engine::Node* root, int variant) {
        std::vector<CPannelEmployeeDP*> found;
        // The walk calls itself for the children, so it is held in a std::function that it
        // captures by reference; a lambda declared with auto could not name itself. A node is
        // looked at before its children, which gives depth-first order.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* cell = dynamic_cast<CPannelEmployeeDP*>(node); cell && cell->getVariant() == variant)
                found.push_back(cell);
            for (const auto& child : node->getChildren()) walk(child.get());
        };
        walk(root);
        return found;
    }
    // A friend of the game friend list, who may be hired.
    static void addFriend(int userId, const std::string& member, const std::string& nickname) {
        auto* info = new tFriendInfo();  // the friend manager keeps it
        // This number is the one a test later passes to delFriendInfoByServerID to take the friend
        // away again; the member number is a separate text.
        info->m_userID = userId;
        info->m_memberNo = member;
        info->m_nickName = nickname;
        cFriendManager::sharedFriendManager()->AddMyFriend(info);
    }
    // The staff list of an owner (social id 12) alone on the staff.
    static void ownerAloneOnTheStaff() {
        WZUserData::sharedWZUserData()->setSocialID("12");
        auto owner = engine::Array::create();
        // The first text equals the social id set above, which makes this member the player's own.
        // The third is the job, "0" for a clerk and "1" for a tailor.
        for (const char* value : {"12", "Ayu", "0", "1^1^^^^^^^^1^22^^^", "0"})
            owner->addObject(engine::String::create(value));
        CGameSceneEmployee::m_employeeList = engine::Array::create();
        CGameSceneEmployee::m_employeeList->addObject(owner);
    }
    // The staff screen of that owner, opened on its friend tab as an open slot leads there.
    engine::RefPtr<CGameSceneEmployee> openFriendTab() {
        // The list and the level are in place before the screen is created, and the screen is a
        // child of the shop under its state's tag before the state is set, so the shop can find it
        // by that tag.
        ownerAloneOnTheStaff();
        WZUserData::sharedWZUserData()->setServerLevel(20);
        m_shop = addShopScene();
        auto screen = CGameSceneEmployee::create();
        m_shop->addChild(screen.get(), ShopZOrder::Panel, int(PopupState::Employee));
        m_shop->setGamePopupState(PopupState::Employee, false, false);
        screen->showEmployee();
        // The staff tab has been shown by now, so its sprites are taken off before the friend tab
        // is put up in the same screen.
        screen->RemoveSpritesFromClerk();
        screen->showFirend();
        frame();
        return screen;
    }
    GameScene* m_shop = nullptr;
};

TEST_F(StaffScreen, AFriendWhoHasLeftTheFriendListMeanwhileIsNotHiredAndTheFriendTabStays) {
    addFriend(4243, "310001", "Sari");
    auto screen = openFriendTab();
    GameScene* shop = m_shop;
    const auto offered = cells(screen.get(), 3);
    // This has to be an ASSERT: with no cell found the test must stop here, as front() on an empty
    // vector is undefined.
    ASSERT_EQ(offered.size(), 1u);

    // The friend goes after the tab was built, so the cell still stands for somebody the friend
    // manager no longer lists. That is the situation the tap has to meet.
    cFriendManager::sharedFriendManager()->delFriendInfoByServerID(4243);
    // The point (60, 25) is in the cell's own coordinates; turning it into world space lets the
    // tap follow the cell wherever the list puts it.
    tap(offered.front()->convertToWorldSpace({60, 25}));
    frame();
    // A request on its way would hold the network lock, so a free lock is the sign that none was
    // sent.
    EXPECT_FALSE(shop->getNetworkLock()) << "a hire was sent";
    EXPECT_EQ(cells(screen.get(), 3).size(), 1u) << "the friend tab was emptied";
    EXPECT_EQ(screen->getM_viewState(), CGameSceneEmployee::kFriends);
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Employee);
    CGameSceneEmployee::m_employeeList = nullptr;
}

// A member's job is a clerk's or a tailor's; a record whose job is any other text is shown as a clerk.
TEST_F(StaffScreen, AJobThatIsNeitherAClerksNorATailorsIsAClerks) {
    WZUserData::sharedWZUserData()->setSocialID("12");
    WZUserData::sharedWZUserData()->setServerLevel(60);
    // The odd texts catch careless number reading. 2147483649 is one more than 2^31 and does not
    // fit a signed 32-bit int; -4294967295 is 1 - 2^32, so cutting it to 32 bits gives 1, a
    // tailor; "1x" gives 1 to a parser that stops at the first wrong character. Read as whole
    // texts, none of them is "1".
    const char* jobs[] = {"1", "0", "2147483649", "-4294967295", "1x", "", "7"};
    const int read[] = {1, 0, 0, 0, 0, 0, 0};
    CGameSceneEmployee::m_employeeList = engine::Array::create();
    for (const char* job : jobs) {
        auto member = engine::Array::create();
        for (const char* value : {"12", "Ayu", job, "1^1^^^^^^^^1^22^^^", "0"})
            member->addObject(engine::String::create(value));
        CGameSceneEmployee::m_employeeList->addObject(member);
    }
    m_shop = addShopScene();
    auto screen = CGameSceneEmployee::create();
    // The slots are filled from the static list without the screen being added to the shop or any
    // tab being shown.
    screen->setEmployeeList();
    for (std::size_t i = 0; i < std::size(jobs); ++i) {
        // The records share the same id and name, so a slot is matched to its job text by position
        // alone. The kind is asserted first because the job of a slot that holds no member would
        // say nothing.
        ASSERT_EQ(screen->slots()[i].kind, CGameSceneEmployee::kMember) << i;
        EXPECT_EQ(screen->slots()[i].job, read[i]) << jobs[i];
    }
    CGameSceneEmployee::m_employeeList = nullptr;
}

TEST_F(StaffScreen, TheFriendTabShowsFourWholeFriendsAColumnUnderItsHint) {
    // Eight friends make two full columns of four, with ids 5000 to 5007 and member numbers 320000
    // to 320007.
    for (int i = 0; i < 8; ++i) addFriend(5000 + i, std::to_string(320000 + i), "Teman " + std::to_string(i));
    auto screen = openFriendTab();
    screenshot("staff-friend-tab");

    const auto offered = cells(screen.get(), 3);
    ASSERT_EQ(offered.size(), 8u);
    // The cell's layer scrolls inside the list, whose own rectangle is what is drawn.
    const engine::Node* list = offered.front()->getParent();
    while (list && !dynamic_cast<const cUICustomScroll*>(list)) list = list->getParent();
    // The climb through the parents ends at null when no scroll list holds the cell, and the lines
    // below use the pointer at once.
    ASSERT_NE(list, nullptr);
    const engine::Point listLow = list->convertToWorldSpace({0, 0});
    const engine::Rect shown{listLow, list->getContentSize()};
    // Four cards one above the other have to share these 252 points, so a card and its gap may
    // take 63 at most.
    EXPECT_EQ(shown.size.height, 252);
    // Half of 11 is 5.5, rounded up to 6, so a card's top may reach y 266 and no higher.
    const float hintBottom = 272 - 6;  // the hint's line of size 11, centred at y 272
    std::vector<engine::Rect> tabs;
    std::optional<engine::Rect> hint;
    // One tab is open and the other is not, so both pictures are accepted to find the pair. Names
    // are compared by their ends because the source name may carry a folder in front.
    std::function<void(const engine::Node&)> findTabs = [&](const engine::Node& node) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            sprite && (sprite->sourceName().ends_with("tab_on.png") || sprite->sourceName().ends_with("tab_off.png")))
            tabs.push_back(uitest::worldBox(*sprite));
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(&node);
            label && label->getString().starts_with("Silakan pilih karyawan"))
            hint = uitest::worldBox(*label);
        for (const auto& child : node.getChildren()) findTabs(*child);
    };
    findTabs(*screen);
    ASSERT_EQ(tabs.size(), 2u);
    ASSERT_TRUE(hint);
    for (const engine::Rect& tab : tabs) EXPECT_FALSE(tab.intersects(*hint)) << "a tab covers the hint";
    for (CPannelEmployeeDP* cell : offered) {
        ASSERT_FALSE(cell->getChildren().empty()) << "friend " << cell->getIndex() << " has no card";
        // The cell's first child is its card, and it is the card's drawn box that is measured, not
        // the size of the cell node. That is why an empty cell stops the test just above.
        const engine::Rect card = uitest::worldBox(*cell->getChildren().front());
        EXPECT_GE(card.minY(), shown.minY()) << "friend " << cell->getIndex() << " is cut off below";
        EXPECT_LE(card.maxY(), shown.maxY()) << "friend " << cell->getIndex() << " is cut off above";
        EXPECT_LE(card.maxY(), hintBottom) << "friend " << cell->getIndex() << " covers the hint";
        // A card fails when it shares some width with a tab and its top is above the tab's lower
        // edge. With a tab from x 50 to 90, a card from 10 to 60 has to end at or below the tab's
        // bottom, while one from 100 to 150 may stand higher. Unlike intersects, this also refuses
        // a card that lies wholly above the tab.
        for (const engine::Rect& tab : tabs)
            EXPECT_FALSE(card.maxX() > tab.minX() && card.minX() < tab.maxX() && card.maxY() > tab.minY())
                << "friend " << cell->getIndex() << " runs under a tab";
    }
    CGameSceneEmployee::m_employeeList = nullptr;
}

// An event person already on the staff: the box says so inside itself, clear of its check mark.
TEST_F(StaffScreen, AHiredEventPersonsBoxSaysSoInsideItClearOfItsCheckMark) {
    ownerAloneOnTheStaff();
    auto hired = engine::Array::create();
    for (const char* value : {"38", "Vela", "0", "1^1^^^^^^^^1^22^^^", "0"})
        hired->addObject(engine::String::create(value));
    // The record joins the list before the staff event opens, so the person counts as hired when
    // the boxes are built.
    CGameSceneEmployee::m_employeeList->addObject(hired);
    m_shop = addShopScene();
    m_shop->setGamePopupState(PopupState::Employee, false, false);
    m_shop->onStartNPCPromotion();
    frame();
    screenshot("promotion-hired");

    // Words and check mark keep the last match in tree order, whereas the boxes are all collected,
    // since their order picks the person.
    std::optional<engine::Rect> words, check;
    std::vector<engine::Rect> boxes;
    std::function<void(const engine::Node&)> find = [&](const engine::Node& node) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            if (sprite->sourceName().ends_with("box_default.png")) boxes.push_back(uitest::worldBox(*sprite));
            if (sprite->sourceName().ends_with("phone/check.png")) check = uitest::worldBox(*sprite);
        }
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(&node);
            label && label->getString().starts_with("Selesai"))
            words = uitest::worldBox(*label);
        for (const auto& child : node.getChildren()) find(*child);
    };
    find(*m_shop);
    ASSERT_TRUE(words);
    ASSERT_TRUE(check);
    // The count is fixed before front() is used, so the first box can be taken for the first of
    // the four event persons.
    ASSERT_EQ(boxes.size(), 4u);
    const engine::Rect& box = boxes.front();  // the first event person's
    EXPECT_GE(words->minX(), box.minX());
    EXPECT_LE(words->maxX(), box.maxX());
    EXPECT_GE(words->minY(), box.minY());
    EXPECT_FALSE(words->intersects(*check)) << "the words run onto the check mark";
    CGameSceneEmployee::m_employeeList = nullptr;
}

// The staff event's two tabs carry their captions at the size of the hint under them, one word a line, each whole on
// its own tab; the tabs stand side by side before the money box.
TEST_F(StaffScreen, TheStaffEventsTabCaptionsAreWrittenAtTheHintsSizeWholeOnTheirTabs) {
    ownerAloneOnTheStaff();
    m_shop = addShopScene();
    m_shop->setGamePopupState(PopupState::Employee, false, false);
    m_shop->onStartNPCPromotion();
    frame();

    std::vector<const engine::LabelTTF*> labels;
    // The pictures tell the tabs apart: the event opens on its own people, so their tab is the
    // "on" one and the friends' tab is the "off" one. A change of the tab it opens on would swap
    // the two boxes.
    std::optional<engine::Rect> friendTab, ownTab, money;
    std::function<void(const engine::Node&)> find = [&](const engine::Node& node) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            if (sprite->sourceName().ends_with("tab_off.png")) friendTab = uitest::worldBox(*sprite);
            if (sprite->sourceName().ends_with("tab_on.png")) ownTab = uitest::worldBox(*sprite);
            if (sprite->sourceName().ends_with("back_gold.png")) money = uitest::worldBox(*sprite);
        }
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(&node)) labels.push_back(label);
        for (const auto& child : node.getChildren()) find(*child);
    };
    find(*m_shop);
    // The whole text has to match, and a missing label gives null, which the callers assert on.
    // The labels are borrowed from the tree and stay good because no frame runs after they were
    // collected.
    const auto labelOf = [&](std::string_view text) -> const engine::LabelTTF* {
        for (const auto* label : labels)
            if (label->getString() == text) return label;
        return nullptr;
    };
    const auto* hint = labelOf("Silakan pilih orang yang akan dipekerjakan.");
    ASSERT_TRUE(hint && friendTab && ownTab && money);
    struct Case {
        const char* caption;
        engine::Rect tab;
    };
    for (const Case& c : {Case{"Mempekerjakan teman", *friendTab}, Case{"Mempekerjakan orang", *ownTab}}) {
        SCOPED_TRACE(c.caption);
        const auto* caption = labelOf(c.caption);
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getFontSize(), hint->getFontSize());
        const engine::Rect box = uitest::worldBox(*caption);
        // A single line is roughly as high as its font size, two lines about twice that. At size
        // 11 the limit is 16.5, which lies between the two.
        EXPECT_GT(box.size.height, 1.5f * caption->getFontSize()) << "the caption on one line";
        // Both boxes are upright rectangles, so having two opposite corners on the tab means the
        // whole caption is on it.
        EXPECT_TRUE(c.tab.contains(box.origin) && c.tab.contains({box.maxX(), box.maxY()}))
            << "the caption from (" << box.minX() << ", " << box.minY() << ") to (" << box.maxX() << ", " << box.maxY()
            << ") off its tab";
    }
    EXPECT_LE(friendTab->maxX(), ownTab->minX()) << "the tabs overlap";
    EXPECT_GE(friendTab->minX(), 0.0f);
    EXPECT_LE(ownTab->maxX(), money->minX()) << "the tab runs under the money box";
    CGameSceneEmployee::m_employeeList = nullptr;
}

TEST_F(StaffScreen, AStaffListRefusedDuringTheLoadSaysSoInsteadOfLeavingTheLoadingScreenUp) {
    GameScene* shop = addShopScene();
    shop->initUI();
    shop->initCharacter();
    GameSceneUI* hud = shop->getGameUI();
    ASSERT_NE(hud, nullptr);
    struct Case {
        bool loading;
        unsigned popupShown;
    };
    // 19 is the service notice, which leads back to the sign-in; 0 stands for the kind pushed before.
    const Case cases[] = {{true, 19}, {false, 0}};
    // The same refusal is sent in both rounds; what differs is whether the loading screen is up.
    // During the load the player has no shop to go back to, so the notice has to appear, while in
    // play the refusal adds no popup.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading ? "loading" : "playing");
        if (c.loading)
            hud->showLoadingUI(0);
        else
            hud->hideLoadingUI(0);
        // Pushing a known popup first gives getLastKind a definite value in each round. If it
        // still reads 0 after the refusal, nothing was pushed on top; 19 in the loading round
        // shows that the notice was.
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::VisitBonus, nullptr);
        loadtest::Reply refused(loadtest::Map{{"mode", "stafflist"}, {"return", "INVALID_USER"}});
        loadtest::callBack().callBackStaffListForSetting(refused.get());
        EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), c.popupShown);
    }
    // Accepted while the staff screen's state is held but the screen itself has gone: the shop goes on.
    shop->setGamePopupState(PopupState::Employee, false, false);
    loadtest::Reply staff(
        loadtest::Map{{"mode", "stafflist"},
                      {"return", "OK"},
                      {"data", loadtest::List{loadtest::List{"12", "Ayu", 0, "1^1^^^^^^^^1^22^^^", 0}}}});
    loadtest::callBack().callBackStaffListForSetting(staff.get());
    // The accepted list must still carry the shop's start-up forward, which this flag shows, even
    // though there is no staff screen to refresh.
    EXPECT_TRUE(shop->getM_isInitPopulation());
    EXPECT_EQ(shop->getChildByTag(int(PopupState::Employee)), nullptr);
}

TEST_F(StaffScreen, AStaffListRefusedAfterADismissalBringsTheStaffTabBack) {
    // The list stays in the static throughout, so the staff tab can be drawn again from it when
    // the server refuses to send a newer one.
    ownerAloneOnTheStaff();
    GameScene* shop = addShopScene();
    shop->initUI();
    shop->initCharacter();
    auto screen = CGameSceneEmployee::create();
    shop->addChild(screen.get(), ShopZOrder::Panel, int(PopupState::Employee));
    shop->setGamePopupState(PopupState::Employee, false, false);
    screen->showEmployee();
    ASSERT_EQ(cells(screen.get(), CPannelEmployeeDP::kMember).size(), 1u);
    shop->getGameUI()->hideLoadingUI(0);  // the shop is loaded
    using Handler = void (PivCallBack::*)(ReplyMap*);
    // Either handler may receive the refusal. The second round starts from the tab the first one
    // brought back, so the screen is emptied again each time.
    for (Handler handler : {&PivCallBack::callBackStaffListForPopup, &PivCallBack::callBackStaffListForSetting}) {
        // The screen empties itself for the answer to a dismissal; the staff list that follows is refused.
        screen->RemoveSpritesFromScene();
        // Without this check, the cell counted after the answer could be one that had never been
        // taken away.
        ASSERT_TRUE(cells(screen.get(), CPannelEmployeeDP::kMember).empty());
        loadtest::Reply refused(loadtest::Map{{"mode", "stafflist"}, {"return", "DB_ERROR"}});
        (loadtest::callBack().*handler)(refused.get());
        EXPECT_EQ(cells(screen.get(), CPannelEmployeeDP::kMember).size(), 1u);
        EXPECT_EQ(shop->getGamePopupState(), PopupState::Employee);
    }
    CGameSceneEmployee::m_employeeList = nullptr;
}

TEST_F(StaffScreen, TheDressingRoomTakesNoPurchaseWhileTheLastBatchIsUnanswered) {
    GameScene* shop = addShopScene();
    shop->initUI();
    shop->initCharacter();
    shop->setGamePopupState(PopupState::Playing, false, false);
    shop->onStartCharacScene();
    ASSERT_NE(shop->getM_isGameCharac(), nullptr);
    auto top = engine::Dictionary::create();
    // The pairs are written key first, but setString takes the value first, hence the swapped
    // order in the call. The explicit std::pair on the first entry fixes the type, which lets the
    // others be plain braces.
    for (const auto& [key, value] : {std::pair{"Kind", "1"}, {"Type", "2"}, {"Price", "600"}, {"ItemName", "top"}})
        top->setString(value, key);
    auto cell = engine::make<cCharacDP>();
    cell->setDBInfo(top.get(), cCharacDP::kShop);
    // An unanswered batch keeps its purchases for the next one, which would pay for them again.
    shop->setNetworkLock(true);
    // With the lock held the button must do nothing: the state stays on the dressing room and no
    // question is put up.
    cell->onbtnBuy();
    EXPECT_EQ(shop->getGamePopupState(), PopupState::Charac);
    EXPECT_EQ(shop->getChildByTag(int(PopupState::TwoButtonPopup)), nullptr);
    shop->setNetworkLock(false);
    // The same cell is pressed again with the lock free. That the question now opens shows it was
    // the lock, and not the item or the cell, that held the purchase back.
    cell->onbtnBuy();
    EXPECT_EQ(shop->getGamePopupState(), PopupState::TwoButtonPopup);
    EXPECT_NE(shop->getChildByTag(int(PopupState::TwoButtonPopup)), nullptr);
}

// The popularity gauge's fill lies on its track: it starts at the track's left end, and full it ends at the right.
TEST_F(StaffScreen, TheDressingRoomsPopularityFillLiesOnItsTrack) {
    GameScene* shop = addShopScene();
    shop->initUI();
    shop->initCharacter();
    shop->setGamePopupState(PopupState::Playing, false, false);
    shop->onStartCharacScene();
    ASSERT_NE(shop->getM_isGameCharac(), nullptr);
    frame();
    const engine::Node *fill = nullptr, *track = nullptr;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
        // A sprite may have no texture, so that is tested before the picture's name is read from
        // it.
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->getTexture()) {
            const std::string& name = sprite->getTexture()->sourceName();
            if (name.ends_with("Image_UI_charac/phone/gage.png")) fill = sprite;
            if (name.ends_with("Image_UI_charac/phone/gage_back.png")) track = sprite;
        }
        for (const auto& child : node->getChildren()) walk(child.get());
    };
    walk(shop->getM_isGameCharac());
    ASSERT_TRUE(fill && track);
    const engine::Rect bar = uitest::worldBox(*fill), back = uitest::worldBox(*track);
    // The full width comes from the texture, because the sprite's own box may show just the part
    // of the gauge that is filled now. If the fill starts at x 100 and its picture is 80 wide, the
    // track has to reach at least 179.5.
    const float fullWidth = static_cast<const engine::Sprite*>(fill)->getTexture()->getContentSize().width;
    EXPECT_NEAR(bar.minX(), back.minX(), 0.5f) << "the fill starts off its track";
    EXPECT_LE(bar.minX() + fullWidth, back.maxX() + 0.5f) << "the full fill runs past its track";
    EXPECT_GE(bar.minY(), back.minY() - 0.5f);
    EXPECT_LE(bar.maxY(), back.maxY() + 0.5f);
}

// The mannequin panel's list shows its first two cards whole: its window holds them, rows moved in off the screen's
// frame and all.
TEST_F(StaffScreen, TheMannequinListsWindowHoldsItsTwoCardsWhole) {
    GameScene* shop = addShopScene();
    auto offers = engine::Array::create();
    // Three records give the list one card more than the two that must be whole, so it is tested
    // with something left to scroll to.
    for (int kind = 1; kind <= 3; ++kind) {
        auto record = engine::Dictionary::create();
        for (const auto& [key, value] : {std::pair{"LicenseNum", std::to_string(kind)},
                                         {"Kind", std::to_string(kind)},
                                         {"EA", std::string("5")},
                                         {"Name", std::string("Rok")}})
            record->setString(value, key);
        offers->addObject(record);
    }
    shop->setGamePopupState(PopupState::Playing, false, false);
    shop->onstartMannequin();
    CPannelMannequin* panel = shop->getPannelMannequin();
    ASSERT_TRUE(panel && panel->getParent());
    panel->setVariableWithID(0, engine::Array::create().get(), offers.get(), 0, nullptr);
    frame(60);
    drawScene();
    const cUICustomScroll* list = nullptr;
    std::vector<const engine::Node*> cards;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
        if (const auto* scroll = dynamic_cast<const cUICustomScroll*>(node)) list = scroll;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            sprite && sprite->getTexture() && sprite->getTexture()->sourceName().ends_with("box_mannequin.png"))
            cards.push_back(sprite);
        for (const auto& child : node->getChildren()) walk(child.get());
    };
    walk(panel);
    ASSERT_TRUE(list);
    // The loop below reads cards 0 and 1, so fewer than two has to end the test here.
    ASSERT_GE(cards.size(), 2u);
    // The clip rectangle is in design pixels and the cards' boxes are in points, so its edges are
    // divided before they are compared. At 2 pixels a point, a clip starting at 100 and 300 wide
    // would run from 50 to 200. Only the left and right edges are checked.
    const engine::Rect clip = list->clipRectInDesignPixels();
    const float left = clip.origin.x / ui::lists::kPixelsPerPoint;
    const float right = (clip.origin.x + clip.size.width) / ui::lists::kPixelsPerPoint;
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Rect card = uitest::worldBox(*cards[i]);
        EXPECT_GE(card.minX(), left - 0.5f) << "card " << i;
        EXPECT_LE(card.maxX(), right + 0.5f) << "card " << i << " is cut at the list's right";
    }
}

}  // namespace
