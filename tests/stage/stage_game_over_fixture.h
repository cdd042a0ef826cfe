#pragma once
// The play scene with the game server on a local TLS server, a scene loader, the result's item
// window, and a way to make the next rule draw come out as a chosen number.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/SceneManager2.h"
#include "scenes/ui_parts.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/stage/stage_fixture.h"

struct StageLeaveTestAccess {
    static void SetFirstClear(bool value) { StageModeManager::firstClearFlag = value; }
    static bool FirstClear() { return StageModeManager::firstClearFlag; }
};

namespace stagetest {

using Form = std::vector<std::pair<std::string, std::string>>;
inline constexpr const char* kItemsPath = "/history/insertUserItems";

inline std::string Field(const Form& form, const std::string& key) {
    for (const auto& [k, v] : form)
        if (k == key) return v;
    return "<absent>";
}

class StageGameOverTest : public StageFixture {
protected:
    void SetUp() override {
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
    }

    // Loads the stage pointed at the server, with a scene loader and the result's item window.
    void LoadStage(const std::vector<std::string>& record, const std::function<void()>& before = {}) {
        Load(record, [&] {
            engine::Engine::Current().app().config["server"] = server->baseUrl();
            engine::Engine::Current().app().config["ca_file"] = webtest::Certificates()->caFile();
            Debug::SetIsDebugBuild(true);
            if (before) before();
        });
        if (HasFatalFailure()) return;
        loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
        BuildItemGetWindow();
        eng().Step(0.0f);
    }

    // Seeds the rule stream so that its next draw of 0..99 is `want`.
    static void NextDrawIs(int want) {
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 100) != want) continue;
            engine::Random::InitState(seed);
            return;
        }
        ADD_FAILURE() << "no seed draws " << want;
    }

    std::vector<Form> Posts(const std::string& path) const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r.form);
        return out;
    }
    // Frames until `count` posts to `path` have arrived (a few frames for none).
    std::vector<Form> WaitPosts(const std::string& path, std::size_t count) {
        if (count == 0) {
            for (int i = 0; i < 30; ++i) eng().Step(0.0f);
        } else {
            EXPECT_TRUE(webtest::FramesUntil(eng(), [&] { return Posts(path).size() >= count; }))
                << "posts to " << path << " never arrived";
        }
        return Posts(path);
    }
    // Frames of 1/60 s until `done`, at most `bound`.
    bool FramesUntil(const std::function<bool()>& done, int bound = 600) {
        for (int i = 0; i < bound && !done(); ++i) eng().Step(1.0f / 60);
        return done();
    }

    // A loader with no request pending in place of the current one, so that a later request shows
    // (the current loader ignores every request while its own is pending).
    void FreshLoader() {
        if (loader) {
            engine::GameObject* old = loader->gameObject();
            SceneManager2::SetInstance(nullptr);
            engine::DestroyImmediate(old);
        }
        loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    }

    // The scene a leave button asked the loader for (a scene not built yet is refused at once, and
    // the refusal names it).
    bool Requested(const std::string& name) const {
        return (loader && loader->nextSceneName == name) || log.Contains("the scene " + name + " was not loaded");
    }

    SaveData::Data& data() { return run.save->data; }
    // The counter as stored in the user database.
    int Stored(int row) {
        for (const Tbl_Data_Int& r : run.orm->GetDataInt())
            if (r.Id == row) return r.Data;
        return -1;
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
    SceneManager2* loader = nullptr;

private:
    void BuildItemGetWindow() {
        engine::GameObject* holder = engine::GameObject::Create("ItemGetWindow");
        auto* window = holder->AddComponent<MessageWindow>();
        engine::GameObject* body = scenes::parts::Child(holder, "Window");
        window->window = body;
        body->SetActive(false);
        stage->itemGetWindow = window;
        stage->getItemSprite = scenes::parts::MakeSprite(body, "Sprite", "", 60, 60, 1);
        stage->getItemName = scenes::parts::MakeLabel(body, "Name", "", 20, 2);
        stage->getPowerLabel = scenes::parts::MakeLabel(body, "Power", "", 20, 2);
        stage->getItemNum = scenes::parts::MakeLabel(body, "Num", "", 20, 2);
    }
};

}  // namespace stagetest
