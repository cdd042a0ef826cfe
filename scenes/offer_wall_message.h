#pragma once
// The main manager's offer-wall message: "You got Diamond!" with the diamonds the wall granted,
// and an OK button that closes it.
#include "app/MainManager.h"

namespace scenes {

// Builds the message under the main manager's object, hidden, and sets its three fields.
void BuildOfferWallMessage(MainManager& main);

}  // namespace scenes
