// The level side of the save state: the level is derived from the stars of the normal stages, and
// the level rows around it are kept at hand for the level gauge and the level-up.
#include "storage/SaveData.h"

#include "stage/WorldManager.h"
#include "storage/ORMAccessMst.h"

void SaveData::SetLevelFromStar(bool save) {
    const int total = WorldManager::getStageStarsNumAll();
    int level = 1;
    // Rows come in ascending id; the thresholds grow with the level, so the first row out of reach
    // ends the walk.
    if (ORMAccessMst* mst = oRMAccessMst.get()) {
        for (const Mst_Level& row : mst->GetMstLevelAll()) {
            if (row.star > total) break;
            level = row.id;
        }
    }
    data.level = level;
    LoadLevel();
    // A failed save is logged; the level in memory stands and the next save stores it.
    if (save) (void)Save();
}

void SaveData::LoadLevel() {
    ORMAccessMst* mst = oRMAccessMst.get();
    currentLevel = mst ? mst->GetMstLevel(data.level) : std::nullopt;
    nextLevel = mst ? mst->GetMstLevel(data.level + 1) : std::nullopt;
    levelMax = !nextLevel;
    if (levelMax) nextLevel = currentLevel;
}
