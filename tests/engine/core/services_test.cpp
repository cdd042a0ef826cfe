// Services run within a phase by their rank, whichever was used first; one made during a phase
// joins once that phase is over.
#include <string>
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

}  // namespace
