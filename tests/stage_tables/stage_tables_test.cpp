// The built-in stage tables: choosing the event set, the weekday tables as the readers step them,
// and one invariant checker over every shipped table (event sets, weekday records, the stage data
// asset).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzle/BlockManager.h"
#include "stage/StageDataExtra.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "stage_tables/Event1StageData.h"
#include "stage_tables/StageTableSets.h"
#include "stage_tables/WeekdayEventStageData.h"
#include "tests/support/engine_fixture.h"

namespace {

using F = StageData::DataOffset;
using Record = std::vector<std::string>;

// Cuts a flat table into records of `width` strings: 17 for a whole stage record, 13 for a raw
// weekday one. A tail shorter than a record is dropped without notice, so 510 strings give 30
// records and 515 would too. Tests that depend on an exact count check the table's size
// themselves.
std::vector<Record> Records(const std::vector<std::string>& table, size_t width = 17) {
    std::vector<Record> out;
    for (size_t i = 0; i + width <= table.size(); i += width)
        out.emplace_back(table.begin() + static_cast<long>(i), table.begin() + static_cast<long>(i + width));
    return out;
}

// Gives -1 for text that does not parse and for a number with a leading zero: "0" gives 0, "45"
// gives 45, "05" gives -1. Callers test for a result of at least 0, which checks the spelling as
// well as the value.
int Num(const std::string& text) {
    int v = -1;
    return BlockManager::ParseStageNumber(text, v) && (text == "0" || text[0] != '0') ? v : -1;
}

// The distinct characters of a layout. Decoding comes first because a symbol such as "←" takes
// three bytes in UTF-8 and has to count as one character.
std::set<char32_t> Chars(const std::string& layout) {
    const std::u32string cells = BlockManager::DecodeLayout(layout);
    return {cells.begin(), cells.end()};
}

// Counts decoded characters, not bytes, so a layout with arrows or circled digits still measures
// one per cell.
size_t Cells(const std::string& layout) { return BlockManager::DecodeLayout(layout).size(); }

// The runs of three a tutorial's preset colours would stand in on its open cells, as the board
// colours them (a preset special takes its colour; the colour block matches nothing).
std::vector<std::string> PresetRuns(const std::vector<int>& first, const std::string& layout, int colors) {
    // Cells run row by row, so x = 2, y = 1 is index 11 and the whole board is 99 cells.
    constexpr int w = 9, h = 11;
    // Gives -1 for a cell that cannot take part in a run: one beyond either input, or one whose
    // layout character is not '0'. The layout is indexed by byte, so it must hold one byte per
    // cell.
    auto colour = [&](int x, int y) {
        const size_t i = static_cast<size_t>(x + w * y);
        if (i >= first.size() || i >= layout.size() || layout[i] != '0') return -1;
        const int v = first[i];
        // Values below the stage's colour count are plain colours and must be tested first. Only
        // the rest go through the switch, where 7, 8 and 11 become colours 0, 1 and 2, and 10
        // becomes -1. Any other value stands for itself and matches only its equal.
        if (v < colors) return v;
        switch (v) {
            case 7: return 0;
            case 8: return 1;
            case 10: return -1;
            case 11: return 2;
            default: return v;
        }
    };
    std::vector<std::string> out;
    // Each cell is tried as the left or top end of a run, so looking right and down is enough.
    // Four equal cells in a row are reported as two overlapping runs, columns 0-2 and 1-3.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = colour(x, y);
            // Without this skip, three closed cells side by side would compare equal at -1 and be
            // reported as a run.
            if (c < 0) continue;
            // The bound is tested before the neighbours are read. At x = 7 the cell x + 2 would
            // otherwise be index 9 of row 0, which is the first cell of row 1, and a run could
            // wrap round the edge.
            if (x + 2 < w && colour(x + 1, y) == c && colour(x + 2, y) == c)
                out.push_back("row " + std::to_string(y) + ", columns " + std::to_string(x) + "-" +
                              std::to_string(x + 2));
            // The same test downwards. A cell can start both a row and a column, so this is not an
            // else branch and an L shape gives two entries.
            if (y + 2 < h && colour(x, y + 1) == c && colour(x, y + 2) == c)
                out.push_back("column " + std::to_string(x) + ", rows " + std::to_string(y) + "-" +
                              std::to_string(y + 2));
        }
    return out;
}

class StageTablesTest : public testsupport::EngineTest {};

