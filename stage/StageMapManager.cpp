/*
 * Builds the stage map for the current mode and world. The first frame sets the background,
 * numbers the icons, moves the view to the current stage, plays the unlock motion if one was asked
 * for and places the dog. With a touchMove the scene's own icons are numbered for the shown page;
 * without one, copies of them are stacked into a scrolling list. The steps share the icon list in
 * stageIconManager and the targetStageIcon of the stage-select scene. The unlock motion goes on
 * through tween callbacks and ends in the message that opens the ready window.
 */
#include "stage/StageMapManager.h"

#include <algorithm>
#include <string>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/input/camera.h"
#include "engine/message/message.h"
#include "engine/tween/tween.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/TouchMove.h"
#include "pets/CatManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/Dog.h"
#include "stage/StageData.h"
#include "stage/StageIcon.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {

using engine::Vector3;
namespace tween = engine::tween;

// The shown world; a mode without one shows the first.
int World() { return std::max(0, WorldManager::GetWorldNumber()); }

// The normal mode has no star record yet: a first-time player.
bool NoStarRecord() {
    // A missing save counts as a first-time player as well.
    SaveData* save = SaveData::instance.get();
    return !save || save->data.stageStars.empty();
}

// A missing component gives scale 1, so that multiplying by it leaves positions unchanged.
Vector3 ScaleOf(const engine::Component* c) { return c ? c->transform().localScale : Vector3{1, 1, 1}; }

}  // namespace

// CurrentMode is the row in StageMapList; a mode outside the list gives null, and the callers then
// do nothing.
const StageMapManager::StageMap* StageMapManager::CurrentStageMap() {
    const int row = static_cast<int>(CurrentMode);
    if (row < 0 || row >= static_cast<int>(StageMapList.size())) return nullptr;
    return &StageMapList[static_cast<size_t>(row)];
}

void StageMapManager::OnFirstFrame() {
    const StageMap* map = CurrentStageMap();
    if (!map) return;
    mapNo = World() + 1;
    if (BackgroundLoader* background = backgroundLoader.get()) {
        // Backgrounds repeat once they run out: with a mapImageMax of 5, map 7 shows 6 % 5 + 1 =
        // 2.
        background->bgNo = (mapNo - 1) % map->mapImageMax + 1;
        background->bgName = map->bgName;
        background->Set();
    }
    // The icons must be numbered before InitTouchMovePos searches them for the target. The
    // motion's fallback and the dog's place both use that target, so they come after it.
    InitStageIcon();
    InitTouchMovePos();
    InitNextStageMotion();
    InitCatIcon();
}

void StageMapManager::InitStageIcon() {
    const StageMap* map = CurrentStageMap();
    StageIconManager* manager = stageIconManager.get();
    if (!map || !manager) return;
    if (touchMove) {
        const int w = World();
        // Evaluated from left to right. With stageMax 20, world 3, imageMax 10 and frameMax 4 it
        // is 60 / 10 = 6, then 6 % 4 + 1 = 3.
        const int image = map->stageMax * w / map->imageMax % map->frameMax + 1;
        int position = 0;
        for (const engine::Ref<StageIcon>& ref : manager->stageIconList) {
            // Counted before the null test, so an empty entry uses up its stage number and the
            // icons after it keep theirs.
            ++position;
            StageIcon* icon = ref.get();
            if (!icon) continue;
            // With stageMax 20, the third icon of world 2 is stage 43.
            icon->stageIndex = map->stageMax * w + position;
            // Named after its stage, as the map's avatar seeks it.
            icon->gameObject()->name = Dog::StageIconName(icon->stageIndex);
            icon->imageIndex = image;
            icon->stageSelectManager = stageSelectManager;
            // Init reads stageIndex and imageIndex, so both are set before it.
            icon->Init();
            // Compared with the normal table's last stage in every map mode.
            if (lastStageParticle && icon->stageIndex == StageData::stageTotal() && icon->unlockFlag)
                InitLastStageMarker(*icon);
        }
    } else {
        OldInitStageIcon();
    }
    if (finger && NoStarRecord()) finger->gameObject()->SetActive(true);
}

