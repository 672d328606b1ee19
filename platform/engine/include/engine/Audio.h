// Background music and sound effects. Without an audio device every call still succeeds and plays nothing.
#pragma once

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
    // The effects started since the last call (tests read it).
    unsigned effectsPlayedCount() const { return m_effectsPlayed; }

    // The intro film: returns at once; a desktop has no film player.
    void playIntroMovie(const std::string& name);

    void shutdown();

private:
    Audio() = default;
    std::string m_music;
    bool m_paused = false;
    unsigned m_effectsPlayed = 0;
    bool m_deviceTried = false;
    bool m_deviceOpen = false;
    bool openDevice();
};

}  // namespace engine
