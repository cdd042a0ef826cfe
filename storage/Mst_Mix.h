/*
 * Maps a breeding row to a plain struct through a list of its columns.
 */
#pragma once
// One breeding pattern (master table mst_mix): five outcomes, each a weight and a breed.
#include <tuple>

#include "engine/db/record.h"

// Weight and breed pair up by their number: probability3 is the weight of born_id3, so a change to
// one group needs the same change in the other.
struct Mst_Mix {
    int id = 0;
    int probability1 = 0;
    int probability2 = 0;
    int probability3 = 0;
    int probability4 = 0;
    int probability5 = 0;
    int born_id1 = 0;
    int born_id2 = 0;
    int born_id3 = 0;
    int born_id4 = 0;
    int born_id5 = 0;

    // A new field has to be listed here as well, or the mapping does not know its column.
    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Mst_Mix, id),           ENGINE_DB_COL(Mst_Mix, probability1),
                          ENGINE_DB_COL(Mst_Mix, probability2), ENGINE_DB_COL(Mst_Mix, probability3),
                          ENGINE_DB_COL(Mst_Mix, probability4), ENGINE_DB_COL(Mst_Mix, probability5),
                          ENGINE_DB_COL(Mst_Mix, born_id1),     ENGINE_DB_COL(Mst_Mix, born_id2),
                          ENGINE_DB_COL(Mst_Mix, born_id3),     ENGINE_DB_COL(Mst_Mix, born_id4),
                          ENGINE_DB_COL(Mst_Mix, born_id5)};
    }
    friend bool operator==(const Mst_Mix&, const Mst_Mix&) = default;
};
