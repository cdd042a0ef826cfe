#include "app/LevelMeter.h"

#include <string>

#include "online/VisitManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

void LevelMeter::OnFirstFrame() {
    if (VisitManager::VisitMode) gameObject()->SetActive(false);
    if (!notStart) Init();
}

void LevelMeter::Init() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    if (levelNumLabel) levelNumLabel->SetText(std::to_string(save->data.level));
    ratio = 0;
    framesLeft_ = 0;
    maxStart = save->levelMax;
    if (save->levelMax) {
        SetFill(1);
        if (levelMaxLabel) {
            levelMaxLabel->gameObject()->SetActive(true);
            levelMaxLabel->SetText("MAX");
        }
    } else {
        if (save->currentLevel && save->nextLevel) {
            haveStar = haveStarPlus = WorldManager::getStageStarsNumAll() - save->currentLevel->star;
            needStar = save->nextLevel->star - save->currentLevel->star;
            if (needStar > 0) ratio = static_cast<float>(haveStar) / static_cast<float>(needStar);
        }
        SetFill(ratio);
        if (levelMaxLabel) levelMaxLabel->SetText("");
    }
    ratioPlus = ratio;
}

void LevelMeter::AddHaveStar(int add) {
    if (maxStart) {
        CheckMax();
        return;
    }
    // Without a positive span between the thresholds (no level rows, or Init not run) there is no
    // fill to move toward; the presentation still has to go on.
    if (needStar <= 0) {
        Finish();
        return;
    }
    haveStarPlus += add;
    ratioPlus = static_cast<float>(haveStarPlus) / static_cast<float>(needStar);
    ratioSpeed = (ratioPlus - ratio) / RatioFrame;
    framesLeft_ = RatioFrame;
    // Nothing to animate: the frame step would never reach the end call.
    if (ratioPlus == ratio) Finish();
}

void LevelMeter::OnFrame() {
    if (ratio == ratioPlus) return;
    // The last frame lands on the target exactly, so float drift neither adds a frame nor misses
    // the wrap of a target that sits on a whole level.
    ratio = --framesLeft_ <= 0 ? ratioPlus : ratio + ratioSpeed;
    if (ratio >= 1) {
        ratio -= 1;
        ratioPlus -= 1;
        if (SaveData* save = SaveData::instance.get(); save && levelNumLabel)
            levelNumLabel->SetText(std::to_string(save->data.level));
        if (heartParticle) {
            heartParticle->gameObject()->SetActive(true);
            heartParticle->Play();
        }
        if (CheckMax()) return;
    }
    if (ratioPlus <= ratio) {
        ratio = ratioPlus;
        Finish();
    }
    SetFill(ratio);
}

bool LevelMeter::CheckMax() {
    SaveData* save = SaveData::instance.get();
    if (!save || !save->levelMax) return false;
    Init();
    Finish();
    return true;
}

void LevelMeter::Finish() { callMethod.Call(); }

void LevelMeter::SetFill(float fill) {
    if (levelMeter) levelMeter->SetFillAmount(fill);
}

void LevelMeter::RegisterMessages(engine::MessageTable& t) {
    t.Add("Init", &LevelMeter::Init);
    t.Add("AddHaveStar", &LevelMeter::AddHaveStar);
}
