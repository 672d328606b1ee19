// The quest windows, the NPC talk, the episode page and the level-up windows, built from the game's own scripts
// and pictures over a shop scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ResourcePaths.h"
#include "ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "quests/CPannelTutorial.h"
#include "quests/QuestManager.h"
#include "quests/hud/UIMenuQuest.h"
#include "quests/window/CPannelQuestEpisode.h"
#include "quests/window/CPannelQuestNpcTalk.h"
#include "quests/window/GameSceneQuest.h"
#include "rewards/CPannelLevelUp.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "support/Picture.h"
#include "support/ScreenLayout.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

class QuestWindows : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_shop = addShopScene();
        quests().ClearQuestState();
        WZUserData::sharedWZUserData()->setServerLevel(10);
    }
    void TearDown() override {
        quests().ClearQuestState();
        PackagedUiTest::TearDown();
    }
    static QuestManager& quests() { return *QuestManager::sharedQuestManager(); }
    QuestData& give(int slot, int kind, int count, int goal) {
        quests().CreateQuest(slot, 1);
        QuestStateData& state = *quests().get_slot(slot);
        state.s_loaded = true;
        state.s_cur_quest_no = 1;
        QuestData& quest = *quests().get_cur_quest(slot);
        quest.s_quest_type = slot;
        quest.s_quest_read = 1;
        quest.story_title = "Tabungan toko";
        quest.story_quest_title = {"Kumpulkan emas", "-"};
        quest.story_quest_kind = {kind, -1};
        quest.story_quest_target = {1, 0};
        quest.story_quest_value = {goal, 0};
        quest.story_quest_count = {count, 0};
        quest.story_quest_cash = {5, 0};
        quest.reward_type = 0;
        quest.reward_value = 500;
        quest.rwd_NPC = 1;
        quests().ComputeQuest(slot);
        return quest;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            engine::advanceSimulatedTime(1.0 / 30);
            frame();
        }
    }
    // Where the letters of the talk's characters `from` to `to` (not included) are drawn, as the screen lists them.
    static std::vector<journey::ScreenItem::Letters> drawnLetters(const CPannelQuestNpcTalk& talk, std::size_t from,
                                                                  std::size_t to) {
        const auto shown = uitest::listScreen();
        std::vector<journey::ScreenItem::Letters> letters;
        for (std::size_t i = from; i < to && i < talk.characters().size(); ++i) {
            const engine::LabelTTF& character = *talk.characters()[i];
            const auto box = character.boundingBox();
            const auto item = std::ranges::find_if(shown, [&](const journey::ScreenItem& item) {
                return item.text == character.getString() && item.letters && std::abs(item.x - box.origin.x) < 0.5f &&
                       std::abs(item.y - box.origin.y) < 0.5f;
            });
            if (item != shown.end()) letters.push_back(*item->letters);
        }
        return letters;
    }
    GameScene* m_shop = nullptr;
};

TEST_F(QuestWindows, TheQuestWindowShowsAnAmountConditionAndRefusesAFinishWithoutEnoughCash) {
    give(4, QUEST_KIND_AMOUNT, 120, 300);
    PivGameData::sharedData()->setCash(4);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    quests().OpenStoryQuestMenu(4);
    GameSceneQuest* window = quests().getQuestWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getM_nMode(), GameSceneQuest::kSubStory);
    EXPECT_EQ(quests().get_cur_quest_state(4), QuestSlotState::WindowOpen);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Quest);
    EXPECT_EQ(window->rewardLabel()->getString(), "Emas\u3000+ 500");
    EXPECT_NE(window->rewardIcon(), nullptr) << "gold shows the gold icon";
    ASSERT_NE(window->condition(0)->progress, nullptr);
    EXPECT_EQ(window->condition(0)->progress->getString(), "120/300");
    EXPECT_EQ(window->doneLabel(0)->getString(), "0/1");
    ASSERT_NE(window->target(0), nullptr);
    EXPECT_TRUE(window->target(0)->isVisible());
    EXPECT_EQ(window->condition(1), nullptr) << "no second condition, no second row";
    const auto shown = uitest::listScreen();
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& item) { return item.isNamed("quest_row"); }), 1)
        << "the unused second row's card is not drawn";
    EXPECT_FALSE(window->button("btn_goto1")->isVisible()) << "amounts have no place to go to";
    EXPECT_TRUE(window->button("btn_notok")->isVisible());
    EXPECT_FALSE(window->button("btn_ok")->isVisible());

    run(0.5);
    screenshot("quest-window");
    window->onBtnCompleted1();
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::TwoButtonPopup);
    auto* question = dynamic_cast<PopupTwoButton*>(m_shop->getChildByTag(201));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getKind(), 0u);
    EXPECT_EQ(quests().get_cur_quest(4)->story_quest_count[0], 120) << "nothing is finished or sent";
    EXPECT_EQ(quests().get_cur_quest_state(4), QuestSlotState::WindowOpen);

    // Closing the window hands the slot back, and the manager forgets the window.
    engine::RefPtr<GameSceneQuest> held(window);
    PivUtility::setGamePopupState(int(PopupState::Quest), true, true);
    window->onBtnX();
    EXPECT_EQ(quests().get_cur_quest_state(4), QuestSlotState::AfterUpdate);
    EXPECT_EQ(window->getParent(), nullptr);
    held = nullptr;
    EXPECT_EQ(quests().getQuestWindow(), nullptr);
}

