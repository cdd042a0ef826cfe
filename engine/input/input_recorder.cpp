/*
 * Turns input events into script lines and appends them to a file as they are taken. Open writes
 * the header and sets ok_, Attach hooks Record onto InputService's observer, and Record formats
 * each event with FormatScriptEvent, which needs no open file. Until Open succeeds, and again
 * after a write fails, Record drops what it is given.
 */
#include "engine/input/input_recorder.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/input/input_service.h"

namespace engine::input {

namespace {
// Without a precision, to_chars picks the shortest text that restores the float, whatever the
// locale. The longest such form fits in 32 bytes, so the error code is not looked at.
std::string Number(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

const char* KeyWord(Key k) { return k == Key::Back ? "back" : "menu"; }
}  // namespace

std::string FormatScriptEvent(int frame, const ScriptEvent& e) {
    std::string line = std::to_string(frame) + " ";
    auto finger = [&] {
        // Finger 0 is left out because the parser assumes it when the field is absent.
        if (e.finger != 0) line += " " + std::to_string(e.finger);
    };
    auto at = [&](const char* action) {
        line += action;
        line += " " + Number(e.position.x) + " " + Number(e.position.y);
        finger();
    };
    switch (e.action) {
        case ScriptAction::Down: at("down"); break;
        case ScriptAction::Move: at("move"); break;
        case ScriptAction::Up: at("up"); break;
        case ScriptAction::Cancel:
            line += "cancel";
            finger();
            break;
        case ScriptAction::KeyDown: line += std::string("keydown ") + KeyWord(e.key); break;
        case ScriptAction::KeyUp: line += std::string("keyup ") + KeyWord(e.key); break;
        case ScriptAction::Text: {
            // An erase inside typed text ("\b") is a line of its own, on the same frame.
            const std::string prefix = line;
            // Rebuilt piece by piece, each with the frame prefix: "ab\bc" in frame 7 becomes "7
            // text ab", "7 erase" and "7 text c".
            line.clear();
            std::string word;
            auto flush = [&] {
                if (word.empty()) return;
                line += (line.empty() ? "" : "\n") + prefix + "text " + word;
                word.clear();
            };
            for (char c : e.text) {
                if (c != '\b') {
                    word += c;
                    continue;
                }
                flush();
                line += (line.empty() ? "" : "\n") + prefix + "erase";
            }
            flush();
            break;
        }
    }
    return line;
}

InputRecorder::~InputRecorder() = default;

bool InputRecorder::Open(const std::string& path, const std::string& header, std::string* error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    path_ = path;
    size_t pos = 0;
    // Each header line needs its own "# ", or the parser would read it as an event. A newline at
    // the very end adds no extra line.
    while (pos < header.size()) {
        size_t end = header.find('\n', pos);
        if (end == std::string::npos) end = header.size();
        out_ << "# " << header.substr(pos, end - pos) << '\n';
        pos = end + 1;
    }
    out_.flush();
    ok_ = static_cast<bool>(out_);
    if (!ok_ && error) *error = path + ": cannot be written";
    return ok_;
}

void InputRecorder::Attach() {
    std::weak_ptr<InputRecorder*> self = self_;
    InputService::Get().SetAppliedObserver([self](int frame, const ScriptEvent& e) {
        if (auto r = self.lock()) (*r)->Record(frame, e);
    });
}

void InputRecorder::Record(int frame, const ScriptEvent& event) {
    if (!ok_) return;
    out_ << FormatScriptEvent(frame, event) << '\n';
    out_.flush();
    if (!out_) {
        ok_ = false;
        Log::Error("input recording to " + path_ + " failed: the file cannot be written");
        return;
    }
    // Counts events, not lines: a text event with erases inside writes several lines but adds one.
    ++recorded_;
}

}  // namespace engine::input
