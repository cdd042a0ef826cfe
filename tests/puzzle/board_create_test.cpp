// Board creation from a stage record: every layout code, the geometry, colouring without runs,
// tutorial colours, the endless board, the items taken into the stage, the repeated start-up
// build, and bad stage data.
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "foundation/core/Debug.h"
#include "stage/StageModeManager.h"
#include "stage_tables/WeekdayEventStageData.h"
#include "storage/SaveData.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Code = BlockManager::LayoutCode;
using Gimmick = BlockManager::LayoutCode::Gimmick;
using puzzletest::BoardTest;
using puzzletest::kPitch;

// Block keeps its type as a plain int while the tables below use the enum, so each comparison goes
// through this cast.
constexpr int T(Type t) { return static_cast<int>(t); }

// The objective counters a build sets, compared as a whole.
struct Counters {
    // Initialisers below name these fields with designators, which C++ accepts only in declaration
    // order: {.enemy = 1, .boss = true} compiles because enemy stands before boss. Reordering the
    // fields breaks those tables. A field left out of an initialiser stays 0 or false, so it also
    // states that the counter must not move.
    int plate = 0;
    int clearA = 0, clearB = 0, clearC = 0;  // totals; the on-board counts are checked equal
    int clearExist = 0;
    int enemy = 0;
    int flowerNeed = 0;
    int flowerCurrent = 0;
    int ribbon = 0;
    int loopPlate = 0;
    bool boss = false;
    // Returns references into this object, so the tuple must not outlive it. Equality rests on
    // this list alone: a counter added to the struct but not here would be read from the board and
    // then ignored by the comparison.
    auto Tie() const {
        return std::tie(plate, clearA, clearB, clearC, clearExist, enemy, flowerNeed, flowerCurrent, ribbon, loopPlate,
                        boss);
    }
    bool operator==(const Counters& o) const { return Tie() == o.Tie(); }
};
// gtest prints values through this operator when a comparison fails. Pairs read as current/needed,
// so a planted seed shows as "flower 0/1".
std::ostream& operator<<(std::ostream& os, const Counters& c) {
    return os << "{plate " << c.plate << " clear " << c.clearA << "/" << c.clearB << "/" << c.clearC << " exist "
              << c.clearExist << " enemy " << c.enemy << " flower " << c.flowerCurrent << "/" << c.flowerNeed
              << " ribbon " << c.ribbon << " loop " << c.loopPlate << " boss " << c.boss << "}";
}

class BoardCreateTest : public BoardTest {
protected:
    // gtest builds a new fixture object for each test, so the flag is set again before every test
    // body, whatever an earlier test did to it.
    BoardCreateTest() { Debug::SetIsDebugBuild(true); }

    // Takes a snapshot by value. A test can therefore keep one, rebuild the board and compare the
    // two, as the second-build test does.
    Counters Read() const {
        Counters c;
        c.plate = board->plateTotal;
        c.clearA = board->clearBlockATotal;
        c.clearB = board->clearBlockBTotal;
        c.clearC = board->clearBlockCTotal;
        c.clearExist = board->clearBlockExist;
        c.enemy = board->enemyTotal;
        c.flowerNeed = board->flowerNeed;
        c.flowerCurrent = board->flowerCurrent;
        c.ribbon = board->ribbonTotal;
        c.loopPlate = board->loopPlateTotal;
        c.boss = board->bossFlag;
        return c;
    }

    // The first run of three equal colours among cells of colour kinds, or "" when there is none.
    std::string FindRun() {
        // The grid is stored row first: dimension 0 is the height, and blocks takes (y, x),
        // whereas At takes (x, y). Swapping the two goes unnoticed on square boards and fails on
        // others.
        const int h = board->blocks.GetLength(0);
        const int w = board->blocks.GetLength(1);
        auto colorOf = [&](int x, int y) {
            // Callers below probe up to two cells past the right and bottom edges. This check must
            // come before At so that those probes yield a colour that matches nothing.
            if (!board->blocks.Contains(y, x)) return -100;
            Block* b = At(x, y);
            const BlockAttribute* a = b->attribute();
            // A cell whose kind has fewer than four sprites has no colour that can join a run, so
            // it gets a negative number of its own. On a board 9 wide, cell (2, 1) gives -100 - 2
            // - 9 = -111, and no two such cells are equal.
            return a && a->spriteNames.size() >= 4 ? b->blockColor : -100 - x - y * w;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int c = colorOf(x, y);
                // Negative values mark cells without a usable colour. Skipping them here keeps
                // them from starting a run, and because they differ from every colour of 0 or more
                // they cannot continue one either.
                if (c < 0) continue;
                // Looking right and down from each cell is enough: a run to the left or above was
                // already found from its first cell. A run of four is reported once, at its start.
                if (colorOf(x + 1, y) == c && colorOf(x + 2, y) == c)
                    return "row " + std::to_string(y) + " from column " + std::to_string(x);
                if (colorOf(x, y + 1) == c && colorOf(x, y + 2) == c)
                    return "column " + std::to_string(x) + " from row " + std::to_string(y);
            }
        return "";
    }

    // Checks the size first, then that each cell holds a block, and last that no spare objects
    // exist. Tests wrap it in ASSERT_TRUE because they dereference cells right afterwards.
    bool Standing(int w, int h) {
        if (board->blocks.GetLength(0) != h || board->blocks.GetLength(1) != w) return false;
        for (const engine::Ref<Block>& b : board->blocks)
            if (!b) return false;
        // The hidden template block is counted along with the cells, hence the extra one: a board
        // of 3 by 2 must give 7. A higher number means that a rebuild left old blocks behind.
        return BlockObjectCount() == w * h + 1;
    }
};

// ---- Layout codes.

struct CodeCase {
    // Not explicit, and the kind and plate have defaults, so C("0") alone describes a plain cell
    // without plate, lock or counters.
    CodeCase(const char* code_, Type kind_ = Type::Normal, int plate_ = 0) : code(code_), kind(kind_), plate(plate_) {}
    // The comma operator assigns first and then yields the object, so the setters can be chained.
    // They return a reference to a temporary, which is sound in the table because each chain is
    // copied before its full expression ends.
    CodeCase& Color(int c) { return color = c, *this; }
    CodeCase& Reborn() { return reborn = true, *this; }
    CodeCase& Loop() { return loop = true, *this; }
    CodeCase& Lock2(int vertical) { return lock2 = vertical, *this; }
    CodeCase& With(Counters c) { return counters = c, *this; }

    const char* code;
    Type kind;
    int plate;
    int color = -1;  // −1: any colour
    bool reborn = false;
    bool loop = false;
    // −1 means no such lock at all, which is why the test compares lock2 >= 0 with the flag before
    // it looks at the direction.
    int lock2 = -1;  // 1 vertical swaps only, 0 horizontal only
    // Starts at zero throughout, so a case without With() asserts that its code raises no
    // objective counter.
    Counters counters;
};
std::ostream& operator<<(std::ostream& os, const CodeCase& c) { return os << "code \"" << c.code << "\""; }

