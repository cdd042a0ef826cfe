/*
 * Starts a GET for an https address and turns its outcome into a call of onDone or onFail.
 * StartDownload refuses other addresses before anything is sent and leaves the polling to
 * WatchRequest. A caller can pass the request it gets in onDone to DownloadedTexture to obtain a
 * picture.
 */
#include "foundation/net/Download.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/sdk/url_policy.h"
#include "foundation/core/TextureCustom.h"
#include "foundation/net/WebRequest.h"

namespace foundation::net {

bool IsHttpsUrl(std::string_view url) {
    const engine::sdk::UrlCheck check = engine::sdk::CheckUrl(url);
    return check.allowed() && check.scheme == "https";
}

std::string UrlPath(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    // For https the colon is at position 5, so the search starts at 8, past the scheme's own
    // slashes. A query after the path stays in the result.
    const std::size_t path = url.find('/', scheme + 3);
    return path == std::string_view::npos ? std::string() : std::string(url.substr(path));
}

engine::Routine StartDownload(Download download) {
    if (!IsHttpsUrl(download.url)) {
        if (download.onFail) download.onFail();
        // onFail has already run, so this routine gets no callbacks and cannot report the failure
        // twice.
        return WatchRequest({.request = []() -> engine::net::Request* { return nullptr; },
                             .timeLimit = std::nullopt,
                             .onDone = {},
                             .onTimeOut = {},
                             .onEnd = {}});
    }
    // Shared because the lambdas below outlive this call and must see the same request.
    auto request = std::make_shared<engine::net::Request>(SendRequest(download.url, std::nullopt));
    // Copied, not moved, since both the error branch and the time limit need it.
    auto onFail = download.onFail;
    return WatchRequest({
        .request = [request]() -> engine::net::Request* { return request.get(); },
        .timeLimit = download.timeLimit,
        .onDone =
            [request, onDone = std::move(download.onDone), onFail] {
                if (request->error().empty()) {
                    if (onDone) onDone(*request);
                } else if (onFail) {
                    onFail();
                }
            },
        .onTimeOut =
            [onFail] {
                if (onFail) onFail();
            },
        .onEnd = {},
    });
}

engine::media::Texture* DownloadedTexture(const engine::net::Request& request) {
    const auto bytes = request.bytes();
    engine::media::Texture* texture = Brivo::TextureCustom::BytesToTexture(
        std::vector<uint8_t>(bytes.begin(), bytes.end()), engine::media::FilterMode::Bilinear);
    if (texture) texture->name = UrlPath(request.url());
    return texture;
}

}  // namespace foundation::net
