// The texture cache and its background loader. Files are read and decoded on one worker thread; the upload and
// the callbacks happen on the main thread in `pollAsync`, which runs once a frame through the director's
// frame loop. A callback whose owner has gone is dropped. A director reset and the end of the process stop the
// worker and drop what it had not yet handed over.
#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/Texture.h"

namespace engine {
namespace {

struct Waiter {
    WeakPtr<Object> owner;
    bool hasOwner = false;  // a request without an owner is always answered
    std::function<void(Texture2D*)> done;
};

struct Decoded {
    std::string key;
    std::string name;
    bool missing = false;  // known before the worker gets it: nothing to read
    RefPtr<Image> image;   // null when the file could not be read or decoded
};

}  // namespace

struct TextureCache::Impl {
    std::unordered_map<std::string, RefPtr<Texture2D>> textures;
    std::unordered_map<std::string, std::vector<Waiter>> waiting;  // by key, main thread only
    struct Warm {
        std::string name, key;  // as given to keepWarm, and resolved then
    };
    std::vector<Warm> warm;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Decoded> jobs;      // image still null
    std::deque<Decoded> finished;  // decoded or failed
    bool stopping = false;
    bool closed = false;  // the process is ending: no worker starts again
    std::thread worker;

    ~Impl() { stop(); }

