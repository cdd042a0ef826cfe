// The dog room's actions on the living world, each checked in what it stored beside the recorded
// values: a dog put in, stroked and fed; two dogs bred for twelve hours and their puppy named; the
// day's roulette; an achievement claimed; a friend's dogs patted until the friend meter gives a
// life. The same seed and script give the same record twice, and a run killed in the middle of a
// breeding or a grant leaves it whole or absent.
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "tests/scenarios/room_rows.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/kill_test.h"

namespace {

using scenarios::DogsOf;
using scenarios::IntRow;
using scenarios::OwnedRows;

// Tbl_Data_Int ids of the save record.
constexpr int kLives = 2, kDiamonds = 12, kStrokeAchieveId = 24, kFriendLives = 53, kCoins = 58;

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

// A later start of the day on the living world (no log-in bonus over the stage select).
scenarios::Scenario OnTheLivingWorld(scenarios::Scenario s) {
    s.world = "living";
    s.replies.push_back(scenarios::NoBonusToday());
    return s;
}

// The status upload's answer to a player the server knows already (the living world's registers a
// device without an id as a new one, which flags the player as new: breeding waits for level 5
// then, visits for level 21).
std::pair<std::string, std::string> KnownPlayer() {
    return {"/user/updateUserStatus",
            R"({"user_id":7,"deviceId":"dev-7","user_name":"","resistered_id":"R-7","isFirst":0,"status":true})"};
}

scenarios::Scenario RoomStrokeFeed() {
    scenarios::Scenario s{.name = "room_stroke_feed",
                          .script = "room_stroke_feed.play",
                          .frames = 2000,
                          .listingFrames = {940, 1240, 2000}};
    // The first companion, owned and confirmed, not yet in the room (a new player's help book and
    // name come first).
    s.sqlBefore = {
        "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state04) VALUES (1, 1, -1, '', 100)"};
    return OnTheLivingWorld(s);
}

// Two full-love dogs, not placed (a Toy Poodle and a Chihuahua), of a player no longer new.
const std::vector<std::string> kTwoFullLoveDogs = {
    "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, state04) "
    "VALUES (1, 2, -1, 'Momo', 44, 20, 0, 100)",
    "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, name, state01, state02, state03, state04) "
    "VALUES (1, 3, -1, 'Coco', 51, 25, 0, 100)",
    "UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = 48"};

scenarios::Scenario RoomBreedingStart() {
    scenarios::Scenario s{.name = "room_breeding_start",
                          .script = "room_breeding_start.play",
                          .frames = 900,
                          .listingFrames = {700, 900}};
    s.sqlBefore = kTwoFullLoveDogs;
    s.storedBefore = scenarios::RoomKnown();
    s.replies = {KnownPlayer()};
    return OnTheLivingWorld(s);
}

// The same day, twelve hours and ten minutes after the breeding started.
scenarios::Scenario RoomBreedingBirth() {
    scenarios::Scenario s{.name = "room_breeding_birth",
                          .script = "room_breeding_birth.play",
                          .frames = 1500,
                          .listingFrames = {600, 800, 900, 1500}};
    s.clock = engine::DateTime::Make(2026, 6, 1, 21, 10, 0);
    s.storedBefore = scenarios::RoomKnown();
    s.replies = {KnownPlayer()};
    return OnTheLivingWorld(s);
}

// A day's first start on the living world: its check hands the room the day's wheel (the log-in
// bonus and the dog bonus first, as in cage_roulette_screenshot.play, stopped before its camera).
scenarios::Scenario RoomRoulettePrize() {
    scenarios::Scenario s{.name = "room_roulette_prize",
                          .script = "cage_roulette_screenshot.play",
                          .frames = 1340,
                          .listingFrames = {700, 1340}};
    s.world = "living";
    s.storedBefore = scenarios::RoomKnown();
    return s;
}

scenarios::Scenario RoomAchievementClaim() {
    scenarios::Scenario s{.name = "room_achievement_claim",
                          .script = "room_achievement_claim.play",
                          .frames = 600,
                          .listingFrames = {520, 600}};
    // A placed Shiba stroked 12 times: the first stroke achievement (10) is reached, none claimed.
    s.sqlBefore = {
        "INSERT INTO Tbl_User_Item (category_id, item_id, use_flag, state01, state04) VALUES (1, 1, 0, 12, 100)"};
    s.storedBefore = scenarios::RoomKnown();
    return OnTheLivingWorld(s);
}

scenarios::Scenario RoomVisitLife() {
    scenarios::Scenario s{.name = "room_visit_life",
                          .script = "room_visit_life.play",
                          .frames = 1800,
                          .listingFrames = {760, 1540, 1800}};
    // A player no longer new: visits wait for level 21 otherwise.
    s.sqlBefore = {"UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = 48"};
    s.storedBefore = scenarios::RoomKnown({{"VisitFirstFlagKey", 1}});
    s.replies = {KnownPlayer()};
    return OnTheLivingWorld(s);
}

// The block of one request in a run's request list that carries `field`, or empty.
std::string RequestWith(const std::string& requests, const std::string& field) {
    const auto at = requests.find("  " + field + "\n");
    if (at == std::string::npos) return {};
    const auto start = requests.rfind("\nPOST ", at);
    const auto end = requests.find("\nPOST ", at);
    return requests.substr(start == std::string::npos ? 0 : start + 1,
                           end == std::string::npos ? std::string::npos : end - start - 1);
}

long long Int(const scenarios::Result& r, int id) { return IntRow(r.record, id).value_or(-999); }

// ---- The actions ----

TEST(ScenarioTest, ADogPutIntoTheRoomIsStrokedAndFedAndItsRowCountsBoth) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(RoomStrokeFeed());
    const auto rows = OwnedRows(runner.dataDir());
    room.extraFiles["items.txt"] = scenarios::OwnedRowsText(rows);
    scenarios::Runner::ExpectRecorded(room);
    const auto shiba = DogsOf(rows, 1);
    ASSERT_EQ(shiba.size(), 1u) << scenarios::OwnedRowsText(rows);
    EXPECT_EQ(shiba[0].use_flag, 0) << "placed in the room";
    // The touch that woke it counts nothing; two strokes and the pick-up's touch do; it ate twice.
    EXPECT_EQ(shiba[0].state01, 3);
    EXPECT_EQ(shiba[0].state02, 2);
    EXPECT_NE(room.listings[1240].find("UI Root/StrokeNum/Num\" at 240,620 \"2\""), std::string::npos)
        << room.listings[1240];
    EXPECT_EQ(room.listings[2000].find("Room/Bowl/Food"), std::string::npos) << "the bowl is eaten up\n"
                                                                             << room.listings[2000];
}

