// Fuzz target: the stage data asset as a whole.
//
// Input: the asset's text. It reads as the asset or fails with a reason; an asset that reads is
// used as the run's stage tables and every field of every stage is read through the game's
// accessors, which answer with a value or the empty text, never past a record's end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "fuzz/engine/fuzz_support.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto asset = engine::json::Parse<StageDataExtra>(text);
    if (!asset) {
        if (asset.error().empty()) std::abort();
        return 0;
    }
    auto eng = fuzzsupport::MakeEngine();
    StageDataExtra::Use(asset->stage, asset->difficultStage);
    const int total = StageData::stageTotal();
    if (total < 0) std::abort();
    // The stage numbers a record can name, and one past each end.
    for (int stage = 0; stage <= total + 1 && stage <= 64; ++stage)
        for (int offset = 0; offset < static_cast<int>(StageData::DataOffset::Total); ++offset)
            (void)StageData::Get(stage, static_cast<StageData::DataOffset>(offset));
    return 0;
}
