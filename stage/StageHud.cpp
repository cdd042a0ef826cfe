// The score counter and the count-down.
#include <string>

#include "engine/message/message.h"
#include "stage/CountDown.h"
#include "stage/Score.h"

void Score::OnFrame() {
    // Halves the gap each frame; the next line jumps to the target once at most 1 is left. From 0
    // to 10 workValue goes 5, 7.5, 8.75, 10. A lower score is taken over at once, since workValue
    // then lies above it.
    workValue += (currentValue - workValue) * 0.5f;
    if (!(workValue < currentValue - 1)) workValue = static_cast<float>(currentValue);
    if (engine::ui::Label* label = numberLabel.get()) label->SetText(std::to_string(static_cast<long long>(workValue)));
}

void CountDown::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    numberCurrent = numberStart;
    if (engine::ui::Sprite* s = numberSprite.get()) s->SetSpriteName("num_" + std::to_string(numberCurrent));
}

void CountDown::End() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void CountDown::OnFrame() {
    engine::ui::Sprite* back = backSprite.get();
    if (!back) return;
    engine::GameObject* front = frontObject.get();
    // A full fill lasts about a second; it stands still while frontObject is shown or
    // countDownFlag is off.
    if (countDownFlag && (!front || !front->activeInHierarchy()))
        back->SetFillAmount(back->fillAmount() - engine::Time::deltaTime());
    if (back->fillAmount() > 0) return;
    back->SetFillAmount(1);
    --numberCurrent;
    if (engine::ui::Sprite* s = numberSprite.get()) s->SetSpriteName("num_" + std::to_string(numberCurrent));
    // The messages go out in the frame the number reaches 0, so a numberStart of 3 takes three
    // emptied fills.
    if (numberCurrent != 0) return;
    for (const SendObject& entry : sendObjects)
        if (engine::GameObject* target = entry.sendObject.get())
            engine::SendMessage(target, entry.methodName, engine::MessageArg(entry.stringParam));
}
