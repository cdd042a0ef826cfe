#pragma once
// The reply records of the older client's share logs ("/twitter/tweet", "/line/sendMessage").
#include "engine/json/record.h"

namespace Brivo {

struct CommonJsonObject {
    bool status = false;
    bool eof = false;
    ENGINE_JSON_FIELDS(status, eof)
};

struct UtilityJsonObject : CommonJsonObject {
    int count = 0;
    bool result = false;
    ENGINE_JSON_FIELDS_WITH_BASE(CommonJsonObject, count, result)
};

}  // namespace Brivo
