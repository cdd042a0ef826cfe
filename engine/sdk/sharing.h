#pragma once
// The share-sheet stand-in: a text, a link and an image file handed to the platform's share sheet.
// Nothing is shown; the request is kept and the scripted result comes back in a later frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/sdk/frame_queue.h"

namespace engine::sdk {

struct ShareRequest {
    std::string text;
    std::string url;
    std::string imagePath;  // a file; empty for none
};

enum class ShareResult { Shared, Dismissed, Failed };

struct ShareScript {
    ShareResult result = ShareResult::Shared;
    int answerFrames = 1;  // below 0: never answers
};

struct ShareRecord {
    ShareRequest request;
    bool imageFound;  // false: an image was named and no such file exists (the share fails)
};

class Sharing : public EngineService {
public:
    static Sharing& Current();

    // `done` (optional) runs on the main thread with the result.
    void Share(const ShareRequest& request, std::function<void(ShareResult)> done = {});

    ShareScript& script() { return script_; }
    const std::vector<ShareRecord>& shares() const { return shares_; }

    ServiceRank rank() const override { return ServiceRank::Sharing; }

    void OnPhase(FramePhase phase) override;

private:
    ShareScript script_;
    std::vector<ShareRecord> shares_;
    FrameQueue queue_;
};

}  // namespace engine::sdk
