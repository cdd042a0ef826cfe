// The more-apps icon against a local image host: what it downloads, what it shows and what a press
// opens, and the offer wall's message of the main manager.
#include <set>
#include <string>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/media/texture.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "engine/ui/texture_widget.h"
#include "foundation/ui/MessageWindow.h"
#include "services/ads/IconManager.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

using Brightvale::Runtime::More::IconManager;
using Mode = IconManager::Mode;
using test_support::ServerReply;

// Runs the icon button against the local server and checks its mode, the texture on its widget and
// the address a press opens. One draw picks a numbered set, from which the link text and the
// picture are downloaded separately; the mode goes from Connect through Success to Complete when
// both are there, or to Failure. Until Complete the default icon stays, and presses that find no
// usable link go to the configured site. The last test leaves the icon and follows the main
// manager's offer wall message from opening to closing and opening again.
constexpr const char* kSite = "https://maker.example/apps/";

// Encodes a real 4 by 4 texture so that the download can be decoded. The string is built from the
// byte range, since PNG data contains zero bytes that would end a C string.
std::string Png() {
    engine::media::Texture* t = engine::media::Texture::Create(4, 4);
    const auto bytes = t->EncodeToPNG();
    engine::media::Texture::Destroy(t);
    return std::string(bytes.begin(), bytes.end());
}

class MoreIconTest : public MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        if (IsSkipped()) return;
        eng().app().config[IconManager::IconHostConfigKey] = server->baseUrl() + "/more";
        // Configured without scheme or closing slash; the address opened on a press has both
        // added.
        eng().app().config[IconManager::SiteConfigKey] = "maker.example/apps";
        defaultIcon = engine::media::Texture::Create(2, 2);
        // Shown() compares textures by name, so the default icon needs one that no download can
        // have.
        defaultIcon->name = "default";
    }

    // Every set answers with the link and the icon given.
    void Serve(const ServerReply& link, const ServerReply& icon) {
        // The set is drawn at random, so each of them has to answer alike for a test not to depend
        // on the draw.
        for (int n = 1; n <= IconManager::IconSetCount; ++n) {
            const std::string folder = "/more/Icon_" + std::to_string(n);
            server->On(folder + "/url.txt", link);
            server->On(folder + "/icon.png", icon);
        }
    }
    static ServerReply Reply(std::string body, std::string contentType) {
        ServerReply reply;
        reply.body = std::move(body);
        reply.contentType = std::move(contentType);
        return reply;
    }
    static ServerReply Text(const std::string& body) { return Reply(body, "text/plain"); }
    static ServerReply Picture() { return Reply(Png(), "image/png"); }

    // The child named Icon with its widget exists before the IconManager is added, and isInit and
    // defaultIcon are set while the BuildScope is still open. The scope closes as Make returns.
    IconManager* Make(bool isInit) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("AndroidMoreButton");
        widget = engine::GameObject::Create("Icon", go)->AddComponent<engine::ui::TextureWidget>();
        auto* icon = go->AddComponent<IconManager>();
        icon->isInit = isInit;
        icon->defaultIcon = defaultIcon;
        return icon;
    }
    // A downloaded icon carries its request path as its name, which shows which set it came from.
    // No texture at all gives an empty string.
    std::string Shown() const {
        const engine::media::Texture* t = widget->mainTexture();
        return t ? t->name : "";
    }
    std::vector<std::string> Opened() const { return engine::sdk::UrlOpener::Current().opened(); }
    // Hides the base fixture's Frames: these steps advance no game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Step(0.0f);
    }

    engine::media::Texture* defaultIcon = nullptr;
    engine::Ref<engine::ui::TextureWidget> widget;
};

// With isInit false the icon never leaves Init, yet a press still has the site to open.
TEST_F(MoreIconTest, WithoutInitItAsksNothingAndOpensTheSite) {
    Serve(Text("https://app.example/one"), Picture());
    IconManager* icon = Make(false);
    Frames(60);
    EXPECT_EQ(server->requestCount(), 0u);
    EXPECT_EQ(icon->mode, Mode::Init);
    EXPECT_EQ(Shown(), "default");
    icon->OnClick();
    EXPECT_EQ(Opened(), (std::vector<std::string>{kSite}));
}

