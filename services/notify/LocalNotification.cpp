/*
 * Schedules reminders when the app is paused or quits and cancels them when it resumes. The
 * controller reads the save data, collects up to four candidate notices, sorts them by delay and
 * sends each through the LocalNotification wrapper to the SDK. Its isSet flag pairs the two
 * halves: a second scheduling does nothing until a removal has run. The channel is registered on
 * the first frame, ahead of the notices that name it.
 */
#include "services/notify/LocalNotification.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/sdk/notifications.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "storage/SaveData.h"

namespace Rookwell::LocalNotification {

namespace {

constexpr const char* kIcon = "icon_1";

// One possible notice: the delay is in seconds, and both texts point to string literals, so
// nothing is owned or freed.
struct Candidate {
    long long delay;
    const char* japanese;
    const char* english;
};

}  // namespace

// ---- LocalNotification

void LocalNotification::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    engine::sdk::Notifications::Current().RegisterChannel({ChannelId, " ", " ", engine::sdk::Importance::Default});
}

void LocalNotification::SetNotification(const std::string& title, const std::string& text, int delayTime, int badge,
                                        const std::string& smallIcon, const std::string& largeIcon) {
    engine::DateTime fireTime = engine::Clock::Now().AddSeconds(delayTime);
    Debug::Log(title + " " + text + " " + fireTime.ToString());
    engine::sdk::Notification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    notification.fireTime = fireTime;
    notification.number = badge;
    engine::sdk::Notifications::Current().SendNotification(notification, ChannelId);
}

// Clears notices already on display as well as those still waiting.
void LocalNotification::RemoveAll() {
    auto& sdk = engine::sdk::Notifications::Current();
    sdk.CancelAllScheduledNotifications();
    sdk.CancelAllDisplayedNotifications();
}

// ---- LocalNotificationData

LocalNotificationData::LocalNotificationData(std::string title, std::string text, int delayTime, std::string smallIcon,
                                             std::string largeIcon)
    : title_(std::move(title)),
      text_(std::move(text)),
      delayTime_(delayTime),
      smallIcon_(std::move(smallIcon)),
      largeIcon_(std::move(largeIcon)) {}

