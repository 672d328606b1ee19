// The resource patch system: compares the content server's download list with the files under the resource
// root, downloads what is missing or stale on worker threads, and calls back the requesters on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/ScheduleThreadWorkerManager.h"

class cPatchManager : public ScheduleThreadWorkerManager {
public:
    static cPatchManager* GetInstance();

    void getClientInfoFileDown();
    void preparePatch();
    bool checkFirstLaunch();
    // Asks for a file; the callback runs on the main thread when it has arrived, never once the requester is gone.
    void addDownloadFile(const std::string& directory, const std::string& name, bool deferred,
                         engine::Object* requester, std::function<void()> callback);
    // The download list's CRC-32 of directory + "/" + name, 0 when not listed.
    std::uint32_t getCRC(const std::string& directory, const std::string& name);
    bool isExistDownloadList(const std::string& key);
    void removeReserveDownload(engine::Object* requester);
    void removeAllReserveDownload();
    void resetDownloadCountCheck();
    void changeState(int state);
    void releasePatch();
};
