// The room's achievements on the real "Cage" scene and the real SQLite save: the table, the list's
// three passes, claiming in table order, the play-time rows and the recycled rows.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "economy/AchieveBase.h"
#include "economy/AchieveManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/ui/scroll_view.h"
#include "scenes/ui_parts.h"
#include "tests/pets/cage_fixture.h"

namespace economytest {
namespace {

using Type = AchieveManager::AchieveType;
using Category = BuyDiamondWindow::Category;

class AchieveTest : public testsupport::CageFixture {
protected:
    // A placed dog with that many strokes, then the room.
    void EnterWithStrokes(int strokes) {
        run.orm->InsertDataItem(ORMAccess::CategoryType::Cat, 1, strokes, 0, 0, 0, 0, 0, 0, 0, 0, 0, UseFlag::Cage1);
        run.save->LoadUserCat();
        Enter();
        manager = cage->achieveManager.get();
        ASSERT_NE(manager, nullptr);
        Steps(1);
    }
    // The row object that shows that achievement, or null.
    AchieveBase* RowOf(Type type, int id) {
        for (auto& ref : manager->achieveFrameList)
            if (AchieveBase* row = ref.get();
                row && row->achieve && row->achieve->achieveType == type && row->achieve->id == id)
                return row;
        return nullptr;
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    int StoredInt(SaveData::tbl_data_int_index index) {
        for (const Tbl_Data_Int& row : run.orm->GetDataInt())
            if (row.Id == static_cast<int>(index)) return row.Data;
        return -1;
    }

    AchieveManager* manager = nullptr;
};

TEST(AchieveTableTest, TheEightyFiveRowsAreTheTable) {
    // type: (threshold, category, count, itemId) in table order.
    using Row = std::tuple<int, int, int, int>;
    static constexpr int D = 21, L = 5, H = 11, R = 12, B = 15, C = 16;
    auto diamonds = [](std::vector<int> thresholds) {
        std::vector<Row> rows;
        for (int t : thresholds) rows.push_back({t, D, 1, 1});
        return rows;
    };
    std::vector<Row> stroke =
        diamonds({10,    30,    100,   300,    500,    1000,   1500,   3000,   5000,   7500,    10000,   15000,  25000,
                  40000, 60000, 85000, 115000, 150000, 200000, 300000, 400000, 500000, 1000000, 1500000, 3000000});
    std::get<3>(stroke[4]) = 3;
    const std::vector<std::vector<Row>> expected = {
        stroke,
        diamonds({3, 10, 50, 100, 300, 1000, 2000, 5000, 10000, 30000}),
        {},
        {{3, L, 3, 1}, {7, C, 1, 1}, {14, H, 1, 1}, {30, B, 1, 1}, {50, R, 1, 1}, {100, D, 10, 1}},
        {{3, B, 1, 1}, {5, R, 1, 1}, {10, C, 1, 1}, {15, L, 3, 1}, {20, D, 5, 1}},
        {{30, R, 1, 1}, {50, C, 1, 1}, {100, L, 3, 1}, {150, B, 1, 1}, {200, D, 5, 1}, {250, D, 5, 1}, {300, D, 5, 1}},
        {{50, C, 1, 1}, {100, B, 1, 1}, {300, R, 1, 1}, {500, L, 3, 1}, {1000, H, 1, 1}},
        {{30, H, 1, 1}, {50, L, 3, 1}, {100, B, 1, 1}, {300, C, 1, 1}},
        {{5, L, 3, 1},
         {10, B, 1, 1},
         {30, C, 1, 1},
         {50, R, 1, 1},
         {75, H, 1, 1},
         {100, B, 1, 1},
         {300, C, 1, 1},
         {500, R, 1, 1},
         {1000, H, 1, 1}},
        {{10, B, 1, 1}, {15, C, 1, 1}, {30, R, 1, 1}, {50, L, 3, 1}, {70, H, 1, 1}},
        {{3, L, 3, 1},
         {10, B, 1, 1},
         {30, C, 1, 1},
         {50, R, 1, 1},
         {75, H, 1, 1},
         {100, B, 1, 1},
         {300, C, 1, 1},
         {500, R, 1, 1},
         {1000, H, 1, 1}},
        {},
    };
    ASSERT_EQ(AchieveManager::AchieveAll.size(), 12u);
    std::size_t total = 0;
    for (int t = 0; t < 12; ++t) {
        const std::vector<AchieveManager::Achieve>* list = AchieveManager::GetAchieveList(static_cast<Type>(t));
        ASSERT_NE(list, nullptr);
        std::vector<Row> got;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& a = (*list)[i];
            EXPECT_EQ(a.id, static_cast<int>(i));
            EXPECT_EQ(a.achieveType, static_cast<Type>(t));
            got.push_back({a.conditionNum, a.itemCategory, a.itemNum, a.itemId});
        }
        EXPECT_EQ(got, expected[static_cast<std::size_t>(t)]) << "type " << t;
        total += list->size();
    }
    EXPECT_EQ(total, 85u);
    EXPECT_EQ(AchieveManager::GetAchieveList(Type::Max), nullptr);
}

TEST(AchieveTableTest, OnlyAnExactThresholdIsAchieved) {
    struct Case {
        Type type;
        int count;
        int itemId;  // -1: none
    };
    for (const Case& c :
         {Case{Type::Stroke, 500, 3}, Case{Type::Stroke, 501, -1}, Case{Type::Stroke, 10, 1},
          Case{Type::Stroke, 3000000, 1}, Case{Type::Eat, 3, 1}, Case{Type::Eat, 4, -1}, Case{Type::Love, 1, -1},
          Case{Type::Love, 0, -1}, Case{Type::Badge, 1, -1}, Case{Type::Max, 10, -1}}) {
        const auto got = AchieveManager::CheckAchieve(c.type, c.count);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.count));
        if (c.itemId < 0) {
            EXPECT_FALSE(got.has_value());
        } else {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->conditionNum, c.count);
            EXPECT_EQ(got->itemId, c.itemId);
        }
    }
}

