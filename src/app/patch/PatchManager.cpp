// The patch manager's states, its download queue and the callbacks of the requesters.
#include "app/patch/PatchManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/OutsideNumbers.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "app/StorageNotice.h"
#include "app/patch/PVBundleCopy.h"
#include "app/patch/PatchDownloadWorker.h"
#include "app/title/MenuScene.h"
#include "app/title/NoticeData.h"
#include "net/PMPManagerAndroid.h"
#include "net/ServerSettings.h"
#include "shopscene/GameScene.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr const char* kContentPath = "/ZQ_IN_REAL/ANDROID_CDN";
constexpr const char* kPatchFilesPath = "/patch_new";
constexpr int kMaxKeyLength = 199;

// Made below the root when a patch run starts.
constexpr const char* kResourceFolders[] = {
    "story_image",
    "Icon",
    "Icon/MannequinItem",
    "Icon/CharacItem",
    "Furniture",
    "Tile",
    "Manequin",
    "Manequin/body",
    "Manequin/body/female",
    "Manequin/body/male",
    "Manequin/Cloth",
    "Images",
    "Pivdata",
    "Notice",
    "Themebanner",
    "Plist",
    "EventNotice",
    "userPhoto",
    "VRM",
    "Mysteryshop",
};

// Fetched on every patch run, whatever their local state.
struct CoreFile {
    const char* directory;
    const char* name;
};
constexpr CoreFile kCoreFiles[] = {
    {"/Plist", "plist.zip"},
    {"/EventNotice", "EventNotice_AD.png"},
    {"/Mysteryshop", "BoxIcon.png"},
    {"/Pivdata", "Pivdata.zip"},
};

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The server's patch version: the first field of the line, a decimal integer and nothing else. A spoiled file
// reads as no version at all, so that no version is taken from it: the run goes on with the version it has.
std::optional<int> patchVersionOf(const char* line) {
    const auto version = outside::decimalNumber(std::string_view(line, std::strcspn(line, "\t\r\n")), 0, INT_MAX);
    if (!version) return std::nullopt;
    return static_cast<int>(*version);
}

}  // namespace

cPatchManager* cPatchManager::GetInstance() {
    // Never destroyed: downloads may still report while the process ends.
    static cPatchManager* instance = new cPatchManager();
    return instance;
}

cPatchManager::cPatchManager() {
    takeAddresses();
}

void cPatchManager::takeAddresses() {
    m_root = PivUtility::resourceRootNoSlash();
    m_contentBase = ServerSettings::contentBaseUrl() + kContentPath;
}

void cPatchManager::getClientInfoFileDown() {
    takeAddresses();
    ::mkdir((m_root + "/patch").c_str(), 0755);
    changeState(ePatchState_Download_ClientInfo);
}

void cPatchManager::preparePatch() {
    takeAddresses();
    releasePatch();
    makeFolders();
    PVBundleCopy::deleteDirectoryAllFiles(m_root + "/userPhoto");
    checkFirstLaunch();
    changeState(ePatchState_VersionCheck);
}

void cPatchManager::makeFolders() {
    for (const char* folder : kResourceFolders) ::mkdir((m_root + "/" + folder).c_str(), 0755);
}

bool cPatchManager::checkFirstLaunch() {
    auto& defaults = engine::UserDefault::shared();
    if (!defaults.getBoolForKey("FirstLaunch", false)) return true;
    m_localPatchVersion = defaults.getIntegerForKey("PatchVersion", 0);
    return false;
}

void cPatchManager::releasePatch() {
    m_reserves.clear();
    m_unlisted.clear();
    m_afterMessage.clear();
    m_mustTell = false;
    m_toldUnlisted.clear();
    m_queue.clear();
    m_downloadList.clear();
    m_isNewVersion = false;
    m_localPatchVersion = 0;
    m_pending = 0;
}

std::uint32_t cPatchManager::getCRC(const std::string& directory, const std::string& name) {
    const auto found = m_downloadList.find(directory + "/" + name);
    return found == m_downloadList.end() ? 0 : found->second.crc;
}

bool cPatchManager::isExistDownloadList(const std::string& key) {
    for (const auto& record : m_reserves) {
        if (record.key == key) return true;
    }
    return false;
}

