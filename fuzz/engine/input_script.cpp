// The input script parser (burrowbay --script FILE): any text parses or fails with a line, and
// a script that parses plays through the input part without breaking it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "fuzz/engine/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::input;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ScriptParse p = ParseInputScript(text);
    if (p.ok != p.error.empty()) fuzzsupport::Broken("a parse either succeeds or says why");
    if (!p.ok) {
        if (!p.script.events.empty()) fuzzsupport::Broken("a failed parse keeps no events");
        if (p.error.rfind("line ", 0) != 0) fuzzsupport::Broken("the error names its line");
        return 0;
    }
    int last = 1;
    for (const ScriptEvent& e : p.script.events) {
        if (e.frame < last) fuzzsupport::Broken("events are in frame order");
        if (e.finger < 0 || e.finger > 9) fuzzsupport::Broken("fingers are 0 to 9");
        last = e.frame;
    }
    // Short scripts are played frame by frame; the touches stay within what was scripted.
    if (p.script.events.empty() || last > 64) return 0;
    auto eng = fuzzsupport::MakeEngine();
    InputService::Get().Install(p.script);
    for (int f = 0; f <= last && !InputService::Get().scriptDone(); ++f) {
        eng->Step();
        if (Input::touchCount() > 10) fuzzsupport::Broken("at most ten fingers touch");
    }
    if (!InputService::Get().scriptDone()) fuzzsupport::Broken("every event is applied by its frame");
    return 0;
}
