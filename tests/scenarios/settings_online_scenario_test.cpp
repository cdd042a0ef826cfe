// The settings window's online windows, reached from the stage select's gear: the takeover code,
// the code entry, the contact form and the account removal's explanation, confirmation and done
// window.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

// Scripted play against canned server replies opens the settings windows, and the tests then
// search the listings taken at chosen frames for object paths and drawn texts. The first test
// takes its scenario from the builder here, while the second writes its own inline. The listing
// frames and the frames used in the checks have to change together, along with the script's
// timing. The exit status is asserted first, so a failed run ends with its log rather than with a
// string of missing paths.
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
    // A missing path doesn't stop the test, so one run reports every window that failed to show,
    // with its frame and listing.
    auto shows = [&](long frame, const std::string& path) {
        EXPECT_NE(result.listings[frame].find(path), std::string::npos) << frame << " " << path << "\n"
                                                                        << result.listings[frame];
    };
    shows(350, "UI Root/SettingWindow/Window/DeviceChange/CodeButton");
    shows(350, "UI Root/SettingWindow/Window/Contact/ContactButton");
    // The quote after ChangeCode ends the name, so ChangeCodeInput can't match, and "at 240,"
    // fixes x but leaves y free.
    shows(420, "UI Root/SettingWindow/DeviceChangeCodeWindow/Window/ChangeCode\" at 240,");
    shows(420, "\"123456789\"");
    shows(420, "\"R-7\"");
    shows(420, "\"2026/06/08 09:00\"");
    shows(500, "UI Root/SettingWindow/DeviceChangeWindow/Window/ChangeCodeInput");
    // The text includes the prefix, so a bare "123456789" left from the code window doesn't
    // satisfy this.
    shows(500, "\"例：123456789\"");
    shows(580, "UI Root/SettingWindow/ContactWindow/Window/GmailInput");
    shows(580, "\"未反映商品\"");
    shows(660, "UI Root/SettingWindow/AccountRemovalApplyWindow/Window/NextButton");
    shows(710, "UI Root/SettingWindow/AccountRemovalConfirmWindow/Window/RemoveButton");
    EXPECT_EQ(result.listings[500].find("DeviceChangeCodeWindow/"), std::string::npos) << "OK closed it";
    // The id dev-7 comes from the updateUserStatus reply, so this also shows that the issued id is
    // the one sent on.
    EXPECT_NE(result.requests.find("POST /device/loadChangeCode\n  device_id=dev-7"), std::string::npos)
        << result.requests;
    shows(800, "UI Root/SettingWindow/AccountRemovalDoneWindow/Window/QuitButton");
    EXPECT_NE(result.requests.find("POST /user/RemoveAccount\n  device_id=dev-7"), std::string::npos)
        << result.requests;
    // The removal request above still carried dev-7, so its absence from the record afterwards
    // shows the stored id went with the account.
    EXPECT_EQ(result.record.find("dev-7"), std::string::npos) << "the database is the shipped one\n" << result.record;
}

// The contact form's category list played by taps: its rows open over the form and a row picks
// the category the mail's subject will carry.
TEST(ScenarioTest, TheContactFormsCategoryRowsAreTappedToPickOne) {
    scenarios::Runner runner;
    auto result =
        runner.Run({.name = "contact_form_category",
                    .script = "contact_form_category.play",
                    .frames = 680,
                    .listingFrames = {600, 680},
                    .replies = {{"/user/loadProductInfo",
                                 R"({"othersList":[{"id":122,"descriptionJp":"help@burrowbay.example"}]})"}}});
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    // The prefix stops before the row number: adding 2 finds the second row, and alone it matches
    // any row for the closed check.
    const std::string rows = "UI Root/SettingWindow/ContactWindow/Window/Category/Items/Item";
    const std::string& open = result.listings[600];
    for (const char* text : {"\"未反映商品\"", "\"バグ報告\"", "\"その他\""})
        EXPECT_NE(open.find(text), std::string::npos) << text << "\n" << open;
    EXPECT_NE(open.find(rows + "2/Label"), std::string::npos) << open;
    const std::string& picked = result.listings[680];
    // The full path matters, since the open row bears the same text under Items; here it must be
    // on the form's own label.
    EXPECT_NE(picked.find("Window/Category/Label\" at 240,550 \"バグ報告\""), std::string::npos) << picked;
    EXPECT_EQ(picked.find(rows), std::string::npos) << "the rows closed\n" << picked;
}

}  // namespace
