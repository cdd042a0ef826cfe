#pragma once
// The typed web client of the store's product list and the install-referrer registration: a
// controller starts its request when it is made, runs its routine on a persistent "Json Thread"
// object of its reply type, and calls either the success callback with the reply record (only
// when the server says eof and no error) or the failure callback without arguments.
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/json.h"
#include "engine/net/form.h"
#include "engine/net/request.h"
#include "engine/routine/routine.h"
#include "foundation/core/Debug.h"
#include "foundation/net/WebRequest.h"
#include "foundation/net/bv/JsonBase.h"

namespace BV::Json {

// A reply record with the fields of JsonBase (in the game: JsonBase and the records derived from it).
template <class T>
concept JsonResult = engine::json::Record<T> && requires(const T& r) {
    { r.eof } -> std::convertible_to<bool>;
    { r.error } -> std::convertible_to<std::string>;
};

// What a controller's request has and does, apart from reading its reply type.
class JsonControllerCore {
public:
    using FailureCallback = engine::MethodRef<void()>;

    JsonControllerCore(std::string url, std::optional<float> timeLimit, FailureCallback failure,
                       std::vector<std::any> parameter);
    virtual ~JsonControllerCore() = default;

    // Builds the form and `post` from the name and value objects: an absent value leaves its pair
    // out, a list becomes one field per element (SetFromArray). False, with an error line and
    // both empty, for an empty or odd list: the request then goes out as a GET without fields.
    static bool DictionaryToWebForm(std::optional<engine::net::Form>& form,
                                    std::vector<foundation::net::TextPair>& post,
                                    const std::vector<std::any>& parameter);
    // One field `name` per element, depth first; an absent element the empty text.
    static void SetFromArray(std::optional<engine::net::Form>& form, std::vector<foundation::net::TextPair>& post,
                             const std::string& name, const std::vector<std::any>& array);
    // No transport error, and the reply is one JSON object by the brace test.
    static bool IsJson(const engine::net::Request* request);
    // The address, the fields sent and the reply or the error, secrets masked.
    static std::string ToLog(const engine::net::Request* request, const std::vector<foundation::net::TextPair>& post);

    std::string url;
    std::optional<double> timeLimit;
    FailureCallback failure;
    std::vector<std::any> parameter;
    std::vector<foundation::net::TextPair> post;
    std::optional<engine::net::Request> request;
    bool isComplete = false;
    JsonConnectionStatus status = JsonConnectionStatus::Connecting;
    std::string log;

protected:
    // The first step (form, request, Connecting), then the shared watch of the request.
    static engine::Routine ConnectThread(std::shared_ptr<JsonControllerCore> self);
    // Judges a finished request: the reply type's own step.
    virtual void JudgeReply() = 0;
    void Fail(JsonConnectionStatus outcome);
    // Runs the judgement, then in every case (also when a callback raised an error) sets `log`
    // and writes it: the plain log after Success, the error log otherwise.
    void OnWebIsDone();
    void OnTimeOut();
    void LogDeserializationFailure(const std::string& text);
};

template <JsonResult Result>
class JsonController {
public:
    using SuccessCallback = engine::MethodRef<void(const Result&)>;
    using FailureCallback = JsonControllerCore::FailureCallback;

    // The time limit of the short constructor, in seconds.
    static constexpr float DefaultTimeLimit = 30.0f;
    // The host of this reply type's routines; made at its first request.
    static inline engine::Ref<JsonThread> routineHost;

    // Starts the request at once. An empty url logs an error and sends nothing.
    JsonController(std::string url, SuccessCallback success, FailureCallback failure,
                   std::vector<std::any> parameter = {})
        : JsonController(std::move(url), DefaultTimeLimit, std::move(success), std::move(failure),
                         std::move(parameter)) {}
    // The same with a time limit of choice; none waits as long as the transport carries the request.
    JsonController(std::string url, std::optional<float> timeLimit, SuccessCallback success, FailureCallback failure,
                   std::vector<std::any> parameter = {})
        : state(std::make_shared<State>(std::move(url), timeLimit, std::move(failure), std::move(parameter))) {
        state->success = std::move(success);
        Initialise();
    }

    bool IsComplete() const { return state->isComplete; }
    JsonConnectionStatus CurrentStatus() const { return state->status; }
    // The last outcome line.
    const std::string& Log() const { return state->log; }

    // The reply read as Result; none (logged) when it does not read.
    std::optional<Result> GetJsonObject(const std::string& text) { return state->GetJsonObject(text); }

private:
    struct State : JsonControllerCore {
        using JsonControllerCore::JsonControllerCore;
        SuccessCallback success;

        std::optional<Result> GetJsonObject(const std::string& text) {
            auto parsed = engine::json::Parse<Result>(text);
            if (!parsed) {
                LogDeserializationFailure(text);
                return std::nullopt;
            }
            return std::move(parsed.value());
        }

        void JudgeReply() override {
            if (!IsJson(request ? &*request : nullptr)) return Fail(JsonConnectionStatus::JsonLack);
            std::optional<Result> record = GetJsonObject(request->text());
            if (!record || !record->eof || !std::string(record->error).empty())
                return Fail(JsonConnectionStatus::Failure);
            status = JsonConnectionStatus::Success;
            if (success) success(*record);
        }

        static engine::Routine Run(std::shared_ptr<State> self) { return ConnectThread(std::move(self)); }
    };

    void Initialise() {
        if (state->url.empty()) {
            Debug::LogError("urlが設定されていません。");
            return;
        }
        state->log.clear();
        StartRoutine();
    }

    void StartRoutine() {
        (void)&resetHost_;
        if (!routineHost) {
            engine::GameObject* host = engine::GameObject::Create("Json Thread");
            engine::DontDestroyOnLoad(host);
            routineHost = host->AddComponent<JsonThread>();
        }
        routineHost->StartRoutine(State::Run(state));
    }

    std::shared_ptr<State> state;
    static inline const engine::detail::StaticResetRegistrar resetHost_{[] { routineHost = nullptr; }};
};

}  // namespace BV::Json
