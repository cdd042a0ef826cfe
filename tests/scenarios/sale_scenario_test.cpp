// The stage select's timed sale: the server's sale shows its button with the countdown, and a tap
// opens its window with the bundle and the prices.
#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_User_Item.h"
#include "tests/scenarios/scenario.h"

namespace {

constexpr const char* kSaleList =
    R"({"insertTime":"2026-05-20T00:00:00","nowTime":"2026-06-01T09:00:00","mstSaleList":[)"
    R"({"id":31,"scene":1,"product_id":"","item_info":"11_1_3","before":100,"after":50,"need_ver":100,)"
    R"("sale_time":3600},)"
    R"({"id":32,"scene":2,"product_id":"","item_info":"21_1_100,11_1_3","before":200,"after":120,)"
    R"("conditions_1":6,"need_ver":105,"sale_time":7200,"title_jp":"","title_en":"",)"
    R"("start_time":"2026-05-20T00:00:00","end_time":"2026-07-01T00:00:00"}]})";

TEST(ScenarioTest, TheStageSelectShowsTheServersSaleAndItsWindow) {
    scenarios::Runner runner;
    auto result = runner.Run({.name = "sale",
                              .script = "sale.play",
                              .frames = 480,
                              .listingFrames = {380, 480},
                              .replies = {{"/user/loadMstSale2", kSaleList}}});
    scenarios::Runner::ExpectRecorded(result);
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    EXPECT_NE(result.requests.find("/user/loadMstSale2"), std::string::npos) << result.requests;
    EXPECT_NE(result.listings[380].find("TimeSaleButton"), std::string::npos) << result.listings[380];
    EXPECT_NE(result.listings[480].find("TimeSaleWindow"), std::string::npos) << result.listings[480];
    // The stage-select sale (32), not the room's (31), is recorded as shown and opened.
    engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
    ASSERT_TRUE(db.Open());
    const auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = 11").value();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item_id, 32);
    EXPECT_EQ(rows[0].state09, 1);
    EXPECT_EQ(rows[0].state10, 1);
    EXPECT_EQ(rows[0].state06, 120);
}

}  // namespace
