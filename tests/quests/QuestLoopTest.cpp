// The quest loop against the local server: new quests from the files, the slots as the server keeps them, the
// replies to updates, rewards and instant finishes, and the episodes.
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../net/NetTestSupport.h"
#include "../replies/ReplyTestSupport.h"
#include "../support/TableFixture.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/WZUserData.h"
#include "quests/QuestManager.h"
#include "quests/QuestTables.h"
#include "replies/PivCallBack.h"

namespace {

using tabletest::Row;

// One quest row of a story file: one condition of kind 7 (a staff member hired), goal 1, price 5.
Row questRow(int number, const std::string& title, int rewardType = 0, int level = 1) {
    const std::string n = std::to_string(number);
    return {{"story_no", n},
            {"story_title", title},
            {"level", std::to_string(level)},
            {"story_type", "1"},
            {"story_iconimg", "icon_story.png"},
            {"story_thumb", "thumb" + n + ".png"},
            {"story_quest01_title", "Rekrut staf"},
            {"story_quest01_kind", "7"},
            {"story_quest01_target", "0"},
            {"story_quest01_value", "1"},
            {"story_quest01_cash", "5"},
            {"story_quest02_kind", "-1"},
            {"story_quest02_value", "0"},
            {"story_quest02_cash", "0"},
            {"reward_type", std::to_string(rewardType)},
            {"reward_value", "500"},
            {"rwd_NPC", "1"}};
}

// Only the first speaker has a name, and speakers 3 and 4 have no text, so the reader also meets
// rows with keys left out.
Row mentRow(int number) {
    return {{"story_no", std::to_string(number)},
            {"npc_01", "1"},
            {"npc_01_name", "Rani"},
            {"npc_ment_01", "Halo"},
            {"npc_02", "2"},
            {"npc_ment_02", "Hai"},
            {"quest_ment_bef", "Baris satu"},
            {"npc_03", "1"},
            {"npc_04", "2"}};
}

// Follows quests through their whole life: start, file loading, sending, reply, reward and next
// quest. Time is replaced by step(), and replies are built by hand and given straight to the
// handlers, so each state can be checked at a known point.
class QuestLoop : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        engine::FileUtils::shared().setResourceRoot(m_folder.dir() + "data/");
        PivGameData::removesharedData();
        WZUserData::sharedWZUserData()->setServerID(77);
        WZUserData::sharedWZUserData()->setServerLevel(4);
        // Lengths are stored by slot number less one: slots 1 to 3 get a line of their own, and
        // the rest have length 0 until a test sets one. Slot 4, for example, is set through index
        // 3.
        const int lengths[] = {51, 48, 45};
        for (int i = 0; i < QuestManager::kSlotCount; ++i) QuestManager::set_QUEST_MAX_Count(i, i < 3 ? lengths[i] : 0);
        // The ready flag is static, so it has to be put back before a test can see it being set.
        QuestManager::setReady(false);
        quests().ClearQuestState();
        quests().init();
        // Slots count from 1 while the arrays count from 0, hence the closed upper bound.
        for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot) quests().dropQuestLists(slot);
        // Icon places and the page are members of the shared manager and are reset by hand, so a
        // column left by another test does not show through.
        quests().m_iconSlot.fill(0);
        quests().m_nPage = 0;
    }
    void TearDown() override {
        quests().ClearQuestState();
        // The file lists are dropped along with the quest state, so the next test reads its own
        // files.
        for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot) quests().dropQuestLists(slot);
        engine::Director::shared().reset();
        cPivPlistManager::GetInstance().init();
        PivGameData::removesharedData();
        ServerTest::TearDown();
    }
    static QuestManager& quests() { return *QuestManager::sharedQuestManager(); }
    // One step of every slot, at once.
    static void step() {
        // Starting comes before updating, so a quest started in a step already has its quest file
        // read at the end of the same step.
        quests().Change_Quest_Now();
        quests().quest_update(0);
    }
    void writeTable(const std::string& name, const std::vector<Row>& rows) {
        const std::string path = m_folder.dir() + "data/Plist/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a quest step looks for it.
        std::ofstream(path) << tabletest::plistOf(rows);
    }
    // A line needs three files that agree: quests, their dialogue and the episodes that group
    // them. The two episodes name quests 1 to 6, so a count of 6 gives each of them a row.
    void writeStoryLine(int line, int count) {
        std::vector<Row> quests, ments;
        for (int n = 1; n <= count; ++n) {
            quests.push_back(questRow(n, "Cerita " + std::to_string(line) + "-" + std::to_string(n)));
            ments.push_back(mentRow(n));
        }
        writeTable("story_quest" + std::to_string(line) + ".plist", quests);
        writeTable("story_quest_ment" + std::to_string(line) + ".plist", ments);
        writeTable("episode" + std::to_string(line) + ".plist",
                   {{{"ep_num", "1"}, {"story_num", "1,2,3"}, {"ep_title", "Awal"}, {"ep_imgchar", "2"}},
                    {{"ep_num", "2"}, {"story_num", "4,5,6"}, {"ep_title", "Lanjut"}, {"ep_imgchar", "3"}}});
    }
    // A loaded, read quest of the line's first row in the slot.
    QuestData& give(int slot, int number) {
        quests().CreateQuest(slot, number);
        QuestStateData* state = quests().get_slot(slot);
        state->s_loaded = true;
        state->s_cur_quest_no = number;
        // A new quest would be sent to the server first; this one counts as known there.
        state->s_cur_quest_new = false;
        QuestData& quest = *quests().get_cur_quest(slot);
        quest.s_quest_type = slot;
        quest.s_quest_read = 1;
        quest.story_quest_kind = {7, -1};
        quest.story_quest_target = {0, 0};
        // The second goal is 0 and its kind is -1, so the second place is unused until a test
        // fills it.
        quest.story_quest_value = {3, 0};
        quest.story_quest_cash = {5, 0};
        quest.story_quest_count = {1, 0};
        return quest;
    }
    // Matches the mode exactly: asking for qupdate does not return the qupdatem requests.
    std::vector<std::string> sentOf(const std::string& mode) {
        std::vector<std::string> out;
        for (const auto& request : requests())
            if (request.mode == mode) out.push_back(request.text);
        return out;
    }
    static PivCallBackQuest& handlers() { return *PivCallBackQuest::sharedCallBack(); }

    // A reply {"retCode": "0", "data": entries} with lists of integers.
    static replytest::Reply listReply(const std::vector<std::vector<int>>& entries,
                                      const std::vector<int>& echoed = {}) {
        return replytest::reply([&](msgpack::packer<msgpack::sbuffer>& p) {
            // A msgpack map states its number of pairs up front, so this must agree with what is
            // packed below: two pairs, or three with rdata2.
            p.pack_map(echoed.empty() ? 2 : 3);
            p.pack(std::string("retCode"));
            p.pack(std::string("0"));
            p.pack(std::string("data"));
            p.pack_array(std::uint32_t(entries.size()));
            for (const auto& entry : entries) p.pack(entry);
            if (!echoed.empty()) {
                p.pack(std::string("rdata2"));
                p.pack_array(2);
                p.pack(std::string("77"));
                p.pack(echoed);
            }
        });
    }
    // The first number of data names the kind of reward: the tests use -1 for none, 0 for gold and
    // 1 for experience. The echoed fields tell the handler which slot and quest the answer belongs
    // to.
    static replytest::Reply updateReply(int result, int amount, const std::vector<int>& echoed) {
        return replytest::reply([&](msgpack::packer<msgpack::sbuffer>& p) {
            p.pack_map(3);
            p.pack(std::string("retCode"));
            p.pack(std::string("0"));
            p.pack(std::string("data"));
            p.pack(std::vector<int>{result, amount});
            p.pack(std::string("rdata2"));
            p.pack_array(2);
            p.pack(std::string("77"));
            p.pack(echoed);
        });
    }
};

