#pragma once
// The music and sound-effect sources of the main manager, as the Start scene sets them: one child
// object per track and per effect, each with an audio source holding a sample clip.
class MainManager;

namespace scenes {

// Fills main.bgmList (3 looping tracks) and main.soundList (38 effects) with sources on children of
// the main manager's object, so they live as long as it does. Any earlier entries are replaced.
void FillSoundLists(MainManager& main);

}  // namespace scenes
