#pragma once
// A device identifier row. Kept with the records; no statement reads or writes it.
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct tbl_device_id {
    int id = 0;
    std::string device_id;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(tbl_device_id, id), ENGINE_DB_COL(tbl_device_id, device_id)};
    }
    friend bool operator==(const tbl_device_id&, const tbl_device_id&) = default;
};