// The slots run one step apart. Slot 1 starts in the first step and slot 3 in the third, so slot 3
// is also two steps later in reaching Sending.
TEST_F(QuestLoop, ANewAccountStartsTheThreeStoryLinesOneAStepAndSendsEachNewQuest) {
    for (int line = 1; line <= 3; ++line) writeStoryLine(line, 6);
    // An empty list is what an account without any quest gets. It must still switch the quest loop
    // on, with slot 1 empty.
    auto empty = listReply({});
    handlers().callBackQuestState(&empty.map);
    EXPECT_TRUE(quests().m_bQuestStart);
    EXPECT_EQ(quests().get_cur_quest_state(1), QuestSlotState::Empty);

    step();
    EXPECT_EQ(quests().get_slot(1)->s_cur_quest_no, 1);
    EXPECT_EQ(quests().get_cur_quest_state(1), QuestSlotState::MentFileDue)
        << "the quest file is read in the same step";
    // Slot 2 has to wait for the next step even though its files are there.
    EXPECT_EQ(quests().get_cur_quest(2), nullptr) << "one new quest a step";
    EXPECT_EQ(quests().get_cur_quest(1)->story_title, "Cerita 1-1");

    // Two more steps start slots 2 and 3 and meanwhile take slot 1 through its dialogue file to
    // sending.
    step();
    step();
    for (int slot = 1; slot <= 3; ++slot) ASSERT_NE(quests().get_cur_quest(slot), nullptr) << slot;
    EXPECT_EQ(quests().get_cur_quest_state(1), QuestSlotState::Sending);
    // A new quest goes to Ready after the reply, not to AfterUpdate as a count change does.
    EXPECT_EQ(quests().get_slot(1)->s_next_state, QuestSlotState::Ready);
    EXPECT_TRUE(QuestManager::isReady());
    EXPECT_EQ(quests().get_quest_ment(1)->npc_name[0], "Rani");

    step();
    // No extra line exists for level 4: every empty extra slot is closed and the search stops.
    for (int slot = 4; slot <= 18; ++slot) EXPECT_TRUE(quests().get_slot(slot)->s_closed) << slot;
    // With the flag off, later steps no longer look for a quest for these slots.
    EXPECT_FALSE(quests().m_bFindNewQuest);

    // The fifth step is the one in which slot 3, started in the third, sends its quest.
    step();
    EXPECT_EQ(quests().get_cur_quest_state(3), QuestSlotState::Sending);
    ASSERT_TRUE(waitForRequests(3));
    const auto sent = sentOf("qupdate");
    ASSERT_GE(sent.size(), 3u);
    // The fields are slot 1, line code 0, quest 1, unread, two counts of 0, reward type 0 and
    // reward value 500; the last two are the collected mark and the price.
    EXPECT_NE(sent[0].find("[1,0,1,0,0,0,0,500,0,0]"), std::string::npos) << sent[0];
}

