/*
 * Supplies members' pictures as sprites that are returned at once and may get their picture later.
 * A request uses a known file path if there is one; otherwise it shows a placeholder and queues a
 * download. A finished download records its path and starts an asynchronous texture load, whose
 * callback fills the waiting sprites of that member. The path map, the queue and the set of
 * running downloads belong to the manager, while the set of live sprites is shared by the whole
 * file.
 */
#include "social/UserPhotoManager.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/PivUtility.h"
#include "net/PVCurl.h"
#include "shopscene/GameScene.h"
#include "social/cFriendManager.h"

namespace {

// This member's picture comes from the bundled images, without cache or download.
constexpr std::int64_t kBuiltInMember = 1004;
constexpr PHOTO_SCALE_TYPE kPhoneSize = 38;
constexpr const char* kFriendFolder = "Image_UI_friend/Image_UI_friend_sub/";
constexpr const char* kBuiltInPicture = "top_info_pic_dummy";
constexpr const char* kPhonePlaceholder = "Image_UI_main/phone/pic_empty.png";
constexpr const char* kFriendPlaceholder = "Image_UI_friend/Image_UI_friend_sub/thumbnail_empty_90.png";
// Only these schemes are fetched, for the picture's own URL and for every redirect.
constexpr const char* kAllowedProtocols = "http,https";
// Covers the whole transfer, redirects included, so a stalled server cannot hold a download place
// for good.
constexpr long kTimeLimitSeconds = 60;

// Raw pointers that own nothing: the constructor enters each sprite and the destructor takes it
// out, so a pointer found here belongs to a sprite that still exists.
std::set<UserPhotoSprite*>& liveSprites() {
    static std::set<UserPhotoSprite*> sprites;
    return sprites;
}

// Returned by reference so that releaseManager can clear it. Unlike sharedManager, reading it does
// not create a manager.
UserPhotoManager*& instance() {
    static UserPhotoManager* manager = nullptr;
    return manager;
}

// Must build the same path as UserPhotoDownloadWorker::memberFile, or CheckExistUserPhoto would
// miss what the workers saved.
std::string photoFile(std::int64_t memberNo, const char* extension) {
    char path[1024];
    std::snprintf(path, sizeof path, "%s%s/%lld.%s", engine::FileUtils::shared().getWritablePath().c_str(),
                  UserPhotoManager::kFolder, static_cast<long long>(memberNo), extension);
    return path;
}

bool exists(const std::string& path) {
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

}  // namespace

// --- photo sprites ---

UserPhotoSprite::UserPhotoSprite(std::int64_t memberNo, PHOTO_SCALE_TYPE size) : m_memberNo(memberNo), m_size(size) {
    liveSprites().insert(this);
}

UserPhotoSprite::~UserPhotoSprite() {
    liveSprites().erase(this);
}

// Shows the file scaled to the requested width, with the height following: a 76 wide picture at
// size 38 gets scale 0.5. When the file cannot be read, the flags and any person on top stay as
// they were.
bool UserPhotoSprite::load(const std::string& path) {
    if (!initWithFile(path)) return false;
    dropPerson();
    setAnchorPoint({0, 0});
    const float width = getContentSize().width;
    const float scale = width > 0 ? float(m_size) / width : 1.0f;
    setScale(scale);
    engine::log("Pic Scale ---[%f]", double(scale));
    m_hasPicture = true;
    m_isDefaultImg = false;
    return true;
}

bool UserPhotoSprite::loadDefaultImg(PHOTO_SCALE_TYPE size) {
    const bool loaded =
        load(PivUtility::getImageFileFullPath(size == kPhoneSize ? kPhonePlaceholder : kFriendPlaceholder));
    // Set after load, which clears it. The flag lets loadTextureInstance replace the placeholder
    // later, and it is set even if the placeholder failed to load.
    m_isDefaultImg = true;
    if (loaded) showPersonOverPlaceholder();
    return loaded;
}

// m_person is the ground made by showPersonOver, so removing it takes the avatar standing on it
// away too.
void UserPhotoSprite::dropPerson() {
    if (!m_person) return;
    m_person->removeFromParentAndCleanup(true);
    m_person = nullptr;
}

// Rebuilds the person on each placeholder. The walk runs over a copy and looks each pointer up in
// the live set before using it, because a sprite may be destroyed on the way.
void UserPhotoSprite::showPeopleOnPlaceholders() {
    const std::set<UserPhotoSprite*> sprites = liveSprites();
    for (UserPhotoSprite* sprite : sprites) {
        if (!liveSprites().count(sprite) || !sprite->m_isDefaultImg) continue;
        sprite->dropPerson();
        sprite->showPersonOverPlaceholder();
    }
}

void UserPhotoSprite::showPersonOverPlaceholder() {
    m_person = showPersonOver(*this, std::to_string(m_memberNo));
}

// Returns the ground with the person on it, already added to the picture, or null when there is no
// scene, no such staff member or no usable ground. The size test also prevents a division by zero
// in the scaling below.
engine::RefPtr<engine::Sprite> UserPhotoSprite::showPersonOver(engine::Sprite& picture, const std::string& staffId) {
    GameScene* scene = PivUtility::getGameScene();
    engine::RefPtr<engine::Sprite> person = scene ? scene->copyOfStaffMember(staffId) : nullptr;
    if (!person) return nullptr;
    // A plain ground over the picture's own figure, as large as the picture, and the person on it.
    engine::RefPtr<engine::Sprite> ground = PivUtility::initPivSprite("Image_UI_main/phone/pic_person_back");
    if (!ground || ground->getContentSize().width <= 0 || ground->getContentSize().height <= 0) return nullptr;
    const engine::Size size = picture.getContentSize();
    const engine::Size own = ground->getContentSize();
    ground->setAnchorPoint({0, 0});
    ground->setScaleX(size.width / own.width);
    ground->setScaleY(size.height / own.height);
    // An avatar stands with its shoe soles 8 and its middle 50 pixels from the lower left corner of its box, and is
    // about 42 points tall from soles to hair at scale 1; it fills the ground's height but a margin.
    constexpr float kFeetY = 8, kMiddleX = 50, kAvatarHeight = 42, kFill = 0.9f;
    const float pixel = PivUtility::isRetinaDisplay() ? 0.5f : 1.0f;  // points
    // For a ground 100 high the scale is 0.9 * 100 / 42, about 2.14. The soles should stand at 5,
    // half the margin, so with one point per pixel the box goes to 5 - 8 * 2.14, about -12.1.
    const float scale = kFill * own.height / kAvatarHeight;
    person->setScale(scale);
    person->setPosition(
        {own.width / 2 - kMiddleX * pixel * scale, own.height * (1 - kFill) / 2 - kFeetY * pixel * scale});
    ground->addChild(person.get());
    picture.addChild(ground.get());
    return ground;
}

void UserPhotoSprite::loadTextureInstance(std::int64_t memberNo, const std::string& path) {
    // A copy: loading may not change the set, but a sprite could go while the walk runs.
    const std::set<UserPhotoSprite*> sprites = liveSprites();
    for (UserPhotoSprite* sprite : sprites)
        if (liveSprites().count(sprite) && sprite->m_memberNo == memberNo &&
            (!sprite->m_hasPicture || sprite->m_isDefaultImg))
            sprite->load(path);
}

// --- downloads ---

UserPhotoDownloadWorker::UserPhotoDownloadWorker(std::int64_t memberNo, std::string url)
    : m_memberNo(memberNo), m_url(std::move(url)), m_memberText(std::to_string(memberNo)) {}

bool UserPhotoDownloadWorker::isAllowedUrl(const std::string& url) {
    const auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// Needs m_basePath, which startDownload sets before its first use.
std::string UserPhotoDownloadWorker::memberFile(const char* extension) const {
    return m_basePath + UserPhotoManager::kFolder + "/" + m_memberText + "." + extension;
}

// True means that the worker was started. False with isFound set means that the file is already on
// disk and getFilePath names it; any other false means that there is nothing to fetch or no place
// to put it.
bool UserPhotoDownloadWorker::startDownload() {
    if (m_memberNo == 0) return false;
    m_basePath = engine::FileUtils::shared().getWritablePath();
    if (m_basePath.empty()) return false;
    const std::string folder = m_basePath + UserPhotoManager::kFolder;
    // The first mkdir may fail because the folder is there already, so its result is not looked
    // at; the second one decides.
    if (::access(folder.c_str(), F_OK) != 0) {
        ::mkdir((m_basePath + "cache").c_str(), 0755);
        if (::mkdir(folder.c_str(), 0755) != 0) return false;
    }
    if (m_url.empty() || !isAllowedUrl(m_url)) {
        if (!m_url.empty())
            engine::log("UserPhotoDownloadWorker: refused a picture address of member %s", m_memberText.c_str());
        return false;
    }
    if (exists(memberFile("jpg"))) {
        m_filePath = memberFile("jpg");
        m_isFound = true;
        return false;
    }
    return start();
}

// Downloads into a .tmp file and renames it at the end, so a partial picture does not appear under
// the final name. m_filePath stays empty on every failure, and thredWorkerEnd reads that as no
// picture.
void UserPhotoDownloadWorker::run() {
    const std::string temporary = memberFile("tmp");
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return;
    CURL* curl = curl_easy_init();
    bool ok = false;
    std::string type;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        // Keeps libcurl from using signals for its timeouts, which is needed in programs with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeLimitSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, PVCurl::write_file);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
        long status = 0;
        ok = curl_easy_perform(curl) == CURLE_OK;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error page still counts as a successful transfer for libcurl, so the status is
        // tested as well.
        ok = ok && status < 400;
        // The text belongs to the curl handle and is copied into type before the cleanup frees it.
        char* contentType = nullptr;
        if (ok && curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
            type = contentType;
        curl_easy_cleanup(curl);
    }
    // Closing writes out buffered data, so it must come before the rename.
    std::fclose(file);
    if (ok && !type.empty()) {
        // The server's content type decides the extension, not the address. A search is used
        // because parameters may follow the type; anything but PNG or JPEG gives no picture.
        const char* extension = type.find("image/png") != std::string::npos    ? "png"
                                : type.find("image/jpeg") != std::string::npos ? "jpg"
                                                                               : nullptr;
        if (extension && std::rename(temporary.c_str(), memberFile(extension).c_str()) == 0)
            m_filePath = memberFile(extension);
    }
}

// --- the cache ---

UserPhotoManager::UserPhotoManager() {
    engine::Director::shared().getScheduler().scheduleUpdate(
        this, [this](float dt) { updateSchedule(dt); }, 0);
}

UserPhotoManager::~UserPhotoManager() {
    // The scheduled callback holds a bare this, so it must be gone before the manager is.
    engine::Director::shared().getScheduler().unscheduleUpdate(this);
}

void UserPhotoManager::updateSchedule(float) {
    updateThread();
}

UserPhotoManager* UserPhotoManager::sharedManager() {
    if (!instance()) instance() = new UserPhotoManager();
    return instance();
}

void UserPhotoManager::releaseManager() {
    delete instance();
    // Lets sharedManager create a new manager later, and lets callbacks of loads still under way
    // see that there is none.
    instance() = nullptr;
}

engine::RefPtr<cPivSprite> UserPhotoManager::getUserPhoto(const std::string& memberNo, PHOTO_SCALE_TYPE size) {
    // Text without a leading number becomes 0, a member that startDownload refuses.
    return getUserPhoto(static_cast<std::int64_t>(std::strtoll(memberNo.c_str(), nullptr, 10)), size);
}

engine::RefPtr<cPivSprite> UserPhotoManager::getUserPhoto(std::int64_t memberNo, PHOTO_SCALE_TYPE size) {
    if (memberNo == kBuiltInMember) {
        auto dummy = cPivSprite::create();
        if (dummy->initWithFile(PivUtility::getImageFileFullPath(std::string(kFriendFolder) + kBuiltInPicture))) {
            const float width = dummy->getContentSize().width;
            if (width > 0) dummy->setScale(float(size) / width);
            // Placed like every photo: by its lower left corner.
            dummy->setAnchorPoint({0, 0});
        }
        return dummy;
    }
    auto sprite = engine::make<UserPhotoSprite>(memberNo, size);
    // Must run before getUserPhotoPath, since it records the path of a file found on disk.
    const bool found = CheckExistUserPhoto(memberNo);
    const std::string path = getUserPhotoPath(memberNo);
    if (!path.empty()) {
        // A known path whose texture is not in memory, and which the check above did not confirm,
        // is loaded in the background. The sprite goes out without a picture, and
        // asyncLoadCOmplete fills it.
        if (!engine::TextureCache::shared().textureForKey(path) && !found) {
            makeAsyncLoad(memberNo, path);
            return sprite;
        }
        if (sprite->load(path)) return sprite;
    }
    // Reached without a path or when loading failed. isQueued keeps several sprites of one member
    // from queuing it twice.
    sprite->loadDefaultImg(size);
    if (!isQueued(memberNo)) m_downloadQueue.push_back(memberNo);
    downloadQueue();
    return sprite;
}

void UserPhotoManager::removeCache(std::int64_t memberNo) {
    // Forgets the path but leaves the file, which CheckExistUserPhoto can find again.
    m_photoPath.erase(memberNo);
}

std::string UserPhotoManager::getUserPhotoPath(std::int64_t memberNo) const {
    const auto it = m_photoPath.find(memberNo);
    return it == m_photoPath.end() ? std::string() : it->second;
}

bool UserPhotoManager::CheckExistUserPhoto(std::int64_t memberNo) {
    if (cFriendManager::sharedFriendManager()->GetPicturePath(memberNo).empty()) return false;
    const std::string jpg = photoFile(memberNo, "jpg");
    if (!exists(jpg)) return false;
    // emplace keeps a path that is already recorded for the member.
    m_photoPath.emplace(memberNo, jpg);
    return true;
}

bool UserPhotoManager::isQueued(std::int64_t memberNo) const {
    for (std::int64_t queued : m_downloadQueue)
        if (queued == memberNo) return true;
    // A member counts as queued while its download runs too, though it has left the queue by then.
    return m_downloading.count(memberNo) > 0;
}

int UserPhotoManager::runningDownloads() const {
    return int(m_downloading.size());
}

void UserPhotoManager::downloadQueue() {
    // Each member taken counts towards the free places, whether or not its download starts.
    for (int places = m_maxDownload - runningDownloads(); places > 0 && !m_downloadQueue.empty(); --places) {
        const std::int64_t memberNo = m_downloadQueue.front();
        m_downloadQueue.pop_front();
        auto worker = std::make_unique<UserPhotoDownloadWorker>(
            memberNo, cFriendManager::sharedFriendManager()->GetPicturePath(memberNo));
        if (worker->startDownload()) {
            m_downloading.insert(memberNo);
            thredWorkerAdd(std::move(worker));
        } else if (worker->isFound()) {
            m_photoPath[memberNo] = worker->getFilePath();
        }
    }
}

void UserPhotoManager::thredWorkerEnd(ThreadWorker* worker) {
    auto* download = dynamic_cast<UserPhotoDownloadWorker*>(worker);
    if (download) {
        // Frees the place before downloadQueue runs below, so the next member can use it. After a
        // failed download the member is in neither list, and a later getUserPhoto may queue it
        // again.
        m_downloading.erase(download->getMemberNo());
        if (!download->getFilePath().empty() && download->getMemberNo() != 0) {
            m_photoPath[download->getMemberNo()] = download->getFilePath();
            makeAsyncLoad(download->getMemberNo(), download->getFilePath());
        }
    }
    downloadQueue();
}

void UserPhotoManager::makeAsyncLoad(std::int64_t memberNo, const std::string& path) {
    auto load = engine::make<UserPhotoAsync>(memberNo, path);
    // The list keeps the load object alive, because the cache and the callback hold it weakly. The
    // callback does nothing once the object or the manager is gone.
    m_asyncList->addObject(load);
    engine::TextureCache::shared().addImageAsync(
        path, engine::WeakPtr<engine::Object>(load.get()),
        [weak = engine::WeakPtr<UserPhotoAsync>(load.get())](engine::Texture2D*) {
            engine::RefPtr<UserPhotoAsync> done = weak.lock();
            if (done && instance()) instance()->asyncLoadCOmplete(done.get());
        });
}

void UserPhotoManager::asyncLoadCOmplete(UserPhotoAsync* load) {
    // Holds the object through the call, as removing it from the list may drop another owner's
    // reference.
    engine::RefPtr<UserPhotoAsync> keep(load);
    UserPhotoSprite::loadTextureInstance(keep->m_memberNo, keep->m_path);
    m_asyncList->removeObject(keep.get());
}
