// The records window of the dog room on the real "Cage" scene: the figures and trophies taken from
// the record when it first opens, the time text, the drag areas and the tabs.
#include <string>
#include <vector>

#include "economy/RecordManager.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/pets/cage_fixture.h"

namespace economytest {
namespace {

// Opens the window the way the player does and turns its rows into plain strings and booleans that
// the tests compare.
class RecordTest : public testsupport::CageFixture {
protected:
    // The room, then its menu's record button.
    RecordManager* OpenRecords() {
        Enter();
        RecordManager* records = nullptr;
        // Keeps the last one found. A missing window is reported with EXPECT because this function
        // returns a value; the tests then assert on the null pointer.
        for (RecordManager* r : engine::FindObjectsOfTypeAll<RecordManager>()) records = r;
        EXPECT_NE(records, nullptr);
        if (!records) return nullptr;
        // The message goes to the parent of the window's object, and two frames pass before
        // anything is read.
        engine::SendMessage(records->gameObject()->parent(), "Open");
        Steps(2);
        return records;
    }
    // One "title=value" string for each row, in list order, so a single comparison checks titles,
    // values and order.
    static std::vector<std::string> Values(const RecordManager& r) {
        std::vector<std::string> out;
        for (auto& row : r.recordIndexList) out.push_back(row->titleText->text() + "=" + row->valueText->text());
        return out;
    }
    // A lit trophy has full alpha, an unlit one 0.3. A title that is not in the list fails the
    // test here, so a misspelt name cannot slip through an EXPECT_FALSE.
    static bool Lit(const RecordManager& r, const std::string& title) {
        for (auto& row : r.trophyIndexList)
            if (row->titleText->text() == title) return row->trophy->color().a == 1.0f;
        ADD_FAILURE() << "no trophy " << title;
        return false;
    }
};

TEST(RecordTimeTextTest, HoursMinutesSecondsAndTheDaysBefore) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, thus "1.01:01:01"; the day part is left out below one day.
    // Fractions are cut and not rounded (3599.9 gives 59:59), and a negative time reads as zero.
    for (const Case& c : {Case{0, "00:00:00"}, Case{3725, "01:02:05"}, Case{90061, "1.01:01:01"},
                          Case{3599.9, "00:59:59"}, Case{-5, "00:00:00"}, Case{86400 * 12, "12.00:00:00"}})
        EXPECT_EQ(RecordManager::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(RecordTest, ANewRecordShowsZeroesAndLightsNoTrophy) {
    // Set to zero before opening, since the frames run on the way would otherwise be able to show
    // in the first row.
    MainManager::instance->playTimeTotal = 0;
    RecordManager* r = OpenRecords();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Values(*r),
              (std::vector<std::string>{"Play time=00:00:00", "Logins=0", "Clear stage=0", "Endless score=0"}));
    ASSERT_EQ(r->trophyIndexList.size(), 45u);
    for (auto& row : r->trophyIndexList) EXPECT_FLOAT_EQ(row->trophy->color().a, 0.3f) << row->titleText->text();
    // Both lists size their own drag areas by the record row's height.
    EXPECT_FLOAT_EQ(r->cameraDragCollider_record->transform().localScale.y, r->cameraDragColliderDefHeight + 4);
    // The area grows by one for each row: 4 for the records, 45 for the trophies.
    EXPECT_FLOAT_EQ(r->cameraDragCollider_trophy->transform().localScale.y, r->cameraDragColliderDefHeight + 45);
    // Row 0 lies on the template, so the fourth row is three heights below it.
    EXPECT_FLOAT_EQ(r->recordIndexList[3]->transform().localPosition.y,
                    r->recordIndexOriginal->transform().localPosition.y - 3 * r->recordIndexHeight);
}

TEST_F(RecordTest, TrophiesLightAtTheirThresholds) {
    // One second short of an hour and one login short of three, while three stages with a star
    // each are exactly enough for the first stage trophy.
    run.save->data.playTime = 3599;
    run.save->data.loginTotal = 2;
    run.save->data.stageStars.assign(3, 1);
    RecordManager* r = OpenRecords();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(Lit(*r, "1 hour play"));
    EXPECT_FALSE(Lit(*r, "3 logins"));
    EXPECT_TRUE(Lit(*r, "3 stage clear"));
    EXPECT_FALSE(Lit(*r, "5 stage clear"));
}

TEST_F(RecordTest, AnHourAndThreeLoginsLightTheirFirstTrophies) {
    // Exactly at the threshold: a value equal to the limit already lights the trophy, and the next
    // one at three hours stays dark.
    run.save->data.playTime = 3600;
    run.save->data.loginTotal = 3;
    RecordManager* r = OpenRecords();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Lit(*r, "1 hour play"));
    EXPECT_FALSE(Lit(*r, "3 hour play"));
    EXPECT_TRUE(Lit(*r, "3 logins"));
    EXPECT_EQ(Values(*r)[1], "Logins=3");
}

TEST_F(RecordTest, ThePlayTimeCountsOnAndTheCurrentTabOnlyScrollsBack) {
    RecordManager* r = OpenRecords();
    ASSERT_NE(r, nullptr);
    // Changed while the window is open; one frame later the first row must show it, so the text is
    // refreshed and not fixed at opening.
    MainManager::instance->playTimeTotal = 3725;
    Steps(1);
    EXPECT_EQ(r->recordIndexList[0]->valueText->text(), "01:02:05");
    EXPECT_TRUE(r->recordWindow->activeSelf());
    EXPECT_FALSE(r->trophyWindow->activeSelf());

    r->SwitchTab("Trophy");
    EXPECT_FALSE(r->recordWindowFlag);
    EXPECT_TRUE(r->trophyWindow->activeSelf());
    // The filter lies over the tab that is not current, so it is on for the records while the
    // trophies show.
    EXPECT_TRUE(r->recordTabFilter->activeSelf());
    EXPECT_FALSE(r->trophyTabFilter->activeSelf());
    // Moved away from the origin first, otherwise the scroll back by the second tap on the same
    // tab could not be seen.
    r->draggableCamera->transform().localPosition = engine::Vector3(0, 300, 0);
    r->SwitchTab("Trophy");
    EXPECT_EQ(r->draggableCamera->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(r->recordWindowFlag) << "still the trophies";
    r->SwitchTab("Record");
    EXPECT_TRUE(r->recordWindow->activeSelf());
    EXPECT_FALSE(r->trophyWindow->activeSelf());
}

}  // namespace
}  // namespace economytest
