/*
 * Records each share request at once and answers it from the script, through a frame queue that
 * moves on in the Input phase.
 */
#include "engine/sdk/sharing.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/sdk/records.h"

namespace engine::sdk {

Sharing& Sharing::Current() { return Engine::Current().GetService<Sharing>(); }

void Sharing::Share(const ShareRequest& request, std::function<void(ShareResult)> done) {
    std::error_code ec;
    // Naming no image counts as found. With the error code passed in, a file system error reads as
    // not found instead of throwing.
    bool imageFound = request.imagePath.empty() || std::filesystem::is_regular_file(request.imagePath, ec);
    AppendRecord(shares_, {request, imageFound});
    ShareResult result = script_.result;
    if (!imageFound) {
        Log::Warning("share: the image file \"" + request.imagePath + "\" does not exist");
        result = ShareResult::Failed;
    } else {
        Log::Info("share: handed to the share sheet");
    }
    // The result is fixed here, so changing the script later does not alter a pending answer.
    if (done && script_.answerFrames >= 0) queue_.After(script_.answerFrames, [done, result] { done(result); });
}

void Sharing::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) queue_.Tick();
}

}  // namespace engine::sdk
