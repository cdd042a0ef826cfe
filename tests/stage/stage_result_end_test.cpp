// The last step of a result: the found diamond with its window, save and log, the notices, the
// extra and share buttons; the result's ad icons; the debug panel's forced results.
#include <memory>
#include <string>

#include "app/DiamondShop.h"
#include "engine/core/log.h"
#include "services/ads/AdManager.h"
#include "stage/WorldManager.h"
#include "tests/stage/stage_game_over_fixture.h"

namespace {
using stagetest::Field;
using stagetest::Form;
using stagetest::kItemsPath;
using stagetest::StageGameOverTest;

// Each test loads a stage through the game over fixture, sets the flags or static settings that
// decide an outcome, then calls AllEnd, SetResultFooterIconAd or one of the forcing calls and
// reads back scene objects, save, log or posted forms. Cases in a loop load the stage afresh, so
// what one case did to the scene does not reach the next. World mode, ad settings and
// NotUpdateFlag are static and outlive a stage, so the tests that change them put them back by
// hand.
class ResultEndTest : public StageGameOverTest {};

TEST_F(ResultEndTest, AllEndLogsFirstThenFindsTheDiamondThenAsksForTheNotices) {
    LoadStage(Record({{Offset::TouchTotal, "20"}}));
    // A fatal assertion inside a helper returns from that helper alone; without this check the
    // test would go on with a stage that never loaded.
    if (HasFatalFailure()) return;
    server->On("/user/loadIncentiveFlgResource", test_support::ServerReply::Json("{}"));
    // Starting from 4, the one diamond found shows as 5 in the save and in the stored row, and as
    // the pair 4 and 5 in user_state02 and user_state03 of the posted form.
    data().diamondPoint = 4;
    stage->gameOverItemGet = true;
    // Drops what loading wrote, so the first line left below is the first one AllEnd itself logs.
    log.Clear();
    stage->AllEnd();
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().front().text.find("AllEnd"), std::string::npos) << "the debug line comes first";

    EXPECT_EQ(data().diamondPoint, 5);
    EXPECT_EQ(Stored(12), 5) << "the diamond is stored at once";
    EXPECT_TRUE(stage->itemGetWindow->openFlag());
    EXPECT_EQ(stage->getItemSprite->spriteName(), "diamond");
    EXPECT_EQ(stage->getItemNum->text(), "x1");
    const bool jp = MainManager::Japanese(true);
    EXPECT_EQ(stage->getItemName->text(), jp ? "アイテム発見" : "Items found");
    EXPECT_EQ(stage->getPowerLabel->text(), jp ? "ダイヤをゲットしました！" : "Diamond!");
    // AllEnd reads the flag without consuming it, so code that runs later can still tell that the
    // diamond was found.
    EXPECT_TRUE(stage->gameOverItemGet) << "AllEnd leaves the flag";

    const auto posts = WaitPosts(kItemsPath, 1);
    ASSERT_EQ(posts.size(), 1u);
    // The stage number comes from WorldManager rather than a literal, so the expectation follows
    // the server's numbering of the loaded stage.
    const Form expected = {{"device_id", ""},     {"item_category", "21"},
                           {"item_id", "2"},      {"coin_type", std::to_string(WorldManager::GetStageNumberAsServer())},
                           {"coin_usage", "0"},   {"coin_before", "0"},
                           {"coin_after", "0"},   {"user_state01", "1"},
                           {"user_state02", "4"}, {"user_state03", "5"},
                           {"app_ver", "1"}};
    EXPECT_EQ(posts[0], expected);
    // Two or more requests are accepted and the last one is examined, so an earlier notice request
    // does not disturb the check.
    const auto notices = WaitPosts("/user/loadIncentiveFlgResource", 2);
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(Field(notices.back(), "disp_type"), "2");
}

