#pragma once
// Touch paths by frame: one finger's down, holds, moves and lift, turned into the engine's input
// script. Frame 1 is the next frame the engine samples after the script is installed.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_script.h"

namespace testsupport {

class TouchPath {
public:
    // The finger's first event falls on startFrame.
    explicit TouchPath(int finger = 0, int startFrame = 1) : finger_(finger), frame_(startFrame) {}

    // The finger goes down at p in the current frame; the path moves on one frame.
    TouchPath& Down(engine::Vector2 p);
    // The finger stays where it is for n frames (phase Stationary).
    TouchPath& Hold(int frames);
    // The finger slides to p in equal steps, one per frame, over `frames` frames.
    TouchPath& MoveTo(engine::Vector2 p, int frames = 1);
    // The finger lifts where it is (or at p) in the current frame.
    TouchPath& Up();
    TouchPath& Up(engine::Vector2 p);
    // The system takes the finger away in the current frame.
    TouchPath& Cancel();
    // Lets frames pass without an event (before a down, or after a lift).
    TouchPath& Wait(int frames) { return Hold(frames); }

    // The frame the next event would fall on.
    int frame() const { return frame_; }
    engine::Vector2 position() const { return pos_; }
    const std::vector<engine::input::ScriptEvent>& events() const { return events_; }

private:
    void Add(engine::input::ScriptAction action, engine::Vector2 p);

    int finger_;
    int frame_;
    engine::Vector2 pos_;
    std::vector<engine::input::ScriptEvent> events_;
};

// The paths of several fingers as one script, in frame order.
engine::input::InputScript TouchScript(const std::vector<TouchPath>& paths);
// Installs them on the current engine, replacing any script; frame 1 is the next frame.
void InstallTouchPaths(const std::vector<TouchPath>& paths);

}  // namespace testsupport
