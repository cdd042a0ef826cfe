#pragma once
// Request builders of the user-status and device-change requests. Each builds its form fields in
// the server's order, creates the request with the caller's callbacks, starts it and returns it
// (nothing when no JsonManager is there). The callbacks read the reply with GetJson:
// MainManager::UserStatus, MainManager::UserStatusItems, DeviceChangeCode::ChangeCode and
// DeviceChangeCode::IsComplete.
#include <memory>
#include <string>

#include "foundation/net/JsonOperation.h"

class Service {
public:
    using Callback = Brightvale::Runtime::Web::Json::Callback;
    using Operation = std::shared_ptr<Brightvale::Runtime::Web::Json::JsonOperation>;

    // "/user/updateUserStatus": the user-status upload. "user_name" goes only when not empty,
    // "user_state08" only for an eventId above 0, "icon_id" and "user_level" only above 0.
    static Operation UpdateUserStatus(Callback success, Callback failure, Callback finally, const std::string& appVer,
                                      const std::string& deviceId, const std::string& country,
                                      const std::string& userName, int stage, double playTime, int eventStars, int star,
                                      int level, int tapPoints, int eventId, int diamondNum, int coinNum,
                                      const std::string& userAchieve, const std::string& userEvent,
                                      const std::string& userDifficult, const std::string& userItems,
                                      bool notificationFlag, const std::string& comment, int catId, int bedId);
    // "/user/updateUserStatus" with "delete_flg" "0": the server's replace request is done.
    static Operation UpdateUserStatusDeleteFlg(Callback success, Callback failure, Callback finally,
                                               const std::string& deviceId);
    // "/user/loadUserStatusJoin": the user-status download.
    static Operation LoadUserStatusOrvel12(Callback success, Callback failure, Callback finally,
                                           const std::string& deviceId);
    // "/device/loadChangeCode": a takeover code for this device.
    static Operation DeviceLoadChangeCode(Callback success, Callback failure, Callback finally,
                                          const std::string& deviceId);
    // "/device/executeDeviceChange": take over the account of the two codes.
    static Operation DeviceExecuteDeviceChange(Callback success, Callback failure, Callback finally,
                                               const std::string& deviceId, const std::string& invitationCode,
                                               const std::string& changeCode);
};
