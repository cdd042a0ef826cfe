// The log-in bonus and the present box in a whole run: the day's log-in check shows the bonus on the
// stage select and grants today's cell, and the present box lists the presents the local server
// keeps. The dog room's roulette, which the same check hands its wheel, spins in the room's scenario.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/daily_check_reply.h"
#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario LoginBonusPresents() {
    scenarios::Scenario s{.name = "login_bonus_presents",
                          .script = "login_bonus_presents.play",
                          .frames = 600,
                          .listingFrames = {400, 440, 600},
                          .pictureFrames = {{400, "StageSelect000"}}};
    s.replies = {
        scenarios::NewDayCheckReply(),
        {"/user/requestPresentList",
         R"({"present_list":[)"
         R"({"id":1,"userId":1,"senderId":0,"presentType":21,"elementId":1,"elementVolume":5,"isPending":0,)"
         R"("insertDatetime":"2026-05-30 12:00","presentGetTime":"","userMessage":"Thank you for playing"},)"
         R"({"id":2,"userId":1,"senderId":0,"presentType":1,"elementId":0,"elementVolume":300,"isPending":0,)"
         R"("insertDatetime":"2026-05-31 12:00","presentGetTime":"","userMessage":"Event reward"},)"
         R"({"id":3,"userId":1,"senderId":0,"presentType":900,"elementId":1,"elementVolume":1,"isPending":0,)"
         R"("insertDatetime":"2026-06-01 08:00","presentGetTime":"","userMessage":"New kind"}],"page_max":1})"},
    };
    return s;
}

TEST(ScenarioTest, TheLogInBonusGrantsTodayAndThePresentBoxOpensOnTheStageSelect) {
    scenarios::Runner runner;
    auto result = runner.Run(LoginBonusPresents());
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[400].find("LoginBonusWindow/Window/Grid/bonus_0_0"), std::string::npos)
        << "the bonus grid\n"
        << result.listings[400];
    EXPECT_EQ(result.listings[440].find("LoginBonusWindow/Window/OkButton"), std::string::npos)
        << "OK closes the bonus\n"
        << result.listings[440];
    EXPECT_NE(result.listings[600].find("Event reward"), std::string::npos) << result.listings[600];
    EXPECT_NE(result.listings[600].find("GiftIndex2"), std::string::npos) << result.listings[600];
}

}  // namespace
