#pragma once
// The stage tables of the weekday worlds (world modes Saturday_Sunday to Friday), one class per
// mode sharing their members through WeekdayEventStageData.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "stage/StageData.h"
#include "stage/WorldManager.h"

// day: 0 Saturday_Sunday, 1 to 5 Monday to Friday.
template <int day>
class WeekdayEventStageData {
public:
    // The mode's stage-map page (from 0) and current stage (from 1); −1 none.
    static inline int worldNumber = -1;
    static inline int stageNumber = -1;

    // The table, widened to the 17-text stage record when it is first built.
    static const std::vector<std::string>& data();
    static int stageTotal() {
        return static_cast<int>(data().size() / static_cast<size_t>(StageData::DataOffset::Total));
    }
    // Field offset of stage stageNumber (from 0); the empty text outside the table.
    static std::string Get(int stageNumber, StageData::DataOffset offset) {
        return StageData::Field(data(), stageNumber, offset);
    }
};

extern template class WeekdayEventStageData<0>;
extern template class WeekdayEventStageData<1>;
extern template class WeekdayEventStageData<2>;
extern template class WeekdayEventStageData<3>;
extern template class WeekdayEventStageData<4>;
extern template class WeekdayEventStageData<5>;

class SundayEventStageData : public engine::Behaviour, public WeekdayEventStageData<0> {
    ENGINE_COMPONENT(SundayEventStageData)
};
class MondayEventStageData : public engine::Behaviour, public WeekdayEventStageData<1> {
    ENGINE_COMPONENT(MondayEventStageData)
};
class TuesdayEventStageData : public engine::Behaviour, public WeekdayEventStageData<2> {
    ENGINE_COMPONENT(TuesdayEventStageData)
};
class WednesdayEventStageData : public engine::Behaviour, public WeekdayEventStageData<3> {
    ENGINE_COMPONENT(WednesdayEventStageData)
};
class ThursdayEventStageData : public engine::Behaviour, public WeekdayEventStageData<4> {
    ENGINE_COMPONENT(ThursdayEventStageData)
};
class FridayEventStageData : public engine::Behaviour, public WeekdayEventStageData<5> {
    ENGINE_COMPONENT(FridayEventStageData)
};
