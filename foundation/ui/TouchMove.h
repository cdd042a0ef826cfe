#pragma once
// Pans and pinch-zooms an orthographic camera over a large background (the stage map). The map
// stands still under an open message window; when the window closes the finger is re-anchored and
// the zoom held for 2 frames, so nothing jumps.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"

class MessageWindow;

class TouchMove : public engine::Behaviour {
    ENGINE_COMPONENT(TouchMove)
public:
    // ---- Scene fields.
    engine::Ref<engine::input::Camera> camera;
    // Its local scale is its size in virtual units (480 x 800 is the screen at camera size 1).
    engine::Ref<engine::GameObject> background;

    static constexpr float FirstSize = 1.0f;
    static constexpr float InitSize = 1.3f;
    static constexpr float MinSize = 1.0f;
    static constexpr float MinSizeMinus = -0.35f;
    static constexpr float Ineritia = 0.2f;
    static constexpr float DisplaySizeX = 480.0f;
    static constexpr float DisplaySizeY = 800.0f;
    // The smallest size a pinch reaches (MinSize + MinSizeMinus) and its step per pixel.
    static constexpr float PinchMinSize = MinSize + MinSizeMinus;
    static constexpr float PinchRate = 0.0075f;

    // The largest camera size: the view covers the background in its tighter direction.
    float MaxSize = 1.0f;
    engine::Vector3 defaultScale{1, 1, 1};
    bool pinchFlag = false;
    int pinchStopFrame = 0;
    // Pixels between the two fingers last frame.
    float distance = 0;
    // Pixels: the finger last frame and now.
    engine::Vector2 catchPos;
    engine::Vector2 touchPos;
    // The pan step.
    engine::Vector2 pos;
    engine::input::Touch touch;
    engine::input::Touch touch2;
    std::vector<engine::Ref<MessageWindow>> messageWindowList;
    bool prevMessageFlag = false;

    void OnFirstFrame() override;
    void OnFrame() override;

    // Bound to nothing in code.
    void Test();

private:
    bool AnyWindowOpen();
    void Catch();
    void DisplayCheck();
    float ViewSize() const;
};
