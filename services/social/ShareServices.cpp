/*
 * Both share services go through one helper that builds the two form fields, creates the request
 * and starts it. They differ only in the URL; the callbacks are moved along to the request, so
 * they must not be used here afterwards.
 */
#include "services/social/ShareServices.h"

#include <any>
#include <vector>

#include "foundation/net/URL.h"
#include "foundation/net/brivo/JsonManager.h"

namespace Brivo {

namespace {

std::shared_ptr<JsonOperation> Send(const std::string& url, const std::string& deviceId, int type, JsonCallback success,
                                    JsonCallback failure, JsonCallback finally) {
    // Names and values alternate. Literals are wrapped in std::string because std::any would
    // otherwise store a `const char*`, a different type to whoever casts it back.
    const std::vector<std::any> fields{std::string("generate_id"), deviceId, std::string("type"), std::to_string(type)};
    auto operation = JsonManager::Create(url, std::move(success), std::move(failure), std::move(finally), fields);
    // A request that could not be created is returned as null, which lets the caller end its own
    // waiting.
    if (operation) operation->Start();
    return operation;
}

}  // namespace

std::shared_ptr<JsonOperation> TwitterService::Tweet(const std::string& deviceId, int type, JsonCallback success,
                                                     JsonCallback failure, JsonCallback finally) {
    return Send(Brightvale::Runtime::Web::Json::URL::Tweet(), deviceId, type, std::move(success), std::move(failure),
                std::move(finally));
}

std::shared_ptr<JsonOperation> LineService::SendMessage(const std::string& deviceId, int type, JsonCallback success,
                                                        JsonCallback failure, JsonCallback finally) {
    return Send(Brightvale::Runtime::Web::Json::URL::SendMessage(), deviceId, type, std::move(success),
                std::move(failure), std::move(finally));
}

}  // namespace Brivo
