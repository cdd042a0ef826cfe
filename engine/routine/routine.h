#pragma once
// Resumable routines: C++20 coroutines resumed once per frame by the engine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Behaviour;
class Engine;

// Waits a routine can co_await.
struct NextFrame {};
struct Seconds {
    double t;
};  // scaled game time
struct RealSeconds {
    double t;
};  // unscaled real time
struct Until {
    std::function<bool()> pred;
};
struct EndOfFrame {};

using RoutineId = uint64_t;

namespace detail {
struct Wait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame } kind = Kind::None;
    uint64_t frame = 0;  // frame count when armed
    double until = 0;    // target time for the timed waits
    uint64_t phase = 0;  // scheduler pass when armed (end-of-frame)
    std::function<bool()> pred;
};
struct Task;
}  // namespace detail

class Routine;
struct NestedAwaiter;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(handle_type h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::exception_ptr error;
        std::coroutine_handle<promise_type> parent;
        detail::Task* task = nullptr;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(handle_type h) noexcept;
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(Seconds s);
        WaitAwaiter await_transform(RealSeconds s);
        WaitAwaiter await_transform(Until u);
        WaitAwaiter await_transform(EndOfFrame);
        NestedAwaiter await_transform(Routine r);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    bool valid() const { return static_cast<bool>(h_); }
    handle_type Release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    friend struct NestedAwaiter;
    explicit Routine(handle_type h) : h_(h) {}
    handle_type h_;
};

// Awaiting another routine runs it to its end inside this one.
struct NestedAwaiter {
    Routine inner;
    bool await_ready() const noexcept { return !inner.h_ || inner.h_.done(); }
    std::coroutine_handle<> await_suspend(Routine::handle_type outer) noexcept;
    void await_resume();
};

inline NestedAwaiter Routine::promise_type::await_transform(Routine r) { return NestedAwaiter{std::move(r)}; }

namespace detail {
struct Task {
    RoutineId id = 0;
    Ref<Behaviour> host;
    bool hasHost = false;
    Routine::handle_type root;
    Routine::handle_type leaf;
    Wait wait;
    bool running = false;
    bool killed = false;
};
}  // namespace detail

// Runs the routines of one engine, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();
    RoutineId Start(Behaviour* host, Routine r);
    void Stop(RoutineId id);
    void StopAll(const Behaviour* host);
    void StopEverything();
    // One pass: the frame's pass, or the end-of-frame pass.
    void Resume(bool endOfFrame);
    size_t count() const;
    uint64_t phase() const { return phase_; }
    // The task being resumed right now (waits record themselves on it).
    static thread_local detail::Task* current;

private:
    bool Ready(detail::Task& t, bool endOfFrame) const;
    void Run(detail::Task& t);
    void Kill(detail::Task& t);
    void Compact();
    Engine& engine_;
    std::vector<std::unique_ptr<detail::Task>> tasks_;
    RoutineId nextId_ = 1;
    uint64_t phase_ = 0;
    bool dirty_ = false;
    int depth_ = 0;
};

}  // namespace engine
