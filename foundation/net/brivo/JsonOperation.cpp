/*
 * Fills in the older client's own rules for a request: how name and value lists become form
 * fields, which time limit applies and what is logged when a reply cannot be parsed. The
 * constructor and AddWebForm both go through DictionaryToWebForm, which works on the form and post
 * entries the operation holds until it is sent. JsonManager's full definition is needed here,
 * because the constructor converts its pointer to the engine's Behaviour.
 */
#include "foundation/net/brivo/JsonOperation.h"

#include "foundation/net/brivo/JsonManager.h"

namespace Brivo {

using Brightvale::Basic::TextDictionary;

JsonOperation::JsonOperation(engine::Ref<JsonManager> manager_, std::string url_, std::optional<float> timeLimit,
                             JsonCallback success_, JsonCallback failure_, JsonCallback finally_,
                             const std::vector<std::any>& parameter)
    : Base(engine::Ref<engine::Behaviour>(manager_.get()), std::move(url_), std::move(success_), std::move(failure_),
           std::move(finally_)),
      timeLimit_(timeLimit) {
    // An empty list is skipped here because DictionaryToWebForm would log it as a missing form,
    // though a request without fields is legitimate.
    if (ready() && !parameter.empty()) DictionaryToWebForm(form, post, parameter);
}

void JsonOperation::AddWebForm(const std::vector<std::string>& parameter) {
    if (parameter.empty()) return;
    DictionaryToWebForm(form, post, std::vector<std::any>(parameter.begin(), parameter.end()));
}

void JsonOperation::DictionaryToWebForm(std::optional<engine::net::Form>& form, std::optional<TextDictionary>& post,
                                        const std::vector<std::any>& parameter) {
    if (parameter.empty()) {
        Debug::Log("formが設定されていません。");
        return;
    }
    if (!post) post.emplace();
    if (parameter.size() % 2 != 0) {
        // The form stays as it was: a new request goes out as a GET without fields.
        Debug::LogError("Hash requires an even number of arguments!");
        return;
    }
    // The false keeps a list in one field: {"id", 5, "tags", {1, 2}} gives id "5" and tags "1,2".
    MergeFields(form, post, foundation::net::ObjectFields(parameter, false));
}

// A limit of 0 is still a limit and is not the same as none.
std::optional<double> JsonOperation::WatchLimit() const {
    if (!timeLimit_) return std::nullopt;
    return *timeLimit_;
}

void JsonOperation::LogParseFailure() const {
    Debug::Log("Jsonのオブジェクト化に失敗");
    if (request) Debug::Log(foundation::net::MaskSecretsInText(request->text()));
}

}  // namespace Brivo
