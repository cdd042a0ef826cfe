#pragma once
// The install referrer's registration with the game server, once per install.
#include <string>

namespace BV {

class InstallReferrer {
public:
    // Asks the store for the referrer and registers it under the device id; comes with the
    // install tracking.
    static void Initialize(const std::string& generate_id) { (void)generate_id; }
};

}  // namespace BV
