// The road from the title through stage 1 to its saved result, and what the next start shows.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// scripts/stage1.play: the title's start area, icon 1, Play, the lesson's guided swap (stage 1 has
// no objective but its moves, so it clears), then "next" back to the map, whose opening motion
// ends in stage 2's ready window. Its pictures: stage 1's ready window over the map, the stage at
// rest with the lesson pointing at its pair, and the result window.
scenarios::Scenario Stage1Clear() {
    return {.name = "stage1_clear",
            .script = "scripts/stage1.play",
            .frames = 2400,
            .listingFrames = {1600, 2400},
            .pictureFrames = {{320, "ready window"}, {620, "stage at rest"}, {1600, "result window"}}};
}

// The same data folder, started again: the map of stage 1 with its stars and stage 2 open.
scenarios::Scenario Stage1Again() {
    return {.name = "stage1_again", .script = "title_start.play", .frames = 420, .listingFrames = {420}};
}

// After stage 1: stage 2 played out of moves (swaps far from its objective), the continue declined.
scenarios::Scenario Stage2GiveUp() {
    return {.name = "stage2_give_up", .script = "stage2_give_up.play", .frames = 3800, .listingFrames = {3800}};
}

TEST(ScenarioTest, Stage1FromTheTitleToItsSavedResultAndBackToTheMap) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    scenarios::Runner::ExpectRecorded(first);
    // A clear on the first swap is a plain one: 1 star, not the 3 of a good game.
    EXPECT_NE(first.record.find("  0 1 1\n"), std::string::npos) << "stage 1 stored with its star\n" << first.record;
    EXPECT_NE(first.requests.find("/history/insertUserAction2_2"), std::string::npos) << first.requests;
    EXPECT_NE(first.listings[2400].find("STAGE:2"), std::string::npos) << "stage 2's ready window";

    auto again = runner.Run(Stage1Again());
    ASSERT_EQ(again.exitStatus, 0) << again.log;
    scenarios::Runner::ExpectRecorded(again);
    const std::string& map = again.listings[420];
    EXPECT_EQ(map.find("002/Lock"), std::string::npos) << "stage 2 is open\n" << map;
    EXPECT_NE(map.find("001/Star1\" at 183,152 \"star_1\""), std::string::npos) << map;
    EXPECT_NE(map.find("001/Star2\" at 203,157 \"star_0\""), std::string::npos) << map;
}

TEST(ScenarioTest, Stage2RunOutAndGivenUpEndsInTheGameOverAndItsReadyWindow) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto lost = runner.Run(Stage2GiveUp());
    ASSERT_EQ(lost.exitStatus, 0) << lost.log;
    scenarios::Runner::ExpectRecorded(lost);
    EXPECT_EQ(lost.record.find("  0 2 "), std::string::npos) << "no stars for a lost stage\n" << lost.record;
    EXPECT_NE(lost.requests.find("action_category=5"), std::string::npos) << "the game-over log\n" << lost.requests;
    const std::string& map = lost.listings[3800];
    EXPECT_NE(map.find("STAGE:2"), std::string::npos) << "stage 2's ready window opens again\n" << map;
    EXPECT_NE(map.find("HeartNum\" at 130,770 \"4\""), std::string::npos) << "one life less\n" << map;
}

}  // namespace
