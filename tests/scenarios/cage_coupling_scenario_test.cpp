// The dog room with two full-love dogs saved: the dog list's puppy button switches it to breeding
// mode, the two dogs are chosen, and the breeding control opens the breeding window for the pair.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

scenarios::Scenario CageCoupling() {
    return {.name = "cage_coupling",
            .script = "cage_coupling.play",
            .frames = 700,
            .listingFrames = {560, 620, 700},
            // A Toy Poodle and a Chihuahua at full love (strokes and feedings as the breeds need), not
            // placed; the player is no longer new, so breeding is open below level 5.
            .sqlBefore = {"INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                          "state04) VALUES (1, 2, -1, 'Momo', 44, 20, 0, 100)",
                          "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                          "state04) VALUES (1, 3, -1, 'Coco', 51, 25, 0, 100)",
                          "UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = 48"},
            .storedBefore = scenarios::RoomKnown()};
}

TEST(ScenarioTest, TwoFullLoveDogsChosenInTheDogListOpenTheBreedingWindow) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(CageCoupling());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    const std::string& mode = room.listings[560];
    for (const char* part : {"UI Root/CatSelectWindow/List/Window/CoupleInfo", "/BabyBackButton"})
        EXPECT_NE(mode.find(part), std::string::npos) << part << "\n" << mode;
    const std::string& chosen = room.listings[620];
    for (const char* part : {"CoupleInfo/Left/Name", "CoupleInfo/Right/Name", "CoupleInfo/CouplingButton"})
        EXPECT_NE(chosen.find(part), std::string::npos) << part << "\n" << chosen;
    const std::string& window = room.listings[700];
    for (const char* part : {"UI Root/CouplingCheckWindow/Window/Title", "CouplingCheckWindow/Window/CatObject/Left",
                             "CouplingCheckWindow/Window/Text/YesButton"})
        EXPECT_NE(window.find(part), std::string::npos) << part << "\n" << window;
    EXPECT_NE(window.find("Momo"), std::string::npos) << window;
    EXPECT_NE(window.find("Coco"), std::string::npos) << window;
}

}  // namespace
