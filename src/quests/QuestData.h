// One quest of a quest slot: its row of the quest tables and its progress. Owned by its slot.
#pragma once

#include <string>

struct QuestData {
    int s_list_index = -1;
    int story_no = -1;
    std::string story_title;
    int level = 0;
    int story_type = -1;
    std::string story_thumb, story_iconimg, story_image;
    std::string story_quest_title[2], story_quest_subject[2];
    int story_quest_kind[2] = {-1, -1};  // QUEST_KIND of each condition; negative: none
    int story_quest_target[2] = {-1, -1};
    int story_quest_value[2] = {-1, -1};
    int story_quest_cash[2] = {-1, -1};
    int story_quest_count[2] = {-1, -1};  // progress, never above the goal
    bool story_quest_done[2] = {false, false};
    int reward_type = -1, reward_value = -1;
    std::string rwd_NPCname;
    int rwd_NPC = 0;
    std::string rwd_ment;
    int s_quest_type = 0;  // the slot that owns the quest
    int s_episode_num = -1;
    int s_quest_no = -1;
    int s_quest_read = -1;  // 1 once read: counting starts then
    int s_reward_type = -1, s_reward_value = -1;
    int quest_reward_state = -1;  // 1 once the reward is collected
    int quest_use_cash = 0;
    int s_event_state = 0;
};
