/*
 * Creates the objects that last for a whole run and joins them by reference before any of them
 * starts working. BuildRunObjects makes them one after another inside a build scope, sets their
 * fields, and returns handles to them. The order of creation matters, because it is also the order
 * in which they start: databases first, then the access components, the main manager, ads, save
 * state and reporting. Helpers from other scene files fill in the main manager's sounds, atlases,
 * dialogs and video ads along the way.
 */
#include "scenes/run_objects.h"

#include "scenes/cat_atlases.h"
#include "scenes/information_dialog.h"
#include "scenes/offer_wall_message.h"
#include "scenes/sound_lists.h"
#include "scenes/ui_parts.h"
#include "scenes/video_ads.h"

#include "engine/core/scene.h"
#include "engine/sdk/sdk_settings.h"
#include "foundation/core/DontDestroySceneObject.h"
#include "foundation/ui/LoadingManager.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/BannerAdCheck.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/MatInit.h"
#include "services/notify/LocalNotification.h"
#include "storage/DBManagerBasic.h"
#include "storage/DBManagerBasicMst.h"

namespace scenes {
namespace {

// The overlay that covers a wait on something outside the app (an ad opening): a dim cover over
// every screen that also takes the touches; down until opened.
void BuildLoadingOverlay() {
    // Depth 90 is meant to lie over the screens' own panels, so a new panel that must stay under
    // the overlay needs a lower depth.
    engine::ui::Panel* root = parts::MakeRoot("LoadingManager", 90);
    root->gameObject()->AddComponent<Brivo::DontDestroySceneObject>();
    auto* manager = root->gameObject()->AddComponent<LoadingManager>();
    engine::ui::Sprite* cover = parts::MakeSprite(root->gameObject(), "Loading", "fillter", 1200, 1200, 0);
    cover->SetColor(engine::Color(0, 0, 0, 0.4f));
    // The collider has the sprite's size, so touches are caught wherever the dimming is drawn.
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(1200, 1200, 0);
    // Only the cover is switched off. The manager sits on the root, which stays active and can
    // raise the cover through loadingObj.
    cover->gameObject()->SetActive(false);
    manager->loadingObj = cover->gameObject();
}

}  // namespace

// With withSave off, the save handle in the result stays unset, so callers using that option must
// not read it.
RunObjects BuildRunObjects(const RunObjectsOptions& options) {
    RunObjects r;
    // Lives until the function returns. That is why fields may be set after AddComponent below:
    // databaseFile, for example, is in place before the manager's creation moment runs.
    engine::BuildScope scope;

    auto* userObject = engine::GameObject::Create("DBManager");
    r.userDb = userObject->AddComponent<DBManager>();
    r.userDb->databaseFile = options.userAsset;
    userObject->AddComponent<DBManagerBasic>();

    auto* masterObject = engine::GameObject::Create("DBManagerMst");
    r.masterDb = masterObject->AddComponent<DBManager>();
    r.masterDb->databaseFile = options.masterAsset;
    // Given to the master database only; the user database keeps the component's default.
    r.masterDb->rebuildWhenDamaged = true;
    masterObject->AddComponent<DBManagerBasicMst>();

    r.orm = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
    // The two access components must not be crossed: orm works on the user database, mst on the
    // master one.
    r.orm->dbManager = r.userDb;

    r.mst = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
    r.mst->database = options.masterAsset;
    r.mst->dbManager = r.masterDb;

    r.json = engine::GameObject::Create("JsonManager")->AddComponent<Brightvale::Runtime::Web::Json::JsonManager>();

    r.notifications = engine::GameObject::Create("LocalNotificationController")
                          ->AddComponent<Rookwell::LocalNotification::LocalNotificationController>();

    auto* mainObject = engine::GameObject::Create("MainManager");
    // Done before components are added, so the ones put on this object later, BannerAdCheck
    // included, are held back as well.
    if (!options.startMainManager) mainObject->SetActive(false);
    mainObject->AddComponent<Brivo::DontDestroySceneObject>();
    r.main = mainObject->AddComponent<MainManager>();
    r.main->catFlag = options.catFlag;
    // The full-screen touch blocker, down until a window or a scene change raises it.
    auto* filter = engine::GameObject::Create("DisplayFillter", mainObject);
    filter->SetActive(false);
    r.main->displayFillter = filter;
    FillSoundLists(*r.main);
    AttachCatAtlasList(*r.main);
    BuildInformationDialog(*r.main);
    r.main->bannerAdCheck = mainObject->AddComponent<BannerAdCheck>();
    BuildVideoAds(*r.main);
    BuildOfferWallMessage(*r.main);

    auto* adObject = engine::GameObject::Create("AdmobManager");
    adObject->AddComponent<Brivo::DontDestroySceneObject>();
    r.ads = adObject->AddComponent<AdmobManager>();
    BuildLoadingOverlay();

    if (options.withSave) {
        auto* saveObject = engine::GameObject::Create("SaveData");
        saveObject->AddComponent<Brivo::DontDestroySceneObject>();
        // Created after both databases and their access components, since its creation moment
        // loads the record through them.
        r.save = saveObject->AddComponent<SaveData>();
        r.save->mainManager = r.main;
        r.save->oRMAccess = r.orm;
        r.save->oRMAccessMst = r.mst;
    }

    // The reporting channels, after the save state so the analytics start finds its device id.
    auto* analyticsObject = engine::GameObject::Create("AnalyticsManager");
    analyticsObject->AddComponent<Brivo::DontDestroySceneObject>();
    r.analytics = analyticsObject->AddComponent<Brivo::Android::Analytics::AnalyticsManager>();
    auto* firebaseObject = engine::GameObject::Create("FirebaseManager");
    firebaseObject->AddComponent<Brivo::DontDestroySceneObject>();
    r.firebase = firebaseObject->AddComponent<FirebaseManager>();
    auto* matObject = engine::GameObject::Create("MatInit");
    matObject->AddComponent<Brivo::DontDestroySceneObject>();
    r.mat = matObject->AddComponent<MatInit>();
    const auto& sdk = engine::sdk::SdkSettings::Current();
    // Copied while the build scope is still open, so MatInit has both values before its creation
    // moment.
    r.mat->advertiserId = sdk.trackingAdvertiserId;
    r.mat->conversionKey = sdk.trackingConversionKey;
    return r;
}

}  // namespace scenes
