/*
 * Keeps channels and scheduled notifications in lists and answers permission requests through a
 * frame queue, which OnPhase ticks in the Input phase. A channel has to be registered before a
 * notification can be sent to it.
 */
#include "engine/sdk/notifications.h"

#include "engine/core/log.h"

namespace engine::sdk {

Notifications& Notifications::Current() { return Engine::Current().GetService<Notifications>(); }

PermissionRequest Notifications::RequestPermission() {
    ++requests_;
    PermissionRequest request;
    *request.status_ = PermissionStatus::RequestPending;
    if (script_.permissionAnswerFrames >= 0) {
        // The callback shares the status with the caller's copies of the request, so they see the
        // answer by polling. The answer itself is read from the script when the callback runs.
        // With a negative frame count the status stays RequestPending.
        auto status = request.status_;
        queue_.After(script_.permissionAnswerFrames, [this, status] { *status = script_.permissionAnswer; });
    }
    return request;
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

int Notifications::SendNotification(const Notification& notification, const std::string& channelId) {
    bool known = false;
    for (auto& c : channels_) known = known || c.id == channelId;
    if (!known) {
        Log::Warning("notifications: channel \"" + channelId + "\" is not registered; nothing scheduled");
        return -1;
    }
    // Ids start at 1 and a refused send uses none. Cancelling does not reset the counter.
    int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    Log::Info("notifications: \"" + notification.title + "\" scheduled for " + notification.fireTime.ToString());
    return id;
}

void Notifications::CancelAllScheduledNotifications() {
    ++cancels_;
    scheduled_.clear();
}

void Notifications::CancelAllDisplayedNotifications() {}

void Notifications::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) queue_.Tick();
}

}  // namespace engine::sdk
