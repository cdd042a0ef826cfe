#pragma once
// One present the device asked the game server for (table Tbl_Present): Pending from the take
// request until the grant is stored, then Granted, so a present is granted once however often
// the server lists it or its answer arrives.
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Present {
    enum State : int { Pending = 0, Granted = 1 };
    int present_id = 0;
    int present_type = 0;
    int element_id = 0;
    int element_volume = 0;
    int state = Pending;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Present, present_id), ENGINE_DB_COL(Tbl_Present, present_type),
                          ENGINE_DB_COL(Tbl_Present, element_id), ENGINE_DB_COL(Tbl_Present, element_volume),
                          ENGINE_DB_COL(Tbl_Present, state)};
    }
    friend bool operator==(const Tbl_Present&, const Tbl_Present&) = default;
};
