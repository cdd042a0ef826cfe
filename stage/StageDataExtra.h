#pragma once
// The stage data asset "StageDataExtra": the normal and the difficult stage tables, 17 texts per
// stage, shipped as JSON among the app's resources.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/static_reset.h"
#include "engine/json/record.h"

class StageDataExtra {
public:
    // Stored with the asset; the counts are always taken from the tables' lengths.
    int stageCount = 0;
    std::vector<std::string> stage;
    int difficultStageCount = 0;
    std::vector<std::string> difficultStage;
    ENGINE_JSON_FIELDS(stageCount, stage, difficultStageCount, difficultStage)

    // The asset of the run once loaded.
    static inline std::shared_ptr<StageDataExtra> instance;
    ENGINE_STATIC_RESET_MEMBER([] { instance.reset(); });

    static constexpr const char* ResourcePath = "StageDataExtra";
    static constexpr const char* MissingMessage = "ステージデータがありません！";

    // The loaded asset; loads it on first use. Null while it is missing: each access tries again.
    static StageDataExtra* Instance();
    // The normal and difficult tables; empty while the asset is missing.
    static const std::vector<std::string>& Stage();
    static const std::vector<std::string>& DifficultStage();

private:
    // The single place the asset is read from the resources.
    static std::shared_ptr<StageDataExtra> LoadAsset();
};
