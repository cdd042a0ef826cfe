#pragma once
// The host of the older client's requests: a scene singleton that does not survive scene loads,
// so its requests end with the scene object that holds it, running no callback.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/net/brivo/JsonOperation.h"

namespace Brivo {

class JsonManager : public Brivo::Singleton<JsonManager> {
    ENGINE_COMPONENT(JsonManager)
public:
    // A request on `url` with the callbacks (each may be empty) and the form fields as alternating
    // names and values; nothing when no manager is registered or the url is empty. Not started.
    static std::shared_ptr<JsonOperation> Create(const std::string& url, std::optional<float> timeLimit,
                                                 JsonCallback success, JsonCallback failure, JsonCallback finally,
                                                 const std::vector<std::any>& parameter);
    static std::shared_ptr<JsonOperation> Create(const std::string& url, JsonCallback success, JsonCallback failure,
                                                 JsonCallback finally, const std::vector<std::any>& parameter);
    static std::shared_ptr<JsonOperation> Create(const std::string& url, JsonCallback success,
                                                 const std::vector<std::string>& parameter);
    static std::shared_ptr<JsonOperation> Create(const std::string& url, const std::vector<std::string>& parameter);

    std::shared_ptr<JsonOperation> Connect(const std::string& url, std::optional<float> timeLimit, JsonCallback success,
                                           JsonCallback failure, JsonCallback finally,
                                           const std::vector<std::any>& parameter);
    std::shared_ptr<JsonOperation> Connect(const std::string& url, JsonCallback success, JsonCallback failure,
                                           JsonCallback finally, const std::vector<std::any>& parameter);
    std::shared_ptr<JsonOperation> Connect(const std::string& url, JsonCallback success,
                                           const std::vector<std::string>& parameter);
    std::shared_ptr<JsonOperation> Connect(const std::string& url, const std::vector<std::string>& parameter);
};

}  // namespace Brivo
