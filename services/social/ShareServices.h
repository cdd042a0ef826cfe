#pragma once
// The share requests of the older web client: the server counts a share and answers whether it
// earns a reward. Created and started at once, with no time limit.
#include <memory>
#include <string>

#include "foundation/net/brivo/JsonOperation.h"

namespace Brivo {

class TwitterService {
public:
    // "/twitter/tweet" with generate_id and type; the started request, or nothing without a host.
    static std::shared_ptr<JsonOperation> Tweet(const std::string& deviceId, int type, JsonCallback success,
                                                JsonCallback failure = {}, JsonCallback finally = {});
};

class LineService {
public:
    // "/line/sendMessage", the same fields.
    static std::shared_ptr<JsonOperation> SendMessage(const std::string& deviceId, int type, JsonCallback success,
                                                      JsonCallback failure = {}, JsonCallback finally = {});
};

}  // namespace Brivo
