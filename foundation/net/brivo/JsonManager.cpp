/*
 * Builds the older client's request operations and ties each to the manager that hosts it. The
 * static Create overloads look up the scene's manager and pass on to Connect, while code that
 * already holds the manager can call Connect directly. The shorter overloads fill in missing
 * arguments, with no time limit and empty callbacks, and end in the one full Connect. The result
 * is an operation not yet started, or null, so callers must test it before use.
 */
#include "foundation/net/brivo/JsonManager.h"

#include "foundation/net/ForwardFailure.h"

namespace Brivo {
namespace {

// Each text is copied into a std::any as a std::string, the type ValueText returns unchanged. Such
// a value never counts as absent, so even an empty text keeps its pair in the form.
std::vector<std::any> Objects(const std::vector<std::string>& parameter) {
    return std::vector<std::any>(parameter.begin(), parameter.end());
}

}  // namespace

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, std::optional<float> timeLimit,
                                                   JsonCallback success, JsonCallback failure, JsonCallback finally,
                                                   const std::vector<std::any>& parameter) {
    JsonManager* manager = Instance();
    // With no manager there is no host for the request, so only a log line is written. The
    // callbacks passed in are dropped without being run, finally included.
    if (!manager) {
        Debug::Log("JsonManagerが見つかりませんでした。");
        return nullptr;
    }
    return manager->Connect(url, timeLimit, std::move(success), std::move(failure), std::move(finally), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, JsonCallback success, JsonCallback failure,
                                                   JsonCallback finally, const std::vector<std::any>& parameter) {
    // The missing limit means the request is not timed out by its watch; DefaultTimeLimit is not
    // put in its place.
    return Create(url, std::nullopt, std::move(success), std::move(failure), std::move(finally), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, JsonCallback success,
                                                   const std::vector<std::string>& parameter) {
    return Create(url, std::nullopt, std::move(success), JsonCallback(), JsonCallback(), Objects(parameter));
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, const std::vector<std::string>& parameter) {
    return Create(url, std::nullopt, JsonCallback(), JsonCallback(), JsonCallback(), Objects(parameter));
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, std::optional<float> timeLimit,
                                                    JsonCallback success, JsonCallback failure, JsonCallback finally,
                                                    const std::vector<std::any>& parameter) {
    // The failure callback is always passed through ForwardFailure, even when the caller gave
    // none, so every operation made here carries the wrapped one.
    JsonCallback forward{Brightvale::Runtime::Web::Json::ForwardFailure(std::move(failure))};
    // An empty url yields null and no operation, so success and finally are not run either. A bare
    // path is not empty and passes this test.
    if (url.empty()) {
        Debug::Log("urlが設定されていません。");
        return nullptr;
    }
    // The operation gets a reference to this manager as its host, and the caller shares ownership
    // of the operation. The parameter list is read during construction and not kept, so the caller
    // may change it afterwards.
    return std::make_shared<JsonOperation>(engine::Ref<JsonManager>(this), url, timeLimit, std::move(success),
                                           std::move(forward), std::move(finally), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, JsonCallback success, JsonCallback failure,
                                                    JsonCallback finally, const std::vector<std::any>& parameter) {
    return Connect(url, std::nullopt, std::move(success), std::move(failure), std::move(finally), parameter);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, JsonCallback success,
                                                    const std::vector<std::string>& parameter) {
    return Connect(url, std::nullopt, std::move(success), JsonCallback(), JsonCallback(), Objects(parameter));
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, const std::vector<std::string>& parameter) {
    return Connect(url, std::nullopt, JsonCallback(), JsonCallback(), JsonCallback(), Objects(parameter));
}

}  // namespace Brivo
