#pragma once
// The map avatar: on the stage-select screen it walks over the map to the current stage's icon and
// bobs while it stands; in a play scene it stays hidden and still.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/input/camera.h"
#include "engine/ui/sprite.h"

class Dog : public engine::Behaviour {
    ENGINE_COMPONENT(Dog)
public:
    enum class ActionType : int { None = 0, Neutral = 1, StageSelectNeutral = 2, Walk = 3, ComboAction = 4 };
    using Step = void (Dog::*)();

    static inline engine::Ref<Dog> instance;
    ENGINE_STATIC_RESET_MEMBER([] { instance = nullptr; });

    // The walk: a tenth of the way a frame, at most this far; the goal lies off the icon by kGoalOffset.
    static constexpr float kMaxStep = 0.1f;
    static constexpr float kArrival = 0.01f;
    static constexpr engine::Vector3 kGoalOffset{0.15f, 0.15f, 0};

    ActionType actionTypeValue = ActionType::Neutral;
    std::vector<Step> actionRunList;
    std::vector<Step> actionUpdateList;
    Step sceneUpdate = nullptr;
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::GameObject> animationLayer;
    float animationTimer = 0;
    int currentStage = -1;
    engine::Ref<engine::GameObject> currentStageIcon;
    engine::Vector3 movePosition;
    engine::Ref<engine::input::Camera> stageIconCamera;

    // The name of a stage's icon object: the stage number in at least three digits ("007", "123").
    static std::string StageIconName(int stage);

    ActionType actionType() const { return actionTypeValue; }
    void actionType(ActionType action) { SetActionType(action); }
    void SetActionType(ActionType action);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void InitActionType();
    void InitStageSelect();
    void InitGame();
    void UpdateStageSelect();

private:
    void RunNone();
    void RunNeutral();
    void RunStageSelectNeutral();
    void RunWalk();
    void RunComboAction();
    void UpdateNone() {}
    void UpdateNeutral();
    void UpdateStageSelectNeutral();
    void UpdateWalk();
    void UpdateComboAction();
    void SetLayerScale(engine::Vector3 scale);
    void SetSprite(const char* name);
};
