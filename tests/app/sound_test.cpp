// Music and sound effects of the main manager.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "tests/app/app_fixture.h"

namespace {

using apptest::AppTest;
using Bgm = MainManager::BgmType;
using Se = MainManager::SoundType;

// Starts each test with tracks and effects in the manager's lists and none of them playing. Tests
// that need a gap in the lists call FillLists() again with an index.
class SoundTest : public AppTest {
protected:
    SoundTest() { FillLists(); }
};

TEST_F(SoundTest, InitBGMAppliesTheStoredVolumesAndStartsTheMapTrack) {
    // Two different values, stored before InitBGM(), show that each list gets its own volume and
    // that every source receives it, not just the track that starts.
    engine::Settings::SetFloat(MainManager::AllBGMVolumeSaveKey, 0.6f);
    engine::Settings::SetFloat(MainManager::AllSEVolumeSaveKey, 0.3f);
    main->InitBGM();
    EXPECT_EQ(main->bgm.get(), track(Bgm::BgmMap));
    EXPECT_TRUE(track(Bgm::BgmMap)->isPlaying());
    for (auto& s : main->bgmList) EXPECT_FLOAT_EQ(s->volume(), 0.6f);
    for (auto& s : main->soundList) EXPECT_FLOAT_EQ(s->volume(), 0.3f);
}

TEST_F(SoundTest, VolumesDefaultToOneAndThePropertySettersOnlyStore) {
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(MainManager::SEVolume(), 1.0f);
    // With an argument these store the value, without one they read it. The sources stay at 1.0;
    // only SetBGMVolume() and SetSEVolume() also pass the value on to them.
    MainManager::BGMVolume(0.2f);
    MainManager::SEVolume(0.4f);
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.2f);
    EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.4f);
    EXPECT_FLOAT_EQ(track(Bgm::BgmMap)->volume(), 1.0f);
    EXPECT_FLOAT_EQ(effect(Se::Bomb)->volume(), 1.0f);
}

TEST_F(SoundTest, SetBGMSwitchesTracksButKeepsTheOneAlreadyPlaying) {
    main->SetBGM(Bgm::BgmMap);
    main->SetBGM(Bgm::BgmGame);
    EXPECT_FALSE(track(Bgm::BgmMap)->isPlaying());
    EXPECT_TRUE(track(Bgm::BgmGame)->isPlaying());
    Frames(60);
    const float played = track(Bgm::BgmGame)->time();
    ASSERT_GT(played, 0.5f);
    main->SetHalfVolumeBGM();
    // From the stored volume of 1.0 this call leads to 0.25, not 0.5. The stored value is
    // untouched, which is how the next SetBGM() can bring 1.0 back.
    EXPECT_FLOAT_EQ(track(Bgm::BgmGame)->volume(), 0.25f);
    // Choosing the track that is already playing resets its volume but not its place, so the music
    // does not jump back to the start.
    main->SetBGM(Bgm::BgmGame);
    EXPECT_FLOAT_EQ(track(Bgm::BgmGame)->time(), played) << "not restarted";
    EXPECT_FLOAT_EQ(track(Bgm::BgmGame)->volume(), 1.0f) << "the stored volume is back";
}

TEST_F(SoundTest, MutedMusicIsSelectedButSilentAndKeepsItsVolume) {
    record().muteFlag = true;
    // Set on the source directly and different from the stored 1.0, so any volume written by the
    // calls below would show.
    track(Bgm::BgmCage)->SetVolume(0.7f);
    main->SetBGM(Bgm::BgmCage);
    // A muted track is still remembered as the current one, so there is something to start when
    // the sound is switched on again.
    EXPECT_EQ(main->bgm.get(), track(Bgm::BgmCage));
    EXPECT_FALSE(track(Bgm::BgmCage)->isPlaying());
    main->SetHalfVolumeBGM();
    main->SetNormalVolumeBGM();
    EXPECT_FLOAT_EQ(track(Bgm::BgmCage)->volume(), 0.7f);
    // Resuming is refused as well: the end of a pause must not bring back music the player has
    // muted.
    main->PauseBGM(false);
    EXPECT_FALSE(track(Bgm::BgmCage)->isPlaying());
}

// The cases are pausing a playing track, pausing a silent one, resuming a paused one and resuming
// a playing one. Before them comes the call with no track chosen, which must not choose one.
TEST_F(SoundTest, PauseBGMHasFourCases) {
    main->PauseBGM(true);  // no track yet: nothing
    main->PauseBGM(false);
    EXPECT_EQ(main->bgm.get(), nullptr);

    main->SetBGM(Bgm::BgmMap);
    Frames(30);
    const float at = track(Bgm::BgmMap)->time();
    main->PauseBGM(true);
    EXPECT_TRUE(track(Bgm::BgmMap)->isPaused());
    main->PauseBGM(true);  // already silent: nothing
    EXPECT_TRUE(track(Bgm::BgmMap)->isPaused());
    // Time passes while the track is paused; the check after resuming shows that its position did
    // not move along.
    Frames(30);
    main->PauseBGM(false);
    EXPECT_TRUE(track(Bgm::BgmMap)->isPlaying());
    EXPECT_FLOAT_EQ(track(Bgm::BgmMap)->time(), at) << "goes on from where it was paused";
    main->PauseBGM(false);  // already playing: nothing
    EXPECT_FLOAT_EQ(track(Bgm::BgmMap)->time(), at);
}