TEST_F(ResultEndTest, NoDiamondWithoutTheFlagAndTheShareButtonsOnlyAfterAWinOfNormalOrDifficult) {
    struct Case {
        bool gameOver;
        WorldManager::Mode mode;
        bool appFlag;
        bool social;
    };
    // The share buttons need both a win and the Normal or Difficult mode: the third case fails on
    // the loss, the fourth on the mode. The app button follows its own flag alone, as the first
    // two cases show by differing in it while both are shared.
    const Case cases[] = {{false, WorldManager::Mode::Normal, false, true},
                          {false, WorldManager::Mode::Difficult, true, true},
                          {true, WorldManager::Mode::Normal, false, false},
                          {false, WorldManager::Mode::Event1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.gameOver ? " lost" : " won"));
        LoadStage(Record({{Offset::TouchTotal, "20"}}));
        if (HasFatalFailure()) return;
        // Taken after the load and compared after AllEnd, so the check holds whatever number of
        // diamonds the loaded save starts with. gameOverItemGet is not set here, which is why the
        // count must not move.
        const int diamonds = data().diamondPoint;
        stage->gameOver = c.gameOver;
        stage->appButtonFlag = c.appFlag;
        WorldManager::worldMode = c.mode;
        stage->AllEnd();
        EXPECT_EQ(stage->social->activeSelf(), c.social);
        EXPECT_EQ(stage->appButton->activeSelf(), c.appFlag);
        EXPECT_EQ(data().diamondPoint, diamonds);
        EXPECT_FALSE(stage->itemGetWindow->openFlag());
        // The mode is static, so the next case and later tests would otherwise load their stage in
        // this one. The checks above are non-fatal, so this line is reached even when one fails.
        WorldManager::worldMode = WorldManager::Mode::Normal;
    }
}

TEST_F(ResultEndTest, AdIconsShowTheFirstOnesByChanceSkippingMissingEntries) {
    struct Case {
        const char* name;
        int percentage, dispNum, draw;
        std::vector<bool> shown;  // entries 0, 2, 3 (entry 1 is missing)
    };
    // Icons appear when the draw is below the percentage: at 50, a draw of 49 shows them and 50
    // does not; at 0 even a draw of 0 fails. dispNum counts list positions, the missing one
    // included: asking for 3 covers entries 0, 1 and 2, so two icons appear and entry 3 stays
    // hidden. Asking for 9 from a list of 4 stops at the list's end.
    const Case cases[] = {{"percentage 0", 0, 4, 0, {false, false, false}},
                          {"percentage 100", 100, 3, 99, {true, true, false}},
                          {"more than the list", 100, 9, 50, {true, true, true}},
                          {"draw below", 50, 4, 49, {true, true, true}},
                          {"draw at the percentage", 50, 4, 50, {false, false, false}},
                          {"none asked", 100, 0, 0, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadStage(Record({}));
        if (HasFatalFailure()) return;
        std::vector<engine::Ref<engine::GameObject>> list;
        std::vector<engine::GameObject*> icons;
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* go = engine::GameObject::Create("Icon");
            go->SetActive(false);
            icons.push_back(go);
            // Entry 1 is null in the list while its object still exists outside it, so the call
            // has a gap to step over and icons[1] must stay inactive.
            list.emplace_back(k == 1 ? nullptr : go);
        }
        NextDrawIs(c.draw);
        StageModeManager::SetResultFooterIconAd(list, c.percentage, c.dispNum);
        EXPECT_EQ(icons[0]->activeSelf(), c.shown[0]);
        EXPECT_FALSE(icons[1]->activeSelf());
        EXPECT_EQ(icons[2]->activeSelf(), c.shown[1]);
        EXPECT_EQ(icons[3]->activeSelf(), c.shown[2]);
    }
}

// An ad table whose rows for the result's icons are on (the header's and the bottom left one) or off.
void ResultIconTable(bool on) {
    using Brivo::AdTable;
    const int active = on ? 1 : 0;
    AdTable::Rows rows;
    // Both rows get the same values apart from their setting, so the header and the bottom left
    // icons go on or off together.
    for (Brivo::AdSetting setting : {Brivo::AdSetting::ResultHeaderIcon, Brivo::AdSetting::ResultIconLeft})
        rows.emplace_back(AdTable::Status(static_cast<int>(setting), active, 100, 0, 0, 0, 0, "", "", "", "", ""));
    // Replaces the whole static table, so a row not added above is absent from it rather than left
    // over from earlier.
    Brivo::Android::Ad::AdManager::AdTable = std::make_shared<AdTable>(rows);
}

