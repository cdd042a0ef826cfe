#pragma once
// The reminders the device shows while the player is away: a thin wrapper over the platform's
// local-notification SDK, one notification record, and the scheduler that sets them when the app
// leaves the foreground and cancels them when it comes back.
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/routine/routine.h"

namespace Rookwell::LocalNotification {

class LocalNotification {
public:
    static inline const std::string ChannelId = "Notice";
    static inline bool isInitialized = false;

    // Registers the channel, once per run.
    static void Initialize();
    // Fires `delayTime` seconds from now (local time); `badge` is the number the notification shows.
    static void SetNotification(const std::string& title, const std::string& text, int delayTime, int badge,
                                const std::string& smallIcon, const std::string& largeIcon);
    // Cancels every notification the app has scheduled.
    static void RemoveAll();

private:
    ENGINE_STATIC_RESET_MEMBER([] { isInitialized = false; });
};

// One notification to schedule.
class LocalNotificationData {
public:
    LocalNotificationData(std::string title, std::string text, int delayTime, std::string smallIcon,
                          std::string largeIcon);
    // The delay is the whole seconds from now (UTC) to `fireTimeUtc`, truncated.
    LocalNotificationData(std::string title, std::string text, engine::DateTime fireTimeUtc, std::string smallIcon,
                          std::string largeIcon);

    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    int delayTime() const { return delayTime_; }
    const std::string& smallIcon() const { return smallIcon_; }
    const std::string& largeIcon() const { return largeIcon_; }

private:
    std::string title_, text_;
    int delayTime_ = 0;
    std::string smallIcon_, largeIcon_;
};

class LocalNotificationController : public engine::Behaviour {
    ENGINE_COMPONENT(LocalNotificationController)
public:
    static inline engine::Ref<LocalNotificationController> instance;
    static constexpr int PlayNowTime = 259200;      // 3 days
    static constexpr int MorePlayNowTime = 604800;  // 7 days
    static inline const std::string NotificationPermissionDeniedKey = "IrI4uAMM1RiXQMaf";
    static constexpr int LifeSeconds = 1800;

    // The player refused the permission: never asked again. Setting it saves the store at once.
    static bool NotificationDenied();
    static void NotificationDenied(bool value);

    bool isSet = false;

    void OnFirstFrame() override;
    void OnAppPause(bool pause) override;
    void OnAppQuit() override;

    void SetNotification();
    void RemoveNotification();
    engine::Routine RequestNotificationPermission();

    // Seconds until the lives are full again, or -1 when no notice is due (full lives, or a delay
    // that does not fit an int: a damaged record).
    static long long LivesFullDelay(int chancePoint, int addChance, float addChanceTimer);

    static void RegisterMessages(engine::MessageTable& t);
};

}  // namespace Rookwell::LocalNotification
