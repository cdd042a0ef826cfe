/*
 * Joins the configured game server's base address with fixed request paths and hands out the
 * results. One macro table is expanded three times, into an enum, a path array and the getters, so
 * a name, its index and its path cannot drift apart. A getter calls Address, which on first use
 * asks AWSMain for the base, fills g_table and from then on returns references into it. The three
 * getters outside the table call AWSMain each time, so they follow a changed host while the table
 * keeps the one it was filled with.
 */
#include "foundation/net/URL.h"

#include <array>
#include <optional>

#include "engine/core/static_reset.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/net/ServerSettings.h"

namespace Brightvale::Runtime::Web::Json {
namespace {

// In the order the table is filled.
#define BB_URL_TABLE(X)                                           \
    X(UpdateUserStatus, "/user/updateUserStatus")                 \
    X(InsertUserLogin, "/history/insertUserLogin")                \
    X(InsertUserAction, "/history/insertUserAction")              \
    X(InsertUserAction2, "/history/insertUserAction2")            \
    X(InsertUserAction2_2, "/history/insertUserAction2_2")        \
    X(LoadAdStatus, "/user/loadAdStatus")                         \
    X(LoadAdStatusById, "/user/loadAdStatusById")                 \
    X(LoadIncentiveFlgResource, "/user/loadIncentiveFlgResource") \
    X(UtilFlags, "/user/checkUtil")                               \
    X(InsertUserItems, "/history/insertUserItems")                \
    X(RequestPresentList, "/user/requestPresentList")             \
    X(RequestPresentHistory, "/user/requestPresentHistory")       \
    X(RequestPresentItem, "/user/requestPresentItem")             \
    X(LoadCurrentEvent, "/battle/LoadCurrentEvent")               \
    X(LoadEventRewards, "/battle/LoadEventRewards")               \
    X(LoadEventUserRank, "/battle/LoadEventUserRank")             \
    X(InsertEventUserScore, "/battle/insertEventUserScore")       \
    X(LoadUserStatusJoin, "/user/loadUserStatusJoin")             \
    X(UpdateJoinStatus, "/user/updateJoinStatus")                 \
    X(DeviceLoadChangeCode, "/device/loadChangeCode")             \
    X(DeviceExecuteDeviceChange, "/device/executeDeviceChange")   \
    X(LoadProductInfo, "/user/loadProductInfo")                   \
    X(UpdateUserScore2, "/battle/updateUserScore2")               \
    X(LoadUserRank2, "/battle/loadUserRank2")                     \
    X(UpdateUserOuchiInfo, "/friend/updateUserOuchiInfo")         \
    X(LoadUserOuchiInfo, "/friend/loadUserOuchiInfo")             \
    X(LoadOuchiUserList, "/friend/loadOuchiUserList")             \
    X(LoadNadeEsaRank, "/battle/loadNadeEsaRank")                 \
    X(LoadAdTable, "/ad/loadAdTable")                             \
    X(Tweet, "/twitter/tweet")                                    \
    X(SendMessage, "/line/sendMessage")                           \
    X(RemoveAccount, "/user/RemoveAccount")

// The enumerators count up from 0 in table order, so each one is also the index of its path:
// kUpdateUserStatus is 0 and kInsertUserLogin is 1. kEntryCount must stay last, because its value
// is then the number of entries.
enum Entry : std::size_t {
#define BB_URL_ENUM(name, path) k##name,
    BB_URL_TABLE(BB_URL_ENUM)
#undef BB_URL_ENUM
        kEntryCount
};

constexpr std::array<const char*, kEntryCount> kPaths = {
#define BB_URL_PATH(name, path) path,
    BB_URL_TABLE(BB_URL_PATH)
#undef BB_URL_PATH
};

// One run's table; a new engine (a new run) fills it again.
std::optional<std::array<std::string, kEntryCount>> g_table;
// The reset destroys the strings, so a reference obtained from a getter must not be kept past it.
ENGINE_STATIC_RESET([] { g_table.reset(); });

// Entry 1, for example, becomes the base followed by "/history/insertUserLogin".
const std::string& Address(Entry entry) {
    if (!g_table) {
        const std::string base = URL::AWSMain();
        // Logged once per fill, not per request. The fill goes on with the empty base, and the
        // bare paths then stay until the table is reset, even if a host is configured later.
        if (base.empty()) Debug::LogWarning("No game server is configured: requests to it fail.");
        g_table.emplace();
        for (std::size_t i = 0; i < kEntryCount; ++i) (*g_table)[i] = base + kPaths[i];
    }
    return (*g_table)[entry];
}

}  // namespace

std::string URL::Scheme(bool olderDevice) {
    (void)olderDevice;
    return "https";
}

std::string URL::AWSMain() {
    const std::string host = foundation::net::GameServerHost();
    if (host.empty()) return {};
    // The API level would pick the scheme here; both answers are https (see Scheme), so the device
    // is not asked.
    return Brightvale::Basic::String::Append({Scheme(false), "://", host});
}

std::string URL::LoadMstSale() { return AWSMain() + "/user/loadMstSale2"; }
std::string URL::Referrer() { return AWSMain() + "/InstallReferrer/Register"; }
// The added text follows the slash exactly as given; nothing is escaped here.
std::string URL::Purchase(std::string_view add) {
    return Brightvale::Basic::String::Append({AWSMain(), "/Purchase/", add});
}

#define BB_URL_GETTER(name, path) \
    const std::string& URL::name() { return Address(k##name); }
BB_URL_TABLE(BB_URL_GETTER)
#undef BB_URL_GETTER
#undef BB_URL_TABLE

}  // namespace Brightvale::Runtime::Web::Json
