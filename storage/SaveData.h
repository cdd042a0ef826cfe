#pragma once
// The save state of the run: the player's record, the player's dogs, the master lists read once at
// start, and the breeding, skill cool-down and sale timers. It moves the record to and from the
// user database (one transaction per save) and is reached by every subsystem through `instance`.
//
// This class is shared: its pet methods belong to the pets, its sale methods to the economy, its
// level methods to the player level; they live in SaveData_<concern>.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/Mst_Sale.h"
#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "storage/Mst_Cat.h"
#include "storage/Mst_Level.h"
#include "storage/Mst_Mix.h"
#include "storage/Mst_Skill.h"
#include "storage/Mst_Stage_Coin.h"
#include "storage/ORMAccess.h"
#include "storage/Tbl_Score.h"
#include "storage/Tbl_User_Item.h"

// Only held by handle here: their headers are for the files that call them.
class MainManager;
class ORMAccessMst;

class SaveData : public engine::Behaviour {
    ENGINE_COMPONENT(SaveData)
public:
    // Tbl_Data_Int.Id of each integer row of the record.
    enum class tbl_data_int_index : int {
        user_id = 0,
        loginTotal = 1,
        chancePoint = 2,
        continuePoint = 3,
        endressScore = 4,
        hammerPoint = 5,
        rainbowPoint = 6,
        continueLoginTotal = 7,
        totalLoginDay = 8,
        muteFlag = 9,
        notificationFlag = 10,
        addchance = 11,
        diamondPoint = 12,
        slowPoint = 13,
        bombPoint = 14,
        crossPoint = 15,
        catCapacityCurrent = 16,
        level = 17,
        playLockStage = 18,
        playLockTimer = 19,
        incentiveParam = 20,
        facebookFirstLogin = 21,
        continueLoginTotalCat = 22,
        totalLoginDayCat = 23,
        strokeAchieveId = 24,
        eatAchieveId = 25,
        loginDayAchieveId = 26,
        catNumAchieveId = 27,
        stageNumAchieveId = 28,
        stageClearAchieveId = 29,
        stageGameOverAchieveId = 30,
        itemUseAchieveId = 31,
        levelAchieveId = 32,
        playTimeAchieveId = 33,
        stageClearTotal = 34,
        stageGameOverTotal = 35,
        itemUseTotal = 36,
        babyCatCapacityCurrent = 37,
        tapJoyPoints = 38,
        eventId = 39,
        itemPack = 40,
        eventContinueTicket = 41,
        eventScore = 42,
        muteSEFlag = 43,
        weeklyEventScore = 44,
        weeklyEventId = 45,
        badgeNum = 46,
        badgeAchieveId = 47,
        newUser = 48,
        loveAchieveId = 49,
        strokeNum = 50,
        babyNotificationFlag = 51,
        pushNotificationFlag = 52,
        friendStrokeGetNum = 53,
        adUser = 54,
        videoAdsDaily = 55,
        movePlus = 56,
        facebookInviteNum = 57,
        coinNum = 58,
        shuffleNum = 59,
        unlockStroke = 60,
        blockSprite = 61,
        videoAdsHeartNum = 62,
        isPurchase = 63,
        total = 64,
    };
    // Tbl_Data_Str.Id of each text row of the record.
    enum class tbl_data_str_index : int {
        deviceId = 0,
        userName = 1,
        playTime = 2,
        addChanceTimer = 3,
        logoutTime = 4,
        resisteredId = 5,
        StarterTimer = 6,
        incentiveParam = 7,
        total = 8,
    };
    // How a band of locked stages was opened.
    enum class PlayUnlockType : int { Time = 1, Star = 2, Ticket = 3, Diamond = 4, Facebook = 5, Stroke = 6 };

