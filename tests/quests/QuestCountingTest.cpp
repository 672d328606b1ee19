// Quest progress: the counting rule by kind, id and goal, the re-checks of states, instant finishes, the quest
// tables, and the updates as the server receives them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../net/NetTestSupport.h"
#include "../support/TableFixture.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/WZUserData.h"
#include "decoration/popularity/DecoPop.h"
#include "net/PivSendDataSocial.h"
#include "production/GameSceneLicenses.h"
#include "quests/QuestManager.h"
#include "quests/QuestTables.h"

namespace {

// The defaults describe an unused condition: kind -1 means there is none in that place.
struct Condition {
    int kind = -1, target = 0, goal = 1, count = 0;
};

// Drives the one shared quest manager against a local server. Tests place quests straight into
// slots with give(), report events, and then read both the counts and the requests that arrived.
class Quests : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Tables are looked up in the test's own folder, so a test finds those it wrote there.
        engine::FileUtils::shared().setResourceRoot(m_folder.dir() + "data/");
        PivGameData::removesharedData();
        // The server id comes back in the updates as the text "77" in front of the slot entries.
        WZUserData::sharedWZUserData()->setServerID(77);
        WZUserData::sharedWZUserData()->setServerLevel(10);
        // The manager is shared by all tests, so leftovers are cleared before init.
        quests().ClearQuestState();
        quests().init();
    }
    void TearDown() override {
        // Each test waits until its server has every update it sent, so nothing is left to retry.
        quests().ClearQuestState();
        engine::Director::shared().reset();
        cPivPlistManager::GetInstance().init();
        GameSceneLicenses::allLicenseRelese();
        PivGameData::removesharedData();
        ServerTest::TearDown();
    }
    static QuestManager& quests() { return *QuestManager::sharedQuestManager(); }
    // Holds the scene that the visiting test creates, so that it lives until the fixture goes.
    engine::RefPtr<engine::Scene> m_scene;

    // A loaded, read quest in the slot with up to two conditions.
    QuestData& give(int slot, Condition first, Condition second = {}, int read = 1) {
        // The record has to exist before get_cur_quest can hand it out. The reference returned at
        // the end belongs to the manager, so take a new one after the slot is filled again.
        quests().CreateQuest(slot, 3);
        QuestStateData* state = quests().get_slot(slot);
        // The slot is marked as loaded by hand, so no story file is needed.
        state->s_loaded = true;
        state->s_cur_quest_no = 3;
        QuestData& quest = *quests().get_cur_quest(slot);
        quest.s_quest_type = slot;
        // An unread quest does not count reports, so read defaults to 1.
        quest.s_quest_read = read;
        // Both places are written every time. Without a second condition its defaults overwrite
        // whatever an earlier quest left there.
        for (std::size_t i = 0; i < 2; ++i) {
            const Condition& c = i == 0 ? first : second;
            quest.story_quest_kind[i] = c.kind;
            quest.story_quest_target[i] = c.target;
            quest.story_quest_value[i] = c.goal;
            quest.story_quest_count[i] = c.count;
        }
        return quest;
    }
    // Looks only at requests the server has already received, so call waitForRequests first. Two
    // modes carry quest updates, and other requests are passed over.
    std::vector<std::string> updates() {
        std::vector<std::string> out;
        for (const auto& request : requests())
            if (request.mode == "qupdate" || request.mode == "qupdatem") out.push_back(request.text);
        return out;
    }
    void writeTable(const std::string& name, const std::vector<tabletest::Row>& rows) {
        const std::string path = m_folder.dir() + "data/Plist/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after it.
        std::ofstream(path) << tabletest::plistOf(rows);
    }
};