TEST_F(MoreIconTest, BothArrivedShowsTheIconAndOpensTheLink) {
    // The line break at the end of the link file must be gone from the address that is opened.
    Serve(Text("https://app.example/one\n"), Picture());
    IconManager* icon = Make(true);
    ASSERT_TRUE(FramesUntil([&] { return icon->mode == Mode::Complete; }, 3000));
    // One request for the link and one for the picture; starting and becoming active together must
    // not download twice.
    EXPECT_EQ(server->requestCount(), 2u) << "one download of each at the first start";
    const std::string folder = "/more/Icon_" + std::to_string(icon->setNumber);
    EXPECT_EQ(Shown(), folder + "/icon.png");
    icon->OnClick();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://app.example/one"}));

    // Each later activation downloads again and shows the default icon meanwhile.
    icon->gameObject()->SetActive(false);
    icon->gameObject()->SetActive(true);
    // Checked before any frame runs: activation itself starts the new download and puts the
    // default icon back.
    EXPECT_EQ(icon->mode, Mode::Connect);
    EXPECT_EQ(Shown(), "default");
    ASSERT_TRUE(FramesUntil([&] { return icon->mode == Mode::Complete; }, 3000));
    EXPECT_EQ(server->requestCount(), 4u);
}

TEST_F(MoreIconTest, TheLinkWithoutItsIconFailsAndOpensTheSite) {
    Serve(Text("https://app.example/one"), ServerReply::Json("{}", 404));
    IconManager* icon = Make(true);
    // Failure alone could be seen before the link has arrived. Waiting for the url as well makes
    // sure that the late link does not lift the failure, which the 30 frames after it confirm.
    ASSERT_TRUE(FramesUntil([&] { return icon->mode == Mode::Failure && !icon->url.empty(); }, 3000));
    Frames(30);
    EXPECT_EQ(icon->mode, Mode::Failure);
    EXPECT_EQ(Shown(), "default");
    icon->OnClick();
    EXPECT_EQ(Opened(), (std::vector<std::string>{kSite}));
}

TEST_F(MoreIconTest, AnIconBeforeItsLinkWaitsThenShowsAFrameAfterSuccess) {
    ServerReply late = Text("https://app.example/late");
    // Holds the link back by 400 ms so that the picture is the first to arrive.
    late.delay = std::chrono::milliseconds(400);
    Serve(late, Picture());
    IconManager* icon = Make(true);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(icon->icon); }, 3000));
    EXPECT_EQ(icon->mode, Mode::Connect);
    EXPECT_EQ(Shown(), "default");
    // Stops at the first frame outside Connect, which is what catches Success before the next
    // frame turns it into Complete and swaps the texture.
    ASSERT_TRUE(FramesUntil([&] { return icon->mode != Mode::Connect; }, 3000));
    EXPECT_EQ(icon->mode, Mode::Success);
    EXPECT_EQ(Shown(), "default");
    Frames(1);
    EXPECT_EQ(icon->mode, Mode::Complete);
    EXPECT_NE(Shown(), "default");
}

struct LinkCase {
    const char* name;
    const char* link;
    const char* opened;
};

class MoreIconLinkTest : public MoreIconTest, public ::testing::WithParamInterface<LinkCase> {};

