#pragma once
// The request object of the main web client and of its older generation: one form POST (a GET
// without fields) whose routine, hosted by the client's manager, looks at it once a frame and
// reports through the callback lists: exactly one of success or failure, then finally. A reply is
// accepted when its text is one JSON object by the brace test; GetJson parses it on demand and
// caches the record.
//
// The client class `Op` derives from JsonOperationBase<Op> and supplies:
//   std::optional<double> WatchLimit() const        the time limit, none for no limit
//   static constexpr std::string_view kCastFailed    the line before the type name when GetJson fails
//   void LogParseFailure() const                     the lines when the reply does not read as the type
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/net/form.h"
#include "engine/net/request.h"
#include "engine/routine/routine.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"
#include "foundation/net/Collection.h"
#include "foundation/net/LogMask.h"
#include "foundation/net/WebRequest.h"

namespace foundation::net {

enum class OperationMode : int { None = 0, Connect = 1, Success = 2, Failure = 3 };
// Only Pending, WebError and TimeOut are ever set; a rejected reply stays Pending.
enum class OperationStatus : int {
    Pending = 0,
    Error = 1,
    WebError = 2,
    Maintenance = 3,
    ServerError = 4,
    DeficitJson = 5,
    TimeOut = 6
};

// Held by shared_ptr: the caller keeps it as long as it wants the reply, the running routine until
// it ends. The state is protected; each client shows it under its own names.
template <class Op>
class JsonOperationBase : public std::enable_shared_from_this<Op> {
public:
    // A callback taking the operation. Bound to a component, it is skipped once that component is gone.
    using Callback = engine::MethodRef<void(Op*)>;
    using Mode = OperationMode;
    using Status = OperationStatus;

    JsonOperationBase(const JsonOperationBase&) = delete;
    JsonOperationBase& operator=(const JsonOperationBase&) = delete;

    // Sends the request and starts its routine on the manager; the routine's first step runs here.
    void Start() {
        engine::Behaviour* host = manager.get();
        if (!host) {
            Debug::Log("JsonManagerの参照がありません。");
            return;
        }
        // The routine keeps the operation alive, so it must be shared (the manager's Create makes it so).
        if (this->weak_from_this().expired()) {
            Debug::LogError("JsonOperation: only an operation made by JsonManager can be started");
            return;
        }
        request.emplace(SendRequest(url, form));
        json.reset();
        status = Status::Pending;
        mode = Mode::Connect;
        host->StartRoutine(ConnectThread());
    }

    // The reply as record type T, or nothing (not done, a transport error, an empty or rejected
    // reply, or text that does not read as T). The record lives in the operation's cache: asking
    // for T again gives the same record, asking for another type parses again and replaces it.
    template <engine::json::Record T>
    T* GetJson() {
        if (!request || !request->isDone() || !request->error().empty() || request->text().empty() || !IsJsonReply())
            return nullptr;
        if (!json.has_value() || !jsonType || *jsonType != std::type_index(typeid(T))) {
            LogReplyText();
            auto parsed = engine::json::Parse<T>(request->text());
            if (parsed) {
                json = std::move(parsed.value());
                jsonType = std::type_index(typeid(T));
            } else {
                self().LogParseFailure();
            }
        }
        T* record = std::any_cast<T>(&json);
        if (!record) Debug::Log(Brightvale::Basic::String::Append({Op::kCastFailed, foundation::ShortTypeName<T>()}));
        return record;
    }

    // The request and its reply to the debug log, secrets masked.
    void DebugLog() const {
        DebugLogExchange(request ? &*request : nullptr, post ? post->entries() : std::vector<TextPair>());
    }

    void AddSuccess(const std::vector<Callback>& callbacks) { success = AddAction(std::move(success), callbacks); }
    void AddFailure(const std::vector<Callback>& callbacks) { failure = AddAction(std::move(failure), callbacks); }
    void AddFinally(const std::vector<Callback>& callbacks) { finally = AddAction(std::move(finally), callbacks); }
    static std::vector<Callback> AddAction(std::vector<Callback> list, const std::vector<Callback>& callbacks) {
        for (const Callback& callback : callbacks)
            if (callback) list.push_back(callback);
        return list;
    }

    // Removes fields after creation; only a later Start sends the change.
    void RemoveAtWebForm(const std::vector<std::string>& names) {
        if (names.empty() || !post) return;
        for (const std::string& name : names)
            if (!name.empty()) post->Remove(name);
        BuildForm(form, *post);
    }

