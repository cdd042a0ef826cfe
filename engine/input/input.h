#pragma once
// Touches, the primary pointer and the hardware keys of the current frame.
//
// The state is sampled once per frame, at the start (FramePhase::Input), from the scripted source
// (input_script.h); everything read during a frame sees the same values. Positions are in device
// pixels (Screen::width() x Screen::height()), origin at the bottom left, y up.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::input {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Back is Android's back key (it reaches the engine as the Escape key); Menu is the menu key.
enum class Key : int { Back = 0, Menu = 1 };
inline constexpr int kKeyCount = 2;

struct Touch {
    int fingerId = -1;
    Vector2 position;       // pixels
    Vector2 deltaPosition;  // pixels moved since the previous frame
    float deltaTime = 0;    // unscaled seconds since the previous sample
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Canceled;
};

// Reads the current engine's input state.
struct Input {
    // Touches in the order they began. A touch that ended or was canceled is listed for the
    // frame of its last phase and is gone in the next.
    static int touchCount();
    // Out of range: a touch with finger -1 in phase Canceled.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The primary pointer follows finger 0: down in the frame it began, held from that frame
    // until it ends, up in the frame it ended or was canceled. The position stays where the
    // finger was last.
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static Vector3 pointerPosition();

    // Down and up in the frame the key went down or came up; held from the down frame until
    // (not including) the up frame.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    // The text typed this frame (UTF-8), empty when none.
    static const std::string& inputString();
};

}  // namespace engine::input