// The entries for slots 0 and 22 must be passed over without disturbing the valid ones behind
// them.
TEST_F(QuestLoop, TheStateReplyRefillsSlotsAndIgnoresSlotsOutsideTheColumn) {
    writeStoryLine(2, 6);
    writeStoryLine(3, 6);
    quests().CreateQuest(3, 1);  // a quest started earlier in this process
    // Here an entry has nine fields and ends with the collected mark; the price of an update is
    // not part of it. Slot 2 has the mark set and slot 3 does not.
    auto reply = listReply({{0, 0, 4, 1, 1, 0, 0, 100, 0},
                            {22, 0, 4, 1, 1, 0, 0, 100, 0},
                            {2, 0, 1, 1, 1, 0, 0, 500, 1},
                            {3, 0, 2, 1, 1, 0, 0, 100, 0}});
    handlers().callBackQuestState(&reply.map);

    // Slot 2's reward was collected: the line goes on with its next quest, which is loaded and sent as new.
    EXPECT_EQ(quests().get_slot(2)->s_cur_quest_no, 2);
    EXPECT_EQ(quests().get_cur_quest_state(2), QuestSlotState::LoadNextQuest);
    EXPECT_TRUE(quests().get_slot(2)->s_cur_quest_new);
    // Slot 3 keeps the server's progress through its loading.
    QuestStateData& three = *quests().get_slot(3);
    // The quest started locally was number 1. The server's entry replaces it with number 2, which
    // still needs its files but must not be sent as new.
    EXPECT_EQ(three.s_state, QuestSlotState::FromServer);
    EXPECT_FALSE(three.s_cur_quest_new);
    for (int n = 0; n < 4; ++n) step();
    // Reading the files fills in the title and the goal, but the count of 1 from the reply must
    // survive it.
    EXPECT_EQ(quests().get_cur_quest(3)->story_quest_count[0], 1);
    EXPECT_EQ(quests().get_cur_quest(3)->story_title, "Cerita 3-2");
    EXPECT_EQ(three.s_state, QuestSlotState::Ready);
}

