// The screenshot window on a bare widget root: a real capture written as PNG into "SS", decoded
// into the texture widget; the overlay away only while capturing, also when the capture never
// lands; the zoom; and the share sheet with its log.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/application.h"
#include "engine/media/texture.h"
#include "engine/sdk/sharing.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "scenes/screenshot_window.h"
#include "scenes/ui_parts.h"
#include "services/social/ScreenShotShareButton.h"
#include "tests/app/main_manager_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// With the error code a missing folder gives an empty list instead of an exception. The order of
// directory entries is unspecified, so the tests compare only lists of one file.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) out.push_back(entry.path().filename().string());
    return out;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector,
// which then fails to decode in the caller.
std::vector<uint8_t> Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenShotTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        Debug::SetIsDebugBuild(true);
        // Window texts and button captions follow two separate settings. Both start in English,
        // and the language test changes them one at a time.
        engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageEnglish);
        {
            engine::BuildScope scope;
            root = scenes::parts::MakeRoot("UI Root")->gameObject();
            shot = scenes::AddScreenShot(root);
        }
        Frames(1);
        // The overlay's resting height, read once before a tap can move it; the tests compare
        // against it to see that the overlay came back.
        overlayY = shot->frontPanel->gameObject()->transform().localPosition.y;
    }
    // Frames until the capture has ended, at most `bound`; whether it ended.
    bool UntilDone(int bound = 400) {
        // The flag `click` is set by a tap and cleared when the capture ends, whether it succeeded
        // or not, so a true result alone does not mean that there is a picture.
        return eng().RunUntil([&] { return !shot->click; }, bound);
    }
    float OverlayY() const { return shot->frontPanel->gameObject()->transform().localPosition.y; }
    engine::ui::TextureWidget& Widget() const { return *shot->targetTexture; }
    bool WindowOpen() const { return shot->screenShotWindow->openFlag(); }
    int CaptureLines() const {
        int n = 0;
        // rfind with position 0 matches only at the start of the line, so a path further inside
        // another message is not counted.
        for (const auto& line : log.lines())
            if (line.text.rfind("path:SS/", 0) == 0) ++n;
        return n;
    }

    engine::GameObject* root = nullptr;
    engine::Ref<ScreenShotButton> shot;
    float overlayY = 0;
};

TEST_F(ScreenShotTest, ADoubleTapTakesOneCaptureShownInTheWindow) {
    EXPECT_EQ(shot->textureHeight, 400.0f);
    // Both taps come before a frame runs. The second must find the capture under way, or the
    // overlay would be moved by the offset twice.
    shot->OnClick();
    shot->OnClick();
    EXPECT_EQ(OverlayY(), overlayY - ScreenShotButton::PanelOffsetY);
    EXPECT_FALSE(Widget().gameObject()->activeSelf());
    ASSERT_TRUE(UntilDone());
    EXPECT_EQ(CaptureLines(), 1);

    EXPECT_EQ(OverlayY(), overlayY);
    // The name is made of clock digits, four and then five pairs. Tests that need a second name
    // therefore advance the clock between captures.
    EXPECT_TRUE(std::regex_match(shot->path, std::regex(R"(SS/\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.png)"))) << shot->path;
    const std::vector<std::string> files = FilesIn(ScreenShotButton::FolderPath());
    ASSERT_EQ(files.size(), 1u);
    // `path` is relative to the data folder; reading the file needs AbsolutePath().
    EXPECT_EQ("SS/" + files[0], shot->path);

    // A real picture of the screen.
    engine::media::Texture* decoded = engine::media::Texture::Create(1, 1);
    // Decoded into a texture of its own, so the file is judged apart from what the widget shows.
    // Loading replaces the 1x1 size with that of the picture.
    ASSERT_TRUE(decoded->LoadImage(Read(shot->AbsolutePath())));
    EXPECT_EQ(decoded->width(), 480);
    EXPECT_EQ(decoded->height(), 800);
    // This texture was created by the test and is not attached to the widget, so the test has to
    // destroy it.
    engine::media::Texture::Destroy(decoded);

    ASSERT_NE(Widget().mainTexture(), nullptr);
    EXPECT_EQ(Widget().textureWidth(), 480);
    EXPECT_EQ(Widget().textureHeight(), 800);
    // The texture keeps its 480x800 pixels while the widget is fitted to a height of 400: 800 is
    // halved to 400 and 480 to 240.
    EXPECT_EQ(Widget().width(), 240);
    EXPECT_EQ(Widget().height(), 400);
    EXPECT_TRUE(Widget().gameObject()->activeInHierarchy());
    EXPECT_TRUE(WindowOpen());

    const ScreenShotShareButton& share = *shot->screenShotShareButton;
    EXPECT_EQ(share.textureUrl, engine::Application::persistentDataPath() + "/" + shot->path);
    // The link is already part of the text, so the separate url stays empty.
    EXPECT_EQ(share.url, "");
    EXPECT_EQ(share.text, "Cute Paws Moor!\n\nLet's play together!\n\nAndroid\n" + ScreenShotButton::AndroidURL +
                              "\n\n#pawmoor_game");
    EXPECT_EQ(shot->screenShotShareButtonLabel->text(), "SHARE");
    EXPECT_EQ(shot->screenShotWindow->textMesh->text(), "Cute Paws Moor!\nLet's play together!");
}

