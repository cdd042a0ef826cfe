/*
 * Loads the stage tables on demand and hands them out by reference. Stage and DifficultStage go
 * through Instance, which returns the kept asset or loads one. Use puts its own asset in the same
 * place, so later reads find it without loading.
 */
#include "stage/StageDataExtra.h"

#include <memory>

#include "engine/media/media_service.h"
#include "foundation/core/Debug.h"

StageDataExtra* StageDataExtra::Instance() {
    if (StageDataExtra* live = instance.get()) return live;
    StageDataExtra* loaded = Resources::Load<StageDataExtra>(ResourcePath);
    // An asset without a single record is no better than none: it is not kept, and the next
    // access asks again.
    if (!loaded || (loaded->stage.empty() && loaded->difficultStage.empty())) {
        Debug::LogError(MissingMessage);
        return nullptr;
    }
    // A half-filled asset is still kept, so this error is logged when it is loaded and not at each
    // access.
    if (loaded->stage.empty() || loaded->difficultStage.empty()) Debug::LogError(MissingMessage);
    instance = loaded;
    return loaded;
}

const std::vector<std::string>& StageDataExtra::Stage() {
    // Static, because the returned reference must outlive the call.
    static const std::vector<std::string> none;
    StageDataExtra* asset = Instance();
    return asset ? asset->stage : none;
}

const std::vector<std::string>& StageDataExtra::DifficultStage() {
    static const std::vector<std::string> none;
    StageDataExtra* asset = Instance();
    return asset ? asset->difficultStage : none;
}

StageDataExtra* StageDataExtra::Use(std::vector<std::string> stage, std::vector<std::string> difficultStage) {
    StageDataExtra* asset = engine::media::MediaService::Get().Adopt(std::make_unique<StageDataExtra>());
    asset->stage = std::move(stage);
    asset->difficultStage = std::move(difficultStage);
    instance = asset;
    return asset;
}