TEST_F(SoundTest, SetVolumeStoresAndAppliesToEveryPresentSource) {
    // The argument is the index left empty in the lists, so the volume has to get past a gap and
    // still reach the sources behind it.
    FillLists(3);
    main->PlaySound(Se::Bomb);
    main->SetSEVolume(0.5f);
    EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.5f);
    for (int i = 0; i < static_cast<int>(Se::Max); ++i) {
        // Entry 3 holds no source and cannot be asked for its volume.
        if (i == 3) continue;
        EXPECT_FLOAT_EQ(main->soundList[i]->volume(), 0.5f) << i;
    }
    main->SetBGMVolume(0.8f);
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.8f);
    for (int i : {0, 1, 2}) EXPECT_FLOAT_EQ(main->bgmList[i]->volume(), 0.8f) << i;
}

TEST_F(SoundTest, MutedEffectsPlayNothingButStopAllStillStops) {
    main->PlaySound(Se::StageClear);
    // Written straight into the record, this blocks new effects but does not stop StageClear,
    // which is already sounding. Stopping is a separate step, and StopSoundAll() does it whether
    // or not effects are muted.
    record().muteSEFlag = true;
    main->PlaySound(Se::Bomb);
    main->PlaySound(Se::Bomb, false);
    main->PlayDelaydSound(Se::BlockClash, 1.5f, 0.1f);
    EXPECT_FALSE(effect(Se::Bomb)->isPlaying());
    EXPECT_FALSE(effect(Se::BlockClash)->isPlaying());
    // The pitch is still 1.0 and not the 1.5 asked for, so a muted call leaves the source
    // untouched. A pitch set here would stay for later plays.
    EXPECT_FLOAT_EQ(effect(Se::BlockClash)->pitch(), 1.0f);
    EXPECT_TRUE(effect(Se::StageClear)->isPlaying());
    main->StopSoundAll();
    EXPECT_FALSE(effect(Se::StageClear)->isPlaying());
}

TEST_F(SoundTest, CheckIsPlayKeepsASoundingEffectThePlainCallRestartsIt) {
    main->PlaySound(Se::FallFinish);
    Frames(30);
    const float at = effect(Se::FallFinish)->time();
    ASSERT_GT(at, 0.0f);
    // With true, an effect that is still sounding is left to go on; without it the effect begins
    // again from zero.
    main->PlaySound(Se::FallFinish, true);
    EXPECT_FLOAT_EQ(effect(Se::FallFinish)->time(), at) << "kept";
    main->PlaySound(Se::FallFinish);
    EXPECT_FLOAT_EQ(effect(Se::FallFinish)->time(), 0.0f) << "restarted";
    EXPECT_TRUE(effect(Se::FallFinish)->isPlaying());
    // Once it has ended, the checked call plays it again.
    Frames(180);
    // Makes sure the effect has run out, otherwise the next call would be the "kept" case once
    // more.
    ASSERT_FALSE(effect(Se::FallFinish)->isPlaying());
    main->PlaySound(Se::FallFinish, true);
    EXPECT_TRUE(effect(Se::FallFinish)->isPlaying());
}

TEST_F(SoundTest, DelayedSoundWaitsAndItsPitchStays) {
    main->PlayDelaydSound(Se::BlockClash, 1.4f, 0.5f);
    // A waiting effect already counts as playing; only its time tells whether it can be heard yet.
    // After 15 frames the half-second wait is still running, after 45 it is over.
    EXPECT_TRUE(effect(Se::BlockClash)->isPlaying());
    Frames(15);
    EXPECT_FLOAT_EQ(effect(Se::BlockClash)->time(), 0.0f) << "still waiting";
    Frames(30);
    EXPECT_GT(effect(Se::BlockClash)->time(), 0.0f);
    main->PlaySound(Se::BlockClash);
    // PlaySound() does not put the pitch back, so the source keeps the 1.4 given by the delayed
    // call.
    EXPECT_FLOAT_EQ(effect(Se::BlockClash)->pitch(), 1.4f);
}

TEST_F(SoundTest, IndexesOutsideTheListsAndEmptyEntriesAreIgnored) {
    // Entry 2 is empty, 40 lies past the end and -1 before the start. None of the three may stop
    // or replace the map track.
    FillLists(2);
    main->SetBGM(Bgm::BgmMap);
    main->SetBGM(static_cast<Bgm>(2));  // empty entry
    main->SetBGM(static_cast<Bgm>(40));
    main->SetBGM(static_cast<Bgm>(-1));
    EXPECT_EQ(main->bgm.get(), track(Bgm::BgmMap));
    EXPECT_TRUE(track(Bgm::BgmMap)->isPlaying());

    FillLists(3);
    const Se empty = static_cast<Se>(3);
    const Se outside = static_cast<Se>(40);
    EXPECT_FALSE(main->CheckSoundExist(3));
    EXPECT_FALSE(main->CheckSoundExist(40));
    EXPECT_FALSE(main->CheckSoundExist(-1));
    // Index 37 is in the list and 40 is not, so the upper limit is tried from both sides.
    EXPECT_TRUE(main->CheckSoundExist(37));
    // Nothing is checked inside the loop; each call only has to come through an index without a
    // source.
    for (Se t : {empty, outside, static_cast<Se>(-1)}) {
        main->PlaySound(t);
        main->PlaySound(t, true);
        main->PlayDelaydSound(t, 2.0f, 0.0f);
        main->StopSound(t);
    }
    main->StopSoundAll();
    main->soundList.resize(10);  // a short list: StopSoundAll walks past its end
    main->StopSoundAll();
    main->bgmList.clear();
    main->soundList.clear();
    // With both lists empty even the ordinary names lie outside them, and the calls must still
    // return quietly.
    main->SetBGM(Bgm::BgmMap);
    main->SetSEVolume(0.5f);
    main->PlaySound(Se::Bomb);
    EXPECT_FALSE(main->CheckSoundExist(0));
}

}  // namespace
