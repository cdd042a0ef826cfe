/*
 * Steps coroutines as tasks: Start runs a routine up to its first wait, and each Resume pass steps
 * those whose wait is over. A co_await stores its wait and the suspended coroutine in the task as
 * the leaf, which is what Run resumes. Awaiting another routine moves the leaf inward, and its end
 * moves it back to the parent. Killed tasks stay listed until no step is on the stack.
 */
#include "engine/routine/routine.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

thread_local detail::Task* RoutineScheduler::current = nullptr;

namespace {
Routine::WaitAwaiter MakeWait(detail::Wait::Kind kind, double until = 0, std::function<bool()> pred = {}) {
    detail::Wait w;
    w.kind = kind;
    w.until = until;
    w.pred = std::move(pred);
    if (Engine* e = Engine::TryCurrent()) {
        // The stamp is taken when the wait is made: a NextFrame armed in frame 10 is due once
        // frameCount reaches 11, however many passes frame 10 has.
        w.frame = e->time().frameCount;
        w.phase = e->routines().phase();
    }
    return Routine::WaitAwaiter{std::move(w)};
}
}  // namespace

void Routine::WaitAwaiter::await_suspend(handle_type h) noexcept {
    detail::Task* task = h.promise().task;
    if (!task) return;
    task->leaf = h;
    task->wait = std::move(wait);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return MakeWait(detail::Wait::Kind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    return MakeWait(detail::Wait::Kind::Seconds, Engine::Current().time().time + s.t);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    return MakeWait(detail::Wait::Kind::RealSeconds, Engine::Current().time().realtimeSinceStartup + s.t);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Until u) {
    return MakeWait(detail::Wait::Kind::Until, 0, std::move(u.pred));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return MakeWait(detail::Wait::Kind::EndOfFrame);
}

std::coroutine_handle<> Routine::promise_type::Final::await_suspend(handle_type h) noexcept {
    auto& p = h.promise();
    // A finished inner routine makes its parent the leaf again and resumes it at once, within the
    // same step. A root has no parent, so control returns to Run, which then sees it is done.
    if (p.parent) {
        if (p.task) {
            p.task->leaf = p.parent;
            p.task->wait = {};
        }
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> NestedAwaiter::await_suspend(Routine::handle_type outer) noexcept {
    auto& ip = inner.h_.promise();
    ip.parent = outer;
    // Handing the task down makes waits at any nesting depth land on the one task the scheduler
    // looks at.
    ip.task = outer.promise().task;
    if (ip.task) {
        ip.task->leaf = inner.h_;
        ip.task->wait = {};
    }
    return inner.h_;
}

void NestedAwaiter::await_resume() {
    // An exception that escaped the inner routine comes out of the outer one's co_await, where it
    // can be caught.
    if (inner.h_ && inner.h_.promise().error) std::rethrow_exception(inner.h_.promise().error);
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(Behaviour* host, Routine r) {
    if (!r.valid()) return 0;
    auto task = std::make_unique<detail::Task>();
    task->id = nextId_++;
    task->host = host;
    task->hasHost = host != nullptr;
    task->root = r.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    // The first step may start more routines and grow tasks_; the Task stays in place because the
    // vector holds pointers.
    detail::Task* t = task.get();
    RoutineId id = t->id;
    tasks_.push_back(std::move(task));
    Run(*t);  // the first step runs inside the start call
    return id;
}

void RoutineScheduler::Run(detail::Task& t) {
    if (t.killed || !t.leaf || t.root.done()) return;
    // Saved and restored because a step can start another routine, whose Run nests inside this
    // one.
    detail::Task* prev = current;
    current = &t;
    t.running = true;
    ++depth_;
    t.wait = {};
    t.leaf.resume();
    --depth_;
    t.running = false;
    current = prev;
    if (t.root.done()) {
        if (auto err = t.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::Error(std::string("routine ended by an exception: ") + e.what());
            } catch (...) {
                Log::Error("routine ended by an exception");
            }
        }
        Kill(t);
    } else if (t.killed) {
        // Stopped while it ran: free it now that it is suspended.
        t.killed = false;
        Kill(t);
    }
}

void RoutineScheduler::Kill(detail::Task& t) {
    // A frame can't be destroyed while it executes, so a routine that stops itself is only
    // flagged; Run frees it after resume returns.
    if (t.running) {
        t.killed = true;
        return;
    }
    if (t.root) {
        // The handles are cleared before destroy, since destructors of the routine's locals may
        // stop this task again. Inner routines live in awaiters inside the outer frames, so
        // destroying the root frees the whole chain.
        auto root = t.root;
        t.root = {};
        t.leaf = {};
        t.killed = true;
        root.destroy();
    }
    t.killed = true;
    dirty_ = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id && !t->killed) Kill(*t);
}

void RoutineScheduler::StopAll(const Behaviour* host) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        auto& t = *tasks_[i];
        // Routines started without a host are left alone; those whose host is gone are swept up
        // whichever host was asked for.
        if (t.killed || !t.hasHost) continue;
        Behaviour* h = t.host.get();
        if (h == host || !h) Kill(t);
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& t : tasks_) {
        t->running = false;
        Kill(*t);
    }
    tasks_.clear();
}

bool RoutineScheduler::Ready(detail::Task& t, bool endOfFrame) const {
    using K = detail::Wait::Kind;
    const auto& w = t.wait;
    const TimeState& time = engine_.time();
    // A wait armed in pass 8 carries phase 8, so pass 8 can't satisfy it; an end-of-frame pass
    // numbered 9 or higher does.
    if (endOfFrame) return w.kind == K::EndOfFrame && w.phase < phase_;
    switch (w.kind) {
        case K::None: return false;  // running, or between steps
        case K::NextFrame: return time.frameCount > w.frame;
        // Both a later frame and the target time are needed, so Seconds{0} still waits for the
        // next frame.
        case K::Seconds: return time.frameCount > w.frame && time.time >= w.until;
        case K::RealSeconds: return time.frameCount > w.frame && time.realtimeSinceStartup >= w.until;
        // There is no frame test here, so an Until may pass in the frame it was armed. An empty
        // predicate counts as met.
        case K::Until: return w.pred ? w.pred() : true;
        case K::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    ++phase_;
    // Routines started during the pass land beyond n; they had their first step in Start and join
    // the next pass.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        detail::Task& t = *tasks_[i];
        if (t.killed) continue;
        if (t.hasHost) {
            Behaviour* h = t.host.get();
            // An inactive host ends its routines for good; they don't continue when it is
            // activated again.
            if (!h || !h->gameObject() || !h->gameObject()->activeInHierarchy()) {
                Kill(t);
                continue;
            }
        }
        if (!Ready(t, endOfFrame)) continue;
        Run(t);
    }
    // Erasing during a nested pass could free a Task an outer Run still refers to, and would shift
    // the indexes of the outer loop.
    if (dirty_ && depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const std::unique_ptr<detail::Task>& t) { return t->killed && !t->running; });
    dirty_ = false;
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& t : tasks_) n += !t->killed;
    return n;
}

}  // namespace engine
