// Presents taken from the stage select's present box in whole runs: a take granted with its
// request, and a take whose answer never came back, settled from the server's history at the
// next start and granted once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenarios/daily_check_reply.h"
#include "tests/scenarios/scenario.h"
#include "tests/scenarios/shop_rows.h"

namespace {

using scenarios::ExpectPresentsWhole;
using scenarios::Result;
using scenarios::Runner;
using scenarios::Scenario;
using scenarios::Step;

// Plays chains of runs on one Runner, whose data folder carries the save from run to run, and
// reads the present rows after each run. Take and TakeAnswerLost build the chains and return one
// Step per run, in order, so the tests pick runs by index: 0 is the bare first start, 1 the take,
// 2 the settling start. The checks compare the requests sent, the save record and the present's
// own row. The order matters, because the device id is written into a save that the first start
// has made.
const std::string kDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')";

// The living world, with no sale: its window, shown first on the day's first visit, would cover
// the gift button. Its presents: 5 diamonds (1), 300 coins (2) and one of a kind this version
// does not know (3).
constexpr const char* kWorld = "living";
const std::pair<std::string, std::string> kNoSale = {"/user/loadMstSale2", R"({"mstSaleList":[]})"};

constexpr const char* kDiamondPresent =
    R"({"id":1,"userId":1,"senderId":0,"presentType":21,"elementId":1,"elementVolume":5,"isPending":0,)"
    R"("insertDatetime":"2026-05-30 12:00","presentGetTime":"","userMessage":"Thank you for playing"})";
// These numbers return in the checks below: id 2, presentType 1, elementId 0 and elementVolume 300
// read back as the row "2 1 0 300", and the 300 again in record row 58.
constexpr const char* kCoinPresent =
    R"({"id":2,"userId":1,"senderId":0,"presentType":1,"elementId":0,"elementVolume":300,"isPending":0,)"
    R"("insertDatetime":"2026-05-31 12:00","presentGetTime":"","userMessage":"Event reward"})";

// Several presents would have to come already joined by commas; the callers here pass one object
// at a time.
std::string List(const std::string& presents) { return R"({"present_list":[)" + presents + R"(],"page_max":1})"; }

// Step.read follows the readers given here; with PresentRows alone, its text is entry 0.
Step RunAndRead(Runner& runner, const Scenario& scenario) {
    return scenarios::RunStep(runner, scenario, {scenarios::PresentRows});
}
// The reference points into the step, so the step has to outlive it.
const std::string& Presents(const Step& step) { return step.read.at(0); }

// The first row's get button: the diamonds.
std::vector<Step> Take(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunAndRead(runner, {.name = "", .frames = 60}));
    out.push_back(RunAndRead(runner, {.name = "present_take",
                                      .script = "present_take.play",
                                      .frames = 680,
                                      .listingFrames = {680},
                                      .world = kWorld,
                                      .replies = {scenarios::NewDayCheckReply(), kNoSale},
                                      .sqlBefore = {kDevice}}));
    return out;
}

// The second row's take reaches the server, whose answer is lost; the next start finds it in the
// history.
std::vector<Step> TakeAnswerLost(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunAndRead(runner, {.name = "", .frames = 60}));
    // The device id is stored here, before the take; the settling run sets none and still sends
    // scenario-device, because it starts from the same save.
    out.push_back(
        RunAndRead(runner, {.name = "present_take_answer_lost",
                            .script = "present_take_second_row.play",
                            .frames = 680,
                            .world = kWorld,
                            .replies = {scenarios::NewDayCheckReply(), kNoSale, {"/user/requestPresentItem", ""}},
                            .sqlBefore = {kDevice}}));
    // The server's side of the lost take: present 2 has left the list and stands in the history,
    // while present 1 still waits in the list.
    out.push_back(RunAndRead(runner, {.name = "present_take_settled",
                                      .script = "title_start.play",
                                      .frames = 400,
                                      .world = kWorld,
                                      .replies = {scenarios::NoBonusToday(),
                                                  {"/user/requestPresentList", List(kDiamondPresent)},
                                                  {"/user/requestPresentHistory", List(kCoinPresent)}}}));
    return out;
}

TEST(PresentTakeScenarioTest, TheFirstPresentsGetButtonGrantsItOnce) {
    Runner runner;
    const std::vector<Step> runs = Take(runner);
    // The unnamed first start is checked by its exit status alone; the named runs go through
    // ExpectRecorded.
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& result = runs[1].result;
    Runner::ExpectRecorded(result);
    EXPECT_NE(result.requests.find("POST /user/requestPresentItem\n  device_id=scenario-device\n  present_id=1\n"),
              std::string::npos)
        << result.requests;
    EXPECT_NE(result.record.find("  12 5\n"), std::string::npos) << "five diamonds\n" << result.record;
    // The row reads id, presentType, elementId, elementVolume, then the state, so it repeats the
    // present's JSON with its outcome.
    EXPECT_EQ(Presents(runs[1]), "1 21 1 5 granted\n");
    EXPECT_EQ(result.listings.at(680).find("GiftIndex0/GetButton"), std::string::npos)
        << "the taken row has no button\n"
        << result.listings.at(680);
    // Finding this button also shows that the box is open at frame 680, so the missing GiftIndex0
    // button is not just a closed window.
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
    EXPECT_EQ(Presents(runs[1]), "2 1 0 300 pending\n") << "on record before the server heard of it";
    // A pending take must not pay yet: the 300 coins may appear only after the settling run.
    EXPECT_EQ(lost.record.find("  58 300\n"), std::string::npos) << lost.record;

    const Result& settled = runs[2].result;
    Runner::ExpectRecorded(settled);
    EXPECT_NE(settled.requests.find("POST /user/requestPresentHistory\n  device_id=scenario-device\n"),
              std::string::npos)
        << settled.requests;
    // The exact total proves a single grant: paying twice would leave 600 in row 58 and this text
    // would not be found.
    EXPECT_NE(settled.record.find("  58 300\n"), std::string::npos) << settled.record;
    EXPECT_EQ(Presents(runs[2]), "2 1 0 300 granted\n");
    ExpectPresentsWhole(runner.dataDir());
}

// The chains are handed over as functions, not as finished results, so that ExpectSameTwice can
// play them itself.
TEST(PresentTakeScenarioTest, TheSameSeedAndScriptTakeTheSameTwice) {
    scenarios::ExpectSameTwice(Take);
    scenarios::ExpectSameTwice(TakeAnswerLost);
}

}  // namespace
