#pragma once
// Reply records by field name.
//
// Reading fills the fields whose names equal the object's keys (case-sensitive) and leaves every
// other field as it is, so a record's member initialisers are its defaults: a missing key, an
// unknown key and a null value change nothing. Anything else that does not fit (a reply that is not
// one JSON object, truncated text, a value of the wrong type, a number out of range) is a failure
// with a text naming the field; nothing throws out of Parse, Read or Write.
//
// Field types: bool; integers (a float with no fraction is taken); float, double; std::string;
// DateTime (a string, see date_time.h; an empty string is read as null); enums (as their number);
// records (objects); std::vector<T> (arrays); std::optional<T> (null or missing: nullopt).
// Reading follows the record's shape, never the document's depth, so deep nesting in a reply
// cannot exhaust the stack.
// Inside an array a null element becomes a default value (a default record, 0, ""); an array of
// std::optional<T> keeps it as nullopt for callers that skip null entries.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/date_time.h"
#include "engine/json/record.h"

namespace engine::json {

// The outcome of reading a reply: the record, or the reason there is none.
template <class T>
class [[nodiscard]] Parsed {
public:
    static Parsed Success(T value) {
        Parsed p;
        p.value_.emplace(std::move(value));
        return p;
    }
    static Parsed Failure(std::string error) {
        Parsed p;
        p.error_ = std::move(error);
        return p;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }
    // Only when ok().
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    std::string error_;
};

namespace detail {

// Parses `text` as one JSON document; false with a message when it is not one.
bool ParseDocument(std::string_view text, nlohmann::json& out, std::string& error) noexcept;
std::string TypeMismatch(const std::string& path, const char* expected, const nlohmann::json& got);
std::string OutOfRange(const std::string& path, const nlohmann::json& got);
std::string Dump(const nlohmann::ordered_json& j) noexcept;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

template <class T>
bool ReadValue(const nlohmann::json& j, T& out, std::string& path, std::string& error);

template <class Int>
bool ReadInteger(const nlohmann::json& j, Int& out, std::string& path, std::string& error) {
    using Lim = std::numeric_limits<Int>;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Lim::max())) return error = OutOfRange(path, j), false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Int>) {
            if (v < 0) return error = OutOfRange(path, j), false;
            if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Lim::max()))
                return error = OutOfRange(path, j), false;
        } else {
            if (v < static_cast<std::int64_t>(Lim::min()) || v > static_cast<std::int64_t>(Lim::max()))
                return error = OutOfRange(path, j), false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // Compared with max()+1, which a double holds exactly where max() itself may round up.
        const bool fits = d >= static_cast<double>(Lim::min()) && d < static_cast<double>(Lim::max()) + 1.0;
        if (!fits) return error = OutOfRange(path, j), false;
        const auto whole = static_cast<Int>(d);
        if (static_cast<double>(whole) != d) return error = TypeMismatch(path, "integer", j), false;
        out = whole;
        return true;
    }
    return error = TypeMismatch(path, "integer", j), false;
}

// Visits a record's fields while reading one JSON object.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, std::string& path, std::string& error)
        : object_(object), path_(path), error_(error) {}

    template <class F>
    void operator()(const char* name, F& field) {
        if (failed_) return;
        const auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;  // the field keeps its default
        const std::size_t mark = path_.size();
        if (mark != 0) path_ += '.';
        path_ += name;
        failed_ = !ReadValue(*it, field, path_, error_);
        if (!failed_) path_.resize(mark);
    }

    bool ok() const { return !failed_; }

private:
    const nlohmann::json& object_;
    std::string& path_;
    std::string& error_;
    bool failed_ = false;
};

