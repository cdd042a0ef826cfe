/*
 * Runs the Service builders against the local TLS server and checks both directions: the path and
 * form each request carries, and the records read from the replies. A builder creates and starts
 * its operation in one call, so no test calls Start; the test steps frames until the recorder has
 * seen "finally" and then looks at the server or the reply. Builders depend on the manager the
 * fixture sets up and return null without it.
 */
#include "foundation/net/Service.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "online/DeviceChangeCode.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

using namespace webtest;
using test_support::ServerReply;
using Fields = std::vector<std::pair<std::string, std::string>>;

using ServiceTest = WebClientTest;

// `send` wraps one builder call and takes the recorder as a parameter, so the loop can give each
// case a fresh one. `fields` is compared as an ordered list: a field that is added, dropped or
// moved fails the case.
struct BuilderCase {
    const char* name;
    std::function<Service::Operation(Recorder&)> send;
    const char* path;
    Fields fields;
};

TEST_F(ServiceTest, EachBuilderSendsItsFieldsInOrder) {
    const std::vector<BuilderCase> cases = {
        {"full user-status upload",
         [](Recorder& r) {
             // The numbers after the name fill user_state01 to 05, then 07, 08, 10 and 11; 06 and
             // 09 aren't sent. The play time 3600.75 loses its fraction and goes out as 3600, the
             // bool becomes "1", and the empty user_difficult is still sent.
             return Service::UpdateUserStatus(r.Success(), r.Failure(), r.Finally(), "1", "abcdef123456", "JP",
                                              "ポチ太郎", 42, 3600.75, 5, 100, 12, 7, 3, 250, 12000, "3332", "12", "",
                                              "1_2_3", true, "jp", 4, 2);
         },
         "/user/updateUserStatus",
         {{"app_ver", "1"},          {"device_id", "abcdef123456"},
          {"country_code", "JP"},    {"user_name", "ポチ太郎"},
          {"user_state01", "42"},    {"user_state02", "3600"},
          {"user_state03", "5"},     {"user_state04", "100"},
          {"user_state05", "12"},    {"user_state07", "7"},
          {"user_state08", "3"},     {"user_state10", "250"},
          {"user_state11", "12000"}, {"user_achieve", "3332"},
          {"user_event", "12"},      {"user_difficult", ""},
          {"user_items", "1_2_3"},   {"push_flag", "1"},
          {"comment", "jp"},         {"icon_id", "4"},
          {"user_level", "2"}}},
        {"first upload of a new install: 17 fields",
         [](Recorder& r) {
             // Four of the 21 fields drop out here: the empty user_name, user_state08 at 0, and
             // icon_id and user_level at -1. Other empty texts and zeros stay in the form, so
             // leaving out is a rule of these fields and not of empty values in general.
             return Service::UpdateUserStatus(r.Success(), r.Failure(), r.Finally(), "1", "", "", "", 1, 59.9, 0, 0, 1,
                                              0, 0, 0, 0, "", "", "", "", false, "", -1, -1);
         },
         "/user/updateUserStatus",
         {{"app_ver", "1"},
          {"device_id", ""},
          {"country_code", ""},
          {"user_state01", "1"},
          {"user_state02", "59"},
          {"user_state03", "0"},
          {"user_state04", "0"},
          {"user_state05", "1"},
          {"user_state07", "0"},
          {"user_state10", "0"},
          {"user_state11", "0"},
          {"user_achieve", ""},
          {"user_event", ""},
          {"user_difficult", ""},
          {"user_items", ""},
          {"push_flag", "0"},
          {"comment", ""}}},
        {"delete-flag reset",
         [](Recorder& r) {
             // Uses the same address as the full upload. The caller gives only the device id; the
             // "0" comes from the builder.
             return Service::UpdateUserStatusDeleteFlg(r.Success(), r.Failure(), r.Finally(), "abcdef123456");
         },
         "/user/updateUserStatus",
         {{"device_id", "abcdef123456"}, {"delete_flg", "0"}}},
        {"user-status download",
         [](Recorder& r) {
             // The address ends in loadUserStatusJoin, which the builder's name doesn't show.
             return Service::LoadUserStatusOrvel12(r.Success(), r.Failure(), r.Finally(), "abcdef123456");
         },
         "/user/loadUserStatusJoin",
         {{"device_id", "abcdef123456"}}},
        {"takeover code",
         [](Recorder& r) {
             return Service::DeviceLoadChangeCode(r.Success(), r.Failure(), r.Finally(), "abcdef123456");
         },
         "/device/loadChangeCode",
         {{"device_id", "abcdef123456"}}},
        {"device change",
         [](Recorder& r) {
             // The invitation code comes before the change code. Both are text, so swapping them
             // would compile and only this comparison would show it.
             return Service::DeviceExecuteDeviceChange(r.Success(), r.Failure(), r.Finally(), "abcdef123456",
                                                       "INV0012345", "CHG9876543");
         },
         "/device/executeDeviceChange",
         {{"device_id", "abcdef123456"}, {"invitation_code", "INV0012345"}, {"change_code", "CHG9876543"}}},
    };
    // Answers whatever path is asked for, so a builder with a wrong address still finishes and
    // fails on the path comparison.
    server->SetDefault(ServerReply::Json(R"({"eof":true})"));
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = server->requestCount();
        Recorder rec;
        Service::Operation op = c.send(rec);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->mode, Mode::Connect);  // started by the builder
        // The callbacks point at `rec`, which ends with this pass of the loop, so the request has
        // to finish first.
        ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
        EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
        const auto requests = server->requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& r = requests.back();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(r.form, c.fields);
    }
}

