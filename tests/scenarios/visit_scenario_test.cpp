// A friend's room visited from the dog room: the remote switch shows the header's visit button,
// the house list comes from the game server, the first house reloads "Cage" with the friend's
// dogs and furniture under the friend header, and its way home brings the own room back.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// The frame count has to cover the whole stage1.play script, because the visit run starts from the
// record this run leaves behind.
scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

// Each listing frame catches one step of cage_visit.play: 440 the own room, 580 the house list,
// 820 the friend's room and 1000 the own room again. If the script's timing changes, these frames
// must move with it.
scenarios::Scenario CageVisit() {
    // The replies are matched by request path, and their ids are what the test later looks for.
    // The room reply's house id 2 and bowl id 3 differ from each other, so each picture can be
    // traced to its own field.
    return {
        .name = "cage_visit",
        .script = "cage_visit.play",
        .frames = 1000,
        .listingFrames = {440, 580, 820, 1000},
        .replies = {{"/user/loadProductInfo", R"({"othersList":[{"id":112,"volume":0}]})"},
                    {"/friend/loadOuchiUserList", R"({"userList":[{"userId":21,"userName":"Hana","catId":5,"bedId":2},)"
                                                  R"({"userId":22,"userName":"Kai","catId":9,"bedId":3}]})"},
                    {"/friend/loadUserOuchiInfo",
                     R"({"cats":[{"id":5,"s":100},{"id":9,"s":40}],"house":{"id":2,"x":-120,"y":30},)"
                     R"("bowl":{"id":3,"x":-20,"y":-90},"floor":{"id":2,"x":-9999,"y":-9999},)"
                     R"("food":{"id":2,"x":0,"y":0},"trimmer":{"id":9,"x":0,"y":0},"wall":{"id":2,"x":0,"y":0},)"
                     R"("window":{"id":3,"x":0,"y":0},"mat":{"id":1,"x":60,"y":-200},"dangle":{"id":1,"x":0,"y":0}})"},
                    {"/history/insertUserAction", "{}"}},
        // No longer a new player, so past the visit button's level lock.
        .sqlBefore = {"UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = 48"},
        .storedBefore = scenarios::RoomKnown({{"VisitFirstFlagKey", 1}})};
}

// Two runs share one runner, and their order matters: the second run's UPDATE changes a row only
// if the first has already written it, and SQL reports no error when no row matches.
TEST(ScenarioTest, TheHeadersVisitButtonLeadsToAFriendsRoomInTheDogRoom) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto visit = runner.Run(CageVisit());
    ASSERT_EQ(visit.exitStatus, 0) << visit.log;
    scenarios::Runner::ExpectRecorded(visit);
    const std::string& room = visit.listings[440];
    EXPECT_NE(room.find("UI Root/VisitButton"), std::string::npos) << "the visit button\n" << room;
    EXPECT_EQ(room.find("UI Root/VisitButton/LevelLock"), std::string::npos) << "no lock for a player no longer new\n"
                                                                             << room;
    const std::string& list = visit.listings[580];
    // The names are counted from 0 in the order of the reply, so button 1 is Kai, whose bedId 3
    // must show as "bed_3".
    for (const char* part : {"UI Root/VisitWindow/Window/VisitUserButton 0/Name",
                             "UI Root/VisitWindow/Window/VisitUserButton 1/Bed", "\"Hana\"", "\"bed_3\""})
        EXPECT_NE(list.find(part), std::string::npos) << part << "\n" << list;
    const std::string& friendRoom = visit.listings[820];
    // Cat5 and Cat9 come from the reply's cats, "bed_2" from its house id and "bowl_3" from its
    // bowl id, so finding them shows the room was built from the friend's data.
    for (const char* part :
         {"UI Root/FriendHeader/FriendName", "UI Root/FriendHeader/ReturnButton",
          "UI Root/FriendHeader/MeterAndHeart/Meter/Fill", "Room/Cat5/", "Room/Cat9/", "\"bed_2\"", "\"bowl_3\""})
        EXPECT_NE(friendRoom.find(part), std::string::npos) << part << "\n" << friendRoom;
    for (const char* own : {"UI Root/VisitButton", "UI Root/SceneMoveButton", "UI Root/RoomButtons/",
                            "UI Root/FurnitureShopButton", "UI Root/AchieveButton", "UI Root/CatHelpButton"})
        EXPECT_EQ(friendRoom.find(own), std::string::npos) << own << ": none of the own room's buttons while visiting\n"
                                                           << friendRoom;
    // Id 21 is Hana's, the first entry of the list, so the request shows which house was opened.
    EXPECT_NE(visit.requests.find("ouchi_user_id=21"), std::string::npos) << visit.requests;
    const std::string& home = visit.listings[1000];
    EXPECT_EQ(home.find("UI Root/FriendHeader"), std::string::npos) << "the way home\n" << home;
    EXPECT_NE(home.find("UI Root/VisitButton"), std::string::npos) << home;
}

}  // namespace
