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
