// The last step of every result, the diamond a lost stage can find, the result's ad icons and the
// debug panel's forced results.
#include <algorithm>
#include <string>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "foundation/core/Debug.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

// AllEnd runs the closing steps of a result in one pass, releases the end button and then shows
// what earlier flags allow. The found diamond travels from gameOverItemGet through CheckItemGet,
// which opens the item window and has GetDiamond raise and save the balance. GameOverForcing sets
// that same flag, so a forced loss reaches the diamond by the ordinary route. The social object,
// hidden at the stage start, comes back only when the stage was not lost and the mode is Normal or
// Difficult.
void StageModeManager::AllEnd() {
    Debug::Log("AllEnd");
    GetCat();
    GetTreasure();
    LastStageCheck();
    CheckEventNewRecord();
    SetResultEndButton(true);
    if (gameOverItemGet) CheckItemGet();
    if (MainManager* main = MainManager::instance.get()) main->OpenInformationDialog(2);
    if (engine::GameObject* go = appButton.get()) go->SetActive(appButtonFlag);
    if (engine::GameObject* go = social.get()) {
        const bool shareable =
            WorldManager::worldMode == WorldManager::Mode::Normal || WorldManager::worldMode == WorldManager::Mode::Difficult;
        go->SetActive(!gameOver && shareable);
    }
}

void StageModeManager::CheckItemGet() {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::GetDiamond);
    const bool jp = MainManager::Japanese(true);
    OpenItemGetWindow("diamond", jp ? "アイテム発見" : "Items found", jp ? "ダイヤをゲットしました！" : "Diamond!", 1);
    GetDiamond();
}

void StageModeManager::GetDiamond() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    // The diamond and its save are one stored action; the report leaves once it is stored.
    SaveScope scope(save);
    // Read before the increment because the report carries both balances: with 7 diamonds it sends
    // 1, 7 and 8.
    const int before = save->data.diamondPoint;
    ++save->data.diamondPoint;
    (void)save->Save();
    BuyDiamondWindow::SendUserItemsData(static_cast<int>(BuyDiamondWindow::Category::Diamond),
                                        static_cast<int>(BuyDiamondWindow::ItemId::Get),
                                        WorldManager::GetStageNumberAsServer(), 1, before, before + 1, 0, 0, 0);
    if (!scope.Commit()) Debug::LogError("StageModeManager: the found diamond could not be stored");
}

void StageModeManager::OpenItemGetWindow(const std::string& getItemSpriteName, const std::string& getItemItemName,
                                         const std::string& getPowerText, int getNum) {
    if (engine::ui::Sprite* s = getItemSprite.get()) s->SetSpriteName(getItemSpriteName);
    if (engine::ui::Label* l = getItemName.get()) l->SetText(getItemItemName);
    if (engine::ui::Label* l = getPowerLabel.get()) l->SetText(getPowerText);
    if (engine::ui::Label* l = getItemNum.get()) l->SetText("x" + std::to_string(getNum));
    if (MessageWindow* w = itemGetWindow.get()) w->Open();
}

void StageModeManager::SetResultFooterIconAd(const std::vector<engine::Ref<engine::GameObject>>& list, int percentage,
                                             int dispNum) {
    // One draw decides for the whole list, not for each icon. It runs from 0 to 99, so a
    // percentage of 30 passes for 0 to 29, 0 never shows the icons and 100 shows them on every
    // call.
    if (engine::Random::Range(0, 100) >= percentage) return;
    // The count is held within the list so the loop cannot index past its end: with 3 icons, 5
    // becomes 3 and -1 becomes 0.
    const std::size_t shown = static_cast<std::size_t>(std::clamp(dispNum, 0, static_cast<int>(list.size())));
    for (std::size_t k = 0; k < shown; ++k)
        if (engine::GameObject* icon = list[k].get()) icon->SetActive(true);
}

void StageModeManager::ClearForcing() {
    forcing = true;
    if (TimeGauge* gauge = timeGauge.get()) gauge->restTime = 1;
    // Emptying both lists leaves no objective outstanding for the forced clear.
    missionList.clear();
    colorMissionList.clear();
    if (engine::GameObject* go = debug.get()) go->SetActive(false);
}

void StageModeManager::GameOverForcing() {
    forcing = true;
    gameOverStartFalg = true;
    GameOverAnimation();
    if (engine::GameObject* go = debug.get()) go->SetActive(false);
    // AllEnd reads this flag when the result ends and hands out the diamond. With NotUpdateFlag
    // on, the flag is left as it was.
    if (!StageData::NotUpdateFlag) gameOverItemGet = true;
}
