#pragma once
// A guarded hardware key of the derived component's choosing, with a forced run; nothing derives it.
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "foundation/android/KeyGuard.h"

namespace Brivo::Android {

class AndroidButton : public engine::Behaviour {
public:
    static constexpr float Span = foundation::android::KeyGuard::Span;

    engine::input::Key KeyCode() const { return keyCode; }
    void KeyCode(engine::input::Key value) { keyCode = value; }

    // The next late step runs Execute whatever the key does; the guard still applies.
    void ForceExecute() { execute = true; }

    virtual void Execute() = 0;
    void OnAppPause(bool paused) override {
        if (!paused) guard.Reset();
    }
    void OnLateFrame() override {
        if (!foundation::android::OnAndroid()) return;
        if (!guard.Fire(execute || engine::input::Input::KeyDown(keyCode))) return;
        execute = false;
        Execute();
    }

protected:
    engine::input::Key keyCode = engine::input::Key::Back;
    bool execute = false;
    foundation::android::KeyGuard guard;
};

}  // namespace Brivo::Android
