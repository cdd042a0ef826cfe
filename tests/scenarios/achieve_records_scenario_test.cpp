// The dog room of a player with a placed dog and the room's tutorial done: its achievements button
// opens the list, and the menu's record button opens the records.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// The first start makes the data folder and its user database.
scenarios::Scenario FirstStart() { return {.name = "achieve_records_first_start", .frames = 120}; }

scenarios::Scenario CageAchieveRecords() {
    return {.name = "cage_achieve_records",
            .script = "cage_achieve_records.play",
            .frames = 800,
            .listingFrames = {460, 560, 780},
            // A placed dog (breed 1, room 0) stroked 12 times, and stage 1 with its star.
            .sqlBefore = {"INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, state01) VALUES (1, 1, 0, 12)",
                          "INSERT INTO Tbl_Stage (Game_Mode, Stage_Id, Stage_Data) VALUES (0, 1, 1)"},
            .storedBefore = scenarios::RoomKnown()};
}

TEST(ScenarioTest, TheRoomsAchievementsButtonAndMenuOpenTheAchievementsAndTheRecords) {
    scenarios::Runner runner;
    auto first = runner.Run(FirstStart());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(CageAchieveRecords());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    EXPECT_NE(room.listings[460].find("UI Root/AchieveButton"), std::string::npos) << "the room's button\n"
                                                                                   << room.listings[460];
    const std::string& list = room.listings[560];
    for (const char* part : {"UI Root/AchieveWindow/Window/ScrollPanel/Achieve1/GetButton", "\"10/10\"",
                             "UI Root/AchieveWindow/Window/ScrollPanel/Achieve2/ConditionNumLabel"})
        EXPECT_NE(list.find(part), std::string::npos) << part << "\n" << list;
    const std::string& records = room.listings[780];
    for (const char* part : {"UI Root/RecordWindow/Window/ScrollPanel/RecordList/RecordIndex", "\"Play time\"",
                             "\"Clear stage\"", "UI Root/RecordWindow/Window/TrophyTab"})
        EXPECT_NE(records.find(part), std::string::npos) << part << "\n" << records;
}

}  // namespace
