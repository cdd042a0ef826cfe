// Services run within a phase by their rank, whichever was used first; one made during a phase
// joins once that phase is over.
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

namespace {

std::vector<std::string>* g_calls = nullptr;

template <engine::ServiceRank R>
class RankedService : public engine::EngineService {
public:
    engine::ServiceRank rank() const override { return R; }
    void OnPhase(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Input && g_calls) g_calls->push_back(std::to_string(static_cast<int>(R)));
    }
};
using Early = RankedService<engine::ServiceRank::Input>;
using Middle = RankedService<engine::ServiceRank::Tweens>;
using Late = RankedService<engine::ServiceRank::Http>;

// Makes Late the first time its Input phase runs.
class Maker : public engine::EngineService {
public:
    void OnPhase(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Input) (void)engine::Engine::Current().GetService<Late>();
    }
};

class ServicesTest : public testsupport::EngineTest {
protected:
    ServicesTest() { g_calls = &calls; }
    ~ServicesTest() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

const std::string kEarly = std::to_string(static_cast<int>(engine::ServiceRank::Input));
const std::string kMiddle = std::to_string(static_cast<int>(engine::ServiceRank::Tweens));
const std::string kLate = std::to_string(static_cast<int>(engine::ServiceRank::Http));

TEST_F(ServicesTest, APhaseRunsServicesByRankNotByFirstUse) {
    (void)eng().GetService<Late>();
    (void)eng().GetService<Early>();
    (void)eng().GetService<Middle>();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{kEarly, kMiddle, kLate}));
}

TEST_F(ServicesTest, AServiceMadeDuringAPhaseRunsFromTheNextPhaseOn) {
    (void)eng().GetService<Maker>();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{kLate}));
    EXPECT_NE(eng().FindService<Late>(), nullptr);
}

template <int N>
class Numbered : public engine::EngineService {};

template <int... N>
void MakeNumbered(std::integer_sequence<int, N...>) {
    ((void)engine::Engine::Current().GetService<Numbered<N>>(), ...);
}

// An ad callback's thread looks a service up while the main thread makes its first ones: the
// lookup must never read the list as it grows.
TEST_F(ServicesTest, ALookupFromAnotherThreadIsSafeWhileTheMainThreadMakesServices) {
    engine::Engine& e = eng();
    (void)e.GetService<Early>();
    std::atomic<bool> stop{false};
    std::atomic<int> missing{0};
    std::thread reader([&] {
        while (!stop)
            if (e.FindService<Early>() == nullptr || &e.GetService<Early>() != e.FindService<Early>()) ++missing;
    });
    MakeNumbered(std::make_integer_sequence<int, 200>{});
    stop = true;
    reader.join();
    EXPECT_EQ(missing, 0);
}

TEST_F(ServicesTest, MakingAServiceOffTheMainThreadIsRefusedWithAClearError) {
    engine::Engine& e = eng();
    std::string error;
    std::thread other([&] {
        try {
            (void)e.GetService<Middle>();
        } catch (const std::logic_error& x) {
            error = x.what();
        }
    });
    other.join();
    EXPECT_NE(error.find("only the main thread"), std::string::npos) << error;
    EXPECT_EQ(e.FindService<Middle>(), nullptr);
    (void)e.GetService<Middle>();  // the main thread makes it
    EXPECT_NE(e.FindService<Middle>(), nullptr);
}

}  // namespace