    // The player's persistent record: every counter that is not a pet, furniture, sale or stage row.
    struct Data {
        int user_id = 0;
        std::optional<std::string> deviceId;  // issued by the game server; absent until then
        std::optional<std::string> userName = std::string();
        std::vector<int> stageStars;  // normal mode, index = stage - 1; from the Tbl_Stage rows
        double playTime = 0;          // seconds
        int loginTotal = 0;
        int chancePoint = 5;  // lives
        float addChanceTimer = 0;
        std::int64_t logoutTime = 0;  // ticks of the last save
        int continuePoint = 0;
        int endressScore = 0;
        int hammerPoint = 0;
        int rainbowPoint = 0;
        int continueLoginTotal = 0;
        int totalLoginDay = 0;
        bool muteFlag = false;
        bool notificationFlag = false;  // true while the lives-full notification is switched off
        int addChance = 0;
        int diamondPoint = 0;
        int slowPoint = 0;
        int bombPoint = 0;
        int crossPoint = 0;
        int catCapacityCurrent = 1;
        int level = 1;
        int playLockStage = 35;
        float playLockTimer = -1;
        std::optional<std::string> resisteredId;
        std::optional<std::string> incentiveParam = std::string("0");
        int facebookFirstLogin = 0;
        int continueLoginTotalCat = 0;
        int totalLoginDayCat = 0;
        int strokeAchieveId = 0;
        int eatAchieveId = 0;
        int loginDayAchieveId = 0;
        int catNumAchieveId = 0;
        int stageNumAchieveId = 0;
        int stageClearAchieveId = 0;
        int stageGameOverAchieveId = 0;
        int itemUseAchieveId = 0;
        int levelAchieveId = 0;
        int playTimeAchieveId = 0;
        int stageClearTotal = 0;
        int stageGameOverTotal = 0;
        int itemUseTotal = 0;
        int babyCatCapacityCurrent = 5;
        int tapJoyPoints = 0;
        int eventId = 0;
        int itemPack = -1;
        int eventContinueTicket = 0;
        int eventScore = 0;
        bool muteSEFlag = false;
        int weeklyEventScore = 0;
        int weeklyEventId = 0;
        int badgeNum = 0;
        int badgeAchieveId = 0;
        int newUser = 1;
        int loveAchieveId = 0;
        int strokeNum = 0;
        bool babyNotificationFlag = true;
        bool pushNotificationFlag = true;
        int friendStrokeGetNum = 0;
        int adUser = 0;
        int videoAdsDaily = 0;
        int movePlus = 0;
        int facebookInviteNum = 0;
        int coinNum = 0;
        int shuffleNum = 0;
        int unlockStroke = 0;
        int blockSprite = 0;
        int videoAdsHeartNum = 0;
        int isPurchase = 0;
        float StarterTimer = 0;  // seconds left of the first-purchase sale

        friend bool operator==(const Data&, const Data&) = default;
    };

    // Stars of the other stage families, index = stage - 1.
    struct StageStarsData {
        std::vector<int> difficult;
        std::vector<int> eventStage1;
        std::vector<int> eventStage2;
        std::vector<int> eventStage3;
        std::vector<int> eventStage4;
        std::vector<int> eventStage5;
        std::vector<int> saturday_sunday;
        std::vector<int> monday;
        std::vector<int> tuesday;
        std::vector<int> wednesday;
        std::vector<int> thursday;
        std::vector<int> friday;

        friend bool operator==(const StageStarsData&, const StageStarsData&) = default;
    };

    // One running breeding.
    struct CouplingCat {
        int catNo = 0;  // breed
        int identityNo = 0;
        float restTime = 0;  // seconds left
    };
    // One running skill cool-down.
    struct SkillCoolTimeCat {
        int catNo = 0;
        int identityNo = 0;
        float restTime = 0;
    };
    // The countdown of one timed sale, mirrored into its sale history rows.
    struct SaleRestTime {
        int id = 0;          // the sale
        int identityNo = 0;  // repetition number of a repeating sale; 0 for a one-time sale
        float restTime = 0;  // seconds left; -1 once ended

        // Writes the countdown to the sale rows; true when the entry is finished with (ended or bought).
        bool SaveSaleRestTime(bool buy);
        // At 0 or less: marks the entry ended, writes it and returns true.
        bool CheckTime();
    };
    // The outcomes of one breeding pattern.
    struct Mix {
        struct Born {
            int probability = 0;  // weight
            int born_id = 0;      // breed
            friend bool operator==(const Born&, const Born&) = default;
        };
        std::vector<Born> born;

