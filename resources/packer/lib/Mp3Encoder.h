// Encodes 16-bit mono samples as a constant-bit-rate MP3, the format the game's sound engine plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glimora::packer {

class Mp3Encoder {
public:
    static constexpr int kBitRate = 96;  // kbit/s; plenty for synthesised mono sound

    // Throws PackError when the encoder refuses the input.
    static std::string encode(const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace glimora::packer
