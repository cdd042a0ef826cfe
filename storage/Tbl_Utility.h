#pragma once
// A one-column result whose column is named "id".
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Utility {
    int id = 0;

    static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(Tbl_Utility, id)}; }
    friend bool operator==(const Tbl_Utility&, const Tbl_Utility&) = default;
};
