#include "engine/sdk/url_opener.h"

#include "engine/core/log.h"
#include "engine/sdk/records.h"

namespace engine::sdk {

UrlOpener& UrlOpener::Current() { return Engine::Current().GetService<UrlOpener>(); }

bool UrlOpener::Open(const std::string& url) {
    UrlCheck check = CheckUrl(url);
    AppendRecord(requests_, {url, check.verdict});
    if (!check.allowed()) {
        // A refused address may hold anything (control characters included), so only its scheme is logged.
        Log::Warning(std::string("OpenURL refused (") + UrlVerdictText(check.verdict) +
                     (check.scheme.empty() ? "" : ", scheme \"" + check.scheme + "\"") + ")");
        return false;
    }
    Log::Info("OpenURL " + url);
    return true;
}

std::vector<std::string> UrlOpener::opened() const {
    std::vector<std::string> out;
    for (auto& r : requests_)
        if (r.opened()) out.push_back(r.url);
    return out;
}

}  // namespace engine::sdk
