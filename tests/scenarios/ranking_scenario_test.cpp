// The ranking screen reached from the stage select's star total, its star ranking and back.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// The game server's star ranking: three players.
constexpr const char* kStarRanking =
    "{\"rankList\":["
    "{\"rankNo\":1,\"point\":120,\"point2\":40,\"userName\":\"Momo\",\"countryCode\":\"jp\",\"insertTime\":\"2026/05/30 08:00\"},"
    "{\"rankNo\":2,\"point\":96,\"point2\":33,\"userName\":\"Ash\",\"countryCode\":\"us\",\"insertTime\":\"2026/05/31 21:10\"},"
    "{\"rankNo\":3,\"point\":51,\"point2\":0,\"userName\":\"Rin\",\"countryCode\":\"zz\",\"insertTime\":\"2026/06/01 07:45\"}],"
    "\"selfRank\":0,\"selfScore\":0,\"selfScore2\":0}";

// Frame 400 catches the ranking screen, 520 its star rows and 700 the stage select again, so the
// script's timing and these frames must change together.
scenarios::Scenario RankingFromStageSelect() {
    return {.name = "ranking_from_stage_select",
            .script = "ranking_from_stage_select.play",
            .frames = 700,
            .listingFrames = {400, 520, 700},
            .replies = {{"/battle/loadUserRank2", kStarRanking}, {"/battle/updateUserScore2", "{}"}}};
}

TEST(ScenarioTest, TheStarTotalOpensTheRankingWhoseStarButtonShowsTheRowsAndBackReturns) {
    scenarios::Runner runner;
    auto result = runner.Run(RankingFromStageSelect());
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[400].find("\"ランキング\""), std::string::npos) << result.listings[400];
    const std::string& rows = result.listings[520];
    // The quotes are part of the search, so a whole label has to match: "★120" is the first row's
    // point, 120, behind a star. The first and last rows stand for the list.
    for (const char* text : {"\"Momo\"", "\"Ash\"", "\"Rin\"", "\"1th\"", "\"3th\"", "\"★120\""})
        EXPECT_NE(rows.find(text), std::string::npos) << text << "\n" << rows;
    // The newline right after device_id= means that an empty id is sent: this run starts on a
    // fresh save and stores no id beforehand.
    EXPECT_NE(result.requests.find("POST /battle/loadUserRank2\n  device_id=\n  category_id=2"), std::string::npos)
        << result.requests;
    EXPECT_NE(result.listings[700].find("UI Root/StageStars/StarNum"), std::string::npos)
        << "back on the stage select\n"
        << result.listings[700];
}

// The same screen's World tab and a period tab: each asks for its period's list, shown with the
// points alone, and the tabs' overlays follow the choice.
TEST(ScenarioTest, TheRankingWorldTabAndItsPeriodTabsAskForTheirLists) {
    scenarios::Runner runner;
    // One canned list answers whichever period is asked for, so the rows cannot tell the periods
    // apart; the period sent in the requests does that.
    auto result =
        runner.Run({.name = "ranking_world_tabs",
                    .script = "ranking_world_tabs.play",
                    .frames = 900,
                    .listingFrames = {520, 640, 760, 900},
                    .replies = {{"/battle/loadUserRank2", kStarRanking}, {"/battle/updateUserScore2", "{}"}}});
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    // Both fields sit in one search text, so the period must directly follow category 2 in the
    // same form.
    for (const char* form : {"category_id=2\n  period=0", "category_id=2\n  period=2"})
        EXPECT_NE(result.requests.find(form), std::string::npos) << form << "\n" << result.requests;
    for (long frame : {640L, 760L}) {
        const std::string& rows = result.listings[frame];
        EXPECT_NE(rows.find("\"Momo\""), std::string::npos) << frame << "\n" << rows;
        // Point 120 reads "★120" in the star ranking and "120" here. The opening quote right
        // before the 1 keeps the starred label from passing as the plain one.
        EXPECT_NE(rows.find("\"120\""), std::string::npos) << "the World tab shows the point alone\n" << rows;
        EXPECT_EQ(rows.find("\"★120\""), std::string::npos) << rows;
    }
    EXPECT_NE(result.listings[900].find("UI Root/StageStars/StarNum"), std::string::npos)
        << "back on the stage select\n"
        << result.listings[900];
}

}  // namespace