void cPatchManager::addDownloadFile(const std::string& directory, const std::string& name, bool deferred,
                                    engine::Object* requester, std::function<void()> callback) {
    std::string key = directory + "/" + name;
    if (key.size() > kMaxKeyLength) key.resize(kMaxKeyLength);
    const auto listed = m_downloadList.find(key);
    if (listed == m_downloadList.end()) {
        engine::log("download list not is match filse %s", key.c_str());
        // Once there is a list, nothing can fetch it in this run: a requester that waits hears so as from a
        // download that ended, in the next frame, so that it is not called inside its own request. What such a call
        // asks for that the list does not name starts nothing, so that requesters that ask again cannot call each
        // other back for ever. Before the list has been read nothing is known of any file.
        if (requester && callback && !m_callingBackUnlisted && !m_downloadList.empty()) {
            hold(m_unlisted, {requester, true, std::move(callback), directory, name, key});
            engine::Director::shared().getScheduler().schedule(
                this, engine::TimerKey::named("unlisted"), [this](float) { callBackUnlisted(); }, 0, 0);
        }
        return;
    }
    if (m_mismatched.contains(key)) {
        const bool waits = requester != nullptr && callback != nullptr;
        if (refusesDamaged(key, waits)) {
            // A requester that waits and asks again while it is told (an icon builds itself again from its call)
            // has the file fetched again once the player has closed the message: once a run by this way, so that
            // a copy that is always damaged is neither fetched nor told for ever.
            if (waits && !m_askedAfterMessage.contains(key)) {
                hold(m_afterMessage, {requester, true, std::move(callback), directory, name, key});
                scheduleTheMessageWatch();
                return;
            }
            engine::log("patch: %s is not asked for again: its download differs from the list", key.c_str());
            return;
        }
        m_mismatched.erase(key);
    }
    tReserveDownRes record{.requester = requester,
                           .hasRequester = requester != nullptr,
                           .callback = std::move(callback),
                           .directory = listed->second.directory,
                           .name = listed->second.name,
                           .key = key};
    if (!isExistDownloadList(key)) {
        m_queue.push_back(key);
        if (!deferred && m_isPlayReady) changeState(ePatchState_Download_InGame);
    }
    // A stored call cannot be compared, so with a callback the same requester asking for the same key counts as
    // the same request.
    for (const auto& existing : m_reserves) {
        if (existing.key != key) continue;
        if (!record.callback) return;
        if (existing.callback && existing.hasRequester == record.hasRequester &&
            existing.requester.get() == requester) {
            return;
        }
    }
    m_reserves.push_back(std::move(record));
}

void cPatchManager::removeReserveDownload(engine::Object* requester) {
    if (!requester) return;
    for (auto* held : {&m_unlisted, &m_afterMessage})
        std::erase_if(*held, [&](const tReserveDownRes& record) { return record.requester.get() == requester; });
    for (auto& record : m_reserves) {
        if (record.hasRequester && record.requester.get() == requester) {
            record.requester.reset();
            record.hasRequester = false;
            record.callback = nullptr;
        }
    }
}

void cPatchManager::removeAllReserveDownload() {
    m_reserves.clear();
    m_unlisted.clear();
    m_afterMessage.clear();
    m_mustTell = false;
    m_isPlayReady = false;
    m_state = ePatchState_None;
}

void cPatchManager::resetDownloadCountCheck() {
    m_queue.clear();
    ThreadWorkerManager::resetDownloadCountCheck();
}

void cPatchManager::removeReserveDownloadList(const std::string& key) {
    for (auto it = m_reserves.begin(); it != m_reserves.end();) {
        if (it->key != key) {
            ++it;
            continue;
        }
        engine::log("removeReserveDownloadList %s", key.c_str());
        // Taken off the list before the call: the callback may add or remove records.
        tReserveDownRes record = std::move(*it);
        it = m_reserves.erase(it);
        if (record.hasRequester && record.callback) {
            // The requester is held while it is called; one that has gone is never called.
            if (engine::RefPtr<engine::Object> requester = record.requester.lock()) record.callback();
        }
        it = std::find_if(m_reserves.begin(), m_reserves.end(), [&](const auto& r) { return r.key == key; });
    }
}

