#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>

#include "Files.h"

namespace glimora::packer {
namespace {

struct LameRelease {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// The encoder's own rule for the worst case of one call: 1.25 x samples + 7200 bytes.
std::size_t outputRoom(std::size_t samples) {
    return samples + samples / 4 + 7200;
}

constexpr int kQuality = 2;  // 0 best .. 9 fastest

}  // namespace

std::string Mp3Encoder::encode(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::unique_ptr<lame_global_flags, LameRelease> lame(lame_init());
    if (!lame) throw PackError("the MP3 encoder cannot start");
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kBitRate);
    lame_set_quality(lame.get(), kQuality);
    // No information frame: the files are short and played whole.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw PackError("the MP3 encoder refuses its settings");

    std::string out(outputRoom(samples.size()), '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    // Mono input: the right channel is ignored.
    const int written = lame_encode_buffer(lame.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                           buffer, static_cast<int>(out.size()));
    if (written < 0) throw PackError("the MP3 encoder failed (" + std::to_string(written) + ")");
    const int flushed = lame_encode_flush(lame.get(), buffer + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) throw PackError("the MP3 encoder failed to flush (" + std::to_string(flushed) + ")");
    out.resize(static_cast<std::size_t>(written + flushed));
    return out;
}

}  // namespace glimora::packer
