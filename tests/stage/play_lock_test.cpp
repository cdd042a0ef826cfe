// The play lock on the stage-select screen with a real save and the local game server: the block
// rules, the stroke targets, the unlock and its log, the buttons and their refusals, the timer,
// the modes that never lock, and the padlock's opening after the windows have closed.
#include <memory>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/clock.h"
#include "engine/input/collider.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CatManager.h"
#include "stage/StageIcon.h"
#include "storage/ORMAccess.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/stage/stage_select_fixture.h"

namespace stagetest {
namespace {

using Mode = WorldManager::Mode;
using Form = std::vector<std::pair<std::string, std::string>>;
using Unlock = SaveData::PlayUnlockType;
// Runs the stage-select screen on a real save and checks the play lock from three sides: the
// values in memory, the values read back from the database and the forms posted to a local server.
// Tests usually set the save, call ReadyFor to let the ready window raise the lock, then press an
// unlock button. An unlock moves playLockStage on, stores it, posts one log and sets
// playUnlockFlag, which stays set until the padlock's opening is over. The strokes are a static
// count, shared by all tests and reset in SetUp.
constexpr const char* kLogPath = "/history/insertUserAction";

// Holds the local server and the helpers for opening the screen, reading stored values and
// collecting logs. The server has to exist before OpenWith, which reads its address.
class PlayLockTest : public StageSelectTest {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test meets the null server
        // this leaves.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        server->On(kLogPath, test_support::ServerReply::Json("{}"));
        // Static, so strokes set by an earlier test would otherwise carry over.
        CatManager::StrokeNum = 0;
    }
    // The screen with the given Normal stars, the game server pointed at the local one.
    void OpenWith(std::vector<int> stars, const std::function<void()>& before = {}) {
        Open(0, 250, [&] {
            engine::Engine::Current().app().config["server"] = server->baseUrl();
            engine::Engine::Current().app().config["ca_file"] = webtest::Certificates()->caFile();
            Global::deviceId = "device-1";
            record().stageStars = stars;
            // Runs last, so a test's own settings can override the stars and the device id given
            // here.
            if (before) before();
        });
    }
    // The ready window of stage n, as its icon opens it.
    void ReadyFor(int n) {
        auto* icon = engine::GameObject::Create("Icon")->AddComponent<StageIcon>();
        icon->stageIndex = n;
        // The stage number is set before the window opens, since the window is opened for the
        // current stage as well as for the icon.
        WorldManager::SetStageNumber(n);
        manager->OpenReadyWindow(icon);
    }
    // Reads through the database access instead of save().data, so a value that was changed in
    // memory but not stored is caught.
    int StoredInt(SaveData::tbl_data_int_index id) {
        return run.save->oRMAccess->GetDataInt(static_cast<int>(id)).Data;
    }
    std::vector<Form> Logs() const {
        std::vector<Form> out;
        // Other requests to the server are left out, and the order of the logs is kept, so logs[i]
        // belongs to unlock i.
        for (const auto& r : server->requests())
            if (r.path == kLogPath) out.push_back(r.form);
        return out;
    }
    std::vector<Form> Logs(size_t expected) {
        // The wait is bounded: if a log never comes, a shorter list is returned and the caller's
        // size check fails. More logs than expected are returned too.
        webtest::FramesUntil(
            eng(), [&] { return Logs().size() >= expected; }, 2000);
        return Logs();
    }
    // The padlock has finished opening; frames bounded.
    bool Opened() {
        return eng().RunUntil([&] { return !run.save->playUnlockFlag; }, 300);
    }
    SaveData& save() { return *run.save; }
    bool Refused(const std::string& text) {
        MessageWindow* w = manager->playLockTextWindow.get();
        // The window must be open as well as hold the text, so a closed window with an earlier
        // refusal does not count.
        return w && w->openFlag() && w->text() == text;
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
};

// 81 stars on stages 1 to 34: 13 of three and 21 of two.
std::vector<int> EightyOne() {
    std::vector<int> stars(13, 3);
    // The sum is 13 * 3 + 21 * 2 = 39 + 42 = 81. The last entry is a 2, which lets tests set it to
    // 1 for exactly 80.
    stars.insert(stars.end(), 21, 2);
    return stars;
}

// One lock with the block it guards: first is a stage number, count is how many stages follow from
// it, earned the stars held there and needed the stars that open the lock.
struct BlockCase {
    const char* name;
    int lock;
    int starred;  // stages 1..starred have 3 stars
    int first, count, earned, needed;
};

TEST_F(PlayLockTest, EachLockCountsTheStarsOfItsBlock) {
    // The second lock's block is 25 stages from 35, so 35 to 59, with at most 75 stars. The third
    // earns 11 * 3 = 33 from stages 60 to 70, the fourth 6 * 3 = 18 from 75 to 80. The needed
    // stars equal four fifths of the block's maximum, rounded down: 102 gives 81, 75 gives 60 and
    // 45 gives 36.
    const BlockCase cases[] = {
        {"first lock, stages 1 to 34", 35, 40, 1, 34, 102, 81},
        {"second lock, stages 35 to 59", 60, 59, 35, 25, 75, 60},
        {"third lock, only stages 60 to 70 have stars", 75, 70, 60, 15, 33, 36},
        {"fourth lock, stages 75 to 89 unstarred past 80", 90, 80, 75, 15, 18, 36},
        {"a lock below 35 still reads the first block", 2, 1, 1, 34, 3, 81},
    };
    OpenWith({});
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        save().data.playLockStage = c.lock;
        // The list ends at the last starred stage, so a block may reach past its end; stages
        // without an entry count as 0 stars.
        save().data.stageStars.assign(static_cast<size_t>(c.starred), 3);
        EXPECT_EQ(save().CheckPlayLockStageMinNum(), c.first);
        // Despite its name this gives the number of stages in the block, not the last stage: 25
        // for stages 35 to 59.
        EXPECT_EQ(save().CheckPlayLockStageMaxNum(), c.count);
        EXPECT_EQ(save().CalcPlayLockStageStarNum(), c.earned);
        EXPECT_EQ(save().CalcNeedPlayLockStageStarNum(), c.needed);
    }
}

TEST_F(PlayLockTest, TheStrokeTargetFollowsTheUnlockCountAndANegativeCountReadsAsNone) {
    OpenWith({});
    // The count -1 must give the same 100 as 0 instead of reaching before the first target.
    const std::pair<int, int> cases[] = {{-1, 100}, {0, 100}, {9, 150000}, {30, 1200000}, {31, 1250000}};
    for (const auto& [count, target] : cases) {
        save().data.unlockStroke = count;
        // The target is worked out here from the count; changing the count alone would leave the
        // previous case's target in place.
        manager->InitPlayLock();
        EXPECT_EQ(manager->unlockStrokeTarget, target) << "unlockStroke " << count;
    }
}

TEST_F(PlayLockTest, UnlocksMoveTheLockOnSaveItAndLogEachWay) {
    OpenWith({});
    // One unlock: the lock stage before and after it, and the two log fields that depend on the
    // way taken.
    struct Step {
        Unlock way;
        int before, after;
        const char* type;
        const char* strokes;
    };
    // The steps form a chain, each starting where the last one ended: 35 + 25 = 60, then 15 more
    // each time. The strokes field is "1" for the stroke unlock alone; the later ways log "0"
    // although the saved count is still 1.
    const Step steps[] = {
        {Unlock::Stroke, 35, 60, "6", "1"}, {Unlock::Time, 60, 75, "1", "0"}, {Unlock::Ticket, 75, 90, "3", "0"}};
    // Starts at 0 so that the -1 after the first step shows the unlock resetting the timer.
    save().data.playLockTimer = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(s.type);
        // No ready window is opened here, so the lock flag is raised by hand for the unlock to
        // clear.
        save().playLockFlag = true;
        save().AddPlayLockStage(s.way);
        EXPECT_EQ(save().data.playLockStage, s.after);
        EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::playLockStage), s.after);
        EXPECT_FLOAT_EQ(save().data.playLockTimer, -1.0f);
        EXPECT_TRUE(save().playUnlockFlag);
        EXPECT_FALSE(save().playLockFlag);
        // Logs add up over the steps, so step i waits for i + 1 of them.
        const std::vector<Form> logs = Logs(i + 1);
        ASSERT_EQ(logs.size(), i + 1);
        // A form is a list of pairs, so the comparison covers the order of the fields as well as
        // their values.
        const Form expected = {
            {"device_id", "device-1"},  {"action_category", "9"},      {"action_state01", std::to_string(s.before)},
            {"action_state02", s.type}, {"action_state03", s.strokes}, {"app_ver", "1"}};
        EXPECT_EQ(logs[i], expected);
        // Ends the padlock's opening by hand, so the next step has to set the flag anew.
        save().playUnlockFlag = false;
    }
    // Three unlocks were made, but the count moves for the stroke way alone.
    EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::unlockStroke), 1);
}

