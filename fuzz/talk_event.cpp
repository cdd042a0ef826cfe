// Fuzz target: the talk-event script (the dialogues before and after a stage).
//
// Input: the script text. It reads or does not; every dialogue kept has lines, a face per line,
// and only faces the scene has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/TalkEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto events = TalkEvent::ParseEventDatas(text);
    if (!events) return 0;
    for (const TalkEvent::EventData& e : *events) {
        if (e.talks.empty() || e.faces.size() != e.talks.size()) std::abort();
        for (int face : e.faces)
            if (face < 0 || static_cast<std::size_t>(face) >= TalkEvent::faceSpriteNames.size()) std::abort();
    }
    return 0;
}
