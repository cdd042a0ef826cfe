// The store buy button: what reaches the store from a click or from code, and the user id it takes.
#include "services/purchase/BillingControllerCustom.h"
#include "tests/services/purchase_fixture.h"

namespace purchasetest {
namespace {

using Brivo::Android::BillingController;
using Brivo::Android::BillingControllerCustom;
using engine::sdk::StoreCallKind;

// Builds buttons, lets purchases run to their end with Settle, and then reads from the store SDK's
// call log which products were asked for. The log grows through the whole test, so a later check
// lists the earlier products too.
class BuyButtonTest : public PurchaseTest {
protected:
    // The product and the click flag are set right after the component is made, before any click
    // or frame.
    BillingControllerCustom* Button(BillingProductId product, bool onClick) {
        auto* b = engine::GameObject::Create("BuyButton")->AddComponent<BillingControllerCustom>();
        b->billingProductId = product;
        b->onClick = onClick;
        return b;
    }
    std::vector<std::string> Started() const {
        std::vector<std::string> out;
        for (const auto& c : engine::sdk::Purchasing::Current().calls())
            if (c.kind == StoreCallKind::InitiatePurchase) out.push_back(c.productId);
        return out;
    }
};

TEST_F(BuyButtonTest, AClickBuysOnlyWhenTheSceneAllowsItCodeAlways) {
    ASSERT_TRUE(InitStore());
    BillingControllerCustom* off = Button(BillingProductId::lifepoint, false);
    engine::SendMessage(off->gameObject(), "OnClick");
    // The wait gives a purchase started by mistake time to show before the list is checked for
    // being empty.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Started().empty());
    off->OnClickExecuteOnCode();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Started(), (std::vector<std::string>{"lifepoint"}));

    engine::SendMessage(Button(BillingProductId::diamond4, true)->gameObject(), "OnClick");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Started(), (std::vector<std::string>{"lifepoint", "diamond4"}));
    EXPECT_FALSE(main().buySuccessAction) << "the button passes no success action";
}

TEST_F(BuyButtonTest, TheDogButtonSellsTheBreedByName) {
    // The product list is read when the store starts, so it is replaced before InitStore.
    productList = kDogProductList;
    ASSERT_TRUE(InitStore());
    for (int breed : {22, 17, 18}) {
        const auto product = ParseBillingProductId("cat" + std::to_string(breed));
        ASSERT_TRUE(product.has_value()) << breed;
        EXPECT_EQ(BillingProductBreed(*product), breed);
        Button(*product, true)->OnClick();
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(Started(), (std::vector<std::string>{"cat22", "cat17", "cat18"}));
    EXPECT_FALSE(BillingProductBreed(BillingProductId::lifepoint).has_value());
    // Names must match exactly: a breed that is not sold and a different capital letter both give
    // no product.
    EXPECT_FALSE(ParseBillingProductId("cat23").has_value());
    EXPECT_FALSE(ParseBillingProductId("Diamond1").has_value());
}

TEST_F(BuyButtonTest, AClickBeforeTheListFetchesItFirst) {
    // InitStore is not called here, so the click has to start the store and buy when the list is
    // there. The continue point shows that the purchase was also delivered.
    Button(BillingProductId::continueticket, true)->OnClick();
    ASSERT_TRUE(FramesUntil([&] { return data().continuePoint == 1; }, 2000));
    EXPECT_EQ(Started(), (std::vector<std::string>{"continueticket"}));
}

TEST_F(BuyButtonTest, TheUserIdIsTakenOnceAfterTheFirstFrame) {
    data().user_id = 4711;
    BillingControllerCustom* b = Button(BillingProductId::diamond1, true);
    // Making the button does not take the id; that happens within the next two frames.
    EXPECT_EQ(BillingController::UserId, 0);
    eng().Step(0.0f);
    eng().Step(0.0f);
    EXPECT_EQ(BillingController::UserId, 4711);
    EXPECT_FALSE(b->lateUpdate);
    // The static id is already taken, so a player id that changes later does not reach it.
    data().user_id = 5;
    eng().Step(0.0f);
    EXPECT_EQ(BillingController::UserId, 4711);
}

}  // namespace
}  // namespace purchasetest
