// The sale side of the save state: the countdowns of timed sales and their sale history rows.
#include <set>
#include <string>

#include "economy/SaleManager.h"
#include "engine/core/time.h"
#include "foundation/core/Debug.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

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
        // Both columns or neither: a repetition must never start with the old one's seconds.
        SaveScope scope(save);
        orm->UpdateIdentityNo(kSale, id, identityNo);
        const int left = (ended || (buy && identityBefore > 0)) ? -1 : seconds;
        orm->UpdateDataState(kSale, id, identityNo, 1, left);  // state01: seconds left
        if (!scope.Commit()) {
            Debug::LogError("Sale " + std::to_string(id) + ": its countdown was not stored");
            identityNo = identityBefore;
        }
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
    // Every run loads the timers, so a sale's store purchase is granted on any screen, also when
    // the store delivers it after a restart.
    SaleManager::RegisterPurchaseGrant();
    ORMAccess* orm = oRMAccess.get();
    if (!orm) return;
    std::set<int> seen;
    for (const Tbl_User_Item& row : orm->GetDataItemList(kSale)) {
        if (row.state01 <= 0) continue;
        // A one-time sale that was bought is over, whatever time it had left.
        if (row.state03 == 0 && row.use_flag > 0) continue;
        // A downloaded status may repeat a sale's row: one sale, one countdown.
        if (!seen.insert(row.item_id).second) {
            Debug::LogWarning("Sale " + std::to_string(row.item_id) + ": a repeated row is left out");
            continue;
        }
        saleRestTimeList.push_back({row.item_id, row.state03, static_cast<float>(row.state01)});
    }
}

bool SaveData::CheckAndAddSaleRestTime(int id, int identityNo, int restTime) {
    if (GetSaleRestTime(id)) return false;
    saleRestTimeList.push_back({id, identityNo, static_cast<float>(restTime)});
    return true;
}

SaveData::SaleRestTime* SaveData::GetSaleRestTime(int id) {
    for (SaleRestTime& entry : saleRestTimeList)
        if (entry.id == id) return &entry;
    return nullptr;
}

void SaveData::RemoveSaleRestTime(int id, bool buy) {
    for (std::size_t i = saleRestTimeList.size(); i-- > 0;) {
        if (saleRestTimeList[i].id != id) continue;
        saleRestTimeList[i].SaveSaleRestTime(buy);
        saleRestTimeList.erase(saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
        return;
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
