#pragma once
// One request to the game server: a form POST (a GET without fields) whose routine, hosted by the
// JsonManager, looks at it once a frame, gives up after TimeLimit seconds, and reports through the
// callback lists: exactly one of success or failure, then finally. A reply is accepted when its
// text is one JSON object by the brace test; GetJson parses it on demand and caches the record.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/net/form.h"
#include "engine/net/request.h"
#include "engine/routine/routine.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"
#include "foundation/net/Collection.h"

namespace Brightvale::Runtime::Web::Json {

class JsonManager;
class JsonOperation;

// A callback taking the operation. Bound to a component, it is skipped once that component is gone.
using Callback = engine::MethodRef<void(JsonOperation*)>;

// Held by shared_ptr: the caller keeps it as long as it wants the reply, the running routine until
// it ends. Made by JsonManager::Create (Connect).
class JsonOperation : public std::enable_shared_from_this<JsonOperation> {
public:
    enum class Mode : int { None = 0, Connect = 1, Success = 2, Failure = 3 };
    // Only Pending, WebError and TimeOut are ever set; a rejected reply stays Pending.
    enum class Status : int { Pending = 0, Error = 1, WebError = 2, Maintenance = 3, ServerError = 4, DeficitJson = 5, TimeOut = 6 };

    // Seconds without an answer before the request fails; counted on the monotonic clock, so time
    // spent paused counts and setting the phone's clock neither hastens nor stalls it.
    static constexpr float TimeLimit = 30.0f;

    std::optional<engine::net::Request> request;  // a new one per Start
    std::optional<engine::net::Form> form;        // none: the request is a GET
    std::string url;
    std::optional<Brightvale::Basic::TextDictionary> post;  // the fields by name, in order
    Mode mode = Mode::None;
    std::any json;  // the cached record (see GetJson)
    std::vector<Callback> success;
    std::vector<Callback> failure;
    std::vector<Callback> finally;
    std::function<bool(JsonOperation*)> addJudge;
    bool isComplete = false;
    bool isRegister = false;
    std::any send;
    Status status = Status::Pending;

    // Used by JsonManager::Connect. An empty manager or url leaves the operation empty.
    JsonOperation(engine::Ref<JsonManager> manager, std::string url, Callback success, Callback failure,
                  Callback finally, const std::vector<std::string>& parameter);
    JsonOperation(const JsonOperation&) = delete;
    JsonOperation& operator=(const JsonOperation&) = delete;

    // Sends the request and starts its routine on the manager; the routine's first step runs here.
    void Start();

    // The reply as record type T, or nothing (not done, a transport error, an empty or rejected
    // reply, or text that does not read as T). The record lives in the operation's cache: asking
    // for T again gives the same record, asking for another type parses again and replaces it.
    template <engine::json::Record T>
    T* GetJson();

    // The acceptance test: the reply text is not empty, starts with "{" and ends with "}".
    bool IsJson() const;
    // The request and its reply to the debug log, secrets masked.
    void DebugLog() const;

    void AddSuccess(const std::vector<Callback>& callbacks) { success = AddAction(std::move(success), callbacks); }
    void AddFailure(const std::vector<Callback>& callbacks) { failure = AddAction(std::move(failure), callbacks); }
    void AddFinally(const std::vector<Callback>& callbacks) { finally = AddAction(std::move(finally), callbacks); }
    static std::vector<Callback> AddAction(std::vector<Callback> list, const std::vector<Callback>& callbacks);

    // Add or remove fields after creation; only a later Start sends them.
    void AddWebForm(const std::vector<std::string>& parameter);
    void RemoveAtWebForm(const std::vector<std::string>& names);
    // Merges the name and value pairs into `post` and builds `form` from all of its entries.
    static void DictionaryToWebForm(std::optional<engine::net::Form>& form,
                                    std::optional<Brightvale::Basic::TextDictionary>& post,
                                    const std::vector<std::string>& parameter);

    // Calls every live entry in order; an entry appended during the run is called in the same pass.
    void ActionListExecute(std::vector<Callback>& list);

    engine::Routine ConnectThread();

private:
    void LogReplyText() const;
    static void BuildForm(std::optional<engine::net::Form>& form, const Brightvale::Basic::TextDictionary& post);

    engine::Ref<JsonManager> manager;
    std::optional<std::type_index> jsonType;
};

template <engine::json::Record T>
T* JsonOperation::GetJson() {
    if (!request || !request->isDone() || !request->error().empty() || request->text().empty() || !IsJson())
        return nullptr;
    if (!json.has_value() || !jsonType || *jsonType != std::type_index(typeid(T))) {
        LogReplyText();
        auto parsed = engine::json::Parse<T>(request->text());
        if (parsed) {
            json = std::move(parsed.value());
            jsonType = std::type_index(typeid(T));
        } else {
            Debug::Log("FormatException: Input string was not in the correct format");
        }
    }
    T* record = std::any_cast<T>(&json);
    if (!record) Debug::Log(Brightvale::Basic::String::Append({"JSONキャスト失敗 : ", foundation::ShortTypeName<T>()}));
    return record;
}

}  // namespace Brightvale::Runtime::Web::Json
