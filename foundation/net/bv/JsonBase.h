#pragma once
// The store and referrer client's statuses and the base of its reply records.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/json/record.h"

namespace BV::Json {

// A finished request ends with Success, Failure, JsonLack or TimeOut; Error and WebError are never
// set, and JsonDeserializationFailure turns into Failure in the step that sets it.
enum class JsonConnectionStatus : int {
    Connecting = 0,
    Success = 1,
    Failure = 2,
    Error = 3,
    WebError = 4,
    JsonLack = 5,
    JsonDeserializationFailure = 6,
    TimeOut = 7
};

// "Success", "JsonLack", ...
std::string_view StatusName(JsonConnectionStatus status);

// The server states its success inside the reply: eof true (it completed its answer) and no error.
struct JsonBase {
    bool eof = false;
    std::string error;
    std::string serverDateTime;
    ENGINE_JSON_FIELDS(eof, error, serverDateTime)
};

// The host of the controllers' routines: one persistent "Json Thread" object per reply type.
class JsonThread : public engine::Behaviour {
    ENGINE_COMPONENT(JsonThread)
};

}  // namespace BV::Json
