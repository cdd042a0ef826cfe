#pragma once
// One dog breed (master table mst_cat).
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct Mst_Cat {
    int id = 0;
    std::string name;  // Japanese
    std::string name_en;
    int image_id = 0;    // the breed number that dog rows carry as item_id
    int pattern_id = 0;  // the mst_mix row used when this breed is a parent
    int need_stroke = 0;
    int need_eat = 0;
    int skill_id = 0;        // 1-based position in the skill list
    int skill_score_id = 0;  // the same, for the second skill
    int skill_value = 0;     // what unlocks the skill
    int stage_no = 0;        // a stage number, or a negative ORMAccessMst::SpecialStageNo
    int condition_patterns1 = 0;
    int condition_patterns1_value = 0;
    int condition_patterns2 = 0;
    int condition_patterns2_value = 0;
    int condition_patterns3 = 0;
    int condition_patterns3_value = 0;
    std::string description;  // Japanese
    std::string description_en;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Mst_Cat, id),
                          ENGINE_DB_COL(Mst_Cat, name),
                          ENGINE_DB_COL(Mst_Cat, name_en),
                          ENGINE_DB_COL(Mst_Cat, image_id),
                          ENGINE_DB_COL(Mst_Cat, pattern_id),
                          ENGINE_DB_COL(Mst_Cat, need_stroke),
                          ENGINE_DB_COL(Mst_Cat, need_eat),
                          ENGINE_DB_COL(Mst_Cat, skill_id),
                          ENGINE_DB_COL(Mst_Cat, skill_score_id),
                          ENGINE_DB_COL(Mst_Cat, skill_value),
                          ENGINE_DB_COL(Mst_Cat, stage_no),
                          ENGINE_DB_COL(Mst_Cat, condition_patterns1),
                          ENGINE_DB_COL(Mst_Cat, condition_patterns1_value),
                          ENGINE_DB_COL(Mst_Cat, condition_patterns2),
                          ENGINE_DB_COL(Mst_Cat, condition_patterns2_value),
                          ENGINE_DB_COL(Mst_Cat, condition_patterns3),
                          ENGINE_DB_COL(Mst_Cat, condition_patterns3_value),
                          ENGINE_DB_COL(Mst_Cat, description),
                          ENGINE_DB_COL(Mst_Cat, description_en)};
    }
    friend bool operator==(const Mst_Cat&, const Mst_Cat&) = default;
};
