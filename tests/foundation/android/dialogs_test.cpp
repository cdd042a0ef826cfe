#include <any>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/AlertDialog.h"
#include "foundation/android/AndroidCommandManager.h"
#include "foundation/android/AppExitDialog.h"
#include "foundation/android/DialogManager.h"
#include "foundation/android/ProgressDialog.h"
#include "foundation/android/SimpleDialog.h"
#include "tests/foundation/android/android_fixture.h"

namespace {

using namespace androidtest;
using Brightvale::Android::Dialog::DialogManager;
using Brightvale::Android::Dialog::SimpleDialog;
using engine::android::DialogButton;

class DialogsTest : public AndroidTest {
protected:
    DialogManager* MakeManager() {
        engine::BuildScope scope;
        return engine::GameObject::Create("DialogManager")->AddComponent<DialogManager>();
    }
    // A dialog whose Yes sends "Yes" to the sink; built like a scene's, fields set before its moments.
    SimpleDialog* MakeDialog(bool open, bool autoClose = false) {
        engine::BuildScope scope;
        engine::GameObject* sink = MakeSink();
        auto* d = engine::GameObject::Create("Dialog")->AddComponent<SimpleDialog>();
        d->open = open;
        d->autoClose = autoClose;
        d->title = "Title";
        d->text = "Text";
        d->positiveText = "OK";
        d->positiveSceneObject = sink;
        d->positiveMethod = "Yes";
        d->parameter = "p1";
        return d;
    }
    size_t Opens() { return CallCount(cls::kDialogManager, "openDialog"); }
    size_t CloseAlls() { return CallCount(cls::kDialogManager, "closeAllDialog"); }
};

TEST_F(DialogsTest, SimpleDialogOpensOncePerOpenFlag) {
    MakeManager();
    SimpleDialog* d = MakeDialog(true);
    Frames(3);
    EXPECT_EQ(Opens(), 1u);
    EXPECT_FALSE(d->open);
    EXPECT_EQ(LastTexts(cls::kDialogManager, "openDialog"),
              (std::vector<std::string>{"Title", "Text", "OK", "Sink", "Yes", "", "", "", "", "", "", "0", "p1"}));

    d->open = true;  // set again later: opens at the next frame step
    Frames(1);
    EXPECT_EQ(Opens(), 2u);
    Frames(2);
    EXPECT_EQ(Opens(), 2u);
    d->gameObject()->SetActive(false);
    d->open = true;
    d->gameObject()->SetActive(true);  // on activation
    EXPECT_EQ(Opens(), 3u);
}

TEST_F(DialogsTest, SimpleDialogAutoClosesOnceWhenItGoesAway) {
    MakeManager();
    SimpleDialog* d = MakeDialog(true, true);
    Frames(1);
    ASSERT_EQ(bridge().dialogs().size(), 1u);
    d->gameObject()->SetActive(false);
    EXPECT_EQ(CloseAlls(), 1u);
    EXPECT_TRUE(bridge().dialogs().empty());
    EXPECT_FALSE(d->autoClose);
    engine::Destroy(d->gameObject());
    Frames(1);
    EXPECT_EQ(CloseAlls(), 1u);
}

TEST_F(DialogsTest, TheIconGoesAsItsDecimalValue) {
    MakeManager();
    struct Case {
        std::optional<Brightvale::Android::R::drawable> icon;
        const char* sent;
    };
    for (Case c : std::vector<Case>{{Brightvale::Android::R::drawable::ic_dialog_alert, "17301543"},
                                    {Brightvale::Android::R::drawable::ic_dialog_info, "17301659"},
                                    {std::nullopt, "0"}}) {
        SCOPED_TRACE(c.sent);
        SimpleDialog* d = MakeDialog(false);
        if (c.icon) d->icon = *c.icon;
        d->Open();
        EXPECT_EQ(bridge().dialogs().back().icon, c.sent);
    }
}

// The plug-in's button press is a message to the button's object, which only a registered pair gets.
TEST_F(DialogsTest, APressedButtonReachesItsObject) {
    MakeManager();
    MakeDialog(true);
    Frames(1);
    EXPECT_TRUE(bridge().IsReceiver("Sink", "Yes"));
    EXPECT_FALSE(bridge().PressDialogButton(DialogButton::Negative));  // no such button
    EXPECT_TRUE(bridge().PressDialogButton(DialogButton::Positive));
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Yes(p1)"}));
    EXPECT_TRUE(bridge().dialogs().empty());
}

TEST_F(DialogsTest, WithoutAManagerOrPluginNothingIsShownAndNothingRaises) {
    SimpleDialog* d = MakeDialog(true);
    Frames(1);
    EXPECT_TRUE(log.Contains("Brightvale.Android.Dialog.DialogManager.Instanceが生成されていません。"));
    EXPECT_EQ(Opens(), 0u);
    SimpleDialog::Close(nullptr);
    SimpleDialog::CloseAll(nullptr);

    MakeManager();
    bridge().RemoveClass(cls::kDialogManager);
    log.Clear();
    d->Open();
    d->Close();
    EXPECT_TRUE(log.Contains("com.brightvale.engineplugin.DialogManagerは存在しません。"));
    EXPECT_TRUE(bridge().dialogs().empty());
}

TEST_F(DialogsTest, AlertDialogJoinsItsParameters) {
    using Brivo::Android::AlertDialog;
    struct Case {
        std::optional<std::vector<std::any>> params;
        std::string joined;
    };
    std::vector<Case> cases = {
        {std::vector<std::any>{1, std::any(), std::string("x")}, "1__x"},
        {std::vector<std::any>{std::any(), std::string("a")}, "__a"},
        {std::vector<std::any>{std::string("a"), 2, true}, "a_2_True"},
        {std::vector<std::any>{}, ""},
        {std::nullopt, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(AlertDialog::JoinParams(c.params), c.joined);
    }
}

TEST_F(DialogsTest, AlertDialogShowsSixteenArgumentsAndItsButtonsReport) {
    using Brivo::Android::AlertDialog;
    engine::GameObject* sink = MakeSink();
    AlertDialog::Paramater p(Brivo::Android::R::drawable::ic_dialog_info, "T", "M",
                             AlertDialog::Paramater::Button("Go", sink, "Yes", "v1"), std::nullopt, std::nullopt,
                             std::vector<std::any>{std::string("a"), std::any()});
    AlertDialog::Show(&p);  // no bridge object: nothing
    EXPECT_EQ(CallCount(cls::kDialog, "show"), 0u);

    engine::GameObject::Create("AlertDialog")->AddComponent<AlertDialog>();
    AlertDialog::Show(nullptr);
    AlertDialog::Show(&p);
    EXPECT_EQ(LastTexts(cls::kDialog, "show"), (std::vector<std::string>{"int:17301659", "T", "M", "Go", "Sink", "Yes",
                                                                         "v1", "", "", "", "", "", "", "", "", "a_"}));
    EXPECT_TRUE(bridge().PressDialogButton(DialogButton::Positive));
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Yes(v1)"}));

    bridge().SetThrow(cls::kDialog, "show", "android.view.WindowManager$BadTokenException");
    EXPECT_NO_THROW(AlertDialog::Show(&p));
}

TEST_F(DialogsTest, ProgressDialogShowsAndCloses) {
    using Brivo::Android::ProgressDialog;
    ProgressDialog::Paramater p;
    ProgressDialog::Show(&p);
    EXPECT_FALSE(ProgressDialog::IsShow());
    engine::GameObject::Create("ProgressDialog")->AddComponent<ProgressDialog>();
    ProgressDialog::Show(&p);
    EXPECT_TRUE(ProgressDialog::IsShow());
    EXPECT_TRUE(bridge().progressDialogShowing());
    EXPECT_EQ(LastTexts(cls::kProgressDialog, "show"), (std::vector<std::string>{"int:17301543", "", ""}));

    bridge().SetThrow(cls::kProgressDialog, "close", "boom");
    ProgressDialog::Close();
    EXPECT_TRUE(ProgressDialog::IsShow());  // a failed call changes nothing
    bridge().ClearThrows();
    ProgressDialog::Close();
    EXPECT_FALSE(ProgressDialog::IsShow());
    EXPECT_FALSE(bridge().progressDialogShowing());
}

// "Create" goes once per component, the duplicate that removes itself included.
TEST_F(DialogsTest, AppExitDialogPreparesOncePerComponent) {
    using Brightvale::Android::AppExitDialog;
    auto make = [](const std::string& id) {
        engine::BuildScope scope;
        auto* d = engine::GameObject::Create("AppExitDialog")->AddComponent<AppExitDialog>();
        d->id = id;
        return d;
    };
    AppExitDialog* first = make("exit");
    Frames(2);
    make("exit2");
    Frames(2);
    auto creates = bridge().CallsTo(cls::kAppExitDialog, "Create");
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(std::get<std::string>(creates[0].args[0]), "exit");
    EXPECT_EQ(std::get<std::string>(creates[1].args[0]), "exit2");
    EXPECT_EQ(AppExitDialog::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AppExitDialog>().size(), 1u);

    engine::GameObject* sink = MakeSink();
    first->Open("Yes", "Sink", "Done", "param", "More", "No", "https://example.com/apps");
    EXPECT_EQ(
        LastTexts(cls::kAppExitDialog, "Open"),
        (std::vector<std::string>{"exit", "Yes", "Sink", "Done", "param", "More", "No", "https://example.com/apps"}));
    (void)sink;
    EXPECT_TRUE(bridge().PressDialogButton(DialogButton::Positive));
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Done(param)"}));
}

TEST_F(DialogsTest, AndroidCommandManagerSendsOnDestroyWhenRemoved) {
    using Brightvale::Android::AndroidCommandManager;
    AndroidCommandManager* m = engine::GameObject::Create("Commands")->AddComponent<AndroidCommandManager>();
    Frames(1);
    EXPECT_EQ(CallCount(cls::kAndroidCommandManager, "OnDestroy"), 0u);
    bridge().SetThrow(cls::kAndroidCommandManager, "Exit", "boom");
    EXPECT_NO_THROW(m->Exit());
    m->KillProcess();
    m->OnPause();
    EXPECT_EQ(CallCount(cls::kAndroidCommandManager, "KillProcess"), 1u);
    engine::Destroy(m->gameObject());
    Frames(1);
    EXPECT_EQ(CallCount(cls::kAndroidCommandManager, "OnDestroy"), 1u);
}

}  // namespace
