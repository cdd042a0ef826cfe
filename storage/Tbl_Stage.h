#pragma once
// The stars of one stage of one game mode (table Tbl_Stage).
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Stage {
    int Game_Mode = 0;   // a WorldManager::Mode value
    int Stage_Id = 0;    // stage number, from 1
    int Stage_Data = 0;  // stars

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Stage, Game_Mode), ENGINE_DB_COL(Tbl_Stage, Stage_Id),
                          ENGINE_DB_COL(Tbl_Stage, Stage_Data)};
    }
    friend bool operator==(const Tbl_Stage&, const Tbl_Stage&) = default;
};
