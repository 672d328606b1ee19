// Background music and sound effects behind the player's sound options.
//
// Sound names are resource names ("Sound/Mobile_click01.mp3"); they are played from the resource root. Effects
// follow the user default "OPTION_SOUND_EFFECT" (true when never written); each manager also has its own music and
// effects switches, both on.
#pragma once

#include <string>

class PivSoundManager {
public:
    static constexpr const char* kClick = "Sound/Mobile_click01.mp3";
    static constexpr const char* kBackgroundMusic = "Sound/bg.mp3";
    static constexpr const char* kEffectOption = "OPTION_SOUND_EFFECT";
    static constexpr const char* kMusicOption = "OPTION_BGM";

    // The shared instance, made on first use.
    static PivSoundManager* sharedData();

    void PlaySoundEffec(const std::string& name);
    void PlaySoundBGM(const std::string& name, bool loop);
    // Pauses the background music.
    void StopSoundBGM();
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    bool isMusicOn() const { return m_musicOn; }
    void setMusicOn(bool on) { m_musicOn = on; }
    bool isEffectsOn() const { return m_effectsOn; }
    void setEffectsOn(bool on) { m_effectsOn = on; }

private:
    static std::string resourcePath(const std::string& name);
    bool m_musicOn = true;
    bool m_effectsOn = true;
};