// BoardCreateTest already brings the gtest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LayoutCodeTest : public BoardCreateTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LayoutCodeTest, DecodesToItsKindPlateColourLockAndCounters) {
    const CodeCase& c = GetParam();
    // One row of one character gives a board of one cell, so every counter read afterwards comes
    // from this code alone.
    BuildLayout({c.code});
    ASSERT_TRUE(Standing(1, 1));
    Block* b = At(0, 0);
    // The message turns the type found into its name, because the two integers alone say little
    // when a kind is wrong.
    EXPECT_EQ(b->type, T(c.kind)) << BlockManager::TypeNames().Name(static_cast<Type>(b->type));
    EXPECT_EQ(b->plateLife, c.plate);
    // Most kinds take a random colour from the stage, so the colour is compared only where the
    // code itself fixes it, as "a", "b" and "c" do with 0, 1 and 2.
    if (c.color >= 0) {
        EXPECT_EQ(b->blockColor, c.color);
    }
    EXPECT_EQ(b->rebornLockFlag, c.reborn);
    // A reborn code starts with a full count of 3. As long as it is full, the cell can neither be
    // swapped nor fall, as the next two checks show.
    EXPECT_EQ(b->RebornCount(), c.reborn ? 3 : 0);
    EXPECT_EQ(b->swapPossibleCustom, !c.reborn) << "a full reborn lock holds the cell";
    EXPECT_EQ(b->fallFlagCustom, !c.reborn);
    EXPECT_EQ(b->loopPlateFlag, c.loop);
    EXPECT_EQ(board->loopPlateExist, c.loop);
    EXPECT_EQ(b->lock2Flag(), c.lock2 >= 0);
    // The direction means something only on a cell that has the lock, so it is left unchecked for
    // the others.
    if (c.lock2 >= 0) {
        EXPECT_EQ(b->lock2IsXFlag(), c.lock2 == 1);
    }
    EXPECT_EQ(Read(), c.counters);
    // The on-board counts can equal the totals here because the stage record adds no dog food of
    // its own. When it does, the two differ, as RecordFieldsSetTheColoursAndObjectives shows.
    EXPECT_EQ(board->clearBlockAExist, c.counters.clearA) << "dog food counts as laid and as on the board";
    EXPECT_EQ(board->clearBlockBExist, c.counters.clearB);
    EXPECT_EQ(board->clearBlockCExist, c.counters.clearC);
    // The search is for part of a message, so any error that mentions the layout fails the case.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout")) << "a known code";
}

Counters Plate() { return {.plate = 1}; }
Counters Enemy() { return {.enemy = 1}; }
// A boss counts as an enemy as well as raising the flag. Leaving the enemy out would make the "o"
// and "p" cases fail.
Counters Boss() { return {.enemy = 1, .boss = true}; }

using C = CodeCase;
// Some rows are easy to misread. The loop codes 回, 堅, 鎖 and 障 have a plate life of 1 but raise
// loopPlate, not plate. The coloured bosses "s" to "w" count as enemies without raising the boss
// flag. 岩 is the stone of 石 with a plate under it. Every flower stage raises the need by one, and
// 花 is also counted as already in bloom. A plate of life 2 still counts as one plate.
INSTANTIATE_TEST_SUITE_P(
    Codes, LayoutCodeTest,
    ::testing::Values(
        C("0"), C("1", Type::Normal, 1).With(Plate()), C("2", Type::Normal, 2).With(Plate()), C("3", Type::Hinder),
        C("4", Type::Hinder, 1).With(Plate()), C("5", Type::Hinder, 2).With(Plate()), C("6", Type::Lock),
        C("7", Type::Lock, 1).With(Plate()), C("8", Type::Lock, 2).With(Plate()), C("d", Type::Hinder2),
        C("e", Type::Hinder2, 1).With(Plate()), C("f", Type::Hinder2, 2).With(Plate()), C(" ", Type::Empty),
        C("!", Type::RestTouchTimeBomb3), C("#", Type::RestTouchTimeBomb5), C("$", Type::RestTouchTimeBomb7),
        C("%", Type::EatCreateBlock), C("&", Type::RandomRelease), C("*", Type::Hide), C("=").Reborn(),
        C("(", Type::Normal, 1).Reborn().With(Plate()), C("[", Type::Normal, 2).Reborn().With(Plate()),
        C("a", Type::Clear).Color(0).With({.clearA = 1, .clearExist = 1}),
        C("b", Type::Clear).Color(1).With({.clearB = 1, .clearExist = 1}),
        C("c", Type::Clear).Color(2).With({.clearC = 1, .clearExist = 1}), C("g", Type::Wall),
        C("h", Type::SameColorReleaseBox), C("i", Type::Enemy1).With(Enemy()), C("j", Type::RandomBox),
        C("k", Type::Slow), C("l", Type::SpecialBlockToHinder), C("m", Type::AutoColorChangeBlock),
        C("n", Type::Enemy2).With(Enemy()), C("o", Type::Enemy1_Boss).With(Boss()),
        C("p", Type::Enemy2_Boss).With(Boss()), C("q", Type::ColorEnemy).With(Enemy()),
        C("r", Type::ColorEnemy2).With(Enemy()), C("s", Type::ColorEnemyBoss1).With(Enemy()),
        C("t", Type::ColorEnemyBoss2).With(Enemy()), C("u", Type::ColorEnemyBoss3).With(Enemy()),
        C("v", Type::ColorEnemyBoss4).With(Enemy()), C("w", Type::ColorEnemyBoss5).With(Enemy()), C("x").Lock2(1),
        C("y").Lock2(0), C("z", Type::EatBlock), C("扉", Type::LockDoor), C("鍵", Type::LockDoorKey),
        C("石", Type::Stone), C("岩", Type::Stone, 1).With(Plate()),
        C("回", Type::Normal, 1).Loop().With({.loopPlate = 1}), C("堅", Type::Hinder2, 1).Loop().With({.loopPlate = 1}),
        C("鎖", Type::Lock, 1).Loop().With({.loopPlate = 1}), C("障", Type::Hinder, 1).Loop().With({.loopPlate = 1}),
        C("り", Type::Ribbon1).With({.ribbon = 1}), C("リ", Type::Ribbon2).With({.ribbon = 1}),
        C("種", Type::Seed).With({.flowerNeed = 1}), C("色", Type::Seed).With({.flowerNeed = 1}),
        C("芽", Type::Sprout).With({.flowerNeed = 1}),
        C("花", Type::Flower).With({.flowerNeed = 1, .flowerCurrent = 1})));

// Conveyors, black holes and lock doors: what each code asks of its concern; the cell itself
// stays a plain block.
struct GimmickCase {
    const char* code;
    // Holds the whole expected table entry. Fields that a helper below doesn't set keep the
    // defaults of LayoutCode and are compared too, so a conveyor code that also asked for holes
    // would fail.
    Code expected;
};
std::ostream& operator<<(std::ostream& os, const GimmickCase& c) { return os << "code \"" << c.code << "\""; }

// moveX picks the axis and the sign of move the direction: ← is (true, 1) and → is (true, -1), ↑
// is (false, 1) and ↓ is (false, -1).
Code Line(bool moveX, int move) {
    Code c;
    c.gimmick = Gimmick::LineConveyor;
    c.moveX = moveX;
    c.move = move;
    return c;
}
// Shares the axis and step of a line and replaces only the concern, so the two conveyors differ in
// the gimmick field.
Code Ring(bool moveX, int move) {
    Code c = Line(moveX, move);
    c.gimmick = Gimmick::RingConveyor;
    return c;
}
Code Hole(int holes, Type kind, const char* sprite) {
    Code c;
    c.gimmick = Gimmick::BlackHole;
    c.holes = holes;
    c.holeKind = kind;
    c.spriteName = sprite;
    return c;
}
// Key doors pass a needScore of 0. The two score doors in the table carry the score they ask for.
Code Door(int needScore, LockDoor::LockType lockType, LockDoor::FieldType fieldType) {
    Code c;
    c.gimmick = Gimmick::LockDoor;
    c.needScore = needScore;
    c.lockType = lockType;
    c.fieldType = fieldType;
    return c;
}

