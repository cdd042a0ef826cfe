#pragma once
// The run-long objects that the start scene sets up: the two database managers and their access
// components, the main manager with its display filter and the dogs' atlases, the save state, the
// web client's host, the ad owner and the loading overlay, the video-ad offer, the
// local-notification scheduler and the analytics and install-tracking starters, referencing one another. The first scene of a run builds them; the storage tests build the same.
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "foundation/net/JsonManager.h"
#include "services/ads/AdmobManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/MatInit.h"
#include "services/notify/LocalNotification.h"
#include "storage/DBManager.h"
#include "storage/ORMAccess.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"

namespace scenes {

struct RunObjectsOptions {
    bool withSave = true;  // add the save state (its creation loads the record)
    bool catFlag = true;   // the main manager's pets switch
    // false: the main manager's object stays inactive, so none of its moments run; it only holds
    // the scene values the others read.
    bool startMainManager = true;
    std::string userAsset = "db/UserDB";
    std::string masterAsset = "db/MasterDB";
};

struct RunObjects {
    engine::Ref<DBManager> userDb;
    engine::Ref<DBManager> masterDb;
    engine::Ref<ORMAccess> orm;
    engine::Ref<ORMAccessMst> mst;
    engine::Ref<MainManager> main;
    engine::Ref<SaveData> save;
    engine::Ref<Brightvale::Runtime::Web::Json::JsonManager> json;
    engine::Ref<AdmobManager> ads;
    engine::Ref<Rookwell::LocalNotification::LocalNotificationController> notifications;
    engine::Ref<Brivo::Android::Analytics::AnalyticsManager> analytics;
    engine::Ref<FirebaseManager> firebase;
    engine::Ref<MatInit> mat;
};

// Builds them inside one build scope, so their creation moments run after every reference is set,
// in creation order.
RunObjects BuildRunObjects(const RunObjectsOptions& options = {});

}  // namespace scenes
