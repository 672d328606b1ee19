// Music and effects through the SDL mixer. Every request is recorded first; the device, when there is one, then
// plays it. Sound files are read whole through FileUtils, so that they load from the package as well as from disk.
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kChannels = 2;  // stereo
// The mixer is fed in blocks of this many sample frames: 2048 / 44100 is about 46 ms, which bounds
// how promptly a new sound can start.
constexpr int kChunkSamples = 2'048;
constexpr int kMixingChannels = 16;  // effects that can sound at once
constexpr int kLoopForever = -1;
// Finished effects are forgotten once this many ids are remembered.
constexpr std::size_t kEffectIdsBeforePurge = 64;

// Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.7 gives 89.6 + 0.5, cut to 90. Values
// outside the range are clamped first.
int mixerVolume(float volume) {
    return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// What exists only while the mixer is open: the one loaded piece of music, the decoded effects,
// and the ids handed out for effects. It owns the music and chunks, so it must be destroyed before
// Mix_CloseAudio.
struct Audio::Device {
    // The mixer streams music from memory, so the file's bytes live as long as the music.
    struct Music {
        std::string path;
        std::vector<std::uint8_t> bytes;
        Mix_Music* music = nullptr;
        // The destructor body runs before the members are destroyed, so the mixer lets go of the
        // music while the bytes it streams from still exist.
        ~Music() {
            if (music) Mix_FreeMusic(music);
        }
    };
    // The chunk is borrowed from the chunks map. It is kept beside the channel because the mixer
    // reuses channels, so a channel number alone does not tell which effect is sounding.
    struct PlayingEffect {
        int channel;
        Mix_Chunk* chunk;
    };

    std::unique_ptr<Music> music;
    std::unordered_map<std::string, Mix_Chunk*> chunks;   // by resolved path
    std::unordered_map<unsigned, PlayingEffect> effects;  // by effect id

    // Everything is halted first, so that no channel or music stream is reading what is freed
    // next.
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        music.reset();
        for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
    }

    // The music of `file` loaded and ready, reusing what is loaded already; null when it cannot be decoded. The
    // music held before stays until the new one has decoded.
    Music* loadMusic(const std::string& file) {
        const std::string path = FileUtils::shared().fullPathForFilename(file);
        // Comparing resolved paths lets two names for the same file share one load. A hit leaves
        // music that is sounding undisturbed.
        if (music && music->path == path) return music.get();
        auto bytes = FileUtils::shared().getFileData(file);
        if (!bytes) return nullptr;
        auto loaded = std::make_unique<Music>();
        loaded->path = path;
        loaded->bytes = std::move(*bytes);
        // The stream points into the bytes without copying them, so it is made after they have
        // moved to their final owner. The 1 passed to the loader hands it the stream to close, on
        // failure as well.
        SDL_RWops* source = SDL_RWFromConstMem(loaded->bytes.data(), int(loaded->bytes.size()));
        loaded->music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
        if (!loaded->music) {
            log("Audio: cannot decode the music %s: %s", file.c_str(), Mix_GetError());
            return nullptr;
        }
        Mix_HaltMusic();
        // Frees the previous music, which was halted just above. From here on its old pointer is
        // invalid.
        music = std::move(loaded);
        return music.get();
    }

    // Returns the decoded effect from the cache, or loads and caches it. Null means the file is
    // missing or cannot be decoded; failures are not cached, so the next request tries again. The
    // map keeps ownership of the returned chunk.
    Mix_Chunk* loadChunk(const std::string& file) {
        const std::string path = FileUtils::shared().fullPathForFilename(file);
        if (auto found = chunks.find(path); found != chunks.end()) return found->second;
        auto bytes = FileUtils::shared().getFileData(file);
        if (!bytes) return nullptr;
        // Unlike music, an effect is decoded whole into the chunk's own memory, so the file's
        // bytes may go when this function returns.
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) {
            log("Audio: cannot decode the effect %s: %s", file.c_str(), Mix_GetError());
            return nullptr;
        }
        chunks.emplace(path, chunk);
        return chunk;
    }

    // Keeps an entry while its channel is playing its chunk. Both tests are needed: Mix_GetChunk
    // still names the last chunk after it has ended, and a busy channel may hold a different one.
    void forgetFinishedEffects() {
        std::erase_if(effects, [](const auto& item) {
            const auto& effect = item.second;
            return !Mix_Playing(effect.channel) || Mix_GetChunk(effect.channel) != effect.chunk;
        });
    }
};

Audio::Audio() = default;

Audio::~Audio() = default;

Audio& Audio::shared() {
    static Audio instance;
    return instance;
}

// Opens the mixer on the first request that needs it and remembers the outcome. After a failure,
// later calls return false at once until shutdown clears m_deviceTried.
bool Audio::openDevice() {
    if (m_deviceTried) return m_deviceOpen;
    m_deviceTried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no audio (%s); sounds are only recorded", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSamples) != 0) {
        log("Audio: no audio device (%s); sounds are only recorded", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixingChannels);
    // Volumes set before the device existed were only stored, so they are applied now.
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    Mix_Volume(-1, mixerVolume(m_effectsVolume));
    m_device = std::make_unique<Device>();
    m_deviceOpen = true;
    return true;
}

