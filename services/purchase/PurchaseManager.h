#pragma once
// The store-purchase library: the server's product list, the store's set-up, purchases by list
// position, purchases the store delivers unasked, and the confirmation of each delivered
// transaction. Its state is static, one copy per process; it reports to one listener.
//
// A delivered transaction is confirmed to the store only once the listener says its grant is
// stored; until then the store keeps it and delivers it again (after a restart too).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/sdk/purchasing.h"
#include "services/purchase/IPurchaseListener.h"
#include "services/purchase/PurchaseJson.h"

namespace BV::Purchase {

// One product definition for the store.
struct ProductParameter {
    std::string Name;
    engine::sdk::ProductType ProductType = engine::sdk::ProductType::Consumable;
    std::map<engine::sdk::StoreKind, std::string> IDs;

    // Unlike the server's numbering, a type outside 0..2 gives none.
    static std::optional<ProductParameter> ToProductParameter(const ProductDto& dto);
    // None for an empty list.
    static std::optional<std::vector<std::optional<ProductParameter>>> ToProductParameter(
        const std::vector<ProductDto>& dtos);
};

enum class PurchaseStatus : int { Failed = -1, Purchased = 0, Canceled = 1, Refunded = 2, Consumed = 3, Tester = 4 };

class PurchaseManager : public engine::Behaviour, public engine::sdk::StoreListener {
    ENGINE_COMPONENT(PurchaseManager)
public:
    enum class InitializeStatus : int { Idle = 0, Loading = 1, Complete = 2 };

    static inline std::shared_ptr<engine::sdk::StoreController> StoreController;
    static inline std::shared_ptr<engine::sdk::StoreExtensions> ExtensionProvider;
    static inline InitializeStatus IsInitialized = InitializeStatus::Idle;
    static inline bool IsLoading = false;
    static inline std::string ProductId;
    static inline engine::sdk::ProductPtr CurrenrtProduct;
    static inline std::optional<ProductDto> CurrenrtProductDto;
    // The listener is a component: it is skipped once removed.
    static inline engine::Ref<engine::Behaviour> _purchaseListener;
    static inline std::optional<ProductJson> _productJson;
    static inline std::vector<engine::sdk::ProductPtr> _purchasedProductList;
    static inline std::string _generateId;
    static inline engine::Ref<PurchaseManager> _purchaseManager;
    ENGINE_STATIC_RESET_MEMBER([] {
        StoreController.reset();
        ExtensionProvider.reset();
        IsInitialized = InitializeStatus::Idle;
        IsLoading = false;
        ProductId.clear();
        CurrenrtProduct.reset();
        CurrenrtProductDto.reset();
        _purchaseListener = nullptr;
        _productJson.reset();
        _purchasedProductList.clear();
        _generateId.clear();
        _purchaseManager = nullptr;
    });

    // The "PurchaseManager" object, made at first use and kept over scene loads.
    static PurchaseManager* Instance();

    // The listener must be a component. Fetches the product list, then sets up the store.
    static void Initialize(IPurchaseListener* listener, const std::string& generateId);
    // Buys the product at the 1-based position of the product list.
    static void Purchase(int position);
    static void RestoreNonConsumableIOS();
    static bool HasNetworkConnection();

    // ---- Pending purchases (in memory; the store keeps them across runs) ----
    static void AddPurchasedProduct(const engine::sdk::ProductPtr& product);
    static void RemovePurchasedProduct(const engine::sdk::ProductPtr& product);
    static engine::sdk::ProductPtr GetPurchasedProduct(const engine::sdk::ProductPtr& product);
    // Offers every pending purchase to the listener again (a grant that needed data it now has).
    static void CompletePendingPurchases();

    // ---- Reports ----
    static void OnInitializeFailed(const std::string& error);
    static void OnPurchaseFailed(const std::string& error);

    // ---- Product list ----
    static void OnGetProductListSuccess(const ProductJson& json);
    static void OnGetProductListFailed();
    // The server's list without entries the store cannot take: an empty or repeated id, a type
    // outside 0..2 (each logged).
    static ProductJson SoundProductList(const ProductJson& json);

    // ---- The store's listener ----
    void OnInitializeFailed(engine::sdk::InitializationFailureReason reason) override;
    engine::sdk::ProcessingResult ProcessPurchase(const engine::sdk::PurchaseEvent& event) override;
    void OnPurchaseFailed(const engine::sdk::ProductPtr& product, engine::sdk::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<engine::sdk::StoreController> controller,
                       std::shared_ptr<engine::sdk::StoreExtensions> extensions) override;
    void OnInitializeFailed(engine::sdk::InitializationFailureReason reason, const std::string& message) override;
    void OnRegisterPurchaseDeferred(const engine::sdk::ProductPtr& product);
    void OnRestoreTransactionsSuccess(bool result);
    static void OnRestoreTransactionsFailed(const std::string& error);

private:
    static IPurchaseListener* Listener();
    // Hands the delivered purchase to the listener; confirms it once its grant is stored, keeps
    // it pending otherwise. `current`: the purchase this run started, which then ends.
    static void CompletePurchase(const engine::sdk::ProductPtr& product, bool current);
};

}  // namespace BV::Purchase
