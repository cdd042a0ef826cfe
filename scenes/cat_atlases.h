#pragma once
// The run-long list of the dogs' atlases and the shop's atlas.
class MainManager;

namespace scenes {

// Puts a CatAtlasList on the main manager's object, filled with the four dog atlases and the shop's.
void AttachCatAtlasList(MainManager& main);

}  // namespace scenes