void cPatchManager::showTitleState(int uiState, TitleLookup lookup) {
    // The client information can arrive before the director has made the new title scene the running one (the
    // unpacking scene hands over within a frame), so that step asks the title scene that the platform keeps.
    MenuScene* title = nullptr;
    if (lookup == TitleLookup::Platform) {
        if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) title = platform->getMenuScene();
    } else {
        title = dynamic_cast<MenuScene*>(PivUtility::getMenuScene());
    }
    if (title) {
        engine::RefPtr<MenuScene> held(title);
        held->showUiforRSP(uiState);
    }
}

void cPatchManager::loadShopResources(bool newPlayer) {
    GameScene* shop = PivUtility::getGameScenePtr();
    if (newPlayer) {
        if (!shop) return;
        shop->downloadCompleteLoadResourceNewUser();
        m_isPlayReady = true;
        return;
    }
    if (shop) {
        shop->downloadCompleteLoadResource();
        shop->initAfterDBLoad();
    }
    m_isPlayReady = true;
}

void cPatchManager::changeState(int state) {
    m_requestedState = state;
    if (state == ePatchState_None) return;
    m_state = state;
    switch (state) {
        case ePatchState_Download_ClientInfo: directDownload("/clientinfo.txt", "/patch/clientinfo.txt"); break;
        case ePatchState_VersionCheck: directDownload("/patch/patchversion.txt", "/patch/patchversion.txt"); break;
        case ePatchState_Download_FileList:
            // The screen moves on first, so that a failure the list step shows at once is not covered.
            showTitleState(MenuScene::eMENU_UI_DOWNLOAD);
            if (fileExists(m_root + "/patch/downloadlist.txt")) {
                updateProc(nullptr);
            } else {
                directDownload("/patch/downloadlist.zip", "/patch/downloadlist.zip");
            }
            break;
        case ePatchState_Download_PatchFiles:
            setStepCount();
            serveQueue();
            break;
        case ePatchState_Download_UserResource:
        case ePatchState_Download_NewUserResource:
            setStepCount();
            if (m_pending > 0) {
                serveQueue();
            } else {
                loadShopResources(state == ePatchState_Download_NewUserResource);
                changeState(ePatchState_Download_Complete);
            }
            break;
        case ePatchState_Download_InGame: serveQueue(); break;
        case ePatchState_Patch_Complete:
            m_maxParallel = kMaxParallelDownloads;
            m_isNewVersion = false;
            m_pending = 0;
            showTitleState(MenuScene::eMENU_UI_PATCH_COMPLETE);
            break;
        case ePatchState_Patch_Failed: showTitleState(MenuScene::eMENU_POPUP_UPDATE_FAILED); break;
        case ePatchState_Apply: applyPatch(); break;
        default: break;
    }
}

void cPatchManager::applyPatch() {
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    PivGameData::sharedData()->setMapExtendTable();
    PivGameData::sharedData()->setShopExtendTable();

    auto& defaults = engine::UserDefault::shared();
    defaults.setIntegerForKey("PatchVersion", m_localPatchVersion);
    defaults.setBoolForKey("FirstLaunch", true);
    defaults.flush();

    std::remove((m_root + "/patch/flash_info.txt").c_str());
    std::remove((m_root + "/patch/patchversion.txt").c_str());

    for (const NoticeData* notice : NoticeDataManager::shared().currentNotices(NoticeDataManager::today())) {
        if (PivUtility::isExistResourceDeleteFile("/Notice", notice->img)) {
            addDownloadFile("/Notice", notice->img, true, nullptr, nullptr);
        }
    }

    setStepCount();
    serveQueue();
    if (m_pending <= 0) changeState(ePatchState_Patch_Complete);
}

void cPatchManager::directDownload(const std::string& serverPath, const std::string& localKey) {
    startWorker(m_contentBase + serverPath, localKey, true, 0);
}

void cPatchManager::startWorker(const std::string& address, const std::string& key, bool counts, int retry) {
    auto worker = std::make_unique<cPatchDownloadWorker>(m_root, address, key, retry);
    worker->setCheckDownvar(counts);
    if (worker->start()) thredWorkerAdd(std::move(worker));
}

