// The roulette and the present box in a whole run: the day's log-in check hands the wheel over, the
// stage select's roulette spins it and grants the prize, and the present box lists the presents
// the local server keeps.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// Data only: the runner serves the two canned replies from its local server. The frames listed
// here must include the ones the test below looks up, 480 for the wheel and 1010 for the present
// box.
scenarios::Scenario RoulettePresents() {
    scenarios::Scenario s{.name = "roulette_presents",
                          .script = "roulette_presents.play",
                          .frames = 1010,
                          .listingFrames = {480, 860, 1010}};
    // The four wheel entries weigh 10, 40, 25 and 25, so 100 together. Each present has its own
    // message, which lets a text in a listing be traced to one entry: "Event reward" can only come
    // from id 2.
    s.replies = {
        {"/user/checkUtil", R"({"bonus_flg":1,"is_renzoku":1,"roulette_haba_type":1,"roulette_list":[)"
                            R"({"id":11,"r_id":1,"name":"gem","weight":10,"e_cat":21,"e_id":1,"e_vol":3},)"
                            R"({"id":12,"r_id":1,"name":"coin","weight":40,"e_cat":1,"e_id":0,"e_vol":100},)"
                            R"({"id":13,"r_id":1,"name":"hammer","weight":25,"e_cat":11,"e_id":0,"e_vol":1},)"
                            R"({"id":14,"r_id":1,"name":"ticket","weight":25,"e_cat":3,"e_id":0,"e_vol":1}]})"},
        {"/user/requestPresentList",
         R"({"present_list":[)"
         R"({"id":1,"userId":1,"senderId":0,"presentType":21,"elementId":1,"elementVolume":5,"isPending":0,)"
         R"("insertDatetime":"2026-05-30 12:00","presentGetTime":"","userMessage":"Thank you for playing"},)"
         R"({"id":2,"userId":1,"senderId":0,"presentType":1,"elementId":0,"elementVolume":300,"isPending":0,)"
         R"("insertDatetime":"2026-05-31 12:00","presentGetTime":"","userMessage":"Event reward"},)"
         R"({"id":3,"userId":1,"senderId":0,"presentType":900,"elementId":1,"elementVolume":1,"isPending":0,)"
         R"("insertDatetime":"2026-06-01 08:00","presentGetTime":"","userMessage":"New kind"}],"page_max":1})"},
    };
    s.settings = {{"roulette_on_stage_select", "1"}};
    return s;
}

TEST(ScenarioTest, TheRouletteSpinsAndThePresentBoxOpensOnTheStageSelect) {
    scenarios::Runner runner;
    auto result = runner.Run(RoulettePresents());
    // The assertions inside return from that function only, so the searches below still run after
    // a mismatch, and also while the recorded files are being rewritten and nothing is compared.
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.listings[480].find("Roulette/RoulettePanel/Board/Target3"), std::string::npos)
        << result.listings[480];
    // Form fields appear in this text as key=value, and the requests are sorted, so this shows
    // that the field was sent but not when.
    EXPECT_NE(result.requests.find("item_id=3"), std::string::npos) << "the prize's report\n" << result.requests;
    EXPECT_NE(result.listings[1010].find("Event reward"), std::string::npos) << result.listings[1010];
    EXPECT_NE(result.listings[1010].find("GiftIndex2"), std::string::npos) << result.listings[1010];
}

}  // namespace
