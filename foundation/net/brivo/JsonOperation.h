#pragma once
// One request of the older web client, still used by the ad table and the share logs. The same
// course as the main client's request; its own rules: the fields are name and value objects (an
// absent value leaves its pair out), an odd list sends no fields, and the time limit is optional
// (none: the request waits for its reply as long as the transport carries it).
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/net/JsonOperationBase.h"

namespace Brivo {

class JsonManager;
class JsonOperation;

using JsonCallback = engine::MethodRef<void(JsonOperation*)>;

// Made by Brivo::JsonManager::Create (Connect).
class JsonOperation : public foundation::net::JsonOperationBase<JsonOperation> {
    using Base = foundation::net::JsonOperationBase<JsonOperation>;
    friend Base;

public:
    // Declared for callers that want the usual limit; a request without one has none.
    static constexpr float DefaultTimeLimit = 30.0f;

    JsonOperation(engine::Ref<JsonManager> manager, std::string url, std::optional<float> timeLimit,
                  JsonCallback success, JsonCallback failure, JsonCallback finally,
                  const std::vector<std::any>& parameter);

    Mode CurrentMode() const { return mode; }
    void CurrentMode(Mode value) { mode = value; }
    bool IsComplete() const { return isComplete; }
    void IsComplete(bool value) { isComplete = value; }
    Status CurrentStatus() const { return status; }
    void CurrentStatus(Status value) { status = value; }
    // Seconds on the monotonic clock; none for no limit. Read when the request starts.
    std::optional<float> TimeLimit() const { return timeLimit_; }
    void TimeLimit(std::optional<float> value) { timeLimit_ = value; }

    // The acceptance test: the reply text is not empty, starts with "{" and ends with "}".
    bool IsJason() const { return IsJsonReply(); }

    // Adds fields after creation; only a later Start sends them.
    void AddWebForm(const std::vector<std::string>& parameter);
    // Adds the pairs whose value is present to `post` and builds `form` from all of its entries;
    // an odd count is reported and changes nothing.
    static void DictionaryToWebForm(std::optional<engine::net::Form>& form,
                                    std::optional<Brightvale::Basic::TextDictionary>& post,
                                    const std::vector<std::any>& parameter);

private:
    static constexpr std::string_view kCastFailed = "Jsonキャスト失敗 : ";
    std::optional<double> WatchLimit() const;
    void LogParseFailure() const;

    std::optional<float> timeLimit_;
};

}  // namespace Brivo