TEST_F(StageTablesTest, TheEventNumberChoosesTheSetAtEachRead) {
    // These are the static starting values, so they are read before the loop below overwrites
    // EventDataNo.
    EXPECT_EQ(Event1StageData::worldNumber, -1);
    EXPECT_EQ(Event1StageData::stageNumber, -1);
    EXPECT_EQ(Event1StageData::EventDataNo, 0);
    EXPECT_EQ(Event1StageData::EventNo, 7);
    // Only 1 to 4 choose a set of their own. The cases on both sides of that range, -1, 0, 5 and
    // 7, all fall back to set 0 with its 30 stages.
    const struct {
        int no;
        int set;
        int stages;
    } cases[] = {{-1, 0, 30}, {0, 0, 30}, {1, 1, 50}, {2, 2, 50}, {3, 3, 50}, {4, 4, 50}, {5, 0, 30}, {7, 0, 30}};
    for (const auto& c : cases) {
        Event1StageData::EventDataNo = c.no;
        // Compares addresses, not contents: the getter must hand out the set's own table, and must
        // choose it again after each change of the number.
        EXPECT_EQ(&Event1StageData::GetEventData(), &stagetables::EventSet(c.set)) << c.no;
        EXPECT_EQ(Event1StageData::stageTotal(), c.stages) << c.no;
    }
    // The mode is set once and the number changed twice. The total goes from 50 to 30 without
    // another call in between, so WorldManager may not keep an earlier total.
    Event1StageData::EventDataNo = 2;
    WorldManager::worldMode = WorldManager::Mode::Event1;
    EXPECT_EQ(WorldManager::GetStageTotal(), 50);
    Event1StageData::EventDataNo = 0;
    EXPECT_EQ(WorldManager::GetStageTotal(), 30);
    const std::vector<std::string>& set0 = Event1StageData::GetEventData();
    // 30 stages of 17 fields. The size is asserted because the last check indexes the table
    // directly.
    ASSERT_EQ(set0.size(), 510u);
    // The stage argument counts from 0, so 1 is the second stage. It is a timed one: no moves and
    // 60 for the time, as the timed entry for stage 2 in kSets has it.
    EXPECT_EQ(WorldManager::GetStageData(1, F::TouchTotal), "0");
    EXPECT_EQ(WorldManager::GetStageData(1, F::TimeTotal), "60");
    // Record 29, field 16: 29 * 17 + 16 = 509, the last string of the set.
    EXPECT_EQ(WorldManager::GetStageData(29, F::Blocks), set0[509]);
}

TEST_F(StageTablesTest, WeekdayTablesAreWidenedToWholeStageRecords) {
    EXPECT_EQ(MondayEventStageData::worldNumber, -1);
    EXPECT_EQ(MondayEventStageData::stageNumber, -1);
    // One stage of 17 fields for Sunday and 50 * 17 = 850 for Monday. The raw weekday records have
    // 13 fields, so these sizes hold only after widening.
    EXPECT_EQ(SundayEventStageData::data().size(), 17u);
    EXPECT_EQ(MondayEventStageData::data().size(), 850u);
    EXPECT_EQ(SundayEventStageData::stageTotal(), 1);
    EXPECT_EQ(MondayEventStageData::stageTotal(), 50);
    EXPECT_EQ(TuesdayEventStageData::stageTotal(), 3);
    EXPECT_EQ(WednesdayEventStageData::stageTotal(), 4);
    EXPECT_EQ(ThursdayEventStageData::stageTotal(), 5);
    EXPECT_EQ(FridayEventStageData::stageTotal(), 6);
    const std::vector<std::string>& friday = FridayEventStageData::data();
    // Index 17 is field 0 of the second record and index 18 its field 1. Reading at a step of 17
    // lands on the right fields only if the first record was widened too.
    EXPECT_EQ(friday[17], "5") << "stage 2's colours";
    EXPECT_EQ(friday[18], "45") << "stage 2's moves";
    EXPECT_EQ(FridayEventStageData::Get(1, F::Blocks).size(), 99u);
    // Friday has stages 0 to 5, so 6 is one past the end and must give an empty string.
    EXPECT_EQ(FridayEventStageData::Get(6, F::BlockColorTotal), "");

    // The 13-field records before widening, used below to work out what the fitted layouts should
    // be.
    const std::vector<std::string>& raw = stagetables::WeekdayRecords(5);
    for (const Record& r : Records(friday)) {
        // These four fields have no counterpart in a 13-field record, which accounts for the step
        // from 13 to 17. Widening fills them with "0".
        for (F f : {F::ScoreTotal, F::Star1, F::Star2, F::TimeTotal}) EXPECT_EQ(r[static_cast<size_t>(f)], "0");
        EXPECT_EQ(r[16].size(), 99u);
    }
    // Record 4 of Friday: ClearBlockExistTotal 2 and ClearBlockB 1 keep their places.
    EXPECT_EQ(FridayEventStageData::Get(4, F::ClearBlockExistTotal), "2");
    // In the raw record these values stand in fields 2 and 4. The inserted score, star and time
    // fields must push them along without mixing them up.
    EXPECT_EQ(FridayEventStageData::Get(4, F::ClearBlockB), "1");
    // The 12-row layout loses its last row; the 10-row one gains a wall row at the bottom.
    EXPECT_EQ(FridayEventStageData::Get(2, F::Blocks), raw[13 * 2 + 12].substr(0, 99));
    // The raw layout has 90 cells, ten rows of nine. One row of 'g' brings it to the 99 that a
    // board needs.
    EXPECT_EQ(FridayEventStageData::Get(3, F::Blocks), raw[13 * 3 + 12] + std::string(9, 'g'));

    // The mode has to come first, since it decides which day's stage number SetStageNumber writes
    // and which table GetStageData returns.
    WorldManager::worldMode = WorldManager::Mode::Wednesday;
    WorldManager::SetStageNumber(4);
    EXPECT_EQ(WednesdayEventStageData::stageNumber, 4);
    EXPECT_EQ(&WorldManager::GetStageData(), &WednesdayEventStageData::data());
    // Wednesday's records equal the first four of Friday, whose fourth has 35 moves.
    EXPECT_EQ(WorldManager::GetStageDataNumber(3, F::TouchTotal), 35);
}