    // Calls every live entry in order; an entry appended during the run is called in the same pass.
    void ActionListExecute(std::vector<Callback>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A copy: the callback may add to the list and move its storage.
            Callback callback = list[i];
            if (callback) callback(&self());
        }
    }

    engine::Routine ConnectThread() {
        std::shared_ptr<Op> op = this->shared_from_this();  // alive while polled
        isComplete = false;
        return WatchRequest({
            .request = [op]() -> engine::net::Request* { return op->request ? &*op->request : nullptr; },
            .timeLimit = op->WatchLimit(),
            .onDone = [op] { op->JudgeReply(); },
            .onTimeOut = [op] { op->TimedOut(); },
            .onEnd =
                [op] {
                    op->isComplete = true;
                    op->ActionListExecute(op->finally);
                },
        });
    }

protected:
    // An empty manager or url leaves the operation empty (no url, no callbacks, no form).
    JsonOperationBase(engine::Ref<engine::Behaviour> manager_, std::string url_, Callback success_, Callback failure_,
                      Callback finally_) {
        const bool noManager = !manager_;
        if (noManager) Debug::Log("JsonManagerの参照がありません。");
        if (url_.empty()) Debug::Log("urlが設定されていません。");
        if (noManager || url_.empty()) return;
        manager = std::move(manager_);
        url = std::move(url_);
        if (success_) success.push_back(std::move(success_));
        if (failure_) failure.push_back(std::move(failure_));
        if (finally_) finally.push_back(std::move(finally_));
    }

    bool ready() const { return static_cast<bool>(manager); }

    bool IsJsonReply() const { return IsJsonObjectReply(request ? &*request : nullptr); }

    // Adds the fields to `post` (a name already held is the caller's mistake: the first value
    // stays) and builds `form` from all of its entries.
    static void MergeFields(std::optional<engine::net::Form>& form,
                            std::optional<Brightvale::Basic::TextDictionary>& post,
                            const std::vector<TextPair>& fields) {
        if (!post) post.emplace();
        for (const auto& [name, value] : fields)
            if (!post->Add(name, value))
                Debug::LogError("An item with the same key has already been added. Key: " + name);
        BuildForm(form, *post);
    }

    static void BuildForm(std::optional<engine::net::Form>& form, const Brightvale::Basic::TextDictionary& post) {
        form.emplace();
        for (const auto& [name, value] : post) form->AddField(name, value);
    }

    std::optional<engine::net::Request> request;  // a new one per Start
    std::optional<engine::net::Form> form;        // none: the request is a GET
    std::string url;
    std::optional<Brightvale::Basic::TextDictionary> post;  // the fields by name, in order, as sent
    Mode mode = Mode::None;
    std::any json;  // the cached record (see GetJson)
    std::vector<Callback> success;
    std::vector<Callback> failure;
    std::vector<Callback> finally;
    std::function<bool(Op*)> addJudge;
    bool isComplete = false;
    bool isRegister = false;
    std::any send;
    Status status = Status::Pending;

private:
    Op& self() { return static_cast<Op&>(*this); }
    const Op& self() const { return static_cast<const Op&>(*this); }

    void JudgeReply() {
        DebugLog();
        const bool transportError = !request->error().empty();
        if (addJudge && addJudge(&self()) && (transportError || IsJsonReply())) {
            mode = Mode::Failure;
            ActionListExecute(failure);
        } else if (transportError) {
            status = Status::WebError;
            mode = Mode::Failure;
            ActionListExecute(failure);
        } else if (IsJsonReply()) {
            mode = Mode::Success;
            ActionListExecute(success);
        } else {
            mode = Mode::Failure;
            Debug::Log("Jsonのデシリアライズに失敗しました・");
            ActionListExecute(failure);
        }
    }

    void TimedOut() {
        if (addJudge) addJudge(&self());
        status = Status::TimeOut;
        mode = Mode::Failure;
        ActionListExecute(failure);
        Debug::Log("タイムアウトしました。");
    }

    void LogReplyText() const {
        if (request) Debug::Log(MaskSecretsInText(request->text()));
    }

    engine::Ref<engine::Behaviour> manager;
    std::optional<std::type_index> jsonType;
};

}  // namespace foundation::net
