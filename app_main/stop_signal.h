#pragma once
// SIGINT and SIGTERM end the run after the frame in progress, the way quitting the game does; a
// second one (the handler is reset after the first) ends the process at once.
#include <csignal>

namespace app {

inline volatile std::sig_atomic_t gStopSignal = 0;

inline void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int signal) { gStopSignal = signal; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The signal that asked the run to end, or 0.
inline int StopSignal() { return gStopSignal; }

}  // namespace app
