#pragma once
// The engine's uniform generator: our own, so a seeded run gives the same numbers everywhere.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [min, max); min when the range is empty.
    int Range(int min, int max);
    // [min, max], both ends included.
    float Range(float min, float max);
    // [0, 1], both ends included.
    float Value();
    // The seed of the looks stream that goes with a rule stream of this seed: a fixed mix of it,
    // so the two streams differ yet follow one seed.
    static uint64_t LooksSeed(uint64_t seed) { return seed ^ 0xA5A5A5A55A5A5A5Aull; }

private:
    uint32_t s_[4];
};

// Reads the current engine's generator. The game never seeds it; tests and benchmarks do.
// InitState seeds both streams: the rule stream (Range, value) and the looks stream (Looks), which
// serves motion and placement that decide no rule, so frame counts never shift seeded outcomes.
struct Random {
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static void InitState(uint64_t seed);
    static RandomSource& source();
    static RandomSource& Looks();
};

}  // namespace engine