void cPatchManager::serveQueue() {
    if (m_queue.empty()) return;
    int running = static_cast<int>(workerCount());
    while (running < m_maxParallel && !m_queue.empty()) {
        const std::string key = m_queue.front();
        m_queue.pop_front();
        startWorker(m_contentBase + kPatchFilesPath + key, key, true, 0);
        ++running;
    }
}

void cPatchManager::thredWorkerEnd(ThreadWorker* ended) {
    auto* worker = dynamic_cast<cPatchDownloadWorker*>(ended);
    if (!worker) return;
    if (worker->succeeded()) {
        const bool whole = arrivedWhole(worker->key());
        const bool told = !whole && isAwaited(worker->key());  // asked before the callbacks drop the records
        if (worker->getCheckDownVar()) {
            --m_pending;
            // The requesters hear that the download has ended either way, and look for the file before they use it.
            if (!whole) m_callingBack = worker->key();
            updateProc(worker);
            m_callingBack.clear();
        }
        // After the callbacks, so that the message gives back the screen they left.
        if (told) tellNotArrived();
        if (!m_queue.empty()) serveQueue();
        return;
    }
    // A folder that cannot take the file fails every retry at once: the player is told, and the download starts
    // again when the window is closed.
    if (const engine::StorageFault fault = worker->storageFault(); fault != engine::StorageFault::None) {
        StorageNotice::show(fault, [this, address = worker->address(), key = worker->key(),
                                    counts = worker->getCheckDownVar()] { startWorker(address, key, counts, 0); });
        return;
    }
    GameScene* shop = PivUtility::getGameScenePtr();
    if (worker->retry() <= kShopRetries || (!shop && worker->retry() <= kTitleRetries)) {
        auto retry =
            std::make_unique<cPatchDownloadWorker>(m_root, worker->address(), worker->key(), worker->retry() + 1);
        retry->setCheckDownvar(worker->getCheckDownVar());
        if (retry->start()) thredWorkerAdd(std::move(retry));
    } else if (shop) {
        shop->setM_isNetworkOK(false);
    } else {
        showTitleState(MenuScene::eMENU_POPUP_SERVER_DISCONNECT);
    }
}

bool cPatchManager::arrivedWhole(const std::string& key) {
    // An archive is unpacked and gone by now; the protocol files are not in the list.
    const auto listed = m_downloadList.find(key);
    if (listed == m_downloadList.end() || key.find(".zip") != std::string::npos) return true;
    const std::uint32_t arrived = PivUtility::getCRC32((m_root + key).c_str());
    if (arrived == listed->second.crc) return true;
    engine::log("patch: %s arrived with CRC %lu instead of %lu; deleted, and asked for again only by a requester",
                key.c_str(), static_cast<unsigned long>(arrived), static_cast<unsigned long>(listed->second.crc));
    std::remove((m_root + key).c_str());
    m_mismatched.insert(key);
    return false;
}

void cPatchManager::hold(std::list<tReserveDownRes>& held, tReserveDownRes record) {
    const bool known = std::ranges::any_of(held, [&](const tReserveDownRes& each) {
        return each.key == record.key && each.requester.get() == record.requester.get();
    });
    if (!known) held.push_back(std::move(record));
}

void cPatchManager::watchTheMessage() {
    PopupManager* popups = PopupManager::sharedManager();
    if (m_mustTell) {
        // A window over the requesters' screen would keep them from showing what arrives after it: it waits for
        // the downloads that they still wait for.
        if (std::ranges::any_of(m_reserves, isWaitedFor)) return;
        m_mustTell = false;
        // The title scene's own pictures (the notices) go without: it has no popup stack.
        if (PivUtility::getGameScenePtr() && !popups->isShowing(OneButton::TryAgainLater))
            popups->pushPopupOneButton(OneButton::TryAgainLater);
    }
    if (popups->isShowing(OneButton::TryAgainLater)) return;
    engine::Director::shared().getScheduler().unschedule(this, engine::TimerKey::named("message"));
    std::list<tReserveDownRes> held;
    held.swap(m_afterMessage);
    for (tReserveDownRes& record : held) {
        engine::RefPtr<engine::Object> requester = record.requester.lock();
        if (!requester) continue;
        engine::log("patch: %s asked for again after its damaged download was told", record.key.c_str());
        m_askedAfterMessage.insert(record.key);
        addDownloadFile(record.directory, record.name, false, requester.get(), std::move(record.callback));
    }
}

