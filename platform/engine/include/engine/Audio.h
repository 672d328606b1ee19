// Background music and sound effects. The device is opened on first use; without one every call still succeeds,
// plays nothing and only records what it would play, so that the game's sound rules can be tested. Files resolve like
// every resource (the resource root, then the package). Main thread only.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    static Audio& shared();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // The file of the music last started, "" when stopped (tests read it).
    const std::string& currentMusic() const { return m_music; }
    bool isMusicPaused() const { return m_paused; }

    // Returns an effect id (0 when nothing could be played).
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }
    // The effects started since the start or the last reset (tests read them).
    unsigned effectsPlayedCount() const { return m_effectsPlayed; }
    const std::string& lastEffect() const { return m_lastEffect; }
    void resetEffectsPlayedCount();
    // True once a device has been opened; false before the first call and without a device.
    bool hasDevice() const { return m_deviceOpen; }

    // The intro film: returns at once; a desktop has no film player.
    void playIntroMovie(const std::string& name);

    // Stops everything, frees what was loaded and closes the device; the next call opens it again.
    void shutdown();

private:
    Audio();
    ~Audio();
    struct Device;
    bool openDevice();
    // Whether a sound file can be found; a missing one is reported.
    bool soundExists(const std::string& file) const;

    std::string m_music;
    std::string m_lastEffect;
    bool m_paused = false;
    bool m_musicLoops = true;
    unsigned m_effectsPlayed = 0;
    unsigned m_lastEffectId = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_deviceTried = false;
    bool m_deviceOpen = false;
    std::unique_ptr<Device> m_device;  // what the mixer holds while a device is open
};

}  // namespace engine