TEST_F(ResultEndTest, TheStageStartShowsTheIconsOnlyToPlayersWithEnoughStars) {
    struct Case {
        const char* name;
        bool enough;
        bool tableOn;
    };
    // Stars and table are each switched off once with the other left on, so each case without
    // icons has a single cause.
    for (const Case c : {Case{"too few stars", false, true}, Case{"enough stars", true, true},
                         Case{"the ad table's rows off", true, false}}) {
        SCOPED_TRACE(c.name);
        const bool shown = c.enough && c.tableOn;
        // The settings go in through the callback because the stage decides on its icons while it
        // starts: the checks follow the load with no call in between, so values set afterwards
        // would come too late.
        LoadStage(Record({}), [&] {
            DiamondShop::AdDispStage(3);
            // At 100 percent no draw can hide the icons, which leaves the numbers to decide: 2 at
            // the top shows entries 0 and 1 but not 2, and 1 at the bottom shows entry 0 but not
            // 1.
            DiamondShop::ResultHeaderPercentage = 100;
            DiamondShop::ResultHeaderNum = 2;
            DiamondShop::ResultFooterNormalPercentage = 100;
            DiamondShop::ResultFooterNormalNum = 1;
            // With 3 given to AdDispStage, a save holding {3} gets no icons and one holding {3, 2}
            // does.
            run.save->data.stageStars = c.enough ? std::vector<int>{3, 2} : std::vector<int>{3};
            ResultIconTable(c.tableOn);
        });
        if (HasFatalFailure()) return;
        EXPECT_EQ(stage->adIconRewardTopList[0]->activeSelf(), shown);
        EXPECT_EQ(stage->adIconRewardTopList[1]->activeSelf(), shown);
        EXPECT_FALSE(stage->adIconRewardTopList[2]->activeSelf());
        EXPECT_EQ(stage->adIconRewardDownList[0]->activeSelf(), shown);
        EXPECT_FALSE(stage->adIconRewardDownList[1]->activeSelf());
        // These are static too; back at zero, they show no icons in stages loaded later.
        DiamondShop::ResultHeaderPercentage = DiamondShop::ResultFooterNormalPercentage = 0;
        DiamondShop::ResultHeaderNum = DiamondShop::ResultFooterNormalNum = 0;
    }
}

TEST_F(ResultEndTest, ForcedResults) {
    LoadStage(Record({{Offset::TouchTotal, "20"}, {Offset::TimeTotal, "60"}}));
    if (HasFatalFailure()) return;
    // The debug object merely fills the lists: any entry would do, since the check is that
    // ClearForcing empties both and so leaves no objective pending.
    stage->missionList.emplace_back(stage->debug.get());
    stage->colorMissionList.emplace_back(stage->debug.get());
    stage->debug->SetActive(true);
    stage->ClearForcing();
    EXPECT_TRUE(stage->forcing);
    // The stage starts with 60 on the clock; forcing a clear cuts the remaining time to 1, not to
    // 0.
    EXPECT_FLOAT_EQ(stage->timeGauge->restTime, 1.0f);
    EXPECT_TRUE(stage->missionList.empty());
    EXPECT_TRUE(stage->colorMissionList.empty());
    EXPECT_FALSE(stage->debug->activeSelf());

    for (bool notUpdate : {false, true}) {
        SCOPED_TRACE(notUpdate ? "off normal progress" : "normal progress");
        LoadStage(Record({{Offset::TouchTotal, "20"}}));
        if (HasFatalFailure()) return;
        stage->restTouch(7);  // moves left never stop a forced diamond
        // Set after the load and before the call, since GameOverForcing grants the found diamond
        // only while this flag is off.
        StageData::NotUpdateFlag = notUpdate;
        stage->debug->SetActive(true);
        stage->GameOverForcing();
        EXPECT_TRUE(stage->forcing);
        EXPECT_FALSE(stage->debug->activeSelf());
        EXPECT_EQ(stage->gameOverItemGet, !notUpdate);
        // The forced game over is not immediate: it comes while frames are stepped, within 200 of
        // them.
        EXPECT_TRUE(FramesUntil([&] { return stage->resultFlag; }, 200)) << "the game over follows";
        StageData::NotUpdateFlag = false;
    }
}
}  // namespace