TEST_F(AchieveTest, TwelveStrokesOfANewPlayerClaimTheFirstRowAndShowTheNext) {
    const int diamonds = run.save->data.diamondPoint;
    EnterWithStrokes(12);
    ASSERT_FALSE(manager->achieveAllDirect.empty());
    EXPECT_EQ(manager->achieveAllDirect.front(), AchieveManager::StrokeAchieveList[0]) << "unclaimed first";
    EXPECT_EQ(manager->clearNotGetNum, 1);
    AchieveBase* row = RowOf(Type::Stroke, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->conditionNumLabel->text(), "10/10");
    EXPECT_TRUE(Shown(row->getButton.get()));
    EXPECT_TRUE(Shown(manager->achieveNumObjectList[0].get())) << "the badge announces it";
    EXPECT_EQ(manager->achieveNumLabelList[0]->text(), "1");

    row->GetItem();
    row->GetItem();  // a double tap
    Steps(1);
    EXPECT_EQ(run.save->data.diamondPoint, diamonds + 1) << "granted once";
    EXPECT_EQ(run.save->data.strokeAchieveId, 1);
    EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::strokeAchieveId), 1) << "the claim id is stored with it";
    EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::diamondPoint), diamonds + 1);
    AchieveBase* next = RowOf(Type::Stroke, 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->conditionNumLabel->text(), "12/30");
    EXPECT_FALSE(Shown(next->getButton.get()));
    AchieveBase* claimed = RowOf(Type::Stroke, 0);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(Shown(claimed->clearLabel->gameObject()));
    EXPECT_FALSE(Shown(claimed->getButton.get()));
    EXPECT_EQ(manager->achieveAllDirect.back(), AchieveManager::StrokeAchieveList[0]) << "claimed last";
    EXPECT_FALSE(Shown(manager->achieveNumObjectList[0].get()));
    EXPECT_TRUE(manager->getItemWindow->openFlag());
}

