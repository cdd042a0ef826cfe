#pragma once
// Main-thread answers due after a number of frames: the stand-ins that call back on the main thread
// (store, notifications, sharing) answer through one of these, ticked at the start of each frame.
#include <functional>
#include <vector>

namespace engine::sdk {

class FrameQueue {
public:
    // Runs fn at the start of the `frames`-th frame from now (1: the next frame; below 1 counts as 1).
    void After(int frames, std::function<void()> fn);
    // Runs what is due, in the order it was queued; work queued while ticking waits for a later tick.
    // A callback's exception is logged and does not stop the others.
    void Tick();
    size_t pending() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    struct Item {
        int frames;
        std::function<void()> fn;
    };
    std::vector<Item> items_;
};

}  // namespace engine::sdk
