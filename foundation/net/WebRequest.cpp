/*
 * Sends requests, watches them frame by frame and turns loosely typed name and value lists into
 * form fields and log text. A client builds its fields with ObjectFields or AppendValueFields,
 * starts the transfer with SendRequest and hands WatchRequest the callbacks that judge the
 * outcome. ValueText is the single place where a value becomes text. The functions keep no state
 * between calls; what lasts over several frames lives in the watching routine.
 */
#include "foundation/net/WebRequest.h"

#include <charconv>
#include <cstdint>
#include <exception>

#include "engine/core/clock.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/net/LogMask.h"
#include "foundation/net/ServerSettings.h"

namespace foundation::net {

using Brightvale::Basic::String;

engine::net::Request SendRequest(const std::string& url, const std::optional<engine::net::Form>& form) {
    engine::net::Request request = form ? engine::net::Request(url, *form) : engine::net::Request(url);
    // The options go in before Start so that the transfer runs under them from its beginning.
    request.SetOptions(GameRequestOptions());
    request.Start();
    return request;
}

// A cheap test, not a parse: "{}" and "{oops}" both pass, while "[1]" or an object followed by a
// line break fails. A caller must still expect the parsing to fail.
bool IsJsonObjectReply(const engine::net::Request* request) {
    if (!request) return false;
    const std::string& text = request->text();
    if (text.empty()) return false;
    return String::SubstringLeft(text, 1) == "{" && String::SubstringRight(text, 1) == "}";
}

// The watch is taken by value, so the callbacks and whatever they capture live as long as the
// routine.
engine::Routine WatchRequest(RequestWatch watch) {
    std::exception_ptr raised;
    try {
        const double startTime = engine::Clock::MonotonicSeconds();
        co_await engine::NextFrame{};
        // The pointer is fetched again after each frame because its owner may have replaced or
        // dropped the request meanwhile. When it is null, neither onDone nor onTimeOut runs, only
        // onEnd.
        while (engine::net::Request* request = watch.request()) {
            // Done comes first: a reply waiting after a long pause is judged by the reply.
            if (request->isDone()) {
                if (watch.onDone) watch.onDone();
                break;
            }
            // Checked once a frame, so the limit can be overrun by up to a frame: with a start at
            // 100 and a limit of 30, the first check at 130 or later gives up.
            if (watch.timeLimit && engine::Clock::MonotonicSeconds() - startTime >= *watch.timeLimit) {
                request->Cancel();
                if (watch.onTimeOut) watch.onTimeOut();
                break;
            }
            co_await engine::NextFrame{};
        }
    } catch (...) {
        // The error is kept rather than handled here, so that onEnd runs on the same path with or
        // without one, before the error goes on.
        raised = std::current_exception();
    }
    if (watch.onEnd) watch.onEnd();
    if (raised) std::rethrow_exception(raised);
}

namespace {

template <class T>
std::string NumberText(T value) {
    // The longest 64-bit integer takes 20 characters and the shortest form of a double no more
    // than 24, so 64 are enough. to_chars writes no terminator, hence the string is built from the
    // range.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// An empty string is not absent: its field is sent with empty text, whereas an absent value can
// drop the whole pair.
bool IsAbsentValue(const std::any& value) {
    if (!value.has_value()) return true;
    if (auto* c = std::any_cast<const char*>(&value)) return *c == nullptr;
    return std::any_cast<std::nullptr_t>(&value) != nullptr;
}

const std::vector<std::any>* ListValue(const std::any& value) { return std::any_cast<std::vector<std::any>>(&value); }

std::string ValueText(const std::any& value) {
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* v = std::any_cast<std::string_view>(&value)) return std::string(*v);
    if (auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (auto* i = std::any_cast<int>(&value)) return NumberText(*i);
    if (auto* l = std::any_cast<long>(&value)) return NumberText(*l);
    if (auto* ll = std::any_cast<long long>(&value)) return NumberText(*ll);
    if (auto* u = std::any_cast<unsigned>(&value)) return NumberText(*u);
    if (auto* ul = std::any_cast<unsigned long>(&value)) return NumberText(*ul);
    if (auto* ull = std::any_cast<unsigned long long>(&value)) return NumberText(*ull);
    if (auto* f = std::any_cast<float>(&value)) return NumberText(*f);
    if (auto* d = std::any_cast<double>(&value)) return NumberText(*d);
    if (const std::vector<std::any>* list = ListValue(value)) {
        std::string out;
        // Nested lists flatten and absent elements leave a gap: {1, {2, 3}} gives "1,2,3" and {1,
        // nullptr, 3} gives "1,,3".
        for (std::size_t i = 0; i < list->size(); ++i) out += (i ? "," : "") + ValueText((*list)[i]);
        return out;
    }
    return std::string();
}

void AppendValueFields(std::vector<TextPair>& out, const std::string& name, const std::any& value, bool repeatLists) {
    const std::vector<std::any>* list = repeatLists ? ListValue(value) : nullptr;
    if (!list) {
        out.emplace_back(name, ValueText(value));
        return;
    }
    // With the name "a", {1, {2, 3}} gives three fields a=1, a=2 and a=3. An empty list gives no
    // field at all, while without repeatLists it gives one empty field.
    for (const std::any& element : *list) AppendValueFields(out, name, element, true);
}

std::vector<TextPair> ObjectFields(const std::vector<std::any>& parameter, bool repeatLists) {
    std::vector<TextPair> fields;
    // The bound i + 1 keeps the value index inside the list and copes with an empty one. {"id", 5,
    // "memo", nullptr, "n", 7} gives id=5 and n=7.
    for (std::size_t i = 0; i + 1 < parameter.size(); i += 2) {
        if (IsAbsentValue(parameter[i + 1])) continue;
        AppendValueFields(fields, ValueText(parameter[i]), parameter[i + 1], repeatLists);
    }
    return fields;
}

void DebugLogExchange(const engine::net::Request* request, const std::vector<TextPair>& fields) {
    if (!request) {
        Debug::Log("HTTPリクエストが存在しません。");
        return;
    }
    // An address or an error text may hold a secret too (a query, a server's echo).
    Debug::Log(MaskSecretsInText(request->url()));
    if (!request->error().empty())
        Debug::Log(MaskSecretsInText(request->error()));
    else
        Debug::Log(MaskSecretsInText(request->text()));
    for (const auto& [name, value] : fields) Debug::Log(String::Append({name, " : ", MaskField(name, value)}));
}

// Without a request the text still holds an empty address and the fields, unlike DebugLogExchange,
// which then logs no fields.
std::string ExchangeText(const engine::net::Request* request, const std::vector<TextPair>& fields) {
    std::string out = String::Append({"Url : ", request ? MaskSecretsInText(request->url()) : std::string()});
    for (const auto& [name, value] : fields) out += String::Append({"\nPost ", name, " : ", MaskField(name, value)});
    if (!request) return out;
    if (request->error().empty())
        out += String::Append({"\ntext : ", MaskSecretsInText(request->text())});
    else
        out += String::Append({"\nerorr : ", MaskSecretsInText(request->error())});
    return out;
}

}  // namespace foundation::net
