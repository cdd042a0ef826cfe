#pragma once
// The sound mixer: voices of decoded sound, each with its volume, pitch and loop, summed into the
// device's frames. The main thread posts requests (play, stop, set, pause); the device's audio
// thread takes them at the start of each Render and alone owns the voices, so the two share only
// the request queue.
//
// Music voices come in and go out over kCrossFade seconds, so a track that replaces another fades
// across it; effects start at once and stop over kStopFade, short enough to sound immediate and
// long enough not to click. Volume and pitch changes glide over kGlide.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/media/audio_group.h"
#include "engine/media/sound_data.h"

namespace engine::media {

struct VoiceStart {
    std::shared_ptr<const SoundData> sound;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;  // playback runs at |pitch|
    bool loop = false;
    double offset = 0;  // seconds into the sound
};

class Mixer {
public:
    static constexpr double kCrossFade = 1.0;
    static constexpr double kStopFade = 0.005;
    static constexpr double kGlide = 0.01;

    Mixer(int rate, int channels);

    // ---- main thread ----
    // The new voice's number (from 1), or 0 for a start without sound.
    int Play(VoiceStart start);
    void Stop(int voice);
    void Set(int voice, float volume, float pitch);
    void Pause(int voice, bool paused);
    // Holds every voice where it is and renders silence, as while the app is in the background.
    void PauseAll(bool paused);

    // ---- audio thread ----
    // Fills `frames` interleaved frames of the device's channels, within -1..1.
    void Render(float* out, int frames);

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // Any thread: voices sounding after the last Render, and frames rendered so far.
    int sounding() const { return sounding_.load(); }
    int64_t rendered() const { return rendered_.load(); }

private:
    struct Request {
        enum class Kind { Play, Stop, Set, Pause, PauseAll } kind;
        int voice = 0;
        VoiceStart start;
        bool flag = false;
    };
    struct Voice {
        int id = 0;
        std::shared_ptr<const SoundData> sound;
        AudioGroup group = AudioGroup::Effects;
        double pos = 0;  // frames of the sound
        double step = 1;
        double stepTarget = 1;
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        double gain = 1, gainTarget = 1;
        double fade = 1, fadeStep = 0;  // per device frame
    };
    void Post(Request r);
    void Apply(Request& r);
    Voice* Find(int id);
    double StepFor(const SoundData& s, float pitch) const;
    double FramesOf(double seconds) const { return seconds * rate_; }
    // Adds one voice into out; false once it has ended.
    bool Mix(Voice& v, float* out, int frames);

    const int rate_;
    const int channels_;
    int nextId_ = 1;  // main thread

    std::mutex mutex_;
    std::vector<Request> pending_;  // under mutex_

    // audio thread only
    std::vector<Request> taken_;
    std::vector<Voice> voices_;
    bool allPaused_ = false;

    std::atomic<int> sounding_{0};
    std::atomic<int64_t> rendered_{0};
};

}  // namespace engine::media
