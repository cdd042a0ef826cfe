// Lives and the play lock's timer: their run every frame, and the catch-up for the time the app was away.
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/MainManager.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "storage/SaveData.h"

namespace {

void RunDownPlayLockTimer(float& timer, float seconds) {
    // -1 marks a timer not started; 0 an elapsed one.
    if (!(timer > 0) || !(seconds > 0)) return;
    timer = timer > seconds ? timer - seconds : 0.0f;
}

// The regeneration cap, wide enough that a damaged extra-slot count cannot overflow it.
std::int64_t ChanceCap(const SaveData::Data& record) {
    return static_cast<std::int64_t>(SaveData::chanceMax) + record.addChance;
}

}  // namespace

void MainManager::UpdateChancePoint() {
    SaveData* saveData = SaveData::instance.get();
    if (!saveData) return;
    SaveData::Data& record = saveData->data;
    const float step = engine::Time::deltaTime();
    if (record.chancePoint < ChanceCap(record)) {
        record.addChanceTimer -= step;
        // The part of the step below 0 is dropped: the next life takes a full period.
        if (record.addChanceTimer < 0) {
            SaveData::Credit(record.chancePoint, 1);
            record.addChanceTimer = SaveData::addChanceTime;
        }
    } else {
        record.addChanceTimer = SaveData::addChanceTime;
    }
    if (record.StarterTimer > 0) record.StarterTimer -= step;
    if (record.StarterTimer < 0) {
        record.StarterTimer = 0;
        if (record.itemPack == 1) record.itemPack = 3;
    }
}

void MainManager::UpdateStagePlayLockTimer() {
    if (SaveData* saveData = SaveData::instance.get())
        RunDownPlayLockTimer(saveData->data.playLockTimer, engine::Time::deltaTime());
}

void MainManager::InitStagePlayLockTimer(float awaySeconds) {
    if (SaveData* saveData = SaveData::instance.get()) RunDownPlayLockTimer(saveData->data.playLockTimer, awaySeconds);
}

void MainManager::InitChancePoint() {
    initChancePoint = true;
    SaveData* saveData = SaveData::instance.get();
    if (!saveData) return;
    SaveData::Data& record = saveData->data;

    // A clock set back gives a negative difference: nothing is taken off.
    const std::int64_t difference = engine::Clock::Now().ticks - record.logoutTime;
    if (difference > engine::kTicksPerSecond - 1) {
        const float seconds = static_cast<float>(difference / engine::kTicksPerSecond);
        record.addChanceTimer -= seconds;
        saveData->InitCouplingCat(seconds, false);
        saveData->InitSkillCoolTimeCat(seconds, false);
        record.StarterTimer -= seconds;
        saveData->InitSaleRestTime(seconds);
        InitStagePlayLockTimer(seconds);
    }

    // One life per full period below 0, the remainder carried to the next, up to the cap. Counted
    // rather than looped: a record without a logout time is away since year 1.
    if (!(record.addChanceTimer < 0)) return;
    const std::int64_t room = ChanceCap(record) - record.chancePoint;
    const double owed = std::ceil(-static_cast<double>(record.addChanceTimer) / SaveData::addChanceTime);
    if (room <= 0 || owed > static_cast<double>(room)) {
        if (room > 0)
            record.chancePoint =
                static_cast<int>(std::min<std::int64_t>(ChanceCap(record), std::numeric_limits<int>::max()));
        record.addChanceTimer = SaveData::addChanceTime;
        return;
    }
    const auto lives = static_cast<std::int64_t>(owed);
    record.chancePoint = static_cast<int>(record.chancePoint + lives);
    record.addChanceTimer =
        static_cast<float>(record.addChanceTimer + lives * static_cast<double>(SaveData::addChanceTime));
}
