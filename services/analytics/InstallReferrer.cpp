/*
 * Asks the Android plug-in for the store's install referrer, keeps the answer in the settings
 * store and registers it with the game server. Initialize sets the asked flag and starts the
 * chain: a uniquely named receiver object hears the plug-in, OnReferrerReceived splits and stores
 * the text, and Register posts it under the given id. The answer arrives later through callbacks,
 * so each step captures what the next one needs. The settings store is the only state shared
 * between the steps.
 */
#include "services/analytics/InstallReferrer.h"

#include <any>
#include <charconv>
#include <cstdio>
#include <exception>

#include "engine/android/android_class.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/net/escape.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/net/URL.h"
#include "foundation/net/bv/JsonController.h"
#include "services/analytics/InstallReferrerReceiver.h"

namespace BV {
namespace {

using engine::Settings;

// The whole text must be a number: "12" gives 12, while "12a", " 12", "+12", an empty text and a
// value beyond 64 bits give none. A minus sign is accepted.
std::optional<int64_t> ParseWhole(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // At the last part comma is npos, and the huge count that results is cut to the end of the
        // text. Empty parts are kept: "a,,5" gives "a", "" and "5", and an empty text gives one
        // empty part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

bool InstallReferrer::IsRegistered() { return Settings::GetInt(IsRegisteredKey, 0) == 1; }
void InstallReferrer::IsRegistered(bool value) { Settings::SetInt(IsRegisteredKey, value ? 1 : 0); }

std::optional<std::string> InstallReferrer::Referrer() {
    // Asking for the key first keeps a stored empty referrer apart from one that was never stored.
    if (!Settings::HasKey(ReferrerKey)) return std::nullopt;
    return Settings::GetString(ReferrerKey);
}
void InstallReferrer::Referrer(const std::string& value) { Settings::SetString(ReferrerKey, value); }

int64_t InstallReferrer::Click() { return ParseWhole(Settings::GetString(ClickKey)).value_or(0); }
// Kept as decimal text, so the full 64-bit value survives and ParseWhole can read it back.
void InstallReferrer::Click(int64_t value) { Settings::SetString(ClickKey, std::to_string(value)); }
int64_t InstallReferrer::Begin() { return ParseWhole(Settings::GetString(BeginKey)).value_or(0); }
void InstallReferrer::Begin(int64_t value) { Settings::SetString(BeginKey, std::to_string(value)); }

std::optional<InstallReferrer::QueryPairs> InstallReferrer::Query() {
    const std::string text = Settings::GetString(QueryKey);
    if (text.empty()) return std::nullopt;
    QueryPairs pairs = engine::net::ParseQuery(text);
    if (!HasNamedQueryKey(pairs)) return std::nullopt;
    return pairs;
}

// No value removes the key, so a query from an earlier answer cannot remain beside a newer
// referrer.
void InstallReferrer::Query(const std::optional<QueryPairs>& value) {
    if (value)
        Settings::SetString(QueryKey, engine::net::EncodeForm(*value));
    else
        Settings::DeleteKey(QueryKey);
}

// One named pair is enough; an empty list, or one whose names are all empty, does not count as a
// query.
bool InstallReferrer::HasNamedQueryKey(const QueryPairs& query) {
    for (const auto& pair : query)
        if (!pair.name.empty()) return true;
    return false;
}

void InstallReferrer::Initialize(const std::string& generate_id) {
    if (IsRegistered()) return;
    // Tested before the flag is set, so an offline start leaves the install unmarked and a later
    // call can still ask.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
    // Before the ask: each install asks the plug-in at most once.
    IsRegistered(true);
    // The explicit callback type selects the overload that stores the answer first. The id is
    // captured by value because the answer comes after this call has returned.
    GetReferrer(ReferrerCallback(
        [generate_id](const std::string& referrer, int64_t click, int64_t begin, const std::optional<QueryPairs>&) {
            Register(generate_id, referrer, click, begin);
        }));
}

void InstallReferrer::GetReferrer(ReferrerCallback callback) {
    GetReferrer(AnswerCallback(
        [callback = std::move(callback)](const std::string& answer) { OnReferrerReceived(answer, callback); }));
}

std::string InstallReferrer::NewReceiverName() {
    engine::RandomSource& looks = engine::Random::Looks();
    uint32_t words[4];
    for (uint32_t& w : words) w = looks.NextU32();
    // A version-4 GUID's fixed bits.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b: 0xFFFF0000 becomes
    // 0xBFFF0000, printed as "bfff-0000".
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
    // The GUID text takes 36 characters and a terminator, which fits in 40.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFFFu,
                  words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    return std::string("InstallReferrerReceiver_") + text;
}

void InstallReferrer::GetReferrer(AnswerCallback callback) {
    const std::string name = NewReceiverName();
    // The receiver must exist before the plug-in is called, since the plug-in finds it by this
    // name. A new name for each call keeps the answers of separate calls apart.
    InstallReferrerReceiver::Create(name, std::move(callback));
    try {
        engine::android::AndroidClass plugin(PluginClass);
        plugin.CallStatic("getReferrer", name, std::string("OnReceive"));
    } catch (const std::exception& e) {
        // An exception from the plug-in call ends here as a log entry and does not reach the
        // caller; the callback is not run from this path.
        Debug::LogError(std::string("BV.InstallReferrer.GetReferrer : ") + e.what());
    }
}

void InstallReferrer::OnReferrerReceived(const std::string& params, const ReferrerCallback& callback) {
    const std::vector<std::string> parts = SplitCommas(params);
    if (parts.size() < 3) {
        Debug::LogError("BV.InstallReferrer: the referrer answer has fewer than three parts; nothing stored");
        return;
    }
    // Values are stored as they are checked, so an answer with a bad click time still leaves its
    // referrer stored, and a bad begin time leaves both referrer and click. The callback runs only
    // when both times parse.
    Referrer(parts[0]);
    const std::optional<int64_t> click = ParseWhole(parts[1]);
    if (!click) {
        Debug::LogError("BV.InstallReferrer: the click time is not a whole number; nothing registered");
        return;
    }
    Click(*click);
    const std::optional<int64_t> begin = ParseWhole(parts[2]);
    if (!begin) {
        Debug::LogError("BV.InstallReferrer: the install-begin time is not a whole number; nothing registered");
        return;
    }
    Begin(*begin);

    std::optional<QueryPairs> query;
    if (!parts[0].empty()) {
        QueryPairs parsed = engine::net::ParseQuery(parts[0]);
        // A second try with the text escaped, for a referrer whose plain form yields no named
        // pair. If this fails too, query stays empty and the stored one is removed.
        if (!HasNamedQueryKey(parsed)) parsed = engine::net::ParseQuery(engine::net::EscapeUriString(parts[0]));
        if (HasNamedQueryKey(parsed)) query = std::move(parsed);
    }
    Query(query);
    // The values are read back from the settings, so the callback gets exactly what a later reader
    // would get.
    if (callback) callback(Referrer().value_or(""), Click(), Begin(), Query());
}

void InstallReferrer::Register(const std::string& generate_id, const std::string& referrer, int64_t click,
                               int64_t begin) {
    if (generate_id.empty()) return;
    // The list alternates field names and values, as in "click", "100", "begin", "200"; a value
    // left out would shift every pair after it.
    BV::Json::JsonController<BV::Json::JsonBase>(
        Brightvale::Runtime::Web::Json::URL::Referrer(), &InstallReferrer::OnReferrerRegistered,
        &InstallReferrer::OnReferrerRegisterFailed,
        {std::string("generate_id"), generate_id, std::string("referrer"), referrer, std::string("click"),
         std::to_string(click), std::string("begin"), std::to_string(begin)});
}

void InstallReferrer::OnReferrerRegistered(const BV::Json::JsonBase& reply) {
    // A reply can arrive and still carry an error text; it is logged and the flag is left as it
    // was.
    if (!reply.error.empty()) {
        Debug::LogError(reply.error);
        return;
    }
    // After Initialize the flag is already 1 and this changes nothing; it matters when Register
    // was called directly.
    IsRegistered(true);
    Debug::Log("リファラ登録成功");
}

// Only logs: the flag stays as it is, so after Initialize a failed request is not followed by
// another ask.
void InstallReferrer::OnReferrerRegisterFailed() { Debug::LogError("通信失敗"); }

}  // namespace BV
