// The sale side of the save state: the countdowns of timed sales and their sale history rows.
#include "engine/core/time.h"
#include "storage/SaveData.h"

namespace {
constexpr auto kSale = ORMAccess::CategoryType::Sale;
}

bool SaveData::SaleRestTime::SaveSaleRestTime(bool buy) {
    const int seconds = WholeSeconds(restTime);
    const bool ended = seconds <= 0;
    const int identityBefore = identityNo;
    // A repeating sale that ended or was bought moves on to its next repetition.
    if (identityNo > 0 && (buy || ended)) identityNo += 1;
    SaveData* save = instance.get();
    if (ORMAccess* orm = save ? save->oRMAccess.get() : nullptr) {
        orm->UpdateIdentityNo(kSale, id, identityNo);
        const int left = (ended || (buy && identityBefore > 0)) ? -1 : seconds;
        orm->UpdateDataState(kSale, id, identityNo, 1, left);  // state01: seconds left
    }
    return ended || buy;
}

bool SaveData::SaleRestTime::CheckTime() {
    if (restTime > 0) return false;
    restTime = -1;
    SaveSaleRestTime(false);
    return true;
}

void SaveData::LoadSaleRestTime() {
    saleRestTimeList.clear();
    ORMAccess* orm = oRMAccess.get();
    if (!orm) return;
    for (const Tbl_User_Item& row : orm->GetDataItemList(kSale)) {
        if (row.state01 <= 0) continue;
        // A one-time sale that was bought is over, whatever time it had left.
        if (row.state03 == 0 && row.use_flag > 0) continue;
        saleRestTimeList.push_back({row.item_id, row.state03, static_cast<float>(row.state01)});
    }
}

void SaveData::UpdateSaleRestTime() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = saleRestTimeList.size(); i-- > 0;) {
        SaleRestTime& entry = saleRestTimeList[i];
        if (entry.restTime < 0) continue;
        entry.restTime -= dt;
        if (entry.CheckTime()) saleRestTimeList.erase(saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SaveData::InitSaleRestTime(float minusTime) {
    for (std::size_t i = saleRestTimeList.size(); i-- > 0;) {
        SaleRestTime& entry = saleRestTimeList[i];
        entry.restTime -= minusTime;
        if (entry.CheckTime()) saleRestTimeList.erase(saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SaveData::SaveSaleRestTimeAll() {
    for (std::size_t i = saleRestTimeList.size(); i-- > 0;)
        if (saleRestTimeList[i].SaveSaleRestTime(false))
            saleRestTimeList.erase(saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
}
