// The user status in whole runs: a download still pending after local play merges the server's
// copy (the larger counters kept), the upload that follows sends the merged record and the next
// start only uploads; and the account removal from the settings window wipes the data folder, so
// the next start is a fresh install's.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"
#include "tests/scenarios/shop_rows.h"

namespace {

using scenarios::Result;
using scenarios::Runner;
using scenarios::RunStep;
using scenarios::Scenario;
using scenarios::Step;

const std::string kDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'dev-7')";

// The server's copy of this player: a fresh record's items (as a first upload sends them) but 4
// hammers (item 1), 80 diamonds (item 4) and 500 coins (item 53); stages 1 to 3 with 3, 3 and 2 stars.
std::string ServerCopy() {
    std::string items =
        "0_4_0_0_80_0_0_0_35_1_0_0_5_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_5_0_0_-1_0_0_0_0_0_1_0_0_1_1_1_1_1_0_0_0_0_0_"
        "500_0_0_0_0_0_0";
    return R"({"status":true,"eof":true,"userAchieve":"332","userEvent":"","userDifficult":"","userItems":")" + items +
           R"("})";
}

// On the living world, whose other replies stand.
std::vector<std::pair<std::string, std::string>> Server() {
    return {{"/user/loadUserStatusJoin", ServerCopy()},
            {"/user/updateUserStatus",
             R"({"user_id":7,"deviceId":"dev-7","user_name":"","resistered_id":"R-7","isFirst":0,"status":true,)"
             R"("eof":true})"}};
}

std::vector<Step> DownloadThenUpload(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    // Played here before the download came through: 120 diamonds and a hammer of its own.
    out.push_back(RunStep(runner, {.name = "status_download_merge",
                                   .frames = 120,
                                   .world = "living",
                                   .replies = Server(),
                                   .sqlBefore = {kDevice, "INSERT OR REPLACE INTO Tbl_Data_Int VALUES(12, 120)",
                                                 "INSERT OR REPLACE INTO Tbl_Data_Int VALUES(5, 1)"}}));
    out.push_back(
        RunStep(runner, {.name = "status_upload_next", .frames = 120, .world = "living", .replies = Server()}));
    return out;
}