class GimmickCodeTest : public BoardCreateTest, public ::testing::WithParamInterface<GimmickCase> {};

TEST_P(GimmickCodeTest, AsksItsConcernAndLeavesThePlainCell) {
    const GimmickCase& c = GetParam();
    // The lookup works on whole code points, so the UTF-8 text has to be decoded first. An arrow
    // is three bytes in the source but one entry here.
    std::u32string cells = BlockManager::DecodeLayout(c.code);
    // Must stop the test on failure, since cells[0] is read next. The same holds for the null
    // check on the table entry.
    ASSERT_EQ(cells.size(), 1u) << "one character, one cell";
    const Code* code = BlockManager::FindLayoutCode(cells[0]);
    ASSERT_NE(code, nullptr);
    const Code& e = c.expected;
    // Compared field by field and not as a whole, so that a failure names the field that is off.
    EXPECT_EQ(code->gimmick, e.gimmick);
    EXPECT_EQ(code->moveX, e.moveX);
    EXPECT_EQ(code->move, e.move);
    EXPECT_EQ(code->holes, e.holes);
    EXPECT_EQ(code->holeKind, e.holeKind);
    EXPECT_EQ(code->spriteName, e.spriteName);
    EXPECT_EQ(code->needScore, e.needScore);
    EXPECT_EQ(code->lockType, e.lockType);
    EXPECT_EQ(code->fieldType, e.fieldType);
    // −1 means that the code says nothing about the kind or the plate. That is why the cell built
    // below stays Normal with a plate life of 0.
    EXPECT_EQ(code->kind, -1);
    EXPECT_EQ(code->plate, -1);

    BuildLayout({c.code});
    ASSERT_TRUE(Standing(1, 1));
    EXPECT_EQ(At(0, 0)->type, T(Type::Normal));
    EXPECT_EQ(At(0, 0)->plateLife, 0);
    // Default counters are all zero: the gimmicks belong to other parts of the board and must not
    // raise an objective.
    EXPECT_EQ(Read(), Counters{});
}

using LockType = LockDoor::LockType;
using FieldType = LockDoor::FieldType;
// The black hole digits don't simply count up. ① to ⑤ are one to five holes, but the kind changes
// from EatBlock to Normal at ③, ⑥ starts again at one hole for Hinder, and ⑧ has two holes like ⑦
// with a different kind. Doors differ in lock and field shape, and すand ス also in the score.
INSTANTIATE_TEST_SUITE_P(Codes, GimmickCodeTest,
                         ::testing::Values(GimmickCase{"←", Line(true, 1)}, GimmickCase{"↑", Line(false, 1)},
                                           GimmickCase{"→", Line(true, -1)}, GimmickCase{"↓", Line(false, -1)},
                                           GimmickCase{"■", Ring(true, 1)}, GimmickCase{"□", Ring(false, 1)},
                                           GimmickCase{"◆", Ring(true, 2)}, GimmickCase{"◇", Ring(false, 2)},
                                           GimmickCase{"▲", Ring(true, 3)}, GimmickCase{"△", Ring(false, 3)},
                                           GimmickCase{"▼", Ring(true, 4)}, GimmickCase{"▽", Ring(false, 4)},
                                           GimmickCase{"①", Hole(1, Type::EatBlock, "block_33_2")},
                                           GimmickCase{"②", Hole(2, Type::EatBlock, "block_33_2")},
                                           GimmickCase{"③", Hole(3, Type::Normal, "block_33_1")},
                                           GimmickCase{"④", Hole(4, Type::Normal, "block_33_1")},
                                           GimmickCase{"⑤", Hole(5, Type::Normal, "block_33_1")},
                                           GimmickCase{"⑥", Hole(1, Type::Hinder, "block_33_4")},
                                           GimmickCase{"⑦", Hole(2, Type::Hinder, "block_33_4")},
                                           GimmickCase{"⑧", Hole(2, Type::RestTouchTimeBomb5, "block_33_3")},
                                           GimmickCase{"く", Door(0, LockType::Key, FieldType::Cross4)},
                                           GimmickCase{"し", Door(0, LockType::Key, FieldType::Square2)},
                                           GimmickCase{"す", Door(3000, LockType::Score, FieldType::Square2)},
                                           GimmickCase{"ク", Door(0, LockType::Key, FieldType::Cross3)},
                                           GimmickCase{"シ", Door(0, LockType::Key, FieldType::Square3)},
                                           GimmickCase{"ス", Door(1500, LockType::Score, FieldType::Cross4)}));

TEST_F(BoardCreateTest, ColourSeedDrawsItsColourAndMarksTheFlowerBox) {
    // The board reports a coloured seed to the stage object, so the test supplies one with a
    // flower sprite whose name can be read back.
    engine::GameObject* flow = engine::GameObject::Create("Stage", root);
    auto* stage = flow->AddComponent<StageModeManager>();
    stage->flowerSprite = engine::GameObject::Create("FlowerBox", flow)->AddComponent<engine::ui::Sprite>();
    board->stageModeManager = stage;
    BuildLayout({"色色色"}, {}, 4);
    // With 4 colours the board's colours are 0 to 3, and the stored value is one higher, hence 1
    // to 4. The draw is random, so only the range is checked.
    for (int x = 0; x < 3; ++x) {
        EXPECT_GE(At(x, 0)->colorFlower, 1);
        EXPECT_LE(At(x, 0)->colorFlower, 4) << "a colour of the stage, plus one";
    }
    EXPECT_TRUE(stage->ColorFlower);
    EXPECT_EQ(stage->flowerSprite->spriteName(), "flower_box_3");
    EXPECT_EQ(board->flowerNeed, 3);
}

