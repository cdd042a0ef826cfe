#include <optional>
#include <string>
#include <vector>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/application.h"
#include "engine/sdk/url_opener.h"
#include "foundation/android/AndroidBackButton.h"
#include "foundation/android/AndroidManager.h"
#include "foundation/android/AndroidMenuButton.h"
#include "foundation/android/DialogManager.h"
#include "foundation/ui/SceneManager2.h"
#include "online/VisitManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/VideoAdsButton.h"
#include "storage/SaveData.h"
#include "tests/foundation/android/android_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

using namespace androidtest;
using engine::input::Key;

// The back-key component, recording when it acted (in real time since start).
class CountingBack : public AndroidBackButtonCustom {
    ENGINE_COMPONENT(CountingBack)
public:
    // Borrowed from the test and used without a null check, so it has to be set before the first
    // key press.
    std::vector<float>* times = nullptr;
    void Execute() override {
        // The time is noted before the base class acts, so an execution counts even when no scene
        // load follows, as in the tests that have no loader.
        times->push_back(engine::Time::unscaledTime());
        AndroidBackButtonCustom::Execute();
    }
};

// Fixture for the back key. Tests call SetUpScreen first when they need a loader; Enter with
// MakeBack gives a key without one.
class KeysTest : public AndroidTest {
protected:
    static constexpr const char* kScenes[] = {"Ranking", "StageSelect000", "Cage", "Title", "Stage"};

    KeysTest() {
        // The log is static and outlives each test, so it starts empty here.
        builds.clear();
        // Each builder captures its name by value and writes to the static log, so it holds no
        // pointer to the fixture.
        for (const char* name : kScenes)
            engine::SceneRegistry::Register(name, [name](engine::Scene&) { builds.push_back(name); });
    }
    ~KeysTest() override {
        // The registry is reached through static calls, so the names are taken out again for the
        // tests that follow.
        for (const char* name : kScenes) engine::SceneRegistry::Unregister(name);
    }

    // Makes `name` the active scene without the loader; the builds so far are forgotten.
    void Enter(const std::string& name) {
        engine::SceneManager::LoadSceneAsync(name);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), name, 10));
        // Entering a scene builds it too. Clearing afterwards leaves just the builds caused by the
        // keys or the loader.
        builds.clear();
    }
    // The run-long objects: the loader (a short fade) and the back key.
    SceneManager2* MakeLoader() {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("SceneManager2");
        auto* loader = go->AddComponent<SceneManager2>();
        loader->fadeSprite = engine::GameObject::Create("Fade", go)->AddComponent<engine::ui::Panel>();
        // A fade of 0.1 s is about 6 frames, which the 12 frames waited in SetUpScreen cover.
        loader->fadeTime = 0.1f;
        return loader;
    }
    template <class T = AndroidBackButtonCustom>
    T* MakeBack() {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("AndroidManager");
        // The key object has to survive scene changes, because several tests press again in the
        // scene they have just reached.
        engine::DontDestroyOnLoad(go);
        return go->AddComponent<T>();
    }
    void SetUpScreen(const std::string& scene) {
        Enter(scene);
        loader = MakeLoader();
        MakeBack();
        Frames(12);  // the first fade-in has ended
    }
    // Idle takes two conditions: no scene is waiting by name, and the loader's update step is back
    // at its dummy. The name alone could be empty while a fade still runs. The default limit of
    // 120 frames is about 2 s.
    bool RunUntilIdle(int maxFrames = 120) {
        return eng().RunUntil(
            [this] { return loader->nextSceneName.empty() && loader->updateFunc == &SceneManager2::UpdateDummy; },
            maxFrames);
    }
    static int Builds(const std::string& name) {
        int n = 0;
        for (auto& b : builds) n += b == name;
        return n;
    }
    // 65 frames are about 1.08 s. The guard still blocks a press 0.5 s after the last one, so
    // tests wait this long before a press that must count, and before concluding that a press did
    // nothing.
    void WaitGuard() { Frames(65); }

    // Null until SetUpScreen has run, so RunUntilIdle may not be called earlier.
    SceneManager2* loader = nullptr;
    static inline std::vector<std::string> builds;
};

TEST_F(KeysTest, TwoPressesHalfASecondApartOnRankingLoadOnce) {
    SetUpScreen("Ranking");
    Press(Key::Back);
    Frames(28);
    EXPECT_TRUE(testsupport::SceneActive("StageSelect000"));  // the second press lands there, still guarded
    Press(Key::Back);
    ASSERT_TRUE(RunUntilIdle());
    // Had the second press counted, "Title" would follow, since that is where the back key leads
    // from StageSelect000.
    EXPECT_EQ(builds, (std::vector<std::string>{"StageSelect000"}));
}

