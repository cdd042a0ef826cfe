// The main manager's remains of the offer wall: the message that would announce its diamonds.
#include "app/MainManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"

void MainManager::OpenTapJoyMessage(int tapPoints) {
    Show(tapJoyMessageObject.get(), true);
    if (engine::ui::Label* titleLabel = tapJoyMessageWindowTitle.get())
        titleLabel->SetText(GetLanguageIsJapanese(false) ? "ダイヤをゲットしました！" : "You got Diamond!");
    if (MessageWindow* window = tapJoyMessageWindow.get()) {
        window->SetText("x" + std::to_string(tapPoints));
        window->Open();
    }
}

void MainManager::FinishTapJoyMessage() { Show(tapJoyMessageObject.get(), false); }
