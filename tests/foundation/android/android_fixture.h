#pragma once
// An engine with the Android bridge, debug logging on, and a receiver object that records the
// messages the Android side sends it.
#include <string>
#include <vector>

#include "engine/android/android.h"
#include "engine/input/input_service.h"
#include "foundation/core/Debug.h"
#include "tests/support/engine_fixture.h"

namespace androidtest {

namespace cls = engine::android::classes;

class Sink : public engine::Behaviour {
    ENGINE_COMPONENT(Sink)
public:
    std::vector<std::string>* out = nullptr;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Done", &Sink::Done);
        t.Add("Yes", &Sink::Yes);
        t.Add("Pick", &Sink::Pick);
    }
    void Done(const std::string& s) { out->push_back("Done(" + s + ")"); }
    void Yes(const std::string& s) { out->push_back("Yes(" + s + ")"); }
    void Pick(const std::string& s) { out->push_back("Pick(" + s + ")"); }
};

class AndroidTest : public testsupport::EngineTest {
protected:
    AndroidTest() { Debug::SetIsDebugBuild(true); }

    engine::android::AndroidBridge& bridge() { return engine::android::AndroidBridge::Current(); }
    engine::android::DeviceProfile& device() { return bridge().device(); }

    engine::GameObject* MakeSink(const std::string& name = "Sink") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<Sink>()->out = &got;
        return go;
    }
    size_t CallCount(const std::string& className, const std::string& member) {
        return bridge().CallsTo(className, member).size();
    }
    // The text arguments of the last call of that member.
    std::vector<std::string> LastTexts(const std::string& className, const std::string& member) {
        std::vector<std::string> out;
        auto calls = bridge().CallsTo(className, member);
        if (calls.empty()) return out;
        for (auto& a : calls.back().args) {
            if (auto* s = std::get_if<std::string>(&a))
                out.push_back(*s);
            else if (auto* i = std::get_if<int>(&a))
                out.push_back("int:" + std::to_string(*i));
            else
                out.push_back(std::get<bool>(a) ? "true" : "false");
        }
        return out;
    }
    // Key down in the next frame, up in the one after.
    void Press(engine::input::Key key) {
        auto& input = engine::input::InputService::Get();
        input.Queue({1, engine::input::ScriptAction::KeyDown, 0, {}, key, 0});
        Frames(1);
        input.Queue({1, engine::input::ScriptAction::KeyUp, 0, {}, key, 0});
        Frames(1);
    }
    void Hold(engine::input::Key key) {
        engine::input::InputService::Get().Queue({1, engine::input::ScriptAction::KeyDown, 0, {}, key, 0});
    }

    std::vector<std::string> got;
};

}  // namespace androidtest
