// A time-attack event on the stage select of a player with stage 1 cleared: its button opens the
// event window, the gift tab shows the rewards, and play starts the endless board the server chose.
#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

constexpr const char* kEvent =
    "{\"EventInfoBean\":{\"eventId\":7,\"eventName\":\"春のタイムアタック\",\"eventNameEn\":\"Spring time attack\","
    "\"rankingType02\":0,\"activeFlag\":1,\"eventState01\":8,\"eventState02\":7,\"eventState03\":45,"
    "\"eventState04\":4,\"ttlStartDatetime\":\"2026/06/01\",\"ttlEndDatetime\":\"2026/06/07\","
    "\"description01En\":\"Clear as many blocks as you can.\"},"
    "\"eventUserValue01\":0,\"isTtlStart\":1,\"marketURL\":\"market://details?id=burrowbay\"}";
constexpr const char* kRewards =
    "{\"EventRewardBeanList\":["
    "{\"id\":1,\"ptNeededStart\":1,\"ptNeededEnd\":10,\"presentCatId\":1,\"presentId\":1,\"presentVolume\":50,"
    "\"description\":\"コイン50枚\",\"descriptionEn\":\"50 coins\"},"
    "{\"id\":2,\"ptNeededStart\":11,\"ptNeededEnd\":100,\"presentCatId\":1,\"presentId\":1,\"presentVolume\":10,"
    "\"description\":\"コイン10枚\",\"descriptionEn\":\"10 coins\"}]}";

scenarios::Scenario TimeAttackEvent() {
    return {.name = "event_time_attack",
            .script = "event_time_attack.play",
            .frames = 1500,
            .listingFrames = {560, 1500},
            .replies = {{"/battle/LoadCurrentEvent", kEvent},
                        {"/battle/LoadEventRewards", kRewards},
                        {"/battle/insertEventUserScore", "{}"},
                        {"/user/loadProductInfo", "{\"othersList\":[{\"id\":109}]}"}}};
}

TEST(ScenarioTest, TheEventButtonOpensTheWindowWhoseGiftTabShowsTheRewardsAndPlayStartsTheEndlessBoard) {
    scenarios::Runner runner;
    // The map shows its event button once a stage has stars: stage 1 first, with no event running.
    auto first = runner.Run({.name = "event_stage1_clear", .script = "scripts/stage1.play", .frames = 2400});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto result = runner.Run(TimeAttackEvent());
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    const std::string& window = result.listings[560];
    for (const char* text : {"RewardWindow/Reward_0/RankLabel\" at 220,572 \"1位 ～ 10位\"",
                             "RewardWindow/Reward_1/Count\" at 410,445 \"10\"", "\"コイン50枚\""})
        EXPECT_NE(window.find(text), std::string::npos) << text << "\n" << window;
    EXPECT_NE(result.requests.find("POST /battle/LoadEventRewards\n  device_id=\n  event_id=7"), std::string::npos)
        << result.requests;
    // The endless board runs on the event's own clock.
    EXPECT_NE(result.listings[1500].find("TimeGauge/RestTime\" at 360,670 \"45\""), std::string::npos)
        << result.listings[1500];
}

}  // namespace