    // Joins the worker; the reads still queued are dropped, and so are the answers not yet handed out.
    void stop() {
        std::thread running;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            running = std::move(worker);
        }
        wake.notify_all();
        if (running.joinable()) running.join();
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < jobs.size(); ++i) WorkTracker::shared().jobFinished();
        jobs.clear();
        finished.clear();
        stopping = false;
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping) return;
            Decoded job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            if (!job.missing) job.image = Image::createWithFile(job.key);
            lock.lock();
            finished.push_back(std::move(job));
            WorkTracker::shared().jobFinished();
        }
    }

    void enqueue(Decoded job) {
        if (closed) return;
        if (!worker.joinable()) Image::createWithData({});  // readies the decoders on this thread first
        WorkTracker::shared().jobStarted();
        {
            std::lock_guard lock(mutex);
            if (!worker.joinable()) {
                worker = std::thread([this] { run(); });
                stopAtExit();
            }
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    // The worker reads files and counts its jobs through services that are destroyed at exit, so it is joined
    // before them: the handler is registered after they were made, and runs before their destructors. A texture
    // that leaves the cache later during exit starts no new read.
    static void stopAtExit() {
        static const bool registered = [] {
            std::atexit([] {
                Impl& impl = *TextureCache::shared().m_impl;
                impl.closed = true;
                impl.warm.clear();
                impl.stop();
            });
            return true;
        }();
        (void)registered;
    }
};

TextureCache::TextureCache() : m_impl(std::make_unique<Impl>()) {
    // Finished loads are answered once a frame; a director reset forgets every texture and pending answer.
    Director::shared().addService([this] { pollAsync(); },
                                  [this] {
                                      m_impl->waiting.clear();
                                      m_impl->warm.clear();
                                      m_impl->stop();
                                      removeAllTextures();
                                  });
}

// Never destroyed: singletons of the game that outlive main may still hand their textures back at exit.
TextureCache& TextureCache::shared() {
    static TextureCache& cache = *new TextureCache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = FileUtils::shared().fullPathForFilename(path);
    if (auto found = m_impl->textures.find(key); found != m_impl->textures.end()) return found->second.get();
    auto image = Image::createWithFile(path);
    if (!image) {
        log("TextureCache: cannot load %s", path.c_str());
        return nullptr;
    }
    // File textures reload from their file, so the decoded pixels need not stay in memory.
    RefPtr<Texture2D> texture = Texture2D::createUploaded(*image);
    if (!texture) return nullptr;
    texture->m_path = key;
    texture->m_sourceName = path;
    Texture2D* raw = texture.get();
    m_impl->textures[key] = std::move(texture);
    return raw;
}

void TextureCache::addImageAsync(const std::string& path, WeakPtr<Object> owner, std::function<void(Texture2D*)> done) {
    const std::string key = FileUtils::shared().fullPathForFilename(path);
    const bool hasOwner = owner.get() != nullptr;
    auto& waiters = m_impl->waiting[key];
    const bool alreadyQueued = !waiters.empty();
    waiters.push_back(Waiter{std::move(owner), hasOwner, std::move(done)});

    // Answered in a later poll, never from inside this call, so that callers see one order of events.
    if (alreadyQueued) return;
    // Everything goes through the worker's queue, so that answers come in the order of the requests. Whether
    // the file is there is found out here, so that the missing-resource handler hears of it on this thread.
    const bool cached = m_impl->textures.count(key) > 0;
    const bool missing = !cached && !FileUtils::shared().isFileExist(key);
    if (missing) FileUtils::shared().reportMissing(path);
    m_impl->enqueue(Decoded{key, path, cached || missing, nullptr});
}

void TextureCache::keepWarm(const std::string& path) {
    const std::string key = FileUtils::shared().fullPathForFilename(path);
    auto found = std::find_if(m_impl->warm.begin(), m_impl->warm.end(), [&](const auto& w) { return w.name == path; });
    if (found == m_impl->warm.end())
        m_impl->warm.push_back({path, key});
    else
        found->key = key;  // a download may have brought the file since
    // A missing file is reported here, once.
    if (!m_impl->textures.count(key) && !m_impl->waiting.count(key)) addImageAsync(path, {}, nullptr);
}

void TextureCache::rewarm() {
    // Runs at every removal, so it costs a lookup per picture unless one has gone.
    for (const auto& [name, key] : m_impl->warm)
        if (!m_impl->textures.count(key) && !m_impl->waiting.count(key) && FileUtils::shared().isFileExist(key))
            addImageAsync(name, {}, nullptr);
}

void TextureCache::pollAsync() {
    std::deque<Decoded> finished;
    {
        std::lock_guard lock(m_impl->mutex);
        finished.swap(m_impl->finished);
    }
    for (Decoded& result : finished) {
        RefPtr<Texture2D> texture;
        if (auto found = m_impl->textures.find(result.key); found != m_impl->textures.end()) {
            texture = found->second;
        } else if (result.image) {
            texture = Texture2D::createUploaded(*result.image);
            if (texture) {
                texture->m_path = result.key;
                texture->m_sourceName = result.name;
                m_impl->textures[result.key] = texture;
            }
        }
        if (!texture) log("TextureCache: cannot load %s", result.name.c_str());
        auto node = m_impl->waiting.extract(result.key);
        if (node.empty()) continue;
        for (Waiter& waiter : node.mapped()) {
            // Held for the call, so that the callback may let go of its owner.
            RefPtr<Object> holder = waiter.owner.lock();
            if (waiter.hasOwner && !holder) continue;
            if (waiter.done) waiter.done(texture.get());
        }
    }
}

Texture2D* TextureCache::addUIImage(const Image& image, const std::string& key) {
    if (!key.empty()) {
        if (auto found = m_impl->textures.find(key); found != m_impl->textures.end()) return found->second.get();
    }
    RefPtr<Texture2D> texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    Texture2D* raw = texture.get();
    if (key.empty()) {
        // Not cached: hand the only reference to the end-of-frame pool, the caller's sprite takes its own.
        texture.detach()->autorelease();
        return raw;
    }
    texture->m_path = key;
    m_impl->textures[key] = std::move(texture);
    return raw;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto found = m_impl->textures.find(path);
    if (found == m_impl->textures.end()) found = m_impl->textures.find(FileUtils::shared().fullPathForFilename(path));
    return found == m_impl->textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    if (std::erase_if(m_impl->textures, [texture](const auto& entry) { return entry.second.get() == texture; }))
        rewarm();
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (m_impl->textures.erase(path) == 0) m_impl->textures.erase(FileUtils::shared().fullPathForFilename(path));
    rewarm();
}

void TextureCache::removeAllTextures() {
    m_impl->textures.clear();
    rewarm();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_impl->textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    rewarm();
}

void TextureCache::reloadAllTextures() {
    for (Texture2D* texture : Texture2D::liveTextures()) {
        if (!texture->reload()) log("TextureCache: cannot reload %s", texture->path().c_str());
    }
}

std::size_t TextureCache::count() const {
    return m_impl->textures.size();
}

}  // namespace engine
