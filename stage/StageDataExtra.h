#pragma once
// The stage data asset "StageDataExtra": the normal and the difficult stage tables, 17 texts per
// stage, shipped as JSON among the app's resources.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "foundation/core/Resources.h"

class StageDataExtra : public DataAsset {
public:
    // Stored with the asset; the counts are always taken from the tables' lengths.
    int stageCount = 0;
    std::vector<std::string> stage;
    int difficultStageCount = 0;
    std::vector<std::string> difficultStage;
    ENGINE_JSON_FIELDS(stageCount, stage, difficultStageCount, difficultStage)

    // The asset of the run once loaded.
    static inline engine::Ref<StageDataExtra> instance;
    ENGINE_STATIC_RESET_MEMBER([] { instance = nullptr; });

    static constexpr const char* ResourcePath = "StageDataExtra";
    static constexpr const char* MissingMessage = "ステージデータがありません！";

    // The loaded asset; loads it on first use. Null while it is missing: each access tries again.
    static StageDataExtra* Instance();
    // The normal and difficult tables; empty while the asset is missing.
    static const std::vector<std::string>& Stage();
    static const std::vector<std::string>& DifficultStage();

    // An asset made from these tables in place of the shipped one, for tests and tools.
    static StageDataExtra* Use(std::vector<std::string> stage, std::vector<std::string> difficultStage = {});
};
