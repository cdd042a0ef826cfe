#pragma once
// The sound device (SDL2's audio): a mixer fed by SDL's audio thread, and the player that makes
// the engine's audio sources heard through it. The driver is SDL's choice, or $SDL_AUDIODRIVER
// ("dummy" takes the sound and plays it nowhere).
#include <memory>
#include <string>

#include "engine/media/audio_player.h"
#include "engine/media/mixer.h"

namespace engine::display {

class AudioDevice {
public:
    // Null, with the reason, when no device opens (no driver, no sound hardware).
    static std::unique_ptr<AudioDevice> Open(std::string* error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Once a frame, after the engine's step.
    void Update() { player_.Update(); }
    // Holds every sound while the app is in the background.
    void SetBackground(bool background) { mixer_.PauseAll(background); }

    media::Mixer& mixer() { return mixer_; }
    media::AudioPlayer& player() { return player_; }

    // SDL's callback: the mixer's frames, 32-bit floats.
    static void Fill(void* mixer, unsigned char* stream, int bytes);

private:
    AudioDevice(unsigned id, int rate, int channels);
    unsigned id_;
    media::Mixer mixer_;
    media::AudioPlayer player_;
};

}  // namespace engine::display