TEST_F(BoardCreateTest, LayoutIsReadCharacterByCharacter) {
    // Three-byte codes beside one-byte ones: the cells after them stay in place.
    BuildLayout({"種k石", "0扉g"});
    ASSERT_TRUE(Standing(3, 2));
    // Indexed [y][x] to look like the layout. The first row is 3 + 1 + 3 = 7 bytes but three
    // cells; a reader that stepped by bytes would misplace everything after the first character.
    const std::vector<std::vector<Type>> kinds = {{Type::Seed, Type::Slow, Type::Stone},
                                                  {Type::Normal, Type::LockDoor, Type::Wall}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(At(x, y)->type, T(kinds[y][x])) << x << "," << y;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout"));
}

TEST_F(BoardCreateTest, DecoderTakesWellFormedCharactersAndOneCellPerIllFormedSequence) {
    struct Case {
        std::string text;
        std::u32string cells;
        int invalid;
    };
    // Each replacement character takes up one cell, so the number of them decides where later
    // cells land. A valid start that breaks off (E7 9F) gives one. Bytes that can't begin or
    // continue a character count singly: C0 B0 gives two, the surrogate three and F4 90 80 80
    // four. After a bad byte, decoding goes on with the next one, so the "k" survives.
    const std::vector<Case> cases = {
        {"0g ", U"0g ", 0},
        {"①鍵x", U"①鍵x", 0},
        {"\xE7\x9F", U"\uFFFD", 1},                            // a character cut short
        {"\xC0\xB0", U"\uFFFD\uFFFD", 2},                      // overlong "0"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", 3},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", 4},  // past U+10FFFF
        {"\x80k", U"\uFFFDk", 1},
        {"\xF0\x9F\x98\x80", U"\U0001F600", 0},  // outside the 16-bit range: still one cell
        {"", U"", 0},
    };
    for (const Case& c : cases) {
        // Starts at −1 so that an expected 0 proves the decoder wrote the count.
        int invalid = -1;
        EXPECT_EQ(BlockManager::DecodeLayout(c.text, &invalid), c.cells) << c.text;
        EXPECT_EQ(invalid, c.invalid) << c.text;
    }
}

// ---- Geometry.

TEST_F(BoardCreateTest, CellsAreCentredNamedAndCheckered) {
    BuildLayout({"000", "000"});
    ASSERT_TRUE(Standing(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Block* b = At(x, y);
            // The name has the row first, the reverse of At(x, y): the block at x 2, y 1 is
            // "Block1_2".
            EXPECT_EQ(b->gameObject()->name, "Block" + std::to_string(y) + "_" + std::to_string(x));
            EXPECT_EQ(b->gameObject()->parent(), cells) << "beside the template";
            // The middle of the board is the origin, so the offset is the index minus half of
            // (size - 1): 1 for three columns, 0.5 for two rows. Rows go downwards while y goes
            // up, hence the minus. Cell (2, 0) lies at (kPitch, 0.5 * kPitch).
            EXPECT_EQ(b->transform().localPosition,
                      engine::Vector3(kPitch * static_cast<float>(x - 1), -kPitch * (static_cast<float>(y) - 0.5f), 0));
            EXPECT_EQ(b->indexX, x);
            EXPECT_EQ(b->indexY, y);
            EXPECT_TRUE(b->gameObject()->activeSelf());
            auto* square =
                b->background->transform().Find("Background")->gameObject()->GetComponent<engine::ui::Sprite>();
            // The parity of x + y alternates along rows and columns, so side-by-side cells always
            // differ: (0, 0) gets bg_block, (1, 0) and (0, 1) get bg_block_2.
            EXPECT_EQ(square->spriteName(), (x + y) % 2 == 0 ? "bg_block" : "bg_block_2") << x << "," << y;
        }
    EXPECT_FALSE(board->blockBase->gameObject()->activeSelf()) << "the template is hidden";
}

// ---- Colouring.

TEST_F(BoardCreateTest, NoRunOnAnyBoardOverManySeeds) {
    // All layouts here are 9 wide and 11 high, the size passed to BuildOnly below. This one breaks
    // up the rows and columns with blocking kinds, walls, an enemy and an empty cell, to check
    // that runs are still avoided around them.
    const std::vector<std::string> obstacles = {"000000000", "030000d00", "000060000", "00g000000",
                                                "010002000", "000000000", "0n0000030", "000 00000",
                                                "006000300", "000000000", "020000010"};
    // Coloured enemies and bosses of fixed colour (r 3, s 1, t 2, u 0, v 4), with free cells on
    // every side: the cells before them must not line up with the colour they will take.
    const std::vector<std::string> fixedColours = {"00s000t00", "000000000", "0000u0000", "00v000r00",
                                                   "000000000", "s000t000u", "000000000", "00r0s0000",
                                                   "000000v00", "0t0000000", "0000u000s"};
    const std::vector<std::string> plain(11, "000000000");
    // Three colours is the tight case: a pair to the left and a pair above can rule out two, which
    // leaves a single choice. Five gives the random draw more freedom.
    for (int colors : {3, 5})
        for (const auto* layout : {&plain, &obstacles, &fixedColours})
            for (uint64_t seed = 1; seed <= 60; ++seed) {
                // Seeding before each board makes it repeatable, so the seed printed on failure
                // brings the same colours back.
                engine::Random::InitState(seed);
                BuildOnly(StageRecord(*layout, colors), 9, 11);
                // Checked once after creation and again after Init, since both steps deal colours
                // and either could make a run.
                ASSERT_EQ(FindRun(), "") << "seed " << seed << ", " << colors << " colours";
                board->Init();  // the stage flow's build re-colours
                ASSERT_EQ(FindRun(), "") << "rebuilt, seed " << seed << ", " << colors << " colours";
                for (const engine::Ref<Block>& b : board->blocks) {
                    // A kind with a fixed colour may lie outside the stage's range: "v" is colour
                    // 4 even on a board of 3 colours, so the limit below can't apply to it.
                    if (b->attribute()->onlyColor != -1) continue;  // its own colour, dealt or not
                    ASSERT_LT(b->blockColor, colors) << "seed " << seed;
                }
            }
}

TEST_F(BoardCreateTest, TutorialColoursAndSpecialStartsOnEveryBuild) {
    // An entry holds the stage number, one value per cell from left to right and top to bottom,
    // and the colours that follow. With 4 colours, values 0 to 3 are plain blocks, while 7, 8, 10
    // and 11 also choose a special kind: 7 gives a LineYRelease of colour 0, 11 a Bomb of colour
    // 2. 9 stays a plain block with colour 9.
    StageData::tutorialStageData = {{1, {0, 1, 2, 7, 8, 9, 10, 11, 3}, {9, 1, 0}}};
    BuildLayout({"000", "000", "000"}, {}, 4);
    const std::vector<std::pair<Type, int>> expected = {
        {Type::Normal, 0},           {Type::Normal, 1},       {Type::Normal, 2},
        {Type::LineYRelease, 0},     {Type::LineXRelease, 1}, {Type::Normal, 9},
        {Type::SameColorRelease, 0}, {Type::Bomb, 2},         {Type::Normal, 3}};
    auto check = [&](const char* when) {
        for (int i = 0; i < 9; ++i) {
            // Cell numbers run along the rows, three to a row, so i = 5 is column 2, row 1.
            Block* b = At(i % 3, i / 3);
            EXPECT_EQ(b->type, T(expected[static_cast<size_t>(i)].first)) << when << " cell " << i;
            EXPECT_EQ(b->blockColor, expected[static_cast<size_t>(i)].second) << when << " cell " << i;
        }
    };
    check("first build");
    // This is the position of the entry in the table, not the stage number: stage 1 is entry 0.
    EXPECT_EQ(board->tutorialIndex, 0);
    EXPECT_EQ(board->tutorialNextColor, (std::vector<int>{9, 1, 0}));
    board->tutorialNextColor[0] = 4;  // the refill marks its copy
    // The board must work on its own list. If it shared the static one, the mark written above
    // would change the colours of every later start of this stage.
    EXPECT_EQ(StageData::tutorialStageData[0].NextColor[0], 9);

    // Tutorial colours are not random, so a rebuild has to give exactly the same kinds and
    // colours, special blocks included.
    board->Init();
    check("second build");
    EXPECT_EQ(At(2, 1)->blockColor, 9) << "colour 9 survives the move test's trial swaps";
}

TEST_F(BoardCreateTest, BuildGathersTheReachCellsOfPairsAndGaps) {
    // Tutorial colours fix the board, so the cells offered are known:
    //   1 1 0 2
    //   2 0 2 0
    //   0 2 1 1
    StageData::tutorialStageData = {{1, {1, 1, 0, 2, 2, 0, 2, 0, 0, 2, 1, 1}, {}}};
    // Cells are made row by row, and only existing ones can be offered. When the 2 _ 2 of row 1 is
    // found, its gap (1, 1) can be closed from (1, 0) above, but (1, 2) below isn't there yet. For
    // the pair at the right of row 2 the hole is (1, 2), reached from (0, 2) and (1, 1).
    BuildOnly(StageRecord({"0000", "0000", "0000"}, 3), 4, 3);
    // The two lists run in parallel: entry i of the colours is the colour wanted at block i.
    // Joining them as (x, y, colour) also pins down the order of the offers.
    auto reach = [&] {
        std::vector<std::tuple<int, int, int>> cells;
        for (size_t i = 0; i < board->reachBlockList.size(); ++i)
            cells.emplace_back(board->reachBlockList[i]->indexX, board->reachBlockList[i]->indexY,
                               board->reachColorList[i]);
        return cells;
    };
    using R = std::vector<std::tuple<int, int, int>>;
    // The gaps 2 _ 2 and 0 _ 0 of row 1 are closed from above; the pair 1 1 of row 2 from the
    // left or from above its left end. Cells not yet made are never offered.
    EXPECT_EQ(reach(), (R{{1, 0, 2}, {2, 0, 0}, {0, 2, 1}, {1, 1, 1}}));

    board->Init();  // every cell exists now: row 0's pair is offered its right side too
    // The pair 1 1 of row 0 now comes first. Its hole is (2, 0), and it can be filled from (3, 0)
    // on the right or (2, 1) below, both of which were missing when row 0 was first dealt.
    R again = reach();
    // Guards the next line, which builds a list from the first two entries and needs both to
    // exist.
    ASSERT_GE(again.size(), 2u);
    EXPECT_EQ(R(again.begin(), again.begin() + 2), (R{{3, 0, 1}, {2, 1, 1}}));
    // Searched for anywhere in the list, because only the first two places are fixed by this test.
    EXPECT_NE(std::find(again.begin(), again.end(), std::tuple{1, 2, 2}), again.end()) << "below the gap of row 1";
}

TEST_F(BoardCreateTest, NoTutorialColoursOutsideRecordedNormalPlay) {
    // If this table were used, all nine cells would have colour 3 and FindRun would report row 0
    // at once, which makes the last check below a real one.
    StageData::tutorialStageData = {{1, std::vector<int>(9, 3), {}}};
    StageData::NotUpdateFlag = true;  // the old-map event and difficult stages
    StageData::oldMapEventFlag = true;
    BuildLayout({"000", "000", "000"}, {}, 4);
    EXPECT_EQ(board->tutorialIndex, -1);
    EXPECT_EQ(FindRun(), "") << "coloured at random, not all 3";
}

// ---- The stage record.

TEST_F(BoardCreateTest, RecordFieldsSetTheColoursAndObjectives) {
    std::vector<std::string> record = StageRecord({"0a0", "b1c"}, 4);
    // Record fields are text, and the ClearBlock fields count the dog food still to come. What the
    // layout lays is added on top.
    record[static_cast<size_t>(StageData::DataOffset::ClearBlockA)] = "5";
    record[static_cast<size_t>(StageData::DataOffset::ClearBlockB)] = "0";
    record[static_cast<size_t>(StageData::DataOffset::ClearBlockC)] = "2";
    record[static_cast<size_t>(StageData::DataOffset::ClearBlockExistTotal)] = "0";
    // Stage 2 of a table of two: its record starts at field 17.
    std::vector<std::string> table = StageRecord({"ggg", "ggg"}, 3);
    // The table is one flat list with the records end to end, so appending puts stage 2 directly
    // behind stage 1.
    table.insert(table.end(), record.begin(), record.end());
    SetStageTable(table, 2);
    // Table, stage number and board size all have to be in place before Step, because the board is
    // built during it.
    board->blockTotalX = 3;
    board->blockTotalY = 2;
    Step(2);
    ASSERT_TRUE(Standing(3, 2));
    EXPECT_EQ(board->blockColorTotal, 4);
    EXPECT_EQ(board->colorList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(board->clearBlockATotal, 6) << "the record's 5 and one laid";
    EXPECT_EQ(board->clearBlockBTotal, 1);
    EXPECT_EQ(board->clearBlockCTotal, 3);
    // Only the three laid in the layout are on the board. The 5 and 2 of the record are still to
    // drop and don't count here.
    EXPECT_EQ(board->clearBlockExist, 3);
    EXPECT_EQ(board->clearBlockExistMax, 1) << "dog food to drop needs room for one";
    EXPECT_EQ(board->plateTotal, 1);
    // Reading from field 0 would give a wall in this corner, so a plain block proves that the
    // right record was used.
    EXPECT_EQ(At(0, 0)->type, T(Type::Normal)) << "stage 1's walls are not read";
}

TEST_F(BoardCreateTest, NoStageGivesPlainBlocksWithoutCounters) {
    // −1 means that no stage was chosen, which is a normal state: plain blocks and no error. That
    // differs from stage 0, which BadRecordTest expects to be reported. The walls in the table
    // would show up if it were read all the same.
    SetStageTable(StageRecord({"ggg"}), -1);
    board->blockTotalX = 3;
    board->blockTotalY = 1;
    board->plateTotal = 7;  // left alone without a record
    Step(2);
    ASSERT_TRUE(Standing(3, 1));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(x, 0)->type, T(Type::Normal));
    EXPECT_EQ(board->plateTotal, 7);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "stage"));
}