// A case changes one thing in a common starting state, presses one button and names the outcome. A
// null refusal means the text window must stay closed, which holds for successes and also for too
// few diamonds.
struct ButtonCase {
    const char* name;
    // A plain call, not a member pointer: the sanitizer's type check misreads calls through one.
    std::function<void(StageSelectManager&)> press;
    std::function<void(SaveData&)> setUp;
    bool unlocks;
    const char* refusal;  // the refusal's text, or none
};

TEST_F(PlayLockTest, EachButtonUnlocksOnlyWhenItsConditionHolds) {
    // The cases come in pairs on both sides of a limit: 80 and 81 stars, 99 and 100 strokes, 1 and
    // 0 seconds left, 9 and 10 diamonds.
    const ButtonCase cases[] = {
        {"80 stars", [](StageSelectManager& m) { m.StageUnlockStarButton(); },
         [](SaveData& s) { s.data.stageStars.back() = 1; }, false, "Short of star"},
        {"81 stars", [](StageSelectManager& m) { m.StageUnlockStarButton(); }, [](SaveData&) {}, true, nullptr},
        {"99 strokes", [](StageSelectManager& m) { m.StageUnlockStrokeButton(); },
         [](SaveData&) { CatManager::StrokeNum = 99; }, false, "Short of stroke"},
        {"100 strokes", [](StageSelectManager& m) { m.StageUnlockStrokeButton(); },
         [](SaveData&) { CatManager::StrokeNum = 100; }, true, nullptr},
        {"a second left", [](StageSelectManager& m) { m.StageUnlockTimeButton(); },
         [](SaveData& s) { s.data.playLockTimer = 1; }, false, "Please wait"},
        {"the time is up", [](StageSelectManager& m) { m.StageUnlockTimeButton(); },
         [](SaveData& s) { s.data.playLockTimer = 0; }, true, nullptr},
        {"9 diamonds", [](StageSelectManager& m) { m.StageUnlockDiamondButton(); },
         [](SaveData& s) { s.data.diamondPoint = 9; }, false, nullptr},
        {"10 diamonds", [](StageSelectManager& m) { m.StageUnlockDiamondButton(); },
         [](SaveData& s) { s.data.diamondPoint = 10; }, true, nullptr},
    };
    OpenWith({});
    // The refusal texts follow the language setting, and the cases expect the English ones.
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The player of the case: 81 stars before stage 35, nothing else.
        save().data.stageStars = EightyOne();
        save().data.playLockStage = 35;
        save().data.playLockTimer = -1;
        save().data.diamondPoint = 0;
        save().playUnlockFlag = false;
        CatManager::StrokeNum = 0;
        // Must come before ReadyFor, which starts a timer that reads -1 at a full day. A case that
        // sets 1 or 0 keeps its value, because a timer already started is left alone.
        c.setUp(save());
        ReadyFor(35);
        // Without a raised lock the press below would prove nothing about its condition.
        ASSERT_TRUE(save().playLockFlag);
        const int diamonds = save().data.diamondPoint;
        c.press(*manager);
        EXPECT_EQ(save().data.playLockStage, c.unlocks ? 60 : 35);
        EXPECT_EQ(save().playUnlockFlag, c.unlocks);
        MessageWindow* refusal = manager->playLockTextWindow.get();
        if (c.refusal)
            EXPECT_TRUE(Refused(c.refusal)) << refusal->text();
        else
            EXPECT_FALSE(refusal->openFlag());
        // The diamond cases are picked out by their names, so a renamed case without this word
        // would lose these checks.
        if (std::string(c.name).find("diamonds") != std::string::npos) {
            // A successful unlock takes 10 from 10 and leaves 0; a refused one leaves the 9
            // untouched.
            EXPECT_EQ(save().data.diamondPoint, c.unlocks ? 0 : diamonds);
            if (c.unlocks) {
                EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::diamondPoint), 0) << "paid and stored";
            }
        }
        refusal->Close();
        // Gives the refusal window time to finish closing before the next case looks at it.
        Frames(30);
    }
}