TEST_F(AchieveTest, AllStrokeRowsClaimedListTwentyFiveClaimedAndNoneInProgress) {
    run.save->data.strokeAchieveId = 25;
    EnterWithStrokes(3000000);
    int claimed = 0;
    for (const auto& a : manager->achieveAllDirect)
        if (a.achieveType == Type::Stroke) {
            EXPECT_LT(a.id, 25);
            ++claimed;
        }
    EXPECT_EQ(claimed, 25);
    for (auto& ref : manager->achieveFrameList)
        if (AchieveBase* row = ref.get(); row->achieve && row->achieve->achieveType == Type::Stroke) {
            EXPECT_FALSE(Shown(row->getButton.get()));
            EXPECT_TRUE(row->getFlag);
        }
}

TEST_F(AchieveTest, ADamagedNegativeClaimIdReadsAsZero) {
    run.save->data.strokeAchieveId = -4;
    EnterWithStrokes(12);
    EXPECT_EQ(AchieveManager::GetAchieveSaveId(Type::Stroke), 0);
    EXPECT_EQ(manager->achieveAllDirect.front(), AchieveManager::StrokeAchieveList[0]) << "the type still lists";
    AchieveBase* row = RowOf(Type::Stroke, 0);
    ASSERT_NE(row, nullptr);
    row->GetItem();
    EXPECT_EQ(run.save->data.strokeAchieveId, 1);
}

TEST_F(AchieveTest, PlayTimeRowsCountWholeHours) {
    struct Case {
        double seconds;
        const char* text;
        bool button;
    };
    run.save->data.playTimeAchieveId = 2;  // the 30-hour row is next
    EnterWithStrokes(0);
    AchieveBase* row = RowOf(Type::PlayTime, 2);
    ASSERT_NE(row, nullptr);
    manager->Open();
    // The rows of the open window follow the counter every frame.
    for (const Case& c : {Case{30 * 3600 + 20 * 60, "30時間", true}, Case{29 * 3600 + 59 * 60, "29/30時間", false}}) {
        SCOPED_TRACE(c.text);
        run.save->data.playTime = c.seconds;
        Steps(1);
        EXPECT_EQ(row->conditionNumLabel->text(), c.text);
        EXPECT_EQ(Shown(row->getButton.get()), c.button);
    }
}

TEST_F(AchieveTest, MoreThanTwentyListedMakeTwentyRowsThatADragRefillsInOrder) {
    run.save->data.strokeAchieveId = 25;
    EnterWithStrokes(3000000);
    const int total = static_cast<int>(manager->achieveAllDirect.size());
    ASSERT_GT(total, 30);
    ASSERT_EQ(manager->achieveFrameList.size(), 20u);
    manager->Open();
    Steps(20);
    auto* scroll = manager->panel->GetComponent<engine::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->Press(true);
    // Up by about six rows, a bit each frame.
    for (int i = 0; i < 12; ++i) {
        scroll->Drag(engine::Vector2(0, 50 * scenes::parts::kRootScale));
        Steps(1);
    }
    scroll->Press(false);
    Steps(40);
    EXPECT_GT(manager->topIndex, 0) << "rows moved to the bottom";
    std::vector<AchieveBase*> rows;
    for (auto& ref : manager->achieveFrameList) rows.push_back(ref.get());
    std::sort(rows.begin(), rows.end(), [](AchieveBase* a, AchieveBase* b) {
        return a->transform().localPosition.y > b->transform().localPosition.y;
    });
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ASSERT_TRUE(rows[k]->achieve);
        EXPECT_EQ(*rows[k]->achieve, manager->achieveAllDirect[static_cast<std::size_t>(manager->topIndex) + k])
            << "row " << k;
        if (k > 0) {
            EXPECT_FLOAT_EQ(rows[k]->transform().localPosition.y,
                            rows[k - 1]->transform().localPosition.y + AchieveManager::DistanceY);
        }
    }
}

}  // namespace
}  // namespace economytest
