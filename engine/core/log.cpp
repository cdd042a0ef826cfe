/*
 * Sends each log line to stderr, if its level is high enough, and to every registered sink
 * whatever its level. One mutex guards the shared sink table and console level, but printing and
 * sink calls happen after it is released. LogCapture is itself a sink: it registers on
 * construction, gathers lines under its own mutex and unregisters on destruction.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel console = LogLevel::Info;
    LogState() {
        // Only the exact words "warning" and "error" have an effect; with anything else the level
        // stays Info.
        if (const char* v = std::getenv("BURROWBAY_LOG_LEVEL")) {
            std::string s = v;
            if (s == "warning") console = LogLevel::Warning;
            if (s == "error") console = LogLevel::Error;
        }
    }
};
// Built on first use, so static initialisers in other files can log too.
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<Sink> sinks;
    LogLevel console;
    {
        std::lock_guard lock(s.mutex);
        console = s.console;
        // The sinks are copied so they can run unlocked: a sink that logs or removes itself would
        // otherwise lock the same non-recursive mutex twice.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    LogLine line{level, std::string(text)};
    if (level >= console) std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    for (auto& sink : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused, and the map's ordering makes sinks run in the order they
    // were added.
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = level;
}

LogCapture::LogCapture() {
    // The sink holds this, which is why the destructor must remove it.
    id_ = Log::AddSink([this](const LogLine& l) {
        std::lock_guard lock(mutex_);
        lines_.push_back(l);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
}

// Counts lines of exactly this level, so errors are not included in a count of warnings.
int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