// Three rules appear here. Amounts add up and stop at the goal: 100 + 500 becomes 300. Totals do
// not add up, but jump to the goal once the reported value reaches it: 150 for a goal of 100 gives
// 100. Other kinds add up and also take target 0 as any id.
TEST_F(Quests, CountingTable) {
    struct Case {
        Condition condition;
        int id, amount;
        int count;  // afterwards
        const char* why;
    };
    const Case cases[] = {
        {{QUEST_KIND_AMOUNT, 1, 300, 100}, 1, 500, 300, "amounts stop at the goal"},
        {{QUEST_KIND_AMOUNT, 0, 10, 0}, 1, 5, 0, "an amount needs the exact id: target 0 is no wildcard"},
        {{QUEST_KIND_AMOUNT, 0, 10, 0}, 0, 5, 5, "id 0 for target 0"},
        {{QUEST_KIND_TOTAL, 1, 100, 0}, 1, 50, 0, "a total below the goal does not move"},
        {{QUEST_KIND_TOTAL, 1, 100, 0}, 1, 150, 100, "a total at or past the goal sets the goal"},
        {{QUEST_KIND_TOTAL, 0, 100, 0}, 3, 150, 0, "a total needs the exact id"},
        {{QUEST_KIND_DECORATION_BOUGHT, 0, 5, 0}, 4, 2, 2, "target 0 takes any id"},
        {{QUEST_KIND_DECORATION_BOUGHT, 4, 5, 0}, 5, 2, 0, "another id"},
        {{QUEST_KIND_MATERIAL, 7, 1, 1}, 7, 1, 1, "a condition at its goal is not touched"},
        {{QUEST_KIND_MANNEQUIN_OUTFIT, 0, 3, 1}, 40, 1, 2, "each worn licence counts one"},
    };
    for (const Case& c : cases) {
        // Every case refills slot 4, so the count starts from the case's own value.
        QuestData& quest = give(4, c.condition);
        quests().Change_Quest_Value(QUEST_KIND(c.condition.kind), c.id, c.amount);
        EXPECT_EQ(quest.story_quest_count[0], c.count) << c.why;
        // The list of changed slots must be empty exactly when the count stayed the same. Moving
        // and unmoving cases alternate, so a slot left over from the case before would show up
        // here.
        EXPECT_EQ(quests().changedSlots().empty(), c.count == c.condition.count) << c.why;
    }
    EXPECT_TRUE(quests().IsLiveQuestKind(QUEST_KIND_MANNEQUIN_OUTFIT));
    // Care is not a live kind, unlike the mannequin outfit.
    EXPECT_FALSE(quests().IsLiveQuestKind(QUEST_KIND_CARE));
    // One update for each report that moved a count, none for the others.
    ASSERT_TRUE(waitForRequests(5));
    // The cases that move a count are the first, third, fifth, seventh and tenth.
    EXPECT_EQ(updates().size(), 5u);
}

// Slots 2 and 5 wait for the reported kind and share one request. Slot 6 is unread, slot 7 waits
// for another kind and slot 8 is closed, so none of these may appear in it.
TEST_F(Quests, OneReportSendsOneUpdateForEverySlotItMoved) {
    // Both conditions have the same kind, so a single report has to move both counts.
    QuestData& both = give(2, {QUEST_KIND_STAFF_HIRED, 0, 2, 0}, {QUEST_KIND_STAFF_HIRED, 0, 1, 0});
    give(5, {QUEST_KIND_STAFF_HIRED, 0, 4, 1});
    QuestData& unread = give(6, {QUEST_KIND_STAFF_HIRED, 0, 4, 0}, {}, 0);
    give(7, {QUEST_KIND_CARE, 0, 4, 0});
    quests().get_slot(8)->s_closed = true;

    quests().Change_Quest_Value(QUEST_KIND_STAFF_HIRED, 0, 1);
    EXPECT_EQ(both.story_quest_count[0], 1);
    EXPECT_EQ(both.story_quest_count[1], 1);
    EXPECT_EQ(unread.story_quest_count[0], 0);
    // The slot stays in Sending until the reply, and s_next_state keeps where it goes afterwards.
    EXPECT_EQ(quests().get_cur_quest_state(2), QuestSlotState::Sending);
    EXPECT_EQ(quests().get_slot(2)->s_next_state, QuestSlotState::AfterUpdate);
    EXPECT_EQ(quests().get_cur_quest_state(7), 0);

    quests().Change_Quest_Value(QUEST_KIND_SPOT_CLEANED, 1, 1);  // nobody waits: nothing goes out
    ASSERT_TRUE(waitForRequests(1));
    const auto seen = updates();
    ASSERT_EQ(seen.size(), 1u);
    // An entry starts with slot, line code, quest number, read flag and the two counts. Slot 2 has
    // reached 1 and 1; slot 5 has gone from 1 to 2.
    EXPECT_NE(seen[0].find(R"("data":["77",[[2,0,3,1,1,1,0,0,0,0],[5,0,3,1,2,0,0,0,0,0]]])"), std::string::npos)
        << seen[0];
    EXPECT_NE(seen[0].find(R"("mode":"qupdatem")"), std::string::npos);
}

// Both ways to a count are covered: the direct report and the re-check of the slot. Neither may
// take a visited shop for the player's own.
TEST_F(Quests, ShopExtensionIsNotCountedWhileVisiting) {
    tabletest::addShopSceneTo(m_scene)->setM_isVisiting(true);
    QuestData& quest = give(3, {QUEST_KIND_SHOP_EXTENDED, 0, 1, 0});
    quests().Change_Quest_Value(QUEST_KIND_SHOP_EXTENDED, 2, 1);
    EXPECT_EQ(quest.story_quest_count[0], 0);
    EXPECT_EQ(quests().ReComputeQuest(3), 0);
}