// The price is taken by the reply and not by the request. A second update sent in between must
// neither charge again nor lose the pending finish.
TEST_F(QuestLoop, AnInstantFinishTakesItsPriceOnceAndWithoutAWindowGoesBackToTheColumn) {
    PivGameData::sharedData()->setCash(20);
    QuestData& quest = give(4, 1);
    // The second condition waits for the same kind as the first. After the instant finish the
    // first is at its goal, so a report can move only the second.
    quest.story_quest_kind[1] = QUEST_KIND_STAFF_HIRED;
    quest.story_quest_value[1] = 2;
    ASSERT_TRUE(quests().Update_Quest_Cash(4, 1));
    EXPECT_EQ(quests().get_cur_quest_state(4), QuestSlotState::Sending);
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), 20u) << "nothing is taken before the server confirms";
    // The other condition counts before the answer comes: its update does not carry the price again, and the
    // finish still ends in its confirmation.
    quests().Change_Quest_Value(QUEST_KIND_STAFF_HIRED, 0, 1);
    // The finish is one request and the count change the other; the latter is the only one with
    // the mode qupdatem.
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_EQ(sentOf("qupdatem").size(), 1u);
    // The counts are 3, set by the finish, and 1, from the report. The price in the last field is
    // 0.
    EXPECT_NE(sentOf("qupdatem")[0].find("[4,0,1,1,3,1,0,0,0,0]"), std::string::npos) << sentOf("qupdatem")[0];
    // The later update must not replace this state, or the reply would not be handled as a finish.
    EXPECT_EQ(quests().get_slot(4)->s_next_state, QuestSlotState::AfterCashFinish);

    // Answers the first request, so it echoes the second count as 0 and the price as 5.
    auto reply = updateReply(-1, 0, {4, 0, 1, 1, 3, 0, 0, 0, 0, 5});
    handlers().callBackGameQuestUpdate(&reply.map);
    // 20 - 5 = 15: the price is taken exactly once.
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), 15u);
    EXPECT_TRUE(quest.story_quest_done[0]);
    // With the price cleared, a further reply finds nothing left to take.
    EXPECT_EQ(quest.quest_use_cash, 0);
    EXPECT_EQ(quests().get_cur_quest_state(4), QuestSlotState::AfterUpdate);
    EXPECT_EQ(quests().get_slot(4)->s_next_state, QuestSlotState::AfterUpdate);
}

