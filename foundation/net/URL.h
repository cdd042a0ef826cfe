#pragma once
// The game server's addresses: the base (scheme, "://", the configured host) joined with each path.
// The table is filled once, at its first use in a run; the base itself is read anew on every call.
// Every address is https: the device identifier in each request is the player's only credential.
#include <string>
#include <string_view>

namespace Brightvale::Runtime::Web::Json {

class URL {
public:
    // "https://" and the configured host; "" when no game server is configured, so every address
    // is a bare path that no transport sends and each request fails into its failure path.
    static std::string AWSMain();
    // The scheme by device age. Older devices (below API level 26) were once sent to plain http;
    // they get https too, since the device identifier must never travel in the clear.
    static std::string Scheme(bool olderDevice);

    // Built on every call.
    static std::string LoadMstSale();
    static std::string Referrer();
    static std::string Purchase(std::string_view add);

    // Fixed at the first use of the table.
    static const std::string& UpdateUserStatus();
    static const std::string& InsertUserLogin();
    static const std::string& InsertUserAction();
    static const std::string& InsertUserAction2();
    static const std::string& InsertUserAction2_2();
    static const std::string& LoadAdStatus();
    static const std::string& LoadAdStatusById();
    static const std::string& LoadIncentiveFlgResource();
    static const std::string& UtilFlags();
    static const std::string& InsertUserItems();
    static const std::string& RequestPresentList();
    static const std::string& RequestPresentHistory();
    static const std::string& RequestPresentItem();
    static const std::string& LoadCurrentEvent();
    static const std::string& LoadEventRewards();
    static const std::string& LoadEventUserRank();
    static const std::string& InsertEventUserScore();
    static const std::string& LoadUserStatusJoin();
    static const std::string& UpdateJoinStatus();
    static const std::string& DeviceLoadChangeCode();
    static const std::string& DeviceExecuteDeviceChange();
    static const std::string& LoadProductInfo();
    static const std::string& UpdateUserScore2();
    static const std::string& LoadUserRank2();
    static const std::string& UpdateUserOuchiInfo();
    static const std::string& LoadUserOuchiInfo();
    static const std::string& LoadOuchiUserList();
    static const std::string& LoadNadeEsaRank();
    static const std::string& LoadAdTable();
    static const std::string& Tweet();
    static const std::string& SendMessage();
    static const std::string& RemoveAccount();
};

}  // namespace Brightvale::Runtime::Web::Json
