/*
 * Turns a text description of tones into samples. ParseClipDescription reads it line by line into
 * a ClipDescription, with beats already converted to seconds, and stops at the first error.
 * RenderClip then lays out the rounds and tones, lets AddTone sum each sounding into one buffer of
 * doubles, and scales the result to the wanted peak. The noise state is derived from the seed, the
 * tone's index and the round, so the same description gives the same noise each time.
 * NextDescriptionLine also serves the clip descriptors in audio.cpp.
 */
#include "engine/media/clip_synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace engine::media {

namespace {

// Seconds. Bounds the clip, the start and hold of a tone as written, and the repeat.
constexpr double kMaxLength = 600;
// Seconds. With the longest clip it limits RenderClip to about 60000 rounds.
constexpr double kMinRepeat = 0.01;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::strchr(" \t\r", s.front())) s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r", s.back())) s.remove_suffix(1);
    return s;
}

// The words of a line, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (pos < line.size()) {
        size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        out.push_back(line.substr(start, end - start));
        pos = end;
    }
    return out;
}

// The whole word must be a finite number: "2x" and "inf" give nothing.
std::optional<double> Number(std::string_view s) {
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A word that reads as a number is taken as Hz and must be above 0, as AddTone divides by the
// pitch; any other word is tried as a note name.
std::optional<double> Pitch(std::string_view s) {
    if (auto hz = Number(s)) return *hz > 0 && *hz <= 20000 ? hz : std::nullopt;
    return NoteFrequency(s);
}

double Frac(double x) { return x - std::floor(x); }

// A xorshift step: the state must not be 0, or it would stay 0 for good. RenderClip sees to that.
uint32_t Next(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Adds one sounding of a tone from frame `first` on.
void AddTone(const ClipDescription& clip, const ClipTone& t, long first, uint32_t noise, std::vector<double>& buf) {
    const long frames = static_cast<long>(buf.size());
    const double rate = clip.rate;
    const long count = static_cast<long>(std::ceil((t.hold + t.release) * rate));
    // Loudness during the hold: a straight rise over the attack, then an exponential fall from its
    // end. A decay of 0 means no fall.
    auto level = [&](double at) {
        double e = t.attack > 0 && at < t.attack ? at / t.attack : 1.0;
        if (t.decay > 0 && at > t.attack) e *= std::exp(-(at - t.attack) / t.decay);
        return e;
    };
    // The release fades from the level reached when the hold ends, so there is no jump even if the
    // attack was cut short: attack 0.1 with hold 0.05 lets go at 0.5.
    const double letGo = level(t.hold);
    const double ratio = t.to / t.pitch;
    const double cutoffStep = 2 * std::numbers::pi / rate;
    double phase = 0, filtered = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        // In a loop the tail past the end wraps to the beginning, so the seam is not heard as a
        // cut: in a 1 s clip, a tone at 0.9 lasting 0.2 s puts its last 0.1 s over the start.
        // Otherwise the tail is dropped.
        if (at >= frames) {
            if (!clip.loop) break;
            at %= frames;
        }
        const double time = i / rate;
        // The glide is even in pitch, not in Hz: from 440 to 880 it passes about 622 halfway
        // through the hold. The release stays at the end pitch.
        const double freq = time < t.hold && t.hold > 0 ? t.pitch * std::pow(ratio, time / t.hold) : t.to;
        double env = time < t.hold ? level(time) : (t.release > 0 ? letGo * (1 - (time - t.hold) / t.release) : 0);
        double v = 0;
        switch (t.wave) {
            case ClipTone::Wave::Sine: v = std::sin(2 * std::numbers::pi * phase); break;
            case ClipTone::Wave::Triangle: v = 4 * std::fabs(Frac(phase) - 0.5) - 1; break;
            case ClipTone::Wave::Square: v = Frac(phase) < 0.5 ? 1 : -1; break;
            case ClipTone::Wave::Saw: v = 2 * Frac(phase) - 1; break;
            case ClipTone::Wave::Noise: {
                double white = Next(noise) / 2147483648.0 - 1.0;
                // A one-pole low-pass over the white noise, with the tone's frequency as cutoff: a
                // lower pitch sounds duller. At 1000 Hz and a rate of 44100 each sample moves
                // about 0.13 of the way to the new value.
                filtered += (1 - std::exp(-cutoffStep * freq)) * (white - filtered);
                v = filtered;
                break;
            }
        }
        // Summed step by step rather than worked out from time and frequency, so the wave stays
        // continuous while the pitch glides.
        phase += freq / rate;
        buf[static_cast<size_t>(at)] += t.gain * env * v;
    }
}

}  // namespace

