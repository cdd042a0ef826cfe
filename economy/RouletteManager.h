#pragma once
// The daily roulette bonus of the dog room: the wheel built from the day's slots, the draw by the
// slots' weights, the spin that slows down onto the drawn point, the prize under the pointer, and
// the re-spin wheel offered for a rewarded video.
#include <string>
#include <vector>

#include "economy/BuyDiamondWindow.h"
#include "economy/RouletteTarget.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/input/collider.h"
#include "engine/json/record.h"
#include "engine/tween/ease.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class CatManager;
class MessageWindow;

class RouletteManager : public engine::Behaviour {
    ENGINE_COMPONENT(RouletteManager)
public:
    // One slot of the roulette as the game server sends it.
    struct RouletteList {
        int id = 0;
        int r_id = 0;
        std::string name;
        int weight = 0;
        int e_cat = 0;
        int e_id = 0;
        int e_vol = 0;
        ENGINE_JSON_FIELDS(id, r_id, name, weight, e_cat, e_id, e_vol)
    };
    // One slot on the wheel.
    struct Category {
        int id = 1;
        int r_id = 1;
        BuyDiamondWindow::Category category = BuyDiamondWindow::Category::Diamond;
        int itemId = 1;
        int itemNum = 1;
        float percentage = 0;
    };

    // A roulette bonus is on offer today.
    static inline bool RouletteBonusFlag = false;
    static inline std::vector<RouletteList> roulette_list;
    // The wheel shows equal sectors instead of the weights.
    static inline bool DispPercentageEqualFlag = true;
    static inline bool board3DFlag = true;
    ENGINE_STATIC_RESET_MEMBER([] {
        RouletteBonusFlag = false;
        roulette_list.clear();
        DispPercentageEqualFlag = true;
        board3DFlag = true;
    });

    // The short store link in the share text.
    static constexpr const char* StoreLinkConfigKey = "store_short_link";

    // ---- Scene fields.
    engine::Ref<CatManager> catIconSprite;
    engine::Ref<MessageWindow> getItemWindow;
    engine::Ref<engine::ui::Sprite> getItemSprite;
    engine::Ref<engine::ui::Label> getItemNumLabel;
    engine::Ref<MessageWindow> getItemWindowfirst;
    engine::Ref<engine::ui::Sprite> getItemSpritefirst;
    engine::Ref<engine::ui::Label> getItemNumLabelfirst;
    engine::Ref<engine::input::BoxCollider> startButtonCollider;
    engine::Ref<engine::GameObject> baloon;
    engine::Ref<engine::ui::Label> baloonLabel;
    engine::Ref<RouletteTarget> targetBase;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::ui::Label> tweetButton;
    engine::Ref<engine::GameObject> activeFalseObject;
    engine::Ref<engine::GameObject> fillterPanelObject;
    engine::Ref<engine::GameObject> rouletteButtonObject;
    engine::Ref<engine::ui::Label> rouletteButtonLabel;
    // The log-in prompt window; nothing in the game opens it.
    engine::Ref<MessageWindow> loginWindow;

    // ---- State and tuning.
    std::vector<Category> categoryList;
    std::vector<engine::Ref<RouletteTarget>> targetList;
    int targetNo = -1;
    int prizeNo = -1;
    float randomPercentage = 0;
    float rotPrizeZ = 0;
    float rotTotal = 0;
    bool minusStart = false;
    float rotSpeed = 20;
    float rotSpeedBuff = 20;
    float minusSpeed = 0;
    float rotFrame = 300;
    float fingerTime = 0.2f;
    float fingerMove = 25;
    float fingerRotZ = 0;
    float timeMin = 0.05f;
    float moveMin = 10;
    bool RouletteFlag = false;
    bool rouletteOkFlag = false;
    bool createFlag = false;
    float distance = 65;
    int fallCount = 0;
    static constexpr float FallTime = 2.0f;
    static constexpr float FallTop = 400;
    static constexpr float FallDelay = 0.1f;
    engine::Vector3 board3DRot{66, 0, 0};
    engine::Vector3 cat3DPos{0, -62, -1000};
    engine::Vector3 cat2DPos{0, -145, -1000};
    engine::Vector3 finger3DPos{-6, 60, 0};
    engine::Vector3 finger2DPos{-6, 220, 0};
    engine::Vector3 baloon3DPos{0, -155, 0};
    engine::Vector3 baloon2DPos{0, -250, 0};

    // ---- Lifecycle.
    void OnFirstFrame() override;
    void OnFrame() override;

    // ---- Controls.
    void TouchStart();
    void CatStart();
    void WatchVideo();
    // The rewarded video's reward: the re-spin wheel, once, while its offer is open.
    void TwitterSuccsess();
    void EnterItem();
    void EndAnime();
    void EndFinish();
    void Change3D();

    void CreateTarget(int r_id);
    float GetEqualPercentage(float defaultValue) const;
    static float ToRoundDown(float value, int digits);
    void rouletteFlag(bool value);
    bool rouletteFlag() const { return RouletteFlag; }

    // The first slot whose cumulative bound is above r (0..100); the last bound is 100. -1 when
    // none (no slots, or r of 100).
    static int DrawSlot(const std::vector<Category>& slots, float r);
    // The point (percent of the circle) the wheel stops on for the drawn slot: inside its equal
    // sector at `u` (0..1) of its width, or r itself.
    static float TargetPoint(int slotCount, int slot, bool equal, float r, float u);

    // The re-spin offer is open: nothing is granted until the video's reward or EnterItem.
    bool respinOfferOpen() const { return respinOffer; }
    // The prize of the current spin is granted.
    bool prizeGranted() const { return granted; }

    static void RegisterMessages(engine::MessageTable& t);

private:
    // Slot i's upper bound (0..1) on the wheel.
    float UpperBound(std::size_t i, float lower) const;
    void FallTween(engine::GameObject* target, float delay, engine::tween::Ease ease);
    void FallTweenEnd();
    void Stop(float angle);
    void TickFinger();
    void ReturnFinger();
    void SetTexts();
    void ShowPanel();
    bool ReloadsScene(int category) const;

    // The prize drawn this spin has been handled (granted, or the spin had none).
    bool granted = false;
    bool respinOffer = false;
    bool ending = false;
    // The category granted that reloads the screen when the panel closes.
    int reloadCategory = -1;
    bool firstSlowFrame = true;
    bool catRunning = false;
};
