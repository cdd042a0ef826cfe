/*
 * Builds clips (length, rate, channels, sample count) from WAV bytes or descriptor text, and runs
 * the playback state of sources. Load goes through the media service's cache, FromBytes picks a
 * reader by the leading bytes, and Create clamps what was read. A source is a small state machine
 * over run_: Play, PlayDelayed, Pause, UnPause and Stop switch its state at once, while Advance
 * counts down the delay, moves the time and wraps or ends the clip. The output is told after the
 * state has changed, so it can ask the source for its current time.
 */
#include "engine/media/audio.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/media/clip_synth.h"
#include "engine/media/sound_data.h"
#include "engine/resources/assets.h"

namespace engine::media {

// ---- clips ----

AudioClip* AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    auto c = std::unique_ptr<AudioClip>(new AudioClip());
    c->name = std::move(name);
    c->length_ = std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0f;
    c->frequency_ = std::max(1, frequency);
    c->channels_ = std::max(1, channels);
    // Multiplied in double and capped at the largest int, so a huge length cannot overflow the
    // cast; a part of a sample is dropped. 1.25 s at 44100 gives 55125.
    c->samples_ = static_cast<int>(std::min<double>(double(c->length_) * c->frequency_, 2147483647.0));
    return MediaService::Get().Adopt(std::move(c));
}

void AudioClip::Destroy(AudioClip* clip) {
    if (clip) MediaService::Get().Release(clip);
}

namespace {

struct ClipFacts {
    double length = 0;
    int frequency = 44100;
    int channels = 1;
    // Negative means not known: ReadDescriptor leaves it so, and FromBytes then keeps the count
    // that Create worked out.
    double frames = -1;
};

// Any format with a data chunk: the length comes from the data size.
bool ReadWav(const std::vector<uint8_t>& b, ClipFacts& out, std::string& error) {
    WavLayout w;
    if (!ReadWavLayout(b, w, &error)) return false;
    out.frames = double(w.dataBytes / w.blockAlign);
    out.frequency = static_cast<int>(std::min<uint32_t>(w.rate, 0x7fffffff));
    out.channels = static_cast<int>(w.channels);
    out.length = out.frames / w.rate;
    return true;
}

// Keys may come in any order and a repeated key takes its last value. One bad line or a missing
// length refuses the whole text.
bool ReadDescriptor(const std::vector<uint8_t>& b, ClipFacts& out, std::string& error) {
    std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
    bool haveLength = false;
    int lineNo = 0;
    size_t pos = 0;
    std::string_view line;
    auto trim = [](std::string_view s) {
        while (!s.empty() && std::strchr(" \t\r", s.front())) s.remove_prefix(1);
        return s;
    };
    while (NextDescriptionLine(text, pos, lineNo, line)) {
        if (line.empty()) continue;
        size_t gap = line.find_first_of(" \t");
        std::string_view key = line.substr(0, gap);
        // The line's ends are already trimmed, so only the gap before the value is left to strip.
        // A known key standing alone gives an empty value, which from_chars refuses below.
        std::string_view value = gap == std::string_view::npos ? std::string_view() : trim(line.substr(gap));
        auto bad = [&](const std::string& what) {
            error = "clip descriptor line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (key == "length") {
            float v = 0;
            auto r = std::from_chars(value.data(), value.data() + value.size(), v);
            // from_chars stops at the first character it cannot use, so the end pointer must reach
            // the end of the value: "1.25s" is refused, not read as 1.25.
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || !std::isfinite(v) || v < 0)
                return bad("length takes seconds (0 or more)");
            out.length = v;
            haveLength = true;
        } else if (key == "frequency" || key == "channels") {
            int v = 0;
            auto r = std::from_chars(value.data(), value.data() + value.size(), v);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || v < 1)
                return bad(std::string(key) + " takes a whole number above 0");
            (key == "frequency" ? out.frequency : out.channels) = v;
        } else {
            return bad("unknown key \"" + std::string(key) + "\"");
        }
    }
    if (!haveLength) {
        error = "clip descriptor has no length";
        return false;
    }
    return true;
}

}  // namespace

AudioClip* AudioClip::FromBytes(const std::vector<uint8_t>& bytes, std::string name, std::string* error) {
    ClipFacts facts;
    std::string why;
    bool ok = bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0 ? ReadWav(bytes, facts, why)
                                                                             : ReadDescriptor(bytes, facts, why);
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    AudioClip* c = Create(std::move(name), static_cast<float>(facts.length), facts.frequency, facts.channels);
    // Create counts from a length rounded to float, which can be off for a long file, so the frame
    // count of a WAV replaces it.
    if (facts.frames >= 0) c->samples_ = static_cast<int>(std::min(facts.frames, 2147483647.0));
    return c;
}

