// A save holding a puppy: the long press on its icon in the room's dog list opens its profile, with
// the goodbye button a puppy has.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// Shared starting point: the dog room opens from the stage select only once stage 1 has its stars,
// so this run has to leave a cleared stage in the save.
scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

// The inserted row makes the puppy: item_id 3 is what the test later finds as CatIcon3_0, and its
// use_flag of -1 means not placed in the room. Its state01 of 4 and state02 of 2 stay far below
// the 51 and 25 that the breeding scenario gives the same breed at full love.
scenarios::Scenario CageDogProfile() {
    return {.name = "cage_dog_profile",
            .script = "cage_dog_profile.play",
            .frames = 780,
            .listingFrames = {620, 760},
            .sqlBefore = {"INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                          "state04) VALUES (1, 3, -1, '', 4, 2, 0, 60)"},
            .storedBefore = scenarios::RoomKnown()};
}

TEST(ScenarioTest, ALongPressOnAPuppysIconInTheDogListOpensItsProfile) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(CageDogProfile());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    // Checked before the profile, so a missing icon is told apart from a long press that opened
    // nothing.
    EXPECT_NE(room.listings[620].find("UI Root/CatSelectWindow/List/Window/Icons/ScrollView/CatIcon3_0"),
              std::string::npos)
        << "the puppy in the dog list\n"
        << room.listings[620];
    const std::string& profile = room.listings[760];
    for (const char* part :
         {"UI Root/CatStatusWindow/Profile/Window/Title", "UI Root/CatStatusWindow/Profile/Window/SellButton",
          "UI Root/CatStatusWindow/Profile/Window/StrokeNum", "UI Root/CatStatusWindow/Profile/Window/Baby"})
        EXPECT_NE(profile.find(part), std::string::npos) << part << "\n" << profile;
}

}  // namespace