// ---- The invariant checker.

struct EventSetSpec {
    // Every stage has either a move limit or a time limit, so this equals moveStages plus the
    // number of timed entries: 27 + 3 = 30 for set 0.
    int stages;
    std::map<int, int> colors;  // stage -> colour count other than 5
    // The smallest and largest limits are taken over the move-limited stages alone. Timed stages
    // hold 0 moves and would pull the minimum down to 0.
    int moveStages, moveMin, moveMax;
    std::map<int, std::pair<int, int>> timed;      // stage -> (time, score)
    // Move-limited stages that also ask for a score. A move-limited stage not listed here must
    // have a score of 0.
    std::map<int, std::pair<int, int>> objective;  // stage -> (moves, score)
    // Exact extremes, not loose limits: the test compares them for equality with the smallest and
    // largest values it meets, timed stages included.
    int star1Min, star1Max, star2Min, star2Max;
    // Number of stages with at least one of fields 6 to 9 above zero.
    int clearStages;
    // Stages that may hold a character of kSpecial. A listed stage without one still passes; an
    // unlisted stage with one fails.
    std::set<int> specialStages;
};

// The values follow EventSetSpec's field order, and the map keys are stage numbers from 1. Set 0
// reads: 30 stages, four colours at 11 and 19, three at 4 and 27, and 27 move-limited stages with
// 11 to 47 moves. A new field in the struct has to go into all five entries at the same place.
const EventSetSpec kSets[5] = {
    {30,
     {{11, 4}, {19, 4}, {4, 3}, {27, 3}},
     27,
     11,
     47,
     {{2, {60, 6000}}, {5, {100, 18000}}, {22, {100, 55000}}},
     {},
     7000,
     220000,
     10000,
     337000,
     9,
     {}},
    {50,
     {{4, 4}, {5, 4}, {30, 4}, {37, 4}, {49, 4}},
     45,
     10,
     69,
     {{2, {40, 4500}}, {3, {60, 12000}}, {13, {45, 13000}}, {26, {58, 35500}}, {44, {110, 15000}}},
     {{5, {10, 8000}}, {22, {35, 12000}}, {23, {30, 45000}}, {39, {21, 12500}}},
     6500,
     70000,
     10000,
     100000,
     12,
     {42, 43, 44, 45, 46, 47, 48, 49, 50}},
    {50,
     {{18, 4}, {43, 4}, {46, 4}},
     44,
     13,
     47,
     {{2, {60, 6000}}, {5, {85, 15000}}, {24, {70, 16000}}, {40, {110, 20000}}, {46, {150, 48000}}, {49, {50, 15000}}},
     {{19, {27, 20000}}, {27, {19, 11500}}},
     8000,
     58000,
     15000,
     89000,
     12,
     {40, 42, 46, 48, 49, 50}},
    {50,
     {{13, 4}, {14, 4}, {37, 4}, {49, 4}},
     48,
     13,
     69,
     {{2, {40, 4500}}, {47, {58, 35500}}},
     {{8, {16, 9000}}, {35, {35, 12000}}, {36, {31, 45000}}, {39, {23, 12500}}},
     8000,
     60000,
     17000,
     84000,
     14,
     {30, 42, 50}},
    {50,
     {{4, 4}, {11, 4}, {21, 4}, {24, 4}, {49, 4}, {42, 3}},
     45,
     11,
     60,
     {{1, {60, 6000}}, {2, {60, 6000}}, {19, {70, 10000}}, {35, {100, 55000}}, {46, {50, 15000}}},
     {},
     5700,
     220000,
     10000,
     337000,
     9,
     {23, 30, 44, 45, 46, 47, 48, 49, 50}},
};

