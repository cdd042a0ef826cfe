#pragma once
// One store purchase the device knows of (table Tbl_Purchase): a purchase started and not yet
// delivered (state Started, no transaction id; extra is what its caller adds to the grant), or a
// delivered transaction whose grant is stored (state Granted).
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct Tbl_Purchase {
    enum State : int { Started = 0, Granted = 1 };
    std::string transaction_id;
    std::string product_id;
    int state = Started;
    std::string extra;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Purchase, transaction_id), ENGINE_DB_COL(Tbl_Purchase, product_id),
                          ENGINE_DB_COL(Tbl_Purchase, state), ENGINE_DB_COL(Tbl_Purchase, extra)};
    }
    friend bool operator==(const Tbl_Purchase&, const Tbl_Purchase&) = default;
};