template <class T>
bool ReadValue(const nlohmann::json& j, T& out, std::string& path, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return error = TypeMismatch(path, "boolean", j), false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out, path, error);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw, path, error)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return error = TypeMismatch(path, "number", j), false;
        const double d = j.get<double>();
        if constexpr (!std::is_same_v<T, double>) {
            if (d > static_cast<double>(std::numeric_limits<T>::max()) ||
                d < -static_cast<double>(std::numeric_limits<T>::max()))
                return error = OutOfRange(path, j), false;
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return error = TypeMismatch(path, "string", j), false;
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!j.is_string()) return error = TypeMismatch(path, "date-time string", j), false;
        const auto& s = j.get_ref<const std::string&>();
        if (s.empty()) return true;
        auto t = DateTime::Parse(s);
        if (!t) return error = "\"" + path + "\": not a date-time: \"" + s + "\"", false;
        out = *t;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v{};
        if (out) v = *out;
        if (!ReadValue(j, v, path, error)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return error = TypeMismatch(path, "array", j), false;
        T items;
        items.reserve(j.size());
        const std::size_t mark = path.size();
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            const auto& e = j[i];
            if (!e.is_null()) {  // a null stays a default value (nullopt for optionals)
                path += '[' + std::to_string(i) + ']';
                if (!ReadValue(e, item, path, error)) return false;
                path.resize(mark);
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return error = TypeMismatch(path, "object", j), false;
        FieldReader reader(j, path, error);
        T::JsonFields(reader, out);
        return reader.ok();
    } else {
        static_assert(kUnsupported<T>, "engine::json: unsupported field type");
        return false;
    }
}

template <class T>
nlohmann::ordered_json WriteValue(const T& v);

// Visits a record's fields while writing one JSON object.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::ordered_json& object) : object_(object) {}
    template <class F>
    void operator()(const char* name, const F& field) {
        object_[name] = WriteValue(field);
    }

private:
    nlohmann::ordered_json& object_;
};

template <class T>
nlohmann::ordered_json WriteValue(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return v.ToString();
    } else if constexpr (IsOptional<T>::value) {
        return v ? WriteValue(*v) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        auto a = nlohmann::ordered_json::array();
        for (const auto& e : v) a.push_back(WriteValue(e));
        return a;
    } else if constexpr (Record<T>) {
        auto o = nlohmann::ordered_json::object();
        FieldWriter writer(o);
        T::JsonFields(writer, v);
        return o;
    } else {
        static_assert(kUnsupported<T>, "engine::json: unsupported field type");
        return {};
    }
}

}  // namespace detail

// Reads an already parsed object into `record`, which keeps every field the object does not give.
// On failure `record` is left as it was.
template <Record T>
bool ReadJson(const nlohmann::json& document, T& record, std::string* error = nullptr) noexcept {
    std::string message;
    try {
        if (!document.is_object()) {
            message = std::string("reply is not a JSON object (it is ") +
                      (document.is_discarded() ? "discarded" : document.type_name()) + ")";
        } else {
            T copy = record;
            std::string path;
            if (detail::ReadValue(document, copy, path, message)) {
                record = std::move(copy);
                return true;
            }
        }
    } catch (const std::exception& e) {
        message = std::string("reading the reply failed: ") + e.what();
    } catch (...) {
        message = "reading the reply failed";
    }
    if (error) *error = std::move(message);
    return false;
}

// Reads reply text into `record` (see ReadJson).
template <Record T>
bool Read(std::string_view text, T& record, std::string* error = nullptr) noexcept {
    nlohmann::json document;
    std::string message;
    if (!detail::ParseDocument(text, document, message)) {
        if (error) *error = std::move(message);
        return false;
    }
    return ReadJson(document, record, error);
}

// Reads reply text into a new record of type T.
template <Record T>
Parsed<T> Parse(std::string_view text) noexcept {
    try {
        T record{};
        std::string error;
        if (Read(text, record, &error)) return Parsed<T>::Success(std::move(record));
        return Parsed<T>::Failure(std::move(error));
    } catch (...) {
        return Parsed<T>::Failure("reading the reply failed");
    }
}

// The record as a JSON object, fields in the order they are listed.
template <Record T>
nlohmann::ordered_json ToJson(const T& record) {
    return detail::WriteValue(record);
}

// The record as compact JSON text. Text fields that are not valid UTF-8 get U+FFFD in place of
// the bad bytes rather than failing.
template <Record T>
std::string Write(const T& record) noexcept {
    try {
        return detail::Dump(ToJson(record));
    } catch (...) {
        return "{}";
    }
}

}  // namespace engine::json
