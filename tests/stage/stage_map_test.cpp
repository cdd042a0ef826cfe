/*
 * Checks whole map scenes: icon numbering, where the camera rests, the opening motion after a
 * first clear, the old map built from templates, and dragging. Mode, world, stage, stars and the
 * motion request are shared state that the map reads while loading, so a case sets them first and
 * calls LoadMap after. Expected places come from Map1Icon and Kept, which work out the layout
 * apart from the map's own code. Calls to the stage-select screen are read from the recorder that
 * the fixture puts in its place.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/camera.h"
#include "engine/media/particle_system.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/TouchMove.h"
#include "pets/CatManager.h"
#include "stage/StageData.h"
#include "stage_tables/Event1StageData.h"
#include "tests/stage/stage_map_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using engine::Vector3;
using Mode = WorldManager::Mode;
using stagetest::MapTest;

// Icon i (from 0) of "StageMap1": the path swings 170 either side and climbs 100 a stage.
Vector3 Map1Icon(int i) { return {std::round(170 * std::sin(i * 3.14159265f / 6)), -2450.0f + 100.0f * i, 0}; }
// The camera is kept over the 720 x 5200 background; its size grows the view.
Vector3 Kept(Vector3 p, float size) {
    // Half of what the background has left over beyond the 480 x 800 view. At size 1 that is x =
    // 120 and y = 2200, so the first icon at y -2450 gives a camera at -2200. The size must not
    // pass 720 / 480 = 1.5, or the lower bound would exceed the upper one, which std::clamp does
    // not allow.
    const float x = (720 - 480 * size) / 2, y = (5200 - 800 * size) / 2;
    return {std::clamp(p.x, -x, x), std::clamp(p.y, -y, y), 0};
}

int Count(const std::vector<std::string>& calls, const std::string& name) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

TEST_F(MapTest, EachWorldNumbersItsIconsAndChoosesItsBackgroundAndFrame) {
    struct Case {
        Mode mode;
        int world;
        const char* scene;
        int first, last, frame;
        const char* bgName;
        int bgNo;
        bool shown;  // the normal table holds 200 stages, the difficult one 100
    };
    // A world holds 50 stages, so world 8 starts at 8 * 50 + 1 = 401 and world 3 at 151. Both lie
    // past the end of their tables: the icons are still listed and numbered, but inactive.
    const Case cases[] = {
        {Mode::Normal, 0, "StageMap1", 1, 50, 1, "bg_s_", 1, true},
        {Mode::Normal, 8, "StageMap1", 401, 450, 1, "bg_s_", 9, false},
        {Mode::Difficult, 3, "StageMapDifficult2", 151, 200, 4, "bg_d_", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::to_string(c.world));
        // The mode is kept in two separate statics, and both have to agree before the scene loads.
        WorldManager::worldMode = c.mode;
        StageMapManager::CurrentMode =
            c.mode == Mode::Normal ? StageMapManager::Mode::Normal : StageMapManager::Mode::Difficult;
        WorldManager::SetWorldNumber(c.world);
        LoadMap(c.scene);
        const std::vector<StageIcon*> icons = Icons();
        // Stops here on a wrong count, since front() and back() need a list that is not empty.
        ASSERT_EQ(icons.size(), 50u);
        EXPECT_EQ(icons.front()->stageIndex, c.first);
        EXPECT_EQ(icons.back()->stageIndex, c.last);
        for (StageIcon* icon : icons) {
            EXPECT_EQ(icon->imageIndex, c.frame);
            EXPECT_EQ(icon->stageSelectManager.get(), select.get());
            EXPECT_EQ(icon->gameObject()->activeSelf(), c.shown);
        }
        EXPECT_EQ(map->mapNo, c.world + 1);
        EXPECT_EQ(map->backgroundLoader->bgName, c.bgName);
        EXPECT_EQ(map->backgroundLoader->bgNo, c.bgNo);
        // LoadMap unloads only a scene of the same name. Without this, the previous map could stay
        // beside the next one, and the search for a StageMapManager might return the old one.
        engine::SceneManager::UnloadSceneAsync(c.scene);
        Frames(1);
    }
}

TEST_F(MapTest, TheCameraRestsOnTheCurrentStageOrFallsBackToTheFirstIcon) {
    struct Case {
        const char* what;
        int stars, stage, world;
        int target;  // stage of the target icon
        int index;   // its place on the map
    };
    // World 0 covers stages 1 to 50, so stage 7 is index 6 there, while stage 120 is not on it and
    // the first icon is taken. Stage 201 lies past the end: world 3 (151 to 200) then rests on its
    // last icon, index 49, and world 2 on its first, stage 101.
    const Case cases[] = {
        {"the current stage", 6, 7, 0, 7, 6},
        {"a stage of another world", 6, 120, 0, 1, 0},
        {"after the final clear, on the last world", 200, 201, 3, 200, 49},
        {"after the final clear, on another world", 200, 201, 2, 101, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stars(c.stars);
        WorldManager::SetStageNumber(c.stage);
        WorldManager::SetWorldNumber(c.world);
        LoadMap("StageMap1");
        ASSERT_NE(select->targetStageIcon.get(), nullptr);
        EXPECT_EQ(select->targetStageIcon->stageIndex, c.target);
        // Index 6 gives (0, -1850). Index 49 gives (85, 2450), which lies beyond the range of the
        // camera at size 1 and is pulled back to y 2200.
        const Vector3 at = Map1Icon(c.index);
        // Right after loading, pos is the negated place of the target icon; after MoveCatIconPoint
        // it is the spot the dog walks to.
        EXPECT_EQ(map->pos, Vector3(-at.x, -at.y, 0));
        const engine::input::Camera* camera = map->touchMove->camera.get();
        EXPECT_EQ(camera->transform().localPosition, Kept(at, camera->orthographicSize));
    }
}

TEST_F(MapTest, AFirstClearPlaysOneOpeningMotionThatEndsInTheReadyWindow) {
    Stars(6);
    WorldManager::SetStageNumber(7);
    // Has to come before the load, which uses the request up in its first frame, as the cleared
    // flag shows.
    StageMapManager::SetNextStageMotion();
    LoadMap("StageMap1");
    EXPECT_FALSE(StageMapManager::autoNextStageOpen);
    StageIcon* icon = IconOf(7);
    ASSERT_NE(icon, nullptr);
    // Stage 7 is already open by its stars, yet the motion starts from the locked look: lock on,
    // picture off.
    EXPECT_TRUE(icon->lockIcon->gameObject()->activeSelf());
    EXPECT_FALSE(icon->sprite->gameObject()->activeSelf());

    ASSERT_TRUE(eng().RunUntil([&] { return !recorder->calls.empty(); }, kFrameBound));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"SetNextStageReadyWindow"});
    EXPECT_EQ(select->stageIcon.get(), icon);
    EXPECT_TRUE(icon->sprite->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite->transform().localScale, Vector3(1, 1, 1));
    // The lock ends shrunk to nothing, so its scale is what tells, not its active switch.
    EXPECT_EQ(icon->lockIcon->transform().localScale, Vector3(0, 0, 0));
    EXPECT_EQ(map->stageParticle->transform().localPosition, Vector3(Map1Icon(6).x, Map1Icon(6).y, -100));
    // Runs on past the end of the motion to show that the ready window is not asked for a second
    // time.
    Frames(120);
    EXPECT_EQ(Count(recorder->calls, "SetNextStageReadyWindow"), 1);

    // A second visit, and a visit after retrying the same stage (which clears the flag), play none.
    for (bool retried : {false, true}) {
        SCOPED_TRACE(retried);
        recorder->calls.clear();
        if (retried) {
            StageMapManager::SetNextStageMotion();
            StageMapManager::autoNextStageOpen = false;
        }
        // Loading the same name again unloads the old scene first, so the icon has to be looked up
        // anew; the pointer taken earlier belongs to the scene that is gone.
        LoadMap("StageMap1");
        EXPECT_FALSE(IconOf(7)->lockIcon->gameObject()->activeSelf());
        Frames(200);
        EXPECT_TRUE(recorder->calls.empty());
    }
}

// A map scene trimmed to its first `keep` icons, to stand for maps with fewer icons.
void RegisterTrimmedMap(const std::string& name, size_t keep) {
    // The builder runs at a later LoadMap, after this function has returned, so keep is captured
    // by value.
    engine::SceneRegistry::Register(name, [keep](engine::Scene& scene) {
        (*engine::SceneRegistry::Find("StageMap1"))(scene);
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            auto* icons = root->GetComponentInChildren<StageIconManager>(true);
            if (!icons) continue;
            // Switched off before the resize, which drops only the references and would leave the
            // extra icons visible and out of reach. keep must not exceed the length of the list,
            // or the resize would add empty entries.
            for (size_t i = keep; i < icons->stageIconList.size(); ++i)
                icons->stageIconList[i]->gameObject()->SetActive(false);
            icons->stageIconList.resize(keep);
        }
    });
}

TEST_F(MapTest, WithoutTheIconOfTheNewStageTheReadyWindowOpensAtOnceForTheTarget) {
    RegisterTrimmedMap("StageMapThree", 3);
    Stars(6);
    WorldManager::SetStageNumber(7);
    StageMapManager::SetNextStageMotion();
    LoadMap("StageMapThree");
    ASSERT_NE(select->targetStageIcon.get(), nullptr);
    EXPECT_EQ(select->targetStageIcon->stageIndex, 1);
    // No frames are run beyond those of LoadMap: with no icon for stage 7 there is no motion to
    // wait for, and the call has already been made.
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"SetNextStageReadyWindow"});
    EXPECT_EQ(select->stageIcon.get(), select->targetStageIcon.get());
    EXPECT_FALSE(StageMapManager::autoNextStageOpen);
}

TEST_F(MapTest, AMapWithoutIconsMovesNothingAndSetsNoTarget) {
    RegisterTrimmedMap("StageMapEmpty", 0);
    Stars(6);
    WorldManager::SetStageNumber(7);
    StageMapManager::SetNextStageMotion();
    LoadMap("StageMapEmpty");
    EXPECT_EQ(select->targetStageIcon.get(), nullptr);
    EXPECT_EQ(map->pos, Vector3(0, 0, 0));
    EXPECT_EQ(map->touchMove->camera->transform().localPosition, Vector3(0, 0, 0));
    // The motion was requested, but without a target icon there is nothing to open the window for.
    EXPECT_TRUE(recorder->calls.empty());
    // The fixture creates this object active, so the map itself must have switched it off.
    EXPECT_FALSE(select->animeFilter->activeSelf()) << "the cover does not stay over the screen";
}

TEST_F(MapTest, TheOldMapCopiesItsTemplatesRowByRowUpward) {
    WorldManager::worldMode = Mode::Event1;
    ASSERT_EQ(WorldManager::GetStageTotal(), 30);
    // The fixture chose its world and stage under the normal mode, so both are chosen again under
    // this one.
    WorldManager::SetWorldNumber(0);
    WorldManager::SetStageNumber(1);
    LoadMap("StageMapOld");
    std::vector<engine::Vector3> templates;
    // The templates are inactive, so the search has to reach inactive objects too. The copies are
    // StageIcons as well, and the name prefix keeps them out.
    for (auto* t : engine::FindObjectsOfTypeAll<StageIcon>())
        if (t->gameObject()->name.rfind("Template", 0) == 0) {
            EXPECT_FALSE(t->gameObject()->activeSelf());
            templates.push_back(t->transform().localPosition);
        }
    ASSERT_EQ(templates.size(), 10u);
    const std::vector<StageIcon*> copies = Icons();
    ASSERT_EQ(copies.size(), 30u);
    ASSERT_EQ(map->oldStageIconList.size(), 30u);
    for (size_t k = 0; k < copies.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(copies[k]->gameObject()->name, std::to_string(k + 1));
        EXPECT_EQ(copies[k]->stageIndex, static_cast<int>(k + 1));
        // Ten templates make one block, and each further block sits 560 higher. For k = 23 that is
        // template 3 raised by 2 * 560 = 1120. The templates must have been found in their own
        // order for this to match.
        EXPECT_EQ(copies[k]->transform().localPosition, templates[k % 10] + Vector3(0, 560.0f * (k / 10), 0));
    }
    EXPECT_EQ(map->oldDragUpper->transform().localPosition,
              Vector3(0, copies.back()->transform().localPosition.y + 200, 0));
    EXPECT_EQ(select->targetStageIcon.get(), copies.front());
}

TEST_F(MapTest, AWeekdayWorldShowsItsFewStagesOnTheOldMapFromTheFirst) {
    WorldManager::worldMode = Mode::Tuesday;
    ASSERT_EQ(WorldManager::GetStageTotal(), 3);
    // No stage number is set after the change of mode, so the map has to fall back to the first
    // icon.
    WorldManager::SetWorldNumber(0);
    LoadMap("StageMapOld");
    const std::vector<StageIcon*> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_TRUE(icons[0]->unlockFlag);
    EXPECT_FALSE(icons[1]->unlockFlag) << "no stars in this world yet";
    EXPECT_EQ(select->targetStageIcon.get(), icons.front()) << "no stage chosen in this world: the first";
}

TEST_F(MapTest, AnOldMapWithoutStagesMovesNothingAndSetsNoTarget) {
    WorldManager::worldMode = Mode::Event1;
    WorldManager::SetWorldNumber(5);  // stages 251 on: beyond the 30 of the event
    LoadMap("StageMapOld");
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(select->targetStageIcon.get(), nullptr);
    EXPECT_EQ(map->oldDraggablePanel->transform().localPosition, Vector3(0, 0, 0));
    // There is no last copy to measure 200 up from, so the position is a fixed one.
    EXPECT_EQ(map->oldDragUpper->transform().localPosition, Vector3(0, 254, 0));
}

TEST_F(MapTest, TheDogWalksToOneDogWidthShortOfTheTappedIcon) {
    // Stars are needed for the dog to appear at all; with none the map hides it.
    Stars(6);
    LoadMap("StageMap1");
    CatManager* dog = map->catIcon.get();
    ASSERT_TRUE(dog->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(map->catScale, 80);
    // Which side the dog stops on depends on where it stands, so it is put at 0. With a width of
    // 80, an icon at 100 gives 100 - 80 = 20 and one at -100 gives -100 + 80 = -20; y is taken
    // over unchanged.
    dog->transform().localPosition = {0, 0, 0};
    map->MoveCatIconPoint({100, 50, 0});
    EXPECT_EQ(map->pos, Vector3(20, 50, 0)) << "an icon right of the dog";
    map->MoveCatIconPoint({-100, 50, 0});
    EXPECT_EQ(map->pos, Vector3(-20, 50, 0)) << "an icon left of the dog";
}

TEST_F(MapTest, TheLastNormalStageCarriesTheMarkerOnceOpen) {
    for (int stars : {198, 199}) {
        SCOPED_TRACE(stars);
        // 198 records leave stage 200 locked, as stage 199 has no star yet; 199 records open it.
        Stars(stars);
        WorldManager::SetWorldNumber(3);
        WorldManager::SetStageNumber(stars + 1);
        LoadMap("StageMap1");
        StageIcon* last = IconOf(200);
        ASSERT_NE(last, nullptr);
        const bool open = stars == 199;
        EXPECT_EQ(map->lastStageParticle->gameObject()->activeSelf(), open);
        EXPECT_EQ(last->sprite->GetComponent<BreathMove>() != nullptr, open);
        if (open) {
            EXPECT_EQ(map->lastStageParticle->transform().localPosition, last->transform().localPosition);
            EXPECT_EQ(last->sprite->GetComponent<BreathMove>()->sclMoveRadius, Vector3(0.08f, 0.2f, 0));
        }
    }
}

TEST_F(MapTest, AFirstTimePlayerSeesThePointerAndNoDog) {
    LoadMap("StageMap1");
    EXPECT_TRUE(map->finger->gameObject()->activeSelf());
    EXPECT_FALSE(map->catIcon->gameObject()->activeSelf());
}

TEST_F(MapTest, AScriptedDragPansTheCameraWithinTheBackground) {
    LoadMap("StageMap1");  // stage 1: the camera rests at the bottom edge
    engine::input::Camera* camera = map->touchMove->camera.get();
    EXPECT_EQ(camera->transform().localPosition, Vector3(0, -2200, 0));
    // The camera moves against the finger, one unit a pixel: 300 down takes it from -2200 to
    // -1900.
    testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down({240, 600}).MoveTo({240, 300}, 5).Up()});
    Frames(8);
    EXPECT_EQ(camera->transform().localPosition, Vector3(0, -1900, 0));
    // 400 right and 500 up would put the camera at (-400, -2400); the limits of 120 and 2200 hold
    // it at (-120, -2200).
    testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down({100, 200}).MoveTo({500, 700}, 5).Up()});
    Frames(8);
    EXPECT_EQ(camera->transform().localPosition, Vector3(-120, -2200, 0)) << "held at the left and bottom edges";
}

}  // namespace
