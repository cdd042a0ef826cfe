// The weekday worlds from the stage select: the local date picks the one world offered, its button
// switches to it, the world's stages come on the old-style map, and the way back leads to the
// normal world.
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/message/message.h"
#include "stage/WeekdayWorlds.h"
#include "tests/stage/stage_select_fixture.h"

namespace {
using Mode = WorldManager::Mode;
using engine::DateTime;

// The choice of world is tested first as a plain function from a local date to a mode, then
// through the stage select screen. The screen tests set the clock and the world mode before the
// screen opens, then read which buttons are shown. A click changes the world mode at once, and the
// buttons are read again after a Load.
TEST(WeekdayWorldsTest, TheLocalDayPicksItsWorldAndTheWeekendShareOne) {
    struct Case {
        DateTime local;
        Mode world;
    };
    // 2026-01-03 is a Saturday.
    const Case cases[] = {{DateTime::Make(2026, 1, 3, 12), Mode::Saturday_Sunday},
                          {DateTime::Make(2026, 1, 4, 23, 59, 59), Mode::Saturday_Sunday},
                          {DateTime::Make(2026, 1, 5), Mode::Monday},
                          {DateTime::Make(2026, 1, 6, 8), Mode::Tuesday},
                          {DateTime::Make(2026, 1, 7, 20), Mode::Wednesday},
                          {DateTime::Make(2026, 1, 8), Mode::Thursday},
                          {DateTime::Make(2026, 1, 9, 23, 59), Mode::Friday},
                          {DateTime::Make(2026, 1, 10), Mode::Saturday_Sunday}};
    // The 4th at 23:59:59 still belongs to the weekend and the 5th, given without a time, is
    // Monday, so the world changes at midnight.
    for (const Case& c : cases) EXPECT_EQ(WeekdayWorlds::TodayWorld(c.local), c.world) << c.local.ToString();
    EXPECT_FALSE(WeekdayWorlds::IsWeekdayWorld(Mode::Event1));
    EXPECT_TRUE(WeekdayWorlds::IsWeekdayWorld(Mode::Saturday_Sunday));
    EXPECT_TRUE(WeekdayWorlds::IsWeekdayWorld(Mode::Friday));
}

class WeekdayWorldsScreenTest : public stagetest::StageSelectTest {
protected:
    // Looked up anew on each call, because a reload builds the screen again and a kept pointer
    // would go stale.
    WeekdayWorlds* Worlds() { return engine::FindObjectOfType<WeekdayWorlds>(); }
    // Names the visible buttons, day buttons first and the way back last. A screen without the
    // component also gives an empty list, so a test that relies on emptiness should check Worlds()
    // as well.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> out;
        WeekdayWorlds* w = Worlds();
        if (!w) return out;
        for (const auto& b : w->dayButtons)
            if (Shown(b.get())) out.push_back(b->name);
        if (Shown(w->backButton.get())) out.push_back(w->backButton->name);
        return out;
    }
};

TEST_F(WeekdayWorldsScreenTest, TodaysWorldIsOfferedByTheLocalClockAndItsButtonSwitchesToIt) {
    // Monday 20:00 UTC is Tuesday 05:00 at UTC+9: the local day counts.
    clock().SetUtc(DateTime::Make(2026, 1, 5, 20));
    engine::Clock::SetTimeZoneOffsetMinutes(9 * 60);
    WorldManager::worldMode = Mode::Normal;
    Open(0);
    ASSERT_NE(Worlds(), nullptr) << "the screen holds the weekday buttons";
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"TuesdayWorldButton"});

    // Calls the handler by name with no pointer event. Index 2 of the day buttons is Tuesday's.
    engine::SendMessage(Worlds()->dayButtons[2].get(), "OnClick");
    EXPECT_EQ(WorldManager::worldMode, Mode::Tuesday);
    Load();  // the button reloads the screen
    EXPECT_EQ(LoadedMaps(), std::vector<std::string>{"StageMapOld"}) << "the world's stages, to choose from";
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"NormalWorldButton"});

    engine::SendMessage(Worlds()->backButton.get(), "OnClick");
    EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
    Load();
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"TuesdayWorldButton"});
}

TEST_F(WeekdayWorldsScreenTest, NoWeekdayButtonOutsideTheNormalWorld) {
    // Noon UTC on this Saturday is 21:00 at UTC+9, so the day is the same under either offset.
    clock().SetUtc(DateTime::Make(2026, 1, 3, 12));
    WorldManager::worldMode = Mode::Difficult;
    Open(0);
    EXPECT_TRUE(ShownButtons().empty());
    // Only the mode changes and the date stays, which shows that it was the mode that hid the
    // button.
    WorldManager::worldMode = Mode::Normal;
    Load();
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"WeekendWorldButton"});
}

}  // namespace
