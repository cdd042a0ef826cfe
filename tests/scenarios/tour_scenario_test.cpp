// The tours of the game: the committed scripts/tour_*.play, each from the title on a data folder
// where stage 1 was cleared (scripts/stage1.play's run), tap their way to every screen of a family
// and back. Each screen must show its widget root in the listing of the frame it is reached at.
//
// BURROWBAY_TOUR_LISTINGS=DIR writes every listing a tour takes into DIR (NAME_FRAME.txt), with the
// requests and the run's log, to find tap points when a script moves.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

void PrintTo(const Tour& tour, std::ostream* os) { *os << tour.name << " tour"; }

// A returning player's device id (the first run was offline and got none): the living world's
// status upload then answers as to a known player, not a first registration.
constexpr const char* kReturningDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'tour-device')";

scenarios::Scenario Stage1Clear() {
    return {.name = "tour_stage1_clear", .script = "scripts/stage1.play", .frames = 2400};
}

// The README's tour: a new player, offline as the README's command runs it.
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

// The room's windows for a player who knows the room: a placed dog and two at full love, on a new day.
Tour RoomWindowsTour() {
    scenarios::Scenario s{.name = "tour_room_windows", .script = "scripts/tour_room_windows.play", .frames = 3100};
    s.world = "living";
    s.sqlBefore = {kReturningDevice,
                   "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, state01) VALUES (1, 1, 0, 12)",
                   "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                   "state04) VALUES (1, 2, -1, 'Momo', 44, 20, 0, 100)",
                   "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, "
                   "state04) VALUES (1, 3, -1, 'Coco', 51, 25, 0, 100)",
                   "UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = 48"};
    s.storedBefore = scenarios::RoomKnown();
    return {"room_windows",
            s,
            {
                {"the log-in bonus", 400, "UI Root/LoginBonus/LoginBonusWindow/Window/OkButton\""},
                {"the dog room", 640, "UI Root/RoomButtons/MenuButton\""},
                {"the dog bonus", 640, "UI Root/CatLoginBonus/LoginBonusWindow/Window/OkButton\""},
                {"the roulette", 860, "UI Root/Roulette/RoulettePanel/Board\""},
                {"the roulette's prize", 1290, "UI Root/Roulette/GetItemWindow/Window/ItemNum\""},
                {"the achievements", 1400, "UI Root/AchieveWindow/Window/ScrollPanel/Achieve1/GetButton\""},
                {"the room's menu", 1540, "UI Root/MenuWindow/Window/RecordButton\""},
                {"the records", 1600, "UI Root/RecordWindow/Window/RecordTab\""},
                {"the help book by the room's help button", 1760, "texture \"UI Root/CatHelp/Paper/Picture\""},
                {"the dog list", 2040, "UI Root/CatSelectWindow/List/Window/BabyButton\""},
                {"the dog profile", 2140, "UI Root/CatStatusWindow/Profile/Window/Title\""},
                {"the dog's name input", 2200, "UI Root/CatStatusWindow/CatNameInputWindow/Window/OkButton\""},
                {"the dog list's breeding mode", 2420, "UI Root/CatSelectWindow/List/Window/BabyBackButton\""},
                {"the breeding window", 2520, "UI Root/CouplingCheckWindow/Window/Text/YesButton\""},
                {"the furniture shop", 2760, "UI Root/FurnitureShopWindow/Shop/Window/Tabs/Cat\""},
                {"the stage select again", 3100, "UI Root/SceneMoveButton\" at 250,690 \"go_home"},
            }};
}

