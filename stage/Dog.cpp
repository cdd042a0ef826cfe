// The map avatar's actions and its walk to the current stage's icon.
#include "stage/Dog.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "stage/WorldManager.h"

namespace {

std::string RandomDogSprite() { return "dog_" + std::to_string(engine::Random::Looks().Range(1, 8)); }

}  // namespace

// The width of three is a minimum, so stage 7 gives "007" and stage 1234 keeps all its digits. The
// longest int, eleven characters with its sign, still fits the buffer.
std::string Dog::StageIconName(int stage) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", stage);
    return name;
}

void Dog::OnCreate() { instance = this; }

// Alpha and layer scale are reset before the entry step runs, so a faded avatar becomes opaque
// again and RunNone's shrinking is not undone. Until InitActionType has filled the lists, only the
// value is stored and no step runs.
void Dog::SetActionType(ActionType action) {
    actionTypeValue = action;
    if (engine::ui::Sprite* s = sprite.get()) s->SetAlpha(1);
    SetLayerScale({1, 1, 1});
    const auto index = static_cast<size_t>(action);
    if (index < actionRunList.size() && actionRunList[index]) (this->*actionRunList[index])();
}

// Both lists are indexed by the number of the ActionType, so their order must follow the enum:
// Walk is 3 and picks RunWalk and UpdateWalk.
void Dog::InitActionType() {
    actionRunList = {&Dog::RunNone, &Dog::RunNeutral, &Dog::RunStageSelectNeutral, &Dog::RunWalk, &Dog::RunComboAction};
    actionUpdateList = {&Dog::UpdateNone, &Dog::UpdateNeutral, &Dog::UpdateStageSelectNeutral, &Dog::UpdateWalk,
                        &Dog::UpdateComboAction};
}

void Dog::OnFirstFrame() {
    // The lists must be filled first, because the scene set-ups below call SetActionType, which
    // takes its entry step from them.
    InitActionType();
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name : std::string();
    if (name == "StageSelect000")
        InitStageSelect();
    else if (name == "Stage" || name == "Endress" || name == "Classic")
        InitGame();
    else
        sceneUpdate = nullptr;
}

void Dog::InitStageSelect() {
    sceneUpdate = &Dog::UpdateStageSelect;
    SetActionType(ActionType::StageSelectNeutral);
    if (engine::input::Camera* camera = stageIconCamera.get()) transform().SetPosition(camera->transform().position());
    // Copying the camera's position also brings its depth, so z is put back to 0 afterwards.
    transform().localPosition.z = 0;
}

void Dog::InitGame() {
    sceneUpdate = nullptr;
    SetActionType(ActionType::None);
}

void Dog::OnFrame() {
    if (sceneUpdate) (this->*sceneUpdate)();
    const auto index = static_cast<size_t>(actionTypeValue);
    if (index < actionUpdateList.size() && actionUpdateList[index]) (this->*actionUpdateList[index])();
}

void Dog::UpdateStageSelect() {
    const int stage = WorldManager::GetStageNumber();
    // The search by name runs only when the stage number changes; on other frames the stored icon
    // is used.
    if (currentStage != stage) {
        currentStage = stage;
        currentStageIcon = engine::GameObject::Find(StageIconName(stage));
    }
    engine::GameObject* icon = currentStageIcon.get();
    if (!icon) return;
    const engine::Vector3 goal = icon->transform().position() + kGoalOffset;
    engine::Vector3 step = (goal - transform().position()) * 0.1f;
    // With 5 units to go, a tenth would be 0.5 and is cut to 0.1; with 0.5 to go the step is 0.05.
    // The walk thus runs evenly, then slows over the last unit. A tenth of the rest never quite
    // reaches the goal, hence the arrival distance.
    if (step.magnitude() > kMaxStep) step = step.normalized() * kMaxStep;
    movePosition = step;
    transform().SetPosition(transform().position() + step);
    // Measured at the goal, where the walk ends: measured at the icon it would never arrive.
    const float away = (goal - transform().position()).magnitude();
    if (actionTypeValue == ActionType::StageSelectNeutral && away > kArrival)
        SetActionType(ActionType::Walk);
    else if (actionTypeValue == ActionType::Walk && away <= kArrival)
        SetActionType(ActionType::StageSelectNeutral);
}