// Bad stage data: a clear error, and a board that stands.
struct BadCase {
    const char* name;
    std::vector<std::string> table;
    int stage;
    // Part of the expected message, so a case can quote the field and value without repeating the
    // whole line.
    const char* error;
};
std::ostream& operator<<(std::ostream& os, const BadCase& c) { return os << c.name; }

// The record is taken by value, so the caller's copy stays as it was and kGood can be the base of
// every case.
std::vector<std::string> With(std::vector<std::string> record, StageData::DataOffset field, const std::string& text) {
    record[static_cast<size_t>(field)] = text;
    return record;
}

class BadRecordTest : public BoardCreateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadRecordTest, IsReportedAndTheBoardStands) {
    const BadCase& c = GetParam();
    SetStageTable(c.table, c.stage);
    board->blockTotalX = 3;
    board->blockTotalY = 2;
    Step(2);
    // The error alone is not enough. The checks after it require a full board with a usable colour
    // count, since the game goes on after bad data.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.name;
    ASSERT_TRUE(Standing(3, 2)) << c.name;
    EXPECT_GE(board->blockColorTotal, 1);
    EXPECT_LE(board->blockColorTotal, 5);
    // Whatever count the board fell back to, each colour dealt must lie below it. This would fail
    // if the bad count were still used in the dealing.
    for (const engine::Ref<Block>& b : board->blocks) EXPECT_LT(b->blockColor, board->blockColorTotal) << c.name;
}

// A record without faults. Each case below changes one thing in it, so the error has a single
// cause.
const std::vector<std::string> kGood = puzzletest::StageRecord({"000", "000"});
using F = StageData::DataOffset;

// Numbers must be plain digits that fit an int: "+3", "-3", "2x" and 99999999999 are refused as
// text, while 0 and 9 parse and then fail the range. Columns in the message count from 0, so the Z
// of "00Z000" is at 2. The string with FF is split because a hex escape takes in all hex digits
// that follow, and the zeros would become part of it. One record has 17 fields, so 9 don't make a
// stage.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(
        BadCase{"colour count not a number", With(kGood, F::BlockColorTotal, "five"), 1,
                "BlockColorTotal \"five\" is not a number"},
        BadCase{"colour count empty", With(kGood, F::BlockColorTotal, ""), 1, "BlockColorTotal \"\" is not a number"},
        BadCase{"colour count with a sign", With(kGood, F::BlockColorTotal, "+3"), 1, "is not a number"},
        BadCase{"colour count past int", With(kGood, F::BlockColorTotal, "99999999999"), 1, "is not a number"},
        BadCase{"no colours", With(kGood, F::BlockColorTotal, "0"), 1, "BlockColorTotal 0 is outside 1 to 5"},
        BadCase{"more colours than pictures", With(kGood, F::BlockColorTotal, "9"), 1,
                "BlockColorTotal 9 is outside 1 to 5"},
        BadCase{"dog food count not a number", With(kGood, F::ClearBlockA, "-3"), 1, "ClearBlockA \"-3\""},
        BadCase{"room for dog food not a number", With(kGood, F::ClearBlockExistTotal, "2x"), 1,
                "ClearBlockExistTotal \"2x\""},
        BadCase{"layout short", With(kGood, F::Blocks, "0g"), 1, "the layout has 2 cells for a board of 6"},
        BadCase{"layout long", With(kGood, F::Blocks, "0000000g"), 1, "the layout has 8 cells for a board of 6"},
        BadCase{"unknown code", With(kGood, F::Blocks, "00Z000"), 1, "unknown layout code \"Z\" U+005A at column 2"},
        BadCase{"bytes that are not UTF-8",
                With(kGood, F::Blocks,
                     "00\xFF"
                     "000"),
                1, "not UTF-8"},
        BadCase{"stage past the table", kGood, 2, "stage 2 has no record"},
        BadCase{"stage 0", kGood, 0, "stage 0 has no record"},
        BadCase{"table cut short", std::vector<std::string>(kGood.begin(), kGood.begin() + 9), 1,
                "stage 1 has no record in a table of 9 fields"}));

