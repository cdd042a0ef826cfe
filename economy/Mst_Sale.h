#pragma once
// A sale definition delivered by the game server ("/user/loadMstSale2"); the JSON keys are the
// field names.
#include <string>

#include "engine/json/date_time.h"
#include "engine/json/record.h"

struct Mst_Sale {
    int id = 0;  // key of the sale history row and of the sale timer
    int active_flag = 0;
    int scene = 0;  // 1: only in "Cage"; 2: only in "StageSelect000"; other: both
    int sales_img = 0;
    std::string product_id;  // store product; empty: paid with diamonds
    std::string item_info;   // "category_itemNo_count" pieces joined by ","
    int before = 0;          // the regular price
    int after = 0;           // the sale price
    int conditions_1 = 0;
    int conditions_1_num = 0;
    int conditions_2 = 0;
    int conditions_2_num = 0;
    int conditions_3 = 0;
    int conditions_3_num = 0;
    int loop = 0;     // repeat period in days; 0: one-time
    int forcing = 0;  // 1: the window opens by itself the first time
    int need_ver = 0;
    int sale_time = 0;  // seconds once first shown; 0 or less: until end_time
    std::string title_jp;
    std::string title_en;
    engine::json::DateTime start_time;
    engine::json::DateTime end_time;

    ENGINE_JSON_FIELDS(id, active_flag, scene, sales_img, product_id, item_info, before, after, conditions_1,
                       conditions_1_num, conditions_2, conditions_2_num, conditions_3, conditions_3_num, loop, forcing,
                       need_ver, sale_time, title_jp, title_en, start_time, end_time)
};
