#pragma once
// The breeding window of the room: the chosen pair as a question before breeding starts, the
// countdown with its gauge and the shortening purchase while the pair breeds, and the birth of the
// puppy with the pulse of the heart, the puppy growing between its parents and its naming. Every
// frame, open or not, it also drives the breeding indicator on the room screen.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "storage/Tbl_User_Item.h"

class BreathMove;
class BuyDiamondButton;
class CatIcon;
class CatManager;
class CatSelectWindow;
class MessageWindow;
class NameInputWindow;
namespace engine {
class MessageTable;
}

class CouplingCheckWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CouplingCheckWindow)
public:
    static constexpr float distanceAfterCatX = 190;
    static constexpr float HeartScaleTime = 0.2f;
    static constexpr float MultipleScale = 2.0f;
    static constexpr int HeartScaleNum = 3;
    static constexpr float BabyScaleTime = 1.5f;
    static constexpr float BornMoveTime = 1.0f;
    static constexpr float BornMoveY = 200;
    static constexpr float AfterWalkTime = 1.5f;

    // ---- Set in the scene.
    engine::Ref<CatSelectWindow> catSelectWindow;
    engine::Ref<MessageWindow> window;
    engine::Ref<engine::ui::Label> titleLabel;
    engine::Ref<engine::GameObject> textObject, parameterObject, catObject;
    engine::Ref<CatManager> iconLeftSprite, iconRightSprite;
    engine::Ref<engine::ui::Label> catLeftNameLabel, catRightNameLabel;
    std::optional<Tbl_User_Item> catLeftData, catRightData;
    engine::Ref<CatManager> babyIconSprite;
    engine::Ref<engine::GameObject> babyCatObject;
    engine::Ref<engine::ui::Label> bornLabel;
    engine::Ref<engine::GameObject> flutteringParticle;
    engine::Ref<CatManager> afterLeftSprite, afterRightSprite;
    engine::Ref<engine::GameObject> afterLeftCatObject, afterRightCatObject;
    engine::Ref<engine::ui::Label> afterLeftNameLabel, afterRightNameLabel;
    engine::Ref<engine::GameObject> heartObject;
    engine::Ref<engine::ui::Sprite> heartSprite;
    engine::Ref<BreathMove> heartBreathMove;
    engine::Ref<engine::ui::Sprite> gaugeSprite;  // filled
    engine::Ref<engine::ui::Label> restTimeLabel;
    engine::Ref<engine::GameObject> nextObject, finishButtonObject, fillterObject;
    engine::Ref<BuyDiamondButton> buyShortButton;
    engine::Ref<engine::GameObject> buyShortObject;
    engine::Ref<engine::ui::Label> buyShortTitleLabel, buyShortButtonLabel;
    engine::Ref<engine::GameObject> babyFooterObject;
    engine::Ref<engine::ui::Label> restTimeLabelFooter;
    engine::Ref<engine::GameObject> babyIconSpriteFooter;
    engine::Ref<NameInputWindow> babyCatNameInputWindow;

    // ---- State.
    engine::Vector3 defaultPos, defaultScaleHeartObject{1, 1, 1};
    float defaultAlpha = 1;
    bool bornBabyAnimation = false;
    int heartScaleNum = 0;
    // The newborn being shown (breed, identity), for its name window.
    int babyCatNo = 0, babyIdentityNo = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    // selectFlag: the question before breeding; otherwise the state of the running or ended breeding.
    void Open(int catNoLeft, int identityNoLeft, float scaleLeft, int catNoRight, int identityNoRight, float scaleRight,
              bool selectFlag);
    void UpdateStatus();
    void InitText();
    void StartBabyAnimation(int babyCatNo, int identityNo, float scale, CatIcon* parentLeftIcon,
                            CatIcon* parentRightIcon, bool newCat);
    void HeartScaleTween();
    void BabyScaleTween();
    void SetFinishButton();
    void BornBaby();
    void OpenBabyCatNameInput();

    // hours:minutes:seconds of the time left, each with at least two digits.
    static std::string FormatRestTime(float seconds);

private:
    void UpdateIndicator(bool pair, bool ended);
    void UpdateOpen(bool ended);
    void SideWalk(CatManager* figure, engine::GameObject* side, CatIcon* parent, float direction);
};
