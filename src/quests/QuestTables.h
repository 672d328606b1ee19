// The small tables of the quest system: the extra quest lines by player level ("exquest.plist": "lev", "line",
// "count"), the event lines ("lev" 4242, "period", "enddate") and the caps by level ("level_cap.plist": "level",
// "hanger_cap", "cloth_supply"). Each is read from the data-table manager on first use, in file order.
#pragma once

#include <string>
#include <vector>

struct ExtQuestInfo {
    int lev = -1;
    int line = -1;
    int count = -1;
};

struct EventQuestInfo {
    int lev = -1;  // 4242 on event rows
    int line = -1;
    int count = -1;
    int period = -1;  // 0: no running event
    std::string enddate;
};

struct LevelCapData {
    int level = 0;
    int hanger_cap = 0;
    int cloth_supply = 0;
};

// Lookups over rows of a level and a line.
template <class Row>
class QuestLineTable {
public:
    // The first row of that level and line, or null.
    const Row* getItemByLevel(int level, int line) const {
        for (const Row& row : m_rows)
            if (row.lev == level && row.line == line) return &row;
        return nullptr;
    }
    // The row of that level with the smallest line above `line` (the first of equal lines), or null.
    const Row* getItemByLevelNext(int level, int line) const {
        const Row* best = nullptr;
        for (const Row& row : m_rows)
            if (row.lev == level && row.line > line && (!best || row.line < best->line)) best = &row;
        return best;
    }
    const std::vector<Row>& rows() const { return m_rows; }

protected:
    std::vector<Row> m_rows;
};

class ExtQuestInfoManger : public QuestLineTable<ExtQuestInfo> {
public:
    static ExtQuestInfoManger& getInstance();
    // Reads the extra-quest list and then takes it out of the data-table manager: it is read once.
    void initList();
};

// The data tables hold no event list, so this table stays empty and the event line never starts.
class EventQuestInfoManger : public QuestLineTable<EventQuestInfo> {
public:
    static EventQuestInfoManger& getInstance();
    void initList();
};

class LevelCapDataManager {
public:
    static LevelCapDataManager& getInstance();
    void initList();
    // The first row of that level, or null.
    const LevelCapData* getItemByLv(int level) const;

private:
    std::vector<LevelCapData> m_rows;
};
