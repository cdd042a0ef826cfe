#pragma once
// Scripted input: the touches and keys of a run, frame by frame, for tests and
// `burrowbay --script FILE`.
//
// The text format, one event per line:
//
//   # comment (from "#" to the end of a line); blank lines are skipped too
//   FRAME down X Y [FINGER]     a finger touches the screen at (X, Y)
//   FRAME move X Y [FINGER]     a finger that is down moves to (X, Y)
//   FRAME up X Y [FINGER]       a finger that is down lifts at (X, Y)
//   FRAME cancel [FINGER]       the system takes a finger away (phase Canceled)
//   FRAME key KEY               KEY goes down in FRAME and comes up in FRAME + 1
//   FRAME keydown KEY           KEY goes down (and stays held)
//   FRAME keyup KEY             KEY comes up
//   FRAME text TEXT             TEXT (one word, UTF-8) is typed into the selected text field
//   FRAME erase                 the selected text field loses the character before its caret
//
// FRAME is a whole number from 1 to kLastScriptFrame: frame 1 is the first frame sampled after the script is
// installed (for burrowbay, which installs it before the first frame, the engine's frame count).
// Lines go in frame order. X and Y are device pixels, origin at the bottom left, y up; they may
// have decimals. FINGER is 0 to 9 (default 0; finger 0 drives the primary pointer). KEY is "back"
// (Android's back key, also accepted as "escape") or "menu". A finger or key has at most one
// event per frame, and the events must make sense in order: a finger goes down before it moves or
// lifts, a key goes down before it comes up. A finger or key still down at the end stays down.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine::input {

// The last frame a script may name: the sampled-frame count is an int, and a key tapped in this
// frame still comes up in the next.
inline constexpr int kLastScriptFrame = std::numeric_limits<int>::max() - 1;

enum class ScriptAction { Down, Move, Up, Cancel, KeyDown, KeyUp, Text };

struct ScriptEvent {
    int frame = 1;
    ScriptAction action = ScriptAction::Down;
    int finger = 0;
    Vector2 position;
    Key key = Key::Back;
    int line = 0;           // 0 for events made in code
    std::string text = {};  // Text: what is typed (last, so events listed by position keep their fields)
};

struct InputScript {
    std::vector<ScriptEvent> events;  // in frame order
};

struct ScriptParse {
    bool ok = false;
    std::string error;  // "line N: what is wrong"
    InputScript script;
};

ScriptParse ParseInputScript(std::string_view text);

struct ScriptInstall {
    bool ok = false;
    std::string error;
};

// Parses and installs on the current engine, replacing any script installed before; frame 1 is
// the next frame. Nothing is installed when the text has an error.
ScriptInstall InstallScript(std::string_view text);
// The same from a file; errors name the file ("FILE: line N: ..."). A folder is refused.
ScriptInstall InstallScriptFromFile(const std::string& path);

}  // namespace engine::input