AudioClip* AudioClip::Load(std::string_view path) {
    std::string key = "audio:" + std::string(path);
    auto& media = MediaService::Get();
    if (auto* c = dynamic_cast<AudioClip*>(media.Cached(key))) return c;
    auto bytes = Assets::LoadBytes(path);
    // A failure is not cached: the next Load of this path reads and logs again.
    if (!bytes) {
        Log::Warning("audio clip " + std::string(path) + " not found");
        return nullptr;
    }
    std::string name(path);
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    std::string error;
    AudioClip* c = FromBytes(*bytes, name, &error);
    if (!c) {
        Log::Error("audio clip " + std::string(path) + ": " + error);
        return nullptr;
    }
    c->samplesPath = std::string(path);
    media.Cache(key, c);
    return c;
}

// ---- sources ----

void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? Mathf::Clamp01(v) : volume_; }

// Zero is accepted: Advance then adds nothing to the time, so a clip with a length never reaches
// its end.
void AudioSource::SetPitch(float p) { pitch_ = std::isfinite(p) ? Mathf::Clamp(p, -3.0f, 3.0f) : pitch_; }

void AudioSource::SetTime(float t) {
    float len = clip ? clip->length() : 0.0f;
    run_.time = std::isfinite(t) ? Mathf::Clamp(t, 0.0f, len) : 0.0f;
}

// A refusal leaves run_ untouched, so a paused or waiting source stays as it was.
bool AudioSource::CanPlay(const char* what) {
    if (!clip) return false;
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning(std::string("AudioSource.") + what + ": the source on " +
                     (gameObject() ? gameObject()->name : std::string()) + " is disabled or inactive");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // A paused source goes on from where it stands; any other starts over.
    const bool resumed = Sounding() && run_.state == State::Paused;
    if (run_.state != State::Paused) run_.time = 0;
    run_.state = State::Playing;
    // A source paused during its delay loses the rest of the wait here. It was not sounding, so
    // the output gets Started, not Paused.
    run_.delayLeft = 0;
    if (output) resumed ? output->Paused(*this, false) : output->Started(*this);
}

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay("PlayDelayed")) return;
    // Taken before the state changes, as Sounding reads run_. A clip that sounds must fall silent
    // for the wait; without a delay Started is enough, since it replaces what sounded.
    const bool sounding = Sounding();
    run_.time = 0;
    run_.delayLeft = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
    run_.state = run_.delayLeft > 0 ? State::Waiting : State::Playing;
    if (!output) return;
    if (run_.state == State::Playing)
        output->Started(*this);
    else if (sounding)
        output->Stopped(*this);
}

void AudioSource::Stop() {
    // A waiting or stopped source was not heard, so the output has nothing to silence and a second
    // Stop tells it nothing.
    const bool sounding = Sounding();
    run_.state = State::Stopped;
    run_.time = 0;
    run_.delayLeft = 0;
    if (sounding && output) output->Stopped(*this);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Tells UnPause whether to go back to the wait or to the clip. delayLeft and time keep their
    // values, as Advance passes over a paused source.
    run_.pausedFrom = run_.state;
    run_.state = State::Paused;
    if (run_.pausedFrom == State::Playing && output) output->Paused(*this, true);
}

void AudioSource::UnPause() {
    if (run_.state != State::Paused) return;
    run_.state = run_.pausedFrom;
    if (run_.state == State::Playing && output) output->Paused(*this, false);
}

void AudioSource::OnActivate() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

void AudioSource::Advance(float, float unscaledDt) {
    float step = unscaledDt;
    if (step <= 0) return;
    if (run_.state == State::Waiting) {
        float used = std::min(run_.delayLeft, step);
        run_.delayLeft -= used;
        // The rest of the step goes into the clip: with 0.01 s left to wait and a step of 0.016,
        // the clip starts and moves on by 0.006 s (at pitch 1) in the same call.
        step -= used;
        if (run_.delayLeft > 0) return;
        run_.state = State::Playing;
        // Told before the time moves on, so the output begins where the source stood during the
        // wait.
        if (output) output->Started(*this);
    }
    if (run_.state != State::Playing) return;
    if (!clip) {
        Stop();
        return;
    }
    float len = clip->length();
    run_.time += step * std::fabs(pitch_);
    if (run_.time < len) return;
    // fmod keeps the overshoot: 2.5 s in a clip of 1 s goes on at 0.5. A looping clip of zero
    // length must not get there, as fmod by 0 gives NaN; it stops instead.
    if (loop && len > 0)
        run_.time = std::fmod(run_.time, len);
    else
        Stop();
}

}  // namespace engine::media
