#include "foundation/net/ServerSettings.h"

#include <string_view>

#include "engine/core/application.h"
#include "engine/core/engine.h"

namespace foundation::net {
namespace {

std::string Setting(const std::string& key) {
    if (!engine::Engine::TryCurrent()) return {};
    return engine::Application::config(key);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string GameServerHost() {
    const std::string value = Setting("server");
    std::string_view host = value;
    while (!host.empty() && (host.front() == ' ' || host.front() == '\t')) host.remove_prefix(1);
    for (std::string_view scheme : {"https://", "http://"})
        if (StartsWithNoCase(host, scheme)) {
            host.remove_prefix(scheme.size());
            break;
        }
    while (!host.empty() && (host.back() == ' ' || host.back() == '\t' || host.back() == '/')) host.remove_suffix(1);
    return std::string(host);
}

engine::net::RequestOptions GameRequestOptions() {
    engine::net::RequestOptions options;
    options.caFile = Setting("ca_file");
    return options;
}

}  // namespace foundation::net
