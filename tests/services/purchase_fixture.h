#pragma once
// The run-long objects with the main manager as the store's listener, the scripted store of the
// engine, and the game server's two product lists on the local TLS server.
#include <string>
#include <vector>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/sdk/purchasing.h"
#include "foundation/core/Global.h"
#include "services/purchase/PurchaseManager.h"
#include "tests/economy/economy_fixture.h"

namespace purchasetest {

using BV::Purchase::PurchaseManager;
using Status = PurchaseManager::InitializeStatus;

// The store's products in the server's order; "mystery" is one the grant does not know.
inline const char* kProductList = R"({"eof":true,"error":"","serverDateTime":"","productList":[
    {"id":1,"productId":"diamond1","productType":0},{"id":3,"productId":"diamond3","productType":0},
    {"id":4,"productId":"diamond4","productType":0},{"id":7,"productId":"lifepoint","productType":0},
    {"id":8,"productId":"stageunlock","productType":0},{"id":9,"productId":"continueticket","productType":0},
    {"id":10,"productId":"eventcontinueticket","productType":0},{"id":11,"productId":"starterpack","productType":0},
    {"id":12,"productId":"cat22","productType":0},{"id":13,"productId":"mystery","productType":0}]})";

// The dog products: the one the grant has always known and the samples for the bought breeds.
inline const char* kDogProductList = R"({"eof":true,"error":"","serverDateTime":"","productList":[
    {"id":12,"productId":"cat22","productType":0},{"id":14,"productId":"cat17","productType":0},
    {"id":15,"productId":"cat18","productType":0}]})";

// The diamond shop's rows: diamond1 10 for ¥120, diamond3 60 for ¥480 on sale.
inline const char* kMstProduct = R"({"nowTime":"2026-12-29T10:00:00","mstProduct":[
    {"id":21,"productId":"diamond1","needVer":100,"spriteName":"diamond_s","volume":10,"priceJp":120,
     "price":"0.99","descriptionJp":"","description":"","deleteFlg":0},
    {"id":23,"productId":"diamond3","needVer":100,"spriteName":"diamond_m","volume":60,"priceJp":480,
     "price":"3.99","descriptionJp":"お得","description":"Value","deleteFlg":2}]})";

inline DiamondInfo Diamond3Row() {
    return {"diamond3", 480, "3.99", 60, "", "", "diamond_m", 1, "BuySuccessDiamond", false, 23};
}

class PurchaseTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        if (IsSkipped()) return;
        server->On("/Purchase/GetProductList",
                   [this](const auto&) { return test_support::ServerReply::Json(productList); });
        server->On("/Purchase/GetMstProduct",
                   [this](const auto&) { return test_support::ServerReply::Json(mstProduct); });
        Connect();
    }

    // The main manager serves as the instance, with a device id, as after the start-up.
    void Connect() {
        MainManager::instance = run.main;
        Global::deviceId = "device-1";
    }

    // A new run on the same data folder and the same store account.
    void RestartRun() {
        run = {};
        Restart();
        run = Build({.startMainManager = false});
        Connect();
        eng().Step(0.0f);
    }

    MainManager& main() { return *run.main; }
    engine::sdk::Purchasing& store() { return engine::sdk::Purchasing::Current(); }

    bool InitStore() {
        main().InitPurchase(nullptr);
        return FramesUntil([] { return PurchaseManager::IsInitialized == Status::Complete; });
    }
    // Frames until no purchase is running and the store has answered.
    bool Settle() {
        for (int i = 0; i < 3; ++i) eng().Step(0.0f);
        return FramesUntil([&] { return !PurchaseManager::IsLoading && !store().purchaseInProgress(); }, 200);
    }
    int Calls(engine::sdk::StoreCallKind kind) const {
        int n = 0;
        for (const auto& c : engine::sdk::Purchasing::Current().calls()) n += c.kind == kind;
        return n;
    }

    std::string productList = kProductList;
    std::string mstProduct = kMstProduct;
};

}  // namespace purchasetest
