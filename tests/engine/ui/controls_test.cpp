// Events and the controls that fire them: buttons, input fields, progress bars, pop-up lists, grids.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/grid.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using testsupport::Calls;

// A message target that logs what it is sent into the list `out` points at. Record puts the
// object's name in front, giving "a.Hit", while Line adds its text bare, giving "sender"; the
// expected lists in the tests depend on that difference.
class Recorder : public testsupport::Recording {
    ENGINE_COMPONENT(Recorder)
public:
    static void RegisterMessages(engine::MessageTable& t) {
        // One message name is bound to two methods that differ in their argument. A call entry
        // with a parameter reaches HitText and logs "b.Hit(param)", while one without reaches Hit
        // and logs "a.Hit".
        t.Add("Hit", &Recorder::Hit);
        t.Add("Hit", &Recorder::HitText);
        t.Add("WhoSent", &Recorder::WhoSent);
        t.Add("Strip", &Recorder::Strip);
    }
    void Hit() { Record("Hit"); }
    void HitText(const std::string& s) { Record("Hit(" + s + ")"); }
    // Reads the sender at the moment of the call, so it gives a name only while an event list is
    // firing; outside of that current() is null and the line says "nobody".
    void WhoSent() {
        auto* sender = ui::EventSender::current();
        Line(sender ? sender->name() : std::string("nobody"));
    }
    // Bound to several input fields' change events: cleans the one that sent it.
    void Strip() {
        // One handler serves several fields because current() is the field whose event is running.
        // It has to be called from an input field's event, since the pointer is used without a
        // check.
        ui::InputField* in = ui::InputField::current();
        std::string v = in->value(), clean;
        for (char c : v)
            if (c != '&' && c != '_') clean.push_back(c);
        // Writing a changed value fires the change event again from inside this handler, so a
        // nested Strip runs and logs first. The recursion ends there, because the nested pass
        // writes back an equal value and that raises no event.
        in->SetValue(clean);
        Line(in->name() + "=" + in->value());
    }
};

// Receivers made by this fixture share one `calls` list, so a test can check the order of calls
// across several objects and mix in lines pushed by its own lambdas.
class ControlsTest : public testsupport::EngineTest {
protected:
    GameObject* Receiver(const std::string& name) {
        auto* go = GameObject::Create(name);
        go->AddComponent<Recorder>()->out = &calls;
        return go;
    }
    Calls calls;
};

TEST_F(ControlsTest, EventListsFireCallsAndCallbacksInOrder) {
    auto* a = Receiver("a");
    auto* b = Receiver("b");
    auto* sender = GameObject::Create("sender")->AddComponent<ui::Button>();
    ui::EventList list;
    list.Add({a, "Hit"});
    list.Add([&] { calls.push_back("callback"); });
    list.Add({b, "Hit", "param"});
    list.Add({b, "WhoSent"}, true);
    list.Add({nullptr, "Hit"});  // an empty target is skipped
    list.Fire(sender);
    EXPECT_EQ(calls, (Calls{"a.Hit", "callback", "b.Hit(param)", "sender"}));
    // The sender is set for the length of Fire and cleared afterwards, so nothing can read a stale
    // one later.
    EXPECT_EQ(ui::EventSender::current(), nullptr);
    calls.clear();
    list.Fire(sender);  // the one-shot entry is gone
    EXPECT_EQ(calls, (Calls{"a.Hit", "callback", "b.Hit(param)"}));
    // Five entries were added and the one-shot one was removed by the first firing. The entry with
    // the null target is skipped when fired but still counts.
    EXPECT_EQ(list.size(), 4u);
    // The indexes are now 0 for a's Hit, 1 for the lambda, 2 for b's Hit and 3 for the null
    // target. CallAt gives null for the lambda at 1, as it has no target or message name to show.
    ASSERT_NE(list.CallAt(2), nullptr);
    EXPECT_EQ(list.CallAt(2)->parameter, "param");
    EXPECT_EQ(list.CallAt(1), nullptr);
}

TEST_F(ControlsTest, TheSenderNestsAndIsRestored) {
    auto* outer = GameObject::Create("outer")->AddComponent<ui::Button>();
    auto* inner = GameObject::Create("inner")->AddComponent<ui::Button>();
    auto* rec = Receiver("rec");
    inner->onClick.Add({rec, "WhoSent"});
    // Clicks the inner button in the middle of the outer one's firing. When the inner list ends,
    // the outer sender has to be put back rather than cleared, or the outer list's second entry
    // would not log "outer".
    outer->onClick.Add([&] { engine::SendMessage(inner->gameObject(), "OnClick"); });
    outer->onClick.Add({rec, "WhoSent"});
    engine::SendMessage(outer->gameObject(), "OnClick");
    EXPECT_EQ(calls, (Calls{"inner", "outer"}));
}

TEST_F(ControlsTest, AButtonFiresItsListOnTheClickMessage) {
    auto* target = Receiver("manager");
    auto* go = GameObject::Create("button");
    auto* button = go->AddComponent<ui::Button>();
    button->onClick.Add({target, "Hit", "Stage"});
    // The check sits inside the callback because Button::current() is meant to be read while that
    // button's list is firing.
    button->onClick.Add([&] { calls.push_back(ui::Button::current() == button ? "current ok" : "current wrong"); });
    EXPECT_TRUE(engine::SendMessage(go, "OnPress", true));
    EXPECT_EQ(button->state(), ui::Button::State::Pressed);
    engine::SendMessage(go, "OnPress", false);
    EXPECT_EQ(button->state(), ui::Button::State::Normal);
    engine::SendMessage(go, "OnClick");
    EXPECT_EQ(calls, (Calls{"manager.Hit(Stage)", "current ok"}));
    button->SetIsEnabled(false);
    engine::SendMessage(go, "OnClick");
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(button->state(), ui::Button::State::Disabled);
    // An inactive button gets no message at all.
    button->SetIsEnabled(true);
    // The button was enabled again just before, so the inactive object alone accounts for the
    // click having no effect.
    go->SetActive(false);
    engine::SendMessage(go, "OnClick");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ControlsTest, AListThatClicksItsOwnButtonFiresOnce) {
    auto* go = GameObject::Create("button");
    auto* button = go->AddComponent<ui::Button>();
    int fired = 0;
    button->onClick.Add([&] { ++fired; });
    // This entry sends the click back to the button whose list is running. The nested click has to
    // be ignored, or the list would call itself without end; the guard must also be lifted
    // afterwards, which the second click checks.
    button->onClick.Add({go, "OnClick", ""});
    engine::SendMessage(go, "OnClick");
    EXPECT_EQ(fired, 1);
    engine::SendMessage(go, "OnClick");
    EXPECT_EQ(fired, 2) << "the next click fires again";
}

TEST_F(ControlsTest, InputFieldLimitAndValidation) {
    struct Case {
        const char* what;
        ui::InputField::Validation validation;
        int limit;
        std::string typed;
        std::string expected;
    };
    using V = ui::InputField::Validation;
    // Characters are judged one at a time, and a refused one is dropped without ending the input.
    // In "12a-3" the minus is no longer leading, so it goes and "123" stays; in "9x87" the x does
    // not use up the limit of 2, so 9 and 8 fit. A limit of 0 means no limit.
    const Case cases[] = {
        {"limit counts characters", V::None, 3, "あいうえお", "あいう"},
        {"integers", V::Integer, 0, "12a-3", "123"},
        {"a leading minus", V::Integer, 0, "-12", "-12"},
        {"one point", V::Float, 0, "1.2.5", "1.25"},
        {"letters and digits", V::Alphanumeric, 0, "a_b-1 c", "ab1c"},
        {"user names are lower case", V::Username, 0, "AbC_1", "abc1"},
        {"names are capitalised", V::Name, 0, "john  smith", "John Smith"},
        {"limit with validation", V::Integer, 2, "9x87", "98"},
    };
    for (auto& c : cases) {
        auto* in = GameObject::Create("input")->AddComponent<ui::InputField>();
        in->validation = c.validation;
        in->SetCharacterLimit(c.limit);
        in->Insert(c.typed);
        EXPECT_EQ(in->value(), c.expected) << c.what;
    }
    // A custom validator sees the text, the position and the character.
    auto* in = GameObject::Create("input")->AddComponent<ui::InputField>();
    // Returning 0 drops the character, and any other result is inserted in its place. For "axbcd",
    // a is kept and x becomes '!'; from then on the text holds a '!', so b, c and d are refused
    // and "a!" is left.
    in->onValidate = [](const std::string& text, int index, char32_t c) -> char32_t {
        if (index >= 4 || text.find('!') != std::string::npos) return 0;
        return c == 'x' ? U'!' : c;
    };
    in->Insert("axbcd");
    EXPECT_EQ(in->value(), "a!");
    // The limit holds for values set by code too.
    in->SetCharacterLimit(2);
    // Each of these characters takes three bytes in UTF-8, so the limit of 2 must count
    // characters: six bytes remain. The erase below likewise has to take a whole character, not
    // one byte.
    in->SetValue("わんこ");
    EXPECT_EQ(in->value(), "わん");
    in->DeleteBackward();
    EXPECT_EQ(in->value(), "わ");
}

TEST_F(ControlsTest, InputFieldEventsTellWhichFieldSentThem) {
    auto* rec = Receiver("checker");
    auto* mail = GameObject::Create("mail")->AddComponent<ui::InputField>();
    auto* nick = GameObject::Create("nick")->AddComponent<ui::InputField>();
    mail->onChange.Add({rec, "Strip"});
    nick->onChange.Add({rec, "Strip"});
    // Inserting three characters raises one change event, not three; otherwise the log would hold
    // more than the two "nick=ab" lines, one from the nested pass and one from the outer.
    nick->Insert("a&b");
    mail->SetValue("x_y");
    // The handler's own write changes the value once more; the second pass finds nothing to do.
    EXPECT_EQ(calls, (Calls{"nick=ab", "nick=ab", "mail=xy", "mail=xy"}));
    EXPECT_EQ(nick->value(), "ab");
    EXPECT_EQ(mail->value(), "xy");
    calls.clear();
    mail->SetValue("xy");  // no change, no event
    EXPECT_TRUE(calls.empty());
    mail->onSubmit.Add({rec, "WhoSent"});
    // Submitting also sets the general event sender, so a handler that knows nothing of input
    // fields can still name the field.
    mail->Submit();
    EXPECT_EQ(calls, (Calls{"mail"}));
}

TEST_F(ControlsTest, InputFieldShowsTheDefaultTextWhileEmpty) {
    auto* label = GameObject::Create("label")->AddComponent<ui::Label>();
    auto* in = GameObject::Create("input")->AddComponent<ui::InputField>();
    in->label = label;
    in->SetDefaultText("Mail address");
    EXPECT_EQ(label->text(), "Mail address");
    in->Insert("me");
    EXPECT_EQ(label->text(), "me");
    in->SetValue("");
    EXPECT_EQ(label->text(), "Mail address");
    // Selecting the field hides the default text although the value is still empty, so typing
    // starts on a blank label.
    engine::SendMessage(in->gameObject(), "OnClick");
    EXPECT_TRUE(in->isSelected());
    EXPECT_EQ(label->text(), "");
}

// Scripted typing reaches the selected field only, through its validation and limit.
TEST_F(ControlsTest, TypedTextGoesToTheSelectedFieldOnly) {
    auto* code = GameObject::Create("code")->AddComponent<ui::InputField>();
    auto* other = GameObject::Create("other")->AddComponent<ui::InputField>();
    code->validation = ui::InputField::Validation::Integer;
    code->SetCharacterLimit(9);
    // The leading numbers are frames counted from the installation. The text of frame 1 arrives
    // while no field is selected and is lost, not kept for later. In frame 3 the x is refused and
    // the nine digits left just fill the limit of 9.
    ASSERT_TRUE(engine::input::InstallScript("1 text 12\n3 text 34x5678901\n").ok);
    Frames(1);
    EXPECT_EQ(code->value(), "") << "not selected yet";
    engine::SendMessage(code->gameObject(), "OnClick");
    Frames(2);
    EXPECT_EQ(code->value(), "345678901");
    EXPECT_EQ(other->value(), "");
    // Selecting another field lets go of the first: the typing goes there alone.
    engine::SendMessage(other->gameObject(), "OnClick");
    EXPECT_FALSE(code->isSelected());
    // A newly installed script counts its frames from 1 again. "R-7" comes through whole because
    // this field has no validation set.
    ASSERT_TRUE(engine::input::InstallScript("1 text R-7\n").ok);
    Frames(1);
    EXPECT_EQ(other->value(), "R-7");
    EXPECT_EQ(code->value(), "345678901");
}

TEST_F(ControlsTest, ProgressBarShowsItsValueOnTheForeground) {
    auto* rec = Receiver("rec");
    auto* bar = GameObject::Create("bar")->AddComponent<ui::ProgressBar>();
    auto* fill = GameObject::Create("fill")->AddComponent<ui::Sprite>();
    // The sprite's type decides how the bar shows its value: a filled sprite gets the value as its
    // fill amount, while other sprites, like `plain` below, have their draw region cropped.
    fill->type = ui::Sprite::Type::Filled;
    auto* plain = GameObject::Create("plain")->AddComponent<ui::Sprite>();
    bar->foregroundWidget = fill;
    bar->onChange.Add({rec, "WhoSent"});
    bar->SetValue(0.25f);
    EXPECT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_EQ(fill->fillDirection, ui::Sprite::FillDirection::Horizontal);
    // Values are clamped to 1 before they are compared with the old one, so 7 counts as a change
    // from 0.25 but the following 1 does not.
    bar->SetValue(7);
    EXPECT_EQ(bar->value(), 1.0f);
    bar->SetValue(1);  // unchanged: no event
    EXPECT_EQ(calls, (Calls{"bar", "bar"}));
    bar->foregroundWidget = plain;
    bar->fillDirection = ui::ProgressBar::FillDirection::BottomToTop;
    bar->SetValue(0.5f);
    // Bottom to top at 0.5 keeps the full width, x from 0 to 1, and the lower half, y from 0 to
    // 0.5.
    EXPECT_EQ(plain->drawRegion(), (ui::Vector4{0, 0, 1, 0.5f}));
    // Three steps leave the values 0, 0.5 and 1, and the nearest is taken: 0.7 * 2 = 1.4 goes to
    // step 1, or 0.5, and 0.8 * 2 = 1.6 goes to step 2, or 1.
    bar->numberOfSteps = 3;
    bar->SetValue(0.7f);
    EXPECT_EQ(bar->value(), 0.5f);
    bar->SetValue(0.8f);
    EXPECT_EQ(bar->value(), 1.0f);
}

TEST_F(ControlsTest, PopupListOpensOnClickAndPicksAnItem) {
    auto* rec = Receiver("rec");
    auto* label = GameObject::Create("label")->AddComponent<ui::Label>();
    auto* go = GameObject::Create("popup");
    auto* list = go->AddComponent<ui::PopupList>();
    list->items = {"Bug report", "Question", "Other"};
    list->textLabel = label;
    list->onChange.Add({rec, "WhoSent"});
    EXPECT_FALSE(list->Select(1));  // closed: nothing to pick from
    engine::SendMessage(go, "OnClick");
    EXPECT_TRUE(list->isOpen());
    EXPECT_TRUE(list->Select(1));
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(list->value(), "Question");
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(label->text(), "Question");
    EXPECT_EQ(calls, (Calls{"popup"}));
    list->Show();
    // Index 5 is beyond the three items, so it is refused even though the list is open.
    EXPECT_FALSE(list->Select(5));
    go->SetActive(false);
    EXPECT_FALSE(list->isOpen());
    // Setting the value it already has raises no event, so the count stays at the one from the
    // pick.
    list->SetValue("Question");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ControlsTest, PopupListRowsShowTheItemsWhileOpenAndPickOnClick) {
    auto* go = GameObject::Create("popup");
    auto* list = go->AddComponent<ui::PopupList>();
    list->items = {"Bug report", "Other"};
    auto* root = GameObject::Create("rows");
    // Three rows for two items: the third has none to show.
    for (int i = 0; i < 3; ++i) {
        auto* rowGo = GameObject::Create("row" + std::to_string(i));
        rowGo->transform().SetParent(&root->transform());
        auto* row = rowGo->AddComponent<ui::PopupListItem>();
        // The row carries its list and its own index, which is how a click on the row's object
        // leads to the right item.
        row->list = list;
        row->index = i;
        row->label = rowGo->AddComponent<ui::Label>();
        list->itemRows.emplace_back(row);
    }
    list->itemsRoot = root;
    root->SetActive(false);
    engine::SendMessage(list->itemRows[1]->gameObject(), "OnClick");
    EXPECT_EQ(list->value(), "") << "a closed list picks nothing";

    // Opening shows the root, copies the items into the row labels and hides rows that have no
    // item.
    engine::SendMessage(go, "OnClick");
    ASSERT_TRUE(root->activeSelf());
    EXPECT_EQ(list->itemRows[0]->label->text(), "Bug report");
    EXPECT_EQ(list->itemRows[1]->label->text(), "Other");
    EXPECT_TRUE(list->itemRows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(list->itemRows[2]->gameObject()->activeSelf());
    engine::SendMessage(list->itemRows[1]->gameObject(), "OnClick");
    EXPECT_EQ(list->value(), "Other");
    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(root->activeSelf());

    // Items changed while closed show at the next opening; hiding the list closes its rows.
    list->items = {"A", "B", "C"};
    list->Show();
    EXPECT_EQ(list->itemRows[2]->label->text(), "C");
    EXPECT_TRUE(list->itemRows[2]->gameObject()->activeSelf());
    // The rows' root is not a child of the list's object, so it does not vanish with it; the list
    // itself has to hide it when it is deactivated.
    go->SetActive(false);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(ControlsTest, GridLaysOutItsShownChildren) {
    struct Case {
        ui::Grid::Arrangement arrangement;
        int maxPerLine;
        std::vector<engine::Vector3> expected;  // children a, c, d, e (b is hidden)
    };
    using A = ui::Grid::Arrangement;
    // A hidden child takes up no cell, so c follows a directly. With two per line, d has index 2
    // and lands in column 0 of row 1, at (0, -50), as rows run downwards. Vertical with three per
    // line puts e, index 3, at the top of column 1, at (100, 0). A maximum of 0 never wraps.
    const Case cases[] = {
        {A::Horizontal, 2, {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}}},
        {A::Horizontal, 0, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}}},
        {A::Vertical, 3, {{0, 0, 0}, {0, -50, 0}, {0, -100, 0}, {100, 0, 0}}},
    };
    for (auto& c : cases) {
        auto* root = GameObject::Create("grid");
        std::vector<GameObject*> kids;
        for (const char* n : {"a", "b", "c", "d", "e"}) kids.push_back(GameObject::Create(n, root));
        kids[1]->SetActive(false);
        auto* grid = root->AddComponent<ui::Grid>();
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->maxPerLine = c.maxPerLine;
        grid->arrangement = c.arrangement;
        int repositioned = 0;
        grid->onReposition.Add([&] { ++repositioned; });
        grid->Reposition();
        std::vector<engine::Vector3> got;
        for (int i : {0, 2, 3, 4}) got.push_back(kids[i]->transform().localPosition);
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.arrangement) << " " << c.maxPerLine;
        EXPECT_EQ(repositioned, 1);
        // The callback holds a reference to this pass's `repositioned`, so the grid must be gone
        // before that variable is.
        engine::DestroyImmediate(root);
    }
}

TEST_F(ControlsTest, GridRepositionsOnTheFlagAndSortsByName) {
    auto* root = GameObject::Create("grid");
    auto* z = GameObject::Create("z", root);
    auto* a = GameObject::Create("a", root);
    auto* grid = root->AddComponent<ui::Grid>();
    grid->cellWidth = 10;
    grid->sorting = ui::Grid::Sorting::Alphabetic;
    // The children were made as z, then a, so a at 0 and z at 10 shows that names, not creation
    // order, decide.
    Frames(1);  // the first frame lays out
    EXPECT_EQ(a->transform().localPosition.x, 0);
    EXPECT_EQ(z->transform().localPosition.x, 10);
    GameObject::Create("b", root);
    // The flag asks for a new layout at the next frame, which also clears it. With b added, z
    // moves to index 2, at 2 * 10 = 20.
    grid->repositionNow = true;
    Frames(1);
    EXPECT_FALSE(grid->repositionNow);
    EXPECT_EQ(z->transform().localPosition.x, 20);
}

// An erase takes the character before the caret of the selected field, between the text typed
// around it; a recording writes it as a line of its own and plays back the same.
TEST_F(ControlsTest, AnEraseTakesOneCharacterAndIsRecordedAsItsOwnLine) {
    auto* field = engine::GameObject::Create("field")->AddComponent<engine::ui::InputField>();
    field->SetIsSelected(true);
    // Events of one frame apply in the order written. In frame 2 the erase turns "abc" into "ab"
    // before d is added, giving "abd"; the two erases of frame 3 then leave "a".
    ASSERT_TRUE(engine::input::InstallScript("1 text abc\n2 erase\n2 text d\n3 erase\n3 erase\n").ok);
    const std::vector<std::string> values = {"abc", "abd", "a"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        Frames(1);
        EXPECT_EQ(field->value(), values[i]) << "frame " << i + 1;
    }
    EXPECT_TRUE(engine::ui::InputField::AnySelected());
    field->SetIsSelected(false);
    EXPECT_FALSE(engine::ui::InputField::AnySelected()) << "the window's Backspace is the back key again";

    engine::input::ScriptEvent typed;
    typed.action = engine::input::ScriptAction::Text;
    // In recorded text "\b" stands for an erase. Formatting cuts the text at each one, so this
    // single event becomes five lines, all with frame 4.
    typed.text = "ab\bc\b\b";
    const std::string lines = engine::input::FormatScriptEvent(4, typed);
    EXPECT_EQ(lines, "4 text ab\n4 erase\n4 text c\n4 erase\n4 erase");
    const auto parsed = engine::input::ParseInputScript(lines + "\n");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::string replayed;
    // A parsed erase carries "\b" as its text, so joining the texts of the five events must give
    // back the original string.
    for (const auto& e : parsed.script.events) replayed += e.text;
    EXPECT_EQ(replayed, typed.text);
}

}  // namespace
