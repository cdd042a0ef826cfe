#pragma once
// The device-change screen: a takeover code on the old device, the change on the new one.
#include <string>

#include "engine/core/engine.h"
#include "engine/json/record.h"

class DeviceChangeCode : public engine::Behaviour {
    ENGINE_COMPONENT(DeviceChangeCode)
public:
    // Reply of "/device/loadChangeCode".
    struct ChangeCode {
        std::string newDeviceChangeCode;  // the takeover code
        std::string expirationDatetime;   // shown as it comes
        bool eof = false;
        ENGINE_JSON_FIELDS(newDeviceChangeCode, expirationDatetime, eof)
    };

    // Reply of "/device/executeDeviceChange".
    struct IsComplete {
        bool isComplete = false;
        int errorCode = 0;  // 0 or less: no error; 2: the code expired; other values: invalid
        bool eof = false;
        ENGINE_JSON_FIELDS(isComplete, errorCode, eof)
    };
};
