#pragma once
// The failure entry that JsonManager::Connect puts in front of the caller's failure callback, so a
// request always has one failure entry even when the caller gave none.
#include <utility>

#include "foundation/net/JsonOperation.h"

namespace Brightvale::Runtime::Web::Json {

class ForwardFailure {
public:
    explicit ForwardFailure(Callback failure) : failure_(std::move(failure)) {}
    void operator()(JsonOperation* operation) const {
        if (failure_) failure_(operation);
    }

private:
    Callback failure_;
};

}  // namespace Brightvale::Runtime::Web::Json
