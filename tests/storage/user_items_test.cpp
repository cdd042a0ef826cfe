// The backup's item-counter string and star strings: what JoinUserItems writes, SetUserItems reads
// back, including the inverted flags, the whole seconds and the text position.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "storage/SaveData.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

// Starts with one empty part, so n separators give n + 1 parts and empty ones are kept: a__b gives
// a, an empty part and b. Positions therefore stay aligned with the counters.
std::vector<std::string> SplitItems(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '_')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

class UserItemsTest : public StorageTest {};

TEST_F(UserItemsTest, EveryCounterTravelsThroughTheStringAndBack) {
    auto s = Build({.catFlag = false});
    SaveData::Data& d = s.save->data;
    // A distinct value per position, so a swapped position shows.
    for (int p = 0; p < SaveData::UserItemsCount; ++p)
        if (SaveData::UserItemValue(d, p)) s.save->SetUserItems(p, 1000 + p);
    d.muteFlag = true;
    d.muteSEFlag = false;
    d.notificationFlag = true;
    d.babyNotificationFlag = false;
    d.pushNotificationFlag = true;
    // Both times have fractions that would round up, to 60 and 13; the expected 59 and 12 show
    // that they are cut.
    d.playTime = 59.9;
    d.StarterTimer = 12.7f;
    // An empty part would make std::stoi throw when the parts are read back below.
    d.incentiveParam = "";
    const std::string joined = s.save->JoinUserItems();
    const auto parts = SplitItems(joined);
    ASSERT_EQ(parts.size(), 60u) << joined;
    EXPECT_EQ(parts[10], "0") << "an empty reward text travels as 0";
    EXPECT_EQ(parts[15], "59");
    EXPECT_EQ(parts[59], "12");
    // Taken in the order the flags were set, the first three travel inverted (true, false, true
    // gives 0, 1, 0) and the last two as they are (false, true gives 0, 1).
    EXPECT_EQ((std::vector<std::string>{parts[43], parts[44], parts[45], parts[46], parts[47]}),
              (std::vector<std::string>{"0", "1", "0", "0", "1"}));
    EXPECT_EQ(parts[4], "1004");
    EXPECT_EQ(parts[58], "1058");

    SaveData::Data back;
    // A copy, needed because d refers to the live save data, which the next line resets to
    // defaults.
    const SaveData::Data original = d;
    d = back;
    for (int p = 0; p < 60; ++p) s.save->SetUserItems(p, std::stoi(parts[static_cast<std::size_t>(p)]));
    s.save->SetUserItems(60, 5);  // ignored
    s.save->SetUserItems(-1, 5);  // ignored
    for (int p = 0; p < 60; ++p)
        EXPECT_EQ(SaveData::UserItemValue(d, p), SaveData::UserItemValue(original, p)) << "position " << p;
    EXPECT_EQ(d.muteFlag, true);
    EXPECT_EQ(d.notificationFlag, true);
    EXPECT_EQ(d.babyNotificationFlag, false);
    EXPECT_DOUBLE_EQ(d.playTime, 59);
    EXPECT_FLOAT_EQ(d.StarterTimer, 12);
    EXPECT_EQ(d.incentiveParam, "0") << "position 10 is the merge's, not SetUserItems'";
    EXPECT_EQ(d.badgeNum, 0) << "the badge count is not in the string";
}

TEST_F(UserItemsTest, TheStarStringsAreOneDigitPerStage) {
    auto s = Build({.catFlag = false});
    // A stage with no stars still takes a digit, so the place in the string gives the stage. An
    // empty list gives an empty string.
    s.save->data.stageStars = {3, 1, 0, 2};
    s.save->stageStarsData.eventStage1 = {2};
    s.save->stageStarsData.difficult = {};
    EXPECT_EQ(s.save->JoinNormalStageStars(), "3102");
    EXPECT_EQ(s.save->JoinEventStageStars(), "2");
    EXPECT_EQ(s.save->JoinDifficultStageStars(), "");
}

}  // namespace
}  // namespace storagetest
