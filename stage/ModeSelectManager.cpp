/*
 * Runs the mode selection screen: its window starts hidden and opens when a timer runs out, while
 * messages sent by name lead on to the stage selection or the ranking. Both ways out go through
 * LoadScene.
 */
#include "stage/ModeSelectManager.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/RankingManager.h"

namespace {

void LoadScene(const std::string& name) {
    // Without a SceneManager2 instance the engine loads the scene directly, so the change of scene
    // does not depend on that object.
    if (SceneManager2* loader = SceneManager2::instance())
        loader->Load(name);
    else
        engine::SceneManager::LoadSceneAsync(name);
}

}  // namespace

void ModeSelectManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("InitStageButton", &ModeSelectManager::InitStageButton);
    t.Add("FacebookLoginFinish", &ModeSelectManager::FacebookLoginFinish);
    t.Add("SetRankingToTitle", &ModeSelectManager::SetRankingToTitle);
}

void ModeSelectManager::OnFirstFrame() {
    if (MessageWindow* w = window.get()) w->gameObject()->SetActive(false);
}

void ModeSelectManager::OnFrame() {
    MessageWindow* w = window.get();
    if (!w || w->openFlag()) return;
    // Not reset once it has run out: a closed window opens again on the next frame.
    openTimer -= engine::Time::deltaTime();
    if (openTimer <= 0) w->SetOpenFlag(true);
}

void ModeSelectManager::FacebookLoginFinish() { LoadScene("StageSelect000"); }

void ModeSelectManager::SetRankingToTitle() {
    // Cleared before the load starts, so the flag is already false when the ranking scene comes
    // up.
    RankingManager::stageSelectToRankingFlag = false;
    LoadScene("Ranking");
}
