// A new player in the dog room: the help book, then the naming window that opens by itself, whose
// random name OK stores.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// Two runs on one Runner: clearing stage 1 leaves a save, and the dog room run plays on from it,
// since the runs share the runner's data folder. The room's listings are then read in script
// order: help book, naming window, window gone. The frames looked up must be among the scenario's
// listingFrames.
scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

scenarios::Scenario CageNameInput() {
    return {.name = "cage_name_input",
            .script = "cage_name_input.play",
            .frames = 760,
            .listingFrames = {540, 600, 660, 760}};
}

TEST(ScenarioTest, AfterTheRoomsHelpBookTheNamingWindowStoresARandomName) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(CageNameInput());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    EXPECT_NE(room.listings[540].find("UI Root/CatHelp/Paper/EndButton"), std::string::npos)
        << "the help book's last page\n"
        << room.listings[540];
    EXPECT_NE(room.listings[600].find("UI Root/NameInputWindow/Window/Title"), std::string::npos)
        << "the naming window after the help book\n"
        << room.listings[600];
    // Absence counts as closing because frame 600 has shown the same window open; the trailing
    // slash covers whatever lies under it.
    EXPECT_EQ(room.listings[760].find("UI Root/NameInputWindow/"), std::string::npos) << "OK closed it\n"
                                                                                      << room.listings[760];
}

}  // namespace
