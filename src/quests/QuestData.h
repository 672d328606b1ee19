// One quest of a quest slot, as loaded from its quest file and advanced by the server's state. Texts are empty
// and numbers -1 while not set.
#pragma once

#include <array>
#include <string>

struct QuestData {
    int s_list_index = -1;
    int story_no = -1;
    std::string story_title;
    int level = 0;
    int story_type = -1;
    std::string story_thumb, story_iconimg, story_image;
    std::array<std::string, 2> story_quest_title, story_quest_subject;
    std::array<int, 2> story_quest_kind{-1, -1}, story_quest_target{-1, -1}, story_quest_value{-1, -1},
        story_quest_cash{-1, -1}, story_quest_count{-1, -1};
    std::array<bool, 2> story_quest_done{};
    int reward_type = -1, reward_value = -1;  // 0 gold, 1 experience, 2 cash, 3 furniture
    std::string rwd_NPCname;
    int rwd_NPC = -1;
    std::string rwd_ment;  // shown when the quest is completed
    int s_quest_type = 0;
    int s_episode_num = -1, s_quest_no = -1, s_quest_read = -1;
    int s_reward_type = -1, s_reward_value = -1;
    int quest_reward_state = -1;
    int quest_use_cash = 0;
    int s_event_state = 0;
};
