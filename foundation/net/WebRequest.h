#pragma once
// What the game's three web clients share: how a request is sent and carried, the brace test of a
// reply, the routine that watches a request to its end or its time limit, the form fields made
// from name and value objects, and the masked debug log of an exchange. Each client adds only its
// own judgement of the reply and its own callbacks.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/form.h"
#include "engine/net/request.h"
#include "engine/routine/routine.h"

namespace foundation::net {

using TextPair = std::pair<std::string, std::string>;

// A started request on `url`: a form POST when `form` is given, else a GET; carried with the
// game's transport options (verified TLS, connect and low-speed limits).
engine::net::Request SendRequest(const std::string& url, const std::optional<engine::net::Form>& form);

// The acceptance test of a reply: there is a request, its text is not empty, its first character
// is "{" and its last "}". No white space is skipped; the error state is not looked at.
bool IsJsonObjectReply(const engine::net::Request* request);

// The course of one request, as a routine on a host component.
struct RequestWatch {
    // The request to watch, read at every step; none ends the routine.
    std::function<engine::net::Request*()> request;
    // Seconds on the monotonic clock (time spent paused counts, setting the phone's clock does
    // not); none waits as long as the transport carries the request.
    std::optional<double> timeLimit;
    std::function<void()> onDone;
    // The request has already been given up: its transfer ends and its connection is freed, so a
    // server that drips bytes cannot hold a socket per request.
    std::function<void()> onTimeOut;
    // Once, whichever way the request ended, also after a callback raised an error (which then goes
    // on to the engine). Not when the host goes: a routine ended with its host runs no callback.
    std::function<void()> onEnd;
};

// Waits a frame first, so that callers get their callbacks after the call that started the
// request, even when it was refused at once; then judges it once a frame.
engine::Routine WatchRequest(RequestWatch watch);

// The text form of a value as a form field carries it: texts as they are, whole numbers in
// decimal, flags as "True" / "False", other numbers in their shortest form; an absent value is
// the empty text, and a list its elements' text forms joined by ",".
std::string ValueText(const std::any& value);
bool IsAbsentValue(const std::any& value);
// A list value (std::vector<std::any>), or nothing.
const std::vector<std::any>* ListValue(const std::any& value);

// The fields of alternating names and value objects, in order. A pair whose value is absent is
// left out. With `repeatLists`, a list value becomes one field per element under the same name,
// depth first (an absent element the empty text); otherwise it is one field of its text form.
// The caller has checked that the count is even.
std::vector<TextPair> ObjectFields(const std::vector<std::any>& parameter, bool repeatLists);
// The fields of one name and value, by the same rules (an absent value here gives the empty text).
void AppendValueFields(std::vector<TextPair>& out, const std::string& name, const std::any& value, bool repeatLists);

// The request and its reply to the debug log, secrets masked: the address, then the error text or
// else the reply text, then one line per field ("name : value").
void DebugLogExchange(const engine::net::Request* request, const std::vector<TextPair>& fields);

// The same as one text, for the store client's outcome line: "Url : " and the address; a line
// "Post name : value" per field; then "text : " and the reply, or "erorr : " and the error.
std::string ExchangeText(const engine::net::Request* request, const std::vector<TextPair>& fields);

}  // namespace foundation::net