void Dog::SetLayerScale(engine::Vector3 scale) {
    if (engine::GameObject* layer = animationLayer.get()) layer->transform().localScale = scale;
}

void Dog::SetSprite(const char* name) {
    if (engine::ui::Sprite* s = sprite.get()) s->SetSpriteName(name);
}

void Dog::RunNone() {
    SetSprite("dog_1");
    // Hidden by scale and not by deactivating, so OnFrame keeps running; the next SetActionType
    // brings the scale back to 1.
    SetLayerScale({0.00001f, 0.00001f, 0.00001f});
}

void Dog::RunNeutral() {
    animationTimer = 0;
    SetSprite("dog_1");
}

void Dog::RunStageSelectNeutral() {
    animationTimer = 0;
    SetSprite("frame_6_9");
}

void Dog::RunWalk() {
    animationTimer = 0;
    SetSprite("dog_7");
}

// The picture now shown decides the next one: dog_1, dog_2, dog_4, dog_6, then random ones.
// RunNone leaves dog_1 behind, so the first combo after hiding takes the branch that slides the
// avatar in. Setting the action again while it runs advances the chain and restarts the timer.
void Dog::RunComboAction() {
    animationTimer = 0;
    engine::ui::Sprite* s = sprite.get();
    const std::string name = s ? s->spriteName() : std::string();
    if (name == "dog_1") {
        SetSprite("dog_2");
        const engine::Vector3 at = transform().localPosition;
        engine::tween::MoveFrom(gameObject(), {.x = at.x + 200,
                                               .y = at.y - 200,
                                               .z = at.z,
                                               .time = 0.7f,
                                               .ease = engine::tween::Ease::OutBack,
                                               .isLocal = true});
    } else if (name == "dog_2") {
        SetSprite("dog_4");
    } else if (name == "dog_4") {
        SetSprite("dog_6");
    } else if (s) {
        s->SetSpriteName(RandomDogSprite());
    }
    engine::tween::ScaleFrom(gameObject(),
                             {.x = 1.1f, .y = 1.1f, .z = 1, .time = 0.3f, .ease = engine::tween::Ease::OutBack});
}

void Dog::UpdateNeutral() {
    animationTimer += engine::Time::deltaTime();
    // The absolute value folds each sine wave into two bobs, so 6π gives six bobs a second, each
    // up to 5% taller.
    const float bob = 0.05f * std::abs(std::sin(6 * std::numbers::pi_v<float> * animationTimer));
    SetLayerScale({1, 1 + bob, 1});
}

void Dog::UpdateStageSelectNeutral() {
    animationTimer += engine::Time::deltaTime();
    // One second is a full sine period here, so taking 1 off the timer causes no jump in the bob.
    if (animationTimer > 1) animationTimer -= 1;
    const float bob = 0.05f * std::abs(std::sin(2 * std::numbers::pi_v<float> * animationTimer));
    SetLayerScale({1, 1 + bob, 1});
}

void Dog::UpdateWalk() {
    // The timer runs at double speed, so a cycle lasts half a second and each picture shows for a
    // quarter.
    animationTimer += 2 * engine::Time::deltaTime();
    if (animationTimer > 1) animationTimer -= 1;
    SetSprite(animationTimer > 0.5f ? "dog_3" : "dog_7");
}

// Holds the picture for two seconds, then fades it by 2 a second, so about half a second from full
// alpha. Ending in None hides the avatar by scale while SetActionType restores the alpha for the
// next combo.
void Dog::UpdateComboAction() {
    animationTimer += engine::Time::deltaTime();
    if (animationTimer <= 2) return;
    engine::ui::Sprite* s = sprite.get();
    if (!s) return;
    s->SetAlpha(s->alpha() - 2 * engine::Time::deltaTime());
    if (s->alpha() <= 0) SetActionType(ActionType::None);
}
