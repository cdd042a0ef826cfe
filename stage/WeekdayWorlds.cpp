/*
 * Compares the current world with the world of today's date once, on the first frame, and switches
 * the buttons to match. A date change while the scene is open has no effect on them until the
 * first frame runs again.
 */
#include "stage/WeekdayWorlds.h"

using Mode = WorldManager::Mode;

Mode WeekdayWorlds::TodayWorld(const engine::DateTime& local) {
    const int day = local.DayOfWeek();  // 0 Sunday .. 6 Saturday
    if (day == 0 || day == 6) return Mode::Saturday_Sunday;
    // Needs Monday to Friday to be consecutive in the enum: Wednesday is day 3, giving Monday + 2.
    return static_cast<Mode>(static_cast<int>(Mode::Monday) + day - 1);
}

bool WeekdayWorlds::IsWeekdayWorld(Mode mode) {
    const int m = static_cast<int>(mode);
    // A range test, so the weekday modes must stay together, with Saturday_Sunday first and Friday
    // last.
    return m >= static_cast<int>(Mode::Saturday_Sunday) && m <= static_cast<int>(Mode::Friday);
}

void WeekdayWorlds::OnFirstFrame() {
    const Mode mode = WorldManager::worldMode;
    const Mode today = TodayWorld(engine::Clock::Now());
    const bool normal = mode == Mode::Normal;
    for (size_t i = 0; i < dayButtons.size(); ++i)
        if (engine::GameObject* button = dayButtons[i].get())
            button->SetActive(normal &&
                              static_cast<int>(i) == static_cast<int>(today) - static_cast<int>(Mode::Saturday_Sunday));
    if (engine::GameObject* back = backButton.get()) back->SetActive(IsWeekdayWorld(mode));
}
