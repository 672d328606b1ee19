// The member photo cache. A photo sprite for a member is handed out at once and filled later: from the texture
// cache, from the member's file in "cache/userPhoto" of the writable folder (loaded in the background), or after
// the picture has been downloaded from the URL that the friend model recorded. At most three downloads run at
// once; files outlive the process ("%lld.jpg" is found again after a restart, "%lld.png" is fetched again).
//
// Picture URLs come from other players' records, so only http and https are fetched, also when redirected.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/ThreadWorker.h"
#include "ui/buttons/cPivSprite.h"

// The size in points a photo is shown at (34, 38, 48, 70; callers also pass 32 and 80).
using PHOTO_SCALE_TYPE = int;

class UserPhotoSprite : public cPivSprite {
public:
    UserPhotoSprite(std::int64_t memberNo, PHOTO_SCALE_TYPE size);
    ~UserPhotoSprite() override;

    // Loads the file into the sprite, anchored at its lower left corner and scaled to the size's width.
    bool load(const std::string& path);
    bool loadDefaultImg(PHOTO_SCALE_TYPE size);
    // Fills every live photo sprite of the member that has no picture yet or still shows the placeholder.
    static void loadTextureInstance(std::int64_t memberNo, const std::string& path);
    // Takes the person off the placeholder, when a picture of the member's own replaces it.
    void dropPerson();
    // Lays each live placeholder's person anew, as they now stand in the shop (after the staff were made).
    static void showPeopleOnPlaceholders();

    std::int64_t getMemberNo() const { return m_memberNo; }
    bool isDefaultImg() const { return m_isDefaultImg; }
    bool hasPicture() const { return m_hasPicture; }

private:
    // A person of the shop who has no photo is shown over the placeholder as they stand in the shop.
    void showPersonOverPlaceholder();
    // Lays the staff member with that id over the placeholder, as they stand in the shop now, on a plain ground
    // that covers the placeholder's own figure; the ground with the person on it, or null when no such member
    // stands there.
    static engine::RefPtr<engine::Sprite> showPersonOver(engine::Sprite& picture, const std::string& staffId);

    std::int64_t m_memberNo;
    PHOTO_SCALE_TYPE m_size;
    bool m_isDefaultImg = false;
    bool m_hasPicture = false;
    engine::RefPtr<engine::Sprite> m_person;
};

class UserPhotoDownloadWorker : public ThreadWorker {
public:
    UserPhotoDownloadWorker(std::int64_t memberNo, std::string url);
    // On the main thread: prepares the folder and the file names; true when a thread was started.
    bool startDownload();
    void run() override;

    std::int64_t getMemberNo() const { return m_memberNo; }
    const std::string& getFilePath() const { return m_filePath; }
    bool isFound() const { return m_isFound; }
    // Whether the URL may be fetched at all: http and https only.
    static bool isAllowedUrl(const std::string& url);

private:
    std::string memberFile(const char* extension) const;

    std::int64_t m_memberNo;
    std::string m_basePath;
    std::string m_url;
    std::string m_filePath;
    std::string m_memberText;
    bool m_isFound = false;
};

// One background load of a member's file into the texture cache.
class UserPhotoAsync : public engine::Object {
public:
    UserPhotoAsync(std::int64_t memberNo, std::string path) : m_memberNo(memberNo), m_path(std::move(path)) {}
    std::int64_t m_memberNo;
    std::string m_path;
};

class UserPhotoManager : public engine::Object, public ThreadWorkerManager {
public:
    UserPhotoManager();
    ~UserPhotoManager() override;

    static constexpr int kMaxDownload = 3;
    static constexpr const char* kFolder = "cache/userPhoto";

    static UserPhotoManager* sharedManager();
    // Ends the cache (the next use makes a new one); running downloads finish on their own threads.
    static void releaseManager();

    // Never null: the member's picture, or a placeholder that the picture replaces when it arrives.
    engine::RefPtr<cPivSprite> getUserPhoto(std::int64_t memberNo, PHOTO_SCALE_TYPE size);
    engine::RefPtr<cPivSprite> getUserPhoto(const std::string& memberNo, PHOTO_SCALE_TYPE size);
    void removeCache(std::int64_t memberNo);
    // The recorded file, or "" when none.
    std::string getUserPhotoPath(std::int64_t memberNo) const;
    bool CheckExistUserPhoto(std::int64_t memberNo);
    void thredWorkerEnd(ThreadWorker* worker) override;

    // Once a frame: finished downloads are completed.
    void updateSchedule(float dt);
    // A background load has finished: the member's waiting sprites take the picture.
    void asyncLoadCOmplete(UserPhotoAsync* load);

    bool isQueued(std::int64_t memberNo) const;
    std::size_t asyncLoadCount() const { return m_asyncList->count(); }

private:
    void downloadQueue();
    void makeAsyncLoad(std::int64_t memberNo, const std::string& path);
    int runningDownloads() const;

    std::map<std::int64_t, std::string> m_photoPath;
    std::deque<std::int64_t> m_downloadQueue;
    std::set<std::int64_t> m_downloading;
    int m_maxDownload = kMaxDownload;
    engine::RefPtr<engine::Array> m_asyncList = engine::Array::create();
};
