#pragma once
// The daily log-in bonus: once a new day is reported by the game server, a window with the
// consecutive and total log-in days and the grid of the bonus cycle, today's reward granted.
// The dog variant (catBonusFlag) asks nobody: it shows once after a new day of this run.
#include <string>
#include <vector>

#include "economy/RouletteManager.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;

// One cell of the bonus grid.
class LoginBonusBase : public engine::Behaviour {
    ENGINE_COMPONENT(LoginBonusBase)
public:
    engine::Ref<engine::ui::Sprite> icon, frame, check, filter;
    engine::Ref<engine::ui::Label> desLabel;
};

class LoginBonus : public engine::Behaviour {
    ENGINE_COMPONENT(LoginBonus)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // Reply of "/user/checkUtil".
    struct LoginBonusFlag {
        int bonus_flg = 0;
        int is_renzoku = 0;
        std::vector<RouletteManager::RouletteList> roulette_list;
        int roulette_haba_type = 1;
        bool eof = false;
        ENGINE_JSON_FIELDS(bonus_flg, is_renzoku, roulette_list, roulette_haba_type, eof)
    };

    enum class Items : int { None = 0, Heart = 1, Continue = 2, Diamond1 = 3, Diamond2 = 4, Coin1 = 5, Coin2 = 6 };

    static inline const std::string totalText1En = "Day ";
    static inline const std::string continueText1En = "Day ";
    static inline const std::string totalText2En = " total login.";
    static inline const std::string continueText2En = " consecutive login.";

    // A new day was reported in this run and the dog variant has not shown it yet.
    static inline bool isBonus = false;
    // is_renzoku of the last reply.
    static inline int continueFlag = 0;
    ENGINE_STATIC_RESET_MEMBER([] {
        isBonus = false;
        continueFlag = 0;
    });

    // ---- Scene fields.
    engine::Ref<engine::GameObject> loginBonusPanel;
    engine::Ref<engine::ui::Sprite> loginBonusLogo;
    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<engine::GameObject> dispFilter, bonusParticle;
    bool catBonusFlag = false;
    engine::Ref<engine::ui::Label> totalLabel, continueLabel, itemLabel;
    engine::Ref<LoginBonusBase> bonusBase;
    engine::Vector3 offsetPos;
    int bonusTotalY = 1;
    std::vector<Items> items;
    std::vector<std::string> desList, desEnList;
    // One size per reward kind.
    std::vector<engine::Vector2> spriteScls;
    // One sprite name per reward kind.
    std::vector<std::string> spriteItemNames{"", "life", "continue", "diamond_1", "diamond_1", "coin", "coin"};

    // ---- State.
    bool loginBonusLogoFade = false;
    LoginBonusFlag loginBonusFlag;
    std::vector<engine::Ref<LoginBonusBase>> bonusList;
    int continueDay = 0, totalDay = 0;
    bool particleFlag = false;

    void InitOpenAnimation();
    void UpdateOpenAnimation();
    void LoginBonusFlagSuccess(Request* request);
    void LoginBonusFlaggFailure(Request* request) { (void)request; }
    void InitLoginBonus();
    void Open();
    void ResultFadeFinish();
    void presentBonus(Items reward);
    void close();
    void FinishClose();
    static std::string GetDiamondText(int n);
    static std::string GetCoinText(int n);

    void OnFirstFrame() override { InitOpenAnimation(); }
    void OnFrame() override { UpdateOpenAnimation(); }
    static void RegisterMessages(engine::MessageTable& t);

private:
    void BuildCell(int p, int q, int columns, int today);
};
