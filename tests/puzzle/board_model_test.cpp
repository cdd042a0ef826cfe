// The board's small records and list helper.
#include <vector>

#include "tests/puzzle/board_fixture.h"

namespace {

using puzzletest::BoardTest;

// Covers the board's list helper, the two small records, the reset of static state and the table
// of kind names. Each test builds what it needs and shares nothing with the others; two of them
// need no grid.
class BoardModelTest : public BoardTest {};

TEST_F(BoardModelTest, AddRangeNoContainsAddsEachNewNonNullElementOnce) {
    MakeGrid({"0123"});
    engine::Ref<Block> a = At(0, 0), b = At(1, 0), c = At(2, 0), d = At(3, 0);
    std::vector<engine::Ref<Block>> listA{a, b};
    // By the time the second c is read, the first has joined listA, so duplicates within listB are
    // dropped as well. b and a were there from the start and the nulls are skipped, which leaves c
    // and d.
    std::vector<engine::Ref<Block>> listB{c, nullptr, b, c, d, nullptr, a};
    std::vector<engine::Ref<Block>>& result = BlockManager::AddRangeNoContains(listA, listB);
    EXPECT_EQ(&result, &listA);
    ASSERT_EQ(listA.size(), 4u);
    EXPECT_EQ(listA[2].get(), c.get());
    EXPECT_EQ(listA[3].get(), d.get());

    // Any element type; values other than handles are never taken for null.
    std::vector<int> ints{0, 1};
    BlockManager::AddRangeNoContains(ints, std::vector<int>{2, 0, 2, 3});
    EXPECT_EQ(ints, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BoardModelTest, RecordsKeepTheirArguments) {
    MakeGrid({"01"});
    BlockManager::DoorBlock door(At(1, 0), 3);
    EXPECT_EQ(door.block.get(), At(1, 0));
    EXPECT_EQ(door.refNum, 3);
    BlockManager::LineBlock line(At(0, 0), true, 2);
    EXPECT_EQ(line.block.get(), At(0, 0));
    EXPECT_TRUE(line.moveX);
    EXPECT_EQ(line.move, 2);
}

TEST_F(BoardModelTest, StaticStateStartsAfreshWithEachRun) {
    // Both values are moved off their defaults first, otherwise the checks after the restart would
    // prove nothing.
    BlockManager::startCreateBlocks.push_back(BlockManager::Type::Bomb);
    BlockManager::EventStageWidth = 12;
    RestartEngine();
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    EXPECT_EQ(BlockManager::EventStageWidth, 9);
    EXPECT_EQ(BlockManager::EventStageHeight, 9);
}

TEST_F(BoardModelTest, KindNamesRoundTrip) {
    const auto& names = BlockManager::TypeNames();
    // The loop includes Total itself, so that end marker needs a name that parses back too.
    for (int k = 0; k <= static_cast<int>(BlockManager::Type::Total); ++k) {
        auto t = static_cast<BlockManager::Type>(k);
        EXPECT_EQ(names.Parse(names.Name(t)), t) << k;
    }
    EXPECT_EQ(names.Parse("CrossRelease"), BlockManager::Type::CrossRelease);
}

}  // namespace
