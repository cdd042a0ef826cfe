// The offer-wall message in a whole run: two rewards the reward server approved while the player
// was away are claimed when the stage select starts; the thank-you window tells the last one and
// the main manager's message the diamonds of both.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

constexpr long kClaimed = 320;  // the stage select, both rewards claimed

TEST(ScenarioTest, TwoRewardsClaimedAtTheStageSelectsStartOpenTheOfferWallMessageWithTheirDiamonds) {
    scenarios::Scenario s{
        .name = "offer_wall_message", .script = "title_start.play", .frames = kClaimed, .listingFrames = {kClaimed}};
    s.replies = {
        {"/user/loadAdStatus", R"({"adList":[{"id":19,"percentage":100}]})"},
        {"/BVReward/rest/user/check_new_status", R"({"status":false,"list_size":2})"},
        {"/BVReward/rest/user/submit_reward_all",
         R"({"reward_list":[{"app_id":21,"push_type":2},{"app_id":22,"push_type":1}]})"},
    };
    s.settings = {{"reward_server", scenarios::Scenario::kServer}};
    scenarios::Runner runner;
    const auto result = runner.Run(s);
    scenarios::Runner::ExpectRecorded(result);
    const std::string& listing = result.listings.at(kClaimed);
    EXPECT_NE(listing.find("TapJoyMessageWindow/Window/Text\" at"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\"x8\""), std::string::npos) << "5 and 3 diamonds\n" << listing;
    EXPECT_NE(listing.find("ダイヤを3つプレゼント"), std::string::npos) << "the last thank-you\n" << listing;
    EXPECT_NE(result.record.find("\n  12 8\n"), std::string::npos) << "both stored (row 12: diamonds)\n"
                                                                   << result.record;
}

}  // namespace
