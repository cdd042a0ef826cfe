#pragma once
// A dog's profile in the room: breed, skills, name, strokes, feedings and affection, refreshed once a
// second while open; the rename control, and for a puppy the goodbye: a confirmation, a short walk
// from the player's house to another one, then the row marked gone, one diamond and a reload.
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "storage/Mst_Cat.h"
#include "storage/Tbl_User_Item.h"

class CageManager;
class CatIcon;
class CatManager;
class MessageWindow;
class NameInputWindow;
namespace engine {
class MessageTable;
}

class CatStatusWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatStatusWindow)
public:
    static constexpr int SellDiamond = 1;
    static constexpr float UpdateTime = 1.0f;
    static constexpr float heartScaleUp = 1.2f, houseScaleTime = 0.35f, scaleTime = 0.5f, lookTime = 1.5f,
                           moveTime = 2.0f;

    // ---- Set in the scene.
    engine::Ref<CageManager> cageManager;
    // The profile's window; the dog list reads whether it is open.
    engine::Ref<MessageWindow> catStatusWindow;
    engine::Ref<CatManager> iconSprite;
    engine::Ref<NameInputWindow> catNameInputWindow;
    engine::Ref<engine::ui::Label> titleLabel, catNameDesLabel, strokeNumDesLabel, eatNumDesLabel, loveDesLabel,
        nameButtonLabel;
    engine::Ref<engine::ui::Label> breedLabel, skillLabel, catNameLabel, noNameLabel, strokeNumLabel, eatNumLabel;
    engine::Ref<engine::ui::Sprite> loveBarSprite, mixButtonSprite;
    engine::Ref<engine::ui::Label> loveMaxLabel;
    engine::Ref<engine::ui::Sprite> babyIconSprite, background;
    engine::Ref<engine::GameObject> sellButton;
    engine::Ref<engine::ui::Label> desLabel, numLabel;
    engine::Ref<MessageWindow> checkWindow, goodByeWindow;
    engine::Ref<engine::GameObject> babyMove, babyScale;
    engine::Ref<CatManager> babySprite;
    engine::Ref<engine::GameObject> myHouseSprite, otherHouseSprite, heartObject;
    engine::Vector3 babyStartPosMy{-150, 0, 0}, babyEndPosMy{-150, -40, 0}, babyStartPosOther{150, -40, 0},
        babyEndPosOther{150, 0, 0}, heartStartPos{150, 40, 0}, heartEndPos{150, 100, 0};

    // ---- State.
    engine::Ref<CatIcon> catIcon;
    bool babyFlag = false;
    std::optional<Mst_Cat> catMst;
    std::optional<Tbl_User_Item> catData;
    float updateTimer = 1;
    engine::Vector3 houseScale{1, 1, 1};
    // The goodbye chain is running: a second start is ignored.
    bool goodByeRunning = false;

    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    void Open(int catNo, int identityNo, float scale, CatIcon* icon);
    void UpdateStatus();
    void InitText();
    void OpenCatNameInputWindow();
    void OpenCheckWindow();
    void OepnGoodByeWindow();
    void StartGoodByeAnimation();
    // ---- The steps of the goodbye chain, run as each tween completes.
    void MoveCenterAnimation();
    void MoveLookAnimation();
    void MoveOtherHouseAnimation();
    void ScaleAnimation();
    void HeartAnimation();
    void EndAnimation();
    void MyHouseScaleEnd();
    void OtherHouseScaleEnd();
    // Marks the shown puppy gone, pays the diamond, logs it and reloads; false when nothing was stored.
    bool BabySell();

private:
    void HouseBounce(engine::GameObject* house, const char* end);
    void HouseBack(engine::GameObject* house);
    void BabyMotion(int motion, bool icon);
};