TEST_F(PlayLockTest, EightyStarsAreRefusedInJapaneseToo) {
    OpenWith(EightyOne());
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageJapanese);
    // One star off the last stage: 81 becomes 80, one short.
    save().data.stageStars.back() = 1;
    ReadyFor(35);
    manager->StageUnlockStarButton();
    EXPECT_TRUE(Refused("★が足りないよ！")) << manager->playLockTextWindow->text();
    EXPECT_EQ(save().data.playLockStage, 35);
    // The labels are read after the window has opened and one frame has run.
    manager->playLockWindow->Open();
    Frames(1);
    EXPECT_EQ(manager->unlockStarTitleLabel->text(), "ステージ1～34の★の数");
    EXPECT_EQ(manager->unlockStarLabel->text(), "80/81");
    // The line break between the strokes and the target is part of the label's text.
    EXPECT_EQ(manager->unlockStrokeLabel->text(), "0/\n100");
}

TEST_F(PlayLockTest, ASecondPressWhileThePadlockOpensUnlocksNothingMore) {
    // 20 diamonds would pay for two unlocks at 10 each, so the diamond press below cannot fail for
    // want of diamonds.
    OpenWith(EightyOne(), [this] { record().diamondPoint = 20; });
    ReadyFor(35);
    manager->StageUnlockStarButton();
    ASSERT_EQ(save().data.playLockStage, 60);
    // No frame runs between the presses, so playUnlockFlag is still set from the first unlock and
    // the other ways are closed as well.
    manager->StageUnlockStarButton();
    manager->StageUnlockDiamondButton();
    manager->StageUnlockTimeButton();
    EXPECT_EQ(save().data.playLockStage, 60);
    EXPECT_EQ(save().data.diamondPoint, 20);
    EXPECT_EQ(Logs(1).size(), 1u);
}

