#pragma once
// Failures of the bridge: a class that is not there, a member with no such signature, or an
// exception raised on the Android side. The game's bridges catch BridgeError.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::android {

enum class BridgeErrorKind {
    ClassNotFound,  // java.lang.ClassNotFoundException
    NoSuchMethod,   // no member of that name and signature (constructors included)
    NoSuchField,
    Exception,  // the Android side raised an exception
    NoEngine,   // called with no engine running, or on an empty handle
};

class BridgeError : public std::runtime_error {
public:
    BridgeError(BridgeErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    BridgeErrorKind kind() const { return kind_; }

private:
    BridgeErrorKind kind_;
};

// The error-value form of a call, for callers that want no exception.
template <class R>
class CallResult {
public:
    CallResult(R value) : value_(std::move(value)) {}
    CallResult(const BridgeError& e) : error_(e.what()), kind_(e.kind()) {}
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const R& value() const { return *value_; }
    R value_or(R fallback) const { return value_ ? *value_ : std::move(fallback); }
    const std::string& error() const { return error_; }
    // Meaningful only when !ok().
    BridgeErrorKind errorKind() const { return kind_; }

private:
    std::optional<R> value_;
    std::string error_;
    BridgeErrorKind kind_ = BridgeErrorKind::Exception;
};

template <>
class CallResult<void> {
public:
    CallResult() = default;
    CallResult(const BridgeError& e) : ok_(false), error_(e.what()), kind_(e.kind()) {}
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }
    BridgeErrorKind errorKind() const { return kind_; }

private:
    bool ok_ = true;
    std::string error_;
    BridgeErrorKind kind_ = BridgeErrorKind::Exception;
};

}  // namespace engine::android
