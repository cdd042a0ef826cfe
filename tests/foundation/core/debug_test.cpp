/*
 * One helper calls the logging wrapper's operations, and the tests compare what reaches the engine
 * log in release and development builds. The wrapper reads the build flag on first use and keeps
 * it for the run, so a test has to set the flag before its first call. Restarting the engine makes
 * the wrapper read it again.
 */
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/core/Debug.h"
#include "tests/support/engine_fixture.h"

namespace {

using DebugTest = testsupport::EngineTest;

void CallEveryOperation(const engine::Object* context) {
    Debug::Log("log");
    Debug::Log("log with context", context);
    Debug::LogWarning("warning");
    Debug::LogWarning("warning with context", context);
    Debug::LogError("error");
    Debug::LogError("error with context", context);
    engine::Vector3 a(0, 0, 0), b(1, 2, 3);
    engine::Color red(1, 0, 0);
    Debug::DrawLine(a, b);
    Debug::DrawLine(a, b, red);
    Debug::DrawLine(a, b, red, 1.0f);
    Debug::DrawLine(a, b, red, 1.0f, false);
    Debug::DrawRay(a, b);
    Debug::DrawRay(a, b, red);
    Debug::DrawRay(a, b, red, 1.0f);
    Debug::DrawRay(a, b, red, 1.0f, false);
    // Break, the exception and the failed assertion add no log line even in a development build,
    // so the expected list there ends with the two errors.
    Debug::Break();
    Debug::LogException(std::runtime_error("boom"));
    Debug::Assert(false);
}

TEST_F(DebugTest, AReleaseBuildWritesNothing) {
    ASSERT_FALSE(engine::Application::isDevelopmentBuild());
    auto* go = engine::GameObject::Create("context");
    // Cleared after the object is made, so its creation cannot count as wrapper output.
    log.Clear();
    EXPECT_FALSE(Debug::isDebugBuild());
    CallEveryOperation(go);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DebugTest, ADevelopmentBuildPassesMessagesUnchanged) {
    // Has to come before the first wrapper call, which fixes the flag for the run.
    eng().app().isDevelopmentBuild = true;
    auto* go = engine::GameObject::Create("context");
    log.Clear();
    CallEveryOperation(go);
    std::vector<engine::LogLine> expected = {
        {engine::LogLevel::Info, "log"},        {engine::LogLevel::Info, "log with context"},
        {engine::LogLevel::Warning, "warning"}, {engine::LogLevel::Warning, "warning with context"},
        {engine::LogLevel::Error, "error"},     {engine::LogLevel::Error, "error with context"},
    };
    auto lines = log.lines();
    // The loop below indexes both lists, so a difference in length must stop the test here.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, expected[i].level) << i;
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
    }
}

TEST_F(DebugTest, TheFlagIsReadOnceAndFollowsEachNewRun) {
    EXPECT_FALSE(Debug::isDebugBuild());
    eng().app().isDevelopmentBuild = true;
    EXPECT_FALSE(Debug::isDebugBuild());  // kept for the run
    // An explicit set replaces the kept value, but lasts only until the restart below.
    Debug::SetIsDebugBuild(true);
    EXPECT_TRUE(Debug::isDebugBuild());

    RestartEngine();
    EXPECT_FALSE(Debug::isDebugBuild());
    // A second restart is needed because the check above has already fixed the flag to false for
    // that run.
    RestartEngine();
    eng().app().isDevelopmentBuild = true;
    EXPECT_TRUE(Debug::isDebugBuild());
}

}  // namespace
