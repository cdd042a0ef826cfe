// The tours of the game: the committed scripts/tour_*.play, each from the title on a data folder
// where stage 1 was cleared (scripts/stage1.play's run), tap their way to every screen of a family
// and back. Each screen must show its widget root in the listing of the frame it is reached at.
//
// BURROWBAY_TOUR_LISTINGS=DIR writes every listing a tour takes into DIR (tour_FRAME.txt), to find
// tap points when a script moves.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenarios/daily_check_reply.h"
#include "tests/scenarios/scenario.h"

namespace {

// A screen of a tour: the frame it shows at and a line of the listing that proves it.
struct Stop {
    const char* screen;
    long frame;
    const char* path;
};

struct Tour {
    const char* name;
    scenarios::Scenario scenario;
    std::vector<Stop> stops;
};

scenarios::Scenario Stage1Clear() {
    return {.name = "tour_stage1_clear", .script = "scripts/stage1.play", .frames = 2400};
}

Tour RoomTour() {
    return {"room",
            {.name = "tour_room", .script = "scripts/tour_room.play", .frames = 1100},
            {
                {"the title", 100, "UI Root/TouchToStart\""},
                {"the stage select", 290, "UI Root/SceneMoveButton\" at 250,690 \"go_home"},
                {"the dog room", 560, "UI Root/RoomButtons/CatSelectButton\""},
                {"the room's help book", 560, "texture \"UI Root/CatHelp/Paper/Picture\""},
                {"the help book's last page", 720, "UI Root/CatHelp/Paper/EndButton\""},
                {"the name input", 740, "UI Root/NameInputWindow/Window/OkButton\""},
                {"the dog list", 860, "UI Root/CatSelectWindow/List/Window/Title\""},
                {"the stage select again", 1100, "UI Root/SceneMoveButton\" at 250,690 \"go_home"},
            }};
}

std::vector<Tour> Tours() { return {RoomTour()}; }

class TourTest : public testing::TestWithParam<Tour> {};

TEST_P(TourTest, ReachesEveryScreenOfItsFamilyFromTheTitle) {
    const Tour& tour = GetParam();
    scenarios::Scenario scenario = tour.scenario;
    for (const Stop& stop : tour.stops) scenario.listingFrames.push_back(stop.frame);

    scenarios::Runner runner;
    const scenarios::Result first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    scenarios::Result result = runner.Run(scenario);
    ASSERT_EQ(result.exitStatus, 0) << result.log;

    if (const char* dir = std::getenv("BURROWBAY_TOUR_LISTINGS"); dir && *dir) {
        std::filesystem::create_directories(dir);
        for (const auto& [frame, listing] : result.listings)
            std::ofstream(std::filesystem::path(dir) / (std::string(tour.name) + "_" + std::to_string(frame) + ".txt"))
                << listing;
    }
    for (const Stop& stop : tour.stops)
        EXPECT_NE(result.listings[stop.frame].find(stop.path), std::string::npos)
            << tour.name << " tour: " << stop.screen << " does not show at frame " << stop.frame << " (" << stop.path
            << ")\n"
            << result.listings[stop.frame];
}

INSTANTIATE_TEST_SUITE_P(Scenario, TourTest, testing::ValuesIn(Tours()),
                         [](const testing::TestParamInfo<Tour>& info) { return std::string(info.param.name); });

}  // namespace
