#pragma once
// The store buy button of one product: a click, or a call from code, hands the product id to the
// main manager's purchase, which does the rest. The base class is the older request-driven flow,
// whose purchase operations are empty here.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/net/JsonOperation.h"
#include "services/purchase/BillingProductId.h"

namespace Brivo::Android {

class BillingController : public engine::Behaviour {
    ENGINE_COMPONENT(BillingController)
public:
    using JsonOperation = Brightvale::Runtime::Web::Json::JsonOperation;

    // The player's user id for the older flow (written, never read).
    static inline int UserId = 0;
    ENGINE_STATIC_RESET_MEMBER([] { UserId = 0; });

    BillingProductId billingProductId = BillingProductId::diamond1;
    // A click does nothing unless this is set (a scene value).
    bool onClick = false;
    std::optional<int> int01, int02, int03, int04, int05;
    std::string string01, string02, string03, string04, string05;

    static void Initialize(int userId) { UserId = userId; }

    // The completion handlers of the older purchase request, which nothing sends.
    virtual void Success(JsonOperation* operation) { (void)operation; }
    virtual void Failure(JsonOperation* operation) { (void)operation; }
    virtual void Finally(JsonOperation* operation) { (void)operation; }
    virtual void Purchase() {}
    virtual void Purchase(std::optional<int> i1, std::optional<int> i2, std::optional<int> i3, std::optional<int> i4,
                          std::optional<int> i5, const std::string& s1, const std::string& s2, const std::string& s3,
                          const std::string& s4, const std::string& s5) {
        (void)i1, (void)i2, (void)i3, (void)i4, (void)i5, (void)s1, (void)s2, (void)s3, (void)s4, (void)s5;
    }
    virtual void OnClickExecute() { Purchase(); }

    // Bound to the button.
    void OnClick() {
        if (onClick) OnClickExecute();
    }

    static void RegisterMessages(engine::MessageTable& t);
};

class BillingControllerCustom : public BillingController {
    ENGINE_COMPONENT(BillingControllerCustom)
public:
    bool lateUpdate = true;

    int ItemCount() const { return int01.value_or(0); }
    int Before() const { return int02.value_or(0); }
    int After() const { return int03.value_or(0); }
    int Yen() const { return int04.value_or(0); }

    // The older flow's handlers; no request of it is ever made, so none of them runs.
    void Success(JsonOperation* operation) override { (void)operation; }
    void Failure(JsonOperation* operation) override { (void)operation; }
    void Finally(JsonOperation* operation) override { (void)operation; }
    // Buys billingProductId through the main manager, fetching the product list first if needed.
    void OnClickExecute() override;
    // Starts the purchase whatever onClick says (the buy window's direct purchase).
    void OnClickExecuteOnCode() { OnClickExecute(); }
    // Takes the player's user id once, after the first frame.
    void OnLateFrame() override;
    // The older flow's grant of the stage unlock; no success path calls it (the store grant
    // unlocks the band, once per purchase).
    void BuySuccessStageUnlock() {}

    static void RegisterMessages(engine::MessageTable& t);
};

// The store id of a diamond-shop row's product; it does nothing itself.
class BuyButtonController : public engine::Behaviour {
    ENGINE_COMPONENT(BuyButtonController)
public:
    std::string productIdentifier;
    void OnClick() {}
};

}  // namespace Brivo::Android
