#pragma once
// A running engine with the start scene's run-long objects, the main manager live, and a local TLS
// server configured as the game server. Frames are stepped by hand so the real time since start is
// exact; network waits are bounded by frames and by wall time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "foundation/core/Debug.h"
#include "scenes/run_objects.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http/local_http_server.h"

namespace maintest {

using Form = std::vector<std::pair<std::string, std::string>>;

class MainManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        Configure();
    }

    // A new run of the app on the same data folder, pointed at the same server.
    void Restart() {
        RestartEngine();
        Configure();
    }

    scenes::RunObjects Build(scenes::RunObjectsOptions options = {}) { return scenes::BuildRunObjects(options); }

    // One frame that brings the real time since start to `seconds`.
    void StepTo(double seconds) { eng().Step(static_cast<float>(seconds - eng().time().realtimeSinceStartup)); }

    // Frames without time until `done` holds (the network needs a few polls).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return webtest::FramesUntil(eng(), done, maxFrames);
    }

    // The form bodies of the requests to `path`, in arrival order.
    std::vector<Form> Posts(const std::string& path) const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r.form);
        return out;
    }
    // Waits until `count` requests to `path` have arrived.
    bool WaitForPosts(const std::string& path, std::size_t count) {
        return FramesUntil([&] { return Posts(path).size() >= count; });
    }

    static std::string Field(const Form& form, const std::string& name) {
        for (const auto& [key, value] : form)
            if (key == name) return value;
        return "<absent>";
    }
    static std::vector<std::string> Names(const Form& form) {
        std::vector<std::string> out;
        for (const auto& field : form) out.push_back(field.first);
        return out;
    }

    std::unique_ptr<test_support::LocalHttpServer> server;

private:
    void Configure() {
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = webtest::Certificates()->caFile();
        Debug::SetIsDebugBuild(true);
    }
};

}  // namespace maintest
