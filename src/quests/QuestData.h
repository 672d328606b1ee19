// One quest of a line: what its file says, and the progress the server keeps. Texts are empty and numbers -1
// while not set.
#pragma once

#include <array>
#include <string>

struct QuestData {
    void init();

    int s_list_index = -1;
    int story_no = -1;
    std::string story_title;
    int level = 0;
    int story_type = -1;
    std::string story_thumb, story_iconimg, story_image;
    std::array<std::string, 2> story_quest_title, story_quest_subject;
    // A negative kind is no condition; target 0 matches any id (but for the amount and total kinds).
    std::array<int, 2> story_quest_kind{-1, -1};
    std::array<int, 2> story_quest_target{-1, -1};
    std::array<int, 2> story_quest_value{-1, -1};
    std::array<int, 2> story_quest_cash{-1, -1};
    std::array<int, 2> story_quest_count{-1, -1};
    std::array<bool, 2> story_quest_done{false, false};
    int reward_type = -1, reward_value = -1;
    std::string rwd_NPCname;
    int rwd_NPC = -1;
    std::string rwd_ment;
    int s_quest_type = 0;    // the slot that owns the quest
    int s_episode_num = -1;  // 0 story lines; level * 100 + line extra lines; line * 1000000 + period event
    int s_quest_no = -1;
    int s_quest_read = -1;  // 1 once read; counting starts only then
    int s_reward_type = -1, s_reward_value = -1;
    int quest_reward_state = -1;  // 1 once collected
    int quest_use_cash = 0;
    int s_event_state = 0;
};

// The lines spoken around one quest: up to four speakers, and the texts before and after it.
struct QuestMentData {
    int story_no = -1;
    std::array<std::string, 4> npc, npc_name, npc_ment;
    std::string quest_ment_bef, quest_ment_aft;
};

// The episode that holds a story slot's current quest: three quests of the line with a title, a text and a
// picture. Members whose keys a file row lacks keep their last values.
struct EpisodeData {
    void init() {}

    int ep_num = -1;
    int scenario = -1;
    int m_unusedNumber = -1;
    std::string m_unusedText;
    int m_unusedNumber2 = -1;
    std::string story_title = std::string(1, char(255));
    std::string ep_title, ep_subject;
    int ep_imgchar = -1;
    std::array<int, 3> story_num{-1, -1, -1};
};

// One quest of an episode, as the episode panel lists it.
struct EpDataSet {
    void init() { story_no = reward_type = reward_value = -1; }

    int story_no = -1;
    std::string story_title, story_thumb;
    int reward_type = -1, reward_value = -1;
};

struct EpisodeSetData {
    std::array<EpDataSet, 3> set;
};

struct EpShopDataSet {
    std::string ep_title;
    int ep_num = -1, star = -1, m_unused = -1;
};

// The shop grades named on every third episode row.
struct EpShopSet {
    std::array<EpShopDataSet, 3> shopset;
    std::array<int, 6> shop_grade{-1, -1, -1, -1, -1, -1};
    std::array<std::string, 6> grade_name;
};
