#include "engine/display/audio_device.h"

#include <SDL.h>

namespace engine::display {

namespace {
constexpr int kRate = 48000;
constexpr int kChannels = 2;
}  // namespace

AudioDevice::AudioDevice(unsigned id, int rate, int channels) : id_(id), mixer_(rate, channels), player_(mixer_) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string* error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // The mixer stands before the device opens: SDL converts to the hardware's own format, so the
    // callback always gets the format asked for.
    std::unique_ptr<AudioDevice> device(new AudioDevice(0, kRate, kChannels));
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &AudioDevice::Fill;
    want.userdata = &device->mixer_;
    SDL_AudioSpec have{};
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->id_ == 0) {
        if (error) *error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;  // the destructor quits the subsystem
    }
    device->player_.Attach();
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so the mixer outlives every use of it.
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    player_.Detach();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* mixer, unsigned char* stream, int bytes) {
    auto* m = static_cast<media::Mixer*>(mixer);
    const int frames = bytes / static_cast<int>(sizeof(float) * static_cast<size_t>(m->channels()));
    m->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::display
