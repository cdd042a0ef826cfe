#include "foundation/net/JsonOperation.h"

#include <exception>

#include "engine/core/clock.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/LogMask.h"
#include "foundation/net/ServerSettings.h"

namespace Brightvale::Runtime::Web::Json {

using Brightvale::Basic::String;
using Brightvale::Basic::TextDictionary;

JsonOperation::JsonOperation(engine::Ref<JsonManager> manager_, std::string url_, Callback success_, Callback failure_,
                             Callback finally_, const std::vector<std::string>& parameter) {
    const bool noManager = !manager_;
    if (noManager) Debug::Log("JsonManagerの参照がありません。");
    if (url_.empty()) Debug::Log("urlが設定されていません。");
    if (noManager || url_.empty()) return;
    manager = std::move(manager_);
    url = std::move(url_);
    if (success_) success.push_back(std::move(success_));
    if (failure_) failure.push_back(std::move(failure_));
    if (finally_) finally.push_back(std::move(finally_));
    if (!parameter.empty()) DictionaryToWebForm(form, post, parameter);
}

void JsonOperation::Start() {
    JsonManager* host = manager.get();
    if (!host) {
        Debug::Log("JsonManagerの参照がありません。");
        return;
    }
    // The routine keeps the operation alive, so it must be shared (JsonManager::Create makes it so).
    std::shared_ptr<JsonOperation> self = weak_from_this().lock();
    if (!self) {
        Debug::LogError("JsonOperation: only an operation made by JsonManager can be started");
        return;
    }
    if (form) request.emplace(url, *form);
    else request.emplace(url);
    request->SetOptions(foundation::net::GameRequestOptions());
    request->Start();
    json.reset();
    status = Status::Pending;
    mode = Mode::Connect;
    host->StartRoutine(ConnectThread());
}

engine::Routine JsonOperation::ConnectThread() {
    [[maybe_unused]] const std::shared_ptr<JsonOperation> self = shared_from_this();  // alive while polled
    std::exception_ptr raised;
    try {
        const double startTime = engine::Clock::MonotonicSeconds();
        isComplete = false;
        // Callers expect the callbacks after Start has returned: even a request refused at once
        // (no game server configured) reports from the next frame on, as one over the network does.
        co_await engine::NextFrame{};
        while (request) {
            if (request->isDone()) {
                DebugLog();
                const bool transportError = !request->error().empty();
                if (addJudge && addJudge(this) && (transportError || IsJson())) {
                    mode = Mode::Failure;
                    ActionListExecute(failure);
                } else if (transportError) {
                    status = Status::WebError;
                    mode = Mode::Failure;
                    ActionListExecute(failure);
                } else if (IsJson()) {
                    mode = Mode::Success;
                    ActionListExecute(success);
                } else {
                    mode = Mode::Failure;
                    Debug::Log("Jsonのデシリアライズに失敗しました・");
                    ActionListExecute(failure);
                }
                break;
            }
            if (engine::Clock::MonotonicSeconds() - startTime >= TimeLimit) {
                if (addJudge) addJudge(this);
                // Given up: its transfer ends and its connection is freed, so a server that
                // drips bytes cannot keep a socket per retry.
                request->Cancel();
                status = Status::TimeOut;
                mode = Mode::Failure;
                ActionListExecute(failure);
                Debug::Log("タイムアウトしました。");
                break;
            }
            co_await engine::NextFrame{};
        }
    } catch (...) {
        raised = std::current_exception();
    }
    // Whichever way the request ended, also through a callback's exception, finally runs once.
    isComplete = true;
    ActionListExecute(finally);
    if (raised) std::rethrow_exception(raised);
}

bool JsonOperation::IsJson() const {
    if (!request) return false;
    const std::string& text = request->text();
    if (text.empty()) return false;
    return String::SubstringLeft(text, 1) == "{" && String::SubstringRight(text, 1) == "}";
}

void JsonOperation::DebugLog() const {
    if (!request) {
        Debug::Log("HTTPリクエストが存在しません。");
        return;
    }
    // An address or an error text may hold a secret too (a query, a server's echo).
    Debug::Log(foundation::net::MaskSecretsInText(request->url()));
    if (!request->error().empty()) Debug::Log(foundation::net::MaskSecretsInText(request->error()));
    else Debug::Log(foundation::net::MaskSecretsInText(request->text()));
    if (!post) return;
    for (const auto& [name, value] : *post) Debug::Log(String::Append({name, " : ", foundation::net::MaskField(name, value)}));
}

void JsonOperation::LogReplyText() const {
    if (request) Debug::Log(foundation::net::MaskSecretsInText(request->text()));
}

std::vector<Callback> JsonOperation::AddAction(std::vector<Callback> list, const std::vector<Callback>& callbacks) {
    if (callbacks.empty()) return list;
    for (const Callback& callback : callbacks)
        if (callback) list.push_back(callback);
    return list;
}

void JsonOperation::AddWebForm(const std::vector<std::string>& parameter) {
    if (parameter.empty()) return;
    DictionaryToWebForm(form, post, parameter);
}

void JsonOperation::RemoveAtWebForm(const std::vector<std::string>& names) {
    if (names.empty() || !post) return;
    for (const std::string& name : names)
        if (!name.empty()) post->Remove(name);
    BuildForm(form, *post);
}

void JsonOperation::DictionaryToWebForm(std::optional<engine::net::Form>& form, std::optional<TextDictionary>& post,
                                        const std::vector<std::string>& parameter) {
    if (parameter.empty()) {
        Debug::Log("formが設定されていません。");
        return;
    }
    Brightvale::Basic::Collection::CollectionToDictionary(post, parameter);
    if (post) BuildForm(form, *post);
}

void JsonOperation::BuildForm(std::optional<engine::net::Form>& form, const TextDictionary& post) {
    form.emplace();
    for (const auto& [name, value] : post) form->AddField(name, value);
}

void JsonOperation::ActionListExecute(std::vector<Callback>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy: the callback may add to the list and move its storage.
        Callback callback = list[i];
        if (callback) callback(this);
    }
}

}  // namespace Brightvale::Runtime::Web::Json
