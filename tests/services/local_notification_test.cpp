// The reminders scheduled when the app leaves the foreground: which ones, in which order, after how
// long, in which language, and the permission asked once. The SDK stand-in records what is
// scheduled; the clock is manual, so each delay is exact.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/clock.h"
#include "engine/sdk/notifications.h"
#include "engine/store/store.h"
#include "scenes/run_objects.h"
#include "services/notify/LocalNotification.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::sdk::Notifications;
using engine::sdk::PermissionStatus;
using Rookwell::LocalNotification::LocalNotification;
using Rookwell::LocalNotification::LocalNotificationController;
using Rookwell::LocalNotification::LocalNotificationData;

// Builds a run with chosen lives, breedings and switches, sends the controller a pause or quit,
// and compares what the notification SDK then holds. The fixture's Start prepares the permission
// answer and builds the run, Lives and Breeding shape the save data, and Scheduled turns each fire
// time into seconds from now. The controller's isSet flag links the two halves of its work:
// leaving the app schedules and sets it, coming back cancels and clears it. Other tests use the
// wrapper and its data type without a controller.
struct Shown {
    long long delay;
    std::string text;
    int number;
};

class LocalNotificationTest : public testsupport::EngineTest {
protected:
    void SetUp() override { SetLanguage(false, false); }

    // The permission answer is put in the script before the run is built, because the controller
    // asks while it starts. With no answer given, -1 frames means the reply never comes.
    void Start(std::optional<PermissionStatus> answer = PermissionStatus::Allowed) {
        if (answer)
            Sdk().script().permissionAnswer = *answer;
        else
            Sdk().script().permissionAnswerFrames = -1;
        run = scenes::BuildRunObjects({.startMainManager = false});
        // Every switch on and no breeding, unless a test says otherwise.
        SaveData::Data& d = run.save->data;
        // This switch works the other way round from the two below: false leaves the lives notices
        // on.
        d.notificationFlag = false;
        d.pushNotificationFlag = true;
        d.babyNotificationFlag = true;
        run.save->couplingCatList.clear();
        // Gives the controller time to start, clear old notices and receive the permission answer
        // before a test acts.
        Frames(3);
    }
    static Notifications& Sdk() { return Notifications::Current(); }
    // Text and button language are separate settings, so a test can set them against each other
    // and see which one the notices follow.
    static void SetLanguage(bool textJapanese, bool buttonJapanese) {
        engine::Settings::SetInt(MainManager::settingLanguageKey,
                                 textJapanese ? MainManager::languageJapanese : MainManager::languageEnglish);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey,
                                 buttonJapanese ? MainManager::languageJapanese : MainManager::languageEnglish);
    }
    void Lives(int lives, int addChance, float timer) {
        SaveData::Data& d = run.save->data;
        // The capacity is 5 plus addChance; timer holds the seconds until the next life.
        d.chancePoint = lives;
        d.addChance = addChance;
        d.addChanceTimer = timer;
    }
    void Breeding(float rest) { run.save->couplingCatList.push_back({3, 1, rest}); }
    LocalNotificationController& Controller() { return *run.notifications; }

    // Keeps the SDK's order, so comparing the result also checks the order of scheduling. The
    // channel and icon checks sit here so that every test that reads the notices makes them too.
    std::vector<Shown> Scheduled() const {
        std::vector<Shown> out;
        const engine::DateTime now = engine::Clock::Now();
        for (const auto& s : Sdk().scheduled()) {
            EXPECT_EQ(s.channelId, "Notice");
            EXPECT_EQ(s.notification.smallIcon, "icon_1");
            EXPECT_EQ(s.notification.largeIcon, "icon_1");
            // Both times are local and the manual clock stands still between scheduling and
            // reading, so the difference is the exact delay.
            out.push_back({static_cast<long long>((s.notification.fireTime - now).TotalSeconds()), s.notification.text,
                           s.notification.number});
        }
        return out;
    }
    std::vector<long long> Delays() const {
        std::vector<long long> out;
        for (const Shown& s : Scheduled()) out.push_back(s.delay);
        return out;
    }

    scenes::RunObjects run;
};

