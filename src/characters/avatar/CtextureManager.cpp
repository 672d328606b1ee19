/*
 * Loads the avatar tables, answers lookups by index or by (kind, item), and turns a texture index
 * into an image from the engine's cache. Asynchronous lookups go round in three stages:
 * getTextureInfoByKindTypeThread queues a request, runWorker resolves it on its own thread, and
 * deliverFinishedLookups attaches the record to the sprite. One mutex guards the queue, the
 * finished list, the wake count and the running flag. The tables have no lock, so they must be
 * filled before the first lookup is posted. Requests and results hold sprites by raw pointer, so a
 * dying sprite has to be withdrawn first.
 */
#include "characters/avatar/CtextureManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/PivUtility.h"
#include "characters/avatar/CbaseSprite.h"

namespace {

constexpr const char* kImageFolder = "/Images";

// Binary mode keeps the record bytes unchanged on every platform. A file that cannot be opened
// reads as empty, which later becomes an empty table.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The pointer aims into the table itself, so it holds only until the table is loaded again. With
// 10 records, 0 to 9 are valid; 10 and the "none" value -1 give null.
template <class Record>
const Record* recordAt(const std::vector<Record>& table, int index) {
    if (index < 0 || std::size_t(index) >= table.size()) return nullptr;
    return &table[std::size_t(index)];
}

}  // namespace

bool TextureLookupQueue::push(Request request) {
    if (m_requests.size() >= kCapacity) return false;
    m_requests.push_back(request);
    return true;
}

// Taking from the back makes this a stack: after pushes A, B, C it yields C first. `out` stays
// untouched when the queue is empty.
bool TextureLookupQueue::takeNewest(Request& out) {
    if (m_requests.empty()) return false;
    out = m_requests.back();
    m_requests.pop_back();
    return true;
}

void TextureLookupQueue::withdraw(const CbaseSprite* sprite) {
    std::erase_if(m_requests, [&](const Request& r) { return r.sprite == sprite; });
}

CtextureManager* CtextureManager::sharedCtextureManager() {
    // The static's initializer runs once even if several threads arrive together, and the pointer
    // is returned only after the tables are loaded, so no caller can post a lookup against empty
    // tables.
    static CtextureManager* manager = [] {
        static CtextureManager shared;
        shared.loadPivData();
        return &shared;
    }();
    return manager;
}

// The thread may start at once, so m_worker has to stay the last member declared: the mutex,
// condition variable and count it uses are then already constructed.
CtextureManager::CtextureManager() : m_worker([this] { runWorker(); }) {}

CtextureManager::~CtextureManager() {
    // The worker reads the tables, so it stops before they go. The texture cache is not touched: at process exit
    // it may already be gone.
    stopWorker();
}

void CtextureManager::stopWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
        // The extra count makes the wait condition true even with nothing queued; without it the
        // worker would sleep on and the join would never return. Requests still pending are
        // dropped, because the worker tests m_running before it takes one.
        ++m_posted;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void CtextureManager::loadPivData() {
    engine::log("%s start", "CtextureManager::loadPivData");
    const std::string folder = PivUtility::resourceRoot() + "Pivdata/";
    PivdataFiles files;
    files.animation = readWholeFile(folder + "ANIMATION_DATA.piv");
    files.frame = readWholeFile(folder + "FRAMEDATA.piv");
    files.offset = readWholeFile(folder + "OFFSET.piv");
    files.textureInfo = readWholeFile(folder + "TEXTUREINFO.piv");
    files.layer = readWholeFile(folder + "ANIDATA_LAYER.piv");
    files.textureName = readWholeFile(folder + "TEXTURENAME.piv");
    loadTables(files);
    engine::log("%s end", "CtextureManager::loadPivData");
}

void CtextureManager::loadTables(const PivdataFiles& files) {
    m_animation = pivdata::readRecords<_ANIMATION_DATA>(files.animation);
    m_frame = pivdata::readRecords<_FRAMEDATA>(files.frame);
    m_offset = pivdata::readRecords<_OFFSETDATA>(files.offset);
    m_textureInfo = pivdata::readRecords<_TEXTUREINFO>(files.textureInfo);
    m_layer = pivdata::readRecords<_ANIDATA_LAYER>(files.layer);
    m_textureNames = pivdata::readTextureNames(files.textureName);
    m_byKindItem.clear();
    for (std::size_t i = 0; i < m_textureInfo.size(); ++i) {
        // try_emplace leaves an existing key alone, so if records 4 and 9 share a pair, the index
        // keeps 4.
        m_byKindItem.try_emplace({m_textureInfo[i].kind, m_textureInfo[i].item}, int(i));
    }
    // These pointers aim into m_textureInfo and are found through m_byKindItem, so this must
    // follow both. A kind without a body record gets null.
    for (int kind = 0; kind < kBodyPartKinds; ++kind) {
        m_basePart[kind][0] = getTextureInfoByKindType(kind, kSex0BodyItem);
        m_basePart[kind][1] = getTextureInfoByKindType(kind, kSex1BodyItem);
    }
    // The set holds indices into the name list, which may now stand for other images.
    m_verifiedImages.clear();
}

const _ANIMATION_DATA* CtextureManager::getAnimationDataById(int id) const {
    return recordAt(m_animation, id);
}
const _FRAMEDATA* CtextureManager::getFrameDataByIndex(int index) const {
    return recordAt(m_frame, index);
}
const _ANIDATA_LAYER* CtextureManager::getAniDataLayerByIndex(int index) const {
    return recordAt(m_layer, index);
}
const _OFFSETDATA* CtextureManager::getOffsetDataByIndex(int index) const {
    return recordAt(m_offset, index);
}
const _TEXTUREINFO* CtextureManager::getTextureInfoByIndex(int index) const {
    return recordAt(m_textureInfo, index);
}