TEST_F(ScreenShotTest, ANewCaptureReplacesTheLastOneAndItsPicture) {
    shot->OnClick();
    ASSERT_TRUE(UntilDone());
    // The reference turns empty when its texture is destroyed, which a plain pointer could not
    // show.
    engine::Ref<engine::media::Texture> first(Widget().mainTexture());
    const std::string firstPath = shot->path;
    clock().Advance(5);
    shot->OnClick();
    ASSERT_TRUE(UntilDone());
    EXPECT_NE(shot->path, firstPath);
    // Comparing with a list of one file also proves that the earlier file was deleted.
    EXPECT_EQ(FilesIn(ScreenShotButton::FolderPath()), std::vector<std::string>{fs::path(shot->path).filename()});
    EXPECT_FALSE(first) << "the earlier picture is freed";
    EXPECT_EQ(Widget().height(), 400);
}

TEST_F(ScreenShotTest, AFileThatDoesNotDecodeKeepsTheOldPicture) {
    shot->OnClick();
    ASSERT_TRUE(UntilDone());
    engine::Ref<engine::media::Texture> first(Widget().mainTexture());
    clock().Advance(5);
    shot->OnClick();
    // The file is damaged between landing and being read.
    ASSERT_TRUE(eng().RunUntil([&] { return fs::is_regular_file(shot->AbsolutePath()); }, 60));
    // The temporary stream closes at the end of this statement, so the damaged bytes are in the
    // file before the next frame can read it.
    std::ofstream(shot->AbsolutePath(), std::ios::binary | std::ios::trunc) << "not a picture";
    // Cleared so that the message looked for below can only come from this second capture.
    log.Clear();
    ASSERT_TRUE(UntilDone());
    EXPECT_TRUE(log.Contains("could not be read as a picture"));
    // The old texture must still be alive before it is compared: the new picture has to decode
    // before the old one may be freed.
    ASSERT_TRUE(first);
    EXPECT_EQ(Widget().mainTexture(), first.get());
    EXPECT_TRUE(Widget().gameObject()->activeSelf());
    EXPECT_EQ(OverlayY(), overlayY);
}

TEST_F(ScreenShotTest, ACaptureThatNeverLandsBringsTheOverlayBackAndFreesTheButton) {
    // The data folder turned into a file: nothing can be written under it.
    const std::string data = engine::Application::persistentDataPath();
    // The folder has to go first, as a file cannot be created under a name that a directory holds.
    fs::remove_all(data);
    std::ofstream(data) << "not a folder";
    log.Clear();
    shot->OnClick();
    // The bound is 250 frames, a little over four seconds at sixty frames a second, which leaves
    // room above the three seconds checked next.
    ASSERT_TRUE(UntilDone(60 * 4 + 10));
    // A lower bound: giving up too early would drop a capture that is merely slow to land.
    EXPECT_GE(eng().time().realtimeSinceStartup, 3.0);
    EXPECT_EQ(OverlayY(), overlayY);
    EXPECT_TRUE(Widget().gameObject()->activeSelf());
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(log.Contains("did not land"));

    // With the folder back, the same button must work again, which shows that the failed attempt
    // left nothing locked.
    fs::remove(data);
    fs::create_directories(data);
    shot->OnClick();
    ASSERT_TRUE(UntilDone());
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Widget().height(), 400);
}

TEST_F(ScreenShotTest, TextsFollowTheirLanguages) {
    // Changed after the window was built, so the texts have to be chosen at the tap and not at
    // creation.
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageJapanese);
    shot->OnClick();
    ASSERT_TRUE(UntilDone());
    EXPECT_EQ(shot->screenShotWindow->textMesh->text(), "可愛いわんこがいっぱいだよ！\nいっしょにあそぼう！！");
    EXPECT_EQ(shot->screenShotShareButton->text, "可愛いわんこがいっぱいだよ！\n\nいっしょにあそぼう！！\n\nAndroid\n" +
                                                     ScreenShotButton::AndroidURL + "\n\n#pawmoor_game");
    EXPECT_EQ(shot->screenShotShareButtonLabel->text(), "SHARE");  // the button language

    // The window text is Japanese by now; only this second setting turns the caption.
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageJapanese);
    shot->OnClick();
    ASSERT_TRUE(UntilDone());
    EXPECT_EQ(shot->screenShotShareButtonLabel->text(), "シェアする！");
}