TEST(ScenarioTest, TwoDogsBredForTwelveHoursGiveANamedPuppyAndComeBack) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto start = runner.Run(RoomBreedingStart());
    const auto breeding = OwnedRows(runner.dataDir());
    start.extraFiles["items.txt"] = scenarios::OwnedRowsText(breeding);
    scenarios::Runner::ExpectRecorded(start);
    for (int parent : {2, 3}) {
        const auto dog = DogsOf(breeding, parent);
        ASSERT_EQ(dog.size(), 1u) << scenarios::OwnedRowsText(breeding);
        EXPECT_EQ(dog[0].use_flag, -3) << parent;
        // The twelve hours less the seconds the run went on after the start (stored as it ends).
        EXPECT_GE(dog[0].state05, 43190) << parent;
        EXPECT_LE(dog[0].state05, 43200) << parent;
    }
    const std::string log = RequestWith(start.requests, "action_category=100");
    EXPECT_NE(log.find("action_state01=2\n  action_state02=3\n"), std::string::npos) << start.requests;
    EXPECT_NE(start.listings[900].find("Parameter/RestTime\" at 240,244 \"11:59:"), std::string::npos)
        << "the countdown\n"
        << start.listings[900];

    auto birth = runner.Run(RoomBreedingBirth());
    const auto born = OwnedRows(runner.dataDir());
    birth.extraFiles["items.txt"] = scenarios::OwnedRowsText(born);
    scenarios::Runner::ExpectRecorded(birth);
    EXPECT_NE(birth.listings[600].find("Parameter/NextButton"), std::string::npos) << "the time has passed\n"
                                                                                   << birth.listings[600];
    for (int parent : {2, 3}) {
        const auto dog = DogsOf(born, parent);
        ASSERT_EQ(dog.size(), 1u) << scenarios::OwnedRowsText(born);
        EXPECT_EQ(dog[0].use_flag, -1) << parent << " is back in the list";
        EXPECT_EQ(dog[0].state05, 0) << parent;
    }
    // Parents of patterns 2 and 3 give breed 30 in this draw; new to the player, so full size.
    const auto puppy = DogsOf(born, 30);
    ASSERT_EQ(puppy.size(), 1u) << scenarios::OwnedRowsText(born);
    EXPECT_EQ(puppy[0].name, "Hana");
    EXPECT_EQ(puppy[0].state03, 0);
    EXPECT_EQ(puppy[0].state04, 100);
    EXPECT_EQ(puppy[0].use_flag, -2) << "reported, waiting for the server's word";
    EXPECT_NE(RequestWith(birth.requests, "action_state02=30").find("/history/insertUserAction2\n"), std::string::npos)
        << birth.requests;
    EXPECT_NE(birth.listings[1500].find("UI Root/CatSelectWindow/List/Window/Title"), std::string::npos)
        << "the dog list opens again after the reload\n"
        << birth.listings[1500];
}

