/*
 * Checks how audio clips are read from WAV bytes or short text descriptors, and how a source keeps
 * its playing state and time as frames pass. The helpers at the top build WAV files byte by byte,
 * so that a test can spoil one part of them. The source tests attach no output of their own: Step
 * runs frames of 0.25 s, and they read isPlaying() and time() from the source.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/media/audio.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::AudioClip;
using engine::media::AudioSource;

// WAV numbers are stored low byte first: 22050, or 0x5622, becomes 22 56 00 00.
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

// A PCM WAV of `frames` silent frames; an extra chunk before the data, as editors write.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames, bool listChunk = true) {
    // Bytes in one frame across all channels: 2 channels of 16 bits take 4.
    uint16_t align = uint16_t(channels * bits / 8);
    std::vector<uint8_t> b;
    Tag(b, "RIFF");
    // The size is not known yet; it is written over these four bytes once the file is complete.
    Put32(b, 0);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    // The chunk declares 3 bytes but takes 4, since RIFF chunks start on even offsets. A reader
    // that skips just the declared size lands one byte early and misses the data chunk.
    if (listChunk) {
        Tag(b, "LIST");
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    }
    Tag(b, "data");
    Put32(b, frames * align);
    b.resize(b.size() + size_t(frames) * align);
    // The RIFF size leaves out its own tag and size field, 8 bytes together.
    uint32_t riff = uint32_t(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class AudioTest : public testsupport::EngineTest {
protected:
    AudioSource* Source(AudioClip* clip) {
        auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    void Step(int n = 1) { eng().RunFrames(n, 0.25f); }
};

TEST_F(AudioTest, ClipLengthsComeFromTheAsset) {
    engine::Assets::RegisterBytes("Sound/se_wav", Wav(22050, 1, 16, 11025));
    engine::Assets::RegisterBytes("Sound/bgm_stereo", Wav(44100, 2, 16, 44100 * 3, false));
    engine::Assets::RegisterText("Sound/se_text", "# a short effect\nlength 0.75\nfrequency 48000\nchannels 2\n");
    AudioClip* wav = AudioClip::Load("Sound/se_wav");
    ASSERT_NE(wav, nullptr);
    // 11025 frames at 22050 a second make 0.5 s.
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
    EXPECT_EQ(wav->frequency(), 22050);
    EXPECT_EQ(wav->samples(), 11025);
    EXPECT_EQ(wav->name, "se_wav");
    EXPECT_EQ(AudioClip::Load("Sound/se_wav"), wav);
    AudioClip* stereo = AudioClip::Load("Sound/bgm_stereo");
    ASSERT_NE(stereo, nullptr);
    // Length counts frames, not single samples: 3 * 44100 stereo frames last 3 s, not 6.
    EXPECT_FLOAT_EQ(stereo->length(), 3);
    EXPECT_EQ(stereo->channels(), 2);
    AudioClip* text = AudioClip::Load("Sound/se_text");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->length(), 0.75f);
    EXPECT_EQ(text->frequency(), 48000);
    // 0.75 s * 48000 = 36000; the two channels do not double it.
    EXPECT_EQ(text->samples(), 36000);
}

TEST_F(AudioTest, BrokenClipAssetsAreRefusedWithAReason) {
    // One byte a frame: the header still promises 8000 frames, but 4000 remain, which is 0.5 s at
    // this rate.
    auto cut = Wav(8000, 1, 8, 8000);
    cut.resize(cut.size() - 4000);  // a file cut short keeps what is there
    std::string error;
    AudioClip* half = AudioClip::FromBytes(cut, "half", &error);
    ASSERT_NE(half, nullptr) << error;
    EXPECT_FLOAT_EQ(half->length(), 0.5f);

    auto zeroRate = Wav(0, 1, 16, 10);
    // With no frames the file ends in the data chunk's 8 byte header, so cutting 8 bytes removes
    // that chunk entirely.
    auto noData = Wav(8000, 1, 16, 0);
    noData.resize(noData.size() - 8);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // Bytes that do not start as RIFF are read as a text descriptor, which is why empty input
    // complains about a missing length. The strings with zero bytes inside pass their size, 12 or
    // 20, or they would end at the first zero. The chunk size of 0xFFFFFFFF reaches far past the
    // end, and the reader must stop there without wrapping its position.
    std::vector<Case> cases = {
        {"empty", {}, "clip descriptor has no length"},
        {"RIFF but not WAVE", Bytes(std::string("RIFF\x04\0\0\0AVI ", 12)), "not a RIFF/WAVE file"},
        {"zero rate", zeroRate, "zero channels, rate or block size"},
        {"no data chunk", noData, "no data chunk"},
        {"a huge chunk size", Bytes(std::string("RIFF\0\0\0\0WAVEjunk\xff\xff\xff\xff", 20)), "no format chunk"},
        {"descriptor without length", Bytes("frequency 100\n"), "has no length"},
        {"negative length", Bytes("length -1\n"), "line 1: length takes seconds"},
        {"bad channels", Bytes("length 1\nchannels two\n"), "line 2: channels takes a whole number"},
        {"unknown key", Bytes("length 1\nvolume 3\n"), "line 2: unknown key \"volume\""},
    };
    for (auto& c : cases) {
        std::string why;
        EXPECT_EQ(AudioClip::FromBytes(c.bytes, "x", &why), nullptr) << c.what;
        EXPECT_NE(why.find(c.error), std::string::npos) << c.what << " gave: " << why;
    }
    engine::Assets::RegisterText("Sound/bad", "length soon");
    EXPECT_EQ(AudioClip::Load("Sound/bad"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sound/none"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "audio clip Sound/bad: clip descriptor line 1"));
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthOverFrames) {
    AudioSource* s = Source(AudioClip::Create("beep", 1.0f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // Frames of 0.25 s: playing through 0.75 s, done at 1 s.
    const std::vector<bool> playing = {true, true, true, false, false};
    // Unlike an animator's state, a source moves on in its first frame, so four frames complete
    // the second.
    for (size_t i = 0; i < playing.size(); ++i) {
        Step();
        EXPECT_EQ(s->isPlaying(), playing[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(s->time(), 0);
    // A looping source goes round.
    s->loop = true;
    s->Play();
    Step(5);
    EXPECT_TRUE(s->isPlaying());
    // Five frames are 1.25 s, and the loop takes off the full 1 s.
    EXPECT_NEAR(s->time(), 0.25f, 1e-5);
    s->Play();  // on a playing source: from the start
    EXPECT_EQ(s->time(), 0);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PitchDelaysPausesAndTheGamesTimeScale) {
    AudioSource* s = Source(AudioClip::Create("beep", 1.0f));
    s->SetPitch(2);
    s->Play();
    Step(1);
    EXPECT_TRUE(s->isPlaying());
    Step(1);
    EXPECT_FALSE(s->isPlaying());  // twice as fast: done in 0.5 s
    s->SetPitch(1);

    // Delayed: it counts as playing while it waits, then plays its full length.
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());
    // These two frames use up the wait of 0.5 s, so time() is still 0; the three that follow give
    // 0.75 s.
    Step(2);
    EXPECT_EQ(s->time(), 0);
    Step(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.75f, 1e-5);
    Step(1);
    EXPECT_FALSE(s->isPlaying());

    // Paused it stands still and does not play; it goes on from there.
    s->Play();
    Step(1);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Two seconds pass, twice the clip's length, so a pause that let time run would be seen.
    Step(8);
    EXPECT_NEAR(s->time(), 0.25f, 1e-5);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Step(1);
    EXPECT_NEAR(s->time(), 0.5f, 1e-5);
    // Play on a paused source goes on too (music resumed after an interruption); on a playing
    // one it starts over.
    s->Pause();
    s->Play();
    EXPECT_NEAR(s->time(), 0.5f, 1e-5);
    Step(1);
    EXPECT_TRUE(s->isPlaying());
    // Sound runs on when the game's time is stopped.
    engine::Time::SetTimeScale(0);
    // The source stands at 0.75 s, so one more frame ends it. That it ends although game time is
    // stopped shows that it runs on unscaled time.
    Step(1);
    EXPECT_FALSE(s->isPlaying());
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioTest, VolumePitchAndWhereASourceCannotPlay) {
    AudioSource* s = Source(AudioClip::Create("beep", 1.0f));
    // Values out of range are clamped, not refused: volume to between 0 and 1, pitch to at most 3.
    s->SetVolume(1.7f);
    EXPECT_EQ(s->volume(), 1);
    s->SetVolume(-2);
    EXPECT_EQ(s->volume(), 0);
    s->SetPitch(9);
    EXPECT_EQ(s->pitch(), 3);

    AudioSource* silent = Source(nullptr);
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());

    s->SetPitch(1);
    s->gameObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is disabled or inactive"));
    s->gameObject()->SetActive(true);
    s->Play();
    // The source was started while active, so this checks that deactivation ends a running sound,
    // not just that it blocks a new one.
    s->gameObject()->SetActive(false);  // an inactive object's sound stops
    EXPECT_FALSE(s->isPlaying());

    // A copy of a playing source is silent until asked.
    s->gameObject()->SetActive(true);
    s->Play();
    Step(1);
    auto* copy = engine::Instantiate(s);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->time(), 0);
    EXPECT_EQ(copy->clip, s->clip);
    EXPECT_TRUE(s->isPlaying());

    // Play on activation, when asked.
    AudioSource* music;
    {
        // The scope holds back activation until the closing brace. Without it the source would
        // become active inside Source(), before playOnActivate is set, and would stay silent.
        engine::BuildScope build;
        music = Source(AudioClip::Create("bgm", 10));
        music->playOnActivate = true;
    }
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