TEST_F(KeysTest, AnOpenRankingWindowHoldsTheKeyOnStageSelect) {
    // The three flags are tested one at a time, each in a fresh engine, so one flag cannot hide
    // that another has no effect.
    for (bool* flag : {&AndroidBackButtonCustom::EventRankingFlag, &AndroidBackButtonCustom::WeeklyEventRankingFlag,
                       &AndroidBackButtonCustom::NormalRankingFlag}) {
        SCOPED_TRACE(flag == &AndroidBackButtonCustom::EventRankingFlag ? "event" : "weekly or normal");
        RestartEngine();
        SetUpScreen("StageSelect000");
        *flag = true;
        Press(Key::Back);
        WaitGuard();
        // An empty log after more than a second means the press was held, not merely slow to load.
        EXPECT_TRUE(builds.empty());
        *flag = false;
        // The wait above has also outlasted the guard, so the cleared flag is the only thing that
        // changed for this press.
        Press(Key::Back);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(builds, (std::vector<std::string>{"Title"}));
    }
}

// The ranking screen's flag, last written while its panel was shown, is gone once the next scene loads.
TEST_F(KeysTest, LeavingRankingWithItsPanelShownDoesNotHoldTheKeyOnStageSelect) {
    SetUpScreen("Ranking");
    AndroidBackButtonCustom::NormalRankingFlag = true;
    Press(Key::Back);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(AndroidBackButtonCustom::NormalRankingFlag);
    // Without this wait the guard from the first press could swallow the second one, and the flag
    // would look like the cause.
    WaitGuard();
    Press(Key::Back);
    ASSERT_TRUE(RunUntilIdle());
    // The log is not cleared between the presses, so it shows both steps in order.
    EXPECT_EQ(builds, (std::vector<std::string>{"StageSelect000", "Title"}));
}

TEST_F(KeysTest, TheDogRoomReturnsToStageSelectUnlessVisiting) {
    SetUpScreen("Cage");
    VisitManager::VisitMode = true;
    Press(Key::Back);
    WaitGuard();
    EXPECT_TRUE(builds.empty());
    VisitManager::VisitMode = false;
    Press(Key::Back);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(builds, (std::vector<std::string>{"StageSelect000"}));
}

// The interstitial's chance: 0 never asks for one, 100 on every return. The main manager and the
// save state only hold their values (their objects are inactive), so the request stays visible.
TEST_F(KeysTest, TheDogRoomAsksForAnInterstitialByTheAdTablesChance) {
    SetUpScreen("Cage");
    engine::GameObject* holder = engine::GameObject::Create("RunValues");
    // The holder is made inactive before the components are added, which keeps them from running.
    holder->SetActive(false);
    // Each round changes scene twice, and the same holder has to last through all of them.
    engine::DontDestroyOnLoad(holder);
    MainManager* main = holder->AddComponent<MainManager>();
    // The instances are assigned by hand because the inactive objects are here just to carry
    // values.
    MainManager::instance = main;
    SaveData::instance = holder->AddComponent<SaveData>();
    DiamondShop::AdDispStage(1);  // ads from the first stage on
    for (int percent : {0, 100}) {
        Brivo::Android::Ad::AdManager::SceneChangeInterStatialPercent = percent;
        // Four rounds per setting make a result that is right by luck less likely to pass.
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE("percent " + std::to_string(percent) + ", round " + std::to_string(round));
            // Nothing consumes the request here, so a true value from the round before would
            // otherwise remain.
            main->specialAdPlay = false;
            // Drops the "Cage" build made by the return trip at the end of the previous round.
            builds.clear();
            Press(Key::Back);
            ASSERT_TRUE(RunUntilIdle());
            EXPECT_EQ(builds, (std::vector<std::string>{"StageSelect000"}));
            EXPECT_EQ(main->specialAdPlay, percent == 100);
            loader->Load("Cage");
            ASSERT_TRUE(RunUntilIdle());
            // The next round starts with a press, which must come after the guard has run out.
            WaitGuard();
        }
    }
}

TEST_F(KeysTest, OtherScreensAndTheRewardAnimationLeaveTheKeyAlone) {
    for (const char* scene : {"Title", "Stage"}) {
        SCOPED_TRACE(scene);
        RestartEngine();
        SetUpScreen(scene);
        Press(Key::Back);
        WaitGuard();
        EXPECT_TRUE(builds.empty());
        EXPECT_TRUE(testsupport::SceneActive(scene));
    }
    RestartEngine();
    SetUpScreen("Ranking");
    // Ranking is a screen where the key normally works, so an empty log here is due to the
    // animation flag.
    VideoAdsButton::AnimationFlag = true;
    Press(Key::Back);
    WaitGuard();
    EXPECT_TRUE(builds.empty());
}

