/*
 * Follows an input script from its text to what game code reads through Input. Some tests hand
 * text to ParseInputScript and check the error or the ordered events. Others install a script, or
 * queue events in code, then step the engine with Frames and look at Input after the step. Handing
 * events over changes nothing by itself; they take effect when a frame runs. Finger state lives in
 * the shared InputService and outlasts the script that set it, so a finger left down stays down
 * under the next script.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using engine::input::TouchPhase;

using InputScriptTest = testsupport::EngineTest;

TEST_F(InputScriptTest, BadLinesFailWithTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"x down 1 2", "line 1: \"x\" is not a frame number"},
        {"0 down 1 2", "line 1: frame numbers start at 1"},
        {"-3 down 1 2", "line 1: frame numbers start at 1"},
        {"1", "line 1: an action is missing"},
        {"1 jump 1 2", "line 1: unknown action \"jump\""},
        {"1 down 1", "line 1: down takes X Y [FINGER]"},
        {"1 down 1 2 0 7", "line 1: down takes X Y [FINGER]"},
        {"1 down a 2", "line 1: \"a 2\" is not a position"},
        {"1 down 1 nan", "line 1: \"1 nan\" is not a position"},
        {"1 down 1 2 12", "line 1: \"12\" is not a finger (0 to 9)"},
        {"1 key", "line 1: key takes a key"},
        {"1 key home", "line 1: \"home\" is not a key (back or menu)"},
        {"1 text", "line 1: text takes the words to type"},
        {"\n# taps\n5 down 1 2\n3 up 1 2", "line 4: frame 3 comes after frame 5"},
        {"1 move 1 2", "line 1: finger 0 is not down"},
        {"1 up 1 2 3", "line 1: finger 3 is not down"},
        {"1 down 1 2\n2 down 3 4", "line 2: finger 0 is already down"},
        {"1 down 1 2\n1 up 1 2", "line 2: finger 0 already has an event in frame 1"},
        {"1 down 1 2\n2 cancel\n3 move 1 2", "line 3: finger 0 is not down"},
        {"1 keyup back", "line 1: key back is not down"},
        {"1 keydown menu\n2 keydown menu", "line 2: key menu is already down"},
        {"1 key back\n2 keydown back", "line 2: key back already has an event in frame 2"},
        {"1 key back\n3 keyup back", "line 2: key back is not down"},
        // Frames the sampled-frame count cannot reach, or whose key tap would come up beyond it.
        {"2147483647 key back", "line 1: frame 2147483647 is beyond the last frame 2147483646"},
        {"99999999999999999999 down 1 2", "line 1: frame 99999999999999999999 is beyond the last frame"},
        {"-99999999999999999999 down 1 2", "line 1: frame numbers start at 1"},
    };
    for (auto& c : cases) {
        auto r = engine::input::ParseInputScript(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test and a row may give just the start of its message.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave: " << r.error;
        // One bad line empties the whole result, even when the lines before it were good, so a
        // caller never gets half a script.
        EXPECT_TRUE(r.script.events.empty()) << c.text;
    }
}

// Fingers 0 to 9: the last one is taken, the next is refused.
TEST_F(InputScriptTest, FingerNineIsTheLastOneTaken) {
    auto nine = engine::input::ParseInputScript("1 down 1 2 9\n2 move 3 4 9\n3 up 3 4 9\n");
    ASSERT_TRUE(nine.ok) << nine.error;
    for (const auto& e : nine.script.events) EXPECT_EQ(e.finger, 9);
    // Finger 10 is not down either, yet "1 cancel 10" must fail on the range: that check comes
    // first.
    for (const char* text : {"1 down 1 2 10", "1 cancel 10", "1 down 1 2 -1"}) {
        auto r = engine::input::ParseInputScript(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.error.find("is not a finger (0 to 9)"), std::string::npos) << r.error;
    }
}

// An editor's byte-order mark before line 1 is not part of it; one anywhere else still is.
TEST_F(InputScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows; joined up, the 1 of the frame number would become part of \xBF.
    auto r = engine::input::ParseInputScript(
        "\xEF\xBB\xBF"
        "1 down 1 2\n2 up 1 2\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.script.events.size(), 2u);
    EXPECT_FALSE(engine::input::ParseInputScript("1 down 1 2\n\xEF\xBB\xBF"
                                                 "2 up 1 2\n")
                     .ok);
}

// The offending token is echoed cut, so a huge one never floods the log.
TEST_F(InputScriptTest, ALongBadTokenIsCutInTheError) {
    // About a million bytes, against the 80 that an error shows.
    const std::string huge(1 << 20, 'x');
    // The three-byte character takes bytes 80 to 82, so a plain cut at 80 would keep only its
    // first byte. The cut has to step back to 79.
    const std::string kana = std::string(79, 'a') + "\xE3\x81\xBD" + std::string(100, 'b');
    struct Case {
        std::string text;
        std::string shown;
    };
    // The last row is exactly 80 bytes long and is shown whole, without dots, which pins the limit
    // from the other side.
    const Case cases[] = {
        {huge + " down 1 2", "line 1: \"" + std::string(80, 'x') + "...\" is not a frame number"},
        {"1 " + huge + " 1 2", "line 1: unknown action \"" + std::string(80, 'x') + "...\""},
        {"1 key " + huge, "line 1: \"" + std::string(80, 'x') + "...\" is not a key (back or menu)"},
        // Never in the middle of a character.
        {"1 key " + kana, "line 1: \"" + std::string(79, 'a') + "...\" is not a key (back or menu)"},
        {"1 key " + std::string(80, 'y'), "line 1: \"" + std::string(80, 'y') + "\" is not a key (back or menu)"},
    };
    for (const Case& c : cases) {
        auto r = engine::input::ParseInputScript(c.text);
        EXPECT_FALSE(r.ok);
        // The whole message is compared here, so anything echoed beyond the cut would fail.
        EXPECT_EQ(r.error, c.shown);
    }
}

TEST_F(InputScriptTest, TheLastFrameStillTakesAKeyTap) {
    auto r = engine::input::ParseInputScript("2147483646 key back\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.script.events.size(), 2u);
    // The tap's release falls one frame after the press, on the largest value a 32-bit int holds.
    // A press one frame later would leave no number for its release.
    EXPECT_EQ(r.script.events[1].frame, 2147483647);
    EXPECT_EQ(r.script.events[1].action, engine::input::ScriptAction::KeyUp);
}

TEST_F(InputScriptTest, AGoodScriptListsItsEventsInFrameOrder) {
    // Mixes the layouts the parser has to accept: indentation, a trailing comment, an empty line,
    // a tab as separator and a carriage return before the line end.
    auto r = engine::input::ParseInputScript(
        "# a tap and a key\n"
        "  2 down 10.5 20   # finger 0\n"
        "\n"
        "2\tdown 30 40 1\r\n"
        "3 key escape\n"
        "4 up 11 21\n"
        "4 cancel 1\n");
    ASSERT_TRUE(r.ok) << r.error;
    using A = engine::input::ScriptAction;
    struct Want {
        int frame;
        A action;
        int finger;
        int line;
    };
    std::vector<Want> want = {{2, A::Down, 0, 2},  {2, A::Down, 1, 4}, {3, A::KeyDown, 0, 5},
                              {4, A::KeyUp, 0, 5}, {4, A::Up, 0, 6},   {4, A::Cancel, 1, 7}};
    ASSERT_EQ(r.script.events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        auto& e = r.script.events[i];
        EXPECT_EQ(e.frame, want[i].frame) << i;
        EXPECT_EQ(e.action, want[i].action) << i;
        // Key events have no finger to compare; the 0 in their rows only fills the field.
        if (e.action != A::KeyDown && e.action != A::KeyUp) {
            EXPECT_EQ(e.finger, want[i].finger) << i;
        }
        EXPECT_EQ(e.line, want[i].line) << i;
    }
    EXPECT_EQ(r.script.events[0].position, (engine::Vector2{10.5f, 20}));
    // The script says "escape", which is accepted as another name for back.
    EXPECT_EQ(r.script.events[2].key, Key::Back);
}

// A text line keeps its words with one space between them, beside a finger's event in its frame.
TEST_F(InputScriptTest, TextLinesTypeTheirWords) {
    auto r = engine::input::ParseInputScript("3 down 1 2\n3 text  ポチ   の家 \n4 up 1 2\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.script.events.size(), 3u);
    EXPECT_EQ(r.script.events[1].action, engine::input::ScriptAction::Text);
    // The blanks around the words are dropped and the run of three between them shrinks to one.
    EXPECT_EQ(r.script.events[1].text, "ポチ の家");
    EXPECT_EQ(r.script.events[1].frame, 3);
    // The frame to write is passed separately from the event, which lets a caller number it
    // differently from the event's own frame field.
    EXPECT_EQ(engine::input::FormatScriptEvent(3, r.script.events[1]), "3 text ポチ の家") << "as --record writes it";
}

TEST_F(InputScriptTest, KeysGoDownAreHeldAndComeUpFrameByFrame) {
    // The menu tap needs no keyup line: pressed in frame 5, it comes up by itself in frame 6.
    ASSERT_TRUE(engine::input::InstallScript("2 keydown back\n4 keyup back\n5 key menu\n").ok);
    struct Row {
        bool backDown, backHeld, backUp, menuDown, menuHeld, menuUp;
    };
    // Held is already true in the frame a key goes down and already false in the frame it comes
    // up, so Down and Held overlap while Up and Held do not.
    const std::vector<Row> frames = {
        {false, false, false, false, false, false},  // 1
        {true, true, false, false, false, false},    // 2
        {false, true, false, false, false, false},   // 3
        {false, false, true, false, false, false},   // 4
        {false, false, false, true, true, false},    // 5
        {false, false, false, false, false, true},   // 6
        {false, false, false, false, false, false},  // 7
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        // Stepping comes before the checks, so index 0 looks at the state after script frame 1.
        Frames(1);
        const Row& w = frames[i];
        EXPECT_EQ(Input::KeyDown(Key::Back), w.backDown) << "frame " << i + 1;
        EXPECT_EQ(Input::KeyHeld(Key::Back), w.backHeld) << "frame " << i + 1;
        EXPECT_EQ(Input::KeyUp(Key::Back), w.backUp) << "frame " << i + 1;
        EXPECT_EQ(Input::KeyDown(Key::Menu), w.menuDown) << "frame " << i + 1;
        EXPECT_EQ(Input::KeyHeld(Key::Menu), w.menuHeld) << "frame " << i + 1;
        EXPECT_EQ(Input::KeyUp(Key::Menu), w.menuUp) << "frame " << i + 1;
    }
    // The last event is the menu release in frame 6, so after seven frames nothing is left to
    // play.
    EXPECT_TRUE(engine::input::InputService::Get().scriptDone());
}

TEST_F(InputScriptTest, TouchPhasesAndThePrimaryPointerFrameByFrame) {
    ASSERT_TRUE(engine::input::InstallScript("1 down 100 200\n"
                                             "2 move 110 190\n"
                                             "3 down 300 300 1\n"
                                             "4 move 110 190\n"  // to where it is already: stays Stationary
                                             "5 up 120 180\n"
                                             "6 cancel 1\n")
                    .ok);
    // The phase and delta columns describe finger 0 and are not read for the last two rows, where
    // it is no longer listed.
    struct Row {
        int count;
        TouchPhase phase0;  // of finger 0 when listed
        bool down, held, up;
        engine::Vector2 pointer;
        engine::Vector2 delta0;
    };
    // Finger 0 goes from (100, 200) to (110, 190) in frame 2, a delta of (10, -10), and has no
    // delta in frames 3 and 4. Its lift at (120, 180) brings a last delta of (10, -10) along with
    // the Ended phase.
    const std::vector<Row> frames = {
        {1, TouchPhase::Began, true, true, false, {100, 200}, {0, 0}},
        {1, TouchPhase::Moved, false, true, false, {110, 190}, {10, -10}},
        {2, TouchPhase::Stationary, false, true, false, {110, 190}, {0, 0}},
        {2, TouchPhase::Stationary, false, true, false, {110, 190}, {0, 0}},
        {2, TouchPhase::Ended, false, false, true, {120, 180}, {10, -10}},
        {1, TouchPhase::Canceled, false, false, false, {120, 180}, {0, 0}},  // only finger 1, canceled
        {0, TouchPhase::Canceled, false, false, false, {120, 180}, {0, 0}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        Frames(1);
        const Row& w = frames[i];
        std::string at = "frame " + std::to_string(i + 1);
        // A finger that ends or is canceled is still listed in that frame and gone in the next:
        // two touches in frame 5, one in frame 6, none in frame 7.
        ASSERT_EQ(Input::touchCount(), w.count) << at;
        const auto* f0 = engine::input::InputService::Get().Finger(0);
        if (i < 5) {
            ASSERT_NE(f0, nullptr) << at;
            EXPECT_EQ(f0->phase, w.phase0) << at;
            EXPECT_EQ(f0->deltaPosition, w.delta0) << at;
            EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << at;
        } else {
            EXPECT_EQ(f0, nullptr) << at;
        }
        EXPECT_EQ(Input::pointerDown(), w.down) << at;
        EXPECT_EQ(Input::pointerHeld(), w.held) << at;
        // The cancel of finger 1 in frame 6 does not count as a pointer release, and the pointer
        // keeps the place where finger 0 was lifted.
        EXPECT_EQ(Input::pointerUp(), w.up) << at;
        EXPECT_EQ(engine::Vector2(Input::pointerPosition()), w.pointer) << at;
    }
    // Finger 1 began after finger 0 and is listed after it.
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
    // No touches remain after frame 7, so both indexes are out of range. Such a call still returns
    // a touch, with finger id -1 and phase Canceled, instead of failing.
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
}

TEST_F(InputScriptTest, FramesCountFromTheInstallAndANewScriptReplacesTheOld) {
    // Running ten frames first shows that script frame 1 is the next frame after the install, not
    // the engine's first.
    Frames(10);
    ASSERT_TRUE(engine::input::InstallScript("1 down 5 5\n9 up 5 5").ok);
    Frames(1);
    EXPECT_TRUE(Input::pointerDown());
    ASSERT_TRUE(engine::input::InstallScript("2 keydown menu").ok);
    Frames(1);
    // The count starts again with the second install, so this is its frame 1 and the menu key is
    // due one frame later.
    EXPECT_FALSE(Input::KeyHeld(Key::Menu));
    EXPECT_TRUE(Input::pointerHeld());  // the finger stays down; the old script's lift is gone
    Frames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Menu));
    // Runs well past frame 9, where the replaced script would have lifted the finger.
    Frames(20);
    EXPECT_TRUE(Input::pointerHeld());
}

TEST_F(InputScriptTest, EventsQueuedInCodeApplyToTheNextFrame) {
    auto& in = engine::input::InputService::Get();
    // The fields are frame, action, finger and position. The frame is left at 0, since a queued
    // event is applied to the next frame whatever number the engine has reached.
    in.Queue({0, engine::input::ScriptAction::Down, 0, {50, 60}});
    Frames(1);
    EXPECT_TRUE(Input::pointerDown());
    // Impossible events are skipped with a warning, not applied.
    in.Queue({0, engine::input::ScriptAction::Down, 0, {1, 1}});
    // The same mistakes in a script would get the whole text refused by the parser. Queued events
    // are judged one by one when they are applied, so the finger keeps its state and position.
    in.Queue({0, engine::input::ScriptAction::Up, 2, {1, 1}});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(engine::Vector2(Input::pointerPosition()), (engine::Vector2{50, 60}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "finger 0 is already down"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "finger 2 is not down"));
}

TEST_F(InputScriptTest, ScriptFilesNameThemselvesInErrors) {
    std::string good = dataDir() + "/good.txt";
    std::string bad = dataDir() + "/bad.txt";
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before the file is read below.
    std::ofstream(good) << "1 key back\n";
    // The first line is valid on purpose: if a bad file were installed up to its error, the back
    // key would go down in the next frame.
    std::ofstream(bad) << "1 key back\n2 wave\n";
    auto missing = engine::input::InstallScriptFromFile(dataDir() + "/none.txt");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, dataDir() + "/none.txt: cannot be read");
    // A folder would read as an empty script.
    auto folder = engine::input::InstallScriptFromFile(dataDir());
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.error, dataDir() + ": is a folder, not a script file");
    auto b = engine::input::InstallScriptFromFile(bad);
    EXPECT_FALSE(b.ok);
    // The parser's own message follows the path, so the line number still points into the file.
    EXPECT_EQ(b.error, bad + ": line 2: unknown action \"wave\"");
    Frames(1);
    EXPECT_FALSE(Input::KeyDown(Key::Back));  // nothing of the bad file was installed
    auto g = engine::input::InstallScriptFromFile(good);
    ASSERT_TRUE(g.ok) << g.error;
    // The failed installs leave nothing behind that would delay this one: its frame 1 is the very
    // next frame.
    Frames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Back));
}

}  // namespace