TEST_F(PlayLockTest, AStrokeUnlockMovesTheTargetOnAtOnce) {
    OpenWith(EightyOne(), [this] { record().unlockStroke = -3; });
    ReadyFor(35);
    EXPECT_EQ(manager->unlockStrokeTarget, 100) << "a damaged count reads as no unlock made";
    // Exactly the target of 100 is enough; 99 is refused.
    CatManager::StrokeNum = 100;
    manager->StageUnlockStrokeButton();
    EXPECT_EQ(save().data.playLockStage, 60);
    // The damaged -3 is counted from 0, so the first stroke unlock gives 1 and not -2.
    EXPECT_EQ(save().data.unlockStroke, 1);
    // The unlock itself moves the target from 100 to 500; the test does not call InitPlayLock for
    // it.
    EXPECT_EQ(manager->unlockStrokeTarget, 500);
    EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::unlockStroke), 1);
    const std::vector<Form> logs = Logs(1);
    ASSERT_EQ(logs.size(), 1u);
    // Entry 4 is the fifth field of the form, after the device, the category and two state fields.
    EXPECT_EQ(logs[0][4], (std::pair<std::string, std::string>{"action_state03", "1"}));
}

TEST_F(PlayLockTest, TheTimerStartsOnceWhenALockedWindowOpensAndIsSaved) {
    OpenWith(EightyOne());
    // Stage 34 lies before the lock at 35, so its ready window is not a locked one.
    ReadyFor(34);
    EXPECT_FLOAT_EQ(save().data.playLockTimer, -1.0f) << "an open stage starts no timer";
    ReadyFor(35);
    // A full day: 24 * 3600 = 86400 seconds.
    EXPECT_FLOAT_EQ(save().data.playLockTimer, 86400.0f);
    EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::playLockTimer), 86400);
    // A value far from 86400, so a restart by the next window would show.
    save().data.playLockTimer = 500;
    ReadyFor(36);
    EXPECT_FLOAT_EQ(save().data.playLockTimer, 500.0f) << "a running timer is not restarted";
}

