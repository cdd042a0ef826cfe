#pragma once
// One entry of the local score list (table Tbl_Score).
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Score {
    int Score = 0;
    std::string Name;
    std::string CountryCode;
    std::string InsertTime;  // "yyyy-MM-dd HH:mm:ss", local time

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Score, Score), ENGINE_DB_COL(Tbl_Score, Name),
                          ENGINE_DB_COL(Tbl_Score, CountryCode), ENGINE_DB_COL(Tbl_Score, InsertTime)};
    }
    friend bool operator==(const Tbl_Score&, const Tbl_Score&) = default;
};
