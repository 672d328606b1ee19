// The avatars' animation and texture data, loaded once from the six tables of "Pivdata/", and the worker thread
// that looks clothing records up for avatars whose parts load asynchronously.
//
// Lookups by index are constant time; a (kind, item) lookup answers the first record of that pair in file order
// through an index built at load. The worker never touches a sprite or a texture: it hands its results back to
// the main thread, which attaches them in the avatars' step (deliverFinishedLookups).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "characters/avatar/PivdataTables.h"
#include "engine/Engine.h"

class CbaseSprite;

// The raw bytes of the six tables, as read from their files (a missing file is empty).
struct PivdataFiles {
    std::string animation, frame, layer, textureInfo, offset, textureName;
};

// Pending lookups of the worker: at most kCapacity, served newest first.
class TextureLookupQueue {
public:
    static constexpr std::size_t kCapacity = 1300;
    struct Request {
        int kind = 0;
        int item = 0;
        CbaseSprite* sprite = nullptr;
    };
    // False (and nothing queued) when the queue is full.
    bool push(Request request);
    // The newest request; false when empty.
    bool takeNewest(Request& out);
    void withdraw(const CbaseSprite* sprite);
    void clear() { m_requests.clear(); }
    std::size_t size() const { return m_requests.size(); }

private:
    std::vector<Request> m_requests;
};

class CtextureManager {
public:
    static constexpr int kBodyPartKinds = 40;
    static constexpr int kSex0BodyItem = -1;
    static constexpr int kSex1BodyItem = -2;

    // The process-wide manager; the first call loads the tables from the resource root and starts the worker.
    static CtextureManager* sharedCtextureManager();

    CtextureManager();
    ~CtextureManager();
    CtextureManager(const CtextureManager&) = delete;
    CtextureManager& operator=(const CtextureManager&) = delete;

    // Reads the six files below the resource root.
    void loadPivData();
    // Takes the tables from bytes already read; the lookups are valid from here on.
    void loadTables(const PivdataFiles& files);

    const _ANIMATION_DATA* getAnimationDataById(int id) const;
    const _FRAMEDATA* getFrameDataByIndex(int index) const;
    const _ANIDATA_LAYER* getAniDataLayerByIndex(int index) const;
    const _OFFSETDATA* getOffsetDataByIndex(int index) const;
    const _TEXTUREINFO* getTextureInfoByIndex(int index) const;
    const _TEXTUREINFO* getTextureInfoByKindType(int kind, int item) const;
    const _TEXTUREINFO* getTextureInfoBasePart(int kind, int sex) const;
    int textureInfoCount() const { return int(m_textureInfo.size()); }
    int animationCount() const { return int(m_animation.size()); }
    // The image name of a texture index: "" outside the list or for a name that could leave the image folder.
    std::string textureName(int index) const;

    // Queues a lookup for the worker; a full queue drops it. The worker always wakes, also for a dropped one.
    void getTextureInfoByKindTypeThread(int kind, int item, CbaseSprite* sprite);
    // Main thread: hands every finished lookup to its sprite (record set, texture needed and record changed).
    void deliverFinishedLookups();
    // Main thread: forgets the pending and finished lookups of a sprite that goes away.
    void withdraw(const CbaseSprite* sprite);
    void resetQueue();
    std::size_t pendingLookups();

    // The image of a texture index from the engine's texture cache; null when the name is empty or the file is
    // missing.
    engine::Texture2D* getTextureId(int index);
    // The same, but a file that is missing or differs from the patch list is queued for download; `callback`
    // runs on `target` when it has arrived. A file found intact once is not checked again.
    engine::Texture2D* getTextureId(int index, engine::Object* target, std::function<void()> callback);
    // Loads the image on the engine's image worker and attaches it to the part when it arrives.
    void getTextureIdAsync(CbaseSprite* target, int index);
    // The same after checking the file; true when the load did not start (a download was queued instead).
    bool getTextureIdAsync(CbaseSprite* target, int index, engine::Object* cbTarget, std::function<void()> callback);

private:
    void runWorker();
    void stopWorker();
    std::string imagePath(const std::string& name) const;

    // Written only by loadTables, before any lookup; read-only afterwards.
    std::vector<_ANIMATION_DATA> m_animation;
    std::vector<_FRAMEDATA> m_frame;
    std::vector<_OFFSETDATA> m_offset;
    std::vector<_TEXTUREINFO> m_textureInfo;
    std::vector<_ANIDATA_LAYER> m_layer;
    std::vector<std::string> m_textureNames;
    std::map<std::pair<int, int>, int> m_byKindItem;  // first record of each (kind, item)
    const _TEXTUREINFO* m_basePart[kBodyPartKinds][2] = {};

    std::set<int> m_verifiedImages;  // texture indices whose file matched the patch list (main thread)

    std::mutex m_mutex;
    std::condition_variable m_wake;
    unsigned m_posted = 0;  // the semaphore's count
    bool m_running = true;
    TextureLookupQueue m_queue;
    struct Finished {
        CbaseSprite* sprite;
        const _TEXTUREINFO* record;
    };
    std::vector<Finished> m_finished;
    std::thread m_worker;
};
