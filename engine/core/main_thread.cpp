/*
 * Holds a mutex-guarded queue of tasks that any thread can fill and Drain empties, and remembers
 * which thread counts as the main one.
 */
#include "engine/core/main_thread.h"

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
// Starts as the thread that runs static initialisation, until MarkMainThread names another.
std::thread::id g_main = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        // Most frames have nothing queued: take nothing and allocate nothing.
        if (g_queue.empty()) return;
        work.reserve(g_queue.size());
        for (auto& fn : g_queue) work.push_back(std::move(fn));
        g_queue.clear();
    }
    // Runs unlocked on a local batch, so a task may call Post; what it posts waits for the next
    // Drain. A std::exception from one task is logged and the rest still run.
    for (auto& fn : work) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread task failed: ") + e.what());
        }
    }
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_main; }
void MainThread::MarkMainThread() { g_main = std::this_thread::get_id(); }

}  // namespace engine
