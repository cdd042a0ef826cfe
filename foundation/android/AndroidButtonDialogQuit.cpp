#include "foundation/android/AndroidButtonDialogQuit.h"

#include "app/MainManager.h"

namespace Brivo::Android {

namespace {
void Quit() {
    if (MainManager* main = MainManager::instance.get()) main->ApplicationQuit();
}
}  // namespace

void AndroidButtonDialogQuit::Show() {
    if (window) window->Open();
}

void AndroidButtonDialogQuit::Positive() { Quit(); }
void AndroidButtonDialogQuitCustom::Positive() { Quit(); }

}  // namespace Brivo::Android
