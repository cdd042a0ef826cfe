// The reward digits of the server notices: read and marked from the right end of the record's text.
#include <optional>
#include <string>

#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

class IncentiveParamTest : public StorageTest {
protected:
    void SetUp() override { s = Build({.withSave = true}); }
    // Refers into s, so it is valid only after SetUp has built the storage with a save.
    SaveData& save() { return *s.save; }
    Storage s;
};

struct ReadCase {
    std::optional<std::string> param;
    int i;
    bool taken;
};

// Position 0 is the last character: "101" has '1' at 0 and 2, and '0' at 1. Positions beyond the
// text count as not taken, and negative ones as taken even when there is no text.
TEST_F(IncentiveParamTest, ReadsThePositionFromTheRight) {
    const ReadCase cases[] = {
        {"0", -1, true},  // notice id 0: counts as taken
        {"", -1, true},           {"0", 0, false},          {"1", 0, true},    {"101", 0, true},
        {"101", 1, false},        {"101", 2, true},         {"101", 3, false}, {"", 0, false},
        {std::nullopt, 0, false}, {std::nullopt, -5, true}, {"x1", 1, false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.param.value_or("<none>") + " @" + std::to_string(c.i));
        save().data.incentiveParam = c.param;
        EXPECT_EQ(save().IsIncentiveParam(c.i), c.taken);
    }
}

TEST_F(IncentiveParamTest, MarkingWidensWithZerosAndKeepsTheOtherDigits) {
    EXPECT_EQ(save().data.incentiveParam, "0");  // a new record
    // "0" is first widened to three digits, then the third from the right is set, giving "100".
    save().SetIncentiveParam(2);
    EXPECT_EQ(save().data.incentiveParam, "100");
    save().SetIncentiveParam(0);
    EXPECT_EQ(save().data.incentiveParam, "101");
    save().SetIncentiveParam(0);
    EXPECT_EQ(save().data.incentiveParam, "101");
    // A negative position already counts as taken, so marking it changes nothing.
    save().SetIncentiveParam(-1);
    EXPECT_EQ(save().data.incentiveParam, "101");
    save().SetIncentiveParam(4);
    EXPECT_EQ(save().data.incentiveParam, "10101");
    EXPECT_TRUE(save().IsIncentiveParam(4));

    // No text works like an empty one: two digits are made and the left one set.
    save().data.incentiveParam = std::nullopt;
    save().SetIncentiveParam(1);
    EXPECT_EQ(save().data.incentiveParam, "10");
    save().data.incentiveParam = "x0y";  // a damaged text keeps what it held
    save().SetIncentiveParam(1);
    EXPECT_EQ(save().data.incentiveParam, "x1y");

    // Stored with the record.
    ASSERT_TRUE(save().Save());
    // Read back through the ORM, so the check covers the stored row and not just the object in
    // memory.
    EXPECT_EQ(s.orm->GetDataStr(static_cast<int>(SaveData::tbl_data_str_index::incentiveParam)).Data, "x1y");
}

TEST(SaveDataHasString, NeedsTextLongerThanTheIndex) {
    EXPECT_FALSE(SaveData::HasString("", 0));
    // A bare length comparison would accept this, as 0 > -1. Empty text is refused whatever the
    // index.
    EXPECT_FALSE(SaveData::HasString("", -1));
    EXPECT_TRUE(SaveData::HasString("ab", -1));
    EXPECT_TRUE(SaveData::HasString("ab", 1));
    EXPECT_FALSE(SaveData::HasString("ab", 2));
}

}  // namespace
}  // namespace storagetest