TEST(ScenarioTest, TheDaysRoulettePrizeIsStoredAndReported) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(RoomRoulettePrize());
    scenarios::Runner::ExpectRecorded(room);
    EXPECT_NE(room.listings[1340].find("Roulette/GetItemWindow/Window/ItemNum\" at 240,378 \"x100\""),
              std::string::npos)
        << room.listings[1340];
    // 100 coins, reported with the totals before and after the grant, which the record holds.
    const std::string report = RequestWith(room.requests, "item_id=3");
    EXPECT_NE(report.find("item_category=1\n"), std::string::npos) << room.requests;
    EXPECT_NE(report.find("user_state01=100\n  user_state02=120\n  user_state03=220\n"), std::string::npos) << report;
    EXPECT_EQ(Int(room, kCoins), 220) << room.record;
}

TEST(ScenarioTest, AReachedAchievementIsClaimedOnceWithItsDiamond) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(RoomAchievementClaim());
    scenarios::Runner::ExpectRecorded(room);
    EXPECT_EQ(Int(room, kDiamonds), Int(first, kDiamonds) + 1) << room.record;
    EXPECT_EQ(Int(first, kStrokeAchieveId), 0);
    EXPECT_EQ(Int(room, kStrokeAchieveId), 1) << "the next stroke achievement is the one to claim";
    EXPECT_NE(room.listings[520].find("Achieve1/GetButton"), std::string::npos) << room.listings[520];
    const std::string& after = room.listings[600];
    EXPECT_NE(after.find("UI Root/AchieveGetItemWindow/Window/ItemSprite\" at 240,400 \"diamond\""), std::string::npos)
        << after;
    EXPECT_NE(after.find("Achieve1/ConditionNumLabel\" at 220,582 \"12/30\""), std::string::npos) << after;
}

