#pragma once
// Command-line options of burrowbay.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    std::string dataDir;
    std::string server;
    long frames = -1;  // -1: run until the game quits
    std::optional<uint64_t> seed;
    std::string script;
    std::vector<std::pair<long, std::string>> captures;
    bool window = false;  // show the screen in a window and take the mouse and keys
    std::string record;   // write what the person did as an input script
};

struct ParseResult {
    bool ok = true;
    bool help = false;
    std::string error;
    Options options;
};

ParseResult ParseOptions(int argc, char** argv);
const char* Usage();

}  // namespace app
