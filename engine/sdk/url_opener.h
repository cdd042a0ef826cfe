#pragma once
// Opening an address with the system's URL handler: only the schemes the game uses (url_policy.h)
// are taken; others are refused with a log line. Nothing is launched: each address is recorded.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/sdk/url_policy.h"

namespace engine::sdk {

struct OpenedUrl {
    std::string url;
    UrlVerdict verdict;
    bool opened() const { return verdict == UrlVerdict::Allowed; }
};

class UrlOpener : public EngineService {
public:
    static UrlOpener& Current();
    // True when the address was taken.
    bool Open(const std::string& url);

    const std::vector<OpenedUrl>& requests() const { return requests_; }
    // Only the addresses that were taken.
    std::vector<std::string> opened() const;

private:
    std::vector<OpenedUrl> requests_;
};

}  // namespace engine::sdk
