// The resource patch system: compares the content server's download list with the files under the resource
// root, downloads what is missing or stale on worker threads, and calls back the requesters on the main thread.
//
// One process-wide instance. On the title scene it runs the patch: client information (maintenance, minimum
// version), patch version, download list, the four core files, then the tables are reloaded and the pictures of
// current notices fetched. During play it fetches single files on demand. At most 30 downloads run at a time.
// Everything here runs on the main thread; the download workers touch only their own file.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/ScheduleThreadWorkerManager.h"

class MenuScene;

enum ePatch_State : int {
    ePatchState_None = 0,
    ePatchState_Download_ClientInfo = 2,
    ePatchState_VersionCheck = 3,
    ePatchState_Download_FileList = 4,
    ePatchState_Download_PatchFiles = 5,
    ePatchState_Download_UserResource = 6,
    ePatchState_Download_InGame = 7,
    ePatchState_Download_NewUserResource = 8,
    ePatchState_Download_Complete = 10,
    ePatchState_Patch_Complete = 11,
    ePatchState_Patch_Failed = 12,
    ePatchState_Apply = 13,
};

// One line of the download list.
struct tResouceFileInfo {
    std::string name;
    std::string directory;
    std::uint32_t crc = 0;
};

// A requester waiting for a file; without requester the record only marks the file as requested.
struct tReserveDownRes {
    engine::WeakPtr<engine::Object> requester;
    bool hasRequester = false;
    std::function<void()> callback;
    std::string directory;
    std::string name;
    std::string key;
};

class cPatchManager : public ScheduleThreadWorkerManager {
public:
    static constexpr int kMaxParallelDownloads = 30;
    // Failed attempts tried again: while the shop runs, and on the title scene.
    static constexpr int kShopRetries = 10;
    static constexpr int kTitleRetries = 1000;

    static cPatchManager* GetInstance();

    // The client information's version check: the platform's client version ("1.2.3" is 123) is below the
    // minimum of the client information. Either is read as the decimal number it is, whatever its length, and one
    // that is no number is 0.
    static bool needsNewClient(std::string clientVersion, std::string_view minimum);

    void getClientInfoFileDown();
    void preparePatch();
    bool checkFirstLaunch();
    // Asks for a file; the callback runs on the main thread when it has arrived, never once the requester is gone.
    // A file not in the list, or whose download in this run did not match its CRC, is not asked for; once the list
    // has been read, a requester that waits for a file not in it is called back in the next frame, and the player
    // told once a run.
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

    void thredWorkerEnd(ThreadWorker* worker) override;

    // Where the files go, and where they come from ("<content server>/ZQ_IN_REAL/ANDROID_CDN").
    const std::string& resourceRoot() const { return m_root; }
    const std::string& contentBase() const { return m_contentBase; }
    int getState() const { return m_state; }
    bool isNewVersion() const { return m_isNewVersion; }
    bool isPlayReady() const { return m_isPlayReady; }
    int getPendingCount() const { return m_pending; }
    std::size_t downloadListSize() const { return m_downloadList.size(); }
    std::size_t queuedCount() const { return m_queue.size(); }
    std::size_t reserveCount() const { return m_reserves.size(); }

private:
    cPatchManager();

    // The root and the content base are read again when a patch run starts, so that they follow the settings.
    void takeAddresses();
    void directDownload(const std::string& serverPath, const std::string& localKey);
    void startWorker(const std::string& address, const std::string& key, bool counts, int retry);
    void serveQueue();
    void setStepCount() { m_pending = static_cast<int>(m_queue.size()); }
    void updateProc(ThreadWorker* worker);
    // Whether a downloaded file has its listed CRC. One that differs was damaged on the way or the content server
    // has no better copy: it is deleted, so that nothing draws its bytes, and noted, so that the requests that
    // nobody waits for do not fetch the same bytes for ever.
    bool arrivedWhole(const std::string& key);
    // Keeps the record unless the same requester waits there for the same file.
    static void hold(std::list<tReserveDownRes>& held, tReserveDownRes record);
    // Once a frame while the player is to be told or is being told: the message shows once no requester waits for
    // a download any more, and once it has been closed the requesters that asked again for a damaged file while
    // they were told have it fetched again.
    void watchTheMessage();
    void scheduleTheMessageWatch();
    // The requesters that wait for files the list does not name are called back, and the player told of each file
    // once a run.
    void callBackUnlisted();
    // Whether the record's requester is still there and waits.
    static bool isWaitedFor(const tReserveDownRes& record);
    // Whether a requester that is still there waits for the file.
    bool isAwaited(const std::string& key) const;
    // A file that a requester waited for and that did not come (damaged, or not in the list) is told to the player,
    // who may ask for it again once the message is closed; the message waits for the other downloads that
    // requesters wait for.
    void tellNotArrived();
    // Whether a request for a damaged file is refused: one that nobody waits for, and any made while the player is
    // being told or its requesters are called back (they would fetch it again at once, for ever); of those, the
    // requests of a requester that waits are held until the message has been closed.
    bool refusesDamaged(const std::string& key, bool waits) const;
    void removeReserveDownloadList(const std::string& key);
    void applyPatch();
    void makeFolders();
    enum class TitleLookup { RunningScene, Platform };
    void showTitleState(int uiState, TitleLookup lookup = TitleLookup::RunningScene);
    void loadShopResources(bool newPlayer);

    // The protocol files (below the root's "patch" folder).
    void readClientInfo();
    bool readDownloadList();

    bool m_isNewVersion = false;
    bool m_isPlayReady = false;
    int m_localPatchVersion = 0;
    int m_pending = 0;
    int m_maxParallel = kMaxParallelDownloads;
    int m_state = ePatchState_None;
    int m_requestedState = ePatchState_None;
    std::list<tReserveDownRes> m_reserves;
    std::deque<std::string> m_queue;
    std::map<std::string, tResouceFileInfo> m_downloadList;
    // Keys whose download did not match the list's CRC, until a requester that waits for one asks again.
    std::set<std::string> m_mismatched;
    // Requesters that wait for a file the list does not name, until the next frame calls them back.
    std::list<tReserveDownRes> m_unlisted;
    // Requesters that asked again for a damaged file while they were told, until the message is closed.
    std::list<tReserveDownRes> m_afterMessage;
    // Damaged files fetched again after the message.
    std::set<std::string> m_askedAfterMessage;
    // The files not in the list that the player has been told of in this run.
    std::set<std::string> m_toldUnlisted;
    bool m_callingBackUnlisted = false;
    // A message of a file that did not come is due.
    bool m_mustTell = false;
    // The damaged key whose requesters are being called back; empty otherwise.
    std::string m_callingBack;
    std::string m_root;
    std::string m_contentBase;
};