void cPatchManager::scheduleTheMessageWatch() {
    engine::Director::shared().getScheduler().schedule(
        this, engine::TimerKey::named("message"), [this](float) { watchTheMessage(); }, 0);
}

void cPatchManager::callBackUnlisted() {
    bool tell = false;
    m_callingBackUnlisted = true;
    // Taken off the list one by one, so that a requester whose request a callback withdraws is not called; nothing
    // joins the list during the calls.
    while (!m_unlisted.empty()) {
        tReserveDownRes record = std::move(m_unlisted.front());
        m_unlisted.pop_front();
        engine::RefPtr<engine::Object> requester = record.requester.lock();
        if (!requester || !record.callback) continue;
        // The list does not change within a run: the player hears of each such file once.
        tell = m_toldUnlisted.insert(record.key).second || tell;
        record.callback();
    }
    m_callingBackUnlisted = false;
    if (tell) tellNotArrived();
}

bool cPatchManager::isWaitedFor(const tReserveDownRes& record) {
    return record.hasRequester && record.callback && record.requester.lock();
}

bool cPatchManager::isAwaited(const std::string& key) const {
    return std::ranges::any_of(m_reserves,
                               [&](const tReserveDownRes& record) { return record.key == key && isWaitedFor(record); });
}

void cPatchManager::tellNotArrived() {
    m_mustTell = true;
    scheduleTheMessageWatch();
}

bool cPatchManager::refusesDamaged(const std::string& key, bool waits) const {
    return !waits || key == m_callingBack || m_mustTell ||
           PopupManager::sharedManager()->isShowing(OneButton::TryAgainLater);
}

void cPatchManager::updateProc(ThreadWorker* ended) {
    auto* worker = dynamic_cast<cPatchDownloadWorker*>(ended);
    switch (m_state) {
        case ePatchState_Download_ClientInfo: readClientInfo(); break;
        case ePatchState_VersionCheck: {
            std::FILE* file = std::fopen((m_root + "/patch/patchversion.txt").c_str(), "r");
            if (!file) {
                changeState(ePatchState_Patch_Failed);
                break;
            }
            char line[128] = {};
            const bool read = std::fgets(line, sizeof line, file) != nullptr;
            std::fclose(file);
            const std::optional<int> serverVersion = read ? patchVersionOf(line) : std::nullopt;
            if (!serverVersion)
                engine::log("patch: patchversion.txt holds no version number; version %d kept", m_localPatchVersion);
            if (serverVersion && *serverVersion > m_localPatchVersion) {
                m_isNewVersion = true;
                m_localPatchVersion = *serverVersion;
                std::remove((m_root + "/patch/downloadlist.txt").c_str());
            }
            changeState(ePatchState_Download_FileList);
            break;
        }
        case ePatchState_Download_FileList:
            if (!readDownloadList()) {
                changeState(ePatchState_Patch_Failed);
                break;
            }
            for (const auto& core : kCoreFiles) addDownloadFile(core.directory, core.name, true, nullptr, nullptr);
            changeState(m_reserves.empty() ? ePatchState_Apply : ePatchState_Download_PatchFiles);
            break;
        case ePatchState_Download_PatchFiles:
            if (worker) removeReserveDownloadList(worker->key());
            if (m_pending <= 0) changeState(ePatchState_Apply);
            break;
        case ePatchState_Download_UserResource:
        case ePatchState_Download_NewUserResource:
            if (worker) removeReserveDownloadList(worker->key());
            if (m_pending <= 0) {
                loadShopResources(m_state == ePatchState_Download_NewUserResource);
                m_pending = 0;
                changeState(ePatchState_Download_Complete);
            }
            break;
        case ePatchState_Download_InGame:
            if (worker) removeReserveDownloadList(worker->key());
            break;
        case ePatchState_Download_Complete: engine::log("patch: download after the shop was loaded"); break;
        case ePatchState_Apply:
            if (worker) removeReserveDownloadList(worker->key());
            if (m_pending <= 0) changeState(ePatchState_Patch_Complete);
            break;
        default: break;
    }
}