TEST_F(BoardCreateTest, BadFieldKeepsTheBoardsOwnValue) {
    std::vector<std::string> record = With(StageRecord({"000"}), F::BlockColorTotal, "x");
    // A good field behind the bad one, to show that one unreadable field doesn't stop the rest of
    // the record from being used.
    record[static_cast<size_t>(F::ClearBlockB)] = "4";
    BuildStage(record, 3, 1);
    EXPECT_EQ(board->blockColorTotal, 5) << "the scene's count";
    EXPECT_EQ(board->clearBlockBTotal, 4) << "the good fields are still read";
    // One cell for a board of three. The code present is placed at its own position, and the rest
    // is filled with plain cells without plates.
    std::vector<std::string> shortLayout = StageRecord({"k"});
    BuildStage(shortLayout, 3, 1);
    EXPECT_EQ(At(0, 0)->type, T(Type::Slow));
    EXPECT_EQ(At(1, 0)->type, T(Type::Normal)) << "missing cells are plain";
    EXPECT_EQ(At(2, 0)->plateLife, 0);
}

TEST_F(BoardCreateTest, TutorialTableShorterThanTheBoardIsReported) {
    // Four values for six cells. Had the short table been used as far as it goes, row 0 would be 3
    // 3 3, and the FindRun check below would report it.
    StageData::tutorialStageData = {{1, {3, 3, 3, 3}, {}}};
    BuildLayout({"000", "000"}, {}, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tutorial colours of stage 1 hold 4 values for a board of 6"));
    ASSERT_TRUE(Standing(3, 2));
    EXPECT_EQ(FindRun(), "") << "coloured at random instead";
}

TEST_F(BoardCreateTest, MissingTemplateBuildsNothingAndPictureLessTemplateBuilds) {
    // This reference keeps hold of the template while the board's own is cleared, so that it can
    // be put back for the second half.
    engine::Ref<Block> templ = board->blockBase;
    board->blockBase = nullptr;
    SetStageTable(StageRecord({"000"}), 1);
    board->blockTotalX = 3;
    board->blockTotalY = 1;
    // Called directly to see the result of a single creation, without the rest of the start-up.
    board->CreateBlocks();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "blockBaseが指定されていません"));
    EXPECT_TRUE(board->blocks.empty());
    // A refused build must not count as the first one. The flag stays set, so the call after the
    // template is back still does the full first creation.
    EXPECT_TRUE(board->firstCreate);

    board->blockBase = templ;
    // Destroyed at once, so that the picture is already gone when CreateBlocks runs on the next
    // line.
    engine::DestroyImmediate(templ->sprite->gameObject());
    board->CreateBlocks();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "spriteが指定されていません"));
    // Three cells and the template. A missing picture is reported but doesn't stop the build.
    EXPECT_EQ(BlockObjectCount(), 4);
    EXPECT_FALSE(board->firstCreate);
}

// ---- The start-up builds.

TEST_F(BoardCreateTest, SecondBuildReplacesTheFirstCleanly) {
    // One item is taken in, so the test can see whether the later builds place it a second time.
    BlockManager::startCreateBlocks = {Type::Bomb};
    BuildLayout({"0123", "3=4g", "0000"});
    ASSERT_TRUE(Standing(4, 3));
    // The addresses are kept to check identity: equal kinds alone couldn't tell reused blocks from
    // new ones.
    std::vector<Block*> first;
    std::vector<int> kinds;
    for (const engine::Ref<Block>& b : board->blocks) {
        first.push_back(b.get());
        kinds.push_back(b->type);
    }
    const Counters counters = Read();
    // Position, status and block position are put wrong on three different cells, so each reset is
    // seen by itself in the checks after Init.
    At(1, 1)->transform().localPosition = {999, 999, 0};
    At(2, 2)->SetStatus(BlockStatus::Fall);
    At(0, 0)->SetBlockPos({5, 5, 0});

    // The stage flow's set-up runs on enable and again on its first frame.
    board->Init();
    board->Init();
    EXPECT_EQ(BlockObjectCount(), 4 * 3 + 1) << "no new block objects";
    size_t i = 0;
    for (const engine::Ref<Block>& b : board->blocks) {
        EXPECT_EQ(b.get(), first[i]) << "the same cell objects";
        // Kinds are recorded after the bomb was placed, so this also checks that it stays in its
        // cell.
        EXPECT_EQ(b->type, kinds[i]) << "kinds kept, items not placed again";
        ++i;
    }
    EXPECT_EQ(Read(), counters) << "counters not raised twice";
    // On a board of 4 by 3 the centre is at column 1.5, row 1. Cell (1, 1) is therefore half a
    // pitch to the left and level with the middle.
    EXPECT_EQ(At(1, 1)->transform().localPosition, engine::Vector3(-kPitch * 0.5f, 0, 0));
    EXPECT_EQ(At(2, 2)->status(), BlockStatus::Wait);
    EXPECT_EQ(At(0, 0)->blockPos(), engine::Vector3(0, 0, 0));
    // 15 stands for three start-ups: the one in BuildLayout and the two Init calls above.
    EXPECT_EQ(board->colorReleaseCountsValue.size(), 15u) << "five more per start-up";
    EXPECT_EQ(FindRun(), "");
    int bombs = 0;
    // A comparison adds 1 when true, so the sum is the number of bombs.
    for (const engine::Ref<Block>& b : board->blocks) bombs += b->type == T(Type::Bomb);
    EXPECT_EQ(bombs, 1);
}

