// The diamond shop from the stage select's header, with both product lists from the game server.
#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_Data_Str.h"
#include "tests/scenarios/scenario.h"

namespace {

// Two starts share one data folder: the first makes the save, a device id is written into it, and
// the second plays the script that opens the shop. Both product lists are canned replies, and
// listings from before and after the opening show that the items arrive with it. The id has to be
// stored between the two runs, because the table it goes into exists only after the first.
constexpr const char* kProductList =
    R"({"eof":true,"error":"","serverDateTime":"","productList":[{"id":1,"productId":"diamond1","productType":0},)"
    R"({"id":3,"productId":"diamond3","productType":0}]})";
// Entries pair with the first list by productId, as the ids differ: diamond1 is 1 there and 21
// here.
constexpr const char* kMstProduct =
    R"({"nowTime":"2026-06-01T09:00:00","mstProduct":[{"id":21,"productId":"diamond1","needVer":100,)"
    R"("spriteName":"diamond_s","volume":10,"priceJp":120,"price":"0.99","deleteFlg":0},)"
    R"({"id":23,"productId":"diamond3","needVer":100,"spriteName":"diamond_m","volume":60,"priceJp":480,)"
    R"("price":"3.99","deleteFlg":2}]})";

TEST(ScenarioTest, TheHeadersPlusOpensTheDiamondShopWithTheServersProducts) {
    scenarios::Runner runner;
    // A first start makes the save; the device id the status upload issues is put in its place.
    auto first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    {
        // The inner scope ends this connection before the second run starts on the same folder.
        engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(
            db.Execute("INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, ?)", std::string("scenario-device")).ok());
    }
    auto result =
        runner.Run({.name = "diamond_shop",
                    .script = "diamond_shop.play",
                    .frames = 460,
                    .listingFrames = {300, 460},
                    .replies = {{"/Purchase/GetProductList", kProductList}, {"/Purchase/GetMstProduct", kMstProduct}}});
    scenarios::Runner::ExpectRecorded(result);
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    // With no item at frame 300, the one found at 460 must come from the script's later steps.
    EXPECT_EQ(result.listings[300].find("DiamondShopItem_1"), std::string::npos) << result.listings[300];
    EXPECT_NE(result.listings[460].find("DiamondShopItem_1"), std::string::npos) << result.listings[460];
    EXPECT_NE(result.listings[460].find("DiamondShopItem_2"), std::string::npos);
    EXPECT_NE(result.requests.find("/Purchase/GetMstProduct"), std::string::npos) << result.requests;
}

}  // namespace
