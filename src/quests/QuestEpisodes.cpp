// The episodes of the two story lines: which episode holds a slot's current quest, and the three quests it
// lists.
#include <sstream>
#include <string>

#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"

namespace {

constexpr int kQuestsPerEpisode = 3;
constexpr std::size_t kGrades = 6;

// A row without the key leaves out as it was, so defaults and earlier values survive; readInt
// follows the same rule.
void readText(engine::Dictionary& row, const char* key, std::string& out) {
    if (const char* text = PivUtility::valueForKey(key, &row)) out = text;
}
void readInt(engine::Dictionary& row, const char* key, int& out) {
    if (PivUtility::valueForKey(key, &row)) out = PivUtility::valueForKeyInt(key, &row);
}

}  // namespace

// The get_slot test comes first because slot - 1 indexes the array; a slot it does not know gives
// null.
EpisodeData* QuestManager::get_episode(int slot) {
    return get_slot(slot) ? &m_episode[std::size_t(slot - 1)] : nullptr;
}

EpisodeSetData* QuestManager::get_episode_set(int slot) {
    return get_slot(slot) ? &m_episodeSet[std::size_t(slot - 1)] : nullptr;
}

// Splits a text such as "4,5,6" into at most three numbers. out needs room for three; with fewer
// pieces the remaining entries keep what the caller put there.
void QuestManager::parseStringToMtrl(int* out, const std::string& text) {
    engine::log("%s", text.c_str());
    std::stringstream pieces(text);
    std::string piece;
    for (int i = 0; i < kQuestsPerEpisode && std::getline(pieces, piece, ','); ++i)
        out[i] = PivUtility::numberOfText(piece, "episode quest");
}

// Finds the episode in the slot's episode rows, then collects its quests from the quest rows. Both
// lists and s_quest_no must be set beforehand; a missing list just skips its part.
void QuestManager::SetEpisodeData(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return;
    const int n = quest->s_quest_no;
    // A quest with no number of its own has no episode.
    if (n < 1) return;
    const std::size_t at = std::size_t(slot - 1);
    EpisodeData& episode = m_episode[at];
    int numbers[kQuestsPerEpisode] = {-1, -1, -1};
    int epNum = -1;
    // Counts from 0 on each call, and m_epShopSet is shared by all slots, so the grades read last
    // replace those of another line.
    std::size_t grades = 0;
    if (engine::Array* rows = m_episodeList[at].get()) {
        for (const auto& entry : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
            if (!row) continue;
            readInt(*row, "ep_num", epNum);
            const char* storyNum = PivUtility::valueForKey("story_num", row);
            if (storyNum) parseStringToMtrl(numbers, storyNum);
            // Only the position the quest must have in its episode is compared. Quest 5 looks at
            // index (5 - 1) % 3 = 1, which matches the row "4,5,6". This relies on episodes
            // listing their quests in order, three at a time.
            if (numbers[(n - 1) % kQuestsPerEpisode] == n) {
                readInt(*row, "ep_num", episode.ep_num);
                readInt(*row, "scenario", episode.scenario);
                readText(*row, "story_title", episode.story_title);
                readText(*row, "ep_title", episode.ep_title);
                readText(*row, "ep_subject", episode.ep_subject);
                readInt(*row, "ep_imgchar", episode.ep_imgchar);
                if (storyNum)
                    for (int i = 0; i < kQuestsPerEpisode; ++i) episode.story_num[std::size_t(i)] = numbers[i];
            }
            // Episodes 3, 6, 9 and so on carry a grade. The index moves on only when the row has a
            // name, and the limit of six keeps it inside the arrays.
            if (epNum > 0 && epNum % kQuestsPerEpisode == 0 && grades < kGrades) {
                readInt(*row, "shop_grade", m_epShopSet.shop_grade[grades]);
                if (PivUtility::valueForKey("grade_name", row)) {
                    readText(*row, "grade_name", m_epShopSet.grade_name[grades]);
                    ++grades;
                }
            }
        }
    }
    // The three quests of the episode, in the quest file's order; further matches are not kept.
    std::size_t filled = 0;
    if (engine::Array* rows = m_questList[at].get()) {
        for (const auto& entry : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
            if (!row || filled >= m_episodeSet[at].set.size()) continue;
            const int number = PivUtility::valueForKeyInt("story_no", row);
            bool inEpisode = false;
            // The test for a number above 0 keeps rows without a usable number from matching the
            // -1 of an unset story_num.
            for (int wanted : episode.story_num) inEpisode = inEpisode || (wanted == number && number > 0);
            if (!inEpisode) continue;
            EpDataSet& item = m_episodeSet[at].set[filled++];
            item.story_no = number;
            readText(*row, "story_title", item.story_title);
            readText(*row, "story_thumb", item.story_thumb);
            readInt(*row, "reward_type", item.reward_type);
            readInt(*row, "reward_value", item.reward_value);
        }
    }
}
