// A fresh install's identity in whole runs: the first download finds no copy on the server, the
// upload that follows gets the device id "dev-7", and the next start uploads under it.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

std::vector<std::pair<std::string, std::string>> Server() {
    return {
        {"/user/loadUserStatusJoin", R"({"status":false,"eof":true})"},
        {"/user/updateUserStatus",
         R"({"user_id":7,"deviceId":"dev-7","user_name":"","resistered_id":"R-7","isFirst":1,"status":true,"eof":true})"}};
}

TEST(ScenarioTest, AFreshFolderGetsItsDeviceIdAndTheNextRunUploadsWithIt) {
    scenarios::Runner runner;
    auto first = runner.Run({.name = "device_id_fresh", .frames = 120, .replies = Server()});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    scenarios::Runner::ExpectRecorded(first);
    EXPECT_NE(first.record.find("dev-7"), std::string::npos) << first.record;
    EXPECT_NE(first.requests.find("POST /user/updateUserStatus\n  app_ver=1\n  device_id=\n"), std::string::npos)
        << "the fresh install uploads without an id\n"
        << first.requests;

    auto again = runner.Run({.name = "device_id_again", .frames = 120, .replies = Server()});
    ASSERT_EQ(again.exitStatus, 0) << again.log;
    scenarios::Runner::ExpectRecorded(again);
    EXPECT_EQ(again.requests.find("/user/loadUserStatusJoin"), std::string::npos) << "the download is done";
    EXPECT_NE(again.requests.find("POST /user/updateUserStatus\n  app_ver=1\n  device_id=dev-7\n"), std::string::npos)
        << again.requests;
    EXPECT_NE(again.requests.find("POST /user/updateJoinStatus\n  device_id=dev-7\n"), std::string::npos)
        << "the pet and room backup follows under the same id\n"
        << again.requests;
}

}  // namespace
