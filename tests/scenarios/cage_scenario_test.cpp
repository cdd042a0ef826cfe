// The dog room reached from the stage select once stage 1 has its stars.
#include <gtest/gtest.h>

#include "tests/scenarios/daily_check_reply.h"
#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

// Nothing is stored beforehand here, so the room is new to this player and its help book comes
// before the dog list; that is why the list is only read at frame 860.
scenarios::Scenario CageFromStageSelect() {
    return {.name = "cage_from_stage_select",
            .script = "cage_from_stage_select.play",
            .frames = 860,
            .listingFrames = {260, 560, 860}};
}

// A new day's visit to the room by a player who knows it: the bonuses, the roulette and the camera.
scenarios::Scenario CageRouletteScreenshot() {
    // The last listing and picture fall on frame 1500, the length of the run, so shortening the
    // run would lose the screenshot window. Frame 1290 is both listed and pictured, with the prize
    // on screen.
    scenarios::Scenario s{.name = "cage_roulette_screenshot",
                          .script = "cage_roulette_screenshot.play",
                          .frames = 1500,
                          .listingFrames = {640, 860, 1290, 1340, 1500},
                          .pictureFrames = {{1290, "Cage"}, {1500, "Cage"}}};
    // The reply carries a roulette_list of four prizes, whose weights 10, 40, 25 and 25 add up to
    // 100. The wheel button checked at frame 640 depends on it.
    s.replies = {
        scenarios::NewDayCheckReply(),
    };
    // With the room already known, the scripted taps don't have to get past the first visit's
    // help.
    s.storedBefore = scenarios::RoomKnown();
    return s;
}

TEST(ScenarioTest, ANewDaysRoomVisitSpinsTheRouletteAndTakesAScreenshot) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    // Uses the same runner as the stage 1 run, because the room needs the save that run left
    // behind.
    auto room = runner.Run(CageRouletteScreenshot());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    EXPECT_NE(room.listings[640].find("UI Root/RouletteButton"), std::string::npos)
        << "the day's check handed the wheel over\n"
        << room.listings[640];
    EXPECT_NE(room.listings[1290].find("Roulette/GetItemWindow/Window/ItemNum"), std::string::npos)
        << "the prize\n"
        << room.listings[1290];
    EXPECT_NE(room.listings[1500].find("texture \"UI Root/ScreenShotWindow/Window/Texture\""), std::string::npos)
        << "the screenshot in its window\n"
        << room.listings[1500];
}

TEST(ScenarioTest, AfterStage1TheMapsRoomButtonOpensTheDogRoomWithItsFurnitureAndHeader) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(CageFromStageSelect());
    ASSERT_EQ(room.exitStatus, 0) << room.log;
    scenarios::Runner::ExpectRecorded(room);
    EXPECT_NE(room.listings[260].find("UI Root/SceneMoveButton"), std::string::npos)
        << "the stage select's room button\n"
        << room.listings[260];
    const std::string& cage = room.listings[560];
    for (const char* part : {"Room/Bed/Picture", "Room/Bowl/Picture", "Room/Ground/Picture", "Room/Fence/Picture",
                             "UI Root/Header/Background", "UI Root/Header/Lives/HeartNum"})
        EXPECT_NE(cage.find(part), std::string::npos) << part << "\n" << cage;
    // The quotes are part of the search, so a longer name such as bed_10 would not match.
    EXPECT_NE(cage.find("\"bed_1\""), std::string::npos) << "the default bed\n" << cage;
    // An empty listing would pass this check by itself; the parts found above show that the room
    // was really listed.
    EXPECT_EQ(cage.find("UI Root/StageStars"), std::string::npos) << "the stage select is gone\n" << cage;
    // After the help book, the list button opens the dog list: the first dog and a locked breed.
    const std::string& list = room.listings[860];
    // The slashes around CatIcon2 tie the lock to that one breed's icon.
    for (const char* part : {"UI Root/CatSelectWindow/List/Window/Icons/ScrollView/CatIcon1", "/CatIcon2/Lock",
                             "UI Root/CatSelectWindow/List/Window/Title"})
        EXPECT_NE(list.find(part), std::string::npos) << part << "\n" << list;
}

}  // namespace
