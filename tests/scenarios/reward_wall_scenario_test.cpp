// The install-reward wall and the more-apps icon in a whole run, the local server standing in for
// the reward server and the image host: the title shows the downloaded icon; the stage select
// claims the approved reward at its start and opens the wall with its rows.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// Builds one scenario whose settings send the reward server and the icon host to the local server,
// plays it once and reads three listings: frame 140 for the title, 320 for the claimed reward's
// message and 470 for the open wall. The settings' addresses and the paths in replies and pictures
// have to agree, so change them together.
scenarios::Scenario RewardWall() {
    scenarios::Scenario s{
        .name = "reward_wall", .script = "reward_wall.play", .frames = 470, .listingFrames = {140, 320, 470}};
    s.replies = {
        {"/user/loadAdStatus", R"({"adList":[{"id":19,"percentage":100}]})"},
        {"/BVReward/rest/user/check_new_status", R"({"status":true,"list_size":2})"},
        {"/BVReward/rest/user/submit_reward_all", R"({"reward_list":[{"app_id":21,"push_type":2}]})"},
        {"/BVReward/rest/user/get_appli_list",
         R"({"app_list":[{"app_id":21,"name_jp":"わんわん","name_en":"Woof","desc_jp":"犬のパズル",)"
         R"("desc_en":"A dog puzzle","icon_path":"","market_url":"market://details?id=p.woof","push_type":2,)"
         R"("install_date":"2026-05-30","pckg_name":"p.woof"},)"
         R"({"app_id":22,"name_jp":"にゃん","name_en":"Meow","desc_jp":"猫のパズル","desc_en":"A cat puzzle",)"
         R"("icon_path":"{server}/icons/22.png","market_url":"market://details?id=p.meow","push_type":1,)"
         R"("install_date":"","pckg_name":"p.meow"}]})"},
    };
    s.pictures = {"/icons/22.png"};
    // All ten folders are served because the test does not fix which icon the title picks; its
    // check looks for the ending /icon.png, which fits them all.
    for (int n = 1; n <= 10; ++n) {
        const std::string folder = "/more/Icon_" + std::to_string(n);
        s.replies.emplace_back(folder + "/url.txt", "https://apps.example/more");
        s.pictures.push_back(folder + "/icon.png");
    }
    // The /more added to the icon host is the same prefix the folders above begin with.
    s.settings = {{"reward_server", scenarios::Scenario::kServer},
                  {"more_icon_host", std::string(scenarios::Scenario::kServer) + "/more"},
                  {"maker_site", "maker.example"}};
    return s;
}

TEST(ScenarioTest, TheRewardWallOpensFromTheStageSelectAndTheTitleShowsTheIcon) {
    scenarios::Runner runner;
    auto result = runner.Run(RewardWall());
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[140].find("AndroidMoreButton/Icon\" at"), std::string::npos) << result.listings[140];
    EXPECT_NE(result.listings[140].find("/icon.png\""), std::string::npos) << "the downloaded icon shows\n"
                                                                           << result.listings[140];
    // The single claimed reward has push_type 2, which gives 5 diamonds, and the message names
    // that number.
    EXPECT_NE(result.listings[320].find("ダイヤを5つプレゼント"), std::string::npos) << result.listings[320];
    EXPECT_NE(result.listings[470].find("わんわん"), std::string::npos) << result.listings[470];
    // The listing names the picture by its path alone: the quote comes right before /icons, with
    // no server address.
    EXPECT_NE(result.listings[470].find("\"/icons/22.png\""), std::string::npos) << result.listings[470];
    EXPECT_NE(result.requests.find("action_category=10001"), std::string::npos) << result.requests;
}

}  // namespace
