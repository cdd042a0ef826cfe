#pragma once
// Writes the input a run took as an input script (input_script.h) that `--script` replays: every
// event a frame took, scripted or live, on the frame it took it.
#include <fstream>
#include <memory>
#include <string>

#include "engine/input/input_script.h"

namespace engine::input {

// One event as a line of the script format, without the line end: "12 down 240.5 399.5". The
// coordinates are written in the shortest form that reads back as the same float, so a replay
// touches exactly where the recording did.
std::string FormatScriptEvent(int frame, const ScriptEvent& event);

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or truncates) the file and writes the header, each of its lines as a comment.
    bool Open(const std::string& path, const std::string& header, std::string* error);
    // Starts recording what the current engine's input takes; stops when the recorder goes. Attach
    // before the first frame (and install any script then too), so the frame numbers are the
    // ones a replay's script counts.
    void Attach();
    // Appends one line and flushes it, so a run that ends abruptly keeps what it recorded.
    void Record(int frame, const ScriptEvent& event);
    int recorded() const { return recorded_; }
    // False once a write has failed (the first failure is logged).
    bool ok() const { return ok_; }

private:
    std::ofstream out_;
    std::string path_;
    // The engine's observer holds it weakly: a recorder gone records nothing more.
    std::shared_ptr<InputRecorder*> self_ = std::make_shared<InputRecorder*>(this);
    bool ok_ = false;
    int recorded_ = 0;
};

}  // namespace engine::input
