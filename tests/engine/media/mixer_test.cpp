// The mixer as the device's callback sees it: requests posted, then frames rendered and read back.
// The device runs at 1000 frames a second, the sounds at the same rate, so a frame is a sample.
#include "engine/media/mixer.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::media::AudioGroup;
using engine::media::Mixer;
using engine::media::SoundData;
using engine::media::VoiceStart;

// Both the mixer and, by default, the sounds take this rate, so at pitch 1 no interpolation blurs
// the levels the cases expect.
constexpr int kRate = 1000;

// A rising ramp, sample i = i / 1000: the output tells how far the voice has gone.
std::shared_ptr<const SoundData> Ramp(int frames) {
    // With a loop, the last level tells the wrap too: 150 frames over a ramp of 100 end on sample
    // 49, which reads 0.049.
    auto s = std::make_shared<SoundData>();
    s->rate = kRate;
    for (int i = 0; i < frames; ++i) s->samples.push_back(i / 1000.0f);
    return s;
}

// A steady level.
std::shared_ptr<const SoundData> Level(float v, int frames, int rate = kRate) {
    auto s = std::make_shared<SoundData>();
    s->rate = rate;
    s->samples.assign(static_cast<size_t>(frames), v);
    return s;
}

enum class Op { Play, Stop, Volume, Pitch, Pause, Resume, Hold, Release, Render };

// Play, On and Render below fill this by position, so the order of the fields has to match theirs.
struct Step {
    Op op;
    // The mixer's own id is looked up from this with at(), which throws if no such voice has been
    // played yet in the case.
    int voice = 0;  // index into the case's voices, in the order they were played
    VoiceStart start{};
    float value = 0;
    // Render: frames, the left channel at the first and the last of them, voices sounding after.
    int frames = 0;
    float first = 0, last = 0;
    int sounding = 0;
};