// Stages of each set whose layout holds the character.
const std::vector<std::pair<std::string, std::vector<int>>> kCharacterStages = {
    {"g", {30, 50, 50, 50, 50}}, {"0", {29, 48, 47, 49, 47}}, {"1", {21, 25, 32, 27, 29}}, {"2", {24, 40, 42, 46, 44}},
    {"3", {14, 21, 28, 16, 24}}, {"4", {16, 23, 24, 22, 22}}, {"5", {5, 12, 15, 18, 9}},   {"6", {11, 7, 10, 11, 11}},
    {"7", {12, 11, 18, 16, 15}}, {"8", {4, 7, 12, 11, 7}},    {"a", {8, 11, 11, 14, 8}},   {"b", {7, 11, 11, 12, 7}},
    {"c", {3, 8, 5, 6, 6}},      {"d", {5, 12, 6, 9, 8}},     {"e", {5, 7, 12, 11, 8}},    {"f", {6, 21, 13, 18, 18}},
    {"h", {4, 4, 3, 7, 2}},      {"x", {0, 3, 4, 4, 3}},      {"y", {1, 5, 5, 5, 3}},      {"z", {11, 18, 22, 20, 19}},
    {"!", {4, 7, 5, 4, 8}},      {"#", {3, 3, 4, 2, 6}},      {"$", {4, 4, 6, 3, 6}},      {"%", {0, 2, 2, 1, 4}},
    {"&", {5, 8, 9, 10, 10}},    {"←", {0, 1, 1, 0, 2}},      {"→", {0, 3, 1, 1, 2}},      {"■", {0, 4, 2, 2, 3}},
    {"□", {0, 1, 1, 0, 2}},      {"▲", {0, 1, 1, 0, 1}},      {"△", {0, 1, 0, 0, 0}},      {"▼", {0, 0, 0, 0, 2}},
    {"③", {0, 1, 2, 1, 1}},      {"⑤", {0, 0, 1, 0, 1}},
};
// Each of these also has a row in kCharacterStages, where its count for set 0 is 0. That agrees
// with the empty specialStages of that set.
const char* const kSpecial[] = {"←", "→", "■", "□", "▲", "△", "▼", "③", "⑤"};

// Turns a one-character UTF-8 key into the code point that Chars yields, so the two can be
// compared. at(0) throws if the key decodes to nothing.
char32_t One(const std::string& utf8) { return BlockManager::DecodeLayout(utf8).at(0); }

