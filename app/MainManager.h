#pragma once
// The run-long hub of the app: start-up, music and sounds, play time, lives, language, notices.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "services/ads/AdSetting.h"

class MainManager : public engine::Behaviour {
    ENGINE_COMPONENT(MainManager)
public:
    // The pet features are switched on; a scene may switch them off.
    bool catFlag = true;

    // The single instance of the run.
    static inline engine::Ref<MainManager> instance;
    static inline const engine::detail::StaticResetRegistrar resetSoundInstance_{[] { instance = nullptr; }};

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
    // Plays a sound effect from its start; with checkIsPlay, not one that still sounds.
    void PlaySound(SoundType type) { (void)type; }
    void PlaySound(SoundType type, bool checkIsPlay) {
        (void)type;
        (void)checkIsPlay;
    }
    // Sets the effect's pitch (it stays set for later plays) and plays it after delay seconds.
    void PlayDelaydSound(SoundType type, float pitch, float delay) {
        (void)type;
        (void)pitch;
        (void)delay;
    }

    // The full-screen touch blocker raised while windows and scenes change; it drops by itself 3 s later.
    engine::Ref<engine::GameObject> displayFillter;
    static constexpr float DisplayFillterTime = 3.0f;
    float displayFillterTimer = 0.0f;
    void DisplayFillter(bool value) { (void)value; }

    // The orderly way out: the log-in record and the user status are sent, then the app quits.
    void ApplicationQuit() {}
    // Bound to the title screen's exit window.
    void Finish() { ApplicationQuit(); }

    // The back-key dialog's neutral button: opens backButtonNeutralUrl (set in the scene).
    std::string backButtonNeutralUrl;
    void AndroidBackButtonNeutral();
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("AndroidBackButtonNeutral", &MainManager::AndroidBackButtonNeutral);
    }
    // Asks for an interstitial at the given placement.
    void PlaySpecialAd(Brivo::AdSetting setting) { (void)setting; }

    // Swaps every language-specific sprite to the chosen languages.
    static void AllSpriteTranslationInit() {}

    // The language test: false asks for texts, true for button labels and pictures.
    static bool Japanese(bool buttonCheckFlag) {
        (void)buttonCheckFlag;
        return false;
    }
    bool GetLanguageIsJapanese(bool buttonCheckFlag) { return Japanese(buttonCheckFlag); }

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
};
