// Clips made from text: what the descriptions mean, the samples they give, and the WAV codec.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/clip_synth.h"
#include "engine/media/sound_data.h"

namespace {

using engine::media::ClipDescription;
using engine::media::DecodeWav;
using engine::media::EncodeWav;
using engine::media::NoteFrequency;
using engine::media::ParseClipDescription;
using engine::media::RenderClip;
using engine::media::SoundData;

// A text that does not parse fails the test here with its reason; the empty description returned
// then lets the caller run on without reading an empty optional.
ClipDescription Parse(const std::string& text) {
    std::string error;
    auto clip = ParseClipDescription(text, &error);
    EXPECT_TRUE(clip) << error << "\n" << text;
    return clip ? *clip : ClipDescription{};
}

// The samples start after the 44 byte header and take 2 bytes each, so i counts samples from the
// first one.
int16_t SampleAt(const std::vector<uint8_t>& wav, size_t i) {
    int16_t v;
    std::memcpy(&v, wav.data() + 44 + 2 * i, 2);
    return v;
}

struct BadCase {
    const char* name;
    const char* text;
    const char* error;
};

class BadDescription : public testing::TestWithParam<BadCase> {};

// The message is compared whole, so the line number is checked along with the words.
TEST_P(BadDescription, IsRefusedWithItsLine) {
    std::string error;
    EXPECT_FALSE(ParseClipDescription(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().error);
}

// A missing length is a fault of the whole text and carries no line number; the others name the
// line they stand on. Several values sit just past a limit, such as 601 against 600 or gain 11
// against 10. In "F#4" the # starts a comment, so the pitch that remains is "F", which has no
// octave and is no note name.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadDescription,
    testing::Values(
        BadCase{"NoLength", "rate 8000\n", "the clip has no length"},
        BadCase{"ZeroLength", "length 0\n", "line 1: length takes seconds above 0 up to 600"},
        BadCase{"HugeLength", "length 601\n", "line 1: length takes seconds above 0 up to 600"},
        BadCase{"TextLength", "length long\n", "line 1: length takes a number"},
        BadCase{"FractionalRate", "length 1\nrate 22050.5\n", "line 2: rate takes a whole number from 8000 to 96000"},
        BadCase{"LoudPeak", "length 1\npeak 1.5\n", "line 2: peak takes a level above 0 up to 1"},
        BadCase{"UnknownKey", "length 1\nvolume 3\n", "line 2: unknown key \"volume\""},
        BadCase{"ToneWithoutFor", "length 1\ntone at 0\n", "line 2: a tone needs \"at\" and \"for\""},
        BadCase{"ToneOddPairs", "length 1\ntone at 0 for\n", "line 2: a tone is \"tone\" and key value pairs"},
        BadCase{"UnknownWave", "length 1\ntone at 0 for 1 wave organ\n", "line 2: unknown wave \"organ\""},
        BadCase{"SharpIsAComment", "length 1\ntone at 0 for 1 pitch F#4\n",
                "line 2: pitch takes a note name or Hz up to 20000"},
        BadCase{"NegativeStart", "length 1\ntone at -1 for 1\n", "line 2: at takes a number from 0"},
        BadCase{"TooMuchGain", "length 1\ntone at 0 for 1 gain 11\n", "line 2: gain takes a number from 0 to 10"},
        BadCase{"ZeroTimes", "length 1\ntone at 0 for 1 times 0\n",
                "line 2: times takes a whole number from 1 to 1000"},
        BadCase{"TinyRepeat", "length 1\nrepeat 0.001\n", "line 2: repeat takes 0 or at least a hundredth of a second"},
        BadCase{"LoopWithValue", "length 1\nloop yes\n", "line 2: loop takes no value"}),
    [](const testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

TEST(NoteFrequency, NamesMapToTheEqualTemperedScale) {
    struct Case {
        const char* name;
        double hz;
    };
    // Each semitone is a factor of 2^(1/12) from A4 at 440 Hz. C4 lies nine below, 440 * 2^(-9/12)
    // = 261.6256, and Eb5 six above, 622.2540.
    for (const Case& c : {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.6256}, Case{"Bb3", 233.0819},
                          Case{"Eb5", 622.2540}, Case{"C0", 16.3516}})
        EXPECT_NEAR(*NoteFrequency(c.name), c.hz, 1e-3) << c.name;
    // A name needs a capital letter from A to G, an optional flat and one octave digit: "Ab" lacks
    // the digit, "A44" has one too many.
    for (const char* bad : {"H4", "A", "A44", "a4", "Ab", "#4", ""}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

// A square wave of a quarter of the rate: four frames up, four down, brought to the peak exactly.
TEST(RenderClip, GivesTheSamplesItsDescriptionNames) {
    // 0.002 s at 8000 frames a second is 16 frames, and a pitch of 1000 Hz gives a period of 8
    // frames, so the clip holds two periods.
    const auto clip = Parse("length 0.002\nrate 8000\npeak 0.5\ntone at 0 for 1 wave square pitch 1000\n");
    const std::vector<uint8_t> wav = EncodeWav(RenderClip(clip));
    ASSERT_EQ(wav.size(), 44u + 16 * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The peak of 0.5 times 32767 is 16383.5, which rounds away from zero to 16384 on both sides.
    const int16_t expected[16] = {16384, 16384, 16384, 16384, -16384, -16384, -16384, -16384,
                                  16384, 16384, 16384, 16384, -16384, -16384, -16384, -16384};
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(SampleAt(wav, i), expected[i]) << i;
}

TEST(RenderClip, TheSameDescriptionGivesTheSameBytes) {
    const std::string text =
        "length 0.5\nseed 9\ntone at 0 for 0.2 wave noise pitch 400 to 5000 attack 0.05 release 0.2\n"
        "tone at 0.1 for 0.1 wave sine pitch C6 to E6 decay 0.1 release 0.1\n";
    const std::vector<uint8_t> first = EncodeWav(RenderClip(Parse(text)));
    EXPECT_EQ(first, EncodeWav(RenderClip(Parse(text))));
    // The added line overrides the seed 9 in the text, as the later of two seed lines counts. The
    // equal renders above mean that the noise may depend on nothing but the description.
    EXPECT_NE(first, EncodeWav(RenderClip(Parse(text + "seed 10\n")))) << "the seed picks the noise";
}

TEST(RenderClip, LengthIsExactAndThePeakIsTheOneAskedFor) {
    struct Case {
        double length;
        int rate;
        double peak;
        int frames;
    };
    // Frames are length times rate as a whole number: 0.35 * 22050 is about 7717.5 and gives 7717.
    // The tone asks for 5 s, more than each clip holds, so it must be cut without adding frames.
    // The loudest sample is scaled to the peak whatever level the tone had.
    for (const Case& c : {Case{0.35, 22050, 0.7, 7717}, Case{1.0, 8000, 0.3, 8000}, Case{0.15, 44100, 1.0, 6615}}) {
        ClipDescription clip =
            Parse("length " + std::to_string(c.length) + "\nrate " + std::to_string(c.rate) + "\npeak " +
                  std::to_string(c.peak) + "\ntone at 0 for 5 wave triangle pitch 300 decay 0.2\n");
        const SoundData s = RenderClip(clip);
        ASSERT_EQ(s.frames(), c.frames) << c.length;
        float loudest = 0;
        for (float v : s.samples) loudest = std::max(loudest, std::fabs(v));
        EXPECT_NEAR(loudest, c.peak, 1e-6) << c.length;
    }
    // No tone: silence, never a division by zero.
    const SoundData silent = RenderClip(Parse("length 0.1\n"));
    for (float v : silent.samples) ASSERT_EQ(v, 0.0f);
}

TEST(RenderClip, EnvelopeRisesHoldsAndReleasesToSilence) {
    // 1000 frames a second: attack over 10 frames, held to frame 50, released over 20.
    const SoundData s =
        RenderClip(Parse("length 0.1\nrate 8000\npeak 1\n"
                         "tone at 0.01 for 0.05 wave square pitch 100 attack 0.01 release 0.02\n"));
    // A full square wave has the same size throughout, so taking away the sign leaves the
    // envelope. At 8000 frames a second the tone starts at frame 80, is full at 160, holds to 480
    // and is silent from 640; 0.015 s is frame 120, half way up. lround keeps a product just under
    // a whole number from landing one frame early.
    auto at = [&](double seconds) { return std::fabs(s.samples[static_cast<size_t>(std::lround(seconds * 8000))]); };
    EXPECT_EQ(at(0.005), 0.0f) << "before its start";
    EXPECT_NEAR(at(0.015), 0.5f, 1e-3) << "half way up";
    EXPECT_NEAR(at(0.04), 1.0f, 1e-6) << "held";
    EXPECT_NEAR(at(0.07), 0.5f, 1e-3) << "half way down";
    EXPECT_EQ(at(0.085), 0.0f) << "after its release";
}

TEST(RenderClip, TempoRepeatAndTimesPlaceTonesOnTheBeat) {
    // 120 beats a minute: a beat is half a second. A click at beat 1, twice, a beat apart, and
    // the whole pattern again every 4 beats.
    const SoundData s =
        RenderClip(Parse("length 4\nrate 8000\ntempo 120\nrepeat 4\n"
                         "tone at 1 for 0.02 wave square pitch 1000 times 2 every 1\n"));
    // Beat 1 is at 0.5 s and its second click at 1.0 s. The pattern returns after 4 beats, or 2 s,
    // giving 2.5 and 3.0; the next would start at 4.5 s, past the end.
    std::vector<double> starts;
    // A start is a sound after a silent frame. This works because a square wave jumps between its
    // two levels and never rests at zero within a click.
    for (int i = 0; i < s.frames(); ++i)
        if (s.samples[i] != 0 && (i == 0 || s.samples[i - 1] == 0)) starts.push_back(i / 8000.0);
    EXPECT_EQ(starts, (std::vector<double>{0.5, 1.0, 2.5, 3.0}));
}

TEST(RenderClip, ALoopingClipCarriesItsTailToTheStart) {
    // The tone is held to 0.95 s and its release ends at 1.15 s, so 0.15 s of it lies past the end
    // of the clip.
    const std::string body = "length 1\nrate 8000\ntone at 0.9 for 0.05 wave square pitch 500 release 0.2\n";
    const SoundData once = RenderClip(Parse(body));
    const SoundData looped = RenderClip(Parse(body + "loop\n"));
    // The release runs to 1.15 s: without the loop it is cut at the end, with it it sounds at 0.1 s.
    EXPECT_EQ(once.samples[400], 0.0f);
    // Frame 400 is 0.05 s, where the tail from 1.05 s lands once wrapped. The tail is over by
    // frame 1200, so frame 1500 is silent.
    EXPECT_NE(looped.samples[400], 0.0f);
    EXPECT_EQ(looped.samples[1500], 0.0f) << "and is silent again after its release";
}

TEST(WavCodec, RoundTripsWithinTwoStepsOfSixteenBits) {
    SoundData s;
    s.rate = 11025;
    s.channels = 2;
    // Odd and even samples belong to different channels and get different sizes and signs, so
    // swapped or mixed channels would show.
    for (int i = 0; i < 200; ++i) s.samples.push_back(static_cast<float>(std::sin(i * 0.1)) * (i % 2 ? 1 : -0.5f));
    // These two fill one last stereo frame, which keeps the number of samples even.
    s.samples.push_back(3.0f);  // beyond full scale: clipped
    s.samples.push_back(-3.0f);
    std::string error;
    auto back = DecodeWav(EncodeWav(s), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rate, 11025);
    EXPECT_EQ(back->channels, 2);
    ASSERT_EQ(back->samples.size(), s.samples.size());
    // Written at 32767 to full scale, read back at 32768: within two steps.
    for (size_t i = 0; i < 200; ++i) EXPECT_NEAR(back->samples[i], s.samples[i], 2.0 / 32767) << i;
    // Full scale comes back as 32767 / 32768, just under 1, which the tolerance allows for.
    EXPECT_NEAR(back->samples[200], 1.0f, 1e-4);
    EXPECT_NEAR(back->samples[201], -1.0f, 1e-4);
}

// A WAV of one format, written by hand.
std::vector<uint8_t> Wav(uint16_t format, uint16_t bits, const std::vector<uint8_t>& data, uint16_t channels = 1) {
    std::vector<uint8_t> b;
    // Appends the lowest n bytes of v, low byte first, so one helper writes both the 2 and the 4
    // byte fields.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size stays 0 in these files, and the tests expect them to be read all the same, so
    // the decoder must go by the chunks themselves.
    put(0, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(8000, 4);
    put(8000u * channels * bits / 8, 4);
    // The block size follows from the arguments, so passing 0 channels also makes it 0, as one of
    // the refused cases needs.
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(WavCodec, ReadsEveryPcmWidthAndFloats) {
    struct Case {
        const char* name;
        uint16_t format, bits;
        std::vector<uint8_t> data;
        std::vector<float> samples;
    };
    const float half = 0.5f;
    uint8_t f[4];
    // The float's own bytes are copied, so the case holds the exact bit pattern of 0.5.
    std::memcpy(f, &half, 4);
    // 8 bit samples are unsigned around 128: 192 gives 64 / 128 = 0.5. The wider ones are signed
    // with the low byte first: 00 80 is -32768, or -1, and 00 00 C0 is -4194304 / 8388608 = -0.5,
    // which needs the sign carried up from the third byte.
    const Case cases[] = {
        {"8 bit", 1, 8, {0, 128, 192}, {-1.0f, 0.0f, 0.5f}},
        {"16 bit", 1, 16, {0x00, 0x80, 0x00, 0x40}, {-1.0f, 0.5f}},
        {"24 bit", 1, 24, {0x00, 0x00, 0xC0, 0xFF, 0xFF, 0x7F}, {-0.5f, 8388607.0f / 8388608.0f}},
        {"32 bit", 1, 32, {0x00, 0x00, 0x00, 0x40}, {0.5f}},
        {"float", 3, 32, {f[0], f[1], f[2], f[3]}, {0.5f}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = DecodeWav(Wav(c.format, c.bits, c.data), &error);
        ASSERT_TRUE(s) << c.name << ": " << error;
        // Exact comparison works because each width is divided by a power of two and these results
        // fit a float without rounding.
        EXPECT_EQ(s->samples, c.samples) << c.name;
    }
}

TEST(WavCodec, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    std::vector<uint8_t> noData = Wav(1, 16, {});
    noData.resize(noData.size() - 8);
    // The second argument of Wav is the bits in a sample: 12 is no width the decoder takes for
    // PCM, and 64 is refused for floats although the format itself is known.
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
        {Wav(2, 16, {0, 0}), "WAV samples are neither PCM nor float"},
        {Wav(1, 12, {0, 0}), "WAV sample size is not one this reads"},
        {Wav(3, 64, {0, 0}), "WAV sample size is not one this reads"},
        {Wav(1, 16, {0, 0}, 0), "WAV format chunk has zero channels, rate or block size"},
        {noData, "WAV file has no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, &error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    // Cut short inside its data: the whole frames that are there.
    std::vector<uint8_t> cut = Wav(1, 16, {0, 0x40, 0, 0x40, 0});
    std::string error;
    auto s = DecodeWav(cut, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->samples.size(), 2u);
}

}  // namespace
