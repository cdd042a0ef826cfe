#pragma once
// The analytics SDK stand-in: a dependency check answered later on the SDK's thread, the
// collection switch, user id, user properties, events and reset. It records everything; nothing is sent.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdk {

class CallbackWorker;

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string userId;  // the user id when it was logged
    bool collected;      // false: logged while collection was off, so it was dropped
};

struct AnalyticsScript {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool answerDependencyCheck = true;
    // Checks wait until a test answers them (AnswerHeldCheck), in the order it chooses.
    bool holdDependencyChecks = false;
};

// Safe from any thread: the check's continuation runs on the SDK thread and calls straight back in.
class Analytics : public EngineService {
public:
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    Analytics();
    ~Analytics() override;
    static Analytics& Current();

    // The continuation runs on the SDK thread, at the start of the next frame (see AdService for why).
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> then);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);
    void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters = {});
    // Forgets the user id and properties of this install.
    void ResetAnalyticsData();

    // ---- for tests (read under the lock; the script is changed between frames) ----
    AnalyticsScript& script() { return script_; }
    bool collectionEnabled() const;
    std::string userId() const;
    std::map<std::string, std::string> userProperties() const;
    std::vector<AnalyticsEvent> events() const;
    // Every configuring call in order: "collection=1", "property:name=value", "userId=...", "event:name".
    std::vector<std::string> calls() const;
    int dependencyChecks() const;
    // Checks held by the script, oldest first.
    int heldDependencyChecks() const;
    // Answers the held check at `index` (0: the oldest still held) with `status`; its continuation
    // runs on the SDK thread at the start of the next frame. False when there is no such check.
    bool AnswerHeldCheck(size_t index, DependencyStatus status = DependencyStatus::Available);
    int resets() const;
    bool WaitForCallbacks(std::chrono::milliseconds bound = std::chrono::milliseconds(5000));
    bool OnSdkThread() const;

    ServiceRank rank() const override { return ServiceRank::Analytics; }

    void OnPhase(FramePhase phase) override;

private:
    mutable std::mutex mutex_;
    AnalyticsScript script_;
    bool collection_ = true;
    std::string userId_;
    std::map<std::string, std::string> properties_;
    std::vector<AnalyticsEvent> events_;
    std::vector<std::string> calls_;
    int checks_ = 0;
    std::vector<std::function<void(DependencyStatus)>> held_;
    int resets_ = 0;
    std::unique_ptr<CallbackWorker> worker_;
};

}  // namespace engine::sdk
