/*
 * Prepares the title's sprites and platform buttons once, then polls the back key each frame;
 * leaving the game goes through MainManager.
 */
#include "foundation/ui/TitleManager.h"

#include "app/MainManager.h"
#include "engine/input/input.h"

void TitleManager::OnFirstFrame() {
    MainManager::AllSpriteTranslationInit();
    InitMoreButton();
}

void TitleManager::InitMoreButton() {
    if (androidMoreButton) androidMoreButton->SetActive(true);
    if (iOSMoreButton) iOSMoreButton->SetActive(false);
}

void TitleManager::UpdateAdExitDialog() {
    if (engine::input::Input::KeyUp(engine::input::Key::Back) && exitDialog) exitDialog->Show();
}

// Reached by message name, and does nothing while no MainManager exists.
void TitleManager::Positive() {
    if (MainManager* main = MainManager::instance.get()) main->Finish();
}
