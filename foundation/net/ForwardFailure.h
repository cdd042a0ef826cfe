#pragma once
// The failure entry that a web client's Connect puts in front of the caller's failure callback, so
// a request always has one failure entry even when the caller gave none.
#include <utility>

namespace Brightvale::Runtime::Web::Json {

template <class Callback>
class ForwardFailure {
public:
    explicit ForwardFailure(Callback failure) : failure_(std::move(failure)) {}
    template <class Op>
    void operator()(Op* operation) const {
        if (failure_) failure_(operation);
    }

private:
    Callback failure_;
};

}  // namespace Brightvale::Runtime::Web::Json
