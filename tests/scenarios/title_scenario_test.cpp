// The boot path as it stands: "Start", the title, a tap on its start area.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// Boots to the title (shown and idle by frame 140) and taps the start area at frames 150 to 152,
// which opens the stage select with its map.
scenarios::Scenario TitleStart() {
    return {.name = "title_start",
            .script = "title_start.play",
            .frames = 260,
            .listingFrames = {140, 260},
            .pictureFrames = {{140, "title"}, {260, "map"}}};
}

TEST(ScenarioTest, TheTitleAndItsStartAreaMatchTheRecording) {
    scenarios::Runner runner;
    auto result = runner.Run(TitleStart());
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[140].find("title_logo"), std::string::npos) << result.listings[140];
    EXPECT_NE(result.listings[260].find("StageMap/StageIconManager/001"), std::string::npos)
        << "the stage select shows its map\n"
        << result.listings[260];
}

TEST(ScenarioTest, TheSameSeedAndScriptTwiceGiveTheSameRecordAndListings) {
    scenarios::Runner first, second;
    auto a = first.Run(TitleStart());
    auto b = second.Run(TitleStart());
    ASSERT_EQ(a.exitStatus, 0) << a.log;
    ASSERT_EQ(b.exitStatus, 0) << b.log;
    EXPECT_EQ(a.record, b.record);
    EXPECT_EQ(a.requests, b.requests);
    EXPECT_EQ(a.listings, b.listings);
    EXPECT_NE(a.requests.find("/user/loadProductInfo"), std::string::npos) << a.requests;
}

}  // namespace