// At time scale 0 the guard still runs out: it counts real frame time.
TEST_F(KeysTest, TheGuardRunsOnRealTimeAtTimeScaleZero) {
    // No loader is made, so a press runs the component without changing scene or time scale.
    Enter("StageSelect000");
    std::vector<float> times;
    MakeBack<CountingBack>()->times = &times;
    Frames(1);
    engine::Time::SetTimeScale(0);
    const float start = engine::Time::unscaledTime();
    Press(Key::Back);  // 0 s
    Frames(28);
    Press(Key::Back);  // 0.5 s
    Frames(58);
    Press(Key::Back);  // 1.5 s
    // Three presses give two executions: the one at 0.5 s falls inside the guard, the one at 1.5 s
    // after it.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0] - start, 1.0f / 60, 0.02f);
    // The blocked press must not restart the guard. The gap is 90 frames, 1.5 s, and the tolerance
    // is 3 frames.
    EXPECT_NEAR(times[1] - times[0], 1.5f, 0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // no loader: nothing set it back
}

TEST_F(KeysTest, TheFirstPressAfterAResumeCounts) {
    Enter("StageSelect000");
    std::vector<float> times;
    MakeBack<CountingBack>()->times = &times;
    Frames(1);
    Press(Key::Back);
    eng().Pause(0.1);
    // Only a few frames after the first press, so the guard would swallow this one if the resume
    // did not end it.
    Press(Key::Back);
    EXPECT_EQ(times.size(), 2u);
}

// Fixture for the menu key, which opens an exit dialog in one component and an options list in
// another.
class MenuKeyTest : public AndroidTest {
protected:
    Brightvale::Android::AndroidMenuButton* MakeExitDialog() {
        engine::BuildScope scope;
        engine::GameObject::Create("DialogManager")->AddComponent<Brightvale::Android::Dialog::DialogManager>();
        engine::GameObject* go = engine::GameObject::Create("ExitDialog");
        auto* menu = go->AddComponent<Brightvale::Android::AndroidMenuButton>();
        // Both answers go to the dialog's own object and differ in the method name, so the name
        // shows which button was pressed.
        menu->positiveSceneObject = go;
        menu->positiveMethod = "Positive";
        menu->negativeSceneObject = go;
        menu->negativeMethod = "Negative";
        return menu;
    }
    // The frames (from 1) in which the exit dialog was opened, while the menu key is held for `frames`.
    std::vector<int> HoldMenu(int frames) {
        std::vector<int> opened;
        Hold(Key::Menu);
        for (int f = 1; f <= frames; ++f) {
            // Comparing the call count before and after a single frame pins each opening to its
            // frame number.
            size_t before = CallCount(cls::kDialogManager, "openDialog");
            Frames(1);
            if (CallCount(cls::kDialogManager, "openDialog") > before) opened.push_back(f);
        }
        return opened;
    }
};

TEST_F(MenuKeyTest, HoldingTheMenuKeyOpensTheExitDialogAboutEverySecondAfterTheFirst) {
    MakeExitDialog();
    // With a first opening near frame 61 and one every 61 frames, they fall near 61, 122 and 183.
    // The fourth would come near 244, past the 215 frames held.
    std::vector<int> opened = HoldMenu(215);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_GE(opened[0], 60);  // ignored in the first second
    EXPECT_LE(opened[0], 63);
    for (size_t i = 1; i < opened.size(); ++i) EXPECT_NEAR(opened[i] - opened[i - 1], 61, 1);
}

TEST_F(MenuKeyTest, TheExitDialogFollowsTheDeviceCountry) {
    struct Case {
        const char* country;
        std::vector<std::string> texts;  // title, positive, negative
    };
    std::vector<Case> cases = {{"US", {"Exit the app?", "Yes", "No"}}, {"JP", {"終了しますか？", "はい", "いいえ"}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.country);
        RestartEngine();
        // The language setting is the same in both cases, so the English texts for "US" can only
        // come from the country code.
        engine::Settings::SetInt("Setting_Language_Key", 0);  // the player reads Japanese
        // Set after the restart and before the dialog opens, so the dialog sees this case's
        // country.
        device().countryCode = c.country;
        MakeExitDialog();
        ASSERT_FALSE(HoldMenu(62).empty());
        ASSERT_FALSE(bridge().dialogs().empty());
        const auto& d = bridge().dialogs().back();
        EXPECT_EQ((std::vector<std::string>{d.title, d.positive.text, d.negative.text}), c.texts);
        EXPECT_EQ(d.positive.objectName, "ExitDialog");
        EXPECT_EQ(d.neutral.text, "");
    }
    // This answers the dialog left open by the last case in the table.
    EXPECT_TRUE(bridge().PressDialogButton(engine::android::DialogButton::Positive));
    // The answer reaches the scene object with a frame, not inside the button call.
    Frames(1);
    ASSERT_FALSE(bridge().messages().empty());
    EXPECT_EQ(bridge().messages().back().method, "Positive");
    EXPECT_EQ(bridge().messages().back().outcome, engine::android::MessageOutcome::Delivered);
}

TEST_F(MenuKeyTest, TheOptionsMenuListsThePresentItems) {
    using Menu = Brivo::Android::AndroidMenuButton;
    engine::GameObject* sink = MakeSink();
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<Menu>();
    // The list holds optional items. The empty middle one must vanish without leaving a gap in the
    // joined texts.
    menu->item = {Menu::Item{"Help", Brivo::Android::R::drawable::ic_dialog_info, sink, "Pick"}, std::nullopt,
                  Menu::Item{"Quit", Brivo::Android::R::drawable::none, nullptr, ""}};
    Frames(1);
    Press(Key::Menu);
    // Each text joins one property of the two present items with an underscore. A missing icon or
    // object becomes an empty part, so "Sink_" still has two parts and the positions stay matched.
    EXPECT_EQ(LastTexts(cls::kMenuActivity, "Show"),
              (std::vector<std::string>{"Help_Quit", "17301659_", "Sink_", "Pick_", "_"}));
    EXPECT_TRUE(bridge().ChooseMenuItem(0));
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Pick(Help)"}));

    menu->OnValidate();
    // Validation pads the three entries to six.
    EXPECT_EQ(menu->item.size(), 6u);
    menu->item.clear();
    // More than a second passes before this press, so an unchanged count is due to the empty list
    // rather than to an early press.
    Frames(65);
    Press(Key::Menu);
    EXPECT_EQ(CallCount(cls::kMenuActivity, "Show"), 1u);  // an empty list shows nothing
}

TEST_F(KeysTest, OffAndroidTheKeysAreInert) {
    // The platform is changed before the key components exist, so they see it from their first
    // frame.
    eng().app().platform = engine::RuntimePlatform::LinuxPlayer;
    SetUpScreen("Ranking");
    Press(Key::Back);
    WaitGuard();
    EXPECT_TRUE(builds.empty());

    engine::GameObject::Create("Menu")->AddComponent<Brivo::Android::AndroidMenuButton>()->item = {
        Brivo::Android::AndroidMenuButton::Item{"Help", Brivo::Android::R::drawable::none, nullptr, ""}};
    engine::GameObject::Create("DialogManager")->AddComponent<Brightvale::Android::Dialog::DialogManager>();
    engine::GameObject::Create("ExitDialog")->AddComponent<Brightvale::Android::AndroidMenuButton>();
    Hold(Key::Menu);
    // 150 frames are 2.5 s, long enough for two openings of the exit dialog on Android.
    Frames(150);
    EXPECT_EQ(CallCount(cls::kMenuActivity, "Show"), 0u);
    EXPECT_EQ(CallCount(cls::kDialogManager, "openDialog"), 0u);
    EXPECT_FALSE(Brightvale::Android::AndroidManager::AndroidButton(Key::Menu));
}

TEST_F(KeysTest, TheAndroidManagerKeepsTheScreenAwake) {
    engine::GameObject::Create("AndroidManager")->AddComponent<Brightvale::Android::AndroidManager>();
    Frames(1);
    EXPECT_EQ(engine::Application::sleepTimeout(), -1);
}

TEST_F(KeysTest, TheNeutralButtonOpensTheMainManagersAddress) {
    engine::GameObject* go = engine::GameObject::Create("MainManager");
    go->AddComponent<MainManager>()->backButtonNeutralUrl = "https://example.com/apps";
    // The method is reached by its message name, so renaming it without its registration breaks
    // the neutral button. The opener's record can be read at once, as no frame is needed.
    engine::SendMessage(go, "AndroidBackButtonNeutral");
    EXPECT_EQ(engine::sdk::UrlOpener::Current().opened(), (std::vector<std::string>{"https://example.com/apps"}));
}

}  // namespace
