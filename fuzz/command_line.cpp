// Fuzz target: burrowbay's command line.
//
// Input: the arguments, separated by NUL bytes. The parse succeeds or says why; what it accepts
// holds together: a server it takes has no problem, captures lie within the frames asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app_main/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1, "burrowbay");
    words.emplace_back();
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const app::ParseResult r = app::ParseOptions(static_cast<int>(words.size()), argv.data());
    if (!r.ok) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const app::Options& o = r.options;
    if (!o.server.empty() && !app::ServerProblem(o.server).empty()) std::abort();
    for (const auto& [frame, path] : o.captures) {
        if (frame < 1 || (o.frames >= 0 && frame > o.frames)) std::abort();
        (void)path;
    }
    return 0;
}
