#include "foundation/net/Service.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"

namespace {

using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

Service::Operation Send(const std::string& url, Service::Callback success, Service::Callback failure,
                        Service::Callback finally, const std::vector<std::string>& fields) {
    auto operation = JsonManager::Create(url, std::move(success), std::move(failure), std::move(finally), fields);
    if (operation) operation->Start();
    return operation;
}

// The whole seconds of a play time, the fraction dropped.
std::string WholeSeconds(double seconds) {
    if (!std::isfinite(seconds)) return "0";
    const double whole = std::trunc(seconds);
    if (whole >= 9.2e18) return std::to_string(INT64_MAX);
    if (whole <= -9.2e18) return std::to_string(INT64_MIN);
    return std::to_string(static_cast<std::int64_t>(whole));
}

}  // namespace

Service::Operation Service::UpdateUserStatus(Callback success, Callback failure, Callback finally,
                                             const std::string& appVer, const std::string& deviceId,
                                             const std::string& country, const std::string& userName, int stage,
                                             double playTime, int eventStars, int star, int level, int tapPoints,
                                             int eventId, int diamondNum, int coinNum, const std::string& userAchieve,
                                             const std::string& userEvent, const std::string& userDifficult,
                                             const std::string& userItems, bool notificationFlag,
                                             const std::string& comment, int catId, int bedId) {
    std::vector<std::string> fields = {"app_ver", appVer, "device_id", deviceId, "country_code", country};
    if (!userName.empty()) fields.insert(fields.end(), {"user_name", userName});
    fields.insert(fields.end(), {"user_state01", std::to_string(stage), "user_state02", WholeSeconds(playTime),
                                 "user_state03", std::to_string(eventStars), "user_state04", std::to_string(star),
                                 "user_state05", std::to_string(level), "user_state07", std::to_string(tapPoints)});
    if (eventId > 0) fields.insert(fields.end(), {"user_state08", std::to_string(eventId)});
    fields.insert(fields.end(),
                  {"user_state10", std::to_string(diamondNum), "user_state11", std::to_string(coinNum), "user_achieve",
                   userAchieve, "user_event", userEvent, "user_difficult", userDifficult, "user_items", userItems,
                   "push_flag", notificationFlag ? "1" : "0", "comment", comment});
    if (catId > 0) fields.insert(fields.end(), {"icon_id", std::to_string(catId)});
    // The bed's id; the player level travels in "user_state05".
    if (bedId > 0) fields.insert(fields.end(), {"user_level", std::to_string(bedId)});
    return Send(URL::UpdateUserStatus(), std::move(success), std::move(failure), std::move(finally), fields);
}

Service::Operation Service::UpdateUserStatusDeleteFlg(Callback success, Callback failure, Callback finally,
                                                      const std::string& deviceId) {
    return Send(URL::UpdateUserStatus(), std::move(success), std::move(failure), std::move(finally),
                {"device_id", deviceId, "delete_flg", "0"});
}

Service::Operation Service::LoadUserStatusOrvel12(Callback success, Callback failure, Callback finally,
                                                  const std::string& deviceId) {
    return Send(URL::LoadUserStatusJoin(), std::move(success), std::move(failure), std::move(finally),
                {"device_id", deviceId});
}

Service::Operation Service::DeviceLoadChangeCode(Callback success, Callback failure, Callback finally,
                                                 const std::string& deviceId) {
    return Send(URL::DeviceLoadChangeCode(), std::move(success), std::move(failure), std::move(finally),
                {"device_id", deviceId});
}

Service::Operation Service::DeviceExecuteDeviceChange(Callback success, Callback failure, Callback finally,
                                                      const std::string& deviceId, const std::string& invitationCode,
                                                      const std::string& changeCode) {
    return Send(URL::DeviceExecuteDeviceChange(), std::move(success), std::move(failure), std::move(finally),
                {"device_id", deviceId, "invitation_code", invitationCode, "change_code", changeCode});
}
