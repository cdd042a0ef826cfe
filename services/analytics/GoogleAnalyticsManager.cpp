/*
 * Turns screen views, events and transactions into GET requests whose URL carries all the data.
 * Each Log method needs the loaded asset, takes the cached fixed part of its kind, appends the
 * screen size and its own escaped fields, and passes the URL to Run. Run starts a routine on a
 * host object that is kept across scene loads. The loaded asset, the fixed parts and the host are
 * shared static state that the static resets clear.
 */
#include "services/analytics/GoogleAnalyticsManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/application.h"
#include "engine/net/escape.h"
#include "engine/net/request.h"
#include "engine/resources/assets.h"
#include "engine/sdk/sdk_settings.h"
#include "foundation/net/ServerSettings.h"
#include "services/analytics/GoogleAnalyticsComponents.h"

#include <nlohmann/json.hpp>

namespace BV::GoogleAnalytics {
namespace {

using engine::net::EscapeDataString;

// The loaded asset, kept for the run.
std::optional<GoogleAnalyticsManager> _instance;
// The cached URLs contain this asset's tracking id; they are cleared by the reset in the class, so
// both resets belong together.
ENGINE_STATIC_RESET([] { _instance.reset(); });

std::string LanguageName(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::English: return "English";
        case engine::SystemLanguage::Japanese: return "Japanese";
        case engine::SystemLanguage::Other: break;
    }
    return "Unknown";
}

// What every kind carries after the hit type: the app, the tracking id and the device.
std::string AppPart(const std::string& trackingId) {
    // The product name and device id are escaped because they may hold characters that would end a
    // field; the tracking id and the application identifier go in as they are.
    return "an=" + EscapeDataString(engine::Application::productName()) + "&a=448166238&tid=" + trackingId +
           "&aid=" + engine::Application::identifier() +
           "&cid=" + EscapeDataString(engine::Application::deviceUniqueIdentifier());
}

}  // namespace

