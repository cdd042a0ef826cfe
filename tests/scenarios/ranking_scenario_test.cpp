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
    for (const char* text : {"\"Momo\"", "\"Ash\"", "\"Rin\"", "\"1th\"", "\"3th\"", "\"★120\""})
        EXPECT_NE(rows.find(text), std::string::npos) << text << "\n" << rows;
    EXPECT_NE(result.requests.find("POST /battle/loadUserRank2\n  device_id=\n  category_id=2"), std::string::npos)
        << result.requests;
    EXPECT_NE(result.listings[700].find("UI Root/StageStars/StarNum"), std::string::npos)
        << "back on the stage select\n"
        << result.listings[700];
}

}  // namespace
