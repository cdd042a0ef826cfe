// The item shop from the stage select's map button, and the furniture shop from the dog room's
// header, with its dog and bed tabs.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

TEST(ScenarioTest, TheMapsItemButtonOpensTheItemShopWithItsRowsAndCounters) {
    scenarios::Runner runner;
    // A plain first start of 60 frames without a script, so that the shop run begins on an
    // existing save and not on a fresh install.
    auto first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto result = runner.Run({.name = "item_shop", .script = "item_shop.play", .frames = 400, .listingFrames = {400}});
    scenarios::Runner::ExpectRecorded(result);
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    const std::string& shop = result.listings[400];
    for (const char* part : {"UI Root/ShopWindow/Shop/Window/ScrollView/Hammer x3/BuyButton",
                             "UI Root/ShopWindow/Shop/Window/ScrollView/ContinueTicket/Description",
                             "UI Root/ShopWindow/Shop/Window/Possession/CrossBlock x3/Num"})
        EXPECT_NE(shop.find(part), std::string::npos) << part << "\n" << shop;
    // The rows found above sit in the same ScrollView, so this absence means a missing pack and
    // not a shop that failed to open.
    EXPECT_EQ(shop.find("ScrollView/ItemPack"), std::string::npos) << "the pack is off by default\n" << shop;
}

TEST(ScenarioTest, TheRoomsFurnitureButtonOpensTheShopOnTheDogsAndItsBedTab) {
    scenarios::Runner runner;
    auto first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    // The stage row stands in for playing stage 1, which takes other scenarios 2400 frames, and it
    // needs the tables the first start left. The two language settings, stored as 1, go with the
    // English texts checked below.
    auto result = runner.Run(
        {.name = "furniture_shop",
         .script = "furniture_shop.play",
         .frames = 720,
         .listingFrames = {640, 720},
         .sqlBefore = {"INSERT INTO Tbl_Stage(Game_Mode, Stage_Id, Stage_Data) VALUES(0, 1, 3)"},
         .storedBefore = scenarios::RoomKnown({{"Setting_Language_Key", 1}, {"Setting_Language_Button_Key", 1}})});
    scenarios::Runner::ExpectRecorded(result);
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    // Frame 640 shows the dogs the shop opens on; by frame 720 the script has switched to the
    // beds.
    const std::string& dogs = result.listings[640];
    for (const char* part : {"UI Root/FurnitureShopWindow/Shop/Window/ScrollView/Chihuahua/Grade",
                             "UI Root/FurnitureShopWindow/Shop/Window/Tabs/Cat",
                             "UI Root/FurnitureShopWindow/Shop/Window/Tabs/Hurdle", "\"Level10\""})
        EXPECT_NE(dogs.find(part), std::string::npos) << part << "\n" << dogs;
    // Bed1 offers both Remove and Buy Grade2: the bed in use can be taken away or raised a grade.
    const std::string& beds = result.listings[720];
    for (const char* part :
         {"UI Root/FurnitureShopWindow/Shop/Window/ScrollView/Bed1/UseButton", "\"Remove\"", "\"Buy Grade2\""})
        EXPECT_NE(beds.find(part), std::string::npos) << part << "\n" << beds;
}

}  // namespace
