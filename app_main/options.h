#pragma once
// Command-line options of burrowbay.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

struct Options {
    std::string dataDir;
    std::string server;
    long frames = -1;  // -1: run until the game quits
    std::optional<uint64_t> seed;
    std::string script;
    std::vector<std::pair<long, std::string>> captures;  // frame from 1, path
    bool window = false;                                 // show the screen in a window and take the mouse and keys
    std::string record;                                  // write what the person did as an input script
    bool mute = false;                                   // with --window: play no sound
};

struct ParseResult {
    bool ok = true;
    bool help = false;
    bool version = false;
    std::string error;
    Options options;
};

// Flags as "--flag value" or "--flag=value"; "--" ends the flags (burrowbay takes no other
// arguments). Numbers out of range, a capture frame of 0 or beyond --frames and a --server that
// is not a plain http(s) address are refused here, before anything starts.
ParseResult ParseOptions(int argc, char** argv);
// Why a --server value is refused, or empty when it is accepted: an http or https URL, or a bare
// host with an optional port, with no spaces, control characters or user name and password. The
// reason never repeats the value, which may hold a password.
std::string ServerProblem(std::string_view server);
const char* Usage();
const char* Version();

}  // namespace app
