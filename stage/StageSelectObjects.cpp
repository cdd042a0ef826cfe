/*
 * Chooses one sprite name for each cloud from the global world mode on the first frame, and marks
 * initialisation as finished on the frame callback.
 */
#include "stage/StageSelectObjects.h"

#include "stage/WorldManager.h"

void StageSelectObjects::OnFirstFrame() {
    // Fallback names, kept by any mode other than Normal and Difficult.
    const char* first = "object_1_3";
    const char* second = "object_2_3";
    if (WorldManager::worldMode == WorldManager::Mode::Normal) {
        first = "object_1";
        second = "object_2";
    } else if (WorldManager::worldMode == WorldManager::Mode::Difficult) {
        first = "object_1_2";
        second = "object_2_2";
    }
    if (engine::ui::Sprite* cloud = cloud1.get()) cloud->SetSpriteName(first);
    if (engine::ui::Sprite* cloud = cloud2.get()) cloud->SetSpriteName(second);
}

void StageSelectObjects::OnFrame() { lateInitFinish = true; }
