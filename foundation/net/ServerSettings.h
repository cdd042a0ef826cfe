#pragma once
// Where the game's requests go and how they are carried, from the start-up settings:
//   "server"   the game server (`burrowbay --server URL`): a host, host:port, or a URL whose
//              scheme is dropped, because the game server is always reached over https;
//   "ca_file"  a PEM file of the authorities to trust instead of the system's, for a server with a
//              private certificate authority (and the tests' local TLS server);
//   "stall_seconds"  whole seconds with (almost) no data after which a connection counts as dead
//              and the request fails with a transport error (default: the transport's 120).
#include <string>

#include "engine/net/transport.h"

namespace foundation::net {

// The host (and port) a start-up setting names, without scheme or trailing "/"; "" when it is not
// set or no engine is running.
std::string HostSetting(const std::string& key);

// The configured game server's host: HostSetting("server").
std::string GameServerHost();

// The transport options of every request the game's web clients send.
engine::net::RequestOptions GameRequestOptions();

}  // namespace foundation::net
