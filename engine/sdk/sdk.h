#pragma once
// The SDK stand-ins, one per-engine service each.
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/install_tracking.h"
#include "engine/sdk/notifications.h"
#include "engine/sdk/purchasing.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/sdk/sharing.h"
#include "engine/sdk/url_opener.h"
#include "engine/sdk/url_policy.h"
