#include "services/analytics/MatInit.h"

#include "engine/sdk/install_tracking.h"
#include "storage/SaveData.h"

void MatInit::OnCreate() {
    if (init || advertiserId.empty() || conversionKey.empty()) return;
    auto& sdk = engine::sdk::InstallTracking::Current();
    // A refused start leaves init false, so purchases are not measured against a stopped SDK.
    if (!sdk.Init(advertiserId, conversionKey)) return;
    sdk.MeasureSession();
    init = true;
}

void MatInit::Purchase(double revenue, const std::string& currencyCode, const std::string& refId) {
    if (!init) return;
    auto& sdk = engine::sdk::InstallTracking::Current();
    if (SaveData* save = SaveData::instance.get()) sdk.SetUserId(std::to_string(save->data.user_id));
    sdk.MeasureEvent("Purchase", revenue, currencyCode, refId);
}
