#pragma once
// One thing the player owns (table Tbl_User_Item): a dog, a furniture piece or a sale history row,
// identified by (category_id, item_id, state03). What the state columns hold depends on the category.
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct Tbl_User_Item {
    int category_id = 0;  // an ORMAccess::CategoryType
    int item_id = 0;      // breed, furniture number or sale id
    int use_flag = 0;     // an ORMAccess::UseFlagType, a room number (0 and up), or a sale's purchase count
    int state01 = 0;
    int state02 = 0;
    int state03 = 0;  // identity number
    int state04 = 0;
    int state05 = 0;
    int state06 = 0;
    int state07 = 0;
    int state08 = 0;
    int state09 = 0;
    int state10 = 0;
    std::string name;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_User_Item, category_id), ENGINE_DB_COL(Tbl_User_Item, item_id),
                          ENGINE_DB_COL(Tbl_User_Item, use_flag),    ENGINE_DB_COL(Tbl_User_Item, state01),
                          ENGINE_DB_COL(Tbl_User_Item, state02),     ENGINE_DB_COL(Tbl_User_Item, state03),
                          ENGINE_DB_COL(Tbl_User_Item, state04),     ENGINE_DB_COL(Tbl_User_Item, state05),
                          ENGINE_DB_COL(Tbl_User_Item, state06),     ENGINE_DB_COL(Tbl_User_Item, state07),
                          ENGINE_DB_COL(Tbl_User_Item, state08),     ENGINE_DB_COL(Tbl_User_Item, state09),
                          ENGINE_DB_COL(Tbl_User_Item, state10),     ENGINE_DB_COL(Tbl_User_Item, name)};
    }
    friend bool operator==(const Tbl_User_Item&, const Tbl_User_Item&) = default;
};
