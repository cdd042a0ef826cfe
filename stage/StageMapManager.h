#pragma once
// The stage map loaded on top of the stage-select screen: one world of stage icons, numbered on the
// first frame, with the camera (or the old map's panel) on the current stage, the opening motion
// of a newly opened stage and the room dog walking to tapped icons.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/media/particle_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

class BackgroundLoader;
class CatManager;
class StageIcon;
class StageIconManager;
class StageSelectManager;
class TouchMove;

class StageMapManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageMapManager)
public:
    // A row of the map table, not a world mode.
    enum class Mode : int { Normal = 0, Difficult = 1 };

    // How map scenes, backgrounds and icon frames repeat from world to world.
    struct StageMap {
        StageMap(Mode mode, std::string bgName, int mapMax, int mapImageMax, int frameMax, int stageMax, int imageMax)
            : mode(mode),
              bgName(std::move(bgName)),
              mapMax(mapMax),
              mapImageMax(mapImageMax),
              frameMax(frameMax),
              stageMax(stageMax),
              imageMax(imageMax) {}
        Mode mode;
        // The background of world w is bgName followed by (w mod mapImageMax) + 1.
        std::string bgName;
        // World w loads map scene (w mod mapMax) + 1.
        int mapMax;
        int mapImageMax;
        int frameMax;
        // Stages per world.
        int stageMax;
        // Stages per step of the frame style.
        int imageMax;
    };

    // Row index = Mode.
    static inline const std::vector<StageMap> StageMapList{
        {Mode::Normal, "bg_s_", 4, 99999, 8, 50, 50},
        {Mode::Difficult, "bg_d_", 2, 2, 8, 50, 50},
    };
    static constexpr float CopyOffsetY = 560.0f;
    static constexpr float UpperOffsetY = 200.0f;

    // The stage-select scene's manager; that scene sets it before it loads the map.
    static inline engine::Ref<StageSelectManager> stageSelectManager;
    // The next map plays the opening motion of a newly opened stage.
    static inline bool autoNextStageOpen = false;
    static inline Mode CurrentMode = Mode::Normal;
    ENGINE_STATIC_RESET_MEMBER([] {
        stageSelectManager = nullptr;
        autoNextStageOpen = false;
        CurrentMode = Mode::Normal;
    });

    // The row at CurrentMode; null when there is none.
    static const StageMap* CurrentStageMap();
    // A first clear: the next map opens the new stage with its motion.
    static void SetNextStageMotion() { autoNextStageOpen = true; }

    // ---- Scene fields.
    // Present on the scrolling maps; the old map has none.
    engine::Ref<TouchMove> touchMove;
    engine::Ref<engine::ui::Panel> oldDraggablePanel;
    // Marks the upper end of the old map's scroll range.
    engine::Ref<engine::GameObject> oldDragUpper;
    engine::Ref<BackgroundLoader> backgroundLoader;
    engine::Ref<StageIconManager> stageIconManager;
    engine::Ref<engine::media::ParticleSystem> stageParticle;
    engine::Ref<engine::media::ParticleSystem> lastStageParticle;
    engine::Ref<CatManager> catIcon;
    engine::Ref<engine::ui::Sprite> finger;

    // ---- State.
    // The current world number + 1.
    int mapNo = 0;
    // Scratch: the camera or panel start, then the dog's last goal.
    engine::Vector3 pos;
    // The old map's copies of its template icons.
    std::vector<engine::Ref<StageIcon>> oldStageIconList;
    // The map dog's width in map units.
    float catScale = 0;

    void OnFirstFrame() override;

    void InitStageIcon();
    void OldInitStageIcon();
    void InitTouchMovePos();
    void InitNextStageMotion();
    void InitCatIcon();

    // The map dog walks to one dog width short of a tapped icon (its local position).
    void MoveCatIconPoint(engine::Vector3 iconPos);
    // The second half of the opening motion, by name when the lock's spin ends.
    void PlayStageParticle();

    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("PlayStageParticle", &StageMapManager::PlayStageParticle);
    }

private:
    // The icon of the current stage's place on this map, or null when the map has none there.
    StageIcon* CurrentStageIcon() const;
    // The opening motion cannot play: the ready window opens for the target icon at once.
    void OpenTargetReadyWindow();
    void InitLastStageMarker(StageIcon& icon);
};
