#pragma once
// The play items on the real "Stage" scene and save: taps played as the player plays them through
// the board camera, and the item logs caught by a local HTTPS game server.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/DiamondShop.h"
#include "engine/input/camera.h"
#include "engine/input/input_service.h"
#include "foundation/core/Global.h"
#include "pets/CatSkillSelectWindow.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/stage/stage_play_fixture.h"

namespace stagetest {

class StageItemsFixture : public StagePlayFixture {
protected:
    using Form = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kItemsPath = "/history/insertUserItems";
    static constexpr int kDogBreed = 2;
    static constexpr int kDogIdentity = 1;

    void SetUp() override {
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        NewServer();
    }
    // A fresh game server, for a case of a table that counts its own logs.
    void NewServer() {
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        server->On(kItemsPath, test_support::ServerReply::Json("{}"));
    }

    // The colour grid of the play tests, the game server pointed at the local one; before sets the
    // record up (after the run objects exist, before the scene starts).
    void LoadItems(const std::function<void()>& before = {}, std::vector<std::string> record = {}) {
        if (record.empty()) record = Record({{Offset::TouchTotal, "20"}});
        LoadGrid(record, [&] {
            Point();
            if (before) before();
        });
    }
    void LoadItemsAgain() {
        LoadAgain(Record({{Offset::TouchTotal, "20"}}), [&] { Point(); });
    }
    void Point() {
        // The shop's product list is loaded, so opening it shows its window at once.
        DiamondInfo row;
        row.productId = "diamond1";
        row.num = 10;
        DiamondShop::diamondInfoList = {row};
        engine::Engine::Current().app().config["server"] = server->baseUrl();
        engine::Engine::Current().app().config["ca_file"] = webtest::Certificates()->caFile();
        Global::deviceId = "device-1";
    }

    // A dog of the skill breed in the save, chosen for the puzzle, its skill unlocked.
    void ChooseDog() {
        ORMAccess* orm = run.save->oRMAccess.get();
        ASSERT_NE(orm, nullptr);
        orm->InsertDataItem(ORMAccess::CategoryType::Cat, kDogBreed, 0, 0, kDogIdentity, 100, 0, 0, 1, 0, 0, 0,
                            ORMAccess::UseFlagType::Cage1);
        run.save->LoadUserCat();
        run.save->LoadSkillCoolTimeCat();
        Tbl_User_Item dog;
        dog.category_id = static_cast<int>(ORMAccess::CategoryType::Cat);
        dog.item_id = kDogBreed;
        dog.state03 = kDogIdentity;
        dog.state04 = 100;
        dog.state07 = 1;
        CatSkillSelectWindow::UseCat = dog;
    }

    engine::Vector2 ScreenOf(const Block* b) {
        const engine::Vector3 p = board->eyeCamera->WorldToScreenPoint(b->transform().position());
        return {p.x, p.y};
    }
    engine::Vector2 ScreenOf(int x, int y) { return ScreenOf(board->blocks(y, x).get()); }

    void Pointer(engine::input::ScriptAction action, engine::Vector2 at) {
        engine::input::ScriptEvent e;
        e.action = action;
        e.position = at;
        engine::input::InputService::Get().Queue(e);
        eng().RunFrames(1, kFrame);
    }
    // A touch that begins and ends at the point, one frame each.
    void Tap(engine::Vector2 at) {
        Pointer(engine::input::ScriptAction::Down, at);
        Pointer(engine::input::ScriptAction::Up, at);
    }
    void Tap(int x, int y) { Tap(ScreenOf(x, y)); }

    // Runs frames until the hammer is back on its button; false at the bound.
    bool StrikeEnds() {
        return RunUntil([&] { return !stage->hammerAnimeFlag; }, 600) >= 0;
    }

    bool ShopOpened() {
        DiamondShop* shop = stage->diamondShopWindow.get();
        if (!shop) return false;
        MessageWindow* w = shop->messageWindow.get();
        return w && w->openFlag();
    }

    std::vector<Form> ItemLogs() const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == kItemsPath) out.push_back(r.form);
        return out;
    }
    // Waits (frame bound) for at least n item logs.
    std::vector<Form> ItemLogs(size_t n) {
        webtest::FramesUntil(
            eng(), [&] { return ItemLogs().size() >= n; }, 2000);
        return ItemLogs();
    }
    // Frames and real time enough for a log to arrive, had one been sent.
    void Linger() {
        for (int i = 0; i < 60; ++i) {
            eng().RunFrames(1, kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static std::string Value(const Form& form, const std::string& key) {
        for (const auto& [k, v] : form)
            if (k == key) return v;
        return "<absent>";
    }

    SaveData::Data& data() { return run.save->data; }

    std::unique_ptr<test_support::LocalHttpServer> server;
};

}  // namespace stagetest
