#pragma once
// The coins one stage pays for a clear with one, two or three stars (master table mst_stage_coin).
#include <tuple>

#include "engine/db/record.h"

struct Mst_Stage_Coin {
    int id = 0;  // the stage
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Mst_Stage_Coin, id), ENGINE_DB_COL(Mst_Stage_Coin, star1),
                          ENGINE_DB_COL(Mst_Stage_Coin, star2), ENGINE_DB_COL(Mst_Stage_Coin, star3)};
    }
    friend bool operator==(const Mst_Stage_Coin&, const Mst_Stage_Coin&) = default;
};
