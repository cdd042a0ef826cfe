#pragma once
// One integer row of the save record (table Tbl_Data_Int).
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Data_Int {
    int Id = 0;
    int Data = 0;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Data_Int, Id), ENGINE_DB_COL(Tbl_Data_Int, Data)};
    }
    friend bool operator==(const Tbl_Data_Int&, const Tbl_Data_Int&) = default;
};
