#pragma once
// The run-long hub of the app: start-up, play time, lives, the display filter, pause, resume and
// quit, the log-in record; also music and sounds, language, notices, ads and purchases. The class
// is shared by those concerns: each lives in a MainManager_<concern>.cpp of its subsystem's folder.
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "engine/media/audio.h"
#include "engine/sdk/ads.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/net/JsonOperation.h"
#include "foundation/net/Post.h"
#include "services/ads/AdSetting.h"
#include "services/ads/BannerAdCheck.h"
#include "services/purchase/IPurchaseListener.h"
#include "storage/ORMAccess.h"

class CatAtlasList;
class MessageWindow;
class TouchMessage;

class MainManager : public engine::Behaviour, public BV::Purchase::IPurchaseListener {
    ENGINE_COMPONENT(MainManager)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;
    using RequestCallback = Brightvale::Runtime::Web::Json::Callback;

    // ---- Statics ----
    // The single instance of the run.
    static inline engine::Ref<MainManager> instance;
    // Adapters the ad SDK reported; 999 once the fallback fired. Written from the SDK's thread.
    static inline std::atomic<int> AdmobInitializedCount{0};
    static inline const engine::detail::StaticResetRegistrar resetStatics_{[] {
        instance = nullptr;
        AdmobInitializedCount = 0;
    }};
    static bool IsAdmobInitialized() { return AdmobInitializedCount.load() > 2; }

    // ---- Scene values and state ----
    // The pet features are switched on; a scene may switch them off.
    bool catFlag = true;
    engine::Ref<CatAtlasList> catAtlasList;
    engine::Ref<engine::GameObject> tapJoyMessageObject;
    engine::Ref<MessageWindow> tapJoyMessageWindow;
    engine::Ref<engine::ui::Label> tapJoyMessageWindowTitle;
    // The app is quitting through ApplicationQuit.
    bool appEnd = false;
    // The time away has been applied in this run; from then on every log-in record stores the
    // logout time.
    bool initChancePoint = false;
    // Running play time in seconds, following the frame clock.
    double playTimeTotal = 0;
    static inline const std::string loadUserStatusOrvel12Key = "LoadUserStatusOrvel12Key";
    bool save = false;
    bool overwrite = false;
    std::string backButtonNeutralUrl;
    // Whole seconds of real time since the app started, taken at the log-in and at every resume.
    int startTime = 0;