TEST_F(StageTablesTest, EveryEventSetKeepsItsCountsRangesAndCharacters) {
    // Built from the keys of kCharacterStages, so a character new to the layouts needs a row there
    // before this test accepts it.
    std::set<char32_t> allowed;
    for (const auto& [c, counts] : kCharacterStages) allowed.insert(One(c));
    std::vector<Record> all;
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        const EventSetSpec& spec = kSets[s];
        const std::vector<Record> recs = Records(stagetables::EventSet(s));
        // The exact size matters because Records would hide a partial tail, and because recs is
        // indexed by the spec's stage count below.
        ASSERT_EQ(stagetables::EventSet(s).size(), static_cast<size_t>(17 * spec.stages));
        // Each minimum starts above and each maximum below any value expected, so the first stage
        // seen replaces them.
        int moveStages = 0, moveMin = 1000, moveMax = 0, clear = 0;
        int s1Min = 1 << 30, s1Max = 0, s2Min = 1 << 30, s2Max = 0;
        std::map<char32_t, int> charStages;
        // Counts from 1 to match the keys of the spec's maps, hence k - 1 for the record.
        for (int k = 1; k <= spec.stages; ++k) {
            SCOPED_TRACE("stage " + std::to_string(k));
            const Record& r = recs[static_cast<size_t>(k - 1)];
            all.push_back(r);
            std::vector<int> n;
            for (int f = 0; f < 16; ++f) {
                n.push_back(Num(r[static_cast<size_t>(f)]));
                // Stops at the first malformed field, since a -1 would blur the sums and ranges
                // computed from n.
                ASSERT_GE(n.back(), 0) << "field " << f << " \"" << r[static_cast<size_t>(f)] << "\"";
            }
            const int colors = spec.colors.count(k) ? spec.colors.at(k) : 5;
            EXPECT_EQ(n[0], colors);
            const int moves = n[1], score = n[2], star1 = n[3], star2 = n[4], time = n[5];
            // A timed stage must have no moves and exactly the listed time and score. It stays out
            // of the move statistics, which are gathered in the other branch alone.
            if (spec.timed.count(k)) {
                EXPECT_EQ(moves, 0);
                EXPECT_EQ(std::make_pair(time, score), spec.timed.at(k));
            } else {
                EXPECT_EQ(time, 0);
                EXPECT_GT(moves, 0);
                ++moveStages;
                moveMin = std::min(moveMin, moves);
                moveMax = std::max(moveMax, moves);
                if (spec.objective.count(k)) {
                    EXPECT_EQ(std::make_pair(moves, score), spec.objective.at(k));
                } else {
                    EXPECT_EQ(score, 0);
                }
            }
            if (score > 0) {
                EXPECT_GE(score, 4500);
                EXPECT_LE(score, 55000);
                // The score goal may equal Star1 but not exceed it. Stage 2 of set 0 asks for 6000
                // with Star1 at 7000.
                EXPECT_LE(score, star1);
            }
            EXPECT_LT(star1, star2);
            // Steps of 50, not 500: stage 1 of set 1 has 10700 and 22900. The records that miss
            // the coarser step are counted across the sets further down.
            EXPECT_EQ(star1 % 50, 0);
            EXPECT_EQ(star2 % 50, 0);
            s1Min = std::min(s1Min, star1), s1Max = std::max(s1Max, star1);
            s2Min = std::min(s2Min, star2), s2Max = std::max(s2Max, star2);
            EXPECT_LE(n[6], 4);
            EXPECT_LE(n[7], 2);
            EXPECT_LE(n[8], 1);
            EXPECT_LE(n[9], 1);
            // A stage counts once however many of the four fields are set. Stage 3 of set 0 has 2
            // and 1 and adds 1.
            if (n[6] + n[7] + n[8] + n[9] > 0) ++clear;
            for (int f = 10; f < 16; ++f) EXPECT_EQ(n[static_cast<size_t>(f)], 0);
            // Has to count characters: a layout with arrows is longer than 99 bytes.
            EXPECT_EQ(Cells(r[16]), 99u);
            const std::set<char32_t> chars = Chars(r[16]);
            bool special = false;
            for (char32_t c : chars) {
                EXPECT_TRUE(allowed.count(c)) << "character U+" << std::hex << static_cast<unsigned>(c);
                // chars holds each character once, so this counts stages and not cells.
                ++charStages[c];
                for (const char* sp : kSpecial) special |= c == One(sp);
            }
            EXPECT_TRUE(!special || spec.specialStages.count(k)) << "a conveyor or hole outside the late stages";
        }
        EXPECT_EQ(moveStages, spec.moveStages);
        EXPECT_EQ(moveMin, spec.moveMin);
        EXPECT_EQ(moveMax, spec.moveMax);
        EXPECT_EQ(s1Min, spec.star1Min);
        EXPECT_EQ(s1Max, spec.star1Max);
        EXPECT_EQ(s2Min, spec.star2Min);
        EXPECT_EQ(s2Max, spec.star2Max);
        EXPECT_EQ(clear, spec.clearStages);
        // Looking up a character that no stage held creates a 0, which is what the table's zero
        // entries expect, such as "x" in set 0.
        for (const auto& [c, counts] : kCharacterStages)
            EXPECT_EQ(charStages[One(c)], counts[static_cast<size_t>(s)]) << "stages holding \"" << c << "\"";
    }
    // Across the sets.
    ASSERT_EQ(all.size(), 230u);
    // 30 + 4 * 50 = 230 records, less the 10 and 9 that sets 3 and 4 repeat whole from the earlier
    // sets, leaves 211.
    EXPECT_EQ(std::set<Record>(all.begin(), all.end()).size(), 211u);
    std::set<std::string> layouts;
    for (const Record& r : all) layouts.insert(r[16]);
    // Sets 0 to 2 give 129 layouts. Set 3 adds 50 - 40 = 10 and set 4 adds 50 - 39 = 11, which
    // makes 150.
    EXPECT_EQ(layouts.size(), 150u);
    // The other 31 are the stages with a score goal, the timed and objective entries of kSets: 3 +
    // 9 + 8 + 6 + 5.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Record& r) { return r[2] == "0"; }), 199);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const Record& r) { return Num(r[3]) % 500 != 0 || Num(r[4]) % 500 != 0; }),
              17);
    auto setRecords = [](int s) { return Records(stagetables::EventSet(s)); };
    auto layoutsOf = [&](int s) {
        std::set<std::string> out;
        for (const Record& r : setRecords(s)) out.insert(r[16]);
        return out;
    };
    std::set<std::string> first3;
    for (int s = 0; s < 3; ++s) {
        for (const std::string& l : layoutsOf(s)) first3.insert(l);
    }
    // 130 stages give 129 layouts, so exactly one is repeated. The next two checks name the pair,
    // stage 33 of set 1 and stage 44 of set 2, whose records differ in another field.
    EXPECT_EQ(first3.size(), 129u) << "sets 0 to 2 share one layout";
    EXPECT_EQ(setRecords(1)[32][16], setRecords(2)[43][16]);
    EXPECT_NE(setRecords(1)[32], setRecords(2)[43]);
    // For each later set: how many of its layouts occur in sets 0 to 2, and how many of its
    // records are repeated there field for field. The second group lies within the first.
    for (auto [s, fromOld, copies] : {std::tuple{3, 40, 10}, std::tuple{4, 39, 9}}) {
        int reused = 0, whole = 0;
        std::set<Record> old;
        for (int t = 0; t < 3; ++t)
            for (const Record& r : setRecords(t)) old.insert(r);
        for (const Record& r : setRecords(s)) {
            reused += first3.count(r[16]) ? 1 : 0;
            whole += old.count(r) ? 1 : 0;
        }
        EXPECT_EQ(reused, fromOld) << "set " << s;
        EXPECT_EQ(whole, copies) << "set " << s;
    }
    // Indexes count from 0 here: stage 1 of set 3 is stage 1 of set 0, and stage 1 of set 4 is
    // stage 2 of set 0.
    EXPECT_EQ(setRecords(3)[0], setRecords(0)[0]);
    EXPECT_EQ(setRecords(4)[0], setRecords(0)[1]);
    EXPECT_EQ(setRecords(4)[41][16], setRecords(0)[26][16]);
}

