#pragma once
// A running engine with the managers of the main and the older web client and a local TLS server
// configured as the game server (its throw-away authority given as "ca_file"), and a recorder of
// the callbacks of one request of either client. The store client needs no manager of its own.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "foundation/core/Debug.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/JsonOperation.h"
#include "foundation/net/brivo/JsonManager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/http/test_certificates.h"

namespace webtest {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::JsonOperation;
using Mode = JsonOperation::Mode;
using Status = JsonOperation::Status;

// Made once per test run; nullopt when the openssl tool is missing.
inline const std::optional<test_support::TestCertificates>& Certificates() {
    static std::optional<test_support::TestCertificates> certs = test_support::TestCertificates::Make();
    return certs;
}

// Frames until `done` holds. A frame moves no clock time, so real network time never adds up to a
// time-out; the bounds (frames and real time) turn a hang into a failure. They are wide: on a
// machine running the whole suite under the sanitizers a local TLS exchange can take seconds.
inline bool FramesUntil(engine::Engine& eng, const std::function<bool()>& done, int maxFrames = 60000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        eng.Step(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// What each callback saw when it ran, in order.
struct Call {
    std::string list;  // "success", "failure" or "finally"
    Mode mode;
    Status status;
    bool isComplete;
};

inline Mode ModeOf(const JsonOperation* op) { return op->mode; }
inline Status StatusOf(const JsonOperation* op) { return op->status; }
inline bool CompleteOf(const JsonOperation* op) { return op->isComplete; }
inline Mode ModeOf(const Brivo::JsonOperation* op) { return op->CurrentMode(); }
inline Status StatusOf(const Brivo::JsonOperation* op) { return op->CurrentStatus(); }
inline bool CompleteOf(const Brivo::JsonOperation* op) { return op->IsComplete(); }

template <class Op>
struct RecorderFor {
    using OpCallback = engine::MethodRef<void(Op*)>;
    std::vector<Call> calls;

    OpCallback On(std::string list) {
        return OpCallback([this, list](Op* op) { calls.push_back({list, ModeOf(op), StatusOf(op), CompleteOf(op)}); });
    }
    OpCallback Success() { return On("success"); }
    OpCallback Failure() { return On("failure"); }
    OpCallback Finally() { return On("finally"); }

    std::vector<std::string> Lists() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.list);
        return out;
    }
    bool Finished() const { return !calls.empty() && calls.back().list == "finally"; }
};

using Recorder = RecorderFor<JsonOperation>;
using OlderRecorder = RecorderFor<Brivo::JsonOperation>;

class WebClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        if (!Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(Certificates()->loopback());
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = Certificates()->caFile();
        Debug::SetIsDebugBuild(true);
        managerObject = engine::GameObject::Create("JsonManager");
        managerObject->AddComponent<JsonManager>();
        olderManagerObject = engine::GameObject::Create("Brivo JsonManager");
        olderManagerObject->AddComponent<Brivo::JsonManager>();
    }

    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return webtest::FramesUntil(eng(), done, maxFrames);
    }

    // Starts a request on `path` of the local server and waits until its finally callbacks ran.
    std::shared_ptr<JsonOperation> RunRequest(const std::string& path, Recorder& recorder,
                                              const std::vector<std::string>& fields = {}) {
        auto op = JsonManager::Create(server->baseUrl() + path, recorder.Success(), recorder.Failure(),
                                      recorder.Finally(), fields);
        EXPECT_NE(op, nullptr);
        if (!op) return op;
        op->Start();
        EXPECT_TRUE(FramesUntil([&] { return recorder.Finished(); })) << "no finally callback for " << path;
        return op;
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
    engine::Ref<engine::GameObject> managerObject;
    engine::Ref<engine::GameObject> olderManagerObject;
};

}  // namespace webtest