// Where a finish button's picture draws something else than its plain face (its shine, its rim) under the coin, the
// price or the caption laid on it: one line a place, empty when the button's face holds them all. A box is judged a
// point in from each side, what drawing rounds away; the face's colour is the one at the picture's middle.
std::vector<std::string> offTheFace(const std::vector<journey::ScreenItem>& items) {
    const auto face =
        journey::Picture::read(std::string(resource_paths::kPackageResources) + "/Image_UI_Quest/btn_comp.png");
    const journey::Colour plain = face.pixel(face.width() / 2, face.height() / 2);
    std::vector<std::string> faults;
    for (const auto& button : items) {
        if (!button.isNamed("btn_comp")) continue;
        const float scale = float(face.width()) / button.width;
        for (const auto& item : items) {
            const float top = button.y + button.height;
            const bool onIt = item.x >= button.x && item.x + item.width <= button.x + button.width &&
                              item.y >= button.y && item.y + item.height <= top;
            if (&item == &button || !onIt || (!item.isNamed("cash") && item.kind != "Label")) continue;
            const auto ink =
                item.letters.value_or(journey::ScreenItem::Letters{item.x, item.y, item.width, item.height});
            const int x0 = int(std::ceil((ink.x + 1 - button.x) * scale));
            const int x1 = int((ink.x + ink.width - 1 - button.x) * scale);
            const int y0 = int(std::ceil((top - (ink.y + ink.height - 1)) * scale));
            const int y1 = int((top - (ink.y + 1)) * scale);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (journey::colourDifference(face.pixel(x, y), plain) > 6) {
                        faults.push_back("\"" + item.text + "\" lies off the face at (" + std::to_string(x) + ", " +
                                         std::to_string(y) + ") of its button's picture");
                        x = x1, y = y1;
                    }
        }
    }
    return faults;
}

// Each window's finish buttons carry their caption and their price with its coin on the button's own face, the coin
// clear of the caption's letters and both rows off the button's shine and rim, in the episode window, the main
// story's and a side story's.
TEST_F(QuestWindows, EveryFinishButtonHoldsItsCaptionAndPrice) {
    for (const int slot : {2, 1, 4}) {
        SCOPED_TRACE(slot);
        QuestData& quest = give(slot, QUEST_KIND_STAFF_HIRED, 0, 1);
        quest.story_quest_kind = {QUEST_KIND_STAFF_HIRED, QUEST_KIND_FRIEND_ADDED};
        quest.story_quest_title = {"Rekrut karyawan", "Tambah teman"};
        quest.story_quest_value = {1, 3};
        quest.story_quest_cash = {5, 120};
        quest.story_quest_done = {false, false};
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
        quests().OpenStoryQuestMenu(slot);
        GameSceneQuest* window = quests().getQuestWindow();
        ASSERT_NE(window, nullptr);
        run(0.5);
        screenshot("quest-finish-buttons-" + std::to_string(slot));
        const auto faults =
            uitest::layoutFaultsOnScreen({.frame = "quest_board",
                                          .onCards = {{"Selesai", "btn_comp"}, {"5", "btn_comp"}, {"120", "btn_comp"}},
                                          .icons = {"cash"}});
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
        const auto off = offTheFace(uitest::listScreen());
        EXPECT_TRUE(off.empty()) << journey::describeFaults(off);
        engine::RefPtr<GameSceneQuest> held(window);
        window->onBtnX();
    }
}