void StageMapManager::InitLastStageMarker(StageIcon& icon) {
    engine::GameObject* marker = lastStageParticle->gameObject();
    marker->transform().localPosition = icon.transform().localPosition;
    marker->SetActive(true);
    engine::ui::Sprite* sprite = icon.sprite.get();
    if (!sprite) return;
    // The breathing swings around the scale the sprite has now, after Init has dressed it.
    auto* breath = sprite->gameObject()->AddComponent<BreathMove>();
    breath->sclMoveRadius = {0.08f, 0.2f, 0};
    breath->sclMoveSpeed = {3, 4, 0};
    breath->sclDef = sprite->transform().localScale;
}

// Builds the scrolling map by repeating the scene's icons as rows of copies, each row CopyOffsetY
// from the one before. The copies then take the place of the scene's icons in the manager's list.
void StageMapManager::OldInitStageIcon() {
    oldStageIconList.clear();
    const StageMap* map = CurrentStageMap();
    StageIconManager* manager = stageIconManager.get();
    if (!map || !manager) return;
    // A copy of the list, because the manager's own list is replaced at the end.
    const std::vector<engine::Ref<StageIcon>> templates = manager->stageIconList;
    const int total = WorldManager::GetStageTotal();
    const int shown = std::min(map->stageMax, total);
    const int perRow = static_cast<int>(templates.size());
    const int w = World();
    const int image = map->stageMax * w / map->imageMax % map->frameMax + 1;
    // Without templates there is nothing to copy; without stages every copy is skipped below.
    const int rows = perRow > 0 ? (shown - 1) / perRow + 1 : 0;
    // The row count is rounded up: 50 shown stages with 20 icons a row give 49 / 20 + 1 = 3 rows.
    for (int r = 0; r < rows; ++r) {
        for (int i = 1; i <= perRow; ++i) {
            const StageIcon* original = templates[static_cast<size_t>(i - 1)].get();
            if (!original) continue;
            // With 20 icons a row in world 0, the third icon of the second row is 20 * 1 + 0 + 3 =
            // 23. Numbers beyond the last stage get no copy.
            const int e = perRow * r + map->stageMax * w + i;
            if (e > total) continue;
            const engine::Transform& from = original->transform();
            StageIcon* copy = engine::Instantiate(original, original->gameObject()->parent());
            if (!copy) continue;
            copy->transform().localScale = from.localScale;
            copy->transform().localPosition = from.localPosition + Vector3(0, static_cast<float>(r) * CopyOffsetY, 0);
            copy->stageIndex = e;
            copy->gameObject()->name = std::to_string(e);
            copy->imageIndex = image;
            copy->stageSelectManager = stageSelectManager;
            copy->Init();
            oldStageIconList.emplace_back(copy);
        }
    }
    // The scroll range ends above the last copy; with no copy it stays where the scene put it.
    if (oldDragUpper && !oldStageIconList.empty())
        if (StageIcon* last = oldStageIconList.back().get())
            oldDragUpper->transform().localPosition = {0, last->transform().localPosition.y + UpperOffsetY, 0};
    for (const engine::Ref<StageIcon>& original : templates)
        if (original) original->gameObject()->SetActive(false);
    // From here on InitTouchMovePos and CurrentStageIcon work on the copies.
    manager->stageIconList = oldStageIconList;
}

