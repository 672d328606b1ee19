/*
 * Builds three in-memory tables from the plist lists held by the data-table manager. Each
 * getInstance constructs its table once in a function-local static and fills it through initList,
 * which walks the list with forEachRecord and copies the fields into plain rows. The rows own
 * their data, so lookups never go back to the plist dictionaries. initList appends without
 * clearing, so a second call on a filled table would add to the rows already there.
 */
#include "quests/QuestTables.h"

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"

namespace {

// A null list gives no rows. The walk ends at the first item that isn't a dictionary, so records
// after it are not read either.
template <class Each>
void forEachRecord(engine::Array* list, Each each) {
    if (!list) return;
    for (const auto& item : *list) {
        auto* record = dynamic_cast<engine::Dictionary*>(item.get());
        if (!record) break;
        each(*record);
    }
}

// A missing key leaves the row's default, so an extra quest without "line" keeps -1.
void readInt(const engine::Dictionary& record, const char* key, int& into) {
    if (record.objectForKey(key)) into = PivUtility::valueForKeyInt(key, &record);
}

}  // namespace

ExtQuestInfoManger& ExtQuestInfoManger::getInstance() {
    static ExtQuestInfoManger table = [] {
        ExtQuestInfoManger made;
        made.initList();
        return made;
    }();
    return table;
}

void ExtQuestInfoManger::initList() {
    engine::Array* list = cPivPlistManager::GetInstance().getExquest();
    forEachRecord(list, [this](const engine::Dictionary& record) {
        ExtQuestInfo row;
        readInt(record, "lev", row.lev);
        readInt(record, "line", row.line);
        readInt(record, "count", row.count);
        engine::log("Extra Quest: level:%d line:%d count:%d", row.lev, row.line, row.count);
        m_rows.push_back(row);
    });
    // The list may go only now: every row has been copied out, and the pointer is not used again.
    cPivPlistManager::GetInstance().releaseExquest();
}

EventQuestInfoManger& EventQuestInfoManger::getInstance() {
    static EventQuestInfoManger table = [] {
        EventQuestInfoManger made;
        made.initList();
        return made;
    }();
    return table;
}

void EventQuestInfoManger::initList() {
    engine::Array* list = cPivPlistManager::GetInstance().getEventQuest();
    forEachRecord(list, [this](const engine::Dictionary& record) {
        EventQuestInfo row;
        readInt(record, "lev", row.lev);
        readInt(record, "line", row.line);
        readInt(record, "count", row.count);
        readInt(record, "period", row.period);
        // Without an end date the string stays empty.
        if (const char* end = PivUtility::valueForKey("enddate", &record)) row.enddate = end;
        engine::log("Extra Quest: level:%d line:%d count:%d period:%d", row.lev, row.line, row.count, row.period);
        m_rows.push_back(row);
    });
}

LevelCapDataManager& LevelCapDataManager::getInstance() {
    static LevelCapDataManager table = [] {
        LevelCapDataManager made;
        made.initList();
        return made;
    }();
    return table;
}

void LevelCapDataManager::initList() {
    forEachRecord(cPivPlistManager::GetInstance().getLevelCap(), [this](const engine::Dictionary& record) {
        LevelCapData row;
        readInt(record, "level", row.level);
        readInt(record, "hanger_cap", row.hanger_cap);
        readInt(record, "cloth_supply", row.cloth_supply);
        m_rows.push_back(row);
    });
}

// The pointer refers into the table's own vector, so it holds only as long as no rows are added.
const LevelCapData* LevelCapDataManager::getItemByLv(int level) const {
    for (const LevelCapData& row : m_rows)
        if (row.level == level) return &row;
    return nullptr;
}
