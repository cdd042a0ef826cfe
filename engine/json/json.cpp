/*
 * Does the JSON work that needs no templates: parsing text, wording mismatch and range errors, and
 * dumping, with parse and dump exceptions turned into return values.
 */
#include "engine/json/json.h"

namespace engine::json::detail {

bool ParseDocument(std::string_view text, nlohmann::json& out, std::string& error) noexcept {
    try {
        // The iterator pair bounds the text, as a string_view need not end in a null.
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("reply is not valid JSON: ") + e.what();
    } catch (const std::exception& e) {
        error = std::string("reading the reply failed: ") + e.what();
    }
    // Leaves the caller a null document after a failure.
    out = nlohmann::json();
    return false;
}

std::string TypeMismatch(const std::string& path, const char* expected, const nlohmann::json& got) {
    return "\"" + path + "\": expected " + expected + ", got " + got.type_name();
}

std::string OutOfRange(const std::string& path, const nlohmann::json& got) {
    return "\"" + path + "\": number out of range: " + got.dump();
}

std::string Dump(const nlohmann::ordered_json& j) noexcept {
    try {
        // Indent -1 keeps the output on one line.
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (...) {
        return "{}";
    }
}

}  // namespace engine::json::detail
