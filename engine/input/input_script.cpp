/*
 * Parses the text script into a frame-ordered event list and hands it to InputService.
 * ParseInputScript splits the text into lines, ParseLine checks each line's own syntax, and
 * Checker, which carries finger and key state from line to line, refuses events that make no sense
 * in order. Both report trouble by throwing Failure, which ParseInputScript turns into a result
 * with a line number. The install functions go on to the service only when the whole text parsed.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/core/utf8.h"
#include "engine/input/input_service.h"

namespace engine::input {

namespace {

// The words are views into the script text, so they hold only as long as it does. Carriage returns
// count as blanks, which lets files with CRLF line ends parse.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be used up: "12x" fails although from_chars reads 12 from it. out may be
// changed even on failure.
bool ParseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan", hence the finite check.
bool ParseCoord(std::string_view s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool ParseKey(std::string_view s, Key& out) {
    if (s == "back" || s == "escape")
        out = Key::Back;
    else if (s == "menu")
        out = Key::Menu;
    else
        return false;
    return true;
}

const char* KeyName(Key k) { return k == Key::Back ? "back" : "menu"; }

// Thrown without a line number, which the parsing helpers don't know; ParseInputScript adds it
// where it catches.
struct Failure {
    std::string text;
};

// Follows the fingers and keys through the script so that impossible orders are caught
// while the line is still known.
class Checker {
public:
    void Finger(const ScriptEvent& e) {
        // The first mention of a finger creates its state, up and with no event yet.
        auto& f = fingers_[e.finger];
        Once(f.lastFrame, e.frame, "finger " + std::to_string(e.finger));
        if (e.action == ScriptAction::Down) {
            if (f.down) throw Failure{"finger " + std::to_string(e.finger) + " is already down"};
            f.down = true;
        } else {
            if (!f.down) throw Failure{"finger " + std::to_string(e.finger) + " is not down"};
            // Up and Cancel both release the finger. After down in 3 and up in 5, a new down is
            // accepted from frame 6 but not in 5, because Once allows one event per frame.
            if (e.action != ScriptAction::Move) f.down = false;
        }
    }
    void KeyEvent(const ScriptEvent& e) {
        auto& k = keys_[static_cast<int>(e.key)];
        Once(k.lastFrame, e.frame, std::string("key ") + KeyName(e.key));
        bool down = e.action == ScriptAction::KeyDown;
        if (down && k.down) throw Failure{std::string("key ") + KeyName(e.key) + " is already down"};
        if (!down && !k.down) throw Failure{std::string("key ") + KeyName(e.key) + " is not down"};
        k.down = down;
    }

private:
    // Records the frame as it checks, so it must run once per event. Comparing with the last frame
    // alone is enough because events arrive in frame order.
    static void Once(int& last, int frame, const std::string& what) {
        if (last == frame) throw Failure{what + " already has an event in frame " + std::to_string(frame)};
        last = frame;
    }
    struct State {
        bool down = false;
        // 0 lies before the first valid frame, so an event in frame 1 is not taken for a second
        // one.
        int lastFrame = 0;
    };
    std::map<int, State> fingers_;
    std::array<State, kKeyCount> keys_{};
};

// A token of the script as an error shows it: cut after kShownTokenBytes (at a character's start)
// so that a huge token never floods the log.
constexpr std::size_t kShownTokenBytes = 80;
std::string Cut(std::string_view token) {
    if (token.size() <= kShownTokenBytes) return std::string(token);
    // Steps back over UTF-8 continuation bytes (10xxxxxx). If a three-byte character starts at
    // byte 79, the cut moves from 80 to 79 and the character is dropped whole.
    std::size_t cut = kShownTokenBytes;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
    return std::string(token.substr(0, cut)) + "...";
}

// Needs at least one word in w. lastFrame is the frame of the previous event line, and an equal
// frame is allowed.
ScriptEvent ParseLine(const std::vector<std::string_view>& w, int lastFrame) {
    ScriptEvent e;
    const auto [end, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), e.frame);
    const bool whole = end == w[0].data() + w[0].size();
    // On overflow from_chars still consumes all the digits but leaves e.frame unset, so the sign
    // decides the message: "-99999999999" is too low, "99999999999" too high. "12x" is not whole
    // and falls through to the "not a frame number" error.
    if (whole && ec == std::errc::result_out_of_range && w[0].front() == '-') throw Failure{"frame numbers start at 1"};
    if (whole && (ec == std::errc::result_out_of_range || (ec == std::errc() && e.frame > kLastScriptFrame)))
        throw Failure{"frame " + Cut(w[0]) + " is beyond the last frame " + std::to_string(kLastScriptFrame)};
    if (!whole || ec != std::errc()) throw Failure{"\"" + Cut(w[0]) + "\" is not a frame number"};
    if (e.frame < 1) throw Failure{"frame numbers start at 1"};
    if (e.frame < lastFrame)
        throw Failure{"frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame)};
    if (w.size() < 2) throw Failure{"an action is missing after the frame number"};
    std::string_view action = w[1];
    auto args = [&](size_t min, size_t max, const char* shape) {
        // Cannot wrap below zero, since lines with fewer than two words were refused above.
        size_t n = w.size() - 2;
        if (n < min || n > max) throw Failure{Cut(action) + " takes " + shape};
    };
    auto finger = [&](size_t index) {
        // A missing finger word keeps the default, 0. In "5 down 10 20 3" the finger is word 4; in
        // "5 cancel 3" it is word 2.
        if (index >= w.size()) return;
        if (!ParseInt(w[index], e.finger) || e.finger < 0 || e.finger > 9)
            throw Failure{"\"" + Cut(w[index]) + "\" is not a finger (0 to 9)"};
    };
    // Reads words 2 and 3 unchecked, so args must have confirmed the count first.
    auto position = [&] {
        if (!ParseCoord(w[2], e.position.x) || !ParseCoord(w[3], e.position.y))
            throw Failure{"\"" + Cut(w[2]) + " " + Cut(w[3]) + "\" is not a position"};
    };
    auto key = [&] {
        if (!ParseKey(w[2], e.key)) throw Failure{"\"" + Cut(w[2]) + "\" is not a key (back or menu)"};
    };
    if (action == "down" || action == "move" || action == "up") {
        args(2, 3, "X Y [FINGER]");
        position();
        finger(4);
        e.action = action == "down" ? ScriptAction::Down : action == "move" ? ScriptAction::Move : ScriptAction::Up;
    } else if (action == "cancel") {
        args(0, 1, "[FINGER]");
        finger(2);
        e.action = ScriptAction::Cancel;
    } else if (action == "key" || action == "keydown" || action == "keyup") {
        args(1, 1, "a key (back or menu)");
        key();
        // "key" and "keydown" give the same event here; the caller looks at the word again to add
        // the release for "key".
        e.action = action == "keyup" ? ScriptAction::KeyUp : ScriptAction::KeyDown;
    } else if (action == "text") {
        args(1, 1, "one word of text");
        // Decoding is done only for the count of replaced sequences; the event keeps the original
        // bytes.
        std::size_t replaced = 0;
        (void)utf8::Decode(w[2], &replaced);
        if (replaced) throw Failure{"the text \"" + Cut(w[2]) + "\" is not UTF-8"};
        e.text = std::string(w[2]);
        e.action = ScriptAction::Text;
    } else if (action == "erase") {
        args(0, 0, "nothing");
        e.text = "\b";  // one character before the caret goes
        e.action = ScriptAction::Text;
    } else {
        throw Failure{"unknown action \"" + Cut(action) + "\""};
    }
    return e;
}

}  // namespace

ScriptParse ParseInputScript(std::string_view text) {
    ScriptParse result;
    Checker checker;
    // Key taps come up one frame later: held here until the script reaches that frame.
    std::vector<ScriptEvent> pendingUps;
    std::vector<ScriptEvent>& out = result.script.events;
    int lastFrame = 1;
    int lineNo = 0;
    // Moves the releases due by uptoFrame into the output, passing them through the checker like
    // written events.
    auto flushUps = [&](int uptoFrame) {
        std::stable_sort(pendingUps.begin(), pendingUps.end(),
                         [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
        while (!pendingUps.empty() && pendingUps.front().frame <= uptoFrame) {
            checker.KeyEvent(pendingUps.front());
            out.push_back(pendingUps.front());
            pendingUps.erase(pendingUps.begin());
        }
    };
    // A byte-order mark some editors write is not part of line 1.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    try {
        size_t pos = 0;
        // The <= lets empty text run once and yield a valid script without events.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            // Counted before blank lines are skipped, so error messages match the line numbers in
            // the file.
            ++lineNo;
            auto w = Words(line);
            if (w.empty()) continue;
            ScriptEvent e = ParseLine(w, lastFrame);
            e.line = lineNo;
            lastFrame = e.frame;
            // Must come before this event is checked. After "5 key back", a line "8 key back" is
            // valid only because the release in frame 6 has been applied by then.
            flushUps(e.frame);
            if (e.action == ScriptAction::KeyDown || e.action == ScriptAction::KeyUp) {
                checker.KeyEvent(e);
                if (w[1] == "key") {
                    ScriptEvent up = e;
                    up.action = ScriptAction::KeyUp;
                    // Cannot overflow, as ParseLine caps the frame at kLastScriptFrame, one below
                    // the largest int.
                    up.frame = e.frame + 1;
                    pendingUps.push_back(up);
                }
            } else if (e.action != ScriptAction::Text) {
                checker.Finger(e);
            }
            out.push_back(e);
        }
        // Releases still waiting when the text ends are added here, so a tap on the last line also
        // comes up.
        flushUps(std::numeric_limits<int>::max());
    } catch (const Failure& f) {
        result.error = "line " + std::to_string(lineNo) + ": " + f.text;
        // Events read before the bad line are dropped too, so a failed parse never hands out half
        // a script.
        result.script.events.clear();
        return result;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    result.ok = true;
    return result;
}

ScriptInstall InstallScript(std::string_view text) {
    ScriptParse p = ParseInputScript(text);
    if (!p.ok) return {false, p.error};
    InputService::Get().Install(std::move(p.script));
    return {true, {}};
}

ScriptInstall InstallScriptFromFile(const std::string& path) {
    // A folder opens as a stream that reads as empty, which would pass for an empty script.
    std::error_code ec;
    // With ec given, a path that can't be examined returns false instead of throwing, and the open
    // below reports it.
    if (std::filesystem::is_directory(path, ec)) return {false, path + ": is a folder, not a script file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    // Only the file stream is tested: copying an empty file sets the fail bit on text, yet an
    // empty file is a valid script.
    if (in.bad()) return {false, path + ": cannot be read"};
    ScriptInstall r = InstallScript(text.str());
    if (!r.ok) r.error = path + ": " + r.error;
    return r;
}

}  // namespace engine::input