// The shops of the stage select, with nine more stages starred so that the skill chooser shows.
Tour ShopsTour() {
    scenarios::Scenario s{.name = "tour_shops", .script = "scripts/tour_shops.play", .frames = 1800};
    s.world = "living";
    s.sqlBefore = {kReturningDevice,
                   "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag) VALUES (1, 1, 0)"};
    for (int stage = 2; stage <= 10; ++stage)
        s.sqlBefore.push_back("INSERT INTO Tbl_Stage (Game_Mode, Stage_Id, Stage_Data) VALUES (0, " +
                              std::to_string(stage) + ", 1)");
    return {
        "shops",
        s,
        {
            {"the log-in bonus", 400, "UI Root/LoginBonus/LoginBonusWindow/Window/OkButton\""},
            {"the item shop", 600, "UI Root/ShopWindow/Shop/Window/HaveItem\""},
            {"the diamond shop", 760, "UI Root/DiamondShopWindow/Window/DiamondShopItem_1/BuyButton\""},
            {"the coin shop", 900, "UI Root/CoinShopWindow/Window/CoinShopItem_1/BuyButton\""},
            {"the sale", 1100, "UI Root/TimeSaleWindow/Window/BuyButton\""},
            {"the presents", 1320, "UI Root/GiftWindow/Window/Window/List/GiftIndex0/GetButton\""},
            {"the skill chooser", 1520, "UI Root/CatSkill/CatSkillSelectWindow/Window/Icons/ScrollView/CatIcon1_0/"},
            {"the skill unlock", 1600, "UI Root/CatSkill/CatSkillUnlockWindow/Window/YesButton\""},
        }};
}

// The online screens: rankings, the event, a friend's room and the settings window's account windows.
Tour OnlineTour() {
    scenarios::Scenario s{.name = "tour_online", .script = "scripts/tour_online.play", .frames = 2700};
    s.world = "living";
    // No longer a new player, so past the visit button's level lock.
    s.sqlBefore = {kReturningDevice,
                   "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag) VALUES (1, 1, 0)",
                   "UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = 48"};
    s.storedBefore = scenarios::RoomKnown({{"VisitFirstFlagKey", 1}});
    return {"online",
            s,
            {
                {"the log-in bonus", 400, "UI Root/LoginBonus/LoginBonusWindow/Window/OkButton\""},
                {"the rankings", 560, "UI Root/StrokeButton\""},
                {"the star ranking", 700, "UI Root/OffsetObject/ScrollPanel/IndexList/Index(Clone)/PlayerName\""},
                {"the stage select's event button", 960, "UI Root/EventButton\""},
                {"the event's how-to", 1100, "UI Root/EventWindow/Window/InformationWindow/InformationLabel\""},
                {"the event's ranking", 1200,
                 "UI Root/EventWindow/Window/RankingWindow/Window/ScrollPanel/IndexList/Index_0/PlayerName\""},
                {"the event's rewards", 1300, "UI Root/EventWindow/Window/RewardWindow/Reward_0/RankLabel\""},
                {"the dog bonus in the room", 1500, "UI Root/CatLoginBonus/LoginBonusWindow/Window/OkButton\""},
                {"the house list", 1780, "UI Root/VisitWindow/Window/VisitUserButton 0/Name\""},
                {"a friend's room", 2000, "UI Root/FriendHeader/ReturnButton\""},
                {"the own room again", 2180, "UI Root/VisitButton\""},
                {"the settings window", 2220, "UI Root/SettingWindow/Window/DeviceChange/CodeButton\""},
                {"the takeover code", 2280, "UI Root/SettingWindow/DeviceChangeCodeWindow/Window/ChangeCode\""},
                {"the code entry", 2360, "UI Root/SettingWindow/DeviceChangeWindow/Window/ChangeCodeInput\""},
                {"the contact form", 2440, "UI Root/SettingWindow/ContactWindow/Window/GmailInput\""},
                {"the account removal", 2520, "UI Root/SettingWindow/AccountRemovalApplyWindow/Window/NextButton\""},
                {"the removal's confirmation", 2580,
                 "UI Root/SettingWindow/AccountRemovalConfirmWindow/Window/RemoveButton\""},
                {"the removal done", 2700, "UI Root/SettingWindow/AccountRemovalDoneWindow/Window/QuitButton\""},
            }};
}

std::vector<Tour> Tours() { return {RoomTour(), RoomWindowsTour(), ShopsTour(), OnlineTour()}; }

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
        std::ofstream(std::filesystem::path(dir) / (std::string(tour.name) + "_requests.txt")) << result.requests;
        std::ofstream(std::filesystem::path(dir) / (std::string(tour.name) + "_log.txt")) << result.log;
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
