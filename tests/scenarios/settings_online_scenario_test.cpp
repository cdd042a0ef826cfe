// The settings window's online windows, reached from the stage select's gear: the takeover code,
// the code entry, the contact form and the account removal's explanation, confirmation and done
// window.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario SettingsOnlineWindows() {
    return {.name = "settings_online_windows",
            .script = "settings_online_windows.play",
            .frames = 800,
            .listingFrames = {350, 420, 500, 580, 660, 710, 800},
            .replies = {
                {"/user/loadUserStatusJoin", R"({"status":false,"eof":true})"},
                {"/user/updateUserStatus",
                 R"({"user_id":7,"deviceId":"dev-7","resistered_id":"R-7","isFirst":1,"status":true,"eof":true})"},
                {"/device/loadChangeCode",
                 R"({"newDeviceChangeCode":"123456789","expirationDatetime":"2026/06/08 09:00","eof":true})"},
                {"/user/RemoveAccount", "{}"},
                {"/user/loadProductInfo", R"({"othersList":[{"id":122,"descriptionJp":"help@burrowbay.example"}]})"}}};
}

TEST(ScenarioTest, TheSettingsWindowOpensTheDeviceChangeContactAndRemovalWindows) {
    scenarios::Runner runner;
    auto result = runner.Run(SettingsOnlineWindows());
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    auto shows = [&](long frame, const std::string& path) {
        EXPECT_NE(result.listings[frame].find(path), std::string::npos) << frame << " " << path << "\n"
                                                                        << result.listings[frame];
    };
    shows(350, "UI Root/SettingWindow/Window/DeviceChange/CodeButton");
    shows(350, "UI Root/SettingWindow/Window/Contact/ContactButton");
    shows(420, "UI Root/SettingWindow/DeviceChangeCodeWindow/Window/ChangeCode\" at 240,");
    shows(420, "\"123456789\"");
    shows(420, "\"R-7\"");
    shows(420, "\"2026/06/08 09:00\"");
    shows(500, "UI Root/SettingWindow/DeviceChangeWindow/Window/ChangeCodeInput");
    shows(500, "\"例：123456789\"");
    shows(580, "UI Root/SettingWindow/ContactWindow/Window/GmailInput");
    shows(580, "\"未反映商品\"");
    shows(660, "UI Root/SettingWindow/AccountRemovalApplyWindow/Window/NextButton");
    shows(710, "UI Root/SettingWindow/AccountRemovalConfirmWindow/Window/RemoveButton");
    EXPECT_EQ(result.listings[500].find("DeviceChangeCodeWindow/"), std::string::npos) << "OK closed it";
    EXPECT_NE(result.requests.find("POST /device/loadChangeCode\n  device_id=dev-7"), std::string::npos)
        << result.requests;
    shows(800, "UI Root/SettingWindow/AccountRemovalDoneWindow/Window/QuitButton");
    EXPECT_NE(result.requests.find("POST /user/RemoveAccount\n  device_id=dev-7"), std::string::npos)
        << result.requests;
    EXPECT_EQ(result.record.find("dev-7"), std::string::npos) << "the database is the shipped one\n" << result.record;
}

}  // namespace
