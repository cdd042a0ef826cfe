#pragma once
// One dog skill (master table mst_skill).
#include <string>
#include <tuple>

#include "engine/db/record.h"

struct Mst_Skill {
    int id = 0;
    int type = 0;    // an ORMAccessMst::SkillType
    int change = 0;  // 1: the skill changes block kinds
    int block = 0;   // an ORMAccessMst::SkillBlock
    int power = 0;   // strength; a percentage for score skills
    int time = 0;    // cool-down in minutes
    std::string description;
    std::string description_en;

    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Mst_Skill, id),          ENGINE_DB_COL(Mst_Skill, type),
                          ENGINE_DB_COL(Mst_Skill, change),      ENGINE_DB_COL(Mst_Skill, block),
                          ENGINE_DB_COL(Mst_Skill, power),       ENGINE_DB_COL(Mst_Skill, time),
                          ENGINE_DB_COL(Mst_Skill, description), ENGINE_DB_COL(Mst_Skill, description_en)};
    }
    friend bool operator==(const Mst_Skill&, const Mst_Skill&) = default;
};
