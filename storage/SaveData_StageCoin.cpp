// The coins a stage clear pays, from the master table read at the load.
#include "storage/SaveData.h"

std::optional<Mst_Stage_Coin> SaveData::GetStageCoin(int stageNo) const {
    if (stageCoinList.empty()) return std::nullopt;
    if (stageNo >= 1 && static_cast<std::size_t>(stageNo) <= stageCoinList.size())
        return stageCoinList[static_cast<std::size_t>(stageNo - 1)];
    return stageCoinList.back();
}

int SaveData::GetStageCoinNum(const std::optional<Mst_Stage_Coin>& row, int starTotal) {
    if (!row) return 0;
    switch (starTotal) {
        case 1: return row->star1;
        case 2: return row->star2;
        case 3: return row->star3;
        default: return 0;
    }
}
