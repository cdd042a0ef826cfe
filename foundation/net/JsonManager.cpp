/*
 * Creates request objects bound to the one manager instance. The static Create overloads find the
 * instance and pass on to Connect, whose shorter forms fill in empty callbacks and end in the full
 * one, where the operation is built. A null result means there was no manager or an empty url, so
 * callers must test it before calling Start.
 */
#include "foundation/net/JsonManager.h"

#include "foundation/core/Debug.h"
#include "foundation/net/ForwardFailure.h"

namespace Brightvale::Runtime::Web::Json {

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Callback success, Callback failure,
                                                   Callback finally, const std::vector<std::string>& parameter) {
    JsonManager* manager = Instance();
    if (!manager) {
        Debug::Log("JsonManagerが見つかりませんでした。");
        return nullptr;
    }
    return manager->Connect(url, std::move(success), std::move(failure), std::move(finally), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Callback success,
                                                   const std::vector<std::string>& parameter) {
    // Unlike the overload with all three callbacks, this one gives up without a log line.
    JsonManager* manager = Instance();
    if (!manager) return nullptr;
    return manager->Connect(url, std::move(success), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, const std::vector<std::string>& parameter) {
    JsonManager* manager = Instance();
    if (!manager) return nullptr;
    return manager->Connect(url, parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Callback success, Callback failure,
                                                    Callback finally, const std::vector<std::string>& parameter) {
    // The wrapper itself is not empty, so the operation's constructor, which drops empty
    // callbacks, still files one failure entry; the wrapper tests the caller's callback when it
    // runs.
    Callback forward{ForwardFailure(std::move(failure))};
    if (url.empty()) {
        Debug::Log("urlが設定されていません。");
        return nullptr;
    }
    // Start refuses an operation that no shared_ptr owns, so it has to be created as a shared
    // object.
    return std::make_shared<JsonOperation>(engine::Ref<JsonManager>(this), url, std::move(success), std::move(forward),
                                           std::move(finally), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Callback success,
                                                    const std::vector<std::string>& parameter) {
    return Connect(url, std::move(success), Callback(), Callback(), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, const std::vector<std::string>& parameter) {
    return Connect(url, Callback(), Callback(), Callback(), parameter);
}

}  // namespace Brightvale::Runtime::Web::Json
