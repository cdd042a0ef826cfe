#pragma once
// The only code that queries the master database (breeds, breeding outcomes, skills, levels, stage
// coins). When it is created it refreshes the working copy from the shipped asset while the
// settings key "DBVer" says the copy holds older master data.
//
// Without its database manager the list queries return empty lists and the single-row queries
// nothing (or an empty record where that is their empty value).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "storage/DBManager.h"
#include "storage/Mst_Cat.h"
#include "storage/Mst_Level.h"
#include "storage/Mst_Mix.h"
#include "storage/Mst_Skill.h"
#include "storage/Mst_Stage_Coin.h"

class ORMAccessMst : public engine::Behaviour {
    ENGINE_COMPONENT(ORMAccessMst)
public:
    // mst_cat.stage_no below 0: how a breed is obtained other than by a stage clear.
    enum class SpecialStageNo : int {
        EventOnly = -1,
        Purchase = -2,
        Mix = -3,
        StageStart = -4,
        StageContinue = -5,
        Badge = -6,
        Love = -7,
        Diamond = -8,
    };
    // mst_cat.condition_patternsN.
    enum class ConditionType : int { Stage = 1 };
    // mst_level.item_type.
    enum class ItemType : int { Diamond = 1, Coin = 2 };
    // mst_skill.type.
    enum class SkillType : int { Random = 1, Choose = 2, Score = 3 };
    // mst_skill.block.
    enum class SkillBlock : int { One = 1, Plus = 2, LineY = 3, LineX = 4, Bomb = 5 };

    // The version of the master data this build ships.
    static constexpr int DBver = 5;
    static inline const std::string FileUnit = ".bytes";
    static inline const std::string DBVerKey = "DBVer";

    // Asset path of the shipped master database (set in the scene).
    std::string database;
    // The manager of the master database (set in the scene).
    engine::Ref<DBManager> dbManager;
    static inline bool objCreated = false;
    ENGINE_STATIC_RESET_MEMBER([] { objCreated = false; });

    void OnCreate() override;

    engine::db::DatabaseManager* Database() const;

    // The first row, or an empty record (id 0, no names).
    Mst_Cat GetMstCat(int catid);
    std::vector<Mst_Cat> GetMstCatAll();
    // The breeds obtained by a stage clear (stage_no 0 or more).
    std::vector<Mst_Cat> GetMstCatStageCondition();
    std::optional<Mst_Cat> GetMstCatStageCondition(int stageNo);
    std::vector<Mst_Cat> GetMstCatStageConditionAll(int stageNo);
    std::optional<Mst_Level> GetMstLevel(int level);
    std::vector<Mst_Level> GetMstLevelAll();
    std::vector<Mst_Skill> GetMstSkillAll();
    std::optional<Mst_Skill> GetMstSkill(int id);
    std::vector<Mst_Mix> GetMstMixAll();
    std::optional<Mst_Mix> GetMstMix(int id);
    std::vector<Mst_Stage_Coin> GetMstStageCoinAll();

    // The same overwrite as ORMAccess::FileCopy.
    static bool FileCopy(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

private:
    void RefreshWorkingCopy();
};
