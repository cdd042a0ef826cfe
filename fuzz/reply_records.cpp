// Fuzz target: every reply record of the three web clients, and the debug-log mask over the same text.
//
// Input: a reply text. Each record type reads it; a record that reads is written, read again and
// written again, which must give the same text (what is written always reads back). The mask runs
// over the input and over each written record; in the written text a secret value that occurs
// once must not survive the mask whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/DiamondShop.h"
#include "app/LoginBonus.h"
#include "app/MainManager.h"
#include "economy/GiftWinodw.h"
#include "economy/RewardWindow.h"
#include "engine/json/json.h"
#include "foundation/net/LogMask.h"
#include "foundation/net/brivo/CommonJsonObject.h"
#include "foundation/net/bv/JsonBase.h"
#include "online/DeviceChangeCode.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The secret as it stands in written JSON: escaped, without its quotes.
std::string Escaped(const std::string& value) {
    const std::string quoted = engine::json::detail::Dump(nlohmann::ordered_json(value));
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : std::string();
}

void CheckMasked(const std::string& written, const std::vector<std::string>& secrets) {
    const std::string masked = foundation::net::MaskSecretsInText(written);
    for (const std::string& secret : secrets) {
        const std::string shown = Escaped(secret);
        // Eight characters or more keep two; shorter ones none. A value that also stands in another
        // field, or is made of what surrounds it, proves nothing.
        if (shown.size() < 8 || Occurrences(written, shown) != 1) continue;
        Check(masked.find(shown) == std::string::npos);
    }
}

template <class T, class Secrets>
void RoundTrip(std::string_view text, Secrets secrets) {
    auto first = engine::json::Parse<T>(text);
    if (!first) {
        Check(!first.error().empty());
        return;
    }
    const std::string written = engine::json::Write(*first);
    auto second = engine::json::Parse<T>(written);
    Check(second.ok());
    Check(engine::json::Write(*second) == written);
    CheckMasked(written, secrets(*second));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)foundation::net::MaskSecretsInText(text);
    RoundTrip<MainManager::UserStatus>(text, [](const MainManager::UserStatus& r) {
        return std::vector<std::string>{r.deviceId, r.resistered_id};
    });
    RoundTrip<MainManager::UserStatusItems>(
        text, [](const MainManager::UserStatusItems&) { return std::vector<std::string>{}; });
    RoundTrip<DeviceChangeCode::ChangeCode>(
        text, [](const DeviceChangeCode::ChangeCode& r) { return std::vector<std::string>{r.newDeviceChangeCode}; });
    RoundTrip<DeviceChangeCode::IsComplete>(
        text, [](const DeviceChangeCode::IsComplete&) { return std::vector<std::string>{}; });
    RoundTrip<MainManager::IncentiveFlag>(text,
                                          [](const MainManager::IncentiveFlag&) { return std::vector<std::string>{}; });
    RoundTrip<DiamondShop::ProductInfo>(text,
                                        [](const DiamondShop::ProductInfo&) { return std::vector<std::string>{}; });
    RoundTrip<DiamondShop::MstProductJson>(
        text, [](const DiamondShop::MstProductJson&) { return std::vector<std::string>{}; });
    RoundTrip<BV::Purchase::ProductJson>(text,
                                         [](const BV::Purchase::ProductJson&) { return std::vector<std::string>{}; });
    RoundTrip<LoginBonus::LoginBonusFlag>(text,
                                          [](const LoginBonus::LoginBonusFlag&) { return std::vector<std::string>{}; });
    const auto none = [](const auto&) { return std::vector<std::string>{}; };
    RoundTrip<RewardWindow::NewFlg>(text, none);
    RoundTrip<RewardWindow::RewardFlg>(text, none);
    RoundTrip<RewardWindow::RewardList>(text, none);
    RoundTrip<GiftWinodw::Data>(text, none);
    // The older and the store clients' records.
    RoundTrip<Brivo::CommonJsonObject>(text, [](const Brivo::CommonJsonObject&) { return std::vector<std::string>{}; });
    RoundTrip<Brivo::UtilityJsonObject>(text,
                                        [](const Brivo::UtilityJsonObject&) { return std::vector<std::string>{}; });
    RoundTrip<BV::Json::JsonBase>(text, [](const BV::Json::JsonBase&) { return std::vector<std::string>{}; });
    return 0;
}
