// The title interstitial in a whole run: a server that makes the player its ad user with ads from
// the first stage on gets one interstitial on the title screen, covered by the loading overlay
// until the ad opens, and no second one while the title stays.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

constexpr long kShown = 5;  // the title's first frame: the ad is asked for
constexpr const char* kOverlay = "\"LoadingManager/Loading\"";

scenarios::Scenario TitleAd() {
    scenarios::Scenario s{.name = "title_ad", .frames = 300, .listingFrames = {kShown, kShown + 1, 300}};
    // Entry 113: the ad-user number the player holds (0, a new save's) and the ad stage.
    s.replies = {{"/user/loadProductInfo", R"({"othersList":[{"id":113,"priceJp":0,"volume":1}]})"}};
    return s;
}

TEST(ScenarioTest, AnAdUserGetsOneInterstitialOnTheTitle) {
    scenarios::Runner runner;
    auto result = runner.Run(TitleAd());
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[kShown].find(kOverlay), std::string::npos) << result.listings[kShown];
    EXPECT_NE(result.listings[kShown].find("title_logo"), std::string::npos) << "on the title\n"
                                                                             << result.listings[kShown];
    EXPECT_EQ(result.listings[kShown + 1].find(kOverlay), std::string::npos) << "the ad opened";
    EXPECT_EQ(result.listings[300].find(kOverlay), std::string::npos) << result.listings[300];
}

}  // namespace
