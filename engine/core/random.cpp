/*
 * Turns a 64-bit seed into four words of state and draws integers and floats from it, one NextU32
 * step per value. The Random functions forward to the generators of the current engine, so one
 * must be running.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
// Advances x through the reference, so two calls in a row give different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie in 1..31, because a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state, the xors, shifts and rotations would yield zero forever.
    if (!(s_[0] | s_[1] | s_[2] | s_[3])) s_[0] = 1;
}

// xoshiro128**
uint32_t RandomSource::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int min, int max) {
    // An empty range draws nothing, so the stream doesn't move.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the draw by its high bits: with a span of 6, a draw of 2^31 gives 3.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

// Dividing by the largest draw makes 1 reachable.
float RandomSource::Value() { return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0); }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) { return source().Range(min, max); }
float Random::Range(float min, float max) { return source().Range(min, max); }
float Random::value() { return source().Value(); }
void Random::InitState(uint64_t seed) {
    source().Seed(seed);
    Looks().Seed(RandomSource::LooksSeed(seed));
}
RandomSource& Random::source() { return Engine::Current().random(); }
RandomSource& Random::Looks() { return Engine::Current().looksRandom(); }

}  // namespace engine
