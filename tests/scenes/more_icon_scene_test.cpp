// The title's more-apps button carries the promoted-apps icon: without an image host it shows the
// default icon, and a touch on it opens the maker's site.
#include <string>

#include "engine/android/android.h"
#include "engine/core/engine.h"
#include "engine/input/input_script.h"
#include "engine/sdk/url_opener.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/TitleManager.h"
#include "services/ads/IconManager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

using Brightvale::Runtime::More::IconManager;

class MoreIconSceneTest : public testsupport::EngineTest {};

// Goes from the start scene to the title as a player would, checks the icon's state and its place
// beside the caption, and last sends a touch through the input script, so the whole path from the
// screen to the opened address is covered.
TEST_F(MoreIconSceneTest, TheTitlesButtonShowsTheDefaultIconAndATouchOpensTheSite) {
    Debug::SetIsDebugBuild(true);
    // The site is set before the start scene loads, so it is in place by the time the title's
    // button is set up.
    eng().app().config[IconManager::SiteConfigKey] = "maker.example";
    ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 60));
    // The title can be the active scene while the fade is still running, so the touch waits for
    // the fade timer to run out.
    ASSERT_TRUE(eng().RunUntil([] { return SceneManager2::instance()->fadeTimer <= 0; }, 60));

    TitleManager* title = engine::FindObjectOfType<TitleManager>();
    ASSERT_NE(title, nullptr);
    engine::GameObject* button = title->androidMoreButton.get();
    auto* icon = button->GetComponent<IconManager>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isInit);
    EXPECT_EQ(icon->mode, IconManager::Mode::Failure) << "no image host: nothing to fetch";
    auto* widget = button->GetComponentInChildren<engine::ui::TextureWidget>(true);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->mainTexture(), nullptr);
    EXPECT_EQ(widget->mainTexture()->name, "more_default");
    // Both read: the icon stands clear of the caption's printed text, inside the screen.
    auto* caption = button->GetComponentInChildren<engine::ui::Label>(true);
    ASSERT_NE(caption, nullptr);
    ASSERT_FALSE(caption->text().empty());
    // Positions are taken as centres, so half a width to either side gives an edge. The caption's
    // width comes from its laid-out text, so a longer caption moves this edge to the left.
    const float captionLeft = caption->transform().localPosition.x - caption->Layout().size.x / 2;
    const float iconLeft = widget->transform().localPosition.x - static_cast<float>(widget->width()) / 2;
    const float iconRight = widget->transform().localPosition.x + static_cast<float>(widget->width()) / 2;
    EXPECT_LT(iconRight, captionLeft);
    // Adding the button's own x turns the icon's edge into layout units, where the 480-wide screen
    // runs from -240 to 240.
    EXPECT_GE(button->transform().localPosition.x + iconLeft, -240.0f);

    // The button stands at (0, -320) of the 480 x 800 layout.
    const float sx = engine::Screen::width() / 480.0f, sy = engine::Screen::height() / 800.0f;
    // Layout positions count from the centre and touches from the lower left corner: x is 240 + 0
    // and y is 400 - 320 = 80. On a 960 x 1600 screen both double, to 480 and 160.
    const std::string at = std::to_string(240 * sx) + " " + std::to_string(80 * sy);
    ASSERT_TRUE(engine::input::InstallScript("1 down " + at + "\n3 up " + at + "\n").ok);
    // Waiting on the requests and then comparing the opened list tells a touch that never arrived
    // from one that asked for the wrong address.
    ASSERT_TRUE(eng().RunUntil([] { return !engine::sdk::UrlOpener::Current().requests().empty(); }, 30));
    EXPECT_EQ(engine::sdk::UrlOpener::Current().opened(), (std::vector<std::string>{"https://maker.example/"}));
}

}  // namespace
