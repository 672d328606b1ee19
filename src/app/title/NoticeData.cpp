/*
 * Reads the notice table once, when the first call of shared() runs the private constructor, and
 * answers lookups from that list afterwards. The pointers handed out point into the list, which
 * nothing here changes once it is built. Whether a notice is current is a plain comparison of
 * YYMMDD numbers, with the first and last day included.
 */
#include "app/title/NoticeData.h"

#include <ctime>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"

NoticeDataManager& NoticeDataManager::shared() {
    static NoticeDataManager manager;
    return manager;
}

int NoticeDataManager::today() {
    const std::time_t now = PivUtility::getCurrentTimeSecond();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 gives 124 % 100 = 24, then 240000 +
    // 300 + 5 = 240305.
    return (local.tm_year % 100) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

NoticeDataManager::NoticeDataManager() {
    const engine::Array* table = cPivPlistManager::GetInstance().getNotice();
    if (!table) return;
    for (std::size_t i = 0; i < table->count(); ++i) {
        const auto* record = table->at<engine::Dictionary>(i);
        if (!record) break;
        NoticeData notice;
        notice.index = static_cast<int>(i);
        // A missing key leaves the default, so a notice without an end date (-1) is never current.
        const auto readInt = [&](const char* key, int& field) {
            if (record->objectForKey(key)) field = PivUtility::valueForKeyInt(key, record);
        };
        readInt("notice", notice.noticeId);
        readInt("start", notice.startDate);
        readInt("end", notice.endDate);
        if (record->objectForKey("img")) notice.img = record->valueForKey("img");
        if (record->objectForKey("url")) notice.url = record->valueForKey("url");
        m_notices.push_back(std::move(notice));
    }
}

const NoticeData* NoticeDataManager::getItemByID(int id) const {
    for (const auto& notice : m_notices) {
        if (notice.noticeId == id) return &notice;
    }
    return nullptr;
}

std::vector<const NoticeData*> NoticeDataManager::currentNotices(int today) const {
    std::vector<const NoticeData*> current;
    for (int id = 1; id <= count(); ++id) {
        const NoticeData* notice = getItemByID(id);
        if (notice && notice->isCurrent(today)) current.push_back(notice);
    }
    return current;
}

bool NoticeDataManager::hasCurrentNotice(int today) const {
    return !currentNotices(today).empty();
}
