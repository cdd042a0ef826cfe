/*
 * Fills in the form of a request, at creation or later. The fields gather in post, and form is
 * rebuilt from the whole of it after each addition.
 */
#include "foundation/net/JsonOperation.h"

#include "foundation/net/JsonManager.h"

namespace Brightvale::Runtime::Web::Json {

using Brightvale::Basic::TextDictionary;

JsonOperation::JsonOperation(engine::Ref<JsonManager> manager_, std::string url_, Callback success_, Callback failure_,
                             Callback finally_, const std::vector<std::string>& parameter)
    : Base(engine::Ref<engine::Behaviour>(manager_.get()), std::move(url_), std::move(success_), std::move(failure_),
           std::move(finally_)) {
    // Without parameters form stays unset, which makes the request a GET.
    if (ready() && !parameter.empty()) DictionaryToWebForm(form, post, parameter);
}

void JsonOperation::AddWebForm(const std::vector<std::string>& parameter) {
    if (parameter.empty()) return;
    DictionaryToWebForm(form, post, parameter);
}

void JsonOperation::DictionaryToWebForm(std::optional<engine::net::Form>& form, std::optional<TextDictionary>& post,
                                        const std::vector<std::string>& parameter) {
    if (parameter.empty()) {
        Debug::Log("formが設定されていません。");
        return;
    }
    Brightvale::Basic::Collection::CollectionToDictionary(post, parameter);
    // With a = 1 already in post, adding a, 2, b, 3 gives a form of a = 1 and b = 3.
    if (post) BuildForm(form, *post);
}

}  // namespace Brightvale::Runtime::Web::Json
