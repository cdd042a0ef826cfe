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

private:
    uint32_t s_[4];
};

// Reads the current engine's generator. The game never seeds it; tests and benchmarks do.
struct Random {
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static void InitState(uint64_t seed);
    static RandomSource& source();
};

// The engine's second stream, for looks only: how often an animation draws never shifts the rules'
// stream. Seeding the rules' stream (InitState) seeds this one from the same seed.
struct LooksRandom {
    static int Range(int min, int max);
    static float Range(float min, float max);
    static RandomSource& source();
};

}  // namespace engine
