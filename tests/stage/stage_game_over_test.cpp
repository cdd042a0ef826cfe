// The continue (ticket, bought ticket, unpaid), its extra time and moves and its log; the game-over
// result and its free diamond; the leave buttons.
#include <string>

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/input/camera.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "stage/StageMapManager.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "tests/stage/stage_game_over_fixture.h"
#include "tests/support/touch_path.h"

namespace {
using stagetest::Field;
using stagetest::Form;
using stagetest::kItemsPath;
using stagetest::StageGameOverTest;

// Drives the end of a stage in the real play scene: the continue offer, the game-over result, the
// leave buttons and the pause menu. Each case loads a new scene against a local server, sets
// counters and flags by hand, calls the StageModeManager and checks the state left, the stored
// counters or the posts received. An assertion that fails inside LoadStage ends only that helper,
// so tests ask HasFatalFailure before they touch stage or board. Several flags are statics that
// outlive a scene, so cases set the ones they depend on.
std::vector<std::string> Keys(const Form& form) {
    std::vector<std::string> out;
    for (const auto& f : form) out.push_back(f.first);
    return out;
}
// Compared as a whole with the keys of a received form, so an absent, extra or reordered field
// fails.
const std::vector<std::string> kItemKeys = {"device_id",    "item_category", "item_id",    "coin_type",
                                            "coin_usage",   "coin_before",   "coin_after", "user_state01",
                                            "user_state02", "user_state03",  "app_ver"};

class ContinueTest : public StageGameOverTest {
protected:
    // A stage that ran out of moves with the continue offer open.
    void RunOut(const char* touch, const char* time) {
        // A limit of "0" means that the stage has no such limit.
        LoadStage(Record({{Offset::TouchTotal, touch}, {Offset::TimeTotal, time}}));
        if (HasFatalFailure()) return;
        // Sets by hand the state of a play that has ended. Continue() does nothing while
        // resultFlag is false, so without this line no test would get past its first check.
        stage->resultFlag = true;
        board->stopFlag = true;
        stage->continueWindow->Open();
    }
};

TEST_F(ContinueTest, PaysWithATicketOrBuysOneForDiamondsElseOpensNothingAndKeepsTheOffer) {
    struct Case {
        const char* name;
        int tickets, diamonds;
        bool resumes;
        int ticketsAfter, diamondsAfter;
        size_t posts;  // the purchase report, then the continue log
    };
    // A ticket costs 10 diamonds. With exactly 10 one is bought and used at once, leaving 0
    // tickets, 0 diamonds and two posts; with 9 nothing is taken and nothing is posted.
    const Case cases[] = {{"ticket", 2, 0, true, 1, 0, 1},
                          {"exactly the price", 0, 10, true, 0, 0, 2},
                          {"one diamond short", 0, 9, false, 0, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case starts with no requests, so the count of posts below is this
        // case's own. It must be in place before RunOut, which writes its address into the
        // engine's configuration.
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        RunOut("20", "0");
        if (HasFatalFailure()) return;
        data().continuePoint = c.tickets;
        data().diamondPoint = c.diamonds;
        stage->restTouch(0);
        stage->Continue();
        EXPECT_EQ(stage->resultFlag, !c.resumes);
        EXPECT_EQ(board->stopFlag, !c.resumes);
        EXPECT_EQ(stage->continueCount, c.resumes ? 1 : 0);
        EXPECT_EQ(stage->eventContinueFlag, c.resumes);
        // When nothing can be paid the offer stays open, so the player can still get diamonds or
        // give up.
        EXPECT_EQ(stage->continueWindow->openFlag(), !c.resumes);
        EXPECT_EQ(stage->restTouch(), c.resumes ? 5 : 0);
        EXPECT_EQ(data().continuePoint, c.ticketsAfter);
        EXPECT_EQ(data().diamondPoint, c.diamondsAfter);
        if (c.resumes) {
            // Rows 3 and 12 of the user database hold the tickets and the diamonds. Reading them
            // proves that the payment was stored and not just changed in memory.
            EXPECT_EQ(Stored(3), c.ticketsAfter) << "the ticket count as stored";
            EXPECT_EQ(Stored(12), c.diamondsAfter) << "the diamonds as stored";
        }
        // For a count of 0 this still runs 30 frames, which gives an unwanted post time to arrive
        // before the exact count is checked.
        const auto posts = WaitPosts(kItemsPath, c.posts);
        ASSERT_EQ(posts.size(), c.posts);
        // A refused continue has posted nothing, and back() on an empty list would be undefined.
        if (!c.resumes) continue;
        // The continue log is the one of item "1" (use); a bought ticket's report is item "0" (buy).
        const Form& used = Field(posts.back(), "item_id") == "1" ? posts.back() : posts.front();
        EXPECT_EQ(Keys(used), kItemKeys);
        EXPECT_EQ(Field(used, "item_category"), "3");
        EXPECT_EQ(Field(used, "item_id"), "1");
        EXPECT_EQ(Field(used, "coin_type"), std::to_string(WorldManager::GetStageNumberAsServer()));
        EXPECT_EQ(Field(used, "coin_usage"), "0");
        EXPECT_EQ(Field(used, "coin_before"), "0");
        EXPECT_EQ(Field(used, "coin_after"), "0");
        EXPECT_EQ(Field(used, "user_state01"), "5");
        // The ticket count before and after the use. A bought ticket is counted in first: from 0
        // it goes to 1 and back to 0, so the log says 1 and 0, just as if it had been owned.
        EXPECT_EQ(Field(used, "user_state02"), std::to_string(c.ticketsAfter + 1));
        EXPECT_EQ(Field(used, "user_state03"), std::to_string(c.ticketsAfter));
        EXPECT_EQ(Field(used, "app_ver"), "1");
        if (c.posts == 2) {
            // Takes whichever of the two posts is not the continue log, so the test does not
            // depend on the order in which they arrive.
            const Form& bought = posts.front() == used ? posts.back() : posts.front();
            EXPECT_EQ(Field(bought, "item_id"), "0") << "the bought ticket is reported as a purchase";
            EXPECT_EQ(Field(bought, "coin_usage"), "10");
        }
    }
}

TEST_F(ContinueTest, BothLimitsGetFifteenSecondsAndExactlyFiveMoves) {
    RunOut("20", "60");
    if (HasFatalFailure()) return;
    data().continuePoint = 1;
    // Starting below zero tells setting from adding: five moves added to -3 would give 2, but the
    // counter must read 5.
    stage->restTouch(-3);
    stage->timeGauge->restTime = 0;
    stage->Continue();
    EXPECT_FLOAT_EQ(stage->timeGauge->restTime, 15.0f);
    EXPECT_EQ(stage->restTouch(), 5);
    EXPECT_EQ(stage->restTouchLabel->text(), "5");
}

TEST_F(ContinueTest, ATimedStageWithoutMoveLimitKeepsItsCounter) {
    RunOut("0", "60");
    if (HasFatalFailure()) return;
    data().continuePoint = 1;
    stage->timeGauge->restTime = 0;
    stage->Continue();
    EXPECT_FLOAT_EQ(stage->timeGauge->restTime, 15.0f);
    // Without a move limit the counter is not in play, so the five moves are not given and it
    // stays at 0.
    EXPECT_EQ(stage->restTouch(), 0);
}

TEST_F(ContinueTest, TheLogTellsRareDogsAndEventPlaysApart) {
    struct Case {
        bool continueCat, startCat, eventMode;
        const char* usage;
        const char* category;
    };
    // In the first row both dogs are present and the usage is "2", so the dog of the continue wins
    // over the dog of the start. The last row changes only the mode, which shows in the category
    // and not in the usage.
    const Case cases[] = {{true, true, false, "2", "3"},
                          {false, true, false, "1", "3"},
                          {false, false, false, "0", "3"},
                          {false, false, true, "0", "33"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("usage ") + c.usage + " category " + c.category);
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        RunOut("20", "0");
        if (HasFatalFailure()) return;
        data().continuePoint = 1;
        stage->continueSpecialCatFlag = c.continueCat;
        stage->specialCatFlag = c.startCat;
        // Set after the load: the stage starts as a normal one, and the category follows the mode
        // at the moment of the continue.
        if (c.eventMode) WorldManager::worldMode = WorldManager::Mode::Event1;
        stage->Continue();
        const auto posts = WaitPosts(kItemsPath, 1);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(Field(posts[0], "coin_usage"), c.usage);
        EXPECT_EQ(Field(posts[0], "item_category"), c.category);
    }
}

TEST_F(ContinueTest, NothingHappensWhilePlayRuns) {
    RunOut("20", "0");
    if (HasFatalFailure()) return;
    // Takes back the ended state that RunOut set. A ticket is at hand, so only this flag keeps
    // Continue() from spending it.
    stage->resultFlag = false;
    data().continuePoint = 1;
    stage->Continue();
    EXPECT_EQ(data().continuePoint, 1);
    EXPECT_EQ(stage->continueCount, 0);
}

class GameOverTest : public StageGameOverTest {};

TEST_F(GameOverTest, FreeDiamondOnlyAtDrawZeroWithNoMovesLeftUnderNormalProgress) {
    struct Case {
        const char* name;
        int draw, moves;
        bool notUpdate;
        bool diamond;
    };
    // The first row meets every condition for the diamond, and each later row breaks exactly one
    // of them.
    const Case cases[] = {{"draw 0", 0, 0, false, true},
                          {"draw 1", 1, 0, false, false},
                          {"moves left", 0, 3, false, false},
                          {"off normal progress", 0, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadStage(Record({{Offset::TouchTotal, "20"}}));
        if (HasFatalFailure()) return;
        stage->restTouch(c.moves);
        StageData::NotUpdateFlag = c.notUpdate;
        // Comes directly before the call, because any other draw from the same stream in between
        // would move it past the chosen number.
        NextDrawIs(c.draw);
        stage->OpenGameOverWindow();
        EXPECT_EQ(stage->gameOverItemGet, c.diamond);
        StageData::NotUpdateFlag = false;
    }
}

TEST_F(GameOverTest, AStalemateWithMovesLeftPlaysTheLogoThenOpensTheResultWithoutADiamond) {
    LoadStage(Record({{Offset::TouchTotal, "20"}}));
    if (HasFatalFailure()) return;
    const int lost = data().stageGameOverTotal;
    // The draw of 0 set next would win the diamond if no moves were left. The four remaining moves
    // must prevent that.
    stage->restTouch(4);
    NextDrawIs(0);
    stage->Stalemate();
    engine::ui::Sprite* logo = stage->gameOverSprite.get();
    EXPECT_TRUE(logo->gameObject()->activeSelf());
    // The logo starts at twice its normal size, so the scale is read before any frame has run.
    EXPECT_FLOAT_EQ(logo->transform().localScale.x, 2 * stage->gameOverSpriteDefaultScale.x);
    EXPECT_TRUE(stage->continueFillter->gameObject()->activeSelf());
    // Stalemate() only starts the logo; the result opens when the animation is over. The bound of
    // 200 frames is about 3.3 seconds.
    ASSERT_TRUE(FramesUntil([&] { return stage->resultFlag; }, 200)) << "the result never opened";
    EXPECT_FALSE(logo->gameObject()->activeSelf());
    EXPECT_FALSE(stage->gameOverStartFalg);
    EXPECT_FALSE(stage->gameOverAnimationFlag);
    EXPECT_FALSE(stage->gameOverItemGet);
    EXPECT_TRUE(stage->gameOver);
    EXPECT_TRUE(StageSelectManager::ReadyWindowStartOpen);
    // An ordinary game over is counted once in the save and asks the stage select to open its
    // ready window.
    EXPECT_EQ(data().stageGameOverTotal, lost + 1);
    EXPECT_TRUE(stage->resultWindow->gameObject()->activeSelf());
    EXPECT_EQ(stage->resultWindow->resultLogo.get() ? stage->resultWindow->resultLogo->spriteName() : "efect_5",
              "efect_5");
    EXPECT_FALSE(stage->appButton->activeSelf());
}

TEST_F(GameOverTest, GivingUpWaitsForTheOfferToCloseAndTheEndlessEventLosesNothing) {
    LoadStage(Record({{Offset::TouchTotal, "20"}}));
    if (HasFatalFailure()) return;
    stage->resultFlag = true;
    stage->continueWindow->Open();
    ASSERT_TRUE(FramesUntil([&] { return stage->continueWindow->GetWindowActiveInHierarchy(); }, 60));
    // The condition never holds, so this simply runs 30 more frames, half a second, with the offer
    // on the screen. The result is ignored on purpose.
    FramesUntil([] { return false; }, 30);
    stage->OpenGameOver();
    // Giving up only sets the start flag. The logo must wait until the offer has closed, which the
    // next wait observes.
    EXPECT_TRUE(stage->gameOverStartFalg);
    ASSERT_TRUE(FramesUntil([&] { return stage->gameOverAnimationFlag; }, 60)) << "the closed offer starts the logo";
    ASSERT_TRUE(FramesUntil([&] { return !stage->gameOverAnimationFlag; }, 200));
    EXPECT_TRUE(stage->gameOver);

    LoadStage(Record({{Offset::TouchTotal, "20"}}));
    if (HasFatalFailure()) return;
    // Cleared by hand, since a normal game over sets it and the check below must show that the
    // endless event does not.
    StageSelectManager::ReadyWindowStartOpen = false;
    StageData::endlessEventFlag = true;
    stage->OpenGameOverWindow();
    EXPECT_FALSE(stage->gameOver);
    EXPECT_FALSE(StageSelectManager::ReadyWindowStartOpen);
    EXPECT_TRUE(stage->resultFlag);
    StageData::endlessEventFlag = false;
}

class LeaveTest : public StageGameOverTest {};

TEST_F(LeaveTest, RetryAndStageBackFollowTheResultAndTheFirstClear) {
    // The kinds exclude each other: each of the first three sets one flag below, and Clear is the
    // state with none of them set.
    enum class Kind { Endless, EventMap, GameOver, Clear };
    struct Case {
        const char* name;
        Kind kind;
        bool firstClear;
        bool ready, motion, firstAfter;
    };
    // After a clear or an event map, Retry asks for the ready window, or on a first clear for the
    // motion to the next stage instead, and uses the first-clear mark up. After an endless play or
    // a game over it asks for neither and leaves the mark as it was.
    const Case cases[] = {
        {"endless", Kind::Endless, false, false, false, false},
        {"endless, first clear", Kind::Endless, true, false, false, true},
        {"event map", Kind::EventMap, false, true, false, false},
        {"event map, first clear", Kind::EventMap, true, false, true, false},
        {"game over", Kind::GameOver, false, false, false, false},
        {"game over, first clear", Kind::GameOver, true, false, false, true},
        {"clear", Kind::Clear, false, true, false, false},
        {"clear, first clear", Kind::Clear, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadStage(Record({{Offset::TouchTotal, "20"}}));
        if (HasFatalFailure()) return;
        StageData::endlessEventFlag = c.kind == Kind::Endless;
        StageData::oldMapEventFlag = c.kind == Kind::EventMap;
        stage->gameOver = c.kind == Kind::GameOver;
        StageSelectManager::ReadyWindowStartOpen = false;
        StageMapManager::autoNextStageOpen = false;
        StageLeaveTestAccess::SetFirstClear(c.firstClear);
        log.Clear();
        stage->Retry();
        EXPECT_EQ(StageSelectManager::ReadyWindowStartOpen, c.ready);
        EXPECT_EQ(StageMapManager::autoNextStageOpen, c.motion);
        EXPECT_EQ(StageLeaveTestAccess::FirstClear(), c.firstAfter);
        EXPECT_TRUE(Requested("StageSelect000"));

        // A second press changes nothing and asks for no scene.
        StageSelectManager::ReadyWindowStartOpen = !c.ready;
        // Sets the mark again, so that a second Retry that still ran would use it up in the clear
        // and event map cases and be noticed.
        StageLeaveTestAccess::SetFirstClear(true);
        FreshLoader();
        // The log has to be emptied along with changing the loader, because Requested() also
        // accepts the refusal message that the first press may have left there.
        log.Clear();
        stage->Retry();
        // Both buttons share one guard: once Retry has been pressed, RetrySameStage must do
        // nothing either.
        stage->RetrySameStage();
        EXPECT_EQ(StageSelectManager::ReadyWindowStartOpen, !c.ready);
        EXPECT_TRUE(StageLeaveTestAccess::FirstClear());
        EXPECT_FALSE(Requested("StageSelect000"));
        EXPECT_FALSE(Requested("Stage"));
        StageData::endlessEventFlag = false;
        StageData::oldMapEventFlag = false;
    }
}

TEST_F(LeaveTest, StageBackPlaysTheMotionOfAFirstClearAndNeverTheReadyWindow) {
    for (bool first : {false, true}) {
        SCOPED_TRACE(first ? "first clear" : "replay");
        LoadStage(Record({{Offset::TouchTotal, "20"}}));
        if (HasFatalFailure()) return;
        // Starts as true, so the false expected below proves that StageBack clears the request and
        // does not just leave it alone.
        StageSelectManager::ReadyWindowStartOpen = true;
        StageMapManager::autoNextStageOpen = false;
        StageLeaveTestAccess::SetFirstClear(first);
        stage->retryFlag = true;  // it neither tests nor sets the flag
        log.Clear();
        stage->StageBack();
        EXPECT_FALSE(StageSelectManager::ReadyWindowStartOpen);
        EXPECT_EQ(StageMapManager::autoNextStageOpen, first);
        // The mark is used up by the motion, so that a later return to the map does not play it
        // again.
        EXPECT_FALSE(StageLeaveTestAccess::FirstClear());
        EXPECT_TRUE(Requested("StageSelect000"));
    }
}

TEST_F(LeaveTest, RetrySameStageReplaysThePlayedStageOrOffersLivesWithoutOne) {
    LoadStage(Record({{Offset::TouchTotal, "20"}}));
    if (HasFatalFailure()) return;
    data().chancePoint = 0;
    stage->RetrySameStage();
    // The flag must stay unset when no life is left. It blocks further presses, and the player has
    // to be able to press again after getting a life, as the second half of this test does.
    EXPECT_FALSE(stage->retryFlag);
    EXPECT_EQ(loader->nextSceneName, "") << "no scene without a life";
    BuyDiamondWindow* window = stage->lifeBuyButton->buyDiamondWindow.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->itemNo, static_cast<int>(BuyDiamondButton::ItemType::LifeUp)) << "the life purchase opens";

    data().chancePoint = 1;
    // The current stage number is now no longer the one played. RetrySameStage must restore it
    // from stageNo before it asks for the scene, or the wrong stage would be loaded.
    WorldManager::SetStageNumber(2);  // a clear moved on
    // Both marks of a pending move to the next stage are set, as replaying the stage has to drop
    // them.
    StageMapManager::autoNextStageOpen = true;
    StageLeaveTestAccess::SetFirstClear(true);
    stage->RetrySameStage();
    EXPECT_TRUE(stage->retryFlag);
    EXPECT_EQ(WorldManager::GetStageNumber(), stage->stageNo);
    EXPECT_EQ(loader->nextSceneName, "Stage");
    EXPECT_FALSE(StageMapManager::autoNextStageOpen);
    EXPECT_FALSE(StageLeaveTestAccess::FirstClear());
}

TEST_F(LeaveTest, ThePauseMenuResumesOnlyWhilePlaying) {
    LoadStage(Record({{Offset::TouchTotal, "20"}}));
    if (HasFatalFailure()) return;
    stage->Stop();
    // With a result showing, closing the pause menu must not start the board again; the same call
    // with the flag off does.
    stage->resultFlag = true;
    stage->StopFinishWindowClose();
    EXPECT_TRUE(board->stopFlag);
    stage->resultFlag = false;
    stage->StopFinishWindowClose();
    EXPECT_FALSE(board->stopFlag);

    // Taken from the save in memory and compared with the database below, where row 3 is the
    // tickets and row 2 the lives. Each purchase must therefore be stored at once: one ticket, and
    // five lives.
    const int tickets = data().continuePoint, lives = data().chancePoint;
    stage->BuySccessContinueTicket();
    stage->BuySuccessLifePoint();
    EXPECT_EQ(Stored(3), tickets + 1);
    EXPECT_EQ(Stored(2), lives + 5);
}
}  // namespace

namespace {

// The pause menu's buttons, tapped on the screen: resume closes it and play runs again; the leave
// buttons leave as a result's do. Their captions follow the chosen language.
class PauseMenuTest : public stagetest::StageGameOverTest {
protected:
    // Writes both language settings, the general one and the one for buttons. It is called from
    // the step before the load, so the choice is in place when the scene is built.
    static void SetLanguage(bool japanese) {
        const int v = japanese ? MainManager::languageJapanese : MainManager::languageEnglish;
        engine::Settings::SetInt(MainManager::settingLanguageKey, v);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, v);
    }
    // Looks the button up by name under the menu's window and returns null if either is absent, so
    // that the caller's assertion reports it instead of a crash.
    engine::GameObject* Button(const char* name) {
        engine::GameObject* window = stage->menuWindow->window.get();
        engine::Transform* t = window ? window->transform().Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Turns the button's world position into a screen point through the main camera and installs a
    // touch there. It runs no frame itself: the touch goes down and up in the frames the caller
    // steps next.
    void Tap(engine::GameObject* button) {
        engine::input::Camera* camera = engine::input::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector2 at(camera->WorldToScreenPoint(button->transform().position()));
        testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down(at).Up()});
    }
};

TEST_F(PauseMenuTest, ItsButtonsResumeOrLeaveAndSpeakTheChosenLanguage) {
    struct Case {
        const char* button;
        const char* english;
        const char* japanese;
        const char* scene;  // empty: play resumes
    };
    const Case cases[] = {
        {"ResumeButton", "Resume", "つづける", ""},
        {"RetryButton", "Retry", "もう一度", "Stage"},
        {"StageSelectButton", "Stage select", "ステージ選択", "StageSelect000"},
        {"StageBackButton", "Back to the map", "マップへもどる", "StageSelect000"},
    };
    for (const bool japanese : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (japanese ? ", Japanese" : ", English"));
            // Each button closes the menu or leaves the stage, so every pair of language and
            // button gets a new scene, eight loads in all.
            LoadStage(Record({{Offset::TouchTotal, "20"}}), [&] { SetLanguage(japanese); });
            if (HasFatalFailure()) return;
            StageSelectManager::ReadyWindowStartOpen = false;
            stage->OpenMenuWindow();
            // The menu must be on the screen before the tap, since the button is found and hit in
            // its window.
            ASSERT_TRUE(FramesUntil([&] { return stage->menuWindow->GetWindowActiveInHierarchy(); }, 60));
            ASSERT_TRUE(board->stopFlag);
            engine::GameObject* button = Button(c.button);
            ASSERT_NE(button, nullptr);
            const auto* label = button->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
            EXPECT_EQ(label->text(), japanese ? c.japanese : c.english);
            Tap(button);
            // Resume asks for no scene, which the table marks with an empty name. It is judged by
            // the menu closing and the board running again.
            if (*c.scene == '\0') {
                EXPECT_TRUE(FramesUntil([&] { return !stage->menuWindow->GetWindowActiveInHierarchy(); }, 60));
                EXPECT_FALSE(board->stopFlag) << "the menu's close resumes play";
            } else {
                // A leave has to follow the tap within four frames, while the closing of the menu
                // above is given sixty.
                EXPECT_TRUE(FramesUntil([&] { return Requested(c.scene); }, 4)) << c.scene;
            }
        }
    }
}

}  // namespace
