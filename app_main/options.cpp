#include "app_main/options.h"

#include <cstdlib>

namespace app {

namespace {
bool ParseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < 0) return false;
    out = v;
    return true;
}
}  // namespace

const char* Usage() {
    return "usage: burrowbay [--data-dir DIR] [--server URL] [--frames N] [--seed N]\n"
           "                 [--script FILE] [--capture FRAME:PATH]... [--window] [--record FILE]\n";
}

ParseResult ParseOptions(int argc, char** argv) {
    ParseResult r;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                r.ok = false;
                r.error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "-h" || a == "--help") {
            r.help = true;
        } else if (a == "--data-dir") {
            if (!value(r.options.dataDir)) return r;
        } else if (a == "--server") {
            if (!value(r.options.server)) return r;
        } else if (a == "--script") {
            if (!value(r.options.script)) return r;
        } else if (a == "--window") {
            r.options.window = true;
        } else if (a == "--record") {
            if (!value(r.options.record)) return r;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            if (!ParseLong(v, r.options.frames)) {
                r.ok = false;
                r.error = "--frames takes a whole number";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            long s = 0;
            if (!ParseLong(v, s)) {
                r.ok = false;
                r.error = "--seed takes a whole number";
                return r;
            }
            r.options.seed = static_cast<uint64_t>(s);
        } else if (a == "--capture") {
            if (!value(v)) return r;
            auto colon = v.find(':');
            long frame = 0;
            if (colon == std::string::npos || !ParseLong(v.substr(0, colon), frame) || colon + 1 >= v.size()) {
                r.ok = false;
                r.error = "--capture takes FRAME:PATH";
                return r;
            }
            r.options.captures.emplace_back(frame, v.substr(colon + 1));
        } else {
            r.ok = false;
            r.error = "unknown option " + a;
            return r;
        }
    }
    if (!r.options.record.empty() && !r.options.window && !r.help) {
        r.ok = false;
        r.error = "--record needs --window: it records what a person does in the window";
    }
    return r;
}

}  // namespace app