// The delays are listed in the order of scheduling, soonest first. 259200 and 604800 seconds are
// the three-day and seven-day reminders, which do not depend on lives or breeding.
struct ScheduleCase {
    const char* name;
    int lives, addChance;
    float timer;
    std::vector<float> breeding;  // seconds left of each running breeding
    std::vector<long long> delays;
};

class ScheduleTable : public LocalNotificationTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(ScheduleTable, DelaysInOrder) {
    const ScheduleCase& c = GetParam();
    Start();
    Lives(c.lives, c.addChance, c.timer);
    for (float rest : c.breeding) Breeding(rest);
    Controller().OnAppPause(true);
    EXPECT_EQ(Delays(), c.delays);
    for (const Shown& s : Scheduled()) EXPECT_EQ(s.number, 1);
    // With nothing scheduled the empty string makes this fail as a comparison instead of reading
    // past the end of the list.
    EXPECT_EQ(Sdk().scheduled().empty() ? "" : Sdk().scheduled()[0].notification.title, "Pawmoor");
}

// A full recovery takes the running timer plus 1800 seconds for each further missing life: 2 of 5
// with 600 left gives 600 + 2 * 1800 = 4200, and 4 of 7 with 10 left gives 3610. Breeding uses the
// longest time left, cut to whole seconds, so 1.6 becomes 1 and 0.4 becomes 0, which schedules
// nothing. In the last two cases 5 + INT_MAX does not fit an int, and INT_MAX missing lives with a
// timer of 1e30 give no usable delay; the fixed reminders must survive both.
INSTANTIATE_TEST_SUITE_P(
    Notifications, ScheduleTable,
    ::testing::Values(ScheduleCase{"TwoOfFive", 2, 0, 600, {}, {4200, 259200, 604800}},
                      ScheduleCase{"FullLives", 5, 0, 0, {}, {259200, 604800}},
                      ScheduleCase{"PastTheMaximum", 7, 0, 0, {}, {259200, 604800}},
                      ScheduleCase{"BreedingAlmostDone", 2, 0, 600, {1.6f}, {1, 4200, 259200, 604800}},
                      ScheduleCase{"BreedingUnderASecond", 2, 0, 600, {0.4f}, {4200, 259200, 604800}},
                      ScheduleCase{"LivesBeforePuppy", 3, 0, 1800, {7200}, {3600, 7200, 259200, 604800}},
                      ScheduleCase{"LongerOfTwoBreedings", 5, 0, 0, {100, 300000}, {259200, 300000, 604800}},
                      ScheduleCase{"ExtraSlots", 4, 2, 10, {}, {3610, 259200, 604800}},
                      ScheduleCase{"DamagedCapacity", 5, INT_MAX, 0, {}, {259200, 604800}},
                      ScheduleCase{"DamagedCapacityAndTimer", 0, INT_MAX - 5, 1e30f, {}, {259200, 604800}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNotificationTest, AnOverflowingLivesDelayIsLoggedAndSchedulesNoLivesNotice) {
    Start();
    Lives(5, INT_MAX, 0);
    // Drops the lines written during the start, so the message found below comes from this pause.
    log.Clear();
    Controller().OnAppPause(true);
    EXPECT_TRUE(log.Contains("no lives notice"));
    EXPECT_EQ(Delays(), (std::vector<long long>{259200, 604800}));
}

// Each switch takes away its own notices and leaves the others. Lives off keeps 7200 and the two
// fixed reminders; push and baby off keeps only the 4200 of the lives, although the breeding is
// still running.
TEST_F(LocalNotificationTest, SwitchesLeaveOutTheirNotices) {
    Start();
    Lives(2, 0, 600);
    Breeding(7200);
    run.save->data.notificationFlag = true;  // lives notices off
    Controller().OnAppPause(true);
    EXPECT_EQ(Delays(), (std::vector<long long>{7200, 259200, 604800}));

    // The resume is needed between the two halves: while isSet is true a further pause schedules
    // nothing, and the new switches would go unseen.
    Controller().OnAppPause(false);
    run.save->data.notificationFlag = false;
    run.save->data.pushNotificationFlag = false;
    run.save->data.babyNotificationFlag = false;
    Controller().OnAppPause(true);
    EXPECT_EQ(Delays(), (std::vector<long long>{4200}));
}

// A pause is often followed by another pause or a quit. Only the first of them schedules, or the
// player would get every notice several times.
TEST_F(LocalNotificationTest, ScheduledOnceUntilTheAppComesBack) {
    Start();
    Lives(2, 0, 600);
    Controller().OnAppPause(true);
    Controller().OnAppPause(true);
    Controller().OnAppQuit();
    EXPECT_EQ(Delays().size(), 3u);
    EXPECT_TRUE(Controller().isSet);

    // Starting the controller has already cancelled once, so the count is compared with its value
    // here and not with zero.
    const int cancels = Sdk().cancelAllCount();
    Controller().OnAppPause(false);
    EXPECT_TRUE(Sdk().scheduled().empty());
    EXPECT_EQ(Sdk().cancelAllCount(), cancels + 1);
    EXPECT_FALSE(Controller().isSet);
    Controller().OnAppPause(false);  // nothing left to cancel
    EXPECT_EQ(Sdk().cancelAllCount(), cancels + 1);

    // A quit without a pause before it must schedule as well.
    Controller().OnAppQuit();
    EXPECT_EQ(Delays().size(), 3u);
}

TEST_F(LocalNotificationTest, ThePauseOfTheEngineSchedulesAndTheResumeCancels) {
    Start();
    Lives(2, 0, 600);
    log.Clear();
    // This one call covers both the pause and the resume, so by the time it returns the notices
    // are gone again. The log line is the trace that they were scheduled at all.
    eng().Pause(60);
    EXPECT_TRUE(log.Contains("\"Pawmoor\" scheduled for"));
    EXPECT_TRUE(Sdk().scheduled().empty());
    EXPECT_FALSE(Controller().isSet);
    // At least one cancel from the start and one from the resume.
    EXPECT_GE(Sdk().cancelAllCount(), 2);
}

// The SDK keeps notices beyond the run that made them, so a fresh controller clears them with
// isSet still false. Registering "Notice" again replaces the channel of that id: there is still
// one, now with the controller's own name and description.
TEST_F(LocalNotificationTest, StartingCancelsWhatAnEarlierRunLeft) {
    Sdk().RegisterChannel({"Notice", "", "", engine::sdk::Importance::Default});
    Sdk().SendNotification({"old", "left over", "", "", engine::Clock::Now(), 1}, "Notice");
    ASSERT_EQ(Sdk().scheduled().size(), 1u);
    Start();
    EXPECT_TRUE(Sdk().scheduled().empty());
    ASSERT_EQ(Sdk().channels().size(), 1u);
    EXPECT_EQ(Sdk().channels()[0].name, " ");
    EXPECT_EQ(Sdk().channels()[0].description, " ");
    EXPECT_EQ(LocalNotificationController::instance.get(), &Controller());
}

// Language is read when the notices are scheduled, not when the controller starts, so a change
// takes effect at the next pause. The button language is set the opposite way in both halves to
// show that it has no say. Breeding at 100 seconds puts the birth text ahead of the lives text.
TEST_F(LocalNotificationTest, TextsFollowTheTextLanguage) {
    SetLanguage(true, false);
    Start();
    Lives(2, 0, 600);
    Breeding(100);
    Controller().OnAppPause(true);
    std::vector<std::string> texts;
    for (const Shown& s : Scheduled()) texts.push_back(s.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"かわいいこどもが生まれたよ！今すぐなでてみよう！",
                                               "体力が全回復したよ♪今すぐわんこと遊ぼう！", "わんこが寂しがってるよ。",
                                               "わんこがとっても寂しがってるよ。"}));
    EXPECT_EQ(Sdk().scheduled()[0].notification.title, "ぽちタウン");

    Controller().OnAppPause(false);
    SetLanguage(false, true);
    Controller().OnAppPause(true);
    texts.clear();
    for (const Shown& s : Scheduled()) texts.push_back(s.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Infant was born!", "Life was all recovered.", "Dog is lonely.",
                                               "Dog is extremely alone."}));
}

