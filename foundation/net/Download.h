#pragma once
// Downloads of pictures and small files from hosts other than the game server (promotion icons,
// link files): a GET of an https address only, carried with the game's transport options and given
// up after a time limit. The address comes from outside, so nothing else is fetched.
#include <functional>
#include <string>
#include <string_view>

#include "engine/media/texture.h"
#include "engine/net/request.h"
#include "engine/routine/routine.h"

namespace foundation::net {

struct Download {
    std::string url;
    double timeLimit = 30.0;
    // The request ended with a reply and no error (HTTP errors included).
    std::function<void(const engine::net::Request&)> onDone;
    // A transport or HTTP error, or the time limit.
    std::function<void()> onFail;
};

// A well-formed https address.
bool IsHttpsUrl(std::string_view url);
// The path of an address after its host, "" when it has none: names a downloaded picture without
// the host or port it came from.
std::string UrlPath(std::string_view url);

// The routine of one download, for a host component to start. An address that is not https fails
// at once, inside the start. Ending with its host runs no callback.
engine::Routine StartDownload(Download download);

// The reply's bytes as a texture named by the address's path; nullptr when they do not decode.
engine::media::Texture* DownloadedTexture(const engine::net::Request& request);

}  // namespace foundation::net
