/*
 * Checks which links the game may hand to the platform. The table test gives CheckUrl one string
 * at a time and compares the verdict and the scheme it found. The fixture test then sends links
 * through UrlOpener, which records every request, lists the allowed ones as opened and logs a
 * refusal by reason and scheme.
 */
#include <string>
#include <vector>

#include "engine/sdk/url_opener.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::sdk;

TEST(UrlPolicy, SchemesAllowedAndRefused) {
    struct Case {
        const char* url;
        UrlVerdict verdict;
        const char* scheme;
    };
    std::vector<Case> cases = {
        {"https://example.com/", UrlVerdict::Allowed, "https"},
        {"HTTPS://Example.com/path?q=1#top", UrlVerdict::Allowed, "https"},
        {"http://example.com", UrlVerdict::Allowed, "http"},
        {"http://user@example.com:8080/x", UrlVerdict::Allowed, "http"},
        {"mailto:help@example.com?subject=a%20b&body=c", UrlVerdict::Allowed, "mailto"},
        {"market://details?id=jp.example.app&referrer=utm_source%3D6", UrlVerdict::Allowed, "market"},
        {"twitter://post?message=%E3%81%82", UrlVerdict::Allowed, "twitter"},
        {"line://msg/text/hello", UrlVerdict::Allowed, "line"},
        {"javascript:alert(1)", UrlVerdict::SchemeNotAllowed, "javascript"},
        {"file:///etc/passwd", UrlVerdict::SchemeNotAllowed, "file"},
        {"intent://scan/#Intent;scheme=zxing;end", UrlVerdict::SchemeNotAllowed, "intent"},
        {"content://contacts/people/1", UrlVerdict::SchemeNotAllowed, "content"},
        {"tel:0312345678", UrlVerdict::SchemeNotAllowed, "tel"},
        {"data:text/html,<b>x</b>", UrlVerdict::SchemeNotAllowed, "data"},
        {"https-evil://example.com", UrlVerdict::SchemeNotAllowed, "https-evil"},
        {"example.com/page", UrlVerdict::NoScheme, ""},
        {"//example.com/page", UrlVerdict::NoScheme, ""},
        {"1http://example.com", UrlVerdict::NoScheme, ""},
        {":", UrlVerdict::NoScheme, ""},
        {"", UrlVerdict::Empty, ""},
        {"https://example.com/a b", UrlVerdict::BadCharacters, ""},
        {"https://example.com/\nSet-Cookie: x", UrlVerdict::BadCharacters, ""},
        {"https://example.com/url.txt\n", UrlVerdict::BadCharacters, ""},
        {"https:example.com", UrlVerdict::NoTarget, "https"},
        {"https://", UrlVerdict::NoTarget, "https"},
        {"https://:443/x", UrlVerdict::NoTarget, "https"},
        {"mailto:", UrlVerdict::NoTarget, "mailto"},
        {"line://", UrlVerdict::NoTarget, "line"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        UrlCheck check = CheckUrl(c.url);
        // The verdict's text is added so that a failure reads as words rather than as an enum
        // value.
        EXPECT_EQ(check.verdict, c.verdict) << UrlVerdictText(check.verdict);
        EXPECT_EQ(check.scheme, c.scheme);
    }
}

using UrlOpenerTest = testsupport::EngineTest;

TEST_F(UrlOpenerTest, RecordsAndLogsWhatItOpensAndRefusesTheRest) {
    auto& opener = UrlOpener::Current();
    EXPECT_TRUE(opener.Open("mailto:help@example.com?subject=x"));
    EXPECT_FALSE(opener.Open("javascript:steal()"));
    EXPECT_TRUE(opener.Open("market://details?id=jp.example"));
    // The refused link is counted as well, so it sits at index 1 between the two opened ones.
    ASSERT_EQ(opener.requests().size(), 3u);
    EXPECT_EQ(opener.requests()[1].verdict, UrlVerdict::SchemeNotAllowed);
    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{"mailto:help@example.com?subject=x", "market://details?id=jp.example"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OpenURL mailto:help@example.com?subject=x"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OpenURL refused (scheme not allowed, scheme \"javascript\")"));
    // Searched at every level: of a refused link the log may show the scheme but not the rest.
    EXPECT_FALSE(log.Contains("steal()"));

    // The record belongs to one engine run, so the opener is asked for again after the restart.
    RestartEngine();
    EXPECT_TRUE(UrlOpener::Current().requests().empty());
}

}  // namespace
