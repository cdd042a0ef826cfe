#pragma once
// The run-long objects on a fresh data folder (the main manager still, so the record changes only
// by what a test does), a local TLS server as the game server, and the buy-window prefab copied
// into the scene with buy buttons for catalogue rows.
#include <string>
#include <vector>

#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/db/database_manager.h"
#include "engine/resources/assets.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/buy_window.h"
#include "storage/SaveData.h"
#include "tests/app/main_manager_fixture.h"

namespace economytest {

using Form = maintest::Form;
using ItemType = BuyDiamondButton::ItemType;
using Category = BuyDiamondWindow::Category;
using Kind = ORMAccess::CategoryType;

inline constexpr const char* kItemsPath = "/history/insertUserItems";

// Counts the shop openings that the plus and coin buttons ask for.
class ShopOpener : public engine::Behaviour {
    ENGINE_COMPONENT(ShopOpener)
public:
    int opened = 0;
    void OpenShop() { ++opened; }
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OpenShop", &ShopOpener::OpenShop); }
};

// Counts the calls of an extra success or close entry.
class CallCounter : public engine::Behaviour {
    ENGINE_COMPONENT(CallCounter)
public:
    int calls = 0;
    void Count() { ++calls; }
    static void RegisterMessages(engine::MessageTable& t) { t.Add("Count", &CallCounter::Count); }
};

// A reader inside a transaction on the user database holds its shared lock until it ends: while it
// stands no commit can pass.
struct DatabaseLock {
    engine::db::DatabaseManager db;
    explicit DatabaseLock(const std::string& path) : db(path) {
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.BeginTransaction());
        EXPECT_TRUE(db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int").ok());
    }
    ~DatabaseLock() { db.Rollback(); }
};

class EconomyTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        if (IsSkipped()) return;
        run = Build({.startMainManager = false});
        {
            engine::BuildScope scope;
            windowObject = engine::GameObject::Create("BuyDiamondWindow");
            scenes::BuildBuyWindow(*windowObject);
        }
        window = windowObject->GetComponent<BuyDiamondWindow>();
        ASSERT_NE(window.get(), nullptr);
        plusShop = engine::GameObject::Create("DiamondShop")->AddComponent<ShopOpener>();
        coinShop = engine::GameObject::Create("CoinShop")->AddComponent<ShopOpener>();
        window->plusButton->GetComponent<TouchMessage>()->sendObjects.push_back(
            {plusShop->gameObject(), "OpenShop", ""});
        window->coinButton->GetComponent<TouchMessage>()->sendObjects.push_back(
            {coinShop->gameObject(), "OpenShop", ""});
        eng().Step(0.0f);
    }

    SaveData& save() { return *run.save; }
    SaveData::Data& data() { return run.save->data; }
    ORMAccess& orm() { return *run.orm; }

    BuyDiamondButton* Button(ItemType type, bool immediate = false) {
        auto* b = engine::GameObject::Create("BuyButton")->AddComponent<BuyDiamondButton>();
        b->itemType = type;
        b->buyDiamondWindow = window;
        b->immediateFlag = immediate;
        return b;
    }
    // Opens the row's window and confirms.
    void Buy(ItemType type) {
        BuyDiamondButton* b = Button(type);
        b->OpenBuyWindow();
        window->OnClick();
    }

    // The reports that arrived, after waiting for `count` of them (a few frames more for none).
    std::vector<Form> Reports(std::size_t count) {
        if (count == 0) {
            for (int i = 0; i < 30; ++i) eng().Step(0.0f);
        } else {
            EXPECT_TRUE(WaitForPosts(kItemsPath, count)) << "reports never arrived";
        }
        return Posts(kItemsPath);
    }

    // The owned rows of a kind and number.
    std::vector<Tbl_User_Item> Rows(Kind kind, int itemNo) {
        return orm().GetDataItemList(kind, itemNo).value_or(std::vector<Tbl_User_Item>{});
    }
    static std::vector<int> Identities(const std::vector<Tbl_User_Item>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r.state03);
        return out;
    }

    // The record as stored equals the one in memory.
    bool Saved() {
        const auto rows = SaveData::IntRows(data());
        for (const Tbl_Data_Int& row : orm().GetDataInt())
            if (row.Id >= 0 && row.Id < 64 && rows[static_cast<std::size_t>(row.Id)] != row.Data) return false;
        return true;
    }

    scenes::RunObjects run;
    engine::GameObject* windowObject = nullptr;
    engine::Ref<BuyDiamondWindow> window;
    engine::Ref<ShopOpener> plusShop;
    engine::Ref<ShopOpener> coinShop;
};

}  // namespace economytest
