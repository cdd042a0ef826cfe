// The ad table deciding the title's ad placements in whole runs: a first start draws them from the
// built-in table and stores the server's; the next start draws them from the stored one, which
// switches the dog icon off and gives the other a web link, opened by a tap.
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"

namespace {

constexpr const char* kAdIcon = "\"UI Root/AdIcon\"";
constexpr const char* kCatAdIcon = "\"UI Root/CatAdIcon\"";
constexpr const char* kLink = "https://ads.example/title";

// Row 4 (the title's icon) always draws slot 2 with a web link; row 23 (the title's dog icon) is off.
const char* const kTable = R"({"list":[{"id":4,"active":1,"state02":100,"string01":"https://ads.example/title"},)"
                           R"({"id":23,"active":0,"state04":100}],"status":true,"eof":true})";

TEST(ScenarioTest, TheAdTableDecidesTheTitlesPlacementsAndATapOpensTheRowsLink) {
    scenarios::Runner runner;
    scenarios::Scenario first{.name = "ad_placement_first", .frames = 60, .listingFrames = {60}};
    first.replies = {{"/ad/loadAdTable", kTable}};
    const auto before = runner.Run(first);
    scenarios::Runner::ExpectRecorded(before);
    const std::string& built = before.listings.at(60);
    EXPECT_NE(built.find(kAdIcon), std::string::npos) << "the built-in table shows both\n" << built;
    EXPECT_NE(built.find(kCatAdIcon), std::string::npos) << built;

    scenarios::Scenario next{
        .name = "ad_placement_stored", .script = "title_ad_icon.play", .frames = 90, .listingFrames = {30}};
    next.replies = first.replies;
    const auto after = runner.Run(next);
    scenarios::Runner::ExpectRecorded(after);
    const std::string& stored = after.listings.at(30);
    EXPECT_NE(stored.find(kAdIcon), std::string::npos) << stored;
    EXPECT_EQ(stored.find(kCatAdIcon), std::string::npos) << "its row is off in the stored table\n" << stored;
    EXPECT_NE(after.log.find(std::string("OpenURL ") + kLink), std::string::npos) << after.log;
}

}  // namespace
