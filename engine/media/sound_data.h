#pragma once
// Decoded sound: samples as floats in -1..1, frames interleaved by channel. The WAV codec reads the
// PCM forms (8, 16, 24 and 32 bit integers, 32 bit floats) and writes 16 bit PCM.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::media {

struct SoundData {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;
    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / static_cast<size_t>(channels)) : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

// Where a RIFF/WAVE file's format and samples lie, every size checked against what is there.
struct WavLayout {
    uint16_t format = 0;  // 1 PCM, 3 float; the extensible form gives its sub-format here
    uint16_t channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    size_t dataOffset = 0;
    uint64_t dataBytes = 0;  // what the file holds, when it is cut short
};
// False, and the reason in *error, without a format chunk with channels, a rate and a block size
// followed by a data chunk.
bool ReadWavLayout(const std::vector<uint8_t>& bytes, WavLayout& out, std::string* error);

// The samples of a WAV file; nullptr and the reason in *error for anything else.
std::shared_ptr<const SoundData> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error);
// 16 bit PCM; samples beyond -1..1 are clipped.
std::vector<uint8_t> EncodeWav(const SoundData& sound);

}  // namespace engine::media
