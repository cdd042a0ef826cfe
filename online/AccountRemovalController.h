#pragma once
// Account removal: the server is asked to remove the account and the device's local data is
// wiped. The pending flag is written before the request, so a removal whose answer never arrived
// is carried out at the next start.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class AccountRemovalController : public engine::Behaviour {
    ENGINE_COMPONENT(AccountRemovalController)
public:
    static inline const std::string ApplyFlagKey = "lS1Xf0qt0xMXxBKs";
    // The local wipe has been carried out in this run.
    static inline bool Removed = false;
    ENGINE_STATIC_RESET_MEMBER([] { Removed = false; });

    // A removal was requested and not yet carried out. Setting it writes the settings store at once.
    static bool ApplyFlag();
    static void ApplyFlag(bool value);

    // Deletes every settings-store key, resets the user database to the shipped one and the
    // analytics data, then reloads the save state from the reset database, so the old record
    // (device id included) is not written back by the next save.
    static void DeleteAllData();
};
