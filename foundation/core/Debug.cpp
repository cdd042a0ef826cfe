#include "foundation/core/Debug.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "foundation/net/LogMask.h"

namespace {
std::optional<bool> debugBuild;
ENGINE_STATIC_RESET([] { debugBuild.reset(); });
}  // namespace

bool Debug::isDebugBuild() {
    if (!debugBuild) {
        // Without a running engine there is no flag to read yet: stay silent and ask again later.
        if (!engine::Engine::TryCurrent()) return false;
        debugBuild = engine::Application::isDevelopmentBuild();
    }
    return *debugBuild;
}

void Debug::SetIsDebugBuild(bool value) { debugBuild = value; }

// The engine's log lines carry no object, so the context only matters to the caller.
void Debug::Log(std::string_view message) {
    if (isDebugBuild()) engine::Log::Info(foundation::net::MaskDeviceId(message));
}
void Debug::Log(std::string_view message, const engine::Object*) { Log(message); }

void Debug::LogWarning(std::string_view message) {
    if (isDebugBuild()) engine::Log::Warning(foundation::net::MaskDeviceId(message));
}
void Debug::LogWarning(std::string_view message, const engine::Object*) { LogWarning(message); }

void Debug::LogError(std::string_view message) {
    if (isDebugBuild()) engine::Log::Error(foundation::net::MaskDeviceId(message));
}
void Debug::LogError(std::string_view message, const engine::Object*) { LogError(message); }

void Debug::DrawLine(engine::Vector3, engine::Vector3) {}
void Debug::DrawLine(engine::Vector3, engine::Vector3, engine::Color) {}
void Debug::DrawLine(engine::Vector3, engine::Vector3, engine::Color, float) {}
void Debug::DrawLine(engine::Vector3, engine::Vector3, engine::Color, float, bool) {}
void Debug::DrawRay(engine::Vector3, engine::Vector3) {}
void Debug::DrawRay(engine::Vector3, engine::Vector3, engine::Color) {}
void Debug::DrawRay(engine::Vector3, engine::Vector3, engine::Color, float) {}
void Debug::DrawRay(engine::Vector3, engine::Vector3, engine::Color, float, bool) {}
void Debug::Break() {}

void Debug::LogException(const std::exception&) {}
void Debug::Assert(bool) {}
