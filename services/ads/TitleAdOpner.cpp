/*
 * Polls the save each frame until enough stages are starred, then makes one attempt.
 */
#include "services/ads/TitleAdOpner.h"

#include "app/DiamondShop.h"
#include "services/ads/AdmobManager.h"
#include "storage/SaveData.h"

void TitleAdOpner::OnFrame() {
    if (play) return;
    const SaveData* save = SaveData::instance.get();
    const long long starred = save ? static_cast<long long>(save->data.stageStars.size()) : 0;
    if (starred < static_cast<long long>(DiamondShop::AdDispStage()) - 1) return;
    // Set before AdUserCheck, so a user it refuses is not checked again on this screen.
    play = true;
    if (DiamondShop::AdUserCheck()) AdmobManager::ShowAdInterstatial(nullptr);
}
