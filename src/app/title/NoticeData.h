// The game's notices: announcements with a picture and a link, each current between two dates, read from the
// "notice" data table. One list for the whole process, read once when it is first used.
#pragma once

#include <string>
#include <vector>

struct NoticeData {
    int index = -1;      // position in the table, from 0
    int noticeId = -1;   // "notice"
    int startDate = -1;  // "start", YYMMDD
    int endDate = -1;    // "end", YYMMDD
    std::string img;     // "img", a file of the resource root's "Notice" folder
    std::string url = "none";

    bool isCurrent(int today) const { return startDate <= today && today <= endDate; }
};

class NoticeDataManager {
public:
    static NoticeDataManager& shared();
    // Local date as YYMMDD, on the engine's clock.
    static int today();

    int count() const { return static_cast<int>(m_notices.size()); }
    // The first notice with that id, or null.
    const NoticeData* getItemByID(int id) const;
    // Over the ids 1 to count, as the title scene and the patch system walk them.
    bool hasCurrentNotice(int today) const;
    std::vector<const NoticeData*> currentNotices(int today) const;

private:
    NoticeDataManager();
    std::vector<NoticeData> m_notices;
};
