#pragma once
// One request of the main web client: a form POST (a GET without fields) whose routine, hosted by
// the JsonManager, looks at it once a frame, gives up after TimeLimit seconds, and reports through
// the callback lists: exactly one of success or failure, then finally.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/net/JsonOperationBase.h"

namespace Brightvale::Runtime::Web::Json {

class JsonManager;
class JsonOperation;

using Callback = engine::MethodRef<void(JsonOperation*)>;

// Made by JsonManager::Create (Connect).
class JsonOperation : public foundation::net::JsonOperationBase<JsonOperation> {
    using Base = foundation::net::JsonOperationBase<JsonOperation>;
    friend Base;

public:
    // Seconds without an answer before the request fails; counted on the monotonic clock, so time
    // spent paused counts and setting the phone's clock neither hastens nor stalls it.
    static constexpr float TimeLimit = 30.0f;

    using Base::addJudge;
    using Base::failure;
    using Base::finally;
    using Base::form;
    using Base::isComplete;
    using Base::isRegister;
    using Base::json;
    using Base::mode;
    using Base::post;
    using Base::request;
    using Base::send;
    using Base::status;
    using Base::success;
    using Base::url;

    // Used by JsonManager::Connect. An empty manager or url leaves the operation empty.
    JsonOperation(engine::Ref<JsonManager> manager, std::string url, Callback success, Callback failure,
                  Callback finally, const std::vector<std::string>& parameter);

    // The acceptance test: the reply text is not empty, starts with "{" and ends with "}".
    bool IsJson() const { return IsJsonReply(); }

    // Adds fields after creation; only a later Start sends them.
    void AddWebForm(const std::vector<std::string>& parameter);
    // Merges the name and value pairs into `post` and builds `form` from all of its entries.
    static void DictionaryToWebForm(std::optional<engine::net::Form>& form,
                                    std::optional<Brightvale::Basic::TextDictionary>& post,
                                    const std::vector<std::string>& parameter);

private:
    static constexpr std::string_view kCastFailed = "JSONキャスト失敗 : ";
    std::optional<double> WatchLimit() const { return TimeLimit; }
    void LogParseFailure() const { Debug::Log("FormatException: Input string was not in the correct format"); }
};

}  // namespace Brightvale::Runtime::Web::Json
