/*
 * Converts between WAV bytes and float samples. ReadWavLayout walks the chunks and records where
 * the samples lie; DecodeWav accepts only the layouts that Sample can convert, then reads them one
 * by one. EncodeWav goes the other way with a fixed 44 byte header. Numbers are assembled byte by
 * byte, lowest first, so neither the host's byte order nor alignment matters.
 */
#include "engine/media/sound_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::media {

namespace {

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Expects a format and width that DecodeWav has accepted, with that many bytes at p; the default
// case stands for 32 bit integers.
float Sample(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kFloat) {
        uint32_t u = U32(p);
        float f;
        std::memcpy(&f, &u, 4);
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
        // 8 bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
        case 8: return (float(p[0]) - 128.0f) / 128.0f;
        case 16: return float(int16_t(U16(p))) / 32768.0f;
        case 24:
            // The three bytes go to the top of the word so that the shift back by 8 carries the
            // sign down: FF FF FF becomes -1, not 16777215.
            return float(int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8) / 8388608.0f;
        default: return float(int32_t(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

bool ReadWavLayout(const std::vector<uint8_t>& b, WavLayout& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint8_t* h = b.data() + pos;
        uint64_t size = U32(h + 4);
        size_t body = pos + 8;
        // Cannot wrap below zero, as the loop condition leaves at least the 8 header bytes.
        uint64_t available = b.size() - body;
        if (std::memcmp(h, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return fail("WAV format chunk is too short");
            const uint8_t* f = b.data() + body;
            out.format = U16(f);
            out.channels = U16(f + 2);
            out.rate = U32(f + 4);
            out.blockAlign = U16(f + 12);
            out.bits = U16(f + 14);
            // The extensible form names its real format in the first two bytes of its sub-format.
            if (out.format == kExtensible && size >= 26 && available >= 26) out.format = U16(f + 24);
            if (out.channels == 0 || out.rate == 0 || out.blockAlign == 0)
                return fail("WAV format chunk has zero channels, rate or block size");
            haveFormat = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            if (!haveFormat) return fail("WAV data comes before its format");
            out.dataOffset = body;
            out.dataBytes = std::min(size, available);
            return true;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
        // The sum is 64 bit, so a huge size cannot wrap round and send pos backwards.
        uint64_t next = uint64_t(body) + size + (size & 1);
        if (next > b.size()) break;
        pos = static_cast<size_t>(next);
    }
    return fail(haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk");
}

std::shared_ptr<const SoundData> DecodeWav(const std::vector<uint8_t>& b, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return nullptr;
    };
    WavLayout w;
    if (!ReadWavLayout(b, w, error)) return nullptr;
    if (w.format != kPcm && w.format != kFloat) return fail("WAV samples are neither PCM nor float");
    if (w.rate > 1000000) return fail("WAV rate is beyond a million frames a second");
    bool known = w.format == kFloat ? w.bits == 32 : (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32);
    // The block must be exactly its samples, as 4 bytes for 16 bit stereo. This keeps the reading
    // loop below within dataBytes.
    if (!known || w.blockAlign != w.channels * (w.bits / 8)) return fail("WAV sample size is not one this reads");
    // A file cut short keeps the frames that are there.
    const uint64_t frames = w.dataBytes / w.blockAlign;
    auto out = std::make_shared<SoundData>();
    out->rate = static_cast<int>(w.rate);
    out->channels = w.channels;
    out->samples.resize(static_cast<size_t>(frames) * w.channels);
    const uint8_t* p = b.data() + w.dataOffset;
    const size_t width = w.bits / 8;
    for (size_t i = 0; i < out->samples.size(); ++i, p += width) out->samples[i] = Sample(p, w.format, w.bits);
    return out;
}

std::vector<uint8_t> EncodeWav(const SoundData& s) {
    const uint16_t channels = static_cast<uint16_t>(std::max(1, s.channels));
    const uint16_t align = uint16_t(channels * 2);
    // Dividing before multiplying leaves out samples that do not fill a frame: 5 stereo samples
    // write 2 frames, 8 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(s.samples.size() / channels * align);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    Tag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put32(b, 36 + dataBytes);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, kPcm);
    Put16(b, channels);
    Put32(b, static_cast<uint32_t>(s.rate));
    Put32(b, static_cast<uint32_t>(s.rate) * align);
    Put16(b, align);
    Put16(b, 16);
    Tag(b, "data");
    Put32(b, dataBytes);
    for (size_t i = 0; i < dataBytes / 2; ++i) {
        float v = std::isfinite(s.samples[i]) ? std::clamp(s.samples[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 lets +1 fit in 16 bits. Sample divides by 32768, so a full scale 1
        // reads back as about 0.99997.
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    return b;
}

}  // namespace engine::media
