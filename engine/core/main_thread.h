#pragma once
// Work from other threads is posted here and run at the start of the next frame.
#include <functional>

namespace engine {

struct MainThread {
    // Safe from any thread.
    static void Post(std::function<void()> fn);
    // Runs what was posted; the engine calls this once per frame.
    static void Drain();
    static void Clear();
    static bool IsMainThread();
    static void MarkMainThread();
};

}  // namespace engine