TEST_F(StageTablesTest, TheQuotedEventRecordsStandVerbatim) {
    // Spells the numbers with to_string, so the comparison is on the text: a table entry with a
    // leading zero would not match.
    auto rec = [](const std::vector<int>& n, const char* layout) {
        Record r;
        for (int v : n) r.push_back(std::to_string(v));
        r.emplace_back(layout);
        return r;
    };
    // Zeros for fields 6 to 15. With a head of six values they make the 16 numbers before the
    // layout.
    const std::vector<int> z(10, 0);
    auto with = [&](std::vector<int> head, std::vector<int> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        int set, stage;
        Record record;
    } quoted[] = {
        {0, 1,
         rec(with({5, 21, 0, 15000, 24000, 0}, z),
             "gggggggggg0000000gg0333330gg2121212g31212121300000000003330333000g000g00000000000g0000000gggggggggg")},
        {3, 1,
         rec(with({5, 21, 0, 15000, 24000, 0}, z),
             "gggggggggg0000000gg0333330gg2121212g31212121300000000003330333000g000g00000000000g0000000gggggggggg")},
        {0, 2,
         rec(with({5, 0, 6000, 7000, 10000, 60}, z),
             "ggggggggggg00000gg300030003303333303300333003300000003000000000g0003000ggg03330ggggg000gggggggggggg")},
        {4, 1,
         rec(with({5, 0, 6000, 7000, 10000, 60}, z),
             "ggggggggggg00000gg300030003303333303300333003300000003000000000g0003000ggg03330ggggg000gggggggggggg")},
        {0, 3,
         rec({5, 32, 0, 25000, 45000, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
             "gggggggggggga00b00ggg000100gg0012h21g00111210g00111100026444620164444462644zzz446411111114ggggggggg")},
        {0, 27,
         rec(with({3, 23, 0, 220000, 337000, 0}, z),
             "ggggggggggeg101zgggegz101gggeg101zgggegz101gggeg101zgggegz101gggeg101zgggegz101gggeg101zggggggggggg")},
        {1, 1,
         rec(with({5, 24, 0, 10700, 22900, 0}, z),
             "ggggggggg000000000011111110030030030030030030g3003003g030030030030030030111111111000000000ggggggggg")},
        {1, 45,
         rec(with({5, 27, 0, 18000, 45000, 0}, z),
             "ggggggggg→214z412→401ggg1040001g1000007fgf700007fgf700007fgf7000001g1000401ggg104←2eezee2←ggggggggg")},
        {2, 1,
         rec(with({5, 17, 0, 22000, 30000, 0}, z),
             "ggggggggg000000000333333333011111110333333333011111110334444433000000000000000000003333300ggggggggg")},
        {2, 46,
         rec(with({4, 0, 48000, 58000, 70000, 150}, z),
             "ggggggggggg8⑤0③8gg5g70g07g55g80008g55g70g07g55g80008g55g78087g5508777805500ggg0055g87778g5ggggggggg")},
    };
    // Stages are quoted from 1 and the records counted from 0.
    for (const auto& q : quoted)
        EXPECT_EQ(Records(stagetables::EventSet(q.set))[static_cast<size_t>(q.stage - 1)], q.record)
            << "set " << q.set << " stage " << q.stage;
}

TEST_F(StageTablesTest, TheWeekdayRecordsKeepTheirFormAndContents) {
    // Records per day in table order, Sunday first and Friday last, the same order as the widened
    // totals checked above.
    const size_t counts[] = {1, 50, 3, 4, 5, 6};
    std::vector<std::vector<Record>> days;
    for (int d = 0; d < 6; ++d) {
        ASSERT_EQ(stagetables::WeekdayRecords(d).size(), 13 * counts[d]) << d;
        days.push_back(Records(stagetables::WeekdayRecords(d), 13));
    }
    const std::vector<Record>& friday = days[5];
    // These days repeat the opening records of Friday. This form of std::equal takes its length
    // from the first range, so Friday must be at least as long: 1, 3, 4 and 5 records against 6.
    // Monday has records of its own and is left out.
    for (int d : {0, 2, 3, 4})
        EXPECT_TRUE(
            std::equal(days[static_cast<size_t>(d)].begin(), days[static_cast<size_t>(d)].end(), friday.begin()))
            << d;
    std::set<std::string> eventLayouts;
    for (int s = 0; s < 5; ++s)
        for (const Record& r : Records(stagetables::EventSet(s))) eventLayouts.insert(r[16]);
    for (const auto& day : days) {
        for (const Record& r : day) {
            for (int p = 0; p < 12; ++p) ASSERT_GE(Num(r[static_cast<size_t>(p)]), 0);
            EXPECT_TRUE(Num(r[0]) == 4 || Num(r[0]) == 5);
            EXPECT_GE(Num(r[1]), 18);
            EXPECT_LE(Num(r[1]), 60);
            EXPECT_LE(Num(r[2]), 2);
            EXPECT_EQ(r[3], "0");
            EXPECT_LE(Num(r[4]), 1);
            EXPECT_LE(Num(r[5]), 1);
            for (int p = 6; p < 12; ++p) EXPECT_EQ(r[static_cast<size_t>(p)], "0");
            // Raw layouts need only be whole rows of nine. Friday has some of 90 and 108 cells,
            // which widening later fits to 99.
            EXPECT_EQ(Cells(r[12]) % 9, 0u);
            EXPECT_FALSE(eventLayouts.count(r[12])) << "a weekday layout among the event sets";
        }
    }
    // Friday.
    const size_t lengths[] = {99, 99, 108, 90, 99, 99};
    const int moves[] = {57, 45, 40, 35, 39, 18};
    // Fields 2 to 5 of each Friday record. The fifth, {2, 0, 1, 0}, is the one whose two
    // objectives the widening test follows.
    const std::vector<std::vector<int>> middle = {{0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0},
                                                  {0, 0, 0, 0}, {2, 0, 1, 0}, {1, 0, 0, 1}};
    auto holds = [](const Record& r, char c) { return r[12].find(c) != std::string::npos; };
    for (size_t i = 0; i < 6; ++i) {
        const Record& r = friday[i];
        EXPECT_EQ(r[12].size(), lengths[i]);
        EXPECT_EQ(Num(r[1]), moves[i]);
        EXPECT_EQ(r[0], "5");
        EXPECT_EQ((std::vector<int>{Num(r[2]), Num(r[3]), Num(r[4]), Num(r[5])}), middle[i]);
        for (char c : r[12]) EXPECT_NE(std::string("*012345678abcdefgijkl").find(c), std::string::npos) << c;
        // An equality of two booleans, so it fails both when the character is missing from its
        // record and when it turns up in another. i counts from 0.
        EXPECT_EQ(holds(r, 'c'), i == 4);
        EXPECT_EQ(holds(r, '*'), i == 1 || i == 5);
        EXPECT_EQ(holds(r, 'i'), i == 2 || i == 3);
        EXPECT_EQ(holds(r, 'j'), i == 1 || i == 2);
        EXPECT_EQ(holds(r, 'k'), i == 2);
        EXPECT_EQ(holds(r, 'l'), i == 2);
    }
    EXPECT_EQ(friday[0][12],
              "e0000000eg0000000g66666666625g555g52fgeg5gegf22g2f2g222222522222282528222222g2222222geg222222fgf222");
    EXPECT_EQ(
        friday[2][12],
        "200ag000b1000g0j00g000d0g001111g0g00g111g0d00g0i0d0g00g00g00g00d00gk0d00200dg0g00g00g00g00g00g00g110l00g0g11");
    EXPECT_EQ(friday[3][12],
              "100ggg001011ggg110311ggg113ggggggggg011ggg110i22ggg22i011ggg110ggggggggg311ggg113100ggg001");
    EXPECT_EQ(friday[4][12],
              "0a00b0c00000000000ge5e5e5eggg00000gg3g02220g30g42224g00g44044g00ggfffgg000gg0gg00004g0g400444g4g444");
    // Monday.
    const std::vector<Record>& monday = days[1];
    EXPECT_EQ(
        monday[0],
        (Record{
            "4", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
            "gggg1gggggggg1gggggggg1ggggg0000000gg0000000gg0000000gg0000000gg0000000ggggg1gggggggg1gggggggg1gggg"}));
    // The 17th and 19th records are the one repeated pair, which is why 50 records give 49
    // distinct ones.
    EXPECT_EQ(monday[16], monday[18]);
    EXPECT_EQ(std::set<Record>(monday.begin(), monday.end()).size(), 49u);
    std::map<int, int> moveCounts;
    for (size_t i = 0; i < monday.size(); ++i) {
        const Record& r = monday[i];
        ++moveCounts[Num(r[1])];
        EXPECT_EQ(r[0], (i == 0 || i == 30) ? "4" : "5") << i;
        for (int p = 2; p < 12; ++p) EXPECT_EQ(r[static_cast<size_t>(p)], "0");
        EXPECT_EQ(r[12].size(), 99u);
        EXPECT_EQ(r[12].find_first_not_of("012g"), std::string::npos) << i;
    }
    // Move limit to number of stages; the counts add up to 50, so no record falls outside the
    // list.
    EXPECT_EQ(moveCounts, (std::map<int, int>{{20, 3}, {30, 16}, {35, 2}, {40, 5}, {45, 1}, {50, 17}, {60, 6}}));
}

TEST_F(StageTablesTest, TheStageDataAssetHoldsWholeRecordsAndOpenTutorialCells) {
    for (const std::vector<std::string>* table : {&StageData::data(), &DifficultStageData::data()}) {
        ASSERT_EQ(table->size() % 17, 0u);
        for (const Record& r : Records(*table)) {
            for (int f = 0; f < 16; ++f) ASSERT_GE(Num(r[static_cast<size_t>(f)]), 0) << r[16];
            const int colors = Num(r[0]);
            EXPECT_TRUE(colors >= 3 && colors <= 5);
            // Comparing the two conditions with != demands exactly one limit: both and neither
            // fail alike.
            EXPECT_TRUE((Num(r[1]) > 0) != (Num(r[5]) > 0)) << "a move limit or a time limit";
            EXPECT_LT(Num(r[3]), Num(r[4]));
            EXPECT_LE(Num(r[2]), Num(r[3]));
            // Fields 10 to 15 are the objectives by colour. A stage with three colours must have
            // "0" in 13, 14 and 15; one with five colours, only in 15.
            for (int c = colors; c < 6; ++c)
                EXPECT_EQ(r[static_cast<size_t>(10 + c)], "0") << "objective of an absent colour";
            EXPECT_EQ(Cells(r[16]), 99u);
        }
    }
    for (const StageData::TutorialStageData& t : StageData::tutorialStageData) {
        const std::string layout = StageData::Get(t.stageNo - 1, F::Blocks);
        // The cells are indexed by byte below, so the byte length has to be 99 and not just the
        // character count.
        ASSERT_EQ(layout.size(), 99u);
        int maxColor = 0;
        for (size_t i = 0; i < 99; ++i) {
            // A preset of 0 is accepted on any cell. Every other value needs an open '0' cell to
            // stand on.
            EXPECT_TRUE(t.FirstColor[i] == 0 || layout[i] == '0') << "stage " << t.stageNo << " cell " << i;
            // Values from 5 up are not plain colour indexes and would raise the maximum wrongly.
            if (t.FirstColor[i] < 5) maxColor = std::max(maxColor, t.FirstColor[i]);
        }
        const int colors = Num(StageData::Get(t.stageNo - 1, F::BlockColorTotal));
        // Colours count from 0, so a preset of 4 needs a stage with at least five.
        EXPECT_GT(colors, maxColor) << t.stageNo;
        for (const std::string& run : PresetRuns(t.FirstColor, layout, colors))
            ADD_FAILURE() << "stage " << t.stageNo << ": preset colours stand in a run at " << run;
    }
}

// A stage whose only objective is its move limit (plain cells, no score, block or colour objective)
// clears on its first settled swap; the moves left beyond the clear's eating passes each bring the
// bonus: a 3-star score at or under that sum would give every clear 3 stars.
TEST_F(StageTablesTest, NoStageGivesEveryClearThreeStarsOnTheMovesLeftAlone) {
    for (const std::vector<std::string>* table : {&StageData::data(), &DifficultStageData::data()}) {
        int stage = 0;
        for (const Record& r : Records(*table)) {
            ++stage;
            const int moves = Num(r[1]);
            bool plain = moves > 0 && Num(r[2]) == 0 && r[16].find_first_not_of("0g") == std::string::npos;
            // Any objective in fields 6 to 15 takes the stage out of this check, since it would
            // not clear on the first swap.
            for (int f = 6; f < 16; ++f) plain = plain && r[static_cast<size_t>(f)] == "0";
            if (!plain) continue;
            // The 1 is the swap that clears the stage. If few moves remain the product is zero or
            // negative, and any positive score passes.
            EXPECT_GT(Num(r[4]), (moves - 1 - StageModeManager::ExplosionPasses) * StageModeManager::PlusPoint)
                << (table == &StageData::data() ? "stage " : "difficult stage ") << stage << ": " << moves
                << " moves, 3 stars at " << r[4];
        }
    }
}

TEST(PresetRunsTest, FindsRunsOfThreeAmongOpenCellsOnly) {
    // 3 x 3 boards padded into the 9 x 11 table by walls.
    auto board = [](const std::vector<int>& top, const std::string& open) {
        // The filler 9 has no effect, because a cell under 'g' gives -1 before its colour is
        // looked at.
        std::vector<int> first(99, 9);
        std::string layout(99, 'g');
        for (size_t i = 0; i < 9; ++i) {
            // Maps the small board to the top left corner: i = 5 is row 1, column 2, so index 11.
            first[(i / 3) * 9 + i % 3] = top[i];
            layout[(i / 3) * 9 + i % 3] = open[i];
        }
        return std::pair{first, layout};
    };
    struct Case {
        const char* name;
        std::vector<int> colours;
        std::string open;
        size_t runs;
    };
    const Case cases[] = {
        {"a row", {1, 1, 1, 0, 2, 0, 2, 0, 2}, "000000000", 1},
        {"a column", {1, 2, 0, 1, 0, 2, 1, 2, 0}, "000000000", 1},
        {"a row broken by a wall", {1, 1, 1, 0, 2, 0, 2, 0, 2}, "0g0000000", 0},
        {"a special of the same colour", {0, 7, 0, 1, 2, 1, 2, 1, 2}, "000000000", 1},
        {"the colour block matches nothing", {10, 10, 10, 1, 2, 1, 2, 1, 2}, "000000000", 0},
        {"no run", {0, 1, 0, 1, 0, 1, 0, 1, 0}, "000000000", 0},
    };
    for (const Case& c : cases) {
        const auto [first, layout] = board(c.colours, c.open);
        // With four colours, 7 goes through the switch and comes out as colour 0, so {0, 7, 0}
        // counts as a run, while three 10s give -1 and do not.
        EXPECT_EQ(PresetRuns(first, layout, 4).size(), c.runs) << c.name;
    }
}

}  // namespace