        Mix() = default;
        // Pairs (weight, breed) from a flat list; a last unpaired value is ignored.
        explicit Mix(const std::vector<int>& pairs);
        // Appends the other's outcomes in their order; nothing for no mix.
        void Add(const Mix* other);
    };

    // Record constants.
    static constexpr int chanceMax = 5;
    static constexpr float addChanceTime = 1800.0f;
    static constexpr int catCapacityMax = 12;
    static constexpr int babyCatCapacityMax = 30;
    static constexpr int CouplingTime = 43200;
    static constexpr int playLockStageStart = 35;
    static constexpr int playLockStageSecond = 60;
    static constexpr int playLockStageSpan = 15;
    static constexpr float playLockStageUnlockStar = 2.4f;
    static constexpr float playLockTime = 86400.0f;
    static constexpr int PlayLockDiamondNum = 10;
    static constexpr float InitLockTime = -1.0f;
    static constexpr int playLockStageSevere = 75;
    static constexpr float playLockStageUnlockStarSevere = 2.4f;
    static constexpr float playLockTimeSevere = 86400.0f;
    static constexpr int FriendStrokeGetNumMax = 3;
    static constexpr int FacebookInviteNumMax = 3;
    static constexpr int NoSumMax = 5;
    static inline const std::string plesentIconActive_key = "plesentIconActive";
    static inline const std::string dialogOkIdListKey = "dialog_ok_id_list_Key";
    static inline const std::string dialogNoIdListKey = "dialog_no_id_list_Key";

    // The single component of the run.
    static inline engine::Ref<SaveData> instance;
    // True when the run starts; cleared by the one load of the run.
    static inline bool initFlag = true;
    // The stored record did not open (a damaged file, kept as it is): nothing is saved this run, and
    // a run of a set number of frames ends with status 1.
    static inline bool recordUnreadable = false;
    ENGINE_STATIC_RESET_MEMBER([] {
        instance = nullptr;
        initFlag = true;
        recordUnreadable = false;
    });
    static constexpr const char* RecordUnreadableText =
        "The saved game cannot be read: its file is damaged. It is kept as it is, and nothing will be saved "
        "while the game runs.";

    // Set in the scene.
    engine::Ref<MainManager> mainManager;
    engine::Ref<ORMAccess> oRMAccess;
    engine::Ref<ORMAccessMst> oRMAccessMst;

    std::vector<Mst_Cat> mst_catList;
    std::vector<Tbl_User_Item> tbl_user_catList;
    std::optional<Mst_Level> currentLevel;
    std::optional<Mst_Level> nextLevel;
    bool levelMax = false;
    std::vector<Mst_Skill> skillList;
    std::vector<Mst_Stage_Coin> stageCoinList;
    engine::DateTime diamondServerNowTime;
    double diamondMinusTime = 0;
    std::vector<CouplingCat> couplingCatList;
    bool couplingFinish = false;
    std::vector<SkillCoolTimeCat> skillCoolTimeCatList;
    bool playUnlockFlag = false;
    bool playLockFlag = false;
    int loginStrokeNum = 0;
    int loginEatNum = 0;
    Data data;
    StageStarsData stageStarsData;
    std::vector<Mst_Sale> mstSaleList;
    engine::DateTime userInsertTime;
    engine::DateTime serverNowTime;
    double minusTime = 0;  // seconds since the sale list was read from the server
    std::vector<SaleRestTime> saleRestTimeList;
    int cageNo = 0;  // the room whose dogs' cool-downs run (set in the scene)
    std::vector<Mst_Mix> mstMixList;
    std::vector<Mix> mixList;
    engine::MethodRef<void(int)> successAction;

    // ---- Lifecycle ----
    void OnCreate() override;
    void OnAppPause(bool pause) override;
    void OnFrame() override;

    // ---- The record ----
    // Writes all 64 integer rows and 8 text rows in one transaction. False when nothing was
    // written: no user database, or a statement failed and the whole save was rolled back, so the
    // stored record is the previous one, whole.
    [[nodiscard]] bool Save();
    [[nodiscard]] bool Save(bool flag);
    // Inside a SaveScope, Save and StageSave join the action's transaction: they are stored, or
    // not, with the action (see storage/SaveScope.h).
    // The one load of the run.
    void Load();
    void InitData();
    // Stores the stars of one stage of a game mode.
    void StageSave(int gameMode, int stage, int data);
    void ScoreSave(int score);
    std::vector<Tbl_Score> GetScore();
    static void AddChancePoint(int add);
    void Commit();

