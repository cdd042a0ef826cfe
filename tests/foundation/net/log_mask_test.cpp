#include "foundation/net/LogMask.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/Service.h"
#include "online/DeviceChangeCode.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

using foundation::net::MaskSecret;
using foundation::net::MaskSecretsInText;

TEST(LogMaskTest, SecretsShowAtMostTheirFirstTwoCharacters) {
    struct Case {
        const char* value;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"abc", "***"},
        {"abcdefg", "***"},
        {"abcdefgh", "ab***"},
        {"abcdef1234567890abcdef", "ab***"},
        {"ポチポチポチポチ", "ポチ***"},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskSecret(c.value), c.shown) << c.value;
}

TEST(LogMaskTest, SecretValuesInReplyTextAreMaskedAndTheRestIsKept) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {R"({"user_id":5,"deviceId":"abcdef123456","user_name":"ハナ"})",
         R"({"user_id":5,"deviceId":"ab***","user_name":"ハナ"})"},
        {R"({ "resistered_id" : "R123456789", "eof" : true })", R"({ "resistered_id" : "R1***", "eof" : true })"},
        {R"({"newDeviceChangeCode":"K7Q2M9X4","expirationDatetime":"2026/04/02"})",
         R"({"newDeviceChangeCode":"K7***","expirationDatetime":"2026/04/02"})"},
        {R"({"deviceId":1234567890123})", R"({"deviceId":12***})"},
        {R"({"deviceId":null,"device_id":""})", R"({"deviceId":null,"device_id":""})"},
        {R"({"deviceId":"ab\"cdef123456"})", R"({"deviceId":"ab***"})"},
        {R"({"note":"deviceId","x":"deviceId"})", R"({"note":"deviceId","x":"deviceId"})"},
        {R"({"deviceId":"abcdef123456)", R"({"deviceId":"ab***)"},
        {"<html>busy</html>", "<html>busy</html>"},
        // Any letter case.
        {R"({"DEVICE_ID":"abcdef123456","DeviceID":"abcdef123456"})", R"({"DEVICE_ID":"ab***","DeviceID":"ab***"})"},
        // JSON held as text, escaped once and twice, an escaped quote inside the value included.
        {R"({"body":"{\"device_id\":\"abcdef123456\",\"n\":1}"})", R"({"body":"{\"device_id\":\"ab***\",\"n\":1}"})"},
        {R"("{\"deviceId\":\"ab\\\"cdef123456\"}")", R"("{\"deviceId\":\"ab***\"}")"},
        {R"("{\"x\":\"{\\\"change_code\\\":\\\"K7Q2M9X4ZZ\\\"}\"}")",
         R"("{\"x\":\"{\\\"change_code\\\":\\\"K7***\\\"}\"}")"},
        // Form and query text, also inside a JSON text.
        {"device_id=abcdef123456&change_code=K7Q2M9X4ZZ&n=1", "device_id=ab***&change_code=K7***&n=1"},
        {"https://h.test/x?Invitation_Code=R123456789", "https://h.test/x?Invitation_Code=R1***"},
        {R"({"sent":"generate_id=abcdef123456"})", R"({"sent":"generate_id=ab***"})"},
        {"device_id = abcdef123456;", "device_id = ab***;"},
        // Other names that merely contain a secret name are not secrets.
        {R"({"my_device_id":"abcdef123456","deviceIdentity":"abcdef123456"})",
         R"({"my_device_id":"abcdef123456","deviceIdentity":"abcdef123456"})"},
        {"device_id", "device_id"},
        {"device_id=", "device_id="},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskSecretsInText(c.text), c.shown) << c.text;
}

using LogMaskServerTest = webtest::WebClientTest;

// The whole road: what the server receives is complete, what the debug log shows is not.
TEST_F(LogMaskServerTest, TheDebugLogNeverShowsTheDeviceIdOrTheCodesInFull) {
    const std::string deviceId = "DEV-4f8a2c9e17b3";
    const std::string invitation = "R123456789";
    const std::string change = "K7Q2M9X4ZZ";
    server->On("/device/executeDeviceChange",
               test_support::ServerReply::Json(R"({"isComplete":true,"errorCode":0,"deviceId":")" + deviceId +
                                               R"(","resistered_id":")" + invitation + R"(","eof":true})"));
    webtest::Recorder rec;
    auto op =
        Service::DeviceExecuteDeviceChange(rec.Success(), rec.Failure(), rec.Finally(), deviceId, invitation, change);
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    ASSERT_NE(op->GetJson<DeviceChangeCode::IsComplete>(), nullptr);
    op->DebugLog();

    const std::vector<std::pair<std::string, std::string>> sent = {
        {"device_id", deviceId}, {"invitation_code", invitation}, {"change_code", change}};
    EXPECT_EQ(server->requests().at(0).form, sent);

    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(deviceId), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(invitation), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(change), std::string::npos) << line.text;
    }
    EXPECT_TRUE(log.Contains("device_id : DE***"));
    EXPECT_TRUE(log.Contains("invitation_code : R1***"));
    EXPECT_TRUE(log.Contains("change_code : K7***"));
    EXPECT_TRUE(log.Contains(R"("isComplete":true)"));
}

