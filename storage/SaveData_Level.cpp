// The level side of the save state. The level rule comes with the player level; until then the
// record keeps the level it was loaded with.
#include "storage/SaveData.h"

void SaveData::SetLevelFromStar(bool save) { (void)save; }

void SaveData::LoadLevel() {}
