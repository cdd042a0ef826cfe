// Presents taken from the stage select's present box in whole runs: a take granted with its
// request, and a take whose answer never came back, settled from the server's history at the
// next start and granted once.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenarios/daily_check_reply.h"
#include "tests/scenarios/scenario.h"
#include "tests/scenarios/shop_rows.h"

namespace {

using scenarios::Result;
using scenarios::Runner;
using scenarios::Scenario;

constexpr int kDiamonds = 12;  // Tbl_Data_Int rows of the record
constexpr int kCoins = 58;

const std::string kDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')";

constexpr const char* kDiamondPresent =
    R"({"id":1,"userId":1,"senderId":0,"presentType":21,"elementId":1,"elementVolume":5,"isPending":0,)"
    R"("insertDatetime":"2026-05-30 12:00","presentGetTime":"","userMessage":"Thank you for playing"})";
constexpr const char* kCoinPresent =
    R"({"id":2,"userId":1,"senderId":0,"presentType":1,"elementId":0,"elementVolume":300,"isPending":0,)"
    R"("insertDatetime":"2026-05-31 12:00","presentGetTime":"","userMessage":"Event reward"})";

std::string List(const std::string& presents) { return R"({"present_list":[)" + presents + R"(],"page_max":1})"; }

// Each present is granted once, with its row: diamonds and coins are the granted presents'.
void ExpectPresentsWhole(const std::string& dataDir) {
    ASSERT_NO_FATAL_FAILURE(scenarios::ExpectDatabaseIntact(dataDir));
    const std::string rows = scenarios::PresentRows(dataDir);
    const bool diamonds = rows.find("1 21 1 5 granted") != std::string::npos;
    const bool coins = rows.find("2 1 0 300 granted") != std::string::npos;
    EXPECT_EQ(scenarios::StoredInt(dataDir, kDiamonds).value_or(0), diamonds ? 5 : 0) << rows;
    EXPECT_EQ(scenarios::StoredInt(dataDir, kCoins).value_or(0), coins ? 300 : 0) << rows;
}

struct Step {
    Result result;
    std::string presents;
};

// The first start of a fresh folder has no present table to read yet.
Step RunStep(Runner& runner, const Scenario& scenario) {
    Result result = runner.Run(scenario);
    return {std::move(result), scenario.name.empty() ? std::string() : scenarios::PresentRows(runner.dataDir())};
}

// The first row's get button: the diamonds.
std::vector<Step> Take(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    out.push_back(RunStep(
        runner, {.name = "present_take",
                 .script = "present_take.play",
                 .frames = 680,
                 .listingFrames = {680},
                 .replies = {scenarios::NewDayCheckReply(),
                             {"/user/requestPresentList", List(std::string(kDiamondPresent) + "," + kCoinPresent)},
                             {"/user/requestPresentItem", "{}"}},
                 .sqlBefore = {kDevice}}));
    return out;
}

// The second row's take reaches the server, whose answer is lost; the next start finds it in the
// history.
std::vector<Step> TakeAnswerLost(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    out.push_back(RunStep(
        runner, {.name = "present_take_answer_lost",
                 .script = "present_take_second_row.play",
                 .frames = 680,
                 .replies = {scenarios::NewDayCheckReply(),
                             {"/user/requestPresentList", List(std::string(kDiamondPresent) + "," + kCoinPresent)}},
                 .sqlBefore = {kDevice}}));
    out.push_back(RunStep(runner, {.name = "present_take_settled",
                                   .script = "title_start.play",
                                   .frames = 400,
                                   .replies = {{"/user/requestPresentList", List(kDiamondPresent)},
                                               {"/user/requestPresentHistory", List(kCoinPresent)}}}));
    return out;
}

TEST(PresentTakeScenarioTest, TheFirstPresentsGetButtonGrantsItOnce) {
    Runner runner;
    const std::vector<Step> runs = Take(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& result = runs[1].result;
    Runner::ExpectRecorded(result);
    EXPECT_NE(result.requests.find("POST /user/requestPresentItem\n  device_id=scenario-device\n  present_id=1\n"),
              std::string::npos)
        << result.requests;
    EXPECT_NE(result.record.find("  12 5\n"), std::string::npos) << "five diamonds\n" << result.record;
    EXPECT_EQ(runs[1].presents, "1 21 1 5 granted\n");
    EXPECT_EQ(result.listings.at(680).find("GiftIndex0/GetButton"), std::string::npos)
        << "the taken row has no button\n"
        << result.listings.at(680);
    EXPECT_NE(result.listings.at(680).find("GiftIndex1/GetButton"), std::string::npos) << "the other keeps its own";
    ExpectPresentsWhole(runner.dataDir());
}

TEST(PresentTakeScenarioTest, ATakeWhoseAnswerWasLostIsGrantedOnceFromTheHistory) {
    Runner runner;
    const std::vector<Step> runs = TakeAnswerLost(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& lost = runs[1].result;
    Runner::ExpectRecorded(lost);
    EXPECT_NE(lost.requests.find("POST /user/requestPresentItem\n  device_id=scenario-device\n  present_id=2\n"),
              std::string::npos)
        << lost.requests;
    EXPECT_EQ(runs[1].presents, "2 1 0 300 pending\n") << "on record before the server heard of it";
    EXPECT_EQ(lost.record.find("  58 300\n"), std::string::npos) << lost.record;

    const Result& settled = runs[2].result;
    Runner::ExpectRecorded(settled);
    EXPECT_NE(settled.requests.find("POST /user/requestPresentHistory\n  device_id=scenario-device\n"),
              std::string::npos)
        << settled.requests;
    EXPECT_NE(settled.record.find("  58 300\n"), std::string::npos) << settled.record;
    EXPECT_EQ(runs[2].presents, "2 1 0 300 granted\n");
    ExpectPresentsWhole(runner.dataDir());
}

TEST(PresentTakeScenarioTest, TheSameSeedAndScriptTakeTheSameTwice) {
    for (const auto& runs : {std::function<std::vector<Step>(Runner&)>(Take), {TakeAnswerLost}}) {
        Runner a, b;
        const std::vector<Step> first = runs(a), second = runs(b);
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            const Result &x = first[i].result, &y = second[i].result;
            EXPECT_EQ(x.record, y.record) << x.name;
            EXPECT_EQ(x.requests, y.requests) << x.name;
            EXPECT_EQ(x.listings, y.listings) << x.name;
            EXPECT_EQ(first[i].presents, second[i].presents) << x.name;
        }
    }
}

}  // namespace
