#pragma once
// What the engine fuzz targets share: a quiet engine on a temporary data folder, made afresh for
// each input so that nothing one input leaves behind changes the next.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fuzzsupport {

// A folder of this process, removed by nobody: the fuzzer's run is short and /tmp is cleared.
inline const std::string& DataDir() {
    static const std::string dir = [] {
        std::string pattern = "/tmp/bbfuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

inline std::unique_ptr<engine::Engine> MakeEngine() {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    engine::EngineOptions o;
    o.dataDir = DataDir();
    o.assetRoots = {DataDir() + "/assets"};
    o.seed = 1;
    o.clock = std::make_shared<engine::ManualClock>();
    return std::make_unique<engine::Engine>(std::move(o));
}

// A failed property: the fuzzer reports the input that broke it.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzzsupport
