/*
 * Exercises the simulated plug-in classes: URL opening, dialogs, menu, install referrer and
 * command manager. Calls go in through class or object handles and leave their effect in the
 * bridge (open dialogs, attempted opens, the menu), where a test can inspect it or act as the user
 * by pressing a button or choosing an item. Answers come back as messages to the object and method
 * named in the call. They arrive with a later frame, so Frames has to run before the received
 * lines are compared.
 */
#include <string>
#include <vector>

#include "engine/android/android.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording.h"

namespace {

using namespace engine::android;
namespace cls = engine::android::classes;

// Turns each message into a line such as "Done(-1)", so one comparison covers the method, the text
// and the order.
class Sink : public testsupport::Recording {
    ENGINE_COMPONENT(Sink)
public:
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Done", &Sink::Done);
        t.Add("Yes", &Sink::Yes);
        t.Add("Pick", &Sink::Pick);
    }
    void Done(const std::string& s) { Line("Done(" + s + ")"); }
    void Yes(const std::string& s) { Line("Yes(" + s + ")"); }
    void Pick(const std::string& s) { Line("Pick(" + s + ")"); }
};

class PluginTest : public testsupport::EngineTest {
protected:
    PluginTest() {
        engine::GameObject::Create("Sink")->AddComponent<Sink>()->out = &got;
        // Only registered pairs are delivered. Without this loop the answers would be refused and
        // got would stay empty.
        for (const char* m : {"Done", "Yes", "Pick"}) bridge().RegisterReceiver("Sink", m);
    }
    AndroidBridge& bridge() { return AndroidBridge::Current(); }
    std::vector<std::string> got;
};

// The URL-scheme class opens only addresses the game may open, needs an app for a share app's
// scheme, and reports the other app's result to the caller's object.
TEST_F(PluginTest, UrlSchemeOpenTable) {
    // The fields opened and throws are separate because there are two ways to fail: a missing app
    // raises an error, while a forbidden address is turned down without one.
    struct Case {
        const char* what;
        std::string url;
        bool lineInstalled;
        bool opened;
        bool throws;
        std::vector<std::string> reported;
    };
    std::vector<Case> cases = {
        {"line share with the app", "line://msg/text/a%20b%23c", true, true, false, {"Done(-1)"}},
        {"line share without the app", "line://msg/text/x", false, false, true, {}},
        {"a web page", "https://example.com/page?x=1", false, true, false, {"Done(-1)"}},
        {"a store page", "market://details?id=jp.example", false, true, false, {"Done(-1)"}},
        {"a script address", "javascript:alert(1)", true, false, false, {}},
        {"a local file", "file:///data/data/x/secret.db", true, false, false, {}},
        {"an unescaped text", "line://msg/text/a b", true, false, false, {}},
        {"nothing", "", true, false, false, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one engine, so the lines of the previous case have to go, and the app is
        // installed or removed explicitly each time.
        got.clear();
        if (c.lineInstalled)
            bridge().device().Install({"jp.example.line", "LINE", {"line"}});
        else
            bridge().device().Uninstall("jp.example.line");
        auto r = AndroidClass(cls::kUrlScheme).TryCallStatic("open", c.url, "Sink", "Done");
        EXPECT_EQ(!r.ok(), c.throws) << r.error();
        // Every attempt is recorded, even a refused or throwing one, so back() belongs to the
        // current case.
        ASSERT_FALSE(bridge().schemeOpens().empty());
        EXPECT_EQ(bridge().schemeOpens().back().url, c.url);
        EXPECT_EQ(bridge().schemeOpens().back().opened, c.opened);
        // The report travels as a message; comparing before this frame would miss it.
        Frames(1);
        EXPECT_EQ(got, c.reported);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "scheme not allowed"));
    EXPECT_FALSE(log.Contains("alert(1)")) << "a refused address is not copied into the log";
}

TEST_F(PluginTest, UrlSchemeResultIsScriptable) {
    bridge().device().Install({"jp.example.chirp", "Chirp", {"twitter"}});
    bridge().device().urlSchemeResult = "0";
    AndroidClass(cls::kUrlScheme).CallStatic("open", "twitter://post?message=hi", "Sink", "Done");
    // With no result set, the app opens but nobody hears back. Of the three opens here only the
    // first, with "0", leads to a line.
    bridge().device().urlSchemeResult.reset();
    AndroidClass(cls::kUrlScheme).CallStatic("open", "twitter://post?message=again", "Sink", "Done");
    // No object named: nobody is told.
    bridge().device().urlSchemeResult = "-1";
    AndroidClass(cls::kUrlScheme).CallStatic("open", "twitter://post?message=x", "", "Done");
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Done(0)"}));
}

TEST_F(PluginTest, DialogManagerOpensClosesAndReportsPressedButtons) {
    AndroidClass manager(cls::kDialogManager);
    // The thirteen texts are title and message, then text, object and method for the positive,
    // neutral and negative button, then the icon and the parameter. The neutral group is empty, so
    // that button doesn't exist.
    manager.CallStatic("openDialog", "Exit", "Exit the app?", "Yes", "Sink", "Yes", "", "", "", "No", "", "",
                       "17301543", "param");
    ASSERT_EQ(bridge().dialogs().size(), 1u);
    const NativeDialog& d = bridge().dialogs()[0];
    EXPECT_EQ(d.title, "Exit");
    EXPECT_EQ(d.message, "Exit the app?");
    EXPECT_EQ(d.icon, "17301543");
    EXPECT_EQ(d.positive.objectName, "Sink");
    EXPECT_EQ(d.negative.text, "No");

    // Pressing a missing button answers false and leaves the dialog open for the next line.
    EXPECT_FALSE(bridge().PressDialogButton(DialogButton::Neutral)) << "no neutral button";
    EXPECT_TRUE(bridge().PressDialogButton(DialogButton::Positive));
    EXPECT_TRUE(bridge().dialogs().empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Yes(param)"}));

    for (int i = 0; i < 3; ++i)
        manager.CallStatic("openDialog", "t" + std::to_string(i), "", "", "", "", "", "", "", "", "", "", "0", "");
    // closeDialog takes the newest one: of t0, t1 and t2 it removes t2, which leaves t1 at the
    // back.
    manager.CallStatic("closeDialog");
    ASSERT_EQ(bridge().dialogs().size(), 2u);
    EXPECT_EQ(bridge().dialogs().back().title, "t1");
    manager.CallStatic("closeAllDialog");
    EXPECT_TRUE(bridge().dialogs().empty());

    // Twelve texts are not the plug-in's signature.
    EXPECT_EQ(manager.TryCallStatic("openDialog", "", "", "", "", "", "", "", "", "", "", "", "").errorKind(),
              BridgeErrorKind::NoSuchMethod);
}

TEST_F(PluginTest, AlertAndProgressDialogObjects) {
    AndroidObject alert(cls::kDialog);
    // Unlike openDialog, each button here has four texts, the fourth being its own value. The
    // message therefore carries "v1" and not the dialog's parameter "1__x".
    alert.Call("show", 17301543, "Title", "Message", "OK", "Sink", "Yes", "v1", "", "", "", "", "Cancel", "", "", "",
               "1__x");
    ASSERT_EQ(bridge().dialogs().size(), 1u);
    EXPECT_EQ(bridge().dialogs()[0].source, DialogSource::AlertDialog);
    EXPECT_EQ(bridge().dialogs()[0].parameter, "1__x");
    bridge().PressDialogButton(DialogButton::Positive);
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Yes(v1)"}));
    // The icon is an int argument: text in its place is another signature.
    EXPECT_FALSE(alert.TryCall("show", "17301543", "T", "M", "", "", "", "", "", "", "", "", "", "", "", "", "").ok());

    AndroidObject progress(cls::kProgressDialog);
    progress.Call("show", 0, "Loading", "Please wait");
    EXPECT_TRUE(bridge().progressDialogShowing());
    progress.Call("close");
    EXPECT_FALSE(bridge().progressDialogShowing());
}

TEST_F(PluginTest, ExitDialogMustBeCreatedBeforeItOpens) {
    AndroidClass exitDialog(cls::kAppExitDialog);
    // The first argument is a name that Create must have seen. Opening it earlier raises an
    // exception and leaves no dialog behind.
    auto early =
        exitDialog.TryCallStatic("Open", "exit", "Yes", "Sink", "Yes", "p", "More", "No", "https://example.com/");
    EXPECT_EQ(early.errorKind(), BridgeErrorKind::Exception);
    EXPECT_TRUE(bridge().dialogs().empty());

    exitDialog.CallStatic("Create", "exit");
    exitDialog.CallStatic("Open", "exit", "Yes", "Sink", "Yes", "p", "More", "No", "https://example.com/");
    ASSERT_EQ(bridge().dialogs().size(), 1u);
    EXPECT_TRUE(bridge().PressDialogButton(DialogButton::Neutral));  // opens its address, reports nothing
    ASSERT_FALSE(bridge().schemeOpens().empty());
    EXPECT_EQ(bridge().schemeOpens().back().url, "https://example.com/");

    // Pressing a button closed the dialog but not what Create set up, so it can be opened again
    // without another Create.
    exitDialog.CallStatic("Open", "exit", "Yes", "Sink", "Yes", "p", "More", "No", "https://example.com/");
    bridge().PressDialogButton(DialogButton::Positive);
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Yes(p)"}));
}

TEST_F(PluginTest, MenuItemsAreSplitAndAChosenItemReports) {
    // The last argument is the separator, and the lists are matched by position. "17301543_"
    // splits into "17301543" and an empty text, so the second item keeps its place with no icon.
    AndroidClass(cls::kMenuActivity).CallStatic("Show", "Exit_Help", "17301543_", "Sink_Sink", "Pick_Pick", "_");
    ASSERT_TRUE(bridge().menu().has_value());
    ASSERT_EQ(bridge().menu()->items.size(), 2u);
    EXPECT_EQ(bridge().menu()->items[0].icon, "17301543");
    EXPECT_EQ(bridge().menu()->items[1].icon, "");
    // An index outside the two items is refused and the menu stays open, so the valid choice after
    // it still works.
    EXPECT_FALSE(bridge().ChooseMenuItem(5));
    // Index 1 is the second item, and its label "Help" becomes the text of the message.
    EXPECT_TRUE(bridge().ChooseMenuItem(1));
    EXPECT_FALSE(bridge().menu().has_value());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Pick(Help)"}));
}

TEST_F(PluginTest, InstallReferrerAnswersLaterThroughTheNamedObject) {
    bridge().device().installReferrer.referrer = "utm_source=a&utm_medium=b";
    bridge().device().installReferrer.clickTimestamp = 100;
    bridge().device().installReferrer.installBeginTimestamp = 200;
    AndroidClass referrer(cls::kInstallReferrer);
    referrer.CallStatic("getReferrer", "Sink", "Done");
    EXPECT_TRUE(got.empty());
    Frames(1);
    // The answer joins the referrer, the click time and the install time with commas.
    EXPECT_EQ(got, (std::vector<std::string>{"Done(utm_source=a&utm_medium=b,100,200)"}));

    got.clear();
    // A raw answer replaces the joined text entirely, which lets a test send something malformed.
    bridge().device().installReferrer.rawAnswer = "damaged";
    referrer.CallStatic("getReferrer", "Sink", "Done");
    // The request before this line is still answered although no frame has run since, so the
    // setting counts when the call is made. Only the second request stays silent.
    bridge().device().installReferrer.answers = false;
    referrer.CallStatic("getReferrer", "Sink", "Done");
    // Two frames leave room for an unwanted late answer to show up.
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"Done(damaged)"}));
}

TEST_F(PluginTest, CommandManagerAndAnalyticsClassesExist) {
    AndroidClass commands(cls::kAndroidCommandManager);
    for (const char* m : {"OnDestroy", "Exit", "KillProcess", "OnPause"})
        EXPECT_TRUE(commands.TryCallStatic(m).ok()) << m;
    EXPECT_EQ(bridge().CallsTo(cls::kAndroidCommandManager, "OnDestroy").size(), 1u);
    EXPECT_TRUE(AndroidObject::TryMake(cls::kAnalyticsManager).ok());
    // Only the file name is checked; the directory in front of it is left open.
    EXPECT_NE(AndroidClass(cls::kUserData).CallStatic<std::string>("getDatabasesDirectory", "user.db").find("user.db"),
              std::string::npos);
}

}  // namespace