TEST(ScenarioTest, AFriendsDogsPattedFillTheMeterWithALife) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto room = runner.Run(RoomVisitLife());
    scenarios::Runner::ExpectRecorded(room);
    const long long lives = Int(first, kLives) + 1;
    EXPECT_EQ(Int(room, kLives), lives) << room.record;
    EXPECT_EQ(Int(room, kFriendLives), 1) << "one of the day's three";
    const std::string report = RequestWith(room.requests, "action_category=104");
    EXPECT_NE(report.find("action_state01=21\n  action_state02=" + std::to_string(lives) + "\n  action_state03=1\n"),
              std::string::npos)
        << room.requests;
    EXPECT_NE(room.listings[1540].find("UI Root/VisitGetItemWindow/Window/Item"), std::string::npos)
        << room.listings[1540];
}

// ---- The same seed and script, twice ----

struct Recorded {
    scenarios::Result result;
    std::string rows;
};

// Each action's runs on a fresh runner after stage 1: what the last run left.
std::vector<Recorded> RunAction(const std::vector<scenarios::Scenario>& runs) {
    scenarios::Runner runner;
    std::vector<Recorded> out;
    if (auto first = runner.Run(Stage1Clear()); first.exitStatus != 0) {
        ADD_FAILURE() << first.log;
        return out;
    }
    for (const auto& s : runs) {
        auto r = runner.Run(s);
        out.push_back({r, scenarios::OwnedRowsText(OwnedRows(runner.dataDir()))});
    }
    return out;
}

TEST(ScenarioTest, TheRoomsActionsGiveTheSameRecordTwice) {
    const std::vector<std::vector<scenarios::Scenario>> actions = {{RoomStrokeFeed()},
                                                                   {RoomBreedingStart(), RoomBreedingBirth()},
                                                                   {RoomRoulettePrize()},
                                                                   {RoomAchievementClaim()},
                                                                   {RoomVisitLife()}};
    for (const auto& action : actions) {
        const auto once = RunAction(action);
        const auto again = RunAction(action);
        ASSERT_EQ(once.size(), again.size());
        for (std::size_t i = 0; i < once.size(); ++i) {
            const auto& a = once[i].result;
            const auto& b = again[i].result;
            EXPECT_EQ(a.exitStatus, 0) << a.name << "\n" << a.log;
            EXPECT_EQ(a.record, b.record) << a.name;
            EXPECT_EQ(a.requests, b.requests) << a.name;
            EXPECT_EQ(a.listings, b.listings) << a.name;
            EXPECT_EQ(once[i].rows, again[i].rows) << a.name;
        }
    }
}

// ---- Killed in the middle ----

// Kills `scenario` after a random frame of [from, to] in each round, on a data folder `prepare`
// makes (stage 1 and any earlier runs), then checks the file and hands it to `check`, which tells
// whether the action was stored.
void KillRounds(const char* what, const std::function<void(scenarios::Runner&)>& prepare,
                const scenarios::Scenario& scenario, long from, long to,
                const std::function<bool(const scenarios::Result&, const std::vector<Tbl_User_Item>&)>& check) {
    int stored = 0;
    std::mt19937 rng(69);
    std::uniform_int_distribution<long> frame(from, to);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(std::string(what) + ", round " + std::to_string(round));
        scenarios::Runner runner;
        auto first = runner.Run(Stage1Clear());
        ASSERT_EQ(first.exitStatus, 0) << first.log;
        prepare(runner);
        const long at = frame(rng);
        auto killed = runner.RunKilled(scenario, at, rng);
        ASSERT_TRUE(killed.killed) << "killed after frame " << at << ": " << killed.log;
        {
            engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
            ASSERT_TRUE(db.Open());
            testsupport::ExpectIntact(db);
        }
        SCOPED_TRACE("killed after frame " + std::to_string(at));
        if (check(killed, OwnedRows(runner.dataDir()))) ++stored;
        // The next start plays on from what the kill left.
        auto next = runner.Run(OnTheLivingWorld({.name = "after_kill", .frames = 200}));
        EXPECT_EQ(next.exitStatus, 0) << next.log;
    }
    std::printf("%s stored before the kill in %d of 5 rounds\n", what, stored);
}

