// Synthesises the game's short sound effects and its quiet music loop from a small text description, one
// instruction a line ('#' starts a comment):
//
//   tempo 96                  beats a minute for the note lengths that follow (default 120)
//   length 16                 the sound lasts exactly this many beats (default: its longest voice), so a loop
//                             joins up; notes past the end are cut
//   voice triangle 0.12       starts a voice: waveform (sine, triangle, square, saw, noise) and volume (0 to 1)
//   envelope 0.01 0.08        the current voice's attack and release in seconds (default 0.005 0.03)
//   decay 0.2                 the current voice fades by e every this many seconds while a note sounds (0: off)
//   notes C5/1 E5/0.5 -/0.5   notes of the current voice: pitch (C4 is middle C, A4 440 Hz; # and b allowed) or
//                             "-" for a rest, then "/" and the length in beats; several lines add up
//
// Voices play together and are mixed by adding them; the mix must stay within full scale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimora::packer {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct Note {
    double frequency = 0;  // Hz; 0 is a rest
    double beats = 0;
};

struct Voice {
    Waveform waveform = Waveform::Sine;
    double volume = 0;  // 0 to 1 of full scale
    double attackSeconds = 0.005;
    double releaseSeconds = 0.03;
    double decaySeconds = 0;  // 0: no decay
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;      // beats a minute
    double lengthBeats = 0;  // 0: as long as the longest voice
    std::vector<Voice> voices;

    double seconds() const;
};

class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;  // Hz, mono

    // Throws PackError naming `source` and the line on a malformed instruction.
    static Score parse(std::string_view text, const std::string& source);

    // 16-bit mono samples at kSampleRate. Throws when the mix clips.
    static std::vector<std::int16_t> render(const Score& score, const std::string& source);

    // The pitch of a note name such as "A4", "C#5" or "Bb3", in Hz; 0 for "-"; negative when malformed.
    static double frequencyOf(std::string_view name);
};

}  // namespace glimora::packer
