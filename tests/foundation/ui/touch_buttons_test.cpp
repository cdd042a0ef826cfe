/*
 * Clicks TouchMessage and TouchUtility buttons by calling OnClick directly and checks what reaches
 * their targets. ClickReceiver turns each message into a line of text in the fixture's calls list,
 * so one comparison covers receiver, method, argument and order. Scene requests are read from the
 * pending name of a SceneManager2, and sub-screen switches from the SceneManager that
 * Global::scene points to. Most checks follow the click at once, without running a frame.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/ui/LoadManager.h"
#include "foundation/ui/SceneManager.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/TouchMessage.h"
#include "foundation/ui/TouchUtility.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

using Calls = std::vector<std::string>;

// Receives the buttons' calls; "Boom" throws.
class ClickReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(ClickReceiver)
public:
    // Not owned: points to the fixture's list. It has to be set before Hit or OnClick arrives,
    // which Receiver does.
    Calls* out = nullptr;
    // Buttons name their method as text, and this table links that text to the member function.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Hit", &ClickReceiver::Hit);
        t.Add("Boom", &ClickReceiver::Boom);
        t.Add("OnClick", &ClickReceiver::OnClick);
    }
    void Hit(std::string p) { out->push_back(gameObject()->name + ".Hit(" + p + ")"); }
    void Boom(std::string) { throw std::runtime_error("receiver broke"); }
    // The text holds the sender's name and index, such as "Utility#7", or "-" for a null sender.
    void OnClick(TouchUtility* from) {
        out->push_back(gameObject()->name + ".OnClick(" +
                       (from ? from->name + "#" + std::to_string(from->index) : "-") + ")");
    }
};

class TouchButtonsTest : public testsupport::EngineTest {
protected:
    TouchButtonsTest() { Debug::SetIsDebugBuild(true); }

    engine::GameObject* Receiver(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<ClickReceiver>()->out = &calls;
        return go;
    }
    // The tests fill in the fields after this returns, which works because the button reads them
    // when it is clicked.
    TouchMessage* MakeMessage() {
        engine::BuildScope scope;
        return engine::GameObject::Create("Button")->AddComponent<TouchMessage>();
    }
    SceneManager2* MakeLoader() {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("SceneManager2");
        auto* loader = go->AddComponent<SceneManager2>();
        // Without a panel the loader would log an error when the scope closes.
        loader->fadeSprite = engine::GameObject::Create("Fade", go)->AddComponent<engine::ui::Panel>();
        return loader;
    }

    Calls calls;
};

TEST_F(TouchButtonsTest, AThrowingReceiverLetsTheNextEntryRun) {
    auto* a = Receiver("A");
    auto* b = Receiver("B");
    TouchMessage* button = MakeMessage();
    // The exception from the first entry is caught and logged, the entry without a target is
    // skipped, and the rest run in list order. A is called again by the last entry, so one failure
    // does not rule out a target.
    button->sendObjects = {{a, "Boom", "x"}, {nullptr, "Hit", "gone"}, {b, "Hit", "y"}, {a, "Hit", "z"}};
    button->OnClick();
    EXPECT_EQ(calls, Calls({"B.Hit(y)", "A.Hit(z)"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "receiver broke"));
}

// A target that stays inactive gets no message at all, so without sendObjectActivate the list
// remains empty.
TEST_F(TouchButtonsTest, InactiveTargetsAreActivatedOnlyWhenAsked) {
    for (bool activate : {true, false}) {
        SCOPED_TRACE(activate);
        calls.clear();
        auto* a = Receiver("A");
        a->SetActive(false);
        TouchMessage* button = MakeMessage();
        button->sendObjectActivate = activate;
        button->sendObjects = {{a, "Hit", "p"}};
        button->OnClick();
        EXPECT_EQ(a->activeSelf(), activate);
        EXPECT_EQ(calls, activate ? Calls({"A.Hit(p)"}) : Calls());
    }
}

TEST_F(TouchButtonsTest, AButtonWithClicksOffDoesNothing) {
    auto* a = Receiver("A");
    // The loader is there so that its empty name proves no request was made, rather than that
    // nobody could take one.
    SceneManager2* loader = MakeLoader();
    TouchMessage* button = MakeMessage();
    button->onClickFlag = false;
    button->nextSceneName = "Elsewhere";
    button->sendObjects = {{a, "Hit", "p"}};
    button->OnClick();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(loader->nextSceneName.empty());
}

TEST_F(TouchButtonsTest, TheNextSceneIsTheSameSceneFirstThenTheNamedOne) {
    // Both names must be known to the registry, since the loader rejects an unknown scene and
    // clears its name, which would look like no request.
    engine::SceneRegistry::Register("TouchHome", [](engine::Scene&) {});
    engine::SceneRegistry::Register("Elsewhere", [](engine::Scene&) {});
    struct Case {
        bool same;
        const char* name;
        const char* requested;
    };
    // nextSceneSame asks for the active scene and wins over a name: {true, "Elsewhere"} requests
    // TouchHome, {false, "Elsewhere"} requests Elsewhere.
    const Case cases[] = {
        {true, "Elsewhere", "TouchHome"}, {true, "", "TouchHome"}, {false, "Elsewhere", "Elsewhere"}, {false, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.same ? "same " : "") + c.name);
        // A loader left from the previous case would keep its pending name and ignore the next
        // request. The scenes registered before the loop are still there after the restart.
        RestartEngine();
        engine::SceneManager::LoadScene("TouchHome");
        // The button takes the name of the active scene, so TouchHome must be active before the
        // click.
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "TouchHome", 10));
        SceneManager2* loader = MakeLoader();
        TouchMessage* button = MakeMessage();
        button->nextSceneSame = c.same;
        button->nextSceneName = c.name;
        button->OnClick();
        EXPECT_EQ(loader->nextSceneName, c.requested);
    }
    engine::SceneRegistry::Unregister("TouchHome");
    engine::SceneRegistry::Unregister("Elsewhere");
}

TEST_F(TouchButtonsTest, TheClickLimitCountsDownTheClicksThatCount) {
    struct Case {
        int limit;
        int counted;  // of 4 clicks
        int left;
    };
    // A limit of 2 falls to 1 and then 0, and the last two of the four clicks do nothing. -1 means
    // no limit and is not counted down; 0 blocks clicks from the start.
    for (const Case& c : {Case{2, 2, 0}, Case{-1, 4, -1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.limit);
        calls.clear();
        auto* a = Receiver("A");
        TouchUtility* button = nullptr;
        {
            // Here the fields are set before the scope closes. The name is left alone, and the
            // button then reports its object's name, Utility.
            engine::BuildScope scope;
            button = engine::GameObject::Create("Utility")->AddComponent<TouchUtility>();
            button->limit = c.limit;
            button->index = 7;
            button->sendSceneObject = {TouchUtility::SendSceneObject{a}, std::nullopt,
                                       TouchUtility::SendSceneObject{a, ""}};
        }
        int clicks = 0;
        for (int i = 0; i < 4; ++i) {
            button->OnClick();
            // Reading the click also clears it, so each counted click adds one to the sum. That is
            // why the check after the loop finds none left, even without a limit.
            clicks += button->GetClick();
        }
        EXPECT_EQ(clicks, c.counted);
        // This constructor makes a list of that many equal strings, none for 0. One call per
        // counted click also shows that a single entry of the three sends.
        EXPECT_EQ(calls, Calls(c.counted, "A.OnClick(Utility#7)"));
        EXPECT_EQ(button->limit, c.left);
        EXPECT_FALSE(button->GetClick());
    }
}

TEST_F(TouchButtonsTest, ASubScreenButtonSwitchesThroughTheSwitcherInsteadOfSending) {
    auto* a = Receiver("A");
    SceneManager* switcher = nullptr;
    TouchUtility* button = nullptr;
    {
        engine::BuildScope scope;
        switcher = engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
        auto* loadObject = engine::GameObject::Create("Load");
        auto* load = loadObject->AddComponent<LoadManager>();
        load->background = loadObject->AddComponent<engine::ui::Sprite>();
        // The LoadManager is needed: without one, SceneChange leaves the switcher's scene as it
        // was.
        load->scene = switcher;
        switcher->load = load;
        button = engine::GameObject::Create("Utility")->AddComponent<TouchUtility>();
        button->name = "Custom";
        button->scene = SceneManager::Scene::Main;
        button->sendSceneObject = {TouchUtility::SendSceneObject{a}};
    }
    // The button holds no pointer to the switcher and reaches it through this global, so the test
    // stops here if it is not set.
    ASSERT_EQ(Global::scene, switcher);
    button->OnClick();
    EXPECT_EQ(switcher->scene, SceneManager::Scene::Main);
    EXPECT_TRUE(calls.empty());
    // A switch counts as a click too, although no message is sent.
    EXPECT_TRUE(button->GetClick());
    // A name that was set by hand is not replaced by the object's name.
    EXPECT_EQ(button->name, "Custom");
}

}  // namespace
