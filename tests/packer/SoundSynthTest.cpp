// Sounds: a text description becomes samples of the right length and pitch, encoded as playable MP3 frames.
#include <gtest/gtest.h>

#include <cmath>

#include "Files.h"
#include "Mp3Encoder.h"
#include "SoundSynth.h"

namespace glimora::packer {
namespace {

TEST(SoundSynth, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        double hertz;
    };
    const Case cases[] = {{"A4", 440.0},    {"A5", 880.0},    {"C4", 261.626},
                          {"C#5", 554.365}, {"Bb3", 233.082}, {"-", 0.0}};
    for (const auto& c : cases) EXPECT_NEAR(SoundSynth::frequencyOf(c.name), c.hertz, 0.001) << c.name;
    for (const char* bad : {"H4", "A", "A#", "Ax4", "A44", ""}) EXPECT_LT(SoundSynth::frequencyOf(bad), 0) << bad;
}

TEST(SoundSynth, ASoundLastsItsBeatsAtItsTempo) {
    // Two beats at 120 a minute are one second; the fixed length pads the shorter voice into a loop of 2 s.
    const Score score = SoundSynth::parse(
        "tempo 120\nlength 4\nvoice sine 0.4\nnotes A4/1 -/1\nvoice square 0.2  # a second voice\nnotes A3/2\n",
        "test.sound");
    ASSERT_EQ(score.voices.size(), 2U);
    EXPECT_DOUBLE_EQ(score.seconds(), 2.0);
    const auto samples = SoundSynth::render(score, "test.sound");
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(2 * SoundSynth::kSampleRate));

    // The first half second holds both voices, the second only the square, the second second silence.
    const auto peak = [&](double from, double to) {
        int most = 0;
        for (auto i = static_cast<std::size_t>(from * SoundSynth::kSampleRate);
             i < static_cast<std::size_t>(to * SoundSynth::kSampleRate); ++i) {
            most = std::max(most, std::abs(static_cast<int>(samples[i])));
        }
        return most;
    };
    EXPECT_NEAR(peak(0.1, 0.4), 0.6 * 32767, 400);
    EXPECT_NEAR(peak(0.6, 0.9), 0.2 * 32767, 100);
    EXPECT_EQ(peak(1.1, 2.0), 0);
}

TEST(SoundSynth, RefusesDescriptionsItCannotPlay) {
    for (const char* bad : {
             "notes A4/1\n",                   // no voice yet
             "voice organ 0.5\nnotes A4/1\n",  // unknown waveform
             "voice sine 1.5\nnotes A4/1\n",   // too loud
             "voice sine 0.5\nnotes A4\n",     // no length
             "voice sine 0.5\nnotes Z4/1\n",   // no such note
             "voice sine 0.5\n",               // silent and endless
             "tempo 0\nvoice sine 0.5\nnotes A4/1\n",
             "voice sine 0.5\nvibrato 3\nnotes A4/1\n",
         }) {
        EXPECT_THROW(SoundSynth::parse(bad, "test.sound"), PackError) << bad;
    }
    const Score loud = SoundSynth::parse("voice square 0.7\nnotes A4/1\nvoice square 0.7\nnotes A4/1\n", "t");
    EXPECT_THROW(SoundSynth::render(loud, "t"), PackError);
}

TEST(Mp3Encoder, GivesMpegLayerThreeFramesCoveringTheSound) {
    const Score score = SoundSynth::parse("voice triangle 0.3\nnotes C5/1 E5/1\n", "test.sound");  // 1 s
    const auto samples = SoundSynth::render(score, "test.sound");
    const std::string mp3 = Mp3Encoder::encode(samples, SoundSynth::kSampleRate);
    ASSERT_FALSE(mp3.empty());
    EXPECT_EQ(Mp3Encoder::encode(samples, SoundSynth::kSampleRate), mp3);

    // Walk the frames: MPEG-1 layer III, 44.1 kHz, mono, at the encoder's bit rate.
    constexpr int kSamplesPerFrame = 1152;
    constexpr unsigned kBitRateIndex96 = 7;
    constexpr unsigned kMono = 3;
    std::size_t at = 0;
    int frames = 0;
    while (at + 4 <= mp3.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(mp3[at + i]); };
        ASSERT_EQ(byte(0), 0xFF) << "frame " << frames;
        ASSERT_EQ(byte(1) & 0xFE, 0xFA) << "frame " << frames;  // sync, MPEG-1, layer III
        ASSERT_EQ(byte(2) >> 4, kBitRateIndex96);
        ASSERT_EQ((byte(2) >> 2) & 3U, 0U);  // 44.1 kHz
        ASSERT_EQ(byte(3) >> 6, kMono);
        const bool padded = ((byte(2) >> 1) & 1U) != 0;
        at += 144 * Mp3Encoder::kBitRate * 1000 / SoundSynth::kSampleRate + (padded ? 1 : 0);
        ++frames;
    }
    EXPECT_EQ(at, mp3.size());
    const double seconds = static_cast<double>(frames * kSamplesPerFrame) / SoundSynth::kSampleRate;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LT(seconds, 1.2);  // the encoder's delay and padding add a few frames
}

}  // namespace
}  // namespace glimora::packer
