#pragma once
// One text row of the save record (table Tbl_Data_Str). NULL reads as an absent text.
#include <optional>
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Data_Str {
    int Id = 0;
    std::optional<std::string> Data;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Data_Str, Id), ENGINE_DB_COL(Tbl_Data_Str, Data)};
    }
    friend bool operator==(const Tbl_Data_Str&, const Tbl_Data_Str&) = default;
};
