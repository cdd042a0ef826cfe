// The sound's cost: one device callback's worth of frames (1024 at 48000 a second, about 21 ms of
// sound) mixed from a looping track and a number of effects resampled from 22050 a second, and the
// render of the longest sample clip from its description, as the build does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/clip_synth.h"
#include "engine/media/mixer.h"
#include "engine/resources/assets.h"

namespace {

using engine::media::AudioGroup;
using engine::media::Mixer;
using engine::media::SoundData;

void BM_MixerCallback(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    auto sound = std::make_shared<SoundData>();
    sound->rate = 22050;
    sound->samples.resize(22050 * 10);
    for (size_t i = 0; i < sound->samples.size(); ++i) sound->samples[i] = static_cast<float>(i % 200) / 400.0f;
    Mixer mixer(48000, 2);
    mixer.Play({sound, AudioGroup::Music, 0.8f, 1, true});
    for (int i = 0; i < effects; ++i) mixer.Play({sound, AudioGroup::Effects, 0.5f, 0.7f + 0.1f * i, true});
    std::vector<float> out(1024 * 2);
    mixer.Render(out.data(), 1024);
    if (mixer.sounding() != effects + 1) return state.SkipWithError("not every voice sounds");
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    if (mixer.sounding() != effects + 1) state.SkipWithError("voices ended while measured");
}
BENCHMARK(BM_MixerCallback)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_RenderLongestClip(benchmark::State& state) {
    engine::EngineOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "bb-bench-sound").string();
    engine::Engine eng(std::move(o));
    auto text = engine::Assets::LoadText("sound_clips/bgm_game");
    if (!text) return state.SkipWithError("no description of bgm_game");
    auto clip = engine::media::ParseClipDescription(*text, nullptr);
    if (!clip) return state.SkipWithError("the description of bgm_game does not read");
    for (auto _ : state) {
        SoundData s = engine::media::RenderClip(*clip);
        if (s.frames() != 120 * 22050) return state.SkipWithError("not the whole track");
        benchmark::DoNotOptimize(s.samples.data());
    }
}
BENCHMARK(BM_RenderLongestClip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
