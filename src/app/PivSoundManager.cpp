/*
 * Turns sound names into paths under the resource root and hands them to the engine's audio
 * player, with on/off checks in front of the play calls. An effect has to pass both the stored
 * user default and the manager's own switch, music just the manager's switch. Pausing, preloading
 * and unloading go through whatever the switches say.
 */
#include "app/PivSoundManager.h"

#include "app/PivUtility.h"
#include "engine/Engine.h"

PivSoundManager* PivSoundManager::sharedData() {
    static PivSoundManager* shared = new PivSoundManager();  // lives until the process ends
    return shared;
}

std::string PivSoundManager::resourcePath(const std::string& name) {
    return PivUtility::resourceRoot() + name;
}

void PivSoundManager::PlaySoundEffec(const std::string& name) {
    auto& defaults = engine::UserDefault::shared();
    // A fresh installation has never written the option: effects start switched on.
    if (defaults.getStringForKey(kEffectOption, "").empty()) {
        defaults.setBoolForKey(kEffectOption, true);
        defaults.flush();
    } else if (!defaults.getBoolForKey(kEffectOption, true)) {
        return;
    }
    // Also reached right after the option was first written, so a fresh installation obeys this
    // switch too.
    if (!m_effectsOn) {
        engine::log("Sound Effect error");
        return;
    }
    engine::Audio::shared().playEffect(resourcePath(name));
}

void PivSoundManager::PlaySoundBGM(const std::string& name, bool loop) {
    if (!m_musicOn) return;
    engine::Audio::shared().playBackgroundMusic(resourcePath(name), loop);
}

void PivSoundManager::StopSoundBGM() {
    engine::Audio::shared().pauseBackgroundMusic();
}

void PivSoundManager::preloadEffect(const std::string& name) {
    engine::Audio::shared().preloadEffect(resourcePath(name));
}

void PivSoundManager::unloadEffect(const std::string& name) {
    engine::Audio::shared().unloadEffect(resourcePath(name));
}