    // ---- Lifecycle ----
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool pause) override;
    // The app ends without the in-game quit (the window closed, the process told to stop): the
    // session's times and timers are stored; the log-in record and the upload would not arrive.
    void OnAppQuit() override;

    // ---- Start-up, play time, pause, resume, quit ----
    // Registers this copy as the instance; false (and its scene object removed) for a later copy.
    bool InitInstance();
    // The pause handler, for a scene binding.
    void ApplicationPause(bool pause);
    // The orderly way out: the log-in record and the user status are sent, then the app quits;
    // nothing waits for their answers.
    void ApplicationQuit();
    // Bound to the title screen's exit window.
    void Finish() { ApplicationQuit(); }
    // The back-key dialog's neutral button: opens backButtonNeutralUrl (a scene value).
    void AndroidBackButtonNeutral();
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("AndroidBackButtonNeutral", &MainManager::AndroidBackButtonNeutral);
        t.Add("InformationDialogPositive", &MainManager::InformationDialogPositive);
        t.Add("InformationDialogVersionUp", &MainManager::InformationDialogVersionUp);
        t.Add("InformationDialogNegative", &MainManager::InformationDialogNegative);
        t.Add("InformationDialogNeutral", &MainManager::InformationDialogNeutral);
        t.Add("CheckNewsLater", &MainManager::CheckNewsLater);
        t.Add("OpenTwitter", &MainManager::OpenTwitter);
        t.Add("FinishTapJoyMessage", &MainManager::FinishTapJoyMessage);
        t.Add("InitData", &MainManager::InitData);
    }
    void InitFirstLogin();
    // The play lock's unlock timer runs down while it is started (above 0), over the frames and over
    // the seconds away, and stops at 0.
    void InitStagePlayLockTimer(float awaySeconds);
    void UpdateStagePlayLockTimer();
    void InitPlayTime();
    void UpdatePlayTime();
    void InitUserLogin();
    // Adds the real time since the log-in (or resume) to the record, writes the timers, saves, and
    // posts "/history/insertUserLogin".
    void SaveUserLogin();
    // SaveUserLogin's local half: the session's play time, log-out time and pet timers stored.
    void SaveSession(int session);
    void SaveUserLoginSuccess(Request* request) { (void)request; }
    void SaveUserLoginFailure(Request* request) { (void)request; }
    // Whole seconds of real time since the app started (pauses included).
    static int RealSecondsSinceStartup();

    // ---- Lives and time away ----
    void UpdateChancePoint();
    void InitChancePoint();

    // The sound effects: the index into the effect sources; Max is their count.
    enum class SoundType : int {
        BlockClash = 0,
        Bomb = 1,
        Damage = 2,
        EnemyExplosion = 3,
        FallFinish = 4,
        HeatSound = 5,
        LineRelease = 6,
        Rainbow = 7,
        Star = 8,
        TouchSound = 9,
        BlockSwap = 10,
        SpecialBlockCreate = 11,
        RainbowBlockCreate = 12,
        SpecialMixLine = 13,
        SpecialMixBomb = 14,
        ClearBlock = 15,
        MouseBorn = 16,
        MouseCrush = 17,
        LockCrush = 18,
        HinderCrush = 19,
        TimeBomb = 20,
        TimeCountDown = 21,
        StageClear = 22,
        GameOver = 23,
        GetNewCat = 24,
        GetDiamond = 25,
        BuyItem = 26,
        EatFood = 27,
        StageOpen = 28,
        StageLockOpen = 29,
        TouchToStart = 30,
        Dialog = 31,
        BookFlip = 32,
        GetExp = 33,
        LevelUp = 34,
        UseHammer = 35,
        Stroke = 36,
        RestTouchBonus = 37,
        Max = 38,
    };
    // ---- Music and sound effects. The scene fills both lists, one source per type; an entry may be
    // missing, and every operation checks the index and the entry first.
    enum class BgmType : int { BgmMap = 0, BgmGame = 1, BgmCage = 2 };
    std::vector<engine::Ref<engine::media::AudioSource>> bgmList;
    std::vector<engine::Ref<engine::media::AudioSource>> soundList;
    // The track now selected; none at start.
    engine::Ref<engine::media::AudioSource> bgm;
    // Settings-store keys of the two volumes (0..1, 1 when absent).
    static inline const std::string AllBGMVolumeSaveKey = "AllBGMVolumeSaveKey";
    static inline const std::string AllSEVolumeSaveKey = "AllSEVolumeSaveKey";

    // Start-up: applies both stored volumes and starts the map track.
    void InitBGM();
    // Switches the track; the one already selected keeps playing. Ends a lowered volume either way.
    void SetBGM(BgmType type);
    // Only while the track plays: the stored volume, or a quarter of it behind a stage's result windows.
    void SetNormalVolumeBGM();
    void SetHalfVolumeBGM();
    // Pauses a playing track, or resumes a silent one unless music is muted.
    void PauseBGM(bool pause);
    // The stored volumes; the setters store only and change no source.
    static float BGMVolume();
    static void BGMVolume(float value);
    static float SEVolume();
    static void SEVolume(float value);
    // Store, then set the volume on every present source of the list.
    void SetBGMVolume(float value);
    void SetSEVolume(float value);
    bool CheckSoundExist(int index) const;
    // Plays a sound effect from its start, unless effects are muted; with checkIsPlay, not one that still sounds.
    void PlaySound(SoundType type);
    void PlaySound(SoundType type, bool checkIsPlay);
    // Sets the effect's pitch (it stays set for later plays) and plays it after delay seconds.
    void PlayDelaydSound(SoundType type, float pitch, float delay);
    void StopSound(SoundType type);
    // Stops every effect, also while effects are muted.
    void StopSoundAll();

    // ---- Display filter ----
    // The full-screen touch blocker raised while windows and scenes change; it drops by itself 3 s
    // after the last raise. Without a filter object setting it does nothing.
    engine::Ref<engine::GameObject> displayFillter;
    static constexpr float DisplayFillterTime = 3.0f;
    float displayFillterTimer = 0.0f;
    void DisplayFillter(bool value);
    void UpdateDisplayFillter();

    // ---- Language. Texts and buttons each have their own choice: 0 Japanese, 1 English; a key not yet
    // stored reads as Japanese.
    static inline const std::string settingLanguageKey = "Setting_Language_Key";
    static inline const std::string settingButtonLanguageKey = "Setting_Language_Button_Key";
    static constexpr int languageJapanese = 0;
    static constexpr int languageEnglish = 1;
    // Row 0 the Japanese sprite names, row 1 the English ones, one column per picture.
    using SpriteTable = std::array<std::vector<std::string>, 2>;
    SpriteTable spriteTable = TextSpriteTable();
    SpriteTable spriteButtonTable = ButtonSpriteTable();
    static SpriteTable TextSpriteTable();
    static SpriteTable ButtonSpriteTable();

    // The language test: false asks for texts, true for button labels and pictures.
    static bool Japanese(bool buttonCheckFlag);
    // The pet features are on; false before the run's main manager stands.
    static bool PetsOn() {
        const MainManager* main = instance.get();
        return main && main->catFlag;
    }
    bool GetLanguageIsJapanese(bool buttonCheckFlag) const { return Japanese(buttonCheckFlag); }
    // Stores the default of each language key not yet stored: Japanese on a Japanese device.
    static void InitPrefs();
    // The translations use the tables of the instance, or the built-in ones when there is none.
    static void AllSpriteTranslationInit();
    static void AllSpriteTranslationJapanese(bool buttonFlag);
    static void AllSpriteTranslationEnglish(bool buttonFlag);
    // Translates every sprite widget in memory, inactive ones and prefab originals included.
    static void CheckAndChangeSpriteTable(int language, bool buttonFlag);
    static void ChangeSprite(const std::vector<engine::ui::Sprite*>& sprites, const SpriteTable& table, int language);
    static std::string GetFacebookButtonLabel();
    static std::string GetTweetButtonLabel();

    // ---- Owned dogs and furniture (economy/, with the item grants) ----
    // A new Waiting row of that kind and number, numbered after the rows it already has, and its
    // report to the game server; nothing for a number out of range.
    void GetCatGift(ORMAccess::CategoryType category, int itemNo, int scale);
    // The identity number the next row of that kind and number gets; 0 out of range.
    int GetIdentityNo(ORMAccess::CategoryType category, int itemNo);

    // ---- Server notices. The server's notices of one display type at a time: the first that applies
    // is shown in the one notice window with up to two buttons. Each type is asked once per run.
    enum class IncentiveParamsType : int {
        TitleRate = 0,
        StageStartRate = 1,
        StageResultRate = 2,
        TitleVerCheck = 3,
        TitleNews = 4,
        Max = 5,
    };
    // Reply of "/user/loadIncentiveFlgResource", notices in the server's order.
    struct IncentiveFlag {
        struct Attribute {
            int id = 0;
            int activeFlg = 0;  // 1: active
            std::string startDatetime;
            std::string endDatetime;
            int dispType = 0;
            // Types 3 and 4: applies above this app's version; others: below the stages with stars.
            int intervalType = 0;
            int intervalVolume = 0;  // >= 1: only at log-ins whose count is a multiple of it
            int stateCode = 0;
            int textCode = 0;       // 1: no NG button; 2: no OK button
            int isOneTimeOnly = 0;  // -1: one-time notice
            int incentiveType = 0;  // reward on OK: 1 continue tickets, 2 hammers, 3 lives, 21 diamonds
            int incentiveVolume = 0;
            std::string title;
            std::string message;
            std::string textOk;
            std::string textNg;
            std::string imageName;
            std::string url;
            ENGINE_JSON_FIELDS(id, activeFlg, startDatetime, endDatetime, dispType, intervalType, intervalVolume,
                               stateCode, textCode, isOneTimeOnly, incentiveType, incentiveVolume, title, message,
                               textOk, textNg, imageName, url)
        };
        std::vector<std::optional<Attribute>> incentive_list;  // a null entry is skipped
        ENGINE_JSON_FIELDS(incentive_list)
    };
    // This app's version number, which the notices of types 3 and 4 compare with.
    static constexpr int AppVersion = Brightvale::Runtime::Web::Json::Post::AppVerCode;
    static inline const std::string NewsLaterDayKey = "NewsLaterDayKey";
    static constexpr int NewsLaterDayDefault = 3;
    static constexpr int InformationNewsBackgroundHeight = 295;
    // The reply handled last; none before the first.
    std::optional<IncentiveFlag> incentiveFlag;
    std::array<bool, static_cast<std::size_t>(IncentiveParamsType::Max)> incentiveMessageEndFlags{};
    int incentiveDispType = 0;
    int attributeIndex = -1;  // the notice on show
    float dialogOpenTimer = 0.0f;
    // The notice window's parts, set in the scene.
    engine::Ref<MessageWindow> informationDialog;
    engine::Ref<engine::ui::Label> informationDialogTitle;
    engine::Ref<engine::GameObject> informationDialogPositiveObject;
    engine::Ref<engine::GameObject> informationDialogNegativeObject;
    engine::Ref<engine::ui::Label> informationDialogPositiveLabel;
    engine::Ref<engine::ui::Label> informationDialogNegativeLabel;
    // The OK button's two click actions: the ordinary one and the version check's.
    engine::Ref<TouchMessage> positiveMessage;
    engine::Ref<TouchMessage> positiveMessageVerCheck;
    engine::Ref<engine::GameObject> informationCheckObject;
    engine::Ref<engine::ui::Sprite> informationCheckSprite;
    engine::Ref<engine::ui::Label> informationCheckLabel;
    engine::Ref<engine::ui::Sprite> informationBackground;
    // As placed in the scene.
    engine::Vector3 positivePos{};
    engine::Vector3 negativePos{};
    int informationBackgroundHeight = 0;
    bool newsLater = false;  // the news window's box is ticked

    // While above 0 the news is not shown; the log-in bonus lowers it once a day.
    static int NewsLaterDay();
    static void NewsLaterDay(int value);
    void InitInformationDailog();
    void OpenInformationDialog(int dispType);
    void LoadIncentiveFlagSuccess(Request* request);
    // The notice chain's step on a reply (none: a reply that did not read).
    void ApplyIncentiveFlag(const IncentiveFlag* reply);
    void LoadIncentiveFlagFailure(Request* request);
    // The chain step: asks for type 4 (verCheck) or 0 (newsCheck) and answers false; true for neither.
    bool CheckLatestVersion(bool verCheck, bool newsCheck);
    void UpdateInformationDialog();
    void InformationDialogPositive();
    // The version notice's OK: the ordinary answer, then this app's store page, unless the notice
    // named a web page of its own.
    void InformationDialogVersionUp();
    // This app's page in the store.
    static std::string StorePageUrl();
    void InformationDialogNegative();
    void InformationDialogNeutral() {}
    void CheckNewsLater();
    void SetNewsLater(int dispType);
    void OpenTwitter() {}
    // The notice at attributeIndex of the last reply, or none.
    const IncentiveFlag::Attribute* CurrentIncentive() const;
    void ShowInformationDialog(const IncentiveFlag::Attribute& notice, int index);
    // The notice window with the save state's own words that the stored record cannot be read.
    void ShowRecordUnreadable();

    // ---- User status and the pet and room backup (online/MainManager_UserStatus.cpp,
    // online/MainManager_CatStatus.cpp); the members that take a reply record follow the records.
    // The first download of the server's copy is still pending (the stored key is 0 or missing).
    static bool LoadUserStatusFirst();
    static void LoadUserStatusFirst(bool value);
    // Downloads the user status while its first download is pending, otherwise uploads it.
    void InitUserStatus();
    // Uploads the user status with the given reply handlers, then the pet and room status; nothing
    // at all while the first download is pending.
    // True when the upload was sent: nothing is sent (and no handler runs) while the first download
    // is pending or no web client is there.
    bool SaveUserStatus(RequestCallback success, RequestCallback failure);
    void SaveUserStatus();
    void SaveUserStatusFinish(Request* request);
    void SaveUserStatusFailure(Request* request) { (void)request; }
    void LoadUserStatus();
    // Reply of "/user/loadUserStatusJoin": merges the server's copy.
    void LoadUserStatusSuccess(Request* request);
    void LoadUserStatusFailure(Request* request);
    // Replaces the local progress by the server's copy: the next download overwrites.
    void LoadDataForcing();
    void InitDeleteFlg();
    void OnDeleteFlagReset(Request* request);
    void InitData();
    // One saved dog of the server's copy (identityNo is its state03).
    void LoadCatAsServer(const std::string& name, int strokeNum, int eatNum, int identityNo, int scale, int coupleTime,
                         int skillTime, int skillUnlock, int catNo, int useFlag);
    // One furniture item: useFlagType is the ownership element (-1 not owned, 0 owned, 1 placed).
    void LoadItemAsServer(int itemNo, int useFlagType, ORMAccess::CategoryType categoryType, int x, int y, int f);
    // The sale records of the server's copy.
    void SplitItemAsServer(ORMAccess::CategoryType categoryType, int category, const std::string& text);
    void LoadItemAsServer(ORMAccess::CategoryType categoryType, int category, int itemNo, int identityNo,
                          int useFlagType, int x, int y, int r, int maxTime, int restTime, int state09, int state10);

    // The room's dogs or furniture changed and must be uploaded.
    bool updateUserOuchiInfo = false;
    // The backup of dogs, furniture and sales, then the room snapshot; nothing without a device id.
    void UpdateCatStatus();
    // Appends the furniture and sale pairs to params; allPack is not used.
    void UpdateFurnitureStatus(bool pack, bool allPack, std::vector<std::string>& params);
    void UpdateItemStatus(ORMAccess::CategoryType categoryType, const std::string& url, bool posUpdate, bool pack,
                          std::vector<std::string>& paramsRef, const std::string& postName);
    void UpdateItemStatusSale(ORMAccess::CategoryType categoryType, const std::string& url, bool posUpdate, bool pack,
                              std::vector<std::string>& paramsRef, const std::string& postName);
    // The room snapshot friends see; a failed one is sent again with the next upload.
    void UpdateUserOuchiInfo();
    void UpdateUserOuchiInfoFailure(Request* request);
    // The placed item of a category as the snapshot names it: "-1" when none, with "_x_y" (or
    // "_-9999_-9999" for no place) when posSave.
    std::string SetUseFurnitureData(ORMAccess::CategoryType category, bool posSave);
    void SaveCatStatusFinish(Request* request) { (void)request; }
    void SaveCatStatusFailure(Request* request) { (void)request; }

    // ---- Ads ----
    // Reply of "/user/loadAdStatus": the server's ad flags.
    struct AdList {
        struct Ad {
            int id = 0;
            int appearanceId = 0;
            int percentage = 0;
            int state01 = 0;
            int state02 = 0;
            int state03 = 0;
            int state04 = 0;
            int state05 = 0;
            int state06 = 0;
            std::string string01;
            std::string string02;
            ENGINE_JSON_FIELDS(id, appearanceId, percentage, state01, state02, state03, state04, state05, state06,
                               string01, string02)
        };
        std::vector<Ad> adList;
        ENGINE_JSON_FIELDS(adList)
    };
    // None until a reply arrived.
    std::optional<AdList> adList;
    // One interstitial waits for the next frame.
    bool specialAdPlay = false;
    engine::Ref<engine::GameObject> _video;
    engine::Ref<BannerAdCheck> bannerAdCheck;

    // The ad SDK's initialisation callback; runs on the SDK's thread and only counts adapters.
    static void OnAdsInitialized(const engine::sdk::InitializationStatus& status);
    // Ads count as ready 5 s after creation, whatever the SDK reported.
    static void ForceAdsReadyAfterDelay();
    static constexpr double ForceAdsReadyDelay = 5.0;
    void InitAdvertisement();
    void LoadAdvertisementFlagSuccess(Request* request);
    void LoadAdvertisementFlagFailure(Request* request) { (void)request; }
    // The first flag with that id, or none.
    std::optional<AdList::Ad> GetAdFlag(int id) const;
    void PlaySpecialAd(Brivo::AdSetting setting);
    void PlaySpecialAd(int index);
    void UpdateSpecialAd();
    void UpdateVideoAdsManager();
    void SetVideoRiward();
    void SetBannerAdCheck();
    void SetIOSBanner(bool active);
    // The offer wall's diamonds message (nothing opens it) and its close button.
    void OpenTapJoyMessage(int tapPoints);
    void FinishTapJoyMessage();

    // ---- Purchases ----
    std::function<void()> purchaseAction;
    // The success action of the purchase in progress: it runs once, after the grant is stored,
    // and is dropped when the purchase is refused, fails or is cancelled.
    std::function<void()> buySuccessAction;
    std::optional<BV::Purchase::ProductJson> productJson;
    std::string productIdWork;
    // The success action and caller's addition held for the retry.
    std::function<void()> buySuccessActionWork;
    std::string productExtraWork;
    // The diamond rows were asked for once for a purchase delivered before them.
    bool diamondRowsAsked = false;
    // The product of the purchase this run started, until it ends; empty otherwise.
    std::string purchaseProductId;
    // What a caller adds to a purchase's grant (a sale's bundle), stored with the started purchase
    // and applied inside the grant's save scope, also when the delivery comes after a restart.
    // Set by the subsystem that adds something; false when its part cannot be granted.
    static inline std::function<bool(const std::string& productId, const std::string& extra)> purchaseExtraGrant;
    ENGINE_STATIC_RESET_MEMBER([] { purchaseExtraGrant = nullptr; });
    // Sets up the store with the device id; with an empty device id it does nothing. The action
    // runs once the product list has arrived.
    void InitPurchase(std::function<void()> action);
    // Starts the purchase of a store product; `init` fetches a missing product list first.
    // `extra` is stored with the started purchase for purchaseExtraGrant; `owner`, when given,
    // is the object whose removal drops the success action.
    void Purchase(const std::string& productId, bool init, std::function<void()> buySuccessAction,
                  const std::string& extra = "", engine::Object* owner = nullptr);
    // The retry once the product list has arrived.
    void Purchase();
    void SetBuySuccessAction(std::function<void()> action) { buySuccessAction = std::move(action); }
    void OnInitializeSeccess(const BV::Purchase::ProductJson& json) override;
    void OnInitializeFailed(const std::string& error) override { (void)error; }
    bool OnPurchaseSeccess(const BV::Purchase::PurchaseJson& purchaseJson) override;
    // Ends the purchase this run started; the store's own screens told the player.
    void OnPurchaseFailed(const std::string& error) override;
    void OnRegisterPurchaseDeferred(const engine::sdk::Product& product) override { (void)product; }
    void OnRestoreTransactionsSuccess(bool result) override { (void)result; }
    void OnRestoreTransactionsFailed(const std::string& error) override { (void)error; }
    // ---- Grants (inside the purchase's save scope, which commits them) ----
    // A diamond-shop product: its diamonds, one more purchase, its yen price as revenue.
    bool BuyCheckDiamond(const std::string& productId, int& revenue);
    void BuySuccessLifePoint();
    void BuySuccessStageUnlock();
    void BuySccessContinueTicket();
    void BuySccessEventContinueTicket();
    void BuySuccessItemPack();
    void BuySuccessCat(int catNo);

    // Reply of "/user/updateUserStatus".
    struct UserStatus {
        int user_id = 0;
        std::string deviceId;  // issued by the server
        std::string user_name;
        std::string user_state01;
        std::string user_state02;
        std::string user_state03;
        std::string user_state04;
        std::string user_state05;
        int user_state09 = 0;  // badge count
        std::string resistered_id;
        int delete_flg = 0;  // 1: replace the local progress by the server copy
        int isFirst = 0;     // 1: the server has just created this user
        int isSpAd = 0;
        bool status = false;
        bool eof = false;
        ENGINE_JSON_FIELDS(user_id, deviceId, user_name, user_state01, user_state02, user_state03, user_state04,
                           user_state05, user_state09, resistered_id, delete_flg, isFirst, isSpAd, status, eof)
    };

    // Reply of "/user/loadUserStatusJoin".
    struct UserStatusItems {
        // One saved dog: its row's state01 .. state07, breed and use flag.
        struct CatState {
            std::string name;
            int st01 = 0;
            int st02 = 0;
            int st03 = 0;
            int st04 = 0;
            int st05 = 0;
            int st06 = 0;
            int st07 = 0;
            int no = 0;
            int useFlag = 0;
            ENGINE_JSON_FIELDS(name, st01, st02, st03, st04, st05, st06, st07, no, useFlag)
        };

        std::string userAchieve;
        std::string userItems;
        std::string userEvent;
        std::string userDifficult;
        bool status = false;
        std::vector<CatState> userCats;
        std::vector<int> h1Array, b1Array, t1Array, f1Array, fd1Array, wd1Array, m1Array, d1Array;
        int h1x = 0, h1y = 0, h1f = 0;
        int b1x = 0, b1y = 0, b1f = 0;
        int t1x = 0, t1y = 0, t1f = 0;
        int m1x = 0, m1y = 0, m1f = 0;
        int d1x = 0, d1y = 0, d1f = 0;
        std::string sale;
        bool eof = false;
        ENGINE_JSON_FIELDS(userAchieve, userItems, userEvent, userDifficult, status, userCats, h1Array, b1Array,
                           t1Array, f1Array, fd1Array, wd1Array, m1Array, d1Array, h1x, h1y, h1f, b1x, b1y, b1f, t1x,
                           t1y, t1f, m1x, m1y, m1f, d1x, d1y, d1f, sale, eof)
    };

    // Stores the ids and the name of an upload reply and makes its device id the run's.
    void SaveUserData(const UserStatus& status);
    // The upload reply's steps (none: a reply that did not read).
    void ApplyUserStatus(const UserStatus* reply);
    // The download reply's steps (none: a reply that did not read).
    void ApplyUserStatusItems(const UserStatusItems* items);
    // The merge of a read copy as one stored action; false (nothing merged) when it was not stored.
    bool MergeUserStatus(const UserStatusItems& items);
};