// Here loop comes before volume and pitch, in VoiceStart after them, so the braces below reorder
// the arguments.
Step Play(std::shared_ptr<const SoundData> s, AudioGroup group = AudioGroup::Effects, bool loop = false,
          float volume = 1, float pitch = 1) {
    return {Op::Play, 0, VoiceStart{std::move(s), group, volume, pitch, loop, 0}};
}
// Hold and Release act on the whole mixer and ignore the voice index; value counts for Volume and
// Pitch alone.
Step On(Op op, int voice, float value = 0) { return {op, voice, {}, value}; }
Step Render(int frames, float first, float last, int sounding) {
    return {Op::Render, 0, {}, 0, frames, first, last, sounding};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class MixerRequests : public testing::TestWithParam<Case> {};

// A fresh mixer for each case keeps ids and fades from carrying over. Within a case the steps run
// in order, and a request is judged by what the next Render puts out.
TEST_P(MixerRequests, ReachTheCallbackAsTheyShould) {
    Mixer mixer(kRate, 2);
    std::vector<int> voices;
    int block = 0;
    for (const Step& s : GetParam().steps) {
        switch (s.op) {
            // Ids stay in the list after their voices have ended, so a case can send requests to a
            // dead voice and check that a newer one is left alone.
            case Op::Play: voices.push_back(mixer.Play(s.start)); break;
            // An effect at 0.5 loses a fifth of its level each frame: 0.4 on the first frame after
            // the stop, 0 on the fifth, and then it no longer counts as sounding.
            case Op::Stop: mixer.Stop(voices.at(s.voice)); break;
            // Set takes volume and pitch together, so this step also puts the pitch at 1. Gliding
            // from 0.5 to 0, the next frame reads 0.45 and the tenth 0.
            case Op::Volume: mixer.Set(voices.at(s.voice), s.value, 1); break;
            case Op::Pitch: mixer.Set(voices.at(s.voice), 1, s.value); break;
            case Op::Pause: mixer.Pause(voices.at(s.voice), true); break;
            case Op::Resume: mixer.Pause(voices.at(s.voice), false); break;
            // Two ramps held after sample 9 and a third played during the hold give 0.010 + 0.010
            // + 0 = 0.020 on the first frame after the release.
            case Op::Hold: mixer.PauseAll(true); break;
            case Op::Release: mixer.PauseAll(false); break;
            case Op::Render: {
                // No expected level comes near 99, so a first or last frame that Render left
                // unwritten fails the checks below.
                std::vector<float> out(static_cast<size_t>(s.frames) * 2, 99.0f);
                mixer.Render(out.data(), s.frames);
                ++block;
                // Samples are interleaved, left then right. A mismatch ends the case here, as
                // ASSERT returns from the test body.
                for (int f = 0; f < s.frames; ++f)
                    ASSERT_EQ(out[2 * f], out[2 * f + 1]) << "block " << block << " frame " << f << ": both channels";
                EXPECT_NEAR(out.front(), s.first, 1e-4) << "block " << block << " first frame";
                EXPECT_NEAR(out[2 * (s.frames - 1)], s.last, 1e-4) << "block " << block << " last frame";
                // Paused and held voices still count, ended ones don't. The cross-fade case
                // renders 999 of the fade's 1000 frames to find both tracks sounding, then a few
                // more to find one.
                EXPECT_EQ(mixer.sounding(), s.sounding) << "block " << block;
                break;
            }
        }
    }
}

// Fades count device frames: a stop of an effect takes 5, a volume change 10, a track 1000.
INSTANTIATE_TEST_SUITE_P(
    Mixer, MixerRequests,
    testing::Values(
        Case{"PlayRunsToTheEndAndEnds", {Play(Ramp(100)), Render(60, 0, 0.059f, 1), Render(60, 0.060f, 0, 0)}},
        Case{"PlayWhilePlayingAddsAVoice",
             {Play(Level(0.25f, 100)), Render(10, 0.25f, 0.25f, 1), Play(Level(0.25f, 100)), Render(10, 0.5f, 0.5f, 2),
              Render(85, 0.5f, 0.25f, 1)}},
        Case{"ASumBeyondFullScaleIsClipped",
             {Play(Level(0.75f, 50)), Play(Level(0.75f, 50)), Render(10, 1.0f, 1.0f, 2)}},
        Case{"LoopGoesRoundFromTheStart",
             {Play(Ramp(100), AudioGroup::Effects, true), Render(150, 0, 0.049f, 1), Render(100, 0.050f, 0.049f, 1)}},
        Case{"StopFadesAnEffectOutAtOnce",
             {Play(Level(0.5f, 1000)), Render(10, 0.5f, 0.5f, 1), On(Op::Stop, 0), Render(10, 0.4f, 0, 0)}},
        Case{"VolumeZeroGlidesToSilenceAndKeepsTheVoice",
             {Play(Level(0.5f, 1000)), Render(10, 0.5f, 0.5f, 1), On(Op::Volume, 0, 0), Render(20, 0.45f, 0, 1),
              On(Op::Volume, 0, 1), Render(20, 0.05f, 0.5f, 1)}},
        Case{"PlayedAtVolumeZeroIsSilentFromItsFirstFrame",
             {Play(Level(0.5f, 100), AudioGroup::Effects, false, 0), Render(10, 0, 0, 1)}},
        Case{"PitchTwoRunsTwiceAsFast",
             {Play(Ramp(100), AudioGroup::Effects, false, 1, 2), Render(20, 0, 0.038f, 1), Render(35, 0.040f, 0, 0)}},
        Case{"PauseHoldsTheVoiceWhereItIs",
             {Play(Ramp(100)), Render(10, 0, 0.009f, 1), On(Op::Pause, 0), Render(10, 0, 0, 1), On(Op::Resume, 0),
              Render(10, 0.010f, 0.019f, 1)}},
        Case{"HoldingEverythingIsSilentAndLosesNothing",
             {Play(Ramp(100)), Play(Ramp(100), AudioGroup::Effects, true), Render(10, 0, 0.018f, 2), On(Op::Hold, 0),
              Play(Ramp(100)), Render(50, 0, 0, 3), On(Op::Release, 0), Render(1, 0.020f, 0.020f, 3)}},
        Case{"ATrackFadesInOverTheCrossFade",
             {Play(Level(0.5f, 5000), AudioGroup::Music, true), Render(1000, 0.0005f, 0.5f, 1),
              Render(10, 0.5f, 0.5f, 1)}},
        // The old track gives way over the same second the new one comes in: the level holds.
        Case{"ANewTrackCrossFadesWithTheOld",
             {Play(Level(0.5f, 5000), AudioGroup::Music, true), Render(1000, 0.0005f, 0.5f, 1), On(Op::Stop, 0),
              Play(Level(0.5f, 5000), AudioGroup::Music, true), Render(999, 0.5f, 0.5f, 2), Render(10, 0.5f, 0.5f, 1)}},
        Case{"RequestsForEndedVoicesChangeNothing",
             {Play(Level(0.5f, 10)), Render(20, 0.5f, 0, 0), On(Op::Stop, 0), On(Op::Volume, 0, 0.2f), On(Op::Pause, 0),
              Play(Level(0.5f, 10)), Render(5, 0.5f, 0.5f, 1)}}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Mixer, ASoundAtAnotherRateIsResampled) {
    Mixer mixer(kRate, 1);
    // 500 frames a second: each sound frame lasts two device frames, halfway points interpolated.
    auto s = std::make_shared<SoundData>();
    // Half the device's rate moves the voice by 0.5 sound frames per device frame, so it reads
    // positions 0, 0.5, 1 and so on up to 3.5.
    s->rate = 500;
    s->samples = {0.0f, 0.2f, 0.4f, 0.6f};
    mixer.Play({s});
    std::vector<float> out(8);
    mixer.Render(out.data(), 8);
    // The last value lies at position 3.5, halfway between the final sample 0.6 and the silence
    // after it, hence 0.3.
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
}

TEST(Mixer, StereoSoundsKeepTheirSidesOrAreFoldedForOneChannel) {
    auto s = std::make_shared<SoundData>();
    s->rate = kRate;
    s->channels = 2;
    // Two frames of left 0.2 and right -0.6. Folded to one channel they give the mean, (0.2 - 0.6)
    // / 2 = -0.2; a plain sum would give -0.4.
    s->samples = {0.2f, -0.6f, 0.2f, -0.6f};
    Mixer stereo(kRate, 2), mono(kRate, 1);
    stereo.Play({s});
    mono.Play({s});
    std::vector<float> two(2), one(1);
    stereo.Render(two.data(), 1);
    mono.Render(one.data(), 1);
    EXPECT_NEAR(two[0], 0.2f, 1e-6);
    EXPECT_NEAR(two[1], -0.6f, 1e-6);
    EXPECT_NEAR(one[0], -0.2f, 1e-6);
}

// An id of 0 means that no voice was made, both for a start without a sound and for a sound
// without samples.
TEST(Mixer, NothingToPlayGivesNoVoice) {
    Mixer mixer(kRate, 2);
    EXPECT_EQ(mixer.Play({}), 0);
    EXPECT_EQ(mixer.Play({std::make_shared<SoundData>()}), 0) << "no frames";
    // Filled with ones so that the zeros below prove Render writes silence itself instead of
    // leaving the buffer alone.
    std::vector<float> out(20, 1.0f);
    mixer.Render(out.data(), 10);
    for (float v : out) EXPECT_EQ(v, 0.0f);
    // Frames are counted, not samples: 20 floats in stereo are 10 frames, and silent ones count as
    // well.
    EXPECT_EQ(mixer.rendered(), 10);
}

}  // namespace
