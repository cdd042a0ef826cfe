/*
 * Turns the command line into a ParseResult in one pass from left to right, stopping at the first
 * error. Each value is checked as its flag is read; the rules that tie two flags together wait
 * until the loop is over. The checks report by text: an empty string is success, anything else is
 * the reason, which goes into the result's error. Nothing here prints or exits. The caller looks
 * at `ok` first, since a failed result still holds the options read before the error.
 */
#include "app_main/options.h"

#include <charconv>
#include <limits>

namespace app {

namespace {
// A whole number from 0 to `max`: digits only, so no sign, spaces or a trailing unit.
template <class T>
std::string ParseWhole(std::string_view s, T max, T& out) {
    // The digit test comes first because from_chars takes a minus sign for a signed type: "-1"
    // would otherwise parse as a long and pass for the "no frame count" value of Options::frames.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return "takes a whole number";
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // On overflow from_chars leaves v at 0, so comparing v with max would not notice it; the error
    // code has to be tested too. For a uint64_t, 18446744073709551616 is one too many and ends
    // here.
    if (ec == std::errc::result_out_of_range || v > max) return "takes a whole number up to " + std::to_string(max);
    if (ec != std::errc() || end != s.data() + s.size()) return "takes a whole number";
    // Written only on success, so a refused number leaves the caller's value as it was.
    out = v;
    return {};
}

// Compares without regard to ASCII case, whatever the locale. Only `text` is folded, so `lower`
// must already be in lower case.
bool SameLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

bool EndsWithLower(std::string_view text, std::string_view lowerEnd) {
    // The size test keeps the subtraction from wrapping below zero, and being strict it also
    // refuses a text that is nothing but the ending. "A.PNG" has 5 characters against 4, so ".PNG"
    // is compared; ".png" alone fails.
    return text.size() > lowerEnd.size() && SameLower(text.substr(text.size() - lowerEnd.size()), lowerEnd);
}

// False for an empty text, which is how ServerProblem refuses "host:" with no digits after the
// colon.
bool AllDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }
}  // namespace

// No line break at the end: main prints this with puts, which adds one, but Usage with fputs,
// which does not.
const char* Version() { return "burrowbay 0.1.0"; }

const char* Usage() {
    return "usage: burrowbay [FLAG]...\n"
           "\n"
           "  --data-dir DIR        the data folder (else $BURROWBAY_DATA_DIR, else $XDG_DATA_HOME/burrowbay)\n"
           "  --server URL          the game server: an http(s) URL or a host[:port], no user name or password\n"
           "  --frames N            run N frames as fast as possible, then exit (else run in real time until quit)\n"
           "  --seed N              seed the random generator (0 to 18446744073709551615), for repeatable runs\n"
           "  --script FILE         touches, keys and typed text by frame\n"
           "  --capture FRAME:PATH  write a picture of the screen after frame FRAME (1 to --frames) to PATH\n"
           "                        (a .png name), and the widgets it shows to PATH with the extension .txt;\n"
           "                        may be given more than once; a run that cannot write one exits 1\n"
           "  --window              show the screen in a window (needs a display); the mouse is a finger,\n"
           "                        Escape or Backspace the back key, F1 or M the menu key; music and sounds play\n"
           "  --mute                with --window: play no sound\n"
           "  --record FILE         with --window: write what the person did as an input script for --script\n"
           "  --version             print the version and exit\n"
           "  -h, --help            print this help and exit\n"
           "\n"
           "Flags take their value as \"--flag VALUE\" or \"--flag=VALUE\"; \"--\" ends the flags.\n"
           "Exit status: 0 when the run ended and made every output asked for, 1 when an output could not\n"
           "be made (a capture, the data folder, the window) or the data folder is in use by another run,\n"
           "2 for a bad command line. SIGINT and SIGTERM end the run in order, as quitting the game does.\n";
}

std::string ServerProblem(std::string_view server) {
    for (const char c : server) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters; the cast lets UTF-8 text through.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return "--server must not hold spaces or control characters";
    }
    std::string_view rest = server;
    if (const auto sep = rest.find("://"); sep != std::string_view::npos) {
        const std::string_view scheme = rest.substr(0, sep);
        if (!SameLower(scheme, "http") && !SameLower(scheme, "https")) return "--server takes an http or https address";
        rest.remove_prefix(sep + 3);
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return "--server must not hold a user name or password";
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 address has colons of its own, so its brackets are matched before a port is looked
    // for: "[::1]:8080" gives the host "[::1]" and the port ":8080".
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return "--server has no host";
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && port.front() != ':') return "--server has no host";
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        // The port keeps its colon, so an empty `port` means none was written, while ":" alone
        // means one was begun and left without digits.
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (host.empty() || host == "[]") return "--server has no host";
    // "mailto:x", "javascript:..": a colon not followed by a port is another scheme.
    if (!port.empty() && !AllDigits(port.substr(1))) return "--server takes an http or https address";
    return {};
}

