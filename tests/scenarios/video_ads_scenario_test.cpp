// The video-ad button in a whole run: with the day's video on offer and four lives, the stage
// select shows the button; its offer window's watch button plays a rewarded video, whose point
// fills the heart gauge, and the full heart gives the fifth life and the reward window.
#include <string>

#include <gtest/gtest.h>

#include "storage/SaveData.h"
#include "tests/scenarios/scenario.h"

namespace {

constexpr long kOffer = 320;   // the stage select, the button on offer
constexpr long kWatch = 402;   // the watch button tapped: "Loading" until the video plays
constexpr long kReward = 700;  // after the video and the gauge's run to a full heart

scenarios::Scenario Start() { return {.name = "video_ads_start", .frames = 60}; }

scenarios::Scenario VideoAds() {
    scenarios::Scenario s{
        .name = "video_ads", .script = "video_ads.play", .frames = kReward, .listingFrames = {kOffer, kWatch, kReward}};
    // Entry 118: one video a day (type 1, priceJp 1), offered to everyone ("100").
    s.replies = {{"/user/loadProductInfo", R"({"othersList":[{"id":118,"volume":1,"priceJp":1,"price":"100"}]})"}};
    return s;
}

TEST(ScenarioTest, TheVideoButtonOnTheStageSelectGivesTheFifthLife) {
    scenarios::Runner runner;
    // A first start leaves the record that the player then plays down to four lives.
    const auto first = runner.Run(Start());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    // Left just now with the next life half an hour away, so none comes back while the run lasts.
    scenarios::Scenario run = VideoAds();
    const auto row = [](auto index) { return std::to_string(static_cast<int>(index)); };
    run.sqlBefore = {
        "INSERT OR REPLACE INTO Tbl_Data_Int (Id, Data) VALUES (" + row(SaveData::tbl_data_int_index::chancePoint) +
            ", 4)",
        "INSERT OR REPLACE INTO Tbl_Data_Str (Id, Data) VALUES (" + row(SaveData::tbl_data_str_index::logoutTime) +
            ", '" + std::to_string(run.clock.ticks) + "')",
        "INSERT OR REPLACE INTO Tbl_Data_Str (Id, Data) VALUES (" + row(SaveData::tbl_data_str_index::addChanceTimer) +
            ", '1800')",
    };

    auto result = runner.Run(run);
    scenarios::Runner::ExpectRecorded(result);
    const std::string& offer = result.listings[kOffer];
    EXPECT_NE(offer.find("\"MainManager/VideoAds/VideoButton\""), std::string::npos) << offer;
    EXPECT_NE(offer.find("HeartNum\" at 130,770 \"4\""), std::string::npos) << offer;
    const std::string& watch = result.listings[kWatch];
    EXPECT_NE(watch.find("VideoLoadWindow/Text\" at 240,400 \"Loading.\""), std::string::npos) << watch;
    EXPECT_EQ(result.listings[kReward].find("VideoLoadWindow"), std::string::npos) << "down once the video played";
    const std::string& after = result.listings[kReward];
    EXPECT_NE(after.find("HeartNum\" at 130,770 \"5\""), std::string::npos) << after;
    EXPECT_NE(after.find("VideoRewardWindow/Window/ItemSprite"), std::string::npos) << after;
    EXPECT_EQ(after.find("\"MainManager/VideoAds/VideoButton\""), std::string::npos) << "today's video is used\n"
                                                                                     << after;
    EXPECT_NE(result.requests.find("action_category=700"), std::string::npos) << result.requests;
}

}  // namespace
