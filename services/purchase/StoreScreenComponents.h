#pragma once
// Components of the purchase screens that carry no behaviour of their own: the store's event
// listener of the older flow, with the dialog and shop it would speak to, and the older purchase
// manager's script.
#include "engine/core/engine.h"

class DiamondShop;
class MessageWindow;

class StoreKitEventListenerCustomized : public engine::Behaviour {
    ENGINE_COMPONENT(StoreKitEventListenerCustomized)
public:
    engine::Ref<MessageWindow> purchaseMsgDialog;
    engine::Ref<DiamondShop> shopDialog;
};

class InAppPurchaseManagerScript : public engine::Behaviour {
    ENGINE_COMPONENT(InAppPurchaseManagerScript)
};