    // The stored values of the record's rows, as Save writes them (text row 4 holds `logoutTicks`).
    static std::array<int, 64> IntRows(const Data& record);
    static std::array<std::optional<std::string>, 8> StrRows(const Data& record, std::int64_t logoutTicks);
    // One stored row into the record; ids the record does not read are skipped. False (the field
    // keeps its value) when a text row does not hold a number of its type.
    static void ReadIntRow(Data& record, int id, int value);
    static bool ReadStrRow(Data& record, int id, const std::optional<std::string>& value);

    // ---- Notice-dialog answers (settings store) ----
    void SaveDialogOkIdList(int index, bool flag);
    bool GetDialogOkIdList(int index);
    void SaveDialogNoIdList(int index);
    int GetDialogNo(int index);
    bool GetDialogNoIdList(int index);

    // ---- Notice reward digits: incentiveParam read from its right end, "1" at position i once the
    // reward of notice id i + 1 was taken ----
    // True for i < 0; otherwise whether position i from the right is "1".
    bool IsIncentiveParam(int i) const;
    // s is not empty and i is less than its length.
    static bool HasString(const std::string& s, int i);
    // Marks position i from the right, widening the text with "0" where it is shorter; i < 0 or
    // i >= IncentiveParamMax: nothing (the index comes from the server and sizes the text).
    void SetIncentiveParam(int i);
    // The reward digits the record keeps: notice ids 1 to IncentiveParamMax.
    static constexpr int IncentiveParamMax = 512;

    // ---- Credits ----
    // The one rule of every grant: adds to a counter, saturating at 0 and at the counter's maximum,
    // so a reward from the server or a catalogue never wraps. The counter's new value.
    static int Credit(int& counter, long long add);