// ReComputeQuest returns 1 when the re-check met a condition and sent it. A return of 0 does not
// mean that nothing is done, as the mall shows below.
TEST_F(Quests, RecheckedStatesAndInstantFinish) {
    // Shop size at the highest levels reads the table's last entry.
    WZUserData::sharedWZUserData()->setServerLevel(60);
    // The goal is taken from the same size table that the re-check reads, so the test holds no
    // size of its own.
    const int largest = PivGameData::shopExtendMapSIze(QuestManager::kLastShopSize);
    QuestData& shop = give(4, {QUEST_KIND_SHOP_EXTENDED, largest, 1, 0});
    EXPECT_EQ(quests().ReComputeQuest(4), 1);
    EXPECT_EQ(shop.story_quest_count[0], 1);

    // A licence learned since: the condition is met and sent.
    writeTable("LicenseData.plist", {{{"LicenseNum", "0"}, {"Kind", "1"}}, {{"LicenseNum", "1"}, {"Kind", "1"}}});
    // The tables come first, then the licence state built from them, and last the player's own
    // licences.
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    GameSceneLicenses::setVariable();
    // Licence 1 is now owned, which is the target of the quest below.
    GameSceneLicenses::setOwnLicenseList({{1, 1}});
    QuestData& licence = give(5, {QUEST_KIND_LICENSE_LEARNED, 1, 1, 0});
    EXPECT_EQ(quests().ReComputeQuest(5), 1);
    EXPECT_EQ(licence.story_quest_count[0], 1);
    // Licence 900 is not in the table. The re-check has to pass over it without sending or marking
    // anything.
    QuestData& missing = give(6, {QUEST_KIND_LICENSE_LEVEL_UP, 900, 1, 0});  // no such licence
    EXPECT_EQ(quests().ReComputeQuest(6), 0);
    EXPECT_FALSE(missing.story_quest_done[0]);

    // The mall is done without a request.
    PivGameData::sharedData()->setM_cityNo(2);
    // The player is in city 2, so the first condition is met and the second, for city 3, is not.
    QuestData& mall = give(7, {QUEST_KIND_MALL, 2, 1, 0}, {QUEST_KIND_MALL, 3, 1, 0});
    EXPECT_EQ(quests().ReComputeQuest(7), 0);
    EXPECT_TRUE(mall.story_quest_done[0]);
    EXPECT_FALSE(mall.story_quest_done[1]);
    EXPECT_FALSE(quests().IsQuestOK(7));
    // Kind -1 takes the second condition away, and the quest is complete without it.
    mall.story_quest_kind[1] = -1;
    EXPECT_TRUE(quests().IsQuestOK(7));  // only the first condition counts

    // Cash finishes a condition once.
    QuestData& cash = give(8, {QUEST_KIND_CARE, 0, 4, 1}, {QUEST_KIND_CARE, 0, 2, 2}, 0);
    cash.story_quest_cash = {12, 5};
    // The refusal still marks the quest as read, which the next line checks.
    EXPECT_FALSE(quests().Update_Quest_Cash(8, 2));  // already at its goal
    EXPECT_EQ(cash.s_quest_read, 1);
    EXPECT_TRUE(quests().Update_Quest_Cash(8, 1));
    // The count jumps from 1 straight to its goal of 4.
    EXPECT_EQ(cash.story_quest_count[0], 4);
    EXPECT_EQ(quests().get_slot(8)->s_next_state, QuestSlotState::AfterCashFinish);
    // One request each came from slot 4, slot 5 and the instant finish; the re-checks of slots 6
    // and 7 sent none.
    ASSERT_TRUE(waitForRequests(3));
    ASSERT_EQ(updates().size(), 3u);
    // The price is the last field of an entry, and 12 is that of the first condition.
    EXPECT_NE(updates().back().find(",12]"), std::string::npos) << "the update carries the price: " << updates().back();
}