LocalNotificationData::LocalNotificationData(std::string title, std::string text, engine::DateTime fireTimeUtc,
                                             std::string smallIcon, std::string largeIcon)
    : LocalNotificationData(std::move(title), std::move(text), 0, std::move(smallIcon), std::move(largeIcon)) {
    // Truncation is toward zero: 90.9 seconds ahead gives 90, and a time already past gives zero
    // or a negative delay.
    double seconds = std::trunc((fireTimeUtc - engine::Clock::UtcNow()).TotalSeconds());
    // Clamped while still a double, because converting a double outside the int range is undefined
    // behaviour.
    delayTime_ = static_cast<int>(std::clamp(seconds, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// ---- LocalNotificationController

bool LocalNotificationController::NotificationDenied() {
    return engine::Settings::GetInt(NotificationPermissionDeniedKey, 0) == 1;
}

void LocalNotificationController::NotificationDenied(bool value) {
    engine::Settings::SetInt(NotificationPermissionDeniedKey, value ? 1 : 0);
    if (!engine::Settings::Save()) engine::Log::Warning("notifications: the settings store could not be saved");
}

// The first controller becomes the instance that survives scene loads; a later one leaves that
// reference alone but still runs the steps below.
void LocalNotificationController::OnFirstFrame() {
    if (!instance) {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    // The routine waits for the player's answer over later frames, so the channel set-up and the
    // clearing of old notices do not depend on it.
    StartRoutine(RequestNotificationPermission());
    LocalNotification::Initialize();
    LocalNotification::RemoveAll();
}

void LocalNotificationController::OnAppPause(bool pause) {
    if (pause)
        SetNotification();
    else
        RemoveNotification();
}

// When a pause came just before the quit, isSet is already true and the notices are not scheduled
// twice.
void LocalNotificationController::OnAppQuit() { SetNotification(); }

engine::Routine LocalNotificationController::RequestNotificationPermission() {
    if (NotificationDenied()) co_return;
    engine::sdk::PermissionRequest request = engine::sdk::Notifications::Current().RequestPermission();
    while (request.pending()) co_await engine::NextFrame{};
    const engine::sdk::PermissionStatus status = request.Status();
    // Only a refusal is stored. After any other result the setting stays as it was, and the next
    // controller to start makes the request again.
    if (status == engine::sdk::PermissionStatus::Denied || status == engine::sdk::PermissionStatus::DeniedDontAskAgain)
        NotificationDenied(true);
}

// The full count is 5 + addChance. The running timer covers the first missing life and each
// further one adds LifeSeconds: with chancePoint 2, addChance 0 and 600 seconds on the timer, 3
// are missing and the delay is 600 + 2 * 1800 = 4200.
long long LocalNotificationController::LivesFullDelay(int chancePoint, int addChance, float addChanceTimer) {
    // In 64 bits: a damaged record's capacity must not wrap the sum round.
    const long long missing = static_cast<long long>(addChance) + 5 - chancePoint;
    if (missing <= 0) return -1;
    const double delay = static_cast<double>(addChanceTimer) + static_cast<double>(missing - 1) * LifeSeconds;
    // Written as a negated range test so that a NaN timer is refused too. The upper bound is
    // INT_MAX + 1, exclusive, because a fraction above INT_MAX still truncates to INT_MAX.
    if (!(delay >= static_cast<double>(INT_MIN) && delay < static_cast<double>(INT_MAX) + 1.0)) {
        engine::Log::Warning("notifications: the lives delay does not fit (" + std::to_string(missing) +
                             " lives missing); no lives notice");
        return -1;
    }
    return static_cast<long long>(delay);
}

void LocalNotificationController::SetNotification() {
    if (isSet) return;
    // Set before the save is looked up, so a call without save data also counts as done until
    // RemoveNotification resets it.
    isSet = true;
    const SaveData* save = SaveData::instance.get();
    if (!save) {
        engine::Log::Warning("notifications: no save data; nothing scheduled");
        return;
    }
    const SaveData::Data& data = save->data;
    const bool japanese = MainManager::Japanese(false);
    const std::string title = japanese ? "ぽちタウン" : "Pawmoor";

    std::vector<Candidate> candidates;
    // This flag switches its notice off when true, while the two flags below switch theirs on.
    if (!data.notificationFlag) {
        const long long lives = LivesFullDelay(data.chancePoint, data.addChance, data.addChanceTimer);
        if (lives >= 0)
            candidates.push_back({lives, "体力が全回復したよ♪今すぐわんこと遊ぼう！", "Life was all recovered."});
    }
    if (data.pushNotificationFlag) {
        candidates.push_back({PlayNowTime, "わんこが寂しがってるよ。", "Dog is lonely."});
        candidates.push_back({MorePlayNowTime, "わんこがとっても寂しがってるよ。", "Dog is extremely alone."});
    }
    if (data.babyNotificationFlag) {
        const float rest = save->CalcCouplingRestTime();
        // As a float INT_MAX rounds up to 2147483648, so the strict comparison keeps the cast in
        // range. NaN fails the test as well; it, a rest under one second and an oversized one all
        // give 0, which means no notice.
        const long long c = rest >= 1.0f && rest < static_cast<float>(INT_MAX) ? static_cast<long long>(rest) : 0;
        if (c >= 1) candidates.push_back({c, "かわいいこどもが生まれたよ！今すぐなでてみよう！", "Infant was born!"});
    }
    // Soonest first; equal delays keep the order in which they were added.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.delay < b.delay; });
    // Each delay was limited to the int range when its candidate was made, so the narrowing cast
    // loses nothing.
    for (const Candidate& c : candidates)
        LocalNotification::SetNotification(title, japanese ? c.japanese : c.english, static_cast<int>(c.delay), 1,
                                           kIcon, kIcon);
}

void LocalNotificationController::RemoveNotification() {
    if (!isSet) return;
    isSet = false;
    LocalNotification::RemoveAll();
}

void LocalNotificationController::RegisterMessages(engine::MessageTable& t) {
    t.Add("SetNotification", &LocalNotificationController::SetNotification);
    t.Add("RemoveNotification", &LocalNotificationController::RemoveNotification);
}

}  // namespace Rookwell::LocalNotification