TEST_F(QuestWindows, TheTalkTypesEachSpeakersLineOnItsSideAndEndsInTheQuestWindow) {
    give(5, QUEST_KIND_STAFF_HIRED, 0, 1).s_quest_read = 0;
    QuestMentData& ment = *quests().makeQuestMent(5);
    ment.npc = {"1", "2", "1", "2"};
    ment.npc_name = {"Rani", "Bima", "Rani", "Bima"};
    ment.npc_ment = {"", "Hai\nKamu", "Halo semua\nya", "Ayo"};
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    QuestManager::setReady(true);
    quests().OpenQuestMenu(5);
    EXPECT_EQ(quests().get_cur_quest_state(5), QuestSlotState::TalkOpen) << "an unread quest starts with its talk";
    auto* talk = dynamic_cast<CPannelQuestNpcTalk*>(m_shop->getChildByTag(91));
    ASSERT_NE(talk, nullptr);
    engine::RefPtr<CPannelQuestNpcTalk> held(talk);

    // The speaker's name stands on its tab with room on both sides: clear of the tab's rounded rim, on either side.
    const auto expectNameOnItsTab = [&](const char* side) {
        SCOPED_TRACE(side);
        ASSERT_TRUE(talk->nameTab() && talk->nameLabel());
        const engine::Rect tab = CPannelTutorial::screenRectOf(talk->nameTab());
        const engine::Rect name = CPannelTutorial::screenRectOf(talk->nameLabel());
        constexpr float kRoom = 10;
        EXPECT_GE(name.minX(), tab.minX() + kRoom) << "the name is jammed against the tab's left end";
        EXPECT_LE(name.maxX(), tab.maxX() - kRoom) << "the name is jammed against the tab's right end";
    };

    // The first line is empty: complete at once, and after the pause a tap brings the second speaker.
    tap({240, 160});
    EXPECT_EQ(talk->getM_nMent(), 0) << "not before the pause";
    run(1.0);
    tap({240, 160});
    ASSERT_EQ(talk->getM_nMent(), 1);
    // The second speaker stands on the right; the line is typed from the left, one character a tick, each letter
    // right after the one before it, neither over it nor apart from it.
    for (int i = 0; i < 60 && talk->characters().size() < 4; ++i) run(0.04);
    ASSERT_GE(talk->characters().size(), 4u);
    run(0.7);  // the letters faded in
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(talk->characters()[i]->getPositionY(), 70) << i;
    const auto row = drawnLetters(*talk, 0, 3);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_FLOAT_EQ(row[0].x, 30) << "an odd speaker's rows start at the left";
    for (std::size_t i = 0; i + 1 < row.size(); ++i) EXPECT_NEAR(row[i].x + row[i].width, row[i + 1].x, 0.5f) << i;
    EXPECT_FLOAT_EQ(talk->characters()[3]->getPositionX(), 55) << "the line break starts a new row";
    EXPECT_FLOAT_EQ(talk->characters()[3]->getPositionY(), 54);
    EXPECT_EQ(talk->nameLabel()->getString(), "Bima");
    expectNameOnItsTab("left");
    {
        // The speaker's face (the portrait's upper part from its chin, 98 points above its foot) stands whole above
        // the talk box.
        constexpr float kChin = 98;
        ASSERT_NE(talk->speakerPicture(), nullptr);
        ASSERT_NE(talk->talkBox(), nullptr);
        const engine::Rect box = CPannelTutorial::screenRectOf(talk->talkBox());
        const engine::Rect speaker = CPannelTutorial::screenRectOf(talk->speakerPicture());
        EXPECT_GE(speaker.minY() + kChin, box.maxY()) << "the box cuts the face";
    }
    screenshot("quest-talk");

    // A touch while typing shows the rest at once; the next speaker clears the earlier characters.
    run(1.2);
    tap({240, 160});
    ASSERT_EQ(talk->getM_nMent(), 2);
    for (int i = 0; i < 60 && !talk->isNextReady(); ++i) run(0.1);
    // The third speaker stands on the left, and each row of the line on the right, however long, ends near the
    // window's edge.
    ASSERT_EQ(talk->characters().size(), 11u) << "Halo semua / ya";
    const auto rows = drawnLetters(*talk, 0, 11);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_NEAR(rows[8].x + rows[8].width, 450, 1.5f) << "the first row ends near the edge";
    EXPECT_NEAR(rows[10].x + rows[10].width, 450, 1.5f) << "the second row ends where the first does";
    EXPECT_GT(rows[9].x, rows[0].x + 20) << "the short second row starts right of the first";
    screenshot("quest-talk-left");
    expectNameOnItsTab("right");
    tap({240, 160});
    ASSERT_EQ(talk->getM_nMent(), 3);
    EXPECT_LE(talk->characters().size(), 3u);
    std::size_t labelsOnTheTalk = 0;
    for (const auto& child : talk->getChildren())
        labelsOnTheTalk += dynamic_cast<engine::LabelTTF*>(child.get()) && child.get() != talk->nameLabel();
    EXPECT_EQ(labelsOnTheTalk, talk->characters().size()) << "the earlier speakers' characters are gone";
    // The fourth speaker ends the talk on any touch, and the quest's window opens.
    tap({240, 160});
    EXPECT_EQ(talk->getParent(), nullptr);
    ASSERT_NE(quests().getQuestWindow(), nullptr);
    EXPECT_EQ(quests().get_cur_quest_state(5), QuestSlotState::WindowOpen);
}

