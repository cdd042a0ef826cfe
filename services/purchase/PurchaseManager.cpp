/*
 * Runs store purchases from product list to confirmed transaction. Initialize fetches the list
 * from the server, hands the filtered products to the store SDK and, once that is ready, tells the
 * listener and works through purchases left pending. Purchase starts one product; the store
 * answers through ProcessPurchase, and CompletePurchase asks the listener to store the grant
 * before confirming. IsInitialized guards the set-up, IsLoading the one purchase in progress, and
 * _purchasedProductList holds paid transactions not yet granted.
 */
#include "services/purchase/PurchaseManager.h"

#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/core/Debug.h"
#include "foundation/net/URL.h"
#include "foundation/net/bv/JsonController.h"

namespace BV::Purchase {

namespace {

using engine::sdk::ProductPtr;

// This system runs on no Apple platform: the Apple store's branches stay off.
constexpr bool kApplePlatform = false;

// Compares transaction ids, not pointers, so the same purchase delivered in a new object still
// matches. A null on either side matches nothing.
bool SameTransaction(const ProductPtr& a, const ProductPtr& b) {
    return a && b && a->transactionID == b->transactionID;
}

}  // namespace

// ---- ProductParameter ----

std::optional<ProductParameter> ProductParameter::ToProductParameter(const ProductDto& dto) {
    // Types outside 0 to 2 are refused here, which keeps the cast to the SDK's enum below within
    // its three values.
    if (dto.productType < 0 || dto.productType > 2) return std::nullopt;
    ProductParameter p;
    p.Name = dto.productId;
    p.ProductType = static_cast<engine::sdk::ProductType>(dto.productType);
    // The store id depends on the platform: Android uses the server's product id, Linux one fixed
    // id, and elsewhere IDs stays empty.
    if (!dto.productId.empty()) {
        if (engine::Application::platform() == engine::RuntimePlatform::Android)
            p.IDs[engine::sdk::StoreKind::AndroidStore] = dto.productId;
        else if (engine::Application::platform() == engine::RuntimePlatform::LinuxPlayer)
            p.IDs[engine::sdk::StoreKind::DevelopmentStore] = "dummy";
    }
    return p;
}

std::optional<std::vector<std::optional<ProductParameter>>> ProductParameter::ToProductParameter(
    const std::vector<ProductDto>& dtos) {
    if (dtos.empty()) return std::nullopt;
    std::vector<std::optional<ProductParameter>> out;
    // A refused entry stays in the result as an empty optional, so positions match the input; the
    // caller has to skip the empty ones.
    for (const ProductDto& dto : dtos) out.push_back(ToProductParameter(dto));
    return out;
}

// ---- The instance and the listener ----

PurchaseManager* PurchaseManager::Instance() {
    if (PurchaseManager* existing = _purchaseManager.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create("PurchaseManager");
    engine::DontDestroyOnLoad(go);
    _purchaseManager = go->AddComponent<PurchaseManager>();
    return _purchaseManager.get();
}

// The listener is held as a Behaviour reference and cast back on each use. The result may be null,
// so callers test it.
IPurchaseListener* PurchaseManager::Listener() { return dynamic_cast<IPurchaseListener*>(_purchaseListener.get()); }

bool PurchaseManager::HasNetworkConnection() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Only reports and leaves IsInitialized alone, so refusing a second Initialize does not disturb
// the one still loading. Callers that end a set-up go back to Idle themselves.
void PurchaseManager::OnInitializeFailed(const std::string& error) {
    if (IPurchaseListener* l = Listener()) l->OnInitializeFailed(error);
}

// Leaves IsLoading alone: a call refused because another purchase is running must not lower that
// purchase's flag. Callers that end a purchase clear it first.
void PurchaseManager::OnPurchaseFailed(const std::string& error) {
    Debug::LogError("PurchaseManager.OnPurchaseFailed(error:" + (error.empty() ? std::string("null") : error) + ")");
    if (IPurchaseListener* l = Listener()) l->OnPurchaseFailed(error);
}

// ---- Initialisation ----

void PurchaseManager::Initialize(IPurchaseListener* listener, const std::string& generateId) {
    if (!HasNetworkConnection()) return OnInitializeFailed("通信ができません");
    if (IsInitialized == InitializeStatus::Loading) return OnInitializeFailed("初期化処理が実行中です");
    if (IsLoading) return OnInitializeFailed("他の課金処理が実行中です");
    _generateId = generateId;
    // The listener has to be a Behaviour as well; for any other object, or null, this cast gives
    // null and the Listener test below refuses the call.
    _purchaseListener = dynamic_cast<engine::Behaviour*>(listener);
    CurrenrtProduct.reset();
    CurrenrtProductDto.reset();
    if (!Listener()) return OnInitializeFailed("IPurchaseListenerが登録されていません");
    _productJson.reset();
    // Raised before the request goes out, so a second Initialize is refused while the reply is
    // awaited.
    IsInitialized = InitializeStatus::Loading;
    Instance();
    BV::Json::JsonController<ProductJson>(Brightvale::Runtime::Web::Json::URL::Purchase("GetProductList"),
                                          &PurchaseManager::OnGetProductListSuccess,
                                          &PurchaseManager::OnGetProductListFailed);
}

// Keeps the first entry of each id with a type from 0 to 2. The id is noted before the type is
// checked, so "b" with type 5 followed by "b" with type 0 leaves both out. Purchase counts its
// positions in this shortened list, the same one the listener receives.
ProductJson PurchaseManager::SoundProductList(const ProductJson& json) {
    ProductJson sound = json;
    sound.productList.clear();
    std::set<std::string> seen;
    for (const ProductDto& dto : json.productList) {
        if (dto.productId.empty() || !seen.insert(dto.productId).second) {
            Debug::LogWarning("GetProductList: product \"" + dto.productId + "\" left out (empty or repeated id)");
            continue;
        }
        if (dto.productType < 0 || dto.productType > 2) {
            Debug::LogWarning("GetProductList: product \"" + dto.productId + "\" left out (type " +
                              std::to_string(dto.productType) + ")");
            continue;
        }
        sound.productList.push_back(dto);
    }
    return sound;
}

void PurchaseManager::OnGetProductListSuccess(const ProductJson& json) {
    _productJson = SoundProductList(json);
    engine::sdk::PurchaseConfiguration configuration;
    if (auto parameters = ProductParameter::ToProductParameter(_productJson->productList))
        for (const auto& p : *parameters)
            if (p) configuration.AddProduct(p->Name, p->ProductType, p->IDs);
    engine::sdk::Purchasing::Current().Initialize(Instance(), configuration);
}

// Idle is restored before the report, so the listener may call Initialize again from its handler.
void PurchaseManager::OnGetProductListFailed() {
    IsInitialized = InitializeStatus::Idle;
    OnInitializeFailed("商品リストの取得に失敗しまいした");
}

void PurchaseManager::OnInitialized(std::shared_ptr<engine::sdk::StoreController> controller,
                                    std::shared_ptr<engine::sdk::StoreExtensions> extensions) {
    // The connection is tested again because it may have gone since the list was fetched. On
    // failure the controller is not stored and the state returns to Idle.
    if (!HasNetworkConnection())
        return OnInitializeFailed(engine::sdk::InitializationFailureReason::PurchasingUnavailable);
    StoreController = std::move(controller);
    ExtensionProvider = std::move(extensions);
    if (kApplePlatform && ExtensionProvider) {
        engine::Ref<PurchaseManager> self(this);
        ExtensionProvider->RegisterPurchaseDeferredListener([self](const ProductPtr& product) {
            if (PurchaseManager* m = self.get()) m->OnRegisterPurchaseDeferred(product);
        });
    }
    // Complete is set, and the controller stored, before the listener is told, so it can start a
    // purchase from its handler.
    IsInitialized = InitializeStatus::Complete;
    try {
        if (IPurchaseListener* l = Listener()) l->OnInitializeSeccess(*_productJson);
    } catch (const std::exception& e) {
        // A listener that throws puts the state back to Idle, and the pending purchases are not
        // worked through in this pass.
        IsInitialized = InitializeStatus::Idle;
        Debug::LogError(e.what());
        return;
    }
    // Purchases the store kept from before (paid, never confirmed) are granted now.
    CompletePendingPurchases();
}

void PurchaseManager::OnInitializeFailed(engine::sdk::InitializationFailureReason reason) {
    IsInitialized = InitializeStatus::Idle;
    if (!Listener()) return;
    // Both calls pass text and so reach the string overload: first the general message, then the
    // name of the reason.
    OnInitializeFailed("初期化処理に失敗しました");
    OnInitializeFailed(engine::sdk::InitializationFailureReasonNames().Name(reason));
}

void PurchaseManager::OnInitializeFailed(engine::sdk::InitializationFailureReason reason, const std::string& message) {
    (void)reason;
    (void)message;
    IsInitialized = InitializeStatus::Idle;
    Debug::Log("課金初期化失敗");
}

// ---- Purchases ----

void PurchaseManager::Purchase(int position) {
    if (!HasNetworkConnection()) return OnPurchaseFailed("通信ができません");
    if (IsInitialized != InitializeStatus::Complete) return OnPurchaseFailed("初期化処理が終わっていません");
    if (IsLoading) return OnPurchaseFailed("他の課金処理が実行中です");
    // Positions start at 1: position 1 is productList[0], while 0 and size + 1 are refused.
    if (!_productJson || position < 1 || position > static_cast<int>(_productJson->productList.size()))
        return OnPurchaseFailed("商品が存在しません");
    // Raised before the store is called, because ProcessPurchase reads it to recognise the answer.
    // It stays up after InitiatePurchase until CompletePurchase or the store's failure report
    // lowers it.
    IsLoading = true;
    CurrenrtProduct.reset();
    CurrenrtProductDto = _productJson->productList[static_cast<std::size_t>(position - 1)];
    ProductId = CurrenrtProductDto->productId;
    ProductPtr product = StoreController ? StoreController->WithID(ProductId) : nullptr;
    if (!product) {
        IsLoading = false;
        return OnPurchaseFailed("商品が存在しません");
    }
    // A purchase of this product that is paid but not yet granted is completed instead of starting
    // a new one.
    if (ProductPtr pending = GetPurchasedProduct(product)) return CompletePurchase(pending, true);
    if (product->availableToPurchase) return StoreController->InitiatePurchase(ProductId);
    IsLoading = false;
    OnPurchaseFailed("商品が課金できる状態ではありません");
}

// Both returns say Pending, even after a successful grant: the confirmation goes separately
// through ConfirmPendingPurchase, once the listener has stored the grant.
engine::sdk::ProcessingResult PurchaseManager::ProcessPurchase(const engine::sdk::PurchaseEvent& event) {
    const ProductPtr& product = event.purchasedProduct;
    if (!product) return engine::sdk::ProcessingResult::Pending;
    // Only the product being bought right now counts as current. If lifepoint arrives while
    // diamond1 is being bought, it joins the pending list and diamond1 stays in progress.
    if (CurrenrtProductDto && IsLoading && product->definition.id == ProductId) {
        CompletePurchase(product, true);
    } else {
        // Delivered unasked (paid earlier, or delivered again): granted now when the store is ready.
        AddPurchasedProduct(product);
        if (IsInitialized == InitializeStatus::Complete) CompletePendingPurchases();
    }
    return engine::sdk::ProcessingResult::Pending;
}

void PurchaseManager::CompletePendingPurchases() {
    // Walks a copy, because CompletePurchase removes entries from the list and may add to it,
    // which would invalidate the loop's iterators.
    const std::vector<ProductPtr> pending = _purchasedProductList;
    for (const ProductPtr& product : pending) {
        // The purchase in progress may complete the pending one of its product itself.
        if (IsLoading && product->definition.id == ProductId) continue;
        CompletePurchase(product, false);
    }
}

// `current` marks the answer to the purchase in progress. Only then are CurrenrtProduct and
// IsLoading touched, so granting an older transaction does not end a running purchase.
void PurchaseManager::CompletePurchase(const ProductPtr& product, bool current) {
    if (!product || !product->hasReceipt()) {
        if (current) IsLoading = false;
        return OnPurchaseFailed("有効な商品ではありません");
    }
    if (current) CurrenrtProduct = product;
    // Only status, transactionId and productId are filled in; the other fields keep their
    // defaults, so eof stays false even for a good purchase.
    PurchaseJson record;
    record.status = static_cast<int>(PurchaseStatus::Purchased);
    record.transactionId = product->transactionID;
    record.productId = product->definition.id;
    IPurchaseListener* l = Listener();
    // The grant comes before the confirmation. If the app stops between the two, the store still
    // holds the transaction and delivers it again, and the listener answers true for a grant it
    // has already stored. No listener counts as not granted.
    const bool stored = l && l->OnPurchaseSeccess(record);
    if (stored) {
        if (StoreController) StoreController->ConfirmPendingPurchase(product);
        RemovePurchasedProduct(product);
    } else {
        // Not granted: the store keeps the transaction and delivers it again.
        AddPurchasedProduct(product);
        Debug::LogWarning("PurchaseManager: purchase of \"" + record.productId + "\" (" + record.transactionId +
                          ") not granted; kept pending");
    }
    // Lowered after the listener has returned, so a Purchase called from inside its success
    // handler is refused as still running.
    if (current) IsLoading = false;
}

void PurchaseManager::OnPurchaseFailed(const ProductPtr& product, engine::sdk::PurchaseFailureReason reason) {
    // The flag is down before the listener hears of it, whatever the listener does.
    IsLoading = false;
    const std::string receipt = product && product->hasReceipt() ? product->receipt : std::string("null");
    if (IPurchaseListener* l = Listener()) l->OnPurchaseFailed("課金処理が失敗しました");
    // The string overload logs the details and passes them to the listener as a second report
    // after the general one.
    OnPurchaseFailed("Product:" + receipt +
                     ", PurchaseFailureReason:" + engine::sdk::PurchaseFailureReasonNames().Name(reason));
}

// ---- Pending list ----

void PurchaseManager::AddPurchasedProduct(const ProductPtr& product) {
    // Keeps nulls out of the list, which the loops over it rely on when they read an entry without
    // a test.
    if (!product) return;
    for (const ProductPtr& p : _purchasedProductList)
        if (SameTransaction(p, product)) return;
    _purchasedProductList.push_back(product);
}

void PurchaseManager::RemovePurchasedProduct(const ProductPtr& product) {
    for (auto it = _purchasedProductList.rbegin(); it != _purchasedProductList.rend(); ++it)
        if (SameTransaction(*it, product)) {
            // A reverse iterator's base() points one element further on. In [A, B, C] with `it` at
            // B, it.base() is C and std::next(it).base() is B, the one to erase.
            _purchasedProductList.erase(std::next(it).base());
            // Leaves at once, since the erase invalidated the iterators; the list holds a
            // transaction only once, so no other match remains.
            return;
        }
}

// Matches by the store's product id, not by transaction, because the question is whether any
// purchase of this product is waiting. The earliest one added is returned.
ProductPtr PurchaseManager::GetPurchasedProduct(const ProductPtr& product) {
    if (!product) return nullptr;
    for (const ProductPtr& p : _purchasedProductList)
        if (p->definition.storeSpecificId == product->definition.storeSpecificId) return p;
    return nullptr;
}

// ---- Deferred purchases and restore (Apple platforms) ----

void PurchaseManager::OnRegisterPurchaseDeferred(const ProductPtr& product) {
    Debug::Log("OnRegisterPurchaseDeferred(Product product : " + (product ? product->definition.id : "") + ")");
    // The listener takes a reference, so a null product is logged with an empty id but not passed
    // on.
    if (IPurchaseListener* l = Listener(); l && product) l->OnRegisterPurchaseDeferred(*product);
}

void PurchaseManager::RestoreNonConsumableIOS() {
    // With kApplePlatform false every call ends here with a failure report.
    if (!kApplePlatform) return OnRestoreTransactionsFailed("iOS環境ではありません");
    if (IsInitialized != InitializeStatus::Complete) return OnRestoreTransactionsFailed("初期化が終わっていません");
    if (!HasNetworkConnection()) return OnRestoreTransactionsFailed("通信ができません");
    if (!ExtensionProvider) return;
    // The callback holds a Ref and tests it, since the manager may be gone by the time the store
    // answers.
    engine::Ref<PurchaseManager> self(Instance());
    ExtensionProvider->RestoreTransactions([self](bool result) {
        if (PurchaseManager* m = self.get()) m->OnRestoreTransactionsSuccess(result);
    });
}

void PurchaseManager::OnRestoreTransactionsSuccess(bool result) {
    Debug::Log(std::string("OnRestoreTransactionsSuccess(bool ") + (result ? "True" : "False") + ")");
    if (IPurchaseListener* l = Listener()) l->OnRestoreTransactionsSuccess(result);
}

void PurchaseManager::OnRestoreTransactionsFailed(const std::string& error) {
    IsLoading = false;
    Debug::LogError("OnRestoreTransactionsFailed(string error : " + error + ")");
    if (IPurchaseListener* l = Listener()) l->OnRestoreTransactionsFailed(error);
}

}  // namespace BV::Purchase
