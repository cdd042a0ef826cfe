// The dog room with a pair whose breeding has ended: the breeding indicator on the room screen opens
// the pair's window, its next control collects the puppy and plays the birth, and the finish control
// opens the newborn's name window.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

scenarios::Scenario CageBirth() {
    return {.name = "cage_birth",
            .script = "cage_birth.play",
            .frames = 800,
            .listingFrames = {440, 480, 680, 800},
            // A later start of the living world's day.
            .world = "living",
            .replies = {scenarios::NoBonusToday()},
            // A Toy Poodle and a Chihuahua whose breeding has ended (-4).
            .sqlBefore = {"INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                          "state04) VALUES (1, 2, -4, 'Momo', 44, 20, 0, 100)",
                          "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                          "state04) VALUES (1, 3, -4, 'Coco', 51, 25, 0, 100)"},
            .storedBefore = scenarios::RoomKnown()};
}

TEST(ScenarioTest, TheRoomsBreedingIndicatorLeadsToTheBirthAndTheNewbornsName) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(CageBirth());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    const std::string& indicator = room.listings[440];
    EXPECT_NE(indicator.find("UI Root/BabyFooter/BabyIcon"), std::string::npos) << "ended: the puppy icon\n"
                                                                                << indicator;
    const std::string& window = room.listings[480];
    for (const char* part : {"CouplingCheckWindow/Window/Parameter/NextButton", "\"ミックス完了！\""})
        EXPECT_NE(window.find(part), std::string::npos) << part << "\n" << window;
    const std::string& born = room.listings[680];
    for (const char* part :
         {"CouplingCheckWindow/Window/BabyCat/Cat/Scale/Picture", "CouplingCheckWindow/Window/AfterLeft/Scale/Picture",
          "CouplingCheckWindow/Window/BornLabel", "CouplingCheckWindow/Window/FinishButton"})
        EXPECT_NE(born.find(part), std::string::npos) << part << "\n" << born;
    EXPECT_EQ(born.find("UI Root/BabyFooter"), std::string::npos) << "no pair breeds any more\n" << born;
    const std::string& name = room.listings[800];
    EXPECT_NE(name.find("UI Root/BabyCatNameInputWindow/Window/Title"), std::string::npos) << name;
    EXPECT_NE(room.requests.find("POST /history/insertUserAction2"), std::string::npos) << "the puppy reported\n"
                                                                                        << room.requests;
}

}  // namespace
