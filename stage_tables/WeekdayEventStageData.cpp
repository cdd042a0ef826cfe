/*
 * Builds each weekday's table on first use by widening 13-text records to the 17-text stage
 * record, so that the shared field offsets fit them. A static reset sets the page and stage
 * numbers of all six days back to −1 but leaves the built tables in place.
 */
#include "stage_tables/WeekdayEventStageData.h"

#include "engine/core/static_reset.h"
#include "stage_tables/StageTableSets.h"

template <int day>
const std::vector<std::string>& WeekdayEventStageData<day>::data() {
    // One table per day value, built once; the returned reference stays valid for later calls.
    static const std::vector<std::string> table = stagetables::WidenWeekdayRecords(stagetables::WeekdayRecords(day));
    return table;
}

template class WeekdayEventStageData<0>;
template class WeekdayEventStageData<1>;
template class WeekdayEventStageData<2>;
template class WeekdayEventStageData<3>;
template class WeekdayEventStageData<4>;
template class WeekdayEventStageData<5>;

namespace {
template <int... days>
void ResetWeekdays(std::integer_sequence<int, days...>) {
    ((WeekdayEventStageData<days>::worldNumber = -1, WeekdayEventStageData<days>::stageNumber = -1), ...);
}
ENGINE_STATIC_RESET([] { ResetWeekdays(std::make_integer_sequence<int, 6>{}); });
}  // namespace

namespace stagetables {

std::vector<std::string> WidenWeekdayRecords(const std::vector<std::string>& records13) {
    constexpr size_t kOld = 13;
    constexpr size_t kWidth = 9;
    constexpr size_t kRows = 11;
    std::vector<std::string> table;
    table.reserve(records13.size() / kOld * 17);
    // A trailing partial record is skipped: 30 texts give two records.
    for (size_t r = 0; r + kOld <= records13.size(); r += kOld) {
        // Colours, moves, then the four fields a weekday record lacks, then the rest in order.
        table.push_back(records13[r]);
        table.push_back(records13[r + 1]);
        // Old field 2 therefore lands at 6, field 11 at 15 and the layout at 16.
        for (int i = 0; i < 4; ++i) table.push_back("0");
        for (size_t i = 2; i < 12; ++i) table.push_back(records13[r + i]);
        std::string layout = records13[r + 12];
        // A layout of 81 characters, nine rows, gains two rows of 'g' to reach 99.
        if (layout.size() > kWidth * kRows) layout.resize(kWidth * kRows);
        while (layout.size() < kWidth * kRows) layout += std::string(kWidth, 'g');
        table.push_back(std::move(layout));
    }
    return table;
}

}  // namespace stagetables
