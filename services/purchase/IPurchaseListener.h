#pragma once
// What the store-purchase library reports to its one listener.
#include <string>

#include "engine/sdk/purchasing.h"
#include "services/purchase/PurchaseJson.h"

namespace BV::Purchase {

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnInitializeSeccess(const ProductJson& json) = 0;
    virtual void OnInitializeFailed(const std::string& error) = 0;
    // True once the grant of the delivered transaction is stored (or was stored before): only then
    // is the transaction confirmed to the store. False keeps it pending.
    virtual bool OnPurchaseSeccess(const PurchaseJson& purchaseJson) = 0;
    virtual void OnPurchaseFailed(const std::string& error) = 0;
    virtual void OnRegisterPurchaseDeferred(const engine::sdk::Product& product) = 0;
    virtual void OnRestoreTransactionsSuccess(bool result) = 0;
    virtual void OnRestoreTransactionsFailed(const std::string& error) = 0;
};

}  // namespace BV::Purchase