struct PermissionCase {
    const char* name;
    std::optional<PermissionStatus> answer;  // none: the player never answers
    bool denied;
};

class PermissionTable : public LocalNotificationTest, public ::testing::WithParamInterface<PermissionCase> {};

// Only the two denials are remembered. A block for the whole app or a missing answer is not
// stored, so the next run asks again.
TEST_P(PermissionTable, ADenialIsStoredAndNeverAskedAgain) {
    const PermissionCase& c = GetParam();
    Start(c.answer);
    Frames(5);
    EXPECT_EQ(Sdk().permissionRequests(), 1);
    EXPECT_EQ(LocalNotificationController::NotificationDenied(), c.denied);
    // Scheduling works whatever the answer.
    Lives(2, 0, 600);
    Controller().OnAppPause(true);
    EXPECT_EQ(Delays().size(), 3u);

    RestartEngine();  // the denial was saved at once
    Start(c.answer);
    Frames(5);
    // The request count belongs to one run: after the restart it is 0 when the denial was read
    // back and 1 when the question was put again.
    EXPECT_EQ(Sdk().permissionRequests(), c.denied ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Notifications, PermissionTable,
                         ::testing::Values(PermissionCase{"Allowed", PermissionStatus::Allowed, false},
                                           PermissionCase{"Denied", PermissionStatus::Denied, true},
                                           PermissionCase{"DeniedForGood", PermissionStatus::DeniedDontAskAgain, true},
                                           PermissionCase{"BlockedForTheApp",
                                                          PermissionStatus::NotificationsBlockedForApp, false},
                                           PermissionCase{"NeverAnswered", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNotificationTest, WrapperSchedulesOnTheChannelFromLocalNow) {
    // Nine hours off UTC, so a fire time worked out from UTC would miss the expected local one by
    // 32400 seconds.
    engine::Clock::SetTimeZoneOffsetMinutes(9 * 60);
    LocalNotification::Initialize();
    // The second call must not add another channel.
    LocalNotification::Initialize();
    EXPECT_EQ(Sdk().channels().size(), 1u);
    LocalNotification::SetNotification("t", "x", 90, 7, "s", "l");
    ASSERT_EQ(Sdk().scheduled().size(), 1u);
    const auto& n = Sdk().scheduled()[0].notification;
    EXPECT_EQ(n.fireTime, engine::Clock::Now().AddSeconds(90));
    EXPECT_EQ(n.number, 7);
    EXPECT_EQ(n.smallIcon, "s");
    EXPECT_EQ(n.largeIcon, "l");
    LocalNotification::RemoveAll();
    EXPECT_TRUE(Sdk().scheduled().empty());
}

// Fractions are cut towards zero on both sides: 90.7 gives 90, and -5.5 gives -5 where rounding
// down would give -6. A time already past stays negative and is not raised to zero.
TEST_F(LocalNotificationTest, DataFromAFireTimeKeepsTheWholeSeconds) {
    const LocalNotificationData later("t", "x", engine::Clock::UtcNow().AddSeconds(90.7), "s", "l");
    EXPECT_EQ(later.delayTime(), 90);
    const LocalNotificationData past("t", "x", engine::Clock::UtcNow().AddSeconds(-5.5), "s", "l");
    EXPECT_EQ(past.delayTime(), -5);
    const LocalNotificationData direct("t", "x", 12, "s", "l");
    EXPECT_EQ(direct.delayTime(), 12);
    EXPECT_EQ(direct.smallIcon(), "s");
}

}  // namespace
