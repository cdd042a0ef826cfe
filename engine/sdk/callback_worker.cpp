/*
 * Runs posted callbacks one at a time on a single thread that the first Post starts. A callback
 * enters held_ or queue_ depending on holding_; Release and SetHeld(false) move held ones to
 * queue_, which Run drains from the front. mutex_ guards the queues and flags but is free while a
 * callback runs, so a callback can post more. Stopping is final: later posts are ignored.
 */
#include "engine/sdk/callback_worker.h"

#include "engine/core/log.h"

namespace engine::sdk {

CallbackWorker::CallbackWorker(std::string name) : name_(std::move(name)) {}

CallbackWorker::~CallbackWorker() { Stop(); }

void CallbackWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        // A repeated Stop ends here, such as the destructor's after an explicit call.
        if (stop_ && !thread_.joinable()) return;
        stop_ = true;
        held_.clear();
        queue_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id())
        thread_.join();
    else if (thread_.joinable())
        thread_.detach();
}

void CallbackWorker::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        (holding_ ? held_ : queue_).push_back(std::move(fn));
        if (!thread_.joinable()) {
            // Started on first use, so an engine that never calls the SDK runs no thread.
            thread_ = std::thread([this] { Run(); });
            id_ = thread_.get_id();
        }
    }
    wake_.notify_all();
}

void CallbackWorker::SetHeld(bool held) {
    {
        std::lock_guard lock(mutex_);
        holding_ = held;
        // Moved under the same lock that clears holding_, so a new Post cannot overtake older held
        // callbacks.
        if (!held)
            while (!held_.empty()) {
                queue_.push_back(std::move(held_.front()));
                held_.pop_front();
            }
    }
    wake_.notify_all();
}

void CallbackWorker::Release() {
    {
        std::lock_guard lock(mutex_);
        // Takes only what is held now; in held mode, work posted by a released callback waits for
        // the next Release.
        while (!held_.empty()) {
            queue_.push_back(std::move(held_.front()));
            held_.pop_front();
        }
    }
    wake_.notify_all();
}

bool CallbackWorker::WaitIdle(std::chrono::milliseconds bound) {
    if (IsWorkerThread()) return false;
    std::unique_lock lock(mutex_);
    // Held callbacks do not count as work, and a stopped worker counts as idle.
    return idle_.wait_for(lock, bound, [this] { return stop_ || (queue_.empty() && !busy_); });
}

bool CallbackWorker::IsWorkerThread() const {
    std::lock_guard lock(mutex_);
    return thread_.joinable() && std::this_thread::get_id() == id_;
}

std::thread::id CallbackWorker::threadId() const {
    std::lock_guard lock(mutex_);
    return id_;
}

uint64_t CallbackWorker::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void CallbackWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        auto fn = std::move(queue_.front());
        queue_.pop_front();
        // Once the last callback is popped queue_ is empty, so busy_ is what keeps WaitIdle
        // waiting until it finishes.
        busy_ = true;
        lock.unlock();
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(name_ + ": a callback failed: " + e.what());
        } catch (...) {
            Log::Error(name_ + ": a callback failed");
        }
        fn = nullptr;  // captured state goes on this thread, before anyone is told the work is done
        lock.lock();
        busy_ = false;
        ++completed_;
        if (queue_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace engine::sdk