// Gives each line without its comment and outer blanks, as a view into text, which must outlive
// it. Start with pos and lineNo at 0; blank lines are returned too, so that lineNo stays right for
// messages.
bool NextDescriptionLine(std::string_view text, size_t& pos, int& lineNo, std::string_view& line) {
    if (pos > text.size()) return false;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(pos, end - pos);
    // One past the newline, or past the end after the last line, which makes the next call return
    // false.
    pos = end + 1;
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    return true;
}

// A letter A to G, an optional "b" for flat and one octave digit. There is no sharp sign, and "#"
// would start a comment anyway.
std::optional<double> NoteFrequency(std::string_view s) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return std::nullopt;
    int semitone = kSemitone[s[0] - 'A'];
    size_t pos = 1;
    if (s[pos] == 'b') --semitone, ++pos;
    if (pos + 1 != s.size() || s[pos] < '0' || s[pos] > '9') return std::nullopt;
    // MIDI numbering, where A4 is 69 and 440 Hz: "A4" is 12 * 5 + 9 = 69, and "Bb3" is 12 * 4 + 10
    // = 58, about 233 Hz. "Cb4" has semitone -1 and comes out as 59, the same as "B3".
    int midi = 12 * (s[pos] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<ClipDescription> ParseClipDescription(std::string_view text, std::string* error) {
    ClipDescription clip;
    bool haveLength = false;
    double beat = 0;  // seconds a beat, once a tempo is set
    int lineNo = 0;
    size_t pos = 0;
    std::string why;
    auto bad = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    // Uses the tempo read so far, so a tempo line affects just the lines after it. At tempo 120 a
    // beat is 0.5 s and "at 3" means 1.5 s. The clip's length and a tone's attack, decay and
    // release stay in seconds.
    auto time = [&](double v) { return beat > 0 ? v * beat : v; };
    std::string_view line;
    while (NextDescriptionLine(text, pos, lineNo, line)) {
        std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        const std::string_view key = w[0];
        if (key == "loop") {
            if (w.size() != 1) return bad("loop takes no value");
            clip.loop = true;
            continue;
        }
        if (key == "tone") {
            if (w.size() % 2 != 1) return bad("a tone is \"tone\" and key value pairs");
            ClipTone t;
            bool haveAt = false, haveFor = false, haveTo = false;
            double every = 0;
            int times = 1;
            for (size_t i = 1; i < w.size(); i += 2) {
                const std::string_view k = w[i], v = w[i + 1];
                if (k == "wave") {
                    static constexpr const char* kNames[] = {"sine", "triangle", "square", "saw", "noise"};
                    auto it = std::find(std::begin(kNames), std::end(kNames), v);
                    if (it == std::end(kNames)) return bad("unknown wave \"" + std::string(v) + "\"");
                    // The index becomes the enum value, so kNames must keep the order of
                    // ClipTone::Wave.
                    t.wave = static_cast<ClipTone::Wave>(it - std::begin(kNames));
                } else if (k == "pitch" || k == "to") {
                    auto hz = Pitch(v);
                    if (!hz) return bad(std::string(k) + " takes a note name or Hz up to 20000");
                    (k == "pitch" ? t.pitch : t.to) = *hz;
                    haveTo = haveTo || k == "to";
                } else {
                    auto n = Number(v);
                    const bool span = k == "at" || k == "for" || k == "every" || k == "times";
                    const double top = k == "gain" ? 10 : 60;
                    if (!n || *n < 0 || (!span && *n > top))
                        return bad(std::string(k) + " takes a number from 0" +
                                   (span ? "" : " to " + std::to_string(int(top))));
                    if (k == "times" && (*n < 1 || *n > 1000 || *n != std::floor(*n)))
                        return bad("times takes a whole number from 1 to 1000");
                    if (k == "at")
                        t.at = time(*n), haveAt = true;
                    else if (k == "every")
                        every = time(*n);
                    else if (k == "times")
                        times = static_cast<int>(*n);
                    else if (k == "for")
                        t.hold = time(*n), haveFor = true;
                    else if (k == "gain")
                        t.gain = *n;
                    else if (k == "attack")
                        t.attack = *n;
                    else if (k == "decay")
                        t.decay = *n;
                    else if (k == "release")
                        t.release = *n;
                    else
                        return bad("unknown tone key \"" + std::string(k) + "\"");
                }
            }
            if (!haveAt || !haveFor) return bad("a tone needs \"at\" and \"for\"");
            if (t.at > kMaxLength || t.hold > kMaxLength) return bad("a tone lies beyond the longest clip");
            // Done after all pairs are read, since "pitch" may come later on the line than other
            // keys. Without "to" the pitch holds still.
            if (!haveTo) t.to = t.pitch;
            // "times" is unrolled into separate tones, "every" apart: at 0.5, every 0.25, times 3
            // gives starts at 0.5, 0.75 and 1. RenderClip skips those that start past the end.
            for (int k = 0; k < times; ++k, t.at += every) clip.tones.push_back(t);
            continue;
        }
        if (w.size() != 2) return bad("\"" + std::string(key) + "\" takes one value");
        auto n = Number(w[1]);
        if (!n) return bad(std::string(key) + " takes a number");
        if (key == "length") {
            if (*n <= 0 || *n > kMaxLength) return bad("length takes seconds above 0 up to 600");
            clip.length = *n;
            haveLength = true;
        } else if (key == "rate") {
            if (*n < 8000 || *n > 96000 || *n != std::floor(*n))
                return bad("rate takes a whole number from 8000 to 96000");
            clip.rate = static_cast<int>(*n);
        } else if (key == "peak") {
            if (*n <= 0 || *n > 1) return bad("peak takes a level above 0 up to 1");
            clip.peak = *n;
        } else if (key == "tempo") {
            if (*n <= 0 || *n > 1000) return bad("tempo takes beats a minute above 0 up to 1000");
            beat = 60.0 / *n;
        } else if (key == "repeat") {
            if (*n < 0 || (*n > 0 && time(*n) < kMinRepeat) || time(*n) > kMaxLength)
                return bad("repeat takes 0 or at least a hundredth of a second");
            clip.repeat = time(*n);
        } else if (key == "seed") {
            if (*n < 0 || *n > 4294967295.0 || *n != std::floor(*n)) return bad("seed takes a whole number");
            clip.seed = static_cast<unsigned>(*n);
        } else {
            return bad("unknown key \"" + std::string(key) + "\"");
        }
    }
    if (!haveLength) {
        if (error) *error = "the clip has no length";
        return std::nullopt;
    }
    return clip;
}

SoundData RenderClip(const ClipDescription& clip) {
    SoundData out;
    out.rate = clip.rate;
    out.channels = 1;
    const long frames = std::lround(clip.length * clip.rate);
    std::vector<double> buf(static_cast<size_t>(std::max(0L, frames)), 0.0);
    // Rounded up so that a last, partial round still sounds: length 1 with repeat 0.3 gives 4
    // rounds, starting at 0, 0.3, 0.6 and 0.9.
    const int rounds = clip.repeat > 0 ? static_cast<int>(std::ceil(clip.length / clip.repeat)) : 1;
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < clip.tones.size(); ++i) {
            const ClipTone& t = clip.tones[i];
            const double start = t.at + r * clip.repeat;
            if (start >= clip.length) continue;
            // Mixing in the tone and the round gives repeated noise tones different grains instead
            // of one pattern over and over.
            uint32_t noise = (clip.seed * 2654435761u) ^ static_cast<uint32_t>(i * 40503u + r * 977u + 1);
            if (noise == 0) noise = 1;
            AddTone(clip, t, std::lround(start * clip.rate), noise, buf);
        }
    }
    double loudest = 0;
    for (double v : buf) loudest = std::max(loudest, std::fabs(v));
    // Gains thus count only relative to each other: a loudest sample of 2.5 with peak 0.5 scales
    // everything by 0.2. A silent buffer gets 0, which avoids a division by zero.
    const double scale = loudest > 0 ? clip.peak / loudest : 0;
    out.samples.resize(buf.size());
    for (size_t i = 0; i < buf.size(); ++i) out.samples[i] = static_cast<float>(buf[i] * scale);
    return out;
}

}  // namespace engine::media