void StageMapManager::InitTouchMovePos() {
    StageSelectManager* select = stageSelectManager.get();
    // Cleared first, so that leaving early does not keep a target from before.
    if (select) select->targetStageIcon = nullptr;
    StageIconManager* manager = stageIconManager.get();
    const StageMap* map = CurrentStageMap();
    if (!manager || !map) return;

    int n = WorldManager::GetStageNumber();
    // With 200 stages all recorded, stageMax 20 and a current stage of 201, the last page is world
    // 199 / 20 = 9; when that page is shown, n becomes 200. On another page n stays as it is.
    const int total = WorldManager::GetStageTotal();
    // After the final clear the camera rests on the last stage.
    if (total == WorldManager::GetStageStarsCount() && total < n &&
        WorldManager::GetWorldNumber() == (total - 1) / map->stageMax)
        --n;

    StageIcon* target = nullptr;
    StageIcon* first = nullptr;
    for (const engine::Ref<StageIcon>& ref : manager->stageIconList) {
        StageIcon* icon = ref.get();
        if (!icon) continue;
        if (!first) first = icon;
        if (icon->stageIndex == n) {
            target = icon;
            break;
        }
    }
    // When the current stage is not on the shown page, the view goes to the page's first icon.
    if (!target) target = first;
    // A map without icons moves nothing and sets no target.
    if (!target) return;
    if (select) select->targetStageIcon = target;

    const float s = manager->transform().localScale.x;
    const Vector3 at = target->transform().localPosition;
    // The offset that would bring the icon to the centre by moving the content. The camera moves
    // instead and takes the opposite sign: an icon at (300, 100) with scale 2 gives pos (−600,
    // −200) and a camera at (600, 200).
    pos = {-at.x * s, -at.y * s, at.z * s};
    if (TouchMove* move = touchMove.get()) {
        // TouchMove keeps the camera over the background from the next frame on.
        if (move->camera) move->camera->transform().localPosition = {at.x * s, at.y * s, -at.z * s};
        Brivo::Android::Analytics::AnalyticsManager::SendScreenView("StageMap" + std::to_string(mapNo));
    } else if (engine::ui::Panel* panel = oldDraggablePanel.get()) {
        // The list scrolls vertically and only upwards from its start: an icon at y 500 with scale
        // 1 gives −500, while one below the origin gives 0.
        pos.x = 0;
        if (pos.y > 0) pos.y = 0;
        panel->transform().localPosition = pos;
        // The content moves; the visible window stays in place.
        engine::Vector4 clip = panel->baseClipRegion();
        clip.y = -pos.y;
        panel->SetBaseClipRegion(clip);
        Brivo::Android::Analytics::AnalyticsManager::SendScreenView("EventMap");
    }
}

// Finds the icon by its place on the page, so the list has to be in stage order: with stageMax 20,
// stage 45 is entry 44 % 20 = 4. Numbers below 1 are refused, as they would give a negative
// remainder.
StageIcon* StageMapManager::CurrentStageIcon() const {
    const StageMap* map = CurrentStageMap();
    StageIconManager* manager = stageIconManager.get();
    const int n = WorldManager::GetStageNumber();
    if (!map || !manager || n < 1) return nullptr;
    const size_t position = static_cast<size_t>((n - 1) % map->stageMax);
    if (position >= manager->stageIconList.size()) return nullptr;
    return manager->stageIconList[position].get();
}

// The way out when the unlock motion cannot play. Without a target there is no window to open, so
// only the cover is taken away.
void StageMapManager::OpenTargetReadyWindow() {
    StageSelectManager* select = stageSelectManager.get();
    if (!select) return;
    if (StageIcon* target = select->targetStageIcon.get()) {
        // As at the motion's end: the cover goes, the unlock notices and the ready window follow.
        select->stageIcon = target;
        engine::SendMessage(select->gameObject(), "SetNextStageReadyWindow");
    } else if (engine::GameObject* cover = select->animeFilter.get()) {
        cover->SetActive(false);
    }
}

void StageMapManager::InitNextStageMotion() {
    if (!autoNextStageOpen) return;
    // Cleared before the checks, so one request leads to one attempt, even when the motion cannot
    // play.
    autoNextStageOpen = false;
    StageIcon* icon = CurrentStageIcon();
    // The motion needs the icon shown with its lock and picture; a tween of a hidden object
    // would wait forever under the input cover.
    if (!icon || !icon->lockIcon || !icon->sprite || !icon->gameObject()->activeInHierarchy()) {
        OpenTargetReadyWindow();
        return;
    }
    engine::GameObject* lock = icon->lockIcon->gameObject();
    // InitLock has already hidden the lock of an unlocked stage; it is shown again here to be spun
    // away, with the picture hidden until PlayStageParticle.
    lock->SetActive(true);
    icon->sprite->gameObject()->SetActive(false);
    // Two turns in 1 s after a wait of 0.5 s. This tween carries the callback, so
    // PlayStageParticle starts at about 1.5 s, while the shrinking below runs until about 2 s.
    tween::RotateTo(lock, {.z = 720.0f,
                           .time = 1.0f,
                           .delay = 0.5f,
                           .ease = engine::tween::Ease::OutExpo,
                           .isLocal = true,
                           .onComplete = "PlayStageParticle",
                           .onCompleteTarget = gameObject()});
    tween::ScaleTo(
        lock, {.x = 0.0f, .y = 0.0f, .z = 0.0f, .time = 1.5f, .delay = 0.5f, .ease = engine::tween::Ease::OutExpo});
}