TEST_F(PlayLockTest, TheTimerRunsOverFramesAndTimeAwayAndStopsAtZero) {
    OpenWith({});
    MainManager& main = *run.main;
    save().data.playLockTimer = 86400;
    for (int frame = 0; frame < 10; ++frame) {
        eng().RunFrames(1, 0.5f);
        // The update is called by hand once after each half-second frame, which takes off 10 * 0.5
        // = 5 s in all.
        main.UpdateStagePlayLockTimer();
    }
    EXPECT_FLOAT_EQ(save().data.playLockTimer, 86395.0f);
    // An hour away, as the resume reckons it from the stored logout time.
    save().data.logoutTime = engine::Clock::Now().ticks - 3600 * engine::kTicksPerSecond;
    main.InitChancePoint();
    EXPECT_FLOAT_EQ(save().data.playLockTimer, 82795.0f);
    // More time away than the 82795 s left: the timer is held at 0, since a negative value would
    // read as not started.
    main.InitStagePlayLockTimer(100000);
    EXPECT_FLOAT_EQ(save().data.playLockTimer, 0.0f) << "it stops at 0";
    main.UpdateStagePlayLockTimer();
    EXPECT_FLOAT_EQ(save().data.playLockTimer, 0.0f);
    // -1 means not started and 0 means run out, and the time button tells them apart from a
    // running timer, so time passing must not change a -1.
    save().data.playLockTimer = -1;
    main.InitStagePlayLockTimer(3600);
    main.UpdateStagePlayLockTimer();
    EXPECT_FLOAT_EQ(save().data.playLockTimer, -1.0f) << "a timer not started stays so";
    // 82795 s are 22 h (79200), 59 min (3540) and 55 s; the half second is dropped.
    EXPECT_EQ(StageSelectManager::PlayLockTimeText(82795.5f), "22:59:55");
    // The hours do not wrap at a day, so a timer that has just started shows 24 and not 00.
    EXPECT_EQ(StageSelectManager::PlayLockTimeText(86400), "24:00:00");
    EXPECT_EQ(StageSelectManager::PlayLockTimeText(-1), "00:00:00");
}

TEST_F(PlayLockTest, TheDifficultAndEventModesNeverLock) {
    OpenWith(EightyOne());
    for (Mode mode : {Mode::Difficult, Mode::Event1}) {
        // The mode is static, so it is set before the ready window opens and put back to Normal
        // below.
        WorldManager::worldMode = mode;
        ReadyFor(35);
        EXPECT_FALSE(Shown(manager->playLock.get()));
        EXPECT_FALSE(save().playLockFlag);
        EXPECT_FLOAT_EQ(save().data.playLockTimer, -1.0f);
    }
    WorldManager::worldMode = Mode::Normal;
    // The counter-check: the same stage and stars do lock here, so the mode alone made the
    // difference above.
    ReadyFor(35);
    EXPECT_TRUE(Shown(manager->playLock.get())) << "the same stage in the Normal mode";
}

TEST_F(PlayLockTest, AnUnlockWithTheWindowOpenClosesItThenThePadlockSpinsThenPlayWorks) {
    OpenWith(EightyOne());
    ReadyFor(35);
    // The padlock and the two buttons are looked at after a frame has run on the opened ready
    // window.
    Frames(1);
    ASSERT_TRUE(Shown(manager->playLock.get()));
    EXPECT_FALSE(manager->playButtonCollider->enabled());
    EXPECT_TRUE(manager->buyLockStageButton->enabled());
    manager->playLockWindow->Open();
    ASSERT_TRUE(eng().RunUntil([&] { return manager->playLockWindow->GetWindowActiveInHierarchy(); }, 60));
    // Active in the hierarchy comes before the opening has ended; these frames let it finish, so
    // the unlock meets a fully open window.
    Frames(30);
    manager->StageUnlockStarButton();
    Frames(1);
    // openFlag drops as soon as closing begins, while the window may still be in view. The padlock
    // therefore waits for the window to leave the hierarchy, not for this flag.
    EXPECT_FALSE(manager->playLockWindow->openFlag()) << "the window closes first";
    EXPECT_FALSE(manager->playLockAnimeFlag);
    // The filter is already up while the window closes, before the padlock starts to move.
    EXPECT_TRUE(Shown(manager->playLockAnimeFilter.get()));
    ASSERT_TRUE(eng().RunUntil([&] { return manager->playLockAnimeFlag; }, 120));
    EXPECT_FALSE(manager->playLockWindow->GetWindowActiveInHierarchy()) << "the padlock opens in view";
    ASSERT_TRUE(Opened());
    // One more frame after the flag has cleared, for the screen to hide the padlock and enable the
    // play button.
    Frames(1);
    EXPECT_FALSE(Shown(manager->playLock.get()));
    EXPECT_FALSE(save().playLockFlag);
    EXPECT_TRUE(manager->playButtonCollider->enabled());
    EXPECT_FALSE(Shown(manager->playLockAnimeFilter.get()));
}

}  // namespace
}  // namespace stagetest
