/*
 * Runs one request of the store and referrer client, from its parameter list to a final status and
 * a log text. ConnectThread builds the form, sends the request and returns the watching routine,
 * whose callbacks lead to OnWebIsDone or OnTimeOut. JudgeReply decides the status of a finished
 * request. The fields in post mirror what went into the form, so that the log can show what was
 * sent.
 */
#include "foundation/net/bv/JsonController.h"

#include <exception>

#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/net/LogMask.h"

namespace BV::Json {

using foundation::net::TextPair;

std::string_view StatusName(JsonConnectionStatus status) {
    switch (status) {
        case JsonConnectionStatus::Connecting: return "Connecting";
        case JsonConnectionStatus::Success: return "Success";
        case JsonConnectionStatus::Failure: return "Failure";
        case JsonConnectionStatus::Error: return "Error";
        case JsonConnectionStatus::WebError: return "WebError";
        case JsonConnectionStatus::JsonLack: return "JsonLack";
        case JsonConnectionStatus::JsonDeserializationFailure: return "JsonDeserializationFailure";
        case JsonConnectionStatus::TimeOut: return "TimeOut";
    }
    // Reached only by a number that matches no enumerator. With no default label, a compiler can
    // warn when a new status lacks its name.
    return "";
}

JsonControllerCore::JsonControllerCore(std::string url_, std::optional<float> timeLimit_, FailureCallback failure_,
                                       std::vector<std::any> parameter_)
    : url(std::move(url_)), failure(std::move(failure_)), parameter(std::move(parameter_)) {
    // Without a limit from the caller, the member keeps the value it was declared with.
    if (timeLimit_) timeLimit = *timeLimit_;
}

bool JsonControllerCore::DictionaryToWebForm(std::optional<engine::net::Form>& form, std::vector<TextPair>& post,
                                             const std::vector<std::any>& parameter) {
    // Both outputs are cleared before the checks, so a rejected list leaves no form and the
    // request goes out as a GET.
    form.reset();
    post.clear();
    if (parameter.empty()) {
        Debug::LogError("formが設定されていません。");
        return false;
    }
    if (parameter.size() % 2 != 0) {
        Debug::LogError("Postするkeyとobjectの数が一致していません");
        return false;
    }
    // The form exists from here on even if every value turns out absent; the request is then still
    // a POST, only without fields.
    form.emplace();
    for (std::size_t i = 0; i + 1 < parameter.size(); i += 2) {
        const std::any& value = parameter[i + 1];
        if (foundation::net::IsAbsentValue(value)) continue;
        const std::string name = foundation::net::ValueText(parameter[i]);
        if (const std::vector<std::any>* array = foundation::net::ListValue(value)) {
            // A list repeats its name, where the older client joins it with commas: {"id", 7,
            // "tags", {1, 2}} gives id=7, tags=1 and tags=2.
            SetFromArray(form, post, name, *array);
        } else {
            post.emplace_back(name, foundation::net::ValueText(value));
            form->AddField(name, post.back().second);
        }
    }
    return true;
}

void JsonControllerCore::SetFromArray(std::optional<engine::net::Form>& form, std::vector<TextPair>& post,
                                      const std::string& name, const std::vector<std::any>& array) {
    if (!form) form.emplace();
    // Marks where the new fields begin, so that those already in the form are not added twice.
    // With two entries in post, first is 2, and the list {1, {2, 3}} adds entries 2 to 4.
    const std::size_t first = post.size();
    for (const std::any& element : array) foundation::net::AppendValueFields(post, name, element, true);
    for (std::size_t i = first; i < post.size(); ++i) form->AddField(post[i].first, post[i].second);
}

// Stricter than the shared brace test: a reply in braces is refused when the request also reports
// an error.
bool JsonControllerCore::IsJson(const engine::net::Request* request) {
    return request && request->error().empty() && foundation::net::IsJsonObjectReply(request);
}

std::string JsonControllerCore::ToLog(const engine::net::Request* request, const std::vector<TextPair>& post) {
    return foundation::net::ExchangeText(request, post);
}

// This is a plain function that returns a routine, so the request is already started when it
// returns. Each callback captures self, which keeps the controller and the request inside it alive
// as long as the routine exists.
engine::Routine JsonControllerCore::ConnectThread(std::shared_ptr<JsonControllerCore> self) {
    std::optional<engine::net::Form> form;
    self->post.clear();
    if (!self->parameter.empty()) DictionaryToWebForm(form, self->post, self->parameter);
    self->request.emplace(foundation::net::SendRequest(self->url, form));
    self->status = JsonConnectionStatus::Connecting;
    return foundation::net::WatchRequest({
        .request = [self]() -> engine::net::Request* { return self->request ? &*self->request : nullptr; },
        .timeLimit = self->timeLimit,
        .onDone = [self] { self->OnWebIsDone(); },
        .onTimeOut = [self] { self->OnTimeOut(); },
        .onEnd = [self] { self->isComplete = true; },
    });
}

void JsonControllerCore::Fail(JsonConnectionStatus outcome) {
    // The status is set before the callback, which can then read the outcome.
    status = outcome;
    if (failure) failure();
}

// The log is written after JudgeReply because it names the status the judgement left. An error
// raised there is held until the exchange is logged, then goes on to WatchRequest, which still
// runs onEnd.
void JsonControllerCore::OnWebIsDone() {
    std::exception_ptr raised;
    try {
        JudgeReply();
    } catch (...) {
        raised = std::current_exception();
    }
    // Looked up only after the judgement; ToLog accepts null if the request is gone by then.
    const engine::net::Request* sent = request ? &*request : nullptr;
    log = Brightvale::Basic::String::Append({"JsonController : ", StatusName(status), "\n", ToLog(sent, post)});
    if (status == JsonConnectionStatus::Success)
        Debug::Log(log);
    else
        Debug::LogError(log);
    if (raised) std::rethrow_exception(raised);
}

// WatchRequest has already cancelled the transfer. Fail is not used because the log comes between
// the status and the callback, so the callback finds both in place.
void JsonControllerCore::OnTimeOut() {
    status = JsonConnectionStatus::TimeOut;
    log = Brightvale::Basic::String::Append({"JsonController : TimeOut\n", ToLog(request ? &*request : nullptr, post)});
    Debug::LogError(log);
    if (failure) failure();
}

// Only marks and logs the failure; the failure callback is not run from here.
void JsonControllerCore::LogDeserializationFailure(const std::string& text) {
    status = JsonConnectionStatus::JsonDeserializationFailure;
    Debug::LogError(Brightvale::Basic::String::Append(
        {"Jsonのデシリアライズに失敗 : ", "\n", foundation::net::MaskSecretsInText(text)}));
}

}  // namespace BV::Json
