#pragma once
// One player level (master table mst_level): the total stars it needs and its reward.
#include <tuple>

#include "engine/db/record.h"

struct Mst_Level {
    int id = 0;         // the level
    int star = 0;       // total stars needed
    int item_type = 0;  // an ORMAccessMst::ItemType
    int item_num = 0;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Mst_Level, id), ENGINE_DB_COL(Mst_Level, star),
                          ENGINE_DB_COL(Mst_Level, item_type), ENGINE_DB_COL(Mst_Level, item_num)};
    }
    friend bool operator==(const Mst_Level&, const Mst_Level&) = default;
};
