// The server ad flags of the run, the pending interstitial and the chance test.
#include <string>
#include <vector>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/random.h"
#include "foundation/core/Global.h"
#include "services/ads/AdmobManager.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

constexpr const char* kAdStatus = "/user/loadAdStatus";

class AdFlagsTest : public MainManagerTest {
protected:
    // Starts a run whose ad-flag request gets `reply`, and waits until it was handled.
    scenes::RunObjects StartWith(test_support::ServerReply reply) {
        server->On(kAdStatus, std::move(reply));
        auto run = Build();
        StepTo(0.5);
        EXPECT_TRUE(WaitForPosts(kAdStatus, 1));
        // The reply is handled a few polls after it arrived.
        FramesUntil([&] { return run.main->adList.has_value(); }, 200);
        return run;
    }
};

TEST_F(AdFlagsTest, TheFirstFrameAsksForTheFlagsAndTheFirstMatchingEntryAnswers) {
    auto run = StartWith(test_support::ServerReply::Json(
        R"({"adList":[{"id":22,"percentage":40,"string01":"x"},{"id":19,"percentage":100},)"
        R"({"id":22,"percentage":90},{"id":5,"unknown":1}]})"));
    const auto posts = Posts(kAdStatus);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Names(posts[0]), (std::vector<std::string>{"device_id", "country_code"}));
    EXPECT_EQ(Field(posts[0], "device_id"), "");  // a first run: no id issued yet
    EXPECT_EQ(Field(posts[0], "country_code"), Global::country);

    ASSERT_TRUE(run.main->adList);
    auto flag = run.main->GetAdFlag(22);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->percentage, 40);
    EXPECT_EQ(flag->string01, "x");
    EXPECT_EQ(run.main->GetAdFlag(19)->percentage, 100);
    EXPECT_FALSE(run.main->GetAdFlag(7));

    // No second request in the run, also not on resume.
    eng().Pause(10);
    FramesUntil([] { return false; }, 20);
    EXPECT_EQ(Posts(kAdStatus).size(), 1u);
}

struct BadReply {
    const char* name;
    int status;
    const char* body;
};

class AdFlagsBadReplyTest : public AdFlagsTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(AdFlagsBadReplyTest, GivesNoFlags) {
    server->On(kAdStatus, test_support::ServerReply::Json(GetParam().body, GetParam().status));
    auto run = Build();
    StepTo(0.5);
    ASSERT_TRUE(WaitForPosts(kAdStatus, 1));
    FramesUntil([] { return false; }, 60);
    EXPECT_FALSE(run.main->GetAdFlag(22));
    EXPECT_FALSE(run.main->GetAdFlag(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, AdFlagsBadReplyTest,
                         ::testing::Values(BadReply{"ServerError", 500, R"({"adList":[{"id":22}]})"},
                                           BadReply{"NotJson", 200, "<html>maintenance</html>"},
                                           BadReply{"NoArray", 200, R"({"status":true})"},
                                           BadReply{"WrongType", 200, R"({"adList":"22"})"},
                                           BadReply{"Empty", 200, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFlagsTest, APendingInterstitialNeedsTheStagesWithStars) {
    auto run = Build();
    StepTo(0.5);
    // The default of 99999 keeps ads off for a new player.
    run.main->PlaySpecialAd(Brivo::AdSetting::ScreenSwitchingInterstitical);
    EXPECT_FALSE(run.main->specialAdPlay);

    DiamondShop::AdDispStage(4);
    run.save->data.stageStars = {3, 2};
    run.main->PlaySpecialAd(15);
    EXPECT_FALSE(run.main->specialAdPlay);
    run.save->data.stageStars = {3, 2, 1};
    run.main->PlaySpecialAd(15);
    run.main->PlaySpecialAd(Brivo::AdSetting::ResultInterstitical);
    EXPECT_TRUE(run.main->specialAdPlay);
    // The next frame takes both requests as one interstitial.
    StepTo(0.6);
    EXPECT_FALSE(run.main->specialAdPlay);
}

class JudgeShow : public testsupport::EngineTest {};

TEST_F(JudgeShow, ZeroNeverHundredAlwaysFiftyAboutHalf) {
    int zero = 0, hundred = 0, half = 0;
    for (int i = 0; i < 2000; ++i) {
        zero += AdmobManager::JudgeShow(0);
        hundred += AdmobManager::JudgeShow(100);
        half += AdmobManager::JudgeShow(50);
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(hundred, 2000);
    EXPECT_GT(half, 850);
    EXPECT_LT(half, 1150);
    EXPECT_FALSE(AdmobManager::JudgeShow(-5));
}

TEST_F(JudgeShow, TenHoldsForTheDrawsZeroToNineOnly) {
    // The same seed twice: once for the chance, once for the draw it made.
    std::vector<bool> seen(100, false);
    int seenCount = 0;
    for (uint64_t seed = 1; seed < 100000 && seenCount < 100; ++seed) {
        engine::Random::InitState(seed);
        const bool shown = AdmobManager::JudgeShow(10);
        engine::Random::InitState(seed);
        const int draw = engine::Random::Range(0, 100);
        ASSERT_EQ(shown, draw < 10) << "draw " << draw;
        if (!seen[static_cast<size_t>(draw)]) {
            seen[static_cast<size_t>(draw)] = true;
            ++seenCount;
        }
    }
    EXPECT_EQ(seenCount, 100) << "every draw 0..99 was tried";
}

}  // namespace
}  // namespace maintest
