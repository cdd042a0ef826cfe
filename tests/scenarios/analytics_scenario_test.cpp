// The reporting channels in a whole run: a new user's install referrer is registered under the
// device id the upload issued, and the stage select's map sends its screen view to the configured
// collection host.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

scenarios::Scenario NewUserToTheMap() {
    return {
        .name = "analytics_new_user_map",
        .script = "title_start.play",
        .frames = 260,
        .replies =
            {{"/user/loadUserStatusJoin", R"({"status":false,"eof":true})"},
             {"/user/updateUserStatus",
              R"({"user_id":7,"deviceId":"dev-7","user_name":"","resistered_id":"R-7","isFirst":1,"status":true,"eof":true})"},
             {"/InstallReferrer/Register", R"({"eof":true,"error":""})"},
             {"/collect", "{}"}},
        .settings = {{"analytics_host", scenarios::Scenario::kServer}}};
}

TEST(ScenarioTest, ANewUsersReferrerIsRegisteredAndTheMapSendsItsScreenView) {
    scenarios::Runner runner;
    auto result = runner.Run(NewUserToTheMap());
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    EXPECT_NE(result.requests.find("POST /InstallReferrer/Register\n  generate_id=dev-7\n"
                                   "  referrer=utm_source=google-play&utm_medium=organic\n  click=0\n  begin=0\n"),
              std::string::npos)
        << result.requests;
    EXPECT_NE(result.requests.find("GET /collect?v=1&ul=Japanese&t=appview&"), std::string::npos) << result.requests;
    EXPECT_NE(result.requests.find("&cd=StageMap1\n"), std::string::npos) << result.requests;
}

}  // namespace
