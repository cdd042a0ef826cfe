/*
 * Counts queued callbacks down by one frame per Tick and runs those that reach zero.
 */
#include "engine/sdk/frame_queue.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine::sdk {

void FrameQueue::After(int frames, std::function<void()> fn) {
    items_.push_back({frames < 1 ? 1 : frames, std::move(fn)});
}

void FrameQueue::Tick() {
    std::vector<std::function<void()>> due;
    std::vector<Item> keep;
    for (auto& it : items_) {
        if (--it.frames <= 0)
            due.push_back(std::move(it.fn));
        else
            keep.push_back(std::move(it));
    }
    // items_ is settled before callbacks run, so they may call After freely: After(1) from here
    // runs on the next Tick.
    items_ = std::move(keep);
    for (auto& fn : due) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("sdk: a callback failed: ") + e.what());
        }
    }
}

}  // namespace engine::sdk