TEST_F(BoardCreateTest, InitResetsTheTurnMachinery) {
    engine::GameObject* slowUI = engine::GameObject::Create("SlowUI", root);
    engine::GameObject* slowGauge = engine::GameObject::Create("SlowGauge", root);
    // A scale other than 1, so the value saved by the board can be told apart from a default.
    slowGauge->transform().localScale = {3, 1, 1};
    board->slowUI = slowUI;
    board->slowGauge = slowGauge;
    engine::GameObject* mark = engine::GameObject::Create("HintMark", root);
    board->hintMark = mark->AddComponent<engine::ui::Sprite>();
    BuildLayout({"000", "000"});
    // Everything from here to the next Init is set to a value that differs from its reset state. A
    // field left at its usual value would pass without being reset.
    board->stopFlag = board->swapEndFlag = board->judgeFlag = board->releaseFlag = true;
    board->catchBlock = At(0, 0);
    board->swapBlock = At(1, 0);
    // The hint block's picture is enlarged below. Init has to restore the scale while it still
    // knows the block, because the reference is cleared too.
    board->hintBlockA = At(2, 0);
    At(2, 0)->sprite->transform().localScale = {3, 3, 3};
    board->fallTotal = board->comboCount = board->releaseTotal = board->releaseFinish = board->releaseScore = 4;
    board->hintTimer = 2;
    // Set to false because, unlike the flags above, this one is true after a reset.
    board->cantSameCheckFlag = false;
    board->bossGaugeOriginal->gameObject()->SetActive(true);
    slowUI->SetActive(true);
    mark->SetActive(true);

    board->Init();
    EXPECT_FALSE(board->stopFlag || board->swapEndFlag || board->judgeFlag || board->releaseFlag);
    EXPECT_FALSE(board->catchBlock || board->swapBlock || board->hintBlockA);
    EXPECT_EQ(board->fallTotal + board->comboCount + board->releaseTotal + board->releaseFinish + board->releaseScore,
              0);
    EXPECT_TRUE(board->cantSameCheckFlag);
    EXPECT_EQ(board->hintTimer, 0);
    EXPECT_EQ(At(2, 0)->sprite->transform().localScale, engine::Vector3(1, 1, 1)) << "the hint block's picture";
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(slowUI->activeSelf());
    EXPECT_EQ(board->defSlowGaugeScale, engine::Vector3(3, 1, 1));
    EXPECT_FALSE(board->bossGaugeOriginal->gameObject()->activeSelf());
}

// ---- The endless event.

TEST_F(BoardCreateTest, EndlessBoardTakesTheServersSizeAndShrinksToNineCells) {
    engine::GameObject* scale = engine::GameObject::Create("Scale", root);
    scale->transform().localScale = {2, 2, 1};
    board->blockScale = scale;
    // The arguments are colour count, time, height and width, with the height first: 12 high and 9
    // wide.
    StageData::SetEventStageData(4, 90, 12, 9);
    StageData::SetEndlessEventFlag(true);
    // The endless event has a single record of its own, so the stage number is 1 whatever was
    // picked before.
    EXPECT_EQ(WorldManager::GetStageNumber(), 1);
    EXPECT_EQ(WorldManager::GetStageData()[static_cast<size_t>(F::TimeTotal)], "90");
    BuildStage(StageRecord({"ggg"}), 3, 1);  // the normal table is not read
    ASSERT_TRUE(Standing(9, 12));
    EXPECT_EQ(board->blockTotalX, 9);
    EXPECT_EQ(board->blockTotalY, 12);
    EXPECT_EQ(board->blockColorTotal, 4);
    // The longer side counts: 12 cells must fit where 9 do, so the scale of 2 becomes 2 * 9 / 12 =
    // 1.5.
    EXPECT_FLOAT_EQ(scale->transform().localScale.x, 1.5f) << "9/12 of its scale";
    EXPECT_EQ(At(0, 0)->type, T(Type::Normal));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "stage"));
}

TEST_F(BoardCreateTest, EndlessNineByNineKeepsTheScaleAndTheDefaultRecordHasWalls) {
    engine::GameObject* scale = engine::GameObject::Create("Scale", root);
    board->blockScale = scale;
    const std::string& layout = StageData::endlessEventStageData[static_cast<size_t>(F::Blocks)];
    // 9 + 81 + 9 = 99 cells, a board of 9 by 11 with walls along the top and bottom. This is
    // compared before SetEventStageData, which rewrites the field that the reference points to.
    EXPECT_EQ(layout, std::string(9, 'g') + std::string(81, '0') + std::string(9, 'g'));
    StageData::SetEventStageData(5, 60, 9, 9);
    StageData::SetEndlessEventFlag(true);
    BuildStage({}, 9, 11);
    ASSERT_TRUE(Standing(9, 9));
    // Nine cells are the size at which no shrinking is needed, so the scale is left as it was.
    EXPECT_EQ(scale->transform().localScale, engine::Vector3(1, 1, 1));
}

struct ServerSize {
    int width;
    int height;
    // The size expected after the check: the same as sent when it is accepted, 9 by 9 when it is
    // refused.
    int wantWidth;
    int wantHeight;
};

class EndlessSizeTest : public BoardCreateTest, public ::testing::WithParamInterface<ServerSize> {};

TEST_P(EndlessSizeTest, OnlySizesTheBoardCanHoldAreTaken) {
    const ServerSize& s = GetParam();
    StageData::SetEventStageData(5, 60, s.height, s.width);
    EXPECT_EQ(BlockManager::EventStageWidth, s.wantWidth);
    EXPECT_EQ(BlockManager::EventStageHeight, s.wantHeight);
    const bool refused = s.wantWidth != s.width || s.wantHeight != s.height;
    // Works in both directions: a refused size must be reported, and an accepted one must not
    // cause an error.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "endless event board"), refused);
    // The layout is rewritten to fit the size that was taken. Its codes are one byte each, so the
    // string length is the number of cells.
    EXPECT_EQ(StageData::endlessEventStageData[static_cast<size_t>(F::Blocks)].size(),
              static_cast<size_t>(s.wantWidth * s.wantHeight));
    StageData::SetEndlessEventFlag(true);
    BuildStage({}, 9, 11);
    EXPECT_TRUE(Standing(s.wantWidth, s.wantHeight));
    // "layout has" belongs to the message for a layout that doesn't match the board, so this shows
    // that the size and the layout changed together.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout has"));
}

// 3 and 18 are the smallest and largest sides taken here, and 2 and 19 lie just outside. The last
// case has sides whose product, ten thousand million, doesn't fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Sizes, EndlessSizeTest,
                         ::testing::Values(ServerSize{7, 8, 7, 8}, ServerSize{3, 3, 3, 3}, ServerSize{18, 18, 18, 18},
                                           ServerSize{2, 9, 9, 9}, ServerSize{9, 0, 9, 9}, ServerSize{9, -4, 9, 9},
                                           ServerSize{19, 9, 9, 9}, ServerSize{100000, 100000, 9, 9}));

TEST_F(BoardCreateTest, EndlessSizeWrittenPastTheCheckIsRefusedByTheBoard) {
    StageData::SetEndlessEventFlag(true);
    // EventStageWidth can be written directly, which bypasses the check in SetEventStageData. The
    // board therefore has to check the size again before it creates any cells.
    BlockManager::EventStageWidth = 5000;
    BuildStage({}, 9, 11);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "endless event board width 5000 refused"));
    EXPECT_TRUE(Standing(9, 9));
}

TEST_F(BoardCreateTest, EndlessColourCountFromTheServerOutOfRangeKeepsTheDefault) {
    // The server's count ends up in the record and is reported in the same words as a bad count of
    // an ordinary stage. The board keeps 5.
    StageData::SetEventStageData(40, 60, 9, 9);
    StageData::SetEndlessEventFlag(true);
    BuildStage({}, 9, 11);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BlockColorTotal 40 is outside 1 to 5"));
    EXPECT_EQ(board->blockColorTotal, 5);
    EXPECT_EQ(FindRun(), "");
}

// ---- The stage record source.