// Whatever shape a server echoes the secrets back in, the log holds none of them whole.
TEST_F(LogMaskServerTest, EchoedSecretsInAnyShapeAreMaskedInTheLog) {
    const std::string secret = "DEV-4f8a2c9e17b3";
    const std::vector<std::string> shapes = {
        R"({"Device_Id":"@"})",
        R"({"deviceid":"@","eof":true})",
        R"({"echo":"{\"device_id\":\"@\",\"change_code\":\"@\"}"})",
        R"({"echo":"{\"x\":\"{\\\"resistered_id\\\":\\\"@\\\"}\"}"})",
        R"({"echo":"device_id=@&change_code=@&invitation_code=@"})",
        R"({"echo":"https://h.test/a?DEVICE_ID=@"})",
        R"({"newDeviceChangeCode" :  "@" , "invitationCode":"@"})",
    };
    for (const std::string& shape : shapes) {
        std::string body = shape;
        for (std::size_t at = body.find('@'); at != std::string::npos; at = body.find('@')) body.replace(at, 1, secret);
        server->On("/echo", test_support::ServerReply::Json(body));
        log.Clear();
        webtest::Recorder rec;
        RunRequest("/echo", rec, {"device_id", secret, "Change_Code", secret});
        ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"})) << shape;
        ASSERT_FALSE(log.lines().empty());
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        EXPECT_TRUE(log.Contains("DE***")) << shape;
    }
}

TEST_F(LogMaskServerTest, NothingIsLoggedOutsideDebugBuilds) {
    Debug::SetIsDebugBuild(false);
    server->On("/user/loadUserStatusJoin", test_support::ServerReply::Json("{}"));
    webtest::Recorder rec;
    auto op = Service::LoadUserStatusOrvel12(rec.Success(), rec.Failure(), rec.Finally(), "DEV-4f8a2c9e17b3");
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    op->DebugLog();
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("device_id"), std::string::npos) << line.text;
}

}  // namespace

namespace {

// The device id is masked by its value, not only under the names of the secret keys: a server that
// echoes it under "id", inside a sentence or percent-encoded, and the game's own lines.
TEST_F(LogMaskServerTest, TheDeviceIdIsMaskedWhereverItStandsInALoggedLine) {
    const std::string deviceId = "dev 4f8a/2c9e+17b3";
    Global::deviceId = deviceId;
    const std::vector<std::string> shapes = {
        R"({"id":"@"})",
        R"({"message":"no account for @ here"})",
        "https://h.test/a?u=dev%204f8a%2F2c9e%2B17b3",
        "https://h.test/a?u=dev+4f8a%2f2c9e%2b17b3",
        R"({"id":"dev 4f8a\/2c9e+17b3"})",
        "@@",
    };
    for (const std::string& shape : shapes) {
        SCOPED_TRACE(shape);
        std::string line = shape;
        for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@'))
            line.replace(at, 1, deviceId);
        log.Clear();
        Debug::Log(line);
        Debug::LogWarning(line);
        Debug::Log(MaskSecretsInText(line));
        ASSERT_FALSE(log.lines().empty());
        for (const auto& logged : log.lines()) {
            EXPECT_EQ(logged.text.find("4f8a"), std::string::npos) << logged.text;
            EXPECT_EQ(logged.text.find("2c9e"), std::string::npos) << logged.text;
        }
    }
    // A value too short to tell from ordinary text is left alone.
    EXPECT_EQ(foundation::net::MaskValue("id 123 and 1234", "123"), "id 123 and 1234");
    EXPECT_EQ(foundation::net::MaskValue("id 1234 and 1234", "1234"), "id *** and ***");
    Global::deviceId.clear();
}

}  // namespace
