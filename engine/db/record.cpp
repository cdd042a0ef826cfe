/*
 * Turns one SQLite cell into a C++ field, overload by overload, for ReadRecord to call once per
 * mapped column. Numbers funnel through two base conversions: int builds on the int64_t overload,
 * while bool and float build on the double one. Text counts as a number only when all of it
 * parses. A false return comes with the reason in why, to which ReadRecord adds the column name.
 */
#include "engine/db/record.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::db {
namespace {

std::string_view Trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool ParseInteger(std::string_view text, std::int64_t& out) {
    text = Trimmed(text);
    // std::from_chars accepts a minus sign but no plus, so "+7" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Parsing must reach the end of the text: "12px" stops after 12 and is refused.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseReal(std::string_view text, double& out) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan" as reals; the finite test turns them down.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

// Keeps error messages short: text beyond 40 bytes is cut there and marked with "...".
std::string Shown(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string s(text.substr(0, kMax));
    if (text.size() > kMax) s += "...";
    return "\"" + s + "\"";
}

// Reals go to integers by truncation toward zero, as SQLite's own CAST does.
bool RealToInteger(double v, std::int64_t& out, std::string& why) {
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (!std::isfinite(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0) {
        char text[32];
        auto [end, ec] = std::to_chars(text, text + sizeof text, v);
        why = "real " + std::string(text, ec == std::errc() ? end : text) + " is out of range";
        return false;
    }
    out = static_cast<std::int64_t>(std::trunc(v));
    return true;
}

}  // namespace

// Text is tried as an integer first, since a double can't hold every 64-bit value exactly. Only
// then is it read as a real and truncated, so "3.7" gives 3 and "1e3" gives 1000.
bool Assign(std::int64_t& field, const Cell& cell, std::string& why) {
    switch (cell.type) {
        case Cell::Type::Integer: field = cell.integer; return true;
        case Cell::Type::Real: return RealToInteger(cell.real, field, why);
        case Cell::Type::Text: {
            if (ParseInteger(cell.bytes, field)) return true;
            double real = 0;
            if (ParseReal(cell.bytes, real)) return RealToInteger(real, field, why);
            why = "text " + Shown(cell.bytes) + " is not a number";
            return false;
        }
        case Cell::Type::Blob: why = "a blob is not a number"; return false;
        case Cell::Type::Null: return true;
    }
    return true;
}

// Converts at 64 bits and narrows after the range check, so 3000000000 is refused rather than
// wrapped.
bool Assign(int& field, const Cell& cell, std::string& why) {
    std::int64_t wide = 0;
    if (!Assign(wide, cell, why)) return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        why = "integer " + std::to_string(wide) + " is out of range";
        return false;
    }
    field = static_cast<int>(wide);
    return true;
}

// Goes through double, not integer, because truncation would make 0.5 false. Words such as "true"
// are no number and fail.
bool Assign(bool& field, const Cell& cell, std::string& why) {
    double real = 0;
    if (!Assign(real, cell, why)) return false;
    field = real != 0;
    return true;
}

bool Assign(double& field, const Cell& cell, std::string& why) {
    switch (cell.type) {
        case Cell::Type::Integer: field = static_cast<double>(cell.integer); return true;
        case Cell::Type::Real: field = cell.real; return true;
        case Cell::Type::Text:
            if (ParseReal(cell.bytes, field)) return true;
            why = "text " + Shown(cell.bytes) + " is not a number";
            return false;
        case Cell::Type::Blob: why = "a blob is not a number"; return false;
        case Cell::Type::Null: return true;
    }
    return true;
}

bool Assign(float& field, const Cell& cell, std::string& why) {
    double wide = 0;
    if (!Assign(wide, cell, why)) return false;
    field = static_cast<float>(wide);
    return true;
}

bool Assign(std::string& field, const Cell& cell, std::string&) {
    switch (cell.type) {
        case Cell::Type::Integer: field = std::to_string(cell.integer); return true;
        case Cell::Type::Real: {
            char buffer[32];
            // Gives the shortest digits that read back as the same double: 0.1 becomes "0.1" and
            // 2.0 becomes "2".
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, cell.real);
            field.assign(buffer, ec == std::errc() ? end : buffer);
            return true;
        }
        case Cell::Type::Text:
        // Copies the bytes, as the cell's view ends with the row.
        case Cell::Type::Blob: field.assign(cell.bytes); return true;
        case Cell::Type::Null: return true;
    }
    return true;
}

}  // namespace engine::db
