// Audio clip bytes (a WAV file or a clip descriptor): anything fails with a reason or gives a
// clip whose facts a source can play with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/media/audio.h"
#include "fuzz/engine/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::media;
    auto eng = fuzzsupport::MakeEngine();
    std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    AudioClip* clip = AudioClip::FromBytes(bytes, "fuzz", &error);
    if (!clip) {
        if (error.empty()) fuzzsupport::Broken("a refused clip says why");
        return 0;
    }
    if (!std::isfinite(clip->length()) || clip->length() < 0) fuzzsupport::Broken("a clip lasts a finite time");
    if (clip->frequency() <= 0 || clip->channels() <= 0 || clip->samples() < 0)
        fuzzsupport::Broken("a clip has samples, channels and a rate");
    // A looping source on it plays a few frames without breaking.
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->Play();
    eng->RunFrames(3);
    if (!std::isfinite(source->time()) || source->time() < 0) fuzzsupport::Broken("playback time stays finite");
    return 0;
}
