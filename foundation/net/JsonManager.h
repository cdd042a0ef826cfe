#pragma once
// The persistent host of every main-client request: the scene configuration places one on a scene
// object that survives scene loads; its routines poll the requests. Callers ask it for a request
// with Create, then Start the result at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/core/DontDestroySingleton.h"
#include "foundation/net/JsonOperation.h"

namespace Brightvale::Runtime::Web::Json {

class JsonManager : public Brightvale::Runtime::Singleton::DontDestroySingleton<JsonManager> {
    ENGINE_COMPONENT(JsonManager)
public:
    // A request on `url` with the callbacks (each may be empty) and the form fields as alternating
    // names and values; nothing when there is no manager or no url. Not started.
    static std::shared_ptr<JsonOperation> Create(const std::string& url, Callback success, Callback failure,
                                                 Callback finally, const std::vector<std::string>& parameter);
    static std::shared_ptr<JsonOperation> Create(const std::string& url, Callback success,
                                                 const std::vector<std::string>& parameter);
    static std::shared_ptr<JsonOperation> Create(const std::string& url, const std::vector<std::string>& parameter);

    std::shared_ptr<JsonOperation> Connect(const std::string& url, Callback success, Callback failure, Callback finally,
                                           const std::vector<std::string>& parameter);
    std::shared_ptr<JsonOperation> Connect(const std::string& url, Callback success,
                                           const std::vector<std::string>& parameter);
    std::shared_ptr<JsonOperation> Connect(const std::string& url, const std::vector<std::string>& parameter);
};

}  // namespace Brightvale::Runtime::Web::Json
