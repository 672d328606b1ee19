// Audio: without a device every call succeeds and records what it would play; with one, sounds load from the
// resource root or the package and really play.
#include <cstdlib>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/Audio.h"
#include "engine/Storage.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::writeFile;
using testing::writeZip;

// A short mono 16-bit PCM wave file: a square wave of `samples` samples.
std::string waveFile(int samples) {
    constexpr int kRate = 8'000;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        // The sign changes after 20 samples, so a full wave takes 40 samples, which is 200 Hz at
        // this rate.
        const std::int16_t value = (i / 20) % 2 ? 4'000 : -4'000;
        data.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // These copy the number's bytes as they lie in memory, while wave files want the low byte
    // first, so the helpers fit little-endian machines. The explicit length keeps zero bytes in
    // the string.
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The first size counts all that follows it: the 44 byte header less 8, plus the data. For 800
    // samples the data is 1600 bytes and the size is 1636. The format fields are PCM, one channel,
    // the rate, bytes per second, bytes per sample and bits per sample.
    return "RIFF" + u32(std::uint32_t(36 + data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(kRate) +
           u32(kRate * 2) + u16(2) + u16(16) + "data" + u32(std::uint32_t(data.size())) + data;
}

class AudioTest : public ::testing::Test {
protected:
    // The click sound exists only inside the package and the music only as a file under the
    // writable path, so a test that plays both goes through both ways of finding a sound. Names
    // that cannot be found collect in m_missing.
    void SetUp() override {
        writeZip(m_folder / "app.apk", {{"assets/Resources/Sound/Mobile_click01.wav", waveFile(800)}});
        writeFile(m_folder / "files/data/Sound/bg.wav", waveFile(40'000));
        FileUtils::shared().setWritablePath(m_folder / "files");
        FileUtils::shared().setResourceRoot("");
        FileUtils::shared().setPackagePath(m_folder / "app.apk");
        FileUtils::shared().setMissingResourceHandler([this](const std::string& name) { m_missing.push_back(name); });
    }
    // FileUtils is shared and outlives the test, while the handler captures this fixture; left in
    // place, it would write into a destroyed object.
    void TearDown() override {
        audio().shutdown();
        FileUtils::shared().setMissingResourceHandler(nullptr);
    }
    static Audio& audio() { return Audio::shared(); }
    // SDL reads the driver name from the environment when its audio starts. So the audio is shut
    // down first, and the next call that needs a device opens it with the new name.
    static void useAudioDriver(const char* driver) {
        audio().shutdown();
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }

    TempFolder m_folder;
    std::vector<std::string> m_missing;
};

TEST_F(AudioTest, WithoutADeviceMusicIsRecordedThroughPauseResumeAndStop) {
    // SDL has no driver of this name, so opening a device fails and the calls below are only
    // recorded.
    useAudioDriver("none");
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic("Sound/bg.wav", true);
    // Asked after the first play, when opening the device has been tried.
    EXPECT_FALSE(audio().hasDevice());
    EXPECT_EQ(audio().currentMusic(), "Sound/bg.wav");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isMusicPaused());

    audio().pauseBackgroundMusic();
    // Paused music keeps its place but does not count as playing, so the two flags are checked
    // together.
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().pauseBackgroundMusic();
    audio().playBackgroundMusic("Sound/bg.wav", true);  // playing again after a pause plays
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().stopBackgroundMusic();
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();  // nothing to pause
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(AudioTest, WithoutADeviceEffectsAreCountedAndGetIds) {
    useAudioDriver("none");
    audio().preloadEffect("Sound/Mobile_click01.wav");
    const unsigned first = audio().playEffect("Sound/Mobile_click01.wav");
    const unsigned second = audio().playEffect("Sound/Mobile_click01.wav", true);
    // Zero is the answer for an effect that could not be played, so real ids must differ from it
    // and from each other.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio().effectsPlayedCount(), 2u);
    EXPECT_EQ(audio().lastEffect(), "Sound/Mobile_click01.wav");
    audio().stopEffect(first);
    audio().stopAllEffects();
    audio().unloadEffect("Sound/Mobile_click01.wav");
    // Volumes are kept within 0 to 1: 2.0 becomes 1.0, and the -1.0 below becomes 0.0.
    audio().setEffectsVolume(2.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 1.0f);
    audio().setBackgroundMusicVolume(-1.0f);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);

    audio().resetEffectsPlayedCount();
    EXPECT_EQ(audio().effectsPlayedCount(), 0u);
    EXPECT_EQ(audio().lastEffect(), "");
    EXPECT_TRUE(m_missing.empty());
}

// Files are looked up even without a device, so a wrong name is noticed on machines that have no
// sound.
TEST_F(AudioTest, AMissingSoundIsReportedAndPlaysNothing) {
    useAudioDriver("none");
    audio().playBackgroundMusic("Sound/bg.wav");
    audio().playBackgroundMusic("Sound/none.mp3");
    EXPECT_EQ(audio().currentMusic(), "Sound/bg.wav");  // the music that plays goes on
    EXPECT_EQ(audio().playEffect("Sound/ahoh.mp3"), 0u);
    EXPECT_EQ(audio().effectsPlayedCount(), 0u);
    // Each missing name is reported once, in the order of the calls, and the music that was found
    // is not among them.
    EXPECT_EQ(m_missing, (std::vector<std::string>{"Sound/none.mp3", "Sound/ahoh.mp3"}));
}

TEST_F(AudioTest, TheIntroFilmReturnsAtOnce) {
    useAudioDriver("none");
    // No such file is in the fixture's folder or package, yet nothing is reported missing: the
    // call does not ask for the file at all.
    audio().playIntroMovie("eplilog.mp4");
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(AudioTest, WithADevicePackagedAndUnpackedSoundsPlay) {
    useAudioDriver("dummy");
    audio().playBackgroundMusic("Sound/bg.wav", true);
    // The dummy driver takes sound without playing it aloud, but an SDL build may lack it.
    // Skipping leaves the test body here, and TearDown still runs.
    if (!audio().hasDevice()) GTEST_SKIP() << "no dummy audio driver";
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "Sound/bg.wav");

    const unsigned click = audio().playEffect("Sound/Mobile_click01.wav");  // from the package
    EXPECT_NE(click, 0u);
    EXPECT_EQ(audio().effectsPlayedCount(), 1u);
    audio().stopEffect(click);
    audio().stopEffect(click);  // already stopped
    audio().unloadEffect("Sound/Mobile_click01.wav");
    EXPECT_NE(audio().playEffect("Sound/Mobile_click01.wav", true), 0u);  // loads again
    audio().stopAllEffects();

    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // This file can be found but not decoded. The effect gets id 0 and the current music goes on,
    // but nothing is reported as missing, since that list is for names without a file.
    writeFile(m_folder / "files/data/Sound/broken.wav", "RIFF but not really");
    EXPECT_EQ(audio().playEffect("Sound/broken.wav"), 0u);
    audio().playBackgroundMusic("Sound/broken.wav");
    EXPECT_EQ(audio().currentMusic(), "Sound/bg.wav");
    EXPECT_TRUE(m_missing.empty());
}

}  // namespace
}  // namespace engine
