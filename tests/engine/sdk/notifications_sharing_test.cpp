/*
 * Exercises the permission requests, notification channels and schedule, and the share sheet, each
 * against a script. Permission and share answers need frames to pass, while registering,
 * scheduling and cancelling take effect within the call. A request object is polled for its
 * answer, whereas a share reports through its callback.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdk/notifications.h"
#include "engine/sdk/sharing.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::sdk;

using NotificationsTest = testsupport::EngineTest;

// The caller polls the request once a frame, as the game's permission routine does: it stays
// pending for the scripted number of frames, then holds the player's answer.
TEST_F(NotificationsTest, PermissionAnswerIsPolled) {
    struct Case {
        PermissionStatus answer;
        int frames;
    };
    std::vector<Case> cases = {
        {PermissionStatus::Allowed, 1},
        {PermissionStatus::Denied, 1},
        {PermissionStatus::DeniedDontAskAgain, 4},
        {PermissionStatus::NotificationsBlockedForApp, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        RestartEngine();
        auto& n = Notifications::Current();
        n.script().permissionAnswer = c.answer;
        n.script().permissionAnswerFrames = c.frames;
        PermissionRequest request = n.RequestPermission();
        // Copies of a request follow the same answer, so the copy taken while it is pending must
        // also hold the final status.
        PermissionRequest copy = request;
        int polled = 0;
        // The limit of 20 keeps a request that is never answered from hanging the test; the count
        // check below would then fail.
        while (request.pending() && polled < 20) {
            Frames(1);
            ++polled;
        }
        EXPECT_EQ(polled, c.frames);
        EXPECT_EQ(request.Status(), c.answer);
        EXPECT_EQ(copy.Status(), c.answer);
    }
}

TEST_F(NotificationsTest, AnUnansweredRequestStaysPending) {
    auto& n = Notifications::Current();
    // A negative frame count means that the answer never comes.
    n.script().permissionAnswerFrames = -1;
    PermissionRequest request = n.RequestPermission();
    Frames(30);
    EXPECT_EQ(request.Status(), PermissionStatus::RequestPending);
    // A default-made request was never sent, so it reports NotRequested and a loop that waits
    // while it is pending would end at once.
    EXPECT_EQ(PermissionRequest().Status(), PermissionStatus::NotRequested);
    EXPECT_EQ(n.permissionRequests(), 1);
}

TEST_F(NotificationsTest, ChannelsScheduleAndCancelAll) {
    auto& n = Notifications::Current();
    Notification lives{"Title", "Lives are full.", "icon_1", "icon_1", engine::DateTime::Make(2026, 4, 1, 13, 10), 1};
    // Sending to an unregistered channel schedules nothing and returns -1, with a warning in the
    // engine log.
    EXPECT_EQ(n.SendNotification(lives, "Notice"), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Notice\" is not registered"));

    n.RegisterChannel({"Notice", " ", " ", Importance::Default});
    // Registering an id again replaces the channel and does not add a second one, so the later
    // importance counts.
    n.RegisterChannel({"Notice", "again", " ", Importance::High});
    ASSERT_EQ(n.channels().size(), 1u);
    EXPECT_EQ(n.channels()[0].importance, Importance::High);

    int a = n.SendNotification(lives, "Notice");
    // The second notification fires three days after the first, on 4 April 2026 at 13:10. It gets
    // its own id and is kept behind the first in sending order.
    int b = n.SendNotification({"Title", "Away", "icon_1", "icon_1", lives.fireTime.AddDays(3), 1}, "Notice");
    EXPECT_NE(a, b);
    ASSERT_EQ(n.scheduled().size(), 2u);
    EXPECT_EQ(n.scheduled()[1].notification.text, "Away");
    n.CancelAllScheduledNotifications();
    EXPECT_TRUE(n.scheduled().empty());
    EXPECT_EQ(n.cancelAllCount(), 1);
}

using SharingTest = testsupport::EngineTest;

TEST_F(SharingTest, ShareIsRecordedAndAnsweredNextFrame) {
    std::string image = dataDir() + "/shot.png";
    // The temporary stream closes at the end of this statement, so the image exists when Share
    // looks for it.
    std::ofstream(image) << "png";
    auto& s = Sharing::Current();
    std::vector<ShareResult> results;
    s.Share({"Let's play!", "https://example.com/app", image}, [&](ShareResult r) { results.push_back(r); });
    // Changed after the first Share, which still ends as Shared: the result is fixed at the call
    // and only its delivery waits for the frame.
    s.script().result = ShareResult::Dismissed;
    s.Share({"text only", "", ""}, [&](ShareResult r) { results.push_back(r); });
    // An image path that leads to no file makes the share fail whatever the script says; an empty
    // path, as in the text-only share, does not.
    s.Share({"missing", "", dataDir() + "/none.png"}, [&](ShareResult r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());
    Frames(1);
    EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Shared, ShareResult::Dismissed, ShareResult::Failed}));
    ASSERT_EQ(s.shares().size(), 3u);
    EXPECT_EQ(s.shares()[0].request.imagePath, image);
    EXPECT_TRUE(s.shares()[0].imageFound);
    EXPECT_FALSE(s.shares()[2].imageFound);
}

}  // namespace
