#include <string>

#include "engine/android/android.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/capture/screen_capture.h"
#include "foundation/android/AndroidBackButton.h"
#include "foundation/android/AndroidButtonDialogQuit.h"
#include "foundation/android/AndroidMenuButton.h"
#include "foundation/android/DialogManager.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Resources.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/TitleManager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

using engine::ui::ScreenCapture;

class TitleSceneTest : public testsupport::EngineTest {
protected:
    // Boots the run as the executable does and waits for the title to be shown and idle.
    void BootToTitle() {
        Debug::SetIsDebugBuild(true);
        ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
        int frames = 0;
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 60, &frames));
        ASSERT_TRUE(eng().RunUntil([] { return SceneManager2::instance()->fadeTimer <= 0; }, 60));
    }
    static TitleManager* Title() { return engine::FindObjectOfType<TitleManager>(); }
    static MessageWindow* ExitWindow() {
        TitleManager* title = Title();
        return title && title->exitDialog ? title->exitDialog->window.get() : nullptr;
    }
    void Script(const std::string& text) { ASSERT_TRUE(engine::input::InstallScript(text).ok); }
    // The device pixel of a point of the 480 x 800 layout (origin at the screen's centre).
    static std::string Pixel(float x, float y) {
        float sx = engine::Screen::width() / 480.0f, sy = engine::Screen::height() / 800.0f;
        return std::to_string((x + 240) * sx) + " " + std::to_string((y + 400) * sy);
    }
};

TEST_F(TitleSceneTest, TheStartSceneReachesTheTitleUncovered) {
    BootToTitle();
    SceneManager2* loader = SceneManager2::instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_FLOAT_EQ(loader->fadeSprite->alpha(), 0.0f);
    EXPECT_FALSE(loader->loading->activeSelf());
    EXPECT_FALSE(Resources::LoadStop);

    TitleManager* title = Title();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->androidMoreButton->activeSelf());
    EXPECT_FALSE(title->iOSMoreButton->activeSelf());
    EXPECT_FALSE(ExitWindow()->GetWindowActiveInHierarchy());

    // The picture shows the logo in its own colour: no panel over it. The stand-in device is Japanese,
    // so the title's first frame has turned the logo into its Japanese picture. Without the picture
    // sheets, each sprite is the colour made from its name.
    ScreenCapture::SetSpriteSheets(nullptr);
    auto image = ScreenCapture::Render();
    EXPECT_EQ(image.At(60, 110), ScreenCapture::SpriteColor("title_logo_jp"));
    EXPECT_EQ(image.At(240, 10), ScreenCapture::SpriteColor("title_bg"));
}

TEST_F(TitleSceneTest, TheBackKeyReleaseOpensTheExitWindowOnce) {
    BootToTitle();
    MessageWindow* window = ExitWindow();
    ASSERT_NE(window, nullptr);
    // Down in frame 1, up in frame 2: the window opens on the release.
    Script("1 key back\n40 key back\n");
    Frames(1);
    EXPECT_FALSE(window->openFlag());
    Frames(1);
    EXPECT_TRUE(window->openFlag());
    EXPECT_TRUE(window->GetWindowActiveInHierarchy());
    // Past the open tween.
    Frames(35);
    const engine::Vector3 opened = window->window->transform().localScale;
    EXPECT_NEAR(opened.x, 1.0f, 1e-4);

    Frames(10);
    EXPECT_TRUE(window->openFlag());
    EXPECT_TRUE(window->GetWindowActiveInHierarchy());
    EXPECT_EQ(window->window->transform().localScale, opened);
    // The title stays.
    EXPECT_TRUE(testsupport::SceneActive("Title"));
    EXPECT_TRUE(SceneManager2::instance()->nextSceneName.empty());
}

TEST_F(TitleSceneTest, TheExitWindowsNoButtonClosesIt) {
    BootToTitle();
    MessageWindow* window = ExitWindow();
    Script("1 key back\n");
    Frames(40);
    ASSERT_TRUE(window->GetWindowActiveInHierarchy());
    engine::GameObject* no = engine::GameObject::Find("NoButton");
    ASSERT_NE(no, nullptr);
    engine::SendMessage(no, "OnClick");
    EXPECT_FALSE(window->openFlag());
    EXPECT_TRUE(eng().RunUntil([&] { return !window->GetWindowActiveInHierarchy(); }, 60));
}

TEST_F(TitleSceneTest, TheStartAreaOpensTheStageSelect) {
    BootToTitle();
    Script("1 down " + Pixel(0, -110) + "\n3 up " + Pixel(0, -110) + "\n");
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "StageSelect000", 120));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "StageSelect000"));
    SceneManager2* loader = SceneManager2::instance();
    ASSERT_TRUE(eng().RunUntil([&] { return loader->fadeTimer <= 0; }, 60));
    EXPECT_TRUE(loader->nextSceneName.empty());
    EXPECT_TRUE(testsupport::SceneActive("StageSelect000"));
}

// The Android objects of the first scene outlive it; on the title the menu key, held past the
// first second, shows the native exit dialog, whose Yes reaches the title's dialog component.
TEST_F(TitleSceneTest, TheMenuKeyOpensTheNativeExitDialog) {
    BootToTitle();
    EXPECT_NE(engine::FindObjectOfType<AndroidBackButtonCustom>(), nullptr);
    EXPECT_NE(Brightvale::Android::Dialog::DialogManager::Instance(), nullptr);
    auto& bridge = engine::android::AndroidBridge::Current();
    Script("1 keydown menu\n");
    ASSERT_TRUE(eng().RunUntil([&] { return !bridge.dialogs().empty(); }, 90));
    const auto& dialog = bridge.dialogs().back();
    EXPECT_EQ(dialog.title, "終了しますか？");  // the simulated device is in Japan
    EXPECT_EQ(dialog.icon, "17301543");
    EXPECT_TRUE(bridge.PressDialogButton(engine::android::DialogButton::Positive));
    Frames(1);
    ASSERT_FALSE(bridge.messages().empty());
    EXPECT_EQ(bridge.messages().back().objectName, "AndroidMenuButton");
    EXPECT_EQ(bridge.messages().back().outcome, engine::android::MessageOutcome::Delivered);
}

// The exit dialog is a run-long object: past the title, on the stage select, the menu key still
// shows it, and No leaves the game running where it was.
TEST_F(TitleSceneTest, TheMenuKeyOpensTheExitDialogOnTheStageSelectToo) {
    BootToTitle();
    Script("1 down " + Pixel(0, -110) + "\n3 up " + Pixel(0, -110) + "\n");
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "StageSelect000", 120));
    Frames(70);  // past the shared key guard
    auto& bridge = engine::android::AndroidBridge::Current();
    const std::size_t before = bridge.dialogs().size();
    Script("1 keydown menu\n");
    ASSERT_TRUE(eng().RunUntil([&] { return bridge.dialogs().size() > before; }, 90));
    EXPECT_EQ(bridge.dialogs().back().title, "終了しますか？");
    EXPECT_EQ(engine::FindObjectsOfType<Brightvale::Android::AndroidMenuButton>().size(), 1u)
        << "one exit dialog for the whole run";
    EXPECT_TRUE(bridge.PressDialogButton(engine::android::DialogButton::Negative));
    Frames(2);
    EXPECT_TRUE(testsupport::SceneActive("StageSelect000"));
}

}  // namespace