TEST_F(QuestWindows, TheLevelUpWindowTakesTheLayoutOfItsFlags) {
    struct Case {
        int level, flags;
        std::size_t icons, digits;
    };
    // Every layout of the level table: one, two and three unlocks, a plain level of one and of two digits.
    const Case cases[] = {{2, 202, 3, 1}, {11, 1, 0, 2}, {1, 0, 0, 1},    {3, 50, 2, 1}, {7, 18, 1, 1},
                          {8, 74, 2, 1},  {9, 34, 1, 1}, {10, 138, 2, 2}, {42, 10, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        WZUserData::sharedWZUserData()->setServerLevel(c.level);
        auto panel = engine::make<CPannelLevelUp>();
        panel->init(m_shop);
        m_shop->addChild(panel.get());
        panel->showLevelUp(c.flags);
        ASSERT_NE(panel->getBack(), nullptr) << "level " << c.level << ": a window to confirm";
        EXPECT_EQ(panel->icons().size(), c.icons) << c.level;
        EXPECT_EQ(panel->digits().size(), c.digits) << c.level;
        EXPECT_NE(panel->getConfirmButton(), nullptr);
        frame(30);  // the window's opening swell
        screenshot("level_up_" + std::to_string(c.level));
        const auto faults =
            uitest::layoutFaultsOnScreen({.frame = dynamic_cast<engine::Sprite&>(*panel->getBack()).sourceName()});
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
        if (c.level == 11) {
            EXPECT_FLOAT_EQ(panel->digits()[0]->getPositionX(), 100);
            EXPECT_FLOAT_EQ(panel->digits()[1]->getPositionX(), 155);
        }
        panel->removeSpritesFromAdd();
        panel->backToGamePlay();
    }
    EXPECT_EQ(PivGameData::sharedData()->getM_AP(), PivGameData::sharedData()->getM_APlimit()) << "refilled";
}

// The level-up took the HUD menu's touches away; whatever the new-item window leads to next, they come back.
TEST_F(QuestWindows, ClosingTheNewItemWindowGivesTheMenuItsTouchesBack) {
    m_shop->initUI();
    GameSceneUI* hud = m_shop->getGameUI();
    ASSERT_NE(hud, nullptr);
    // 6 the tutorial notice, 12 and 16 a message of their own, 8 the daily bonus.
    for (int level : {6, 12, 16, 8}) {
        WZUserData::sharedWZUserData()->setServerLevel(level);
        hud->removeMainMenuTouchDelegate();
        auto window = engine::make<CLevelUpNewItem>(unsigned(PopupState::Playing));
        m_shop->addChild(window.get());
        window->onBtn_ok(nullptr);
        EXPECT_FALSE(hud->getM_isMainMenuTouchRemoved()) << "level " << level;
        EXPECT_EQ(window->getParent(), nullptr) << level;
        PopupManager::sharedManager()->removeAllPopupWindow();
    }
}

// A button shown again (a second stay in the shop) replaces the first one on the scene.
TEST_F(QuestWindows, AQuestButtonShownAgainIsOnTheSceneAgain) {
    give(4, QUEST_KIND_STAFF_HIRED, 0, 1);
    quests().m_iconSlot.fill(0);
    quests().ShowMenuQuest(4, true, false);
    QuestStateData& state = *quests().get_slot(4);
    engine::RefPtr<UIMenuQuest> first(state.s_menu_quest);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), m_shop);
    quests().ShowMenuQuest(4, true, false);
    ASSERT_NE(state.s_menu_quest, nullptr);
    EXPECT_NE(state.s_menu_quest, first.get());
    EXPECT_EQ(state.s_menu_quest->getParent(), m_shop);
    EXPECT_EQ(first->getParent(), nullptr) << "the old button leaves";
    EXPECT_EQ(quests().get_quest_icon_slot(4), 1) << "one place in the column";
    quests().HideMenuQuest(0);
    quests().HideMenuQuestDial(0);
}

