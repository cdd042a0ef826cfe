#pragma once
// The stage sets of the old-map event (world mode Event1): five built-in tables in the 17-text
// stage record; the running server event names the active one.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class Event1StageData : public engine::Behaviour {
    ENGINE_COMPONENT(Event1StageData)
public:
    // The Event1 mode's stage-map page (from 0) and current stage (from 1); −1 none.
    static inline int worldNumber = -1;
    static inline int stageNumber = -1;
    // The active set, written by the event screen.
    static inline int EventDataNo = 0;
    // The highest old-map event number these sets serve.
    static constexpr int EventNo = 7;
    ENGINE_STATIC_RESET_MEMBER([] {
        worldNumber = -1;
        stageNumber = -1;
        EventDataNo = 0;
    });

    // The active set: 1 to 4 name data1 to data4, any other number data0. The array itself.
    static const std::vector<std::string>& GetEventData();
    // Whole records of the active set.
    static int stageTotal();

private:
    static const std::vector<std::string>& data0();
    static const std::vector<std::string>& data1();
    static const std::vector<std::string>& data2();
    static const std::vector<std::string>& data3();
    static const std::vector<std::string>& data4();
};