TEST_F(Quests, EveryReadOfThePopularityReportsTheGuestsPerHour) {
    const int guests = int(PivGameData::sharedData()->getGuestMaxNumberPerHour());
    // Keeps the goal of guests - 10 above 0; otherwise the condition would stand at its goal from
    // the start.
    ASSERT_GT(guests, 10);
    QuestData& waiting = give(9, {QUEST_KIND_TOTAL, QuestTotalId::GuestsPerHour, guests - 10, 0});
    QuestData& tooFar = give(10, {QUEST_KIND_TOTAL, QuestTotalId::GuestsPerHour, guests + 1, 0});
    auto popularity = engine::make<DecoPop>();
    popularity->init();
    // Reading the points is what reports the total. The waiting quest gets its goal as its count,
    // not the larger number of guests, and a goal one guest too high does not move.
    popularity->getCurrentPopPoint();
    EXPECT_EQ(waiting.story_quest_count[0], guests - 10);
    EXPECT_EQ(tooFar.story_quest_count[0], 0);
    ASSERT_TRUE(waitForRequests(1));

    // With no quest waiting for that total, reading reports nothing: a marker request behind the reads arrives
    // with no update before it.
    quests().ClearQuestState();
    // Both ways of reading are called, as each could report the total.
    popularity->getCurrentPopPoint();
    popularity->getPopPointPercent();
    PivSendDataSocial::callInviteSuccessList();
    ASSERT_TRUE(waitForRequests(2));
    // Only the marker has been added, so the number of updates is still the one from the first
    // part.
    EXPECT_EQ(requests().back().mode, "invitesuccesslist");
    EXPECT_EQ(updates().size(), 1u);
}

// The record is reset in place and not replaced, so pointers to it held elsewhere stay valid.
TEST_F(Quests, ResettingASlotStartsItsQuestAfreshInTheSameRecord) {
    EXPECT_EQ(quests().ResetQuest(12, 1), 0);  // nothing to reset
    QuestData& old = give(12, {QUEST_KIND_CARE, 3, 5, 4});
    old.story_title = "Lama";
    old.s_quest_no = 7;
    // Keeps the address, to be compared with the slot's record after the reset.
    const QuestData* held = &old;
    ASSERT_EQ(quests().ResetQuest(12, 1), 1);
    ASSERT_EQ(quests().get_cur_quest(12), held);
    EXPECT_EQ(held->story_title, "");
    // The old condition is gone, not just its count: kind -1 stands for none.
    EXPECT_EQ(held->story_quest_kind[0], -1);
    // The number is the one passed to ResetQuest, not the old 7.
    EXPECT_EQ(held->s_quest_no, 1);
    EXPECT_EQ(held->s_quest_read, 0);
    EXPECT_EQ(held->story_quest_count, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(quests().get_slot(12)->s_cur_quest_new);
}

TEST_F(Quests, QuestTablesByLevelAndLine) {
    writeTable("exquest.plist", {{{"lev", "5"}, {"line", "1"}, {"count", "4"}},
                                 {{"lev", "5"}, {"line", "3"}, {"count", "2"}},
                                 {{"lev", "5"}, {"line", "2"}, {"count", "6"}},
                                 {{"lev", "7"}, {"line", "1"}}});
    writeTable("level_cap.plist",
               {{{"level", "1"}, {"hanger_cap", "20"}, {"cloth_supply", "3"}}, {{"level", "2"}, {"hanger_cap", "25"}}});
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    ExtQuestInfoManger extra;
    extra.initList();
    // The list is taken out of the plist manager when it is read, so a second reader would find
    // null there.
    EXPECT_EQ(cPivPlistManager::GetInstance().getExquest(), nullptr);  // read once
    ASSERT_TRUE(extra.getItemByLevelNext(5, 0));
    EXPECT_EQ(extra.getItemByLevelNext(5, 0)->line, 1);
    EXPECT_EQ(extra.getItemByLevelNext(5, 1)->line, 2);
    EXPECT_EQ(extra.getItemByLevelNext(5, 3), nullptr);
    EXPECT_EQ(extra.getItemByLevel(5, 2)->count, 6);
    // A count that the row lacks reads as -1 here, whereas the level table below gives 0 for a
    // value its row lacks.
    EXPECT_EQ(extra.getItemByLevel(7, 1)->count, -1);
    EXPECT_EQ(extra.getItemByLevel(6, 1), nullptr);

    LevelCapDataManager caps;
    caps.initList();
    EXPECT_EQ(caps.getItemByLv(2)->hanger_cap, 25);
    EXPECT_EQ(caps.getItemByLv(2)->cloth_supply, 0);
    // A level without a row gives null, so callers have to check before they read a field.
    EXPECT_EQ(caps.getItemByLv(61), nullptr);

    EventQuestInfoManger events;  // no table holds event lines
    events.initList();
    EXPECT_TRUE(events.rows().empty());
    // An empty list answers a search with null just as a filled one does.
    EXPECT_EQ(events.getItemByLevelNext(4242, 0), nullptr);
}

}  // namespace
