// The weekday worlds from the title: the stage select offers the day's world (the scenario clock's
// Monday), whose button opens its stages on the old-style map.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario WeekdayWorld() {
    return {.name = "weekday_world",
            .script = "weekday_world.play",
            .frames = 600,
            .listingFrames = {390, 600},
            // A later start of the living world's day: no log-in bonus over the screen.
            .world = "living",
            .replies = {scenarios::NoBonusToday()}};
}

TEST(ScenarioTest, TheStageSelectsWeekdayButtonOpensTheDaysWorldOnTheOldMap) {
    scenarios::Runner runner;
    auto result = runner.Run(WeekdayWorld());
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[390].find("MondayWorldButton"), std::string::npos) << result.listings[390];
    const std::string& world = result.listings[600];
    EXPECT_NE(world.find("StageMap/OldDraggablePanel/StageIconManager/1/"), std::string::npos) << "the day's stages\n"
                                                                                               << world;
    EXPECT_NE(world.find("NormalWorldButton"), std::string::npos) << "the way back\n" << world;
    EXPECT_EQ(world.find("MondayWorldButton"), std::string::npos) << world;
}

}  // namespace