// A story quest's icon comes from its table row; a name that would leave the quest pictures' folder is not loaded,
// and the button shows the plain NPC icon.
TEST_F(QuestWindows, AStoryIconNamedOutsideTheQuestFolderGivesThePlainIcon) {
    struct Case {
        const char* icon;
        const char* shown;
    };
    const Case cases[] = {
        {"icon_story2.png", "Image_UI_Quest/icon_story2.png"},
        {"../Image_UI/phone/btn_x.png", "Image_UI_Quest/icon_npc_01.png"},
        {"/Image_UI/phone/btn_x.png", "Image_UI_Quest/icon_npc_01.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        give(2, QUEST_KIND_STAFF_HIRED, 0, 1).story_iconimg = c.icon;
        auto button = engine::make<UIMenuQuest>(2);
        ASSERT_TRUE(button->getQuestButton());
        EXPECT_TRUE(button->getQuestButton()->sourceName().ends_with(c.shown))
            << button->getQuestButton()->sourceName();
    }
}

TEST(LevelUpCarousel, PagesOfFourWrapAround) {
    using P = std::pair<int, int>;
    EXPECT_EQ(CLevelUpNewItem::pageRange(0, 3), (P{0, 3}));
    EXPECT_EQ(CLevelUpNewItem::pageRange(1, 6), (P{4, 6}));
    EXPECT_EQ(CLevelUpNewItem::nextPage(0, 3), 0);
    EXPECT_EQ(CLevelUpNewItem::nextPage(0, 6), 1);
    EXPECT_EQ(CLevelUpNewItem::nextPage(1, 6), 0);
    EXPECT_EQ(CLevelUpNewItem::nextPage(1, 8), 0) << "eight items make two full pages";
    std::vector<std::string> icons;
    for (const char* icon : CPannelLevelUp::featureIcons(202)) icons.emplace_back(icon);
    EXPECT_EQ(icons, (std::vector<std::string>{"icon_employee", "icon_sewing", "icon_hanger"}));
}

}  // namespace

namespace {

// Every form of the tutorial, drawn from the package: none may miss a picture.
TEST_F(QuestWindows, EveryTutorialFormFindsItsPictures) {
    m_shop->setM_isTutorialMode(true);
    m_shop->onStartTutorial();
    CPannelTutorial& overlay = *m_shop->getM_isPannelTutorial();
    for (int step : {1, 2, 4, 5, 18, 21}) {
        overlay.RemoveSpritesFromMain();
        overlay.setM_isTutorialStep(step);
        overlay.TutorialSprites();
        run(step == 21 ? 5.2 : step == 4 ? 16.2 : 1.2);
        EXPECT_FALSE(overlay.IsWaitTime()) << step;
        screenshot("tutorial-step-" + std::to_string(step));
    }
    for (const std::string& missing : m_missing) EXPECT_EQ(missing.find(".png"), std::string::npos) << missing;
}

}  // namespace
