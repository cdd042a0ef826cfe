#pragma once
// A dialog built as a scene would build it, with the main manager's display filter and a recorder of
// the finish calls, driven by frames.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/support/engine_fixture.h"

namespace windowtest {

// Records the calls of the finish lists, with the window's active state at that moment.
class CallRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(CallRecorder)
public:
    std::vector<std::string>* out = nullptr;
    engine::Ref<engine::GameObject> watched;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Opened", &CallRecorder::Opened);
        t.Add("Closed", &CallRecorder::Closed);
        t.Add("Again", &CallRecorder::Again);
        t.Add("Ping", &CallRecorder::Ping);
    }
    void Opened(std::string p) { Note("Opened(" + p + ")"); }
    void Closed(std::string p) { Note("Closed(" + p + ")"); }
    void Again() { Note("Again"); }
    void Ping() { Note("Ping"); }

private:
    void Note(const std::string& what) {
        if (!out) return;
        bool shown = watched && watched->activeSelf();
        out->push_back(what + (shown ? " shown" : " hidden"));
    }
};

class WindowTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 600;  // 10 s at 60 frames per second

    WindowTest() {
        // The main manager's object stays inactive so no start-up runs; the window reaches it
        // through its instance.
        mainObject = engine::GameObject::Create("MainManager");
        mainObject->SetActive(false);
        main = mainObject->AddComponent<MainManager>();
        displayFillter = engine::GameObject::Create("DisplayFillter");
        displayFillter->SetActive(false);
        main->displayFillter = displayFillter;
        MainManager::instance = main;
    }

    // Builds the dialog: the component's object, the panel (the window), its title and body labels,
    // the covers and a part hidden while it moves. The panel starts hidden, as a closed dialog does.
    MessageWindow* MakeWindow(MessageWindow::TweenType open = MessageWindow::TweenType::Scale,
                              MessageWindow::TweenType close = MessageWindow::TweenType::Scale,
                              bool panelIsWindow = true) {
        engine::BuildScope scope;
        root = engine::GameObject::Create("Dialog");
        panel = engine::GameObject::Create("Panel", root);
        panel->transform().localPosition = {10, 20, 0};
        panel->transform().localScale = {2, 2, 1};
        auto* title = engine::GameObject::Create("Title", panel)->AddComponent<engine::ui::Label>();
        auto* body = engine::GameObject::Create("Body", panel)->AddComponent<engine::ui::Label>();
        fillter = engine::GameObject::Create("Fillter", root);
        fillter->SetActive(false);
        endMyFillter = engine::GameObject::Create("EndMyFillter", root);
        endMyFillter->SetActive(false);
        invisible = engine::GameObject::Create("Buttons", panel);
        recorder = root->AddComponent<CallRecorder>();
        recorder->out = &calls;
        recorder->watched = panel;

        MessageWindow* w = root->AddComponent<MessageWindow>();
        if (panelIsWindow) w->window = panel;
        w->titleLabel = title;
        w->textMesh = body;
        w->fillter = fillter;
        w->endMyFillter = endMyFillter;
        w->openTweenType = open;
        w->closeTweenType = close;
        w->tweenInvisibleObjects = {invisible, nullptr};
        w->openFinishMethodList = {Brivo::CallMethod(root, "Opened", "a"), Brivo::CallMethod(),
                                   Brivo::CallMethod(root, "Opened", "b")};
        w->closeFinishMethodList = {Brivo::CallMethod(root, "Closed", "a")};
        w->tweenTime = 0.5f;
        panel->SetActive(false);
        window = w;
        return w;
    }

    bool Moving() const { return engine::tween::IsRunning(panel.get()); }
    // Frames until the window has stopped moving; false when the bound ran out.
    bool Settle() {
        return eng().RunUntil([&] { return !Moving(); }, kFrameBound);
    }

    engine::Ref<engine::GameObject> mainObject, displayFillter;
    engine::Ref<MainManager> main;
    engine::Ref<engine::GameObject> root, panel, fillter, endMyFillter, invisible;
    engine::Ref<CallRecorder> recorder;
    engine::Ref<MessageWindow> window;
    std::vector<std::string> calls;
};

}  // namespace windowtest