TEST_F(ScreenShotTest, AZoomDuringAZoomIsIgnored) {
    shot->OnClick();  // the zoom works on the open window's picture
    ASSERT_TRUE(UntilDone());
    engine::GameObject* picture = Widget().gameObject();
    // The flag `zoom` flips at once and tells the target state, while `zoomAnim` stays set until
    // the movement ends. A call during that time is dropped, not queued.
    shot->TextureZoom();
    EXPECT_TRUE(shot->zoom);
    EXPECT_TRUE(shot->zoomAnim);
    EXPECT_TRUE(shot->zoomFilter->activeSelf());
    Frames(10);
    shot->TextureZoom();  // ignored: still zooming in
    EXPECT_TRUE(shot->zoom);
    ASSERT_TRUE(eng().RunUntil([&] { return !shot->zoomAnim; }, 60));
    // Exact comparison of floats: the movement has to finish on its end values and not just near
    // them.
    EXPECT_EQ(picture->transform().localPosition.y, 46.0f);
    EXPECT_EQ(picture->transform().localPosition.z, -200.0f);
    EXPECT_EQ(picture->transform().localScale.x, 2.0f);
    EXPECT_TRUE(shot->zoomFilter->activeSelf());

    shot->TextureZoom();
    EXPECT_FALSE(shot->zoom);
    ASSERT_TRUE(eng().RunUntil([&] { return !shot->zoomAnim; }, 60));
    EXPECT_EQ(picture->transform().localPosition.y, 133.0f);
    EXPECT_EQ(picture->transform().localPosition.z, 0.0f);
    EXPECT_EQ(picture->transform().localScale.y, 1.0f);
    // The filter is there from the first moment of zooming in and is gone once zooming out has
    // ended.
    EXPECT_FALSE(shot->zoomFilter->activeSelf());
}

struct FitCase {
    int width, height;
    float textureHeight;
    ScreenShotButton::Size size;
};

TEST(ScreenShotFit, TheLongerSideTakesTheHeight) {
    // The longer side becomes 400 and the other follows in proportion: 720x1280 gives 720 * 400 /
    // 1280 = 225 for the width. For 1000x3 the height would be 1.2 and becomes 1. An empty picture
    // gives 0x0, so there must be no division by its zero side.
    const std::vector<FitCase> cases = {
        {480, 800, 400, {240, 400}}, {720, 1280, 400, {225, 400}}, {1280, 720, 400, {400, 225}},
        {800, 800, 400, {400, 400}}, {1000, 3, 400, {400, 1}},     {0, 0, 400, {0, 0}},
    };
    for (const FitCase& c : cases) {
        // Names the failing case in the output, such as "1000x3", since the loop shares one
        // expectation.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(ScreenShotButton::FitSize(c.width, c.height, c.textureHeight), c.size);
    }
}

// The share sheet and the log, against the local game server.
class ScreenShotShareTest : public maintest::MainManagerTest {};

TEST_F(ScreenShotShareTest, TheShareSheetGetsTheFileAndTheShareIsLogged) {
    scenes::RunObjects run = Build({.startMainManager = false});
    // Two different numbers, so that swapped fields in the logged form would show.
    run.save->data.diamondPoint = 12;
    run.save->data.coinNum = 345;
    Global::deviceId = "dev-1";
    engine::Ref<ScreenShotButton> shot;
    {
        engine::BuildScope scope;
        shot = scenes::AddScreenShot(scenes::parts::MakeRoot("UI Root")->gameObject());
    }
    eng().Step(1.0f / 60);
    shot->OnClick();
    // The share button gets its file and text from a finished capture, so the tap on it has to
    // wait for that.
    ASSERT_TRUE(eng().RunUntil([&] { return !shot->click; }, 400));

    shot->screenShotShareButton->OnClick();
    const auto& shares = engine::sdk::Sharing::Current().shares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].request.text, shot->screenShotShareButton->text);
    EXPECT_EQ(shares[0].request.url, "");
    EXPECT_EQ(shares[0].request.imagePath, shot->AbsolutePath());
    // The picture was in its place when the sheet was asked to open, not merely named in the
    // request.
    EXPECT_TRUE(shares[0].imageFound);

    // The log entry reaches the server some time after the tap, so the test waits for it before
    // reading the form.
    ASSERT_TRUE(WaitForPosts("/history/insertUserAction", 1));
    const maintest::Form form = Posts("/history/insertUserAction")[0];
    // The whole list is compared, so a missing, added or reordered field fails here.
    EXPECT_EQ(Names(form), (std::vector<std::string>{"device_id", "user_state01", "user_state02", "user_state03",
                                                     "action_category", "app_ver"}));
    EXPECT_EQ(Field(form, "device_id"), "dev-1");
    EXPECT_EQ(Field(form, "user_state01"), "12");
    EXPECT_EQ(Field(form, "user_state02"), "345");
    EXPECT_EQ(Field(form, "user_state03"), "0");
    EXPECT_EQ(Field(form, "action_category"), "105");
    EXPECT_EQ(Field(form, "app_ver"), "1");
}

}  // namespace
