#include "services/ads/AdmobManager.h"

#include "engine/core/random.h"

bool AdmobManager::JudgeShow(int percent) { return engine::Random::Range(0, 100) < percent; }
