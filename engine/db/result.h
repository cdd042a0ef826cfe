#pragma once
// The outcome of a database call: a value, or an error that says what went wrong.
// A failed read carries an empty value as well, so code that ignores the error still
// sees "nothing", but ok() tells a failed read from an empty one.
#include <string>
#include <utility>

namespace engine::db {

enum class ErrorKind {
    None,         // no error
    NotOpen,      // the manager has no open connection
    File,         // the working file or the shipped source could not be read, written or renamed
    Damaged,      // the file is not a database, or fails its integrity check
    Statement,    // the statement did not compile, had the wrong parameters, or failed while running
    Constraint,   // a UNIQUE / NOT NULL / CHECK / foreign-key rule refused the write
    Mapping,      // a column value does not fit the record field it names
    Transaction,  // begin / commit / rollback used out of order, or a commit refused
};

struct Error {
    ErrorKind kind = ErrorKind::None;
    int sqliteCode = 0;  // SQLite's extended result code, 0 when the error is not SQLite's
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    // On failure these return the empty value (a default-constructed T).
    const T& value() const& { return value_; }
    T& value() & { return value_; }
    T&& value() && { return std::move(value_); }
    const T& operator*() const& { return value_; }
    T& operator*() & { return value_; }
    const T* operator->() const { return &value_; }
    T* operator->() { return &value_; }
    T value_or(T fallback) const& { return ok_ ? value_ : std::move(fallback); }

    // Kind None and an empty message when the call succeeded.
    const Error& error() const { return error_; }

private:
    T value_{};
    Error error_{};
    bool ok_ = true;
};

}  // namespace engine::db