const _TEXTUREINFO* CtextureManager::getTextureInfoByKindType(int kind, int item) const {
    const auto found = m_byKindItem.find({kind, item});
    return found == m_byKindItem.end() ? nullptr : &m_textureInfo[std::size_t(found->second)];
}

const _TEXTUREINFO* CtextureManager::getTextureInfoBasePart(int kind, int sex) const {
    if (kind < 0 || kind >= kBodyPartKinds) return nullptr;
    // Any sex other than 0 selects the second body record.
    return m_basePart[kind][sex == 0 ? 0 : 1];
}

std::string CtextureManager::textureName(int index) const {
    if (index < 0 || std::size_t(index) >= m_textureNames.size()) return {};
    const std::string& name = m_textureNames[std::size_t(index)];
    return pivdata::isSafeImageName(name) ? name : std::string();
}

void CtextureManager::getTextureInfoByKindTypeThread(int kind, int item, CbaseSprite* sprite) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push({kind, item, sprite});
        ++m_posted;
    }
    m_wake.notify_one();
}

// Each pass uses up one count, not necessarily one request. After a dropped, withdrawn or reset
// request the count is higher than the queue is long, and the surplus passes just find it empty
// and continue.
void CtextureManager::runWorker() {
    for (;;) {
        // The pause comes before the lock is taken, so posting threads are not held up by it. It
        // also limits the worker to roughly one lookup per millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_posted > 0; });
        --m_posted;
        if (!m_running) return;
        TextureLookupQueue::Request request;
        if (!m_queue.takeNewest(request)) continue;
        // The lock is still held here, so withdraw sees a request either in the queue or in the
        // finished list, never in between. A pair without a record leaves no result, and its
        // sprite is not called.
        if (const _TEXTUREINFO* record = getTextureInfoByKindType(request.kind, request.item)) {
            m_finished.push_back({request.sprite, record});
        }
    }
}

void CtextureManager::deliverFinishedLookups() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(m_mutex);
        if (m_finished.empty()) return;
        // Swapping empties the shared list under the lock, and the sprites are called after its
        // release. The mutex is not recursive, so a sprite that posted a new lookup from its call
        // would otherwise deadlock.
        finished.swap(m_finished);
    }
    for (const Finished& result : finished) result.sprite->setTextureInfoData(result.record);
}

void CtextureManager::withdraw(const CbaseSprite* sprite) {
    std::lock_guard lock(m_mutex);
    m_queue.withdraw(sprite);
    std::erase_if(m_finished, [&](const Finished& f) { return f.sprite == sprite; });
}

// Drops only requests not yet taken; results already finished are still delivered.
void CtextureManager::resetQueue() {
    std::lock_guard lock(m_mutex);
    m_queue.clear();
}

std::size_t CtextureManager::pendingLookups() {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

std::string CtextureManager::imagePath(const std::string& name) const {
    return PivUtility::getResourceFilePath(kImageFolder, name + ".png");
}

// Checks that the file exists on each call and neither reads nor fills m_verifiedImages.
engine::Texture2D* CtextureManager::getTextureId(int index) {
    const std::string name = textureName(index);
    if (name.empty() || !PivUtility::isExistFile(kImageFolder, name + ".png")) return nullptr;
    return engine::TextureCache::shared().addImage(imagePath(name));
}

engine::Texture2D* CtextureManager::getTextureId(int index, engine::Object* target, std::function<void()> callback) {
    const std::string name = textureName(index);
    if (name.empty()) return nullptr;
    if (m_verifiedImages.count(index) == 0) {
        // The callback is handed over only on this path; for an index already verified it is
        // discarded unused.
        if (!PivUtility::isExistResourceFile(kImageFolder, name + ".png", false, target, std::move(callback), false)) {
            engine::log("texture manager..load file:%s", name.c_str());
            return nullptr;
        }
        m_verifiedImages.insert(index);
    }
    engine::Texture2D* texture = engine::TextureCache::shared().addImage(imagePath(name));
    // A file that no longer decodes is checked again next time.
    if (!texture) m_verifiedImages.erase(index);
    return texture;
}

void CtextureManager::getTextureIdAsync(CbaseSprite* target, int index) {
    const std::string name = textureName(index);
    if (name.empty()) return;
    // Hidden only once a name is known, so an index without a name leaves the part's visibility as
    // it was.
    target->setVisible(false);
    // The load calls back only while the part is alive.
    engine::TextureCache::shared().addImageAsync(
        imagePath(name), engine::WeakPtr<engine::Object>(target),
        [target](engine::Texture2D* texture) { target->callbackFromAsyncAddImage(texture); });
}

bool CtextureManager::getTextureIdAsync(CbaseSprite* target, int index, engine::Object* cbTarget,
                                        std::function<void()> callback) {
    const std::string name = textureName(index);
    // An index without a name also answers true, but here nothing was requested and the callback
    // will not run.
    if (name.empty()) return true;
    if (m_verifiedImages.count(index) == 0) {
        if (!PivUtility::isExistResourceFile(kImageFolder, name + ".png", false, cbTarget, std::move(callback),
                                             false)) {
            engine::log("texture manager..load file:%s", name.c_str());
            return true;
        }
        m_verifiedImages.insert(index);
    }
    getTextureIdAsync(target, index);
    return false;
}