ParseResult ParseOptions(int argc, char** argv) {
    ParseResult r;
    // Returns a copy of the result so far, marked as failed, so that a branch can report and leave
    // in one statement.
    auto fail = [&r](std::string error) {
        r.ok = false;
        r.error = std::move(error);
        return r;
    };
    bool flagsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // After "--" even a text that looks like a flag is refused.
        if (flagsEnded || a.empty() || a[0] != '-' || a == "-") return fail("unexpected argument \"" + a + "\"");
        if (a == "--") {
            flagsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (a.rfind("--", 0) == 0) {
            if (const auto eq = a.find('='); eq != std::string::npos) {
                inlineValue = a.substr(eq + 1);
                a.resize(eq);
            }
        }
        // Takes the inline value, even an empty one, or else the next argument whatever it looks
        // like, moving `i` past it. On failure the error is already set, so callers just return r.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                r.ok = false;
                r.error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "-h" || a == "--help" || a == "--version") {
            if (inlineValue) return fail(a + " takes no value");
            (a == "--version" ? r.version : r.help) = true;
        } else if (a == "--data-dir") {
            if (!value(r.options.dataDir)) return r;
            // An empty folder name would fall back to the default folder, unlike what was asked.
            if (r.options.dataDir.empty()) return fail("--data-dir needs a folder name, not an empty text");
        } else if (a == "--server") {
            if (!value(r.options.server)) return r;
            if (std::string problem = ServerProblem(r.options.server); !problem.empty()) return fail(problem);
        } else if (a == "--script") {
            if (!value(r.options.script)) return r;
        } else if (a == "--window") {
            if (inlineValue) return fail(a + " takes no value");
            r.options.window = true;
        } else if (a == "--mute") {
            if (inlineValue) return fail(a + " takes no value");
            r.options.mute = true;
        } else if (a == "--record") {
            if (!value(r.options.record)) return r;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            if (std::string e = ParseWhole(v, std::numeric_limits<long>::max(), r.options.frames); !e.empty())
                return fail("--frames " + e);
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // Parsed into a local because the option is optional: "--seed 0" is a seed, unlike no
            // flag at all.
            uint64_t s = 0;
            if (std::string e = ParseWhole(v, std::numeric_limits<uint64_t>::max(), s); !e.empty())
                return fail("--seed " + e);
            r.options.seed = s;
        } else if (a == "--capture") {
            if (!value(v)) return r;
            // The first colon splits, so the path may hold more: "10:a:b.png" is frame 10 and
            // "a:b.png".
            const auto colon = v.find(':');
            long frame = 0;
            if (colon == std::string::npos || colon + 1 >= v.size()) return fail("--capture takes FRAME:PATH");
            if (std::string e =
                    ParseWhole(std::string_view(v).substr(0, colon), std::numeric_limits<long>::max(), frame);
                !e.empty())
                return fail("--capture FRAME " + e);
            if (frame == 0) return fail("--capture FRAME counts from 1 (the picture is taken after that frame)");
            std::string path = v.substr(colon + 1);
            // The picture is PNG bytes: under another name it would pass for what it is not.
            if (!EndsWithLower(path, ".png")) return fail("--capture PATH must end in .png: " + path);
            // Captures add up, also for the same frame, whereas a repeated single-value flag
            // replaces the earlier value.
            r.options.captures.emplace_back(frame, std::move(path));
        } else {
            return fail("unknown option " + a);
        }
    }
    // Checked once every flag is known, whatever their order.
    for (const auto& [frame, path] : r.options.captures) {
        // A negative `frames` means no count was given, so there is no end to be beyond. With
        // "--frames 0" any capture is refused, as its frame is at least 1.
        if (r.options.frames >= 0 && frame > r.options.frames)
            return fail("--capture " + std::to_string(frame) + ":" + path + " is beyond --frames " +
                        std::to_string(r.options.frames));
    }
    // A request for help lifts this rule, so main still prints the usage.
    if (!r.options.record.empty() && !r.options.window && !r.help)
        return fail("--record needs --window: it records what a person does in the window");
    return r;
}

}  // namespace app