    // ---- Pets ----
    void LoadCat();
    void LoadUserCat();
    void LoadCouplingCat();
    void LoadSkillCoolTimeCat();
    void LoadMix();
    void GetDefaultItem(ORMAccess::CategoryType categoryType);
    std::optional<Mst_Cat> SearchCat(int catNo) const;
    void CheckSendGetItemData(ORMAccess::CategoryType categoryType);
    void CheckSendGetCatData();
    void SendGetCatData(int catNo, int identityNo, int scale, ORMAccess::CategoryType category);
    void UpdateCouplingCat();
    void UpdateSkillCoolTimeCat();
    void InitCouplingCat(float minusTime, bool zeroFlag);
    void InitSkillCoolTimeCat(float minusTime, bool zeroFlag);
    void SaveCouplingCat();
    void SaveSkillCoolTimeCat();
    // The first running cool-down of that dog, in seconds; 0 without one.
    float GetSkillCoolTime(int catNo, int identityNo) const;
    // A skill was used: the dog's row takes restTime seconds and the timers restart from the rows.
    void UseSkill(int catNo, int identityNo, int restTime);
    // InitSkillCoolTimeCat for the entries of one dog.
    void MinusSkillCoolTimeCat(float minusTime, bool zeroFlag, int catNo, int identityNo);
    // The breeding time left to show: the longer of the first two timers; 0 without one.
    float CalcCouplingRestTime() const;
    // Puppies (size 1 to 99) not said goodbye to, those still waiting for the server included.
    int GetBabyCatNum() const;
    // The text of the skill at 0-based position skillId; empty outside the list.
    std::string GetSkillDescription(int skillId) const;
    // Dogs: use_flag, then the totals again; other categories: use_flag and state05 together.
    void UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                           ORMAccess::UseFlagType useFlagType, ORMAccess::State05Type state05);
    void UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                           ORMAccess::UseFlagType useFlagType) {
        UpdateItemUseFlag(catgoryType, catNo, identityNo, useFlagType, ORMAccess::State05Type::NotUse);
    }
    // The reply to a confirmation: it echoes the reported category, item and identity.
    struct CatGetData {
        std::optional<int> action_state01;
        std::optional<int> action_state02;
        std::optional<int> action_state03;
        int user_state01 = 0;
        int user_state02 = 0;
        int user_state03 = 0;
        int user_state04 = 0;
        int user_state05 = 0;
        ENGINE_JSON_FIELDS(action_state01, action_state02, action_state03, user_state01, user_state02, user_state03,
                           user_state04, user_state05)
    };
    // Applies a confirmation of the reported row: only an echo of it, and only while it still waits.
    // False (logged, nothing changed) otherwise.
    bool ConfirmGetItem(int catNo, int identityNo, ORMAccess::CategoryType category, const CatGetData* reply);

    // ---- Stage play ----
    // The block of stages whose stars open the lock at playLockStage: its first stage and its size.
    int CheckPlayLockStageMinNum() const;
    int CheckPlayLockStageMaxNum() const;
    // Normal stars earned in the block; stages without a star entry yet count nothing.
    int CalcPlayLockStageStarNum() const;
    float GetPlayLockStageUnlockStar() const { return playLockStageUnlockStar; }
    // The block's size times the stars per stage, cut to a whole number.
    int CalcNeedPlayLockStageStarNum() const;
    float GetPlayLockTime() const { return playLockTime; }
    // Opens the next block of locked stages. The lock stage, the timer, the stroke count and the
    // save are one stored action (joining the caller's, as a diamond payment opens one); the
    // report to the server and the opening's flags follow its commit.
    void AddPlayLockStage(PlayUnlockType playUnlockType);

    // ---- Stage-clear coins ----
    // The coin row of the stage: position stageNo - 1, the last row for a stage outside the table;
    // none without rows.
    std::optional<Mst_Stage_Coin> GetStageCoin(int stageNo) const;
    // The coins for 1, 2 or 3 stars; 0 for another count or no row.
    static int GetStageCoinNum(const std::optional<Mst_Stage_Coin>& row, int starTotal);

    // ---- Sales ----
    // The countdowns of the Sale rows with time left; one per sale id (a repeated row is logged
    // and left out).
    void LoadSaleRestTime();
    void UpdateSaleRestTime();
    void InitSaleRestTime(float minusTime);
    void SaveSaleRestTimeAll();
    // Appends a countdown for a sale without one; false when the sale already has one.
    bool CheckAndAddSaleRestTime(int id, int identityNo, int restTime);
    // The sale's countdown; none without one.
    SaleRestTime* GetSaleRestTime(int id);
    // Writes the sale's countdown (as bought with buy) and removes it; nothing without one.
    void RemoveSaleRestTime(int id, bool buy);

    // ---- User-status backup ----
    // The stars of one star list as digits, stage 1 first; empty for an empty list.
    std::string JoinNormalStageStars() const;
    std::string JoinEventStageStars() const;
    std::string JoinDifficultStageStars() const;
    // The 60 item counters of the backup joined with "_" (see UserItemValue).
    std::string JoinUserItems() const;
    // Position `index` of a downloaded item string into the record (0..59 but 10, whose text the
    // merge stores itself); other indices are ignored.
    void SetUserItems(int index, int itemNum);
    static constexpr int UserItemsCount = 60;
    // The number a record holds at a position of the item string: flags as 1 or 0 (43 to 45 held
    // inverted), the play time and the starter timer cut to whole seconds; none for 10 (a text)
    // and outside 0..59.
    static std::optional<long long> UserItemValue(const Data& record, int index);

    // ---- Player level ----
    void SetLevelFromStar(bool save);
    void LoadLevel();

private:
    // Seconds cut toward zero to whole seconds, as the timer rows store them.
    static int WholeSeconds(float seconds);
    bool AwakeInstance();
    // The record's 72 rows into the open transaction; false once a statement failed.
    bool WriteRecord(ORMAccess& orm, engine::db::DatabaseManager& db);
    void InitGlobal();
    void InsertAndUpdateInt(std::vector<Tbl_Data_Int>& rows, int id, int value);
    void InsertAndUpdateStr(std::vector<Tbl_Data_Str>& rows, int id, const std::optional<std::string>& value);
    // Counts one cool-down entry down (or zeroes it); at 0 or less its row is cleared and the entry
    // removed.
    void StepSkillCoolTime(std::size_t index, float minusTime, bool zeroFlag, bool onlyInRoom);
};
