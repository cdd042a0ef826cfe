#pragma once
// The game's logging calls. They reach the engine's log only in development builds, so release
// builds write nothing; messages pass through unchanged.
#include <exception>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
}

class Debug {
public:
    // Taken from the engine's development-build flag when first asked, then kept for the run.
    static bool isDebugBuild();
    static void SetIsDebugBuild(bool value);

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Object* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Object* context);

    // Debug drawing and the break: the headless engine has no scene view or debugger to show them in.
    static void DrawLine(engine::Vector3 start, engine::Vector3 end);
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color);
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration);
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration,
                         bool depthTest);
    static void DrawRay(engine::Vector3 start, engine::Vector3 direction);
    static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color);
    static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration);
    static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration,
                        bool depthTest);
    static void Break();

    // Kept for callers; they do nothing in any build.
    static void LogException(const std::exception& exception);
    static void Assert(bool condition);
};