// Second half of the unlock motion, called by the lock's tween. The icon is looked up again, since
// the callback hands none over; if it is gone, the ready window is opened without the effect.
void StageMapManager::PlayStageParticle() {
    StageIcon* icon = CurrentStageIcon();
    if (!icon || !icon->sprite) {
        OpenTargetReadyWindow();
        return;
    }
    const Vector3 scale = ScaleOf(stageIconManager.get());
    if (engine::media::ParticleSystem* particle = stageParticle.get()) {
        const Vector3 at = icon->transform().localPosition;
        // The icon's position is scaled by the icon manager's scale; the z is fixed.
        particle->transform().localPosition = {at.x * scale.x, at.y * scale.y, -100};
        particle->Play();
    }
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::StageOpen);
    engine::GameObject* picture = icon->sprite->gameObject();
    picture->SetActive(true);
    // Read before the scale is set to zero, as it is the size the picture grows back to.
    const Vector3 rest = picture->transform().localScale;
    picture->transform().localScale = {0, 0, 0};
    StageSelectManager* select = stageSelectManager.get();
    // Set before the tween starts, so the icon is already in place when SetNextStageReadyWindow
    // arrives.
    if (select) select->stageIcon = icon;
    tween::ScaleTo(picture, {.x = rest.x,
                             .y = rest.y,
                             .z = rest.z,
                             .time = 1.5f,
                             .ease = engine::tween::Ease::OutBounce,
                             .onComplete = select ? "SetNextStageReadyWindow" : "",
                             .onCompleteTarget = select ? select->gameObject() : nullptr});
}

// Places the dog near the target icon and gives it the walls of the background. A first-time
// player sees no dog.
void StageMapManager::InitCatIcon() {
    CatManager* cat = catIcon.get();
    if (!cat) return;
    if (NoStarRecord()) {
        cat->gameObject()->SetActive(false);
        return;
    }
    cat->ChangeCatCage();
    const Vector3 scale = ScaleOf(stageIconManager.get());
    // The dog's width in scaled units: 80 wide at scale 0.5 gives 40. MoveCatIconPoint uses it
    // again as the distance to keep.
    catScale = scale.x * static_cast<float>(cat->catSprite ? cat->catSprite->width() : 0);

    StageSelectManager* select = stageSelectManager.get();
    if (StageIcon* target = select ? select->targetStageIcon.get() : nullptr) {
        // Between 1.5 and 3 dog widths left of and below the target icon.
        const float reach = 3 * catScale;
        engine::RandomSource& looks = engine::Random::Looks();
        const float r1 = looks.Value();
        const float r2 = looks.Value();
        const Vector3 at = target->transform().localPosition;
        Vector3& dog = cat->transform().localPosition;
        // r / 2 − 1 runs from −1 to −0.5. With catScale 40 the reach is 120, and a draw of 0.5
        // moves the dog by 120 * −0.75 = −90.
        dog = {at.x + reach * (r1 / 2 - 1), at.y + reach * (r2 / 2 - 1), dog.z};
    }
    // A zero scale would divide by zero below, so the walls are then left unset.
    if (BackgroundLoader* background = backgroundLoader.get(); background && scale.x != 0 && scale.y != 0) {
        const Vector3 b = background->transform().localScale;
        // Half the background's size, converted to the icons' scale: a width of 2000 at scale 0.5
        // gives 2000 / 2 / 0.5 = 2000.
        cat->InitWall(b.x / 2 / scale.x, b.y / 2 / scale.y, 0, 0);
    }
    // Comes after both the placing and InitWall, because the random offset takes no account of the
    // walls.
    cat->CheckCollisionWall();
}

void StageMapManager::MoveCatIconPoint(Vector3 iconPos) {
    CatManager* cat = catIcon.get();
    if (!cat) return;
    const float dogX = cat->transform().localPosition.x;
    // Stops one dog width short of the icon, on the side the dog comes from: with catScale 40 and
    // an icon at 300, a dog at 0 heads for 260 and a dog at 500 for 340. Overwrites the pos left
    // by InitTouchMovePos.
    pos = {iconPos.x > dogX ? iconPos.x - catScale : iconPos.x + catScale, iconPos.y, iconPos.z};
    cat->SetTouchVelocity(pos, false);
}