// The fraction is cut toward zero: -0.5 becomes "0" without a sign and -3.9 becomes "-3", not
// "-4". 4.0e12 doesn't fit in 32 bits, so the conversion needs a wider integer.
TEST_F(ServiceTest, NegativePlayTimesAndHugeOnesAreSentAsWholeNumbers) {
    server->SetDefault(ServerReply::Json("{}"));
    const std::vector<std::pair<double, std::string>> cases = {{-0.5, "0"}, {-3.9, "-3"}, {4.0e12, "4000000000000"}};
    for (const auto& [playTime, sent] : cases) {
        SCOPED_TRACE(sent);
        Recorder rec;
        auto op = Service::UpdateUserStatus(rec.Success(), rec.Failure(), rec.Finally(), "1", "d", "JP", "", 1,
                                            playTime, 0, 0, 1, 0, 0, 0, 0, "", "", "", "", false, "", 0, 0);
        ASSERT_NE(op, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
        const auto form = server->requests().back().form;
        ASSERT_GE(form.size(), 5u);
        // Index 4 relies on the empty user_name being left out: app_ver, device_id, country_code,
        // user_state01, then user_state02.
        EXPECT_EQ(form[4], (std::pair<std::string, std::string>{"user_state02", sent}));
    }
}

TEST_F(ServiceTest, RepliesReadAsTheirRecords) {
    server->On("/user/updateUserStatus",
               ServerReply::Json(R"({"user_id":501,"deviceId":"srv-issued-0001","user_name":"ハナ","user_state01":"1",)"
                                 R"("user_state09":3,"resistered_id":"R123456789","delete_flg":1,"isFirst":1,)"
                                 R"("isSpAd":2,"status":true,"eof":true})"));
    server->On("/user/loadUserStatusJoin",
               ServerReply::Json(
                   R"({"userAchieve":"332","userItems":"1_2","userEvent":"","userDifficult":"1",)"
                   R"("status":true,"userCats":[{"name":"ポチ","st01":5,"st03":17,"st04":100,"no":3,"useFlag":1}],)"
                   R"("h1Array":[-1,0,1,-1],"h1x":120,"h1y":-40,"h1f":1,"sale":"1,30","eof":true})"));
    server->On("/device/loadChangeCode",
               ServerReply::Json(
                   R"({"newDeviceChangeCode":"K7Q2M9X4","expirationDatetime":"2026/04/02 12:00:00","eof":true})"));
    server->On("/device/executeDeviceChange", ServerReply::Json(R"({"isComplete":false,"errorCode":2,"eof":true})"));

    // Four requests are under way at once, each with its own recorder, and the server tells them
    // apart by path. Their order of completion doesn't matter, as the wait below covers all four.
    Recorder rec1, rec2, rec3, rec4;
    auto upload = Service::UpdateUserStatusDeleteFlg(rec1.Success(), rec1.Failure(), rec1.Finally(), "d");
    auto download = Service::LoadUserStatusOrvel12(rec2.Success(), rec2.Failure(), rec2.Finally(), "d");
    auto code = Service::DeviceLoadChangeCode(rec3.Success(), rec3.Failure(), rec3.Finally(), "d");
    auto change = Service::DeviceExecuteDeviceChange(rec4.Success(), rec4.Failure(), rec4.Finally(), "d", "i", "c");
    ASSERT_TRUE(FramesUntil([&] { return rec1.Finished() && rec2.Finished() && rec3.Finished() && rec4.Finished(); }));

    // The caller picks the record type; it must be the one that belongs to the address asked.
    auto* status = upload->GetJson<MainManager::UserStatus>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->user_id, 501);
    // Replies spell this name deviceId, whereas the requests send device_id.
    EXPECT_EQ(status->deviceId, "srv-issued-0001");
    EXPECT_EQ(status->user_name, "ハナ");
    EXPECT_EQ(status->user_state09, 3);
    EXPECT_EQ(status->resistered_id, "R123456789");
    EXPECT_EQ(status->delete_flg, 1);
    EXPECT_EQ(status->isFirst, 1);
    EXPECT_EQ(status->isSpAd, 2);
    EXPECT_TRUE(status->eof);

    auto* items = download->GetJson<MainManager::UserStatusItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->userAchieve, "332");
    ASSERT_EQ(items->userCats.size(), 1u);
    EXPECT_EQ(items->userCats[0].name, "ポチ");
    EXPECT_EQ(items->userCats[0].st03, 17);
    // st02 isn't in the reply and reads as 0, just as the absent b1Array below reads as an empty
    // list. An absent field doesn't make the record fail.
    EXPECT_EQ(items->userCats[0].st02, 0);
    EXPECT_EQ(items->userCats[0].no, 3);
    EXPECT_EQ(items->h1Array, (std::vector<int>{-1, 0, 1, -1}));
    EXPECT_TRUE(items->b1Array.empty());
    EXPECT_EQ(items->h1x, 120);
    EXPECT_EQ(items->h1y, -40);
    EXPECT_EQ(items->sale, "1,30");
    EXPECT_TRUE(items->eof);

    auto* changeCode = code->GetJson<DeviceChangeCode::ChangeCode>();
    ASSERT_NE(changeCode, nullptr);
    EXPECT_EQ(changeCode->newDeviceChangeCode, "K7Q2M9X4");
    EXPECT_EQ(changeCode->expirationDatetime, "2026/04/02 12:00:00");

    auto* complete = change->GetJson<DeviceChangeCode::IsComplete>();
    ASSERT_NE(complete, nullptr);
    // An unsuccessful device change still comes as a readable reply, so the caller has to look at
    // isComplete and errorCode and not only at which callback ran.
    EXPECT_FALSE(complete->isComplete);
    EXPECT_EQ(complete->errorCode, 2);
}

TEST_F(ServiceTest, WithoutAManagerABuilderSendsNothing) {
    engine::DestroyImmediate(managerObject.get());
    Recorder rec;
    // Null is the only sign the caller gets: neither the failure nor the "finally" callback runs,
    // so work that waits for them would never go on.
    EXPECT_EQ(Service::DeviceLoadChangeCode(rec.Success(), rec.Failure(), rec.Finally(), "abcdef123456"), nullptr);
    eng().RunFrames(3);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(server->requestCount(), 0u);
}

}  // namespace
