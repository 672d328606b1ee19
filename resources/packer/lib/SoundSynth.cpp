/*
 * Turns a written sound description into 16-bit samples in two passes. parse reads the text line
 * by line into a Score, where voice-level instructions change the most recently started voice, so
 * a voice line has to come before them. render then lays each voice's notes end to end, shapes
 * them with the voice's envelope and decay, and adds them into one buffer of doubles that is
 * converted to integers at the end. Both passes take the duration from Score::seconds, so the
 * limit that parse checks is also the size of the buffer that render allocates. Bad input ends in
 * a PackError that begins with the source name.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "Files.h"

namespace glimora::packer {
namespace {

constexpr double kConcertPitch = 440.0;  // A4, Hz
constexpr int kConcertMidi = 69;         // A4
constexpr int kSemitonesPerOctave = 12;
constexpr double kMaxSeconds = 60.0;
constexpr double kFullScale = 32767.0;

struct WaveName {
    std::string_view name;
    Waveform waveform;
};
constexpr WaveName kWaveNames[] = {
    {"sine", Waveform::Sine}, {"triangle", Waveform::Triangle}, {"square", Waveform::Square},
    {"saw", Waveform::Saw},   {"noise", Waveform::Noise},
};

// The whole text has to be used up: for "96x" stod stops after 2 of 3 characters, so the value is
// refused. The isfinite test is needed because stod accepts "inf" and "nan".
double readNumber(const std::string& text, const std::string& where) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(value) || value < 0) {
        throw PackError(where + ": \"" + text + "\" is not a number of 0 or more");
    }
    return value;
}

// One period of the waveform at phase 0 to 1, from -1 to 1.
double waveAt(Waveform waveform, double phase, std::uint32_t& noiseState) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(2 * std::numbers::pi * phase);
        // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
        case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Waveform::Square: return phase < 0.5 ? 1 : -1;
        case Waveform::Saw: return 2 * phase - 1;
        case Waveform::Noise:
            // A fixed-seed linear congruential source, so that the same description gives the same bytes.
            noiseState = noiseState * 1664525U + 1013904223U;
            // The shift leaves 24 bits, so the division gives 0 up to just under 2 and the result
            // stays from -1 to just under 1. Phase plays no part, so a noise note's pitch matters
            // only in that it is not a rest.
            return static_cast<double>(noiseState >> 8) / static_cast<double>(1U << 23) - 1;
    }
    return 0;
}

}  // namespace

// An explicit length wins over the notes; otherwise the longest voice decides. With 16 beats at
// tempo 96 the result is 16 * 60 / 96 = 10 seconds. The tempo must not be 0, which parse ensures.
double Score::seconds() const {
    double beats = lengthBeats;
    if (beats == 0) {
        for (const auto& voice : voices) {
            double total = 0;
            for (const auto& note : voice.notes) total += note.beats;
            beats = std::max(beats, total);
        }
    }
    return beats * 60.0 / tempo;
}

double SoundSynth::frequencyOf(std::string_view name) {
    if (name == "-") return 0;
    constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // semitones above C of A B C D E F G
    // The size test comes first because name[1] is read below without another check.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semitone = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one digit must remain. For "A#" the index is already 2, so the size comparison fails
    // and name[2] is never read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return -1;
    const int octave = name[at] - '0';
    // The octave is raised by one because MIDI note 0 lies in octave -1: A4 gives 5 * 12 + 9 = 69
    // and so 440 Hz, Bb3 gives 4 * 12 + 10 = 58 and about 233 Hz. A flat on C needs no special
    // case, since Cb4 gives 59, the same as B3.
    const int midi = (octave + 1) * kSemitonesPerOctave + semitone;
    return kConcertPitch * std::pow(2.0, static_cast<double>(midi - kConcertMidi) / kSemitonesPerOctave);
}

Score SoundSynth::parse(std::string_view text, const std::string& source) {
    Score score;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::string where = source + ":" + std::to_string(lineNumber);
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string instruction;
        if (!(words >> instruction)) continue;
        std::vector<std::string> arguments;
        for (std::string word; words >> word;) arguments.push_back(word);
        // Extra values are refused as well as missing ones, and the arguments can be indexed
        // without checks after this call.
        const auto needs = [&](std::size_t count) {
            if (arguments.size() != count) {
                throw PackError(where + ": " + instruction + " takes " + std::to_string(count) + " values");
            }
        };
        const auto currentVoice = [&]() -> Voice& {
            if (score.voices.empty()) throw PackError(where + ": " + instruction + " before the first voice");
            return score.voices.back();
        };

        if (instruction == "tempo") {
            needs(1);
            // The score holds one tempo, so a later tempo line replaces an earlier one for all
            // notes, including those already read.
            score.tempo = readNumber(arguments[0], where);
            if (score.tempo == 0) throw PackError(where + ": the tempo must be above 0");
        } else if (instruction == "length") {
            needs(1);
            score.lengthBeats = readNumber(arguments[0], where);
        } else if (instruction == "voice") {
            needs(2);
            const auto* wave = std::find_if(std::begin(kWaveNames), std::end(kWaveNames),
                                            [&](const WaveName& w) { return w.name == arguments[0]; });
            if (wave == std::end(kWaveNames)) throw PackError(where + ": unknown waveform " + arguments[0]);
            Voice voice;
            voice.waveform = wave->waveform;
            voice.volume = readNumber(arguments[1], where);
            if (voice.volume > 1) throw PackError(where + ": a volume is at most 1");
            score.voices.push_back(voice);
        } else if (instruction == "envelope") {
            needs(2);
            currentVoice().attackSeconds = readNumber(arguments[0], where);
            currentVoice().releaseSeconds = readNumber(arguments[1], where);
        } else if (instruction == "decay") {
            needs(1);
            currentVoice().decaySeconds = readNumber(arguments[0], where);
        } else if (instruction == "notes") {
            // The reference points into score.voices and stays valid here because the loop adds
            // notes but no voices.
            Voice& voice = currentVoice();
            for (const auto& token : arguments) {
                const auto slash = token.find('/');
                if (slash == std::string::npos) throw PackError(where + ": note " + token + " has no /length");
                Note note;
                note.frequency = frequencyOf(std::string_view(token).substr(0, slash));
                // Only negative values mean a malformed name; 0 is a rest and must pass.
                if (note.frequency < 0) throw PackError(where + ": unknown pitch in " + token);
                note.beats = readNumber(token.substr(slash + 1), where);
                voice.notes.push_back(note);
            }
        } else {
            throw PackError(where + ": unknown instruction " + instruction);
        }
    }
    if (score.voices.empty()) throw PackError(source + ": no voice");
    // Checked after the last line, since the duration depends on the final tempo, length and
    // notes. The upper limit also bounds the memory of render to 60 * 44100 = 2,646,000 samples.
    const double seconds = score.seconds();
    if (seconds <= 0 || seconds > kMaxSeconds) throw PackError(source + ": a sound lasts above 0 and up to 60 s");
    return score;
}

std::vector<std::int16_t> SoundSynth::render(const Score& score, const std::string& source) {
    const auto total = static_cast<std::size_t>(std::lround(score.seconds() * kSampleRate));
    std::vector<double> mix(total, 0.0);
    const double secondsPerBeat = 60.0 / score.tempo;

    for (const auto& voice : score.voices) {
        // Every voice restarts the noise from the same state, and the sequence runs on from note
        // to note within the voice. Two noise voices therefore draw the same numbers in the same
        // order.
        std::uint32_t noiseState = 1;
        double start = 0;  // seconds
        for (const auto& note : voice.notes) {
            const double length = note.beats * secondsPerBeat;
            // Positions are rounded from the running time in seconds, not summed from rounded
            // lengths, so rounding errors do not pile up. A note ends on the sample where the next
            // one begins, without a gap or an overlap.
            const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
            // Limiting the end to the buffer cuts notes that run past an explicit length. A note
            // that starts beyond the end gets an empty loop.
            const auto last = std::min(total, static_cast<std::size_t>(std::lround((start + length) * kSampleRate)));
            start += length;
            // This has to follow the step of start, or a rest would take no time.
            if (note.frequency == 0) continue;
            double phase = 0;
            for (std::size_t i = first; i < last; ++i) {
                const double t = static_cast<double>(i - first) / kSampleRate;
                // Counted back from the last sample written, so the release lies inside the note's
                // length, and a note cut by the end of the sound still fades out.
                const double left = static_cast<double>(last - i) / kSampleRate;
                double gain = 1;
                if (voice.attackSeconds > 0) gain = std::min(gain, t / voice.attackSeconds);
                // Taking the lower of the two ramps lets attack and release overlap in a short
                // note. With the defaults, a note of 0.02 s has 0.015 s left when the attack ends,
                // so its gain there is 0.5 and it never reaches full volume.
                if (voice.releaseSeconds > 0) gain = std::min(gain, left / voice.releaseSeconds);
                if (voice.decaySeconds > 0) gain *= std::exp(-t / voice.decaySeconds);
                mix[i] += voice.volume * gain * waveAt(voice.waveform, phase, noiseState);
                phase += note.frequency / kSampleRate;
                // Keeps the phase from 0 to below 1, the range waveAt expects; the triangle and
                // saw formulas would leave -1 to 1 without it.
                phase -= std::floor(phase);
            }
        }
    }

    std::vector<std::int16_t> samples(total);
    for (std::size_t i = 0; i < total; ++i) {
        // Must come before the conversion, because a larger value may not fit into 16 bits. A mix
        // of exactly 1.0 is allowed and becomes 32767.
        if (std::abs(mix[i]) > 1.0) throw PackError(source + ": the voices add up to more than full scale");
        samples[i] = static_cast<std::int16_t>(std::lround(mix[i] * kFullScale));
    }
    return samples;
}

}  // namespace glimora::packer