TEST_F(QuestLoop, APaidRewardIsCreditedAndTheLineMovesOnOrCloses) {
    // Index 3 belongs to slot 4. With a length of 3 there is a quest 2 to go on to.
    QuestManager::set_QUEST_MAX_Count(3, 3);
    give(4, 1).s_episode_num = 501;
    const std::int64_t gold = PivGameData::sharedData()->getM_gold();
    // Result 0 with the amount 300 pays gold, and the ninth echoed field marks the reward as
    // collected.
    auto paid = updateReply(0, 300, {4, 501, 1, 1, 3, 0, 0, 300, 1, 0});
    handlers().callBackGameQuestUpdate(&paid.map);
    EXPECT_EQ(PivGameData::sharedData()->getM_gold(), gold + 300);
    EXPECT_EQ(quests().get_slot(4)->s_cur_quest_no, 2);
    EXPECT_EQ(quests().get_cur_quest(4)->s_episode_num, 501) << "the next quest keeps its line";
    // The next quest is only due to be loaded here, so the test needs no story files.
    EXPECT_EQ(quests().get_cur_quest_state(4), QuestSlotState::LoadNextQuest);

    // The last quest of a line with no further line at this level closes the slot.
    give(5, 3).s_episode_num = 502;
    QuestManager::set_QUEST_MAX_Count(4, 3);
    auto last = updateReply(1, 30, {5, 502, 3, 1, 3, 0, 1, 30, 1, 0});
    // Read before the handler runs, as the check below only asks that the experience changed.
    const int exp = PivGameData::sharedData()->getM_Exp();
    handlers().callBackGameQuestUpdate(&last.map);
    EXPECT_EQ(quests().get_cur_quest_state(5), QuestSlotState::Closed);
    EXPECT_TRUE(quests().get_slot(5)->s_closed);
    EXPECT_NE(PivGameData::sharedData()->getM_Exp(), exp);

    // An answer for a slot outside the column changes nothing; a slot without a quest stays empty.
    auto stray = updateReply(0, 999, {0, 0, 1, 1, 0, 0, 0, 0, 1, 0});
    handlers().callBackGameQuestUpdate(&stray.map);
    EXPECT_EQ(PivGameData::sharedData()->getM_gold(), gold + 300);
    // Slot 9 is inside the column but has no quest, and the reply must not create one.
    auto empty = updateReply(-1, 0, {9, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    handlers().callBackGameQuestUpdate(&empty.map);
    EXPECT_EQ(quests().get_cur_quest(9), nullptr);
    EXPECT_EQ(quests().get_cur_quest_state(9), QuestSlotState::Empty);
}

// m_iconSlot maps a place to a slot, with 0 for a free place. get_quest_icon_slot goes the other
// way and gives the place counted from 1, or 0 if there is none.
TEST_F(QuestLoop, TheColumnShiftsAroundCompleteQuestsAndPagesByThree) {
    // A complete quest at 1, two others after it.
    give(4, 1).story_quest_done = {true, false};
    give(5, 1);
    give(6, 1);
    // The three quests stand without gaps in places 1 to 3.
    quests().m_iconSlot[0] = 4;
    quests().m_iconSlot[1] = 5;
    quests().m_iconSlot[2] = 6;
    // The complete quest keeps place 1, and the two behind it move down by one to places 3 and 4.
    // This leaves place 2 free.
    quests().QuestShiftDown_Complete();
    EXPECT_EQ(quests().get_quest_icon_slot(4), 1);
    EXPECT_EQ(quests().m_iconSlot[1], 0);
    EXPECT_EQ(quests().get_quest_icon_slot(5), 3);
    EXPECT_EQ(quests().get_quest_icon_slot(6), 4);
    EXPECT_EQ(quests().get_quest_icon_slot(0), 0) << "free places are no slot";
    // A new icon takes the first free place, which is the gap just opened.
    EXPECT_EQ(quests().add_quest_icon_slot(7), 2);
    quests().QuestShiftUp();

    struct Case {
        int live, from;
        bool up;
        int page;
    };
    // A page holds three quests, and paging wraps at both ends. Four live quests make two pages:
    // page 1 goes on to 0, and 0 to 1. Seven make three, so going up from page 0 leads to page 2.
    // With three or none there is a single page and nothing changes.
    const Case cases[] = {{4, 1, false, 0}, {4, 0, false, 1}, {7, 0, true, 2}, {0, 0, true, 0}, {3, 0, false, 0}};
    for (const Case& c : cases) {
        // Cleared for every case, as the slots filled by a larger case before would still count as
        // live.
        quests().ClearQuestState();
        for (int slot = 1; slot <= c.live; ++slot) {
            give(slot, 1);
            quests().set_cur_quest_state(slot, QuestSlotState::Shown);
        }
        quests().m_nPage = c.from;
        c.up ? quests().PageChangeUp() : quests().PageChange();
        EXPECT_EQ(quests().m_nPage, c.page) << c.live << " live, from page " << c.from;
    }
}

TEST_F(QuestLoop, AnEpisodeListsItsThreeQuestsAndNoMore) {
    // Quest 5 is there twice, and quest 7 belongs to no entry of episode 2 that counts.
    writeTable("story_quest2.plist", {questRow(4, "Empat", 0), questRow(5, "Lima", 3), questRow(5, "Lima lagi"),
                                      questRow(6, "Enam"), questRow(7, "Tujuh")});
    writeTable("episode2.plist", {{{"ep_num", "1"}, {"story_num", "1,2,3"}, {"ep_title", "Awal"}},
                                  {{"ep_num", "2"}, {"story_num", "4,5,6,7"}, {"ep_title", "Lanjut"}},
                                  {{"ep_num", "3"}, {"story_num", "7,8,9"}, {"shop_grade", "2"}, {"grade_name", "B"}}});
    // Quest 5 is what selects episode 2, whose numbers contain it.
    quests().CreateQuest(2, 5);
    quests().get_slot(2)->s_cur_quest_no = 5;
    ASSERT_TRUE(quests().LoadQuestFile(2, 5));
    const EpisodeData& episode = *quests().get_episode(2);
    EXPECT_EQ(episode.ep_num, 2);
    EXPECT_EQ(episode.ep_title, "Lanjut");
    // Four numbers are given for an array of three, so 7 must be dropped and not written past the
    // end.
    EXPECT_EQ(episode.story_num, (std::array<int, 3>{4, 5, 6})) << "only the first three numbers count";
    const EpisodeSetData& set = *quests().get_episode_set(2);
    EXPECT_EQ(set.set[0].story_title, "Empat");
    EXPECT_EQ(set.set[1].story_title, "Lima");
    // Rows 4, 5 and 5 fill the three entries in file order, so row 6 finds no place left.
    EXPECT_EQ(set.set[2].story_title, "Lima lagi") << "repeated numbers fill the next entries, up to three";
    // This name comes from the row of episode 3, so the shop grades are collected from the whole
    // file and not just from the current episode.
    EXPECT_EQ(quests().get_ep_shop_set().grade_name[0], "B");
    EXPECT_EQ(quests().get_cur_quest(2)->story_title, "Lima lagi") << "the last matching row wins";

    // The next quest of a line that the file lacks (a fresh record, as a paid reward leaves it, with no number of
    // its own yet) closes the slot and leaves the episode as it was.
    quests().CreateQuestData(3);
    quests().get_slot(3)->s_cur_quest_no = 9;
    quests().get_slot(3)->s_cur_quest_new = true;
    writeTable("story_quest3.plist", {questRow(1, "Satu")});
    writeTable("episode3.plist", {{{"ep_num", "1"}, {"story_num", "1,2,3"}}});
    // Taken before the load, so the check compares with whatever the record held and not with a
    // fixed number.
    const int episodeBefore = quests().get_episode(3)->ep_num;
    // The file holds only quest 1, so number 9 has no row.
    quests().LoadQuestFile(3, 9);
    EXPECT_EQ(quests().get_cur_quest_state(3), QuestSlotState::Closed);
    EXPECT_EQ(quests().get_episode(3)->ep_num, episodeBefore);
}

// An extra line's files are named by its code, 502, and not by its slot, 6. The length still goes
// by slot, through index 5.
TEST_F(QuestLoop, AnExtraLineReadsTheFilesOfItsCode) {
    writeTable("story_quest502.plist", {questRow(1, "Ekstra")});
    writeTable("story_quest_ment502.plist", {mentRow(1)});
    QuestManager::set_QUEST_MAX_Count(5, 3);
    quests().CreateQuest(6, 1);
    // The slot's current number is set to agree with the number the files are read for.
    quests().get_slot(6)->s_cur_quest_no = 1;
    EXPECT_TRUE(quests().LoadExtraQuestFile(6, 1, 502));
    EXPECT_EQ(quests().get_cur_quest_state(6), QuestSlotState::MentFileDue);
    // The dialogue file comes second: the quest file has just left the slot in MentFileDue.
    EXPECT_TRUE(quests().LoadQuestMentFile(6, 1, 502));
    EXPECT_EQ(quests().get_cur_quest_state(6), QuestSlotState::MentsLoaded);
    EXPECT_EQ(quests().get_quest_ment(6)->quest_ment_bef, "Baris satu");
    // A number past the line's length reads no file.
    quests().dropQuestLists(7);
    // Slot 7 still has the length 0 from SetUp, so quest 4 is past its end although files for code
    // 502 exist.
    quests().CreateQuest(7, 4);
    EXPECT_FALSE(quests().LoadExtraQuestFile(7, 4, 502));
    // The slot stays in the loading state, as no file was read to move it on.
    EXPECT_EQ(quests().get_cur_quest_state(7), QuestSlotState::LoadingQuestFile);
}

}  // namespace
