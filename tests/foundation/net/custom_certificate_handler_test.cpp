#include "foundation/net/CustomCertificateHandler.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/android/android.h"
#include "engine/android/class_names.h"
#include "foundation/android/AndroidApiLevel.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CustomCertificateHandlerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        Debug::SetIsDebugBuild(true);
    }
    const test_support::TestCertificates& certs() { return *webtest::Certificates(); }
};

TEST_F(CustomCertificateHandlerTest, OnlyTheOrdinaryRulesPass) {
    const auto loopback = FileBytes(certs().loopback().certFile);
    const auto other = FileBytes(certs().otherHost().certFile);
    ASSERT_FALSE(loopback.empty());
    struct Case {
        const char* name;
        std::string host;
        std::string caFile;
        const std::vector<std::uint8_t>* certificate;
        bool valid;
    };
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'c', 'e', 'r', 't'};
    const std::vector<std::uint8_t> none;
    const std::vector<Case> cases = {
        {"trusted, for this address", "127.0.0.1", certs().caFile(), &loopback, true},
        {"trusted, for this name", "other.test", certs().caFile(), &other, true},
        {"issued for another host", "127.0.0.1", certs().caFile(), &other, false},
        {"issued for another address", "other.test", certs().caFile(), &loopback, false},
        {"no trusted root", "127.0.0.1", "", &loopback, false},
        {"not a certificate", "127.0.0.1", certs().caFile(), &garbage, false},
        {"nothing", "127.0.0.1", certs().caFile(), &none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CustomCertificateHandler(c.host, c.caFile).ValidateCertificate(*c.certificate), c.valid);
    }
}

TEST_F(CustomCertificateHandlerTest, IsMadeOnlyForOlderDevices) {
    auto& bridge = engine::android::AndroidBridge::Current();
    eng().app().config["ca_file"] = certs().caFile();
    const engine::net::Request request("https://127.0.0.1:8443/InstallReferrer/Register");
    const auto loopback = FileBytes(certs().loopback().certFile);
    struct Case {
        int level;
        bool made;
    };
    for (Case c : std::vector<Case>{{25, true}, {21, true}, {26, false}, {34, false}}) {
        SCOPED_TRACE(c.level);
        AndroidApiLevel::isInitialized = false;
        bridge.device().apiLevel = c.level;
        auto handler = CustomCertificateHandler::SetCertificateHandler(request);
        ASSERT_EQ(handler != nullptr, c.made);
        if (handler) {
            EXPECT_EQ(handler->host(), "127.0.0.1");
            EXPECT_TRUE(handler->ValidateCertificate(loopback));
        }
    }
    // An unreadable level counts as 999: no handler, and the error is logged.
    AndroidApiLevel::isInitialized = false;
    AndroidApiLevel::androidVersion = 999;
    bridge.SetThrow(engine::android::classes::kBuildVersion, "SDK_INT", "java.lang.SecurityException: denied");
    EXPECT_EQ(CustomCertificateHandler::SetCertificateHandler(request), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SecurityException"));
}

}  // namespace
