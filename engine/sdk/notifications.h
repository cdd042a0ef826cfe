#pragma once
// The local-notification SDK stand-in: the runtime permission (asked once, answered in a later
// frame, polled by the caller), channels, scheduling and cancelling. Nothing is shown; what is
// scheduled is kept for tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/sdk/frame_queue.h"

namespace engine::sdk {

enum class PermissionStatus {
    NotRequested,
    RequestPending,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    NotificationsBlockedForApp,
};

// A pending answer; copies share it.
class PermissionRequest {
public:
    PermissionRequest() : status_(std::make_shared<PermissionStatus>(PermissionStatus::NotRequested)) {}
    PermissionStatus Status() const { return *status_; }
    bool pending() const { return *status_ == PermissionStatus::RequestPending; }

private:
    friend class Notifications;
    std::shared_ptr<PermissionStatus> status_;
};

enum class Importance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local time
    int number = 0;     // the count shown on the notification
};

struct ScheduledNotification {
    int id;
    std::string channelId;
    Notification notification;
};

struct NotificationScript {
    PermissionStatus permissionAnswer = PermissionStatus::Allowed;
    int permissionAnswerFrames = 1;  // below 0: the player never answers
};

class Notifications : public EngineService {
public:
    static Notifications& Current();

    // Asks the player; the answer arrives at the start of a later frame.
    PermissionRequest RequestPermission();
    void RegisterChannel(const NotificationChannel& channel);
    // The new notification's id, or -1 when the channel was never registered (logged).
    int SendNotification(const Notification& notification, const std::string& channelId);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();

    // ---- for tests ----
    NotificationScript& script() { return script_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    int permissionRequests() const { return requests_; }
    int cancelAllCount() const { return cancels_; }

    ServiceRank rank() const override { return ServiceRank::Notifications; }

    void OnPhase(FramePhase phase) override;

private:
    NotificationScript script_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    FrameQueue queue_;
    int nextId_ = 1;
    int requests_ = 0;
    int cancels_ = 0;
};

}  // namespace engine::sdk