// The link is taken only with an http or https scheme. For other schemes the picture still loads
// and the mode still reaches Complete, but the press opens the site.
TEST_P(MoreIconLinkTest, OnlyAWebLinkReplacesTheSite) {
    Serve(Text(GetParam().link), Picture());
    IconManager* icon = Make(true);
    ASSERT_TRUE(FramesUntil([&] { return icon->mode == Mode::Complete; }, 3000));
    icon->OnClick();
    EXPECT_EQ(Opened(), (std::vector<std::string>{GetParam().opened}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MoreIconLinkTest,
                         ::testing::Values(LinkCase{"Https", "https://app.example/a", "https://app.example/a"},
                                           LinkCase{"Http", "http://app.example/b", "http://app.example/b"},
                                           LinkCase{"Intent", "intent:x", kSite},
                                           LinkCase{"Script", "javascript:alert(1)", kSite},
                                           LinkCase{"Store", "market://details?id=x", kSite}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoreIconTest, NothingConfiguredAsksNothingAndOpensNothing) {
    // SetUp has filled in both entries, so they are taken out before the icon is made.
    eng().app().config.erase(IconManager::IconHostConfigKey);
    eng().app().config.erase(IconManager::SiteConfigKey);
    IconManager* icon = Make(true);
    Frames(30);
    EXPECT_EQ(server->requestCount(), 0u);
    // Without a host there is nothing to download, so the icon goes to Failure and does not wait
    // in Connect.
    EXPECT_EQ(icon->mode, Mode::Failure);
    icon->OnClick();
    icon->OpenUrl("");
    EXPECT_TRUE(engine::sdk::UrlOpener::Current().requests().empty()) << "an empty address reaches the system";
}

TEST_F(MoreIconTest, TheSetIsOneToTenOverAThousandDraws) {
    // The fixed seed makes the thousand draws the same on each run, so the check that all ten
    // numbers occur cannot fail by chance.
    engine::Random::InitState(11);
    // Made without init, so the draws come from the direct InitUrl calls and no download starts.
    IconManager* icon = Make(false);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        icon->InitUrl();
        ASSERT_GE(icon->setNumber, 1);
        ASSERT_LE(icon->setNumber, 10);
        seen.insert(icon->setNumber);
        const std::string folder = server->baseUrl() + "/more/Icon_" + std::to_string(icon->setNumber) + "/";
        // Both addresses must come from the same draw, or a press could open a link that does not
        // belong to the picture shown.
        ASSERT_EQ(icon->Url, folder + "url.txt");
        ASSERT_EQ(icon->Icon, folder + "icon.png");
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(MoreIconTest, TheOfferWallMessageShowsTheDiamondsAndItsOkClosesAndHidesIt) {
    // The windows' tweens run on game time.
    const auto Seconds = [this](double s) {
        // Steps of a sixtieth of a second, so 0.7 seconds are 42 frames. The fixture's own Frames
        // would leave the tweens standing.
        for (int f = 0; f < static_cast<int>(s * 60); ++f) eng().Step(1.0f / 60);
    };
    auto run = Build({.startMainManager = false});
    MainManager* main = run.main.get();
    run.main->gameObject()->SetActive(true);
    Frames(1);
    engine::GameObject* holder = main->tapJoyMessageObject.get();
    ASSERT_NE(holder, nullptr) << "the run objects carry the message";
    EXPECT_FALSE(holder->activeSelf());
    // Set before the message opens, since the title expected below is the English one.
    engine::Settings::SetInt("Setting_Language_Key", 1);
    main->OpenTapJoyMessage(12);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(main->tapJoyMessageWindowTitle->text(), "You got Diamond!");
    EXPECT_EQ(main->tapJoyMessageWindow->text(), "x12");
    Seconds(0.7);
    EXPECT_TRUE(main->tapJoyMessageWindow->GetWindowActiveInHierarchy());

    engine::Transform* ok = holder->transform().Find("TapJoyMessageWindow/Window/OkButton");
    ASSERT_NE(ok, nullptr);
    // Sends the press to the button object itself, so the button's own wiring to the close is part
    // of the test.
    engine::SendMessage(ok->gameObject(), "OnClick");
    Seconds(0.7);  // the window's close tween

    EXPECT_FALSE(main->tapJoyMessageWindow->openFlag());
    EXPECT_FALSE(holder->activeSelf()) << "hidden once the window has closed";

    // The holder was hidden by the first close, so opening again has to bring it back and replace
    // the old amount.
    main->OpenTapJoyMessage(3);  // and it opens again
    Seconds(0.7);
    EXPECT_TRUE(main->tapJoyMessageWindow->GetWindowActiveInHierarchy());
    EXPECT_EQ(main->tapJoyMessageWindow->text(), "x3");
}

}  // namespace
}  // namespace maintest
