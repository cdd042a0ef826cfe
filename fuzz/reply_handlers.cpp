// Fuzz target: the handlers that apply the notice and the remote-settings replies.
//
// Input: byte 0 picks the handler (even: notices, odd: remote settings) and byte 1 the display
// type asked for; the rest is the reply text. The reply is read as the server's record and handed
// to the game's own handler, which applies it to the save state and the settings store; whatever
// it holds, the counters stay within 0 .. 2^31 - 1, the reward digits within what the record
// keeps, and the stage counts within their range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/json/json.h"
#include "fuzz/engine/fuzz_support.h"
#include "storage/SaveData.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void Notices(std::string_view text, int dispType) {
    auto reply = engine::json::Parse<MainManager::IncentiveFlag>(text);
    // The manager's own moments would ask the server: it is driven by hand, its object inactive.
    engine::GameObject* mainObject = engine::GameObject::Create("MainManager");
    mainObject->SetActive(false);
    MainManager* main = mainObject->AddComponent<MainManager>();
    SaveData* save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    save->mainManager = main;
    save->data.diamondPoint = 5;
    main->incentiveDispType = dispType;
    main->ApplyIncentiveFlag(reply ? &*reply : nullptr);
    // The player answers yes to whatever was shown.
    if (main->CurrentIncentive()) main->InformationDialogPositive();
    const SaveData::Data& d = save->data;
    for (int counter : {d.continuePoint, d.hammerPoint, d.chancePoint, d.diamondPoint}) Check(counter >= 0);
    Check(d.incentiveParam.value_or("").size() <= static_cast<std::size_t>(SaveData::IncentiveParamMax));
}

void RemoteSettings(std::string_view text) {
    auto reply = engine::json::Parse<DiamondShop::ProductInfo>(text);
    DiamondShop::ApplyProductInfo(reply ? &*reply : nullptr);
    for (int stage : {DiamondShop::AdDispStage(), DiamondShop::FirstSaleStage()})
        Check(stage >= 0 && stage <= DiamondShop::StageCountMax);
    Check(DiamondShop::FirstSaleTimer() >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    auto eng = fuzzsupport::MakeEngine();
    if (data[0] % 2 == 0)
        Notices(text, data[1] % static_cast<int>(MainManager::IncentiveParamsType::Max));
    else
        RemoteSettings(text);
    return 0;
}