std::string AmountText(double value) {
    // Infinity and NaN have no decimal form a hit could carry, so they are sent as 0.
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // The fixed format avoids exponents and, with no precision given, writes the fewest digits
    // that read back as the same double: 1.99 gives "1.99" and 240.0 gives "240". A value too long
    // for the 64 characters, such as 1e100, reports an error and becomes "0".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

GoogleAnalyticsManager* GoogleAnalyticsManager::Instance() {
    // Once loaded, the asset is not read again until the static reset, so later changes to it or
    // to the SDK settings go unnoticed.
    if (_instance) return &*_instance;
    const std::optional<std::string> text = engine::Assets::LoadText(AssetName);
    if (!text) return nullptr;
    GoogleAnalyticsManager loaded;
    // With exceptions turned off, malformed text gives a value that is not an object. The asset
    // then still counts as present, and its Android id comes from the SDK settings below.
    const nlohmann::json asset = nlohmann::json::parse(*text, nullptr, false);
    if (asset.is_object()) {
        const auto& id = asset.value("_trackingId", nlohmann::json::object());
        if (id.is_object()) {
            loaded._trackingId.android = id.value("android", "");
            loaded._trackingId.iOS = id.value("iOS", "");
        }
    }
    // The shipped asset leaves the id to the SDK settings, so it is kept out of the assets.
    if (loaded._trackingId.android.empty())
        loaded._trackingId.android = engine::sdk::SdkSettings::Current().analyticsTrackingId;
    _instance = std::move(loaded);
    return &*_instance;
}

GoogleAnalyticsThread* GoogleAnalyticsManager::RoutineHost() {
    if (!_routineHost) {
        engine::GameObject* host = engine::GameObject::Create("GoogleAnalyticsManagerThread");
        // The sending routines run on this object, so it has to outlive the scene in which the
        // first hit was made.
        engine::DontDestroyOnLoad(host);
        _routineHost = host->AddComponent<GoogleAnalyticsThread>();
    }
    return _routineHost.get();
}

// Read for each hit rather than cached with the fixed part, so a changed size shows in the next
// hit, for example "&sr=1080x1920".
std::string GoogleAnalyticsManager::ScreenSize() {
    return "&sr=" + std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

std::optional<std::string> GoogleAnalyticsManager::FixedPart(const char* kind) {
    const std::string host = foundation::net::HostSetting(HostConfigKey);
    GoogleAnalyticsManager* self = Instance();
    if (host.empty() || !self) return std::nullopt;
    // https on every API level: the hit carries the device's unique id.
    std::string url =
        "https://" + host + "/collect?v=1&ul=" + EscapeDataString(LanguageName(engine::Application::systemLanguage()));
    // The language, version, tracking id and device id are all frozen into the cached text at the
    // first hit of a kind.
    const std::string app = AppPart(self->GetTrackingId());
    const std::string& version = engine::Application::version();
    // Copied into a string so that the comparison below tests the characters; comparing the two
    // char pointers would test addresses.
    const std::string kindName = kind;
    if (kindName == "transaction")
        url += "&" + app + "&av=" + version + "&t=transaction";
    else
        url += "&t=" + kindName + "&" + app + "&_u=.sB&av=" + version + "&_v=ma1b3&qt=2500&z=185";
    return url;
}

const std::string* GoogleAnalyticsManager::Fixed(std::optional<std::string>& slot, const char* kind) {
    // Only a successful build fills the slot. While the host setting is empty the slot stays
    // empty, and the next hit of this kind tries again.
    if (!slot) slot = FixedPart(kind);
    return slot ? &*slot : nullptr;
}

void GoogleAnalyticsManager::LogScreen(const std::string& title) {
    if (!Instance()) return;
    const std::string* fixed = Fixed(_screenUrl, "appview");
    if (!fixed) return;
    Run(*fixed + ScreenSize() + "&cd=" + EscapeDataString(title));
}

// The name goes out as "ec" and the description as "ea", so AnalyticsManager::SendEvent's category
// and action arrive in those two fields.
void GoogleAnalyticsManager::LogEvent(const std::string& eventName, const std::string& description) {
    if (!Instance()) return;
    const std::string* fixed = Fixed(_eventUrl, "event");
    if (!fixed) return;
    Run(*fixed + ScreenSize() + "&ec=" + EscapeDataString(eventName) + "&ea=" + EscapeDataString(description));
}

void GoogleAnalyticsManager::LogTransaction(const std::string& transactionId, const std::string& affiliation,
                                            double revenue, double tax, double shipping, const std::string& currency) {
    if (!Instance()) return;
    const std::string* fixed = Fixed(_transactionUrl, "transaction");
    if (!fixed) return;
    // Escaped like the other kinds, so a product id cannot add or change fields of the hit.
    Run(*fixed + ScreenSize() + "&ti=" + EscapeDataString(transactionId) + "&ta=" + EscapeDataString(affiliation) +
        "&tr=" + AmountText(revenue) + "&tt=" + AmountText(tax) + "&ts=" + AmountText(shipping) +
        "&cu=" + EscapeDataString(currency));
}

void GoogleAnalyticsManager::Run(const std::string& url) {
    // Without a host object there is nothing to run the routine on, and the hit is dropped.
    if (GoogleAnalyticsThread* host = RoutineHost()) host->StartRoutine(Thread(url));
}

// The URL is taken by value because the routine lives on across frames, after the temporary string
// built by the Log method is gone; a reference would dangle.
engine::Routine GoogleAnalyticsManager::Thread(std::string url) {
    // Released when the routine ends, also when it is stopped; the reply is not read.
    engine::net::Request request(std::move(url));
    request.SetOptions(foundation::net::GameRequestOptions());
    // From here the routine only checks once a frame whether the request is done, which keeps the
    // request object alive until then.
    request.Start();
    while (!request.isDone()) co_await engine::NextFrame{};
}

}  // namespace BV::GoogleAnalytics
