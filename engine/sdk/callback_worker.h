#pragma once
// The SDK's own thread: callbacks run on it in the order they were queued, as the real SDKs call
// back from their threads. Held mode keeps them until Release, so the engine can let them run at
// one fixed point of the frame (its start) and wait for them: another thread, but a repeatable order.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine::sdk {

class CallbackWorker {
public:
    explicit CallbackWorker(std::string name);
    // Stops the thread; callbacks still waiting are dropped, the running one finishes.
    ~CallbackWorker();
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;

    // Safe from any thread, the worker's own included.
    void Post(std::function<void()> fn);
    // Held: posted callbacks wait for Release. Not held: they run as soon as the thread gets to them.
    void SetHeld(bool held);
    // Lets every held callback run.
    void Release();
    // Blocks until nothing is queued or running, at most `bound`; false when the bound ran out
    // (or when called from the worker itself, which would wait for itself).
    bool WaitIdle(std::chrono::milliseconds bound);
    void Stop();

    bool IsWorkerThread() const;
    std::thread::id threadId() const;
    // Callbacks run so far.
    uint64_t completed() const;

private:
    void Run();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> held_;
    std::deque<std::function<void()>> queue_;
    bool holding_ = true;
    bool busy_ = false;
    bool stop_ = false;
    uint64_t completed_ = 0;
    std::thread::id id_;
    std::thread thread_;
};

}  // namespace engine::sdk
