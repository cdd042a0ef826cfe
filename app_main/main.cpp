// burrowbay: boots the engine with the scene "Start" and runs frames at 60 per second of game time.
#include <csignal>
#include <cstdio>

#include "app_main/options.h"
#include "app_main/run.h"
#include "app_main/stop_signal.h"

int main(int argc, char** argv) {
    app::InstallStopSignals();
    auto parsed = app::ParseOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "burrowbay: %s\n", parsed.error.c_str());
        std::fputs(app::Usage(), stderr);
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (parsed.version) {
        std::puts(app::Version());
        return 0;
    }
    return app::Run(parsed.options);
}
