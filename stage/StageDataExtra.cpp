#include "stage/StageDataExtra.h"

#include "engine/json/json.h"
#include "engine/resources/assets.h"
#include "foundation/core/Debug.h"

std::shared_ptr<StageDataExtra> StageDataExtra::LoadAsset() {
    const std::optional<std::string> text = engine::Assets::LoadText(ResourcePath);
    if (!text) return nullptr;
    auto loaded = std::make_shared<StageDataExtra>();
    std::string error;
    if (!engine::json::Read(*text, *loaded, &error)) {
        Debug::LogError(std::string(ResourcePath) + ": " + error);
        return nullptr;
    }
    return loaded;
}

StageDataExtra* StageDataExtra::Instance() {
    if (instance) return instance.get();
    std::shared_ptr<StageDataExtra> loaded = LoadAsset();
    // An asset without a single record is no better than none: it is not kept, so a fixed asset
    // is picked up at the next access.
    if (!loaded || (loaded->stage.empty() && loaded->difficultStage.empty())) {
        Debug::LogError(MissingMessage);
        return nullptr;
    }
    if (loaded->stage.empty() || loaded->difficultStage.empty()) Debug::LogError(MissingMessage);
    instance = std::move(loaded);
    return instance.get();
}

const std::vector<std::string>& StageDataExtra::Stage() {
    static const std::vector<std::string> none;
    StageDataExtra* asset = Instance();
    return asset ? asset->stage : none;
}

const std::vector<std::string>& StageDataExtra::DifficultStage() {
    static const std::vector<std::string> none;
    StageDataExtra* asset = Instance();
    return asset ? asset->difficultStage : none;
}