TEST_F(BoardCreateTest, StageNumberAndTableFollowTheWorldMode) {
    WorldManager::worldMode = WorldManager::Mode::Friday;
    EXPECT_EQ(WorldManager::GetStageNumber(), -1) << "no stage picked in the mode yet";
    WorldManager::worldMode = WorldManager::Mode::Normal;
    // The first table, for normal stages, is left empty and the second, for difficult ones, gets
    // one record, so the size of the result tells which table was returned.
    puzzletest::UseStageAsset({}, StageRecord({"k"}));
    // Each mode has its own stage number. 4 and 7 differ so that reading the wrong one would show.
    DifficultStageData::stageNumber = 4;
    StageData::stageNumber = 7;
    EXPECT_EQ(WorldManager::GetStageNumber(), 7);
    EXPECT_TRUE(WorldManager::GetStageData().empty());
    WorldManager::worldMode = WorldManager::Mode::Difficult;
    StageData::NotUpdateFlag = true;  // difficult stages keep no star record, yet have numbers
    EXPECT_EQ(WorldManager::GetStageNumber(), 4);
    EXPECT_EQ(WorldManager::GetStageData().size(), 17u);
    // A value that names no mode: the number must be −1 and the table empty, not that of some
    // other mode.
    WorldManager::worldMode = static_cast<WorldManager::Mode>(9);
    // Cleared so that the −1 below comes from the mode and not from this flag.
    StageData::NotUpdateFlag = false;
    EXPECT_EQ(WorldManager::GetStageNumber(), -1);
    EXPECT_TRUE(WorldManager::GetStageData().empty());
    WorldManager::SetStageNumber(3);  // no mode: nothing

    WorldManager::worldMode = WorldManager::Mode::Monday;
    // The endless flag takes priority over the weekday mode. The number and the table come from
    // the endless event, and the Monday stage number is set to 1 with it.
    StageData::SetEndlessEventFlag(true);
    EXPECT_EQ(WorldManager::GetStageNumber(), 1);
    EXPECT_EQ(MondayEventStageData::stageNumber, 1);
    EXPECT_EQ(WorldManager::GetStageData(), StageData::endlessEventStageData);
    EXPECT_EQ(StageData::InitTutorialStageData(1), -1);
}

TEST_F(BoardCreateTest, TutorialLookupsOfTheStageRecordReader) {
    StageData::tutorialStageData = {{1, {}, {9, 9, 1}}, {3, {}, {}}};
    // The lookup takes a stage number and returns a position in the table: stage 3 is the second
    // entry, so 1. Stage 2 has no entry and gives −1.
    EXPECT_EQ(StageData::InitTutorialStageData(3), 1);
    EXPECT_EQ(StageData::InitTutorialStageData(2), -1);
    // Takes that position, not the stage number, and returns the entry's following colours. −1 and
    // 2, just before and just past the table, give an empty list, so the result of a failed lookup
    // can be passed straight on.
    EXPECT_EQ(StageData::GetTutorialStageData(0), (std::vector<int>{9, 9, 1}));
    EXPECT_TRUE(StageData::GetTutorialStageData(-1).empty());
    EXPECT_TRUE(StageData::GetTutorialStageData(2).empty());
    // The table still has stage 3, but tutorials belong to normal play, so another mode finds
    // nothing.
    WorldManager::worldMode = WorldManager::Mode::Event1;
    EXPECT_EQ(StageData::InitTutorialStageData(3), -1);
}

// ---- Items taken into the stage.

class StartItemTest : public BoardCreateTest {
protected:
    StartItemTest() {
        // Must come before AddComponent, because the component could otherwise fill the record
        // from storage and spoil the counts set below.
        SaveData::initFlag = false;  // no load: the record stays at its defaults
        save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
        save->data.bombPoint = 2;
        save->data.slowPoint = 2;
        save->data.movePlus = 1;
        engine::GameObject* flow = engine::GameObject::Create("Stage", root);
        stage = flow->AddComponent<StageModeManager>();
        board->stageModeManager = stage;
    }
    int Count(Type t) {
        int n = 0;
        for (const engine::Ref<Block>& b : board->blocks) n += b->type == T(t);
        return n;
    }
    // Plain pointers that own nothing: both components belong to their game objects.
    SaveData* save = nullptr;
    StageModeManager* stage = nullptr;
};

TEST_F(StartItemTest, ItemsLandOnFreePlainCellsAndAreCharged) {
    // Four items for two free cells. The first bomb and the slow block take the cells, the extra
    // moves need none, and the last bomb finds no room.
    BlockManager::startCreateBlocks = {Type::Bomb, Type::Slow, Type::AddTime, Type::Bomb};
    // Only the two plain cells without a reborn lock can take an item.
    BuildLayout({"=0=", "g0g"});
    // Items land on random cells, so the kinds are counted and not looked up at fixed places.
    EXPECT_EQ(Count(Type::Bomb) + Count(Type::Slow), 2);
    EXPECT_TRUE(At(1, 0)->type != T(Type::Normal) && At(1, 1)->type != T(Type::Normal));
    // 2 + 2 points less one bomb and one slow block leaves 2. The extra moves are paid from
    // movePlus, which makes three items used in all.
    EXPECT_EQ(save->data.bombPoint + save->data.slowPoint, 2) << "the two placed, the last bomb not charged";
    EXPECT_EQ(save->data.movePlus, 0);
    EXPECT_EQ(save->data.itemUseTotal, 3);
    EXPECT_EQ(stage->restTouchPlus, 3);
    EXPECT_EQ(stage->restTouchValue, 0) << "the moves are not set up yet";
    // The list is emptied after use, so the next build doesn't place or charge the same items
    // again.
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
}

TEST_F(StartItemTest, ExtraMovesShowWhenTheMovesAreSetUp) {
    stage->restTouchInit = true;
    // Any total other than 0 stands for a stage with a move limit. The shown value then rises at
    // once: 12 + 3 = 15.
    stage->restTouchTotal = 20;
    stage->restTouchValue = 12;
    BlockManager::startCreateBlocks = {Type::AddTime};
    BuildLayout({"000"});
    EXPECT_EQ(stage->restTouchValue, 15);
    EXPECT_EQ(Count(Type::AddTime), 0) << "no block for extra moves";

    stage->restTouchTotal = 0;  // no move limit: nothing shown
    BlockManager::startCreateBlocks = {Type::AddTime};
    BuildLayout({"000"});
    // The bonus keeps adding up, 3 and 3, while the shown value stays at 15 because this stage has
    // no limit.
    EXPECT_EQ(stage->restTouchPlus, 6);
    EXPECT_EQ(stage->restTouchValue, 15);
}

TEST_F(StartItemTest, ItemThatIsNoKindIsReportedAndNotCharged) {
    // One number past the last kind and one below the first. Type::Total is the count of kinds,
    // 52, and not a kind itself. The valid bomb behind them must still be placed.
    BlockManager::startCreateBlocks = {Type::Total, static_cast<Type>(-3), Type::Bomb};
    BuildLayout({"000"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pre-stage item 52 is no block kind"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pre-stage item -3 is no block kind"));
    EXPECT_EQ(Count(Type::Bomb), 1);
    // Only the bomb is charged; the two refused entries cost the player nothing.
    EXPECT_EQ(save->data.itemUseTotal, 1);
    // No cell may have taken one of the refused numbers: each block still has a kind with an
    // attribute.
    for (const engine::Ref<Block>& b : board->blocks) EXPECT_NE(b->attribute(), nullptr);
}

TEST_F(StartItemTest, ItemsWithoutASaveRecordOrStageStillPlace) {
    // Removed at once, so that the save record is already gone when the items are placed.
    engine::DestroyImmediate(save->gameObject());
    board->stageModeManager = nullptr;
    // One item would be charged to the missing record, and the extra moves would go to the missing
    // stage. Neither may stop the block from being placed.
    BlockManager::startCreateBlocks = {Type::CrossRelease, Type::AddTime};
    BuildLayout({"000", "000"});
    EXPECT_EQ(Count(Type::CrossRelease), 1);
}

}  // namespace
