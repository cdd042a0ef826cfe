// The command line of burrowbay, parsed on its own.
#include "app_main/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

app::ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "burrowbay");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, FlagsTakeTheirValueSeparateOrAfterAnEqualsSign) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames", "120", "--seed", "18446744073709551615", "--data-dir", "/tmp/d=x", "--capture",
              "60:shots/a:b.png"},
             {"--frames=120", "--seed=18446744073709551615", "--data-dir=/tmp/d=x", "--capture=60:shots/a:b.png", "--"},
         }) {
        const auto r = Parse(args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.frames, 120);
        EXPECT_EQ(r.options.seed, 18446744073709551615u);
        EXPECT_EQ(r.options.dataDir, "/tmp/d=x");
        ASSERT_EQ(r.options.captures.size(), 1u);
        EXPECT_EQ(r.options.captures[0], (std::pair<long, std::string>{60, "shots/a:b.png"}));
    }
    // The window plays sound unless it is muted.
    EXPECT_FALSE(Parse({"--window"}).options.mute);
    EXPECT_TRUE(Parse({"--window", "--mute"}).options.mute);
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
}

TEST(OptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--seed", "99999999999999999999"}, "--seed takes a whole number up to 18446744073709551615"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--frames", "99999999999999999999"}, "--frames takes a whole number up to 9223372036854775807"},
        {{"--frames", "12x"}, "--frames takes a whole number"},
        {{"--frames", " 5"}, "--frames takes a whole number"},
        {{"--frames="}, "--frames takes a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--capture", "0:a.png"}, "--capture FRAME counts from 1"},
        {{"--capture", "99999999999999999999:a.png"}, "--capture FRAME takes a whole number up to"},
        {{"--capture", "5"}, "--capture takes FRAME:PATH"},
        {{"--capture", "5:"}, "--capture takes FRAME:PATH"},
        {{"--capture", "11:a.png", "--frames", "10"}, "--capture 11:a.png is beyond --frames 10"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--window-size", "3"}, "unknown option --window-size"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--", "--frames", "3"}, "unexpected argument \"--frames\""},
    };
    for (const Case& c : cases) {
        const auto r = Parse(c.args);
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.args[0] << " gave: " << r.error;
    }
}

TEST(OptionsTest, ServerMustBeAPlainWebAddressAndTheRefusalNeverRepeatsIt) {
    for (const char* good : {"https://game.example.test", "HTTP://127.0.0.1:8080/api/", "game.example.test",
                             "127.0.0.1:8443", "https://[::1]:8443/x?y#z"}) {
        EXPECT_EQ(app::ServerProblem(good), "") << good;
    }
    struct Case {
        const char* server;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"ftp://game.example.test", "--server takes an http or https address"},
        {"file:///etc/passwd", "--server takes an http or https address"},
        {"javascript:alert(1)", "--server takes an http or https address"},
        {"https://game example.test", "--server must not hold spaces or control characters"},
        {"https://game.example.test/\r\nHost: x", "--server must not hold spaces or control characters"},
        {"https://game.example.test\t", "--server must not hold spaces or control characters"},
        {"https://player:s3cr3t-pass@game.example.test", "--server must not hold a user name or password"},
        {"player:s3cr3t-pass@game.example.test", "--server must not hold a user name or password"},
        {"https://", "--server has no host"},
        {"https:///path", "--server has no host"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::ServerProblem(c.server), c.error) << c.server;
        const auto r = Parse({"--server", c.server});
        EXPECT_FALSE(r.ok) << c.server;
        EXPECT_EQ(r.error.find("s3cr3t"), std::string::npos) << r.error;
    }
}

TEST(OptionsTest, HelpDescribesEveryFlag) {
    const std::string usage = app::Usage();
    for (const char* flag : {"--data-dir", "--server", "--frames", "--seed", "--script", "--capture", "--window",
                             "--mute", "--version", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
