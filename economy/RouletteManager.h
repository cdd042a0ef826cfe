#pragma once
// The daily roulette bonus of the dog room.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"

class RouletteManager : public engine::Behaviour {
    ENGINE_COMPONENT(RouletteManager)
public:
    // One slot of the roulette as the game server sends it.
    struct RouletteList {
        int id = 0;
        int r_id = 0;
        std::string name;
        int weight = 0;
        int e_cat = 0;
        int e_id = 0;
        int e_vol = 0;
        ENGINE_JSON_FIELDS(id, r_id, name, weight, e_cat, e_id, e_vol)
    };
    // A roulette bonus is on offer today.
    static inline bool RouletteBonusFlag = false;
    static inline std::vector<RouletteList> roulette_list;
    // The roulette shows equal shares instead of the weights.
    static inline bool DispPercentageEqualFlag = false;
    ENGINE_STATIC_RESET_MEMBER([] {
        RouletteBonusFlag = false;
        roulette_list.clear();
        DispPercentageEqualFlag = false;
    });
};