const Tbl_User_Item* Dog(const std::vector<Tbl_User_Item>& rows, int breed) {
    for (const Tbl_User_Item& r : rows)
        if (r.category_id == 1 && r.item_id == breed) return &r;
    return nullptr;
}

TEST(ScenarioTest, ABreedingKilledAsItStartsIsWholeOrAbsent) {
    KillRounds(
        "the start", [](scenarios::Runner&) {}, RoomBreedingStart(), 715, 735,
        [](const scenarios::Result&, const std::vector<Tbl_User_Item>& rows) {
            const Tbl_User_Item* left = Dog(rows, 2);
            const Tbl_User_Item* right = Dog(rows, 3);
            EXPECT_TRUE(left && right) << scenarios::OwnedRowsText(rows);
            if (!left || !right) return false;
            const bool started = left->use_flag == -3;
            EXPECT_EQ(right->use_flag, left->use_flag) << "both parents or neither\n" << scenarios::OwnedRowsText(rows);
            EXPECT_EQ(left->state05, started ? 43200 : 0);
            EXPECT_EQ(right->state05, started ? 43200 : 0);
            if (!started) {
                EXPECT_EQ(left->use_flag, -1);
            }
            return started;
        });
}

TEST(ScenarioTest, ABirthKilledAsThePuppyComesIsWholeOrAbsent) {
    KillRounds(
        "the birth",
        [](scenarios::Runner& runner) {
            auto start = runner.Run(RoomBreedingStart());
            ASSERT_EQ(start.exitStatus, 0) << start.log;
        },
        RoomBreedingBirth(), 612, 640,
        [](const scenarios::Result&, const std::vector<Tbl_User_Item>& rows) {
            const Tbl_User_Item* left = Dog(rows, 2);
            const Tbl_User_Item* right = Dog(rows, 3);
            EXPECT_TRUE(left && right) << scenarios::OwnedRowsText(rows);
            if (!left || !right) return false;
            const bool born = Dog(rows, 30) != nullptr;
            // Both parents back in the list and the puppy stored, or both still waiting and no puppy.
            EXPECT_EQ(left->use_flag, born ? -1 : -4) << scenarios::OwnedRowsText(rows);
            EXPECT_EQ(right->use_flag, born ? -1 : -4) << scenarios::OwnedRowsText(rows);
            return born;
        });
}

TEST(ScenarioTest, ARoulettePrizeKilledAsItIsGrantedIsWholeOrAbsent) {
    KillRounds(
        "the prize", [](scenarios::Runner&) {}, RoomRoulettePrize(), 1100, 1220,
        [](const scenarios::Result& killed, const std::vector<Tbl_User_Item>&) {
            // The day's bonus stored 120 coins before the wheel; the prize adds 100, and only a
            // stored prize is reported.
            const long long coins = Int(killed, kCoins);
            EXPECT_TRUE(coins == 120 || coins == 220) << killed.record;
            if (killed.requests.find("  item_id=3\n") != std::string::npos) {
                EXPECT_EQ(coins, 220) << "reported but not stored";
            }
            return coins == 220;
        });
}

TEST(ScenarioTest, AnAchievementKilledAsItIsClaimedIsWholeOrAbsent) {
    KillRounds(
        "the claim", [](scenarios::Runner&) {}, RoomAchievementClaim(), 536, 552,
        [](const scenarios::Result& killed, const std::vector<Tbl_User_Item>&) {
            // The diamond and the raised claim id together, or neither.
            const long long diamonds = Int(killed, kDiamonds);
            const long long claimed = Int(killed, kStrokeAchieveId);
            EXPECT_TRUE((diamonds == 0 && claimed == 0) || (diamonds == 1 && claimed == 1)) << killed.record;
            return diamonds == 1;
        });
}

}  // namespace