TEST(StatusScenarioTest, APendingDownloadMergesTheServersCopyAndTheUploadSendsTheMergedRecord) {
    Runner runner;
    const std::vector<Step> runs = DownloadThenUpload(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& merged = runs[1].result;
    Runner::ExpectRecorded(merged);
    for (const char* row : {"  0 1 3\n  0 2 3\n  0 3 2\n",  // the server's stars
                            "  5 4\n",                      // hammers: the server's, larger
                            "  12 120\n",                   // diamonds: the local, larger
                            "  58 500\n"})                  // coins
        EXPECT_NE(merged.record.find(row), std::string::npos) << row << "\n" << merged.record;
    EXPECT_NE(merged.requests.find("POST /user/loadUserStatusJoin\n  device_id=dev-7\n"), std::string::npos)
        << merged.requests;
    // The upload after the merge carries it.
    EXPECT_NE(merged.requests.find("  user_achieve=332\n"), std::string::npos) << merged.requests;
    EXPECT_NE(merged.requests.find("  user_items=0_4_0_0_120_"), std::string::npos) << merged.requests;

    const Result& next = runs[2].result;
    Runner::ExpectRecorded(next);
    EXPECT_EQ(next.requests.find("/user/loadUserStatusJoin"), std::string::npos) << "the download is done";
    EXPECT_NE(next.requests.find("POST /user/updateUserStatus\n  app_ver=1\n  device_id=dev-7\n"), std::string::npos)
        << next.requests;
    EXPECT_NE(next.record.find("  12 120\n"), std::string::npos) << "nothing merged twice\n" << next.record;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Settings(const std::string& dataDir) { return ReadText(std::filesystem::path(dataDir) / "settings.json"); }

std::vector<Step> RemoveThenStartAfresh(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    out.push_back(RunStep(
        runner,
        {.name = "account_removal",
         .script = "settings_online_windows.play",
         .frames = 800,
         .listingFrames = {800},
         .world = "living",
         .replies = {scenarios::NoBonusToday(),
                     {"/user/loadUserStatusJoin", R"({"status":false,"eof":true})"},
                     {"/user/updateUserStatus", R"({"user_id":7,"deviceId":"dev-7","resistered_id":"R-7","isFirst":0,)"
                                                R"("status":true,"eof":true})"},
                     {"/device/loadChangeCode", R"({"newDeviceChangeCode":"123456789",)"
                                                R"("expirationDatetime":"2026/06/08 09:00","eof":true})"},
                     {"/user/RemoveAccount", "{}"}},
         .sqlBefore = {kDevice, "INSERT OR REPLACE INTO Tbl_Data_Int VALUES(12, 120)",
                       "INSERT INTO Tbl_Stage(Game_Mode, Stage_Id, Stage_Data) VALUES(0, 1, 3)"},
         .storedBefore = {{"LoadUserStatusOrvel12Key", 1}}},
        {Settings}));
    out.push_back(RunStep(runner,
                          {.name = "account_removal_next_start",
                           .frames = 120,
                           .world = "living",
                           .replies = {{"/user/loadUserStatusJoin", R"({"status":false,"eof":true})"}}},
                          {Settings}));
    return out;
}

TEST(StatusScenarioTest, TheAccountRemovalWipesTheFolderAndTheNextStartIsAFreshInstalls) {
    Runner runner;
    const std::vector<Step> runs = RemoveThenStartAfresh(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& removed = runs[1].result;
    Runner::ExpectRecorded(removed);
    EXPECT_NE(removed.requests.find("POST /user/RemoveAccount\n  device_id=dev-7\n"), std::string::npos)
        << removed.requests;
    EXPECT_NE(removed.listings.at(800).find("AccountRemovalDoneWindow/Window/QuitButton"), std::string::npos)
        << removed.listings.at(800);
    // A fresh install's record (stored as the run ends) and no settings: the id, the diamonds, the
    // stars and the keys are gone, and none of the removed account's play time is kept.
    for (const char* row : {"\n  12 0\n", "\nTbl_Data_Str\n  0 NULL\n", "\nTbl_Stage\n"})
        EXPECT_NE(removed.record.find(row), std::string::npos) << row << "\n" << removed.record;
    const std::size_t playTime = removed.record.find("\n  2 \"", removed.record.find("Tbl_Data_Str"));
    ASSERT_NE(playTime, std::string::npos) << removed.record;
    EXPECT_LT(std::stoi(removed.record.substr(playTime + 6)), 5) << "the seconds since the removal alone";
    EXPECT_EQ(removed.record.substr(removed.record.find("Tbl_Stage\n")), "Tbl_Stage\n") << removed.record;
    // The keys went with it (the download is asked for again), the removal's own flag too.
    const std::string& settings = runs[1].read.at(0);
    EXPECT_EQ(settings.find("LoadUserStatusOrvel12Key"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("lS1Xf0qt0xMXxBKs"), std::string::npos) << settings;

    const Result& fresh = runs[2].result;
    Runner::ExpectRecorded(fresh);
    EXPECT_NE(fresh.requests.find("POST /user/loadUserStatusJoin\n  device_id=\n"), std::string::npos)
        << "the download of a fresh install\n"
        << fresh.requests;
    EXPECT_NE(fresh.requests.find("POST /user/updateUserStatus\n  app_ver=1\n  device_id=\n"), std::string::npos)
        << "the upload of a device without an id\n"
        << fresh.requests;
}

// A new device with a little play of its own ("dev-new", 5 diamonds, stage 1) takes over the account
// of the server's copy.
std::vector<Step> ChangeDevice(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    out.push_back(RunStep(
        runner, {.name = "device_change",
                 .script = "device_change.play",
                 .frames = 720,
                 .listingFrames = {460, 720},
                 .world = "living",
                 .replies = {scenarios::NoBonusToday(),
                             {"/user/loadUserStatusJoin", ServerCopy()},
                             {"/user/updateUserStatus",
                              R"({"user_id":7,"deviceId":"dev-7","user_name":"","resistered_id":"R-7","isFirst":0,)"
                              R"("status":true,"eof":true})"},
                             {"/device/executeDeviceChange", R"({"isComplete":true,"errorCode":0,"eof":true})"}},
                 .sqlBefore = {"INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'dev-new')",
                               "INSERT OR REPLACE INTO Tbl_Data_Int VALUES(12, 5)",
                               "INSERT INTO Tbl_Stage(Game_Mode, Stage_Id, Stage_Data) VALUES(0, 1, 1)"},
                 .storedBefore = {{"LoadUserStatusOrvel12Key", 1}}}));
    return out;
}

TEST(StatusScenarioTest, ADeviceChangeWithTheTypedCodesTakesOverTheServersCopyAndReturnsToTheTitle) {
    Runner runner;
    const std::vector<Step> runs = ChangeDevice(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& changed = runs[1].result;
    Runner::ExpectRecorded(changed);
    EXPECT_NE(changed.listings.at(460).find("ChangeCodeInput/Label\" at 240,510 \"123456789\""), std::string::npos)
        << "the typed code shows\n"
        << changed.listings.at(460);
    EXPECT_NE(changed.requests.find("POST /device/executeDeviceChange\n  device_id=dev-new\n  invitation_code=R-7\n"
                                    "  change_code=123456789\n"),
              std::string::npos)
        << changed.requests;
    // The server's copy replaces the device's: its stars and its diamonds, and its id.
    EXPECT_NE(changed.record.find("Tbl_Stage\n  0 1 3\n  0 2 3\n  0 3 2\n"), std::string::npos) << changed.record;
    EXPECT_NE(changed.record.find("  12 80\n"), std::string::npos) << changed.record;
    EXPECT_NE(changed.record.find("  0 \"dev-7\"\n"), std::string::npos) << changed.record;
    EXPECT_NE(changed.requests.find("POST /user/updateUserStatus\n  device_id=dev-new\n  delete_flg=0\n"),
              std::string::npos)
        << changed.requests;
    EXPECT_NE(changed.log.find("ended on the scene \"Title\""), std::string::npos) << changed.log;
}

TEST(StatusScenarioTest, TheSameSeedAndScriptGiveTheSameStatusRunsTwice) {
    scenarios::ExpectSameTwice(DownloadThenUpload);
    scenarios::ExpectSameTwice(RemoveThenStartAfresh);
    scenarios::ExpectSameTwice(ChangeDevice);
}

}  // namespace
