#include "foundation/net/ServerSettings.h"

#include <charconv>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/net/request.h"

namespace foundation::net {
namespace {

std::string Setting(const std::string& key) {
    if (!engine::Engine::TryCurrent()) return {};
    return engine::Application::config(key);
}

}  // namespace

std::string HostSetting(const std::string& key) {
    const std::string value = Setting(key);
    std::string_view host = value;
    while (!host.empty() && (host.front() == ' ' || host.front() == '\t')) host.remove_prefix(1);
    host.remove_prefix(engine::net::WebSchemeLength(host));
    while (!host.empty() && (host.back() == ' ' || host.back() == '\t' || host.back() == '/')) host.remove_suffix(1);
    return std::string(host);
}

std::string GameServerHost() { return HostSetting("server"); }

engine::net::RequestOptions GameRequestOptions() {
    engine::net::RequestOptions options;
    options.caFile = Setting("ca_file");
    // Every client of the game sends the device id: never in the clear, whoever gave the address.
    options.httpsOnly = true;
    // Also ends a request that has no time limit of its own when its server stops answering.
    const std::string stall = Setting("stall_seconds");
    long seconds = 0;
    auto [end, ec] = std::from_chars(stall.data(), stall.data() + stall.size(), seconds);
    if (!stall.empty() && ec == std::errc() && end == stall.data() + stall.size() && seconds > 0)
        options.lowSpeedTime = std::chrono::seconds(seconds);
    return options;
}

}  // namespace foundation::net
