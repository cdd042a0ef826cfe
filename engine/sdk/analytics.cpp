/*
 * Keeps analytics state and a record of calls in memory behind one mutex, and answers dependency
 * checks on a worker thread. As the script says, a check is discarded, parked in held_ or posted
 * to the worker; AnswerHeldCheck posts a parked one. Posted answers wait in the worker until the
 * Input phase, when OnPhase releases them and blocks the frame until they have run or five seconds
 * pass.
 */
#include "engine/sdk/analytics.h"

#include "engine/core/log.h"
#include "engine/sdk/callback_worker.h"
#include "engine/sdk/records.h"

namespace engine::sdk {

Analytics::Analytics() : worker_(std::make_unique<CallbackWorker>("analytics")) {}

// Stopped while the other members still exist, because a running continuation may call back in and
// take mutex_.
Analytics::~Analytics() { worker_->Stop(); }

Analytics& Analytics::Current() { return Engine::Current().GetService<Analytics>(); }

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> then) {
    DependencyStatus status;
    {
        std::lock_guard lock(mutex_);
        ++checks_;
        // The check is already counted, but its continuation is discarded and will not run.
        if (!script_.answerDependencyCheck) return;
        if (script_.holdDependencyChecks) {
            held_.push_back(std::move(then));
            return;
        }
        status = script_.dependencyStatus;
    }
    // status was copied under the lock, so a script change before the worker runs does not alter
    // this answer.
    if (then) worker_->Post([then = std::move(then), status] { then(status); });
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collection_ = enabled;
    AppendRecord(calls_, std::string("collection=") + (enabled ? "1" : "0"));
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    properties_[name] = value;
    AppendRecord(calls_, "property:" + name + "=" + value);
}

void Analytics::SetUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
    AppendRecord(calls_, "userId=" + userId);
}

void Analytics::LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    std::lock_guard lock(mutex_);
    AppendRecord(calls_, "event:" + name);
    // The event takes the user id and collection switch as they stand now, and is handed over even
    // when collection is off.
    AppendRecord(events_, {name, std::move(parameters), userId_, collection_});
}

// Leaves the collection switch, events_ and calls_ as they are, and adds no entry to calls_.
void Analytics::ResetAnalyticsData() {
    std::lock_guard lock(mutex_);
    userId_.clear();
    properties_.clear();
    ++resets_;
}

bool Analytics::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collection_;
}

std::string Analytics::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::map<std::string, std::string> Analytics::userProperties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

std::vector<AnalyticsEvent> Analytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> Analytics::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int Analytics::dependencyChecks() const {
    std::lock_guard lock(mutex_);
    return checks_;
}

int Analytics::heldDependencyChecks() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(held_.size());
}

bool Analytics::AnswerHeldCheck(size_t index, DependencyStatus status) {
    std::function<void(DependencyStatus)> then;
    {
        std::lock_guard lock(mutex_);
        if (index >= held_.size()) return false;
        then = std::move(held_[index]);
        // Later checks move down one: with three held, answering index 1 makes the old index 2 the
        // new index 1.
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (then) worker_->Post([then = std::move(then), status] { then(status); });
    return true;
}

int Analytics::resets() const {
    std::lock_guard lock(mutex_);
    return resets_;
}

bool Analytics::WaitForCallbacks(std::chrono::milliseconds bound) {
    // Release must come first: WaitIdle does not count held callbacks, so it could report success
    // with answers still unrun.
    worker_->Release();
    return worker_->WaitIdle(bound);
}

bool Analytics::OnSdkThread() const { return worker_->IsWorkerThread(); }

void Analytics::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    if (!WaitForCallbacks(std::chrono::milliseconds(5000)))
        Log::Warning("analytics: SDK callbacks still running after 5 s; the frame goes on without them");
}

}  // namespace engine::sdk
