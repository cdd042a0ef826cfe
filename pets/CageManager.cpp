#include "pets/CageManager.h"

#include <utility>

#include "engine/core/random.h"
#include "storage/SaveData.h"

std::vector<Tbl_User_Item> CageManager::GetCageCats(int cageNo) {
    constexpr size_t kMostShown = 12;
    std::vector<Tbl_User_Item> cats;
    SaveData* save = SaveData::instance.get();
    if (!save) return cats;
    for (const Tbl_User_Item& row : save->tbl_user_catList) {
        if (row.use_flag != cageNo) continue;
        cats.push_back(row);
        if (cats.size() == kMostShown) break;
    }
    return cats;
}

std::vector<Tbl_User_Item> CageManager::GetCageCatsShuffle(int cageNo) {
    std::vector<Tbl_User_Item> cats = GetCageCats(cageNo);
    for (size_t i = cats.size(); i > 1; --i)
        std::swap(cats[i - 1], cats[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    return cats;
}

void CageManager::OpenUserTiredWindow() {
    const SaveData* save = SaveData::instance.get();
    if (save && save->data.chancePoint <= 0 && TiredFirst) OpenUserTiredMaxWindow();
}

void CageManager::OpenUserTiredMaxWindow() {
    if (!TiredFirst) return;
    TiredFirst = false;
}