// Stands in for loading when there is no device, so that a missing sound is still reported on a
// machine without audio.
bool Audio::soundExists(const std::string& file) const {
    if (FileUtils::shared().isFileExist(file)) return true;
    FileUtils::shared().reportMissing(file);
    return false;
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    if (openDevice()) {
        // One piece of music is held at a time: preloading must not cut off the one that plays.
        if (!isBackgroundMusicPlaying() || file == m_music) m_device->loadMusic(file);
    } else {
        soundExists(file);
    }
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    // Asking again for the song that is playing does not restart it. A paused song does not count
    // as playing, so it starts again from the beginning.
    if (file == m_music && loop == m_musicLoops && isBackgroundMusicPlaying()) return;
    if (openDevice()) {
        auto* music = m_device->loadMusic(file);
        // Returning before the fields below are set means a file that fails to load leaves the
        // recorded song as it was.
        if (!music || Mix_PlayMusic(music->music, loop ? kLoopForever : 0) != 0) return;
    } else if (!soundExists(file)) {
        return;
    }
    m_music = file;
    m_musicLoops = loop;
    m_paused = false;
}

// The loaded music stays in the device, so playing the same file again needs no second read. An
// empty m_music is what makes pause and resume do nothing.
void Audio::stopBackgroundMusic() {
    if (m_deviceOpen) Mix_HaltMusic();
    m_music.clear();
    m_paused = false;
}

void Audio::pauseBackgroundMusic() {
    if (m_music.empty()) return;
    if (m_deviceOpen) Mix_PauseMusic();
    m_paused = true;
}

void Audio::resumeBackgroundMusic() {
    if (m_music.empty()) return;
    if (m_deviceOpen) Mix_ResumeMusic();
    m_paused = false;
}

bool Audio::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic also reports paused music as playing, hence the separate flag. Without a
    // device the recorded song counts as playing until it is stopped or paused.
    if (m_music.empty() || m_paused) return false;
    return !m_deviceOpen || Mix_PlayingMusic() != 0;
}

// Returns an id for stopEffect, or 0 when the sound is missing, cannot be decoded or finds no free
// channel. Without a device an existing file still gets an id and is counted.
unsigned Audio::playEffect(const std::string& file, bool loop) {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    if (openDevice()) {
        chunk = m_device->loadChunk(file);
        if (!chunk) return 0;
        channel = Mix_PlayChannel(-1, chunk, loop ? kLoopForever : 0);
        if (channel < 0) return 0;  // every channel is busy
    } else if (!soundExists(file)) {
        return 0;
    }
    // The id wraps past the largest unsigned value to 0, which means failure, so 0 is skipped.
    if (++m_lastEffectId == 0) m_lastEffectId = 1;
    ++m_effectsPlayed;
    m_lastEffect = file;
    if (m_deviceOpen) {
        if (m_device->effects.size() >= kEffectIdsBeforePurge) m_device->forgetFinishedEffects();
        m_device->effects[m_lastEffectId] = {channel, chunk};
    }
    return m_lastEffectId;
}

// Unknown ids, including 0 and those already purged, are ignored.
void Audio::stopEffect(unsigned id) {
    if (!m_deviceOpen) return;
    const auto found = m_device->effects.find(id);
    if (found == m_device->effects.end()) return;
    const auto effect = found->second;
    m_device->effects.erase(found);
    // The channel may have moved on to another effect meanwhile.
    if (Mix_Playing(effect.channel) && Mix_GetChunk(effect.channel) == effect.chunk) Mix_HaltChannel(effect.channel);
}

void Audio::stopAllEffects() {
    if (!m_deviceOpen) return;
    // Channel -1 means every effect channel. Music does not run on these channels and plays on.
    Mix_HaltChannel(-1);
    m_device->effects.clear();
}

void Audio::preloadEffect(const std::string& file) {
    if (openDevice()) {
        m_device->loadChunk(file);
    } else {
        soundExists(file);
    }
}

void Audio::unloadEffect(const std::string& file) {
    if (!m_deviceOpen) return;
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    const auto found = m_device->chunks.find(path);
    if (found == m_device->chunks.end()) return;
    // The ids go first because they hold the raw chunk pointer, which is about to be freed.
    std::erase_if(m_device->effects, [&](const auto& item) { return item.second.chunk == found->second; });
    Mix_FreeChunk(found->second);  // halts the channels still playing it
    m_device->chunks.erase(found);
}

void Audio::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_deviceOpen) Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_deviceOpen) Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

// The last effect id is left alone, so ids given out before the reset are not handed out again
// right after it.
void Audio::resetEffectsPlayedCount() {
    m_effectsPlayed = 0;
    m_lastEffect.clear();
}

void Audio::playIntroMovie(const std::string& name) {
    log("Audio: intro film %s (no film player here)", name.c_str());
}

// Returns to the state before the first request, except that volumes and the id counter are kept.
// The next request for a sound opens the device anew with those volumes.
void Audio::shutdown() {
    if (m_deviceOpen) {
        // Chunks and music must be freed while the mixer is still open, so this comes before
        // Mix_CloseAudio.
        m_device.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_deviceOpen = false;
    m_deviceTried = false;
    m_music.clear();
    m_paused = false;
    m_musicLoops = true;
    resetEffectsPlayedCount();
}

}  // namespace engine
