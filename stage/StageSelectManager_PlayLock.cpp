// The play lock of the stage-select screen: the overlay on the ready window's play button, the
// lock window with its unlock options, the refusals and the padlock's opening.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/input/collider.h"
#include "engine/media/particle_system.h"
#include "engine/message/message.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"
#include "pets/CatManager.h"
#include "stage/StageSelectManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

SaveData* Save() { return SaveData::instance.get(); }

bool Japanese() { return MainManager::Japanese(false); }

// A scene reference that is not set is skipped in this helper and in the two below, so a missing
// label or button costs only its own update and the rest of the caller still runs.
void SetText(engine::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Enable(engine::input::BoxCollider* collider, bool on) {
    if (collider) collider->SetEnabled(on);
}

// Sets x and z to 0 as well, so whatever the scene gave the object there is replaced.
void Place(engine::GameObject* go, float y) {
    if (go) go->transform().localPosition = engine::Vector3(0, y, 0);
}

// Stroke targets past the table rise by this much an unlock.
constexpr int kStrokeStep = 50000;

}  // namespace

// The strings are how other code reaches these methods: OpenReadyWindow sends
// "ReadyWindowPlayLock" and the padlock's tween sends "PlayLockTweenEnd". A renamed method keeps
// working only if its string here and at the sender stay equal.
void StageSelectManager::RegisterPlayLockMessages(engine::MessageTable& t) {
    t.Add("InitPlayLock", &StageSelectManager::InitPlayLock);
    t.Add("UpdatePlayLock", &StageSelectManager::UpdatePlayLock);
    t.Add("ReadyWindowPlayLock", &StageSelectManager::ReadyWindowPlayLock);
    t.Add("StageUnlockStarButton", &StageSelectManager::StageUnlockStarButton);
    t.Add("StageUnlockStrokeButton", &StageSelectManager::StageUnlockStrokeButton);
    t.Add("StageUnlockTimeButton", &StageSelectManager::StageUnlockTimeButton);
    t.Add("StageUnlockDiamondButton", &StageSelectManager::StageUnlockDiamondButton);
    t.Add("PlayLockTweenEnd", &StageSelectManager::PlayLockTweenEnd);
}

std::vector<int> StageSelectManager::StrokeTargetTable() {
    std::vector<int> table = {100, 500, 1000, 5000, 10000, 15000, 30000, 60000, 100000};
    // Adds 22 entries, 1200000 included, which makes 31 with the nine above. The step is the one
    // StrokeTarget uses past the end, so the series goes on without a jump.
    for (int target = 150000; target <= 1200000; target += kStrokeStep) table.push_back(target);
    return table;
}

// The count of unlocks already made is the index of the next target: 0 gives 100, 30 gives
// 1200000.
int StageSelectManager::StrokeTarget(int unlockCount) const {
    const int index = std::max(0, unlockCount);
    if (index < static_cast<int>(unlockstrokeNum.size())) return unlockstrokeNum[static_cast<size_t>(index)];
    const int last = unlockstrokeNum.empty() ? 0 : unlockstrokeNum.back();
    // Past the table, the first missing index is one step above the last entry: count 31 gives
    // 1200000 + (31 - 31 + 1) * 50000 = 1250000. The + 1 also gives an empty table a first target
    // of 50000.
    const long long target =
        static_cast<long long>(last) +
        (static_cast<long long>(index) - static_cast<long long>(unlockstrokeNum.size()) + 1) * kStrokeStep;
    // The sum is made in long long and capped here, so a huge stored count gives the largest int
    // and not a wrapped, negative target that anyone would meet.
    return static_cast<int>(std::min<long long>(target, std::numeric_limits<int>::max()));
}

std::string StageSelectManager::PlayLockTimeText(float seconds) {
    // The fraction is dropped, so 3725.9 reads "01:02:05" and 0.5 already reads "00:00:00". Hours
    // are not wrapped into days: 360000 seconds read "100:00:00".
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void StageSelectManager::InitPlayLock() {
    const SaveData* save = Save();
    // Without a save the count reads as 0, so the target is the first one, 100.
    unlockStrokeTarget = StrokeTarget(save ? save->data.unlockStroke : 0);
    Place(unlockDiamondObject.get(), 125);
    Place(unlockStarObject.get(), -15);
    Place(unlockStrokeObject.get(), -155);
    Show(unlockFacebookObject.get(), false);
}

// Works out the lock anew at each opening of the ready window and caches the figures that
// UpdatePlayLock shows and StageUnlockStarButton compares.
void StageSelectManager::ReadyWindowPlayLock() {
    SaveData* save = Save();
    if (!save) return;
    const int n = WorldManager::GetStageNumber();
    // The lock covers playLockStage itself and every stage after it, in the normal mode only.
    const bool locked = n >= save->data.playLockStage && WorldManager::worldMode == WorldManager::Mode::Normal;
    if (locked) {
        stageMin = save->CheckPlayLockStageMinNum();
        // The second call is used as a count of stages, and both ends belong to the range: a first
        // stage of 16 and a count of 15 give 30.
        stageMax = stageMin + save->CheckPlayLockStageMaxNum() - 1;
        totalStarNum = save->CalcPlayLockStageStarNum();
        needStarNum = save->CalcNeedPlayLockStageStarNum();
        // A timer at or below InitLockTime counts as not started. The member flag keeps a later
        // opening of the window from starting it again on this screen.
        if (save->data.playLockTimer <= SaveData::InitLockTime && !playLockTimerflg) {
            save->data.playLockTimer = save->GetPlayLockTime();
            playLockTimerflg = true;
            if (!save->Save()) Debug::LogWarning("StageSelectManager: the unlock timer's start was not stored");
        }
    }
    Show(playLock.get(), locked);
    // UpdatePlayLock switches the buy and play buttons by this flag, so it must agree with the
    // overlay shown above.
    save->playLockFlag = locked;
    if (locked) {
        // The opening tween leaves the padlock at scale 0 and turned; without this reset the next
        // lock would show no padlock.
        if (Sprite* padlock = playLockSprite.get()) {
            padlock->transform().localScale = engine::Vector3(1, 1, 1);
            padlock->transform().SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        }
        playLockAnimeFlag = false;
    }
}

// The padlock's opening is spread over several calls: the first closes the windows, later ones
// wait until they are gone, one starts the tween, and the rest change nothing until
// PlayLockTweenEnd. It therefore has to be called repeatedly.
void StageSelectManager::UpdatePlayLock() {
    SaveData* save = Save();
    if (!save) return;
    MessageWindow* window = playLockWindow.get();
    if (window && window->openFlag()) {
        const bool jp = Japanese();
        SetText(unlockTitleLabel.get(), jp ? "ステージをアンロック！" : "Stage unlock！");
        SetText(unlockTimeTitleLabel.get(), jp ? "時間でアンロック" : "Unlock time");
        SetText(unlockTimeLabel.get(), unlockTimeFlag ? PlayLockTimeText(save->data.playLockTimer) : "");
        SetText(unlockDiamondTitleLabel.get(), jp ? "ダイヤでアンロック" : "Unlock Diamond");
        SetText(unlockDiamondLabel.get(), "x" + std::to_string(SaveData::PlayLockDiamondNum));
        const std::string range = std::to_string(stageMin) + "～" + std::to_string(stageMax);
        SetText(unlockStarTitleLabel.get(), jp ? "ステージ" + range + "の★の数" : "Stage" + range + " total star");
        SetText(unlockStarLabel.get(), std::to_string(totalStarNum) + "/" + std::to_string(needStarNum));
        SetText(unlockTicketTitleLabel.get(), jp ? "チケットでアンロック" : "Unlock ticket");
        SetText(unlockTicketLabel.get(), jp ? "￥99" : "＄0.99");
        SetText(unlockFacebookTitleLabel.get(), jp ? "友達招待でアンロック" : "Unlock invitation");
        SetText(unlockFacebookLabel.get(), jp ? "友達招待" : "Invitation");
        SetText(unlockStrokeTitleLabel.get(), jp ? "お世話でアンロック" : "Unlock total times stroked");
        SetText(unlockStrokeLabel.get(),
                std::to_string(CatManager::StrokeNum) + "/\n" + std::to_string(unlockStrokeTarget));
    }

    // Both conditions are needed: an unlock has been granted and the timer no longer runs. With
    // time left, the lock stays as it was even if the flag is set.
    if (save->playUnlockFlag && save->data.playLockTimer <= 0) {
        Enable(playLockCollider.get(), false);
        Show(playLockAnimeFilter.get(), true);
        // A closing window can still be visible after its open flag has dropped, so the wait is on
        // its visibility and not on the flag.
        if (window && window->GetWindowActiveInHierarchy()) {
            // The padlock opens in view: the windows over it close first.
            if (window->openFlag()) window->SetOpenFlag(false);
            if (BuyDiamondWindow* info = diamondItemInfoWindow.get()) info->Close();
            if (DiamondShop* shop = diamondShopWindow.get()) shop->Close();
        } else if (!playLockAnimeFlag) {
            // Set before the tween starts, because playUnlockFlag stays true until the tween ends
            // and each call in between would start the sound and the tween again.
            playLockAnimeFlag = true;
            if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::StageLockOpen);
            if (Sprite* padlock = playLockSprite.get()) {
                namespace tw = engine::tween;
                // Completion arrives as a message to this object, and only then is the stage
                // playable.
                tw::ScaleTo(padlock->gameObject(), {.x = 0,
                                                    .y = 0,
                                                    .z = 0,
                                                    .time = 1.0f,
                                                    .ease = engine::tween::Ease::InBounce,
                                                    .isLocal = true,
                                                    .onComplete = "PlayLockTweenEnd",
                                                    .onCompleteTarget = gameObject()});
                // Two full turns in 0.9 seconds, finished before the scale tween's 1.0 second ends
                // the opening.
                tw::RotateTo(padlock->gameObject(), {.z = 720, .time = 0.9f, .isLocal = true});
            }
        }
    } else {
        Enable(playLockCollider.get(), true);
        Show(playLockAnimeFilter.get(), false);
    }
    // The two buttons are enabled by opposite values, so a press can never reach both; play comes
    // back once PlayLockTweenEnd has cleared the flag.
    Enable(buyLockStageButton.get(), save->playLockFlag);
    Enable(playButtonCollider.get(), !save->playLockFlag);
}

// Clearing both flags ends the opening: the next UpdatePlayLock takes its other branch, and the
// unlock buttons, which ignore presses while playUnlockFlag is set, answer again.
void StageSelectManager::PlayLockTweenEnd() {
    Show(playLock.get(), false);
    if (SaveData* save = Save()) {
        save->playLockFlag = false;
        save->playUnlockFlag = false;
    }
    if (engine::media::ParticleSystem* particle = playLockParticle.get()) particle->Play();
}

void StageSelectManager::RefusePlayLock(const char* japanese, const char* english) {
    if (MessageWindow* window = playLockTextWindow.get()) {
        window->SetText(Japanese() ? japanese : english);
        window->Open();
    }
}

void StageSelectManager::StageUnlockStarButton() {
    SaveData* save = Save();
    // A press while the padlock opens would open the next block too.
    if (!save || save->playUnlockFlag) return;
    if (totalStarNum >= needStarNum)
        save->AddPlayLockStage(SaveData::PlayUnlockType::Star);
    else
        RefusePlayLock("★が足りないよ！", "Short of star");
}

void StageSelectManager::StageUnlockStrokeButton() {
    SaveData* save = Save();
    if (!save || save->playUnlockFlag) return;
    // Strokes are compared and not spent here, and reaching the target exactly is enough.
    if (CatManager::StrokeNum >= unlockStrokeTarget) {
        save->AddPlayLockStage(SaveData::PlayUnlockType::Stroke);
        // Read again after the unlock, since the target follows the stored count; UpdatePlayLock
        // shows the new value while the window is open.
        unlockStrokeTarget = StrokeTarget(save->data.unlockStroke);
    } else {
        RefusePlayLock("なで回数が足りないよ！", "Short of stroke");
    }
}

void StageSelectManager::StageUnlockTimeButton() {
    SaveData* save = Save();
    if (!save || save->playUnlockFlag) return;
    // Tests the exact timer and not its text, so during the last fraction of a second the label
    // reads "00:00:00" and the press is still refused.
    if (save->data.playLockTimer <= 0)
        save->AddPlayLockStage(SaveData::PlayUnlockType::Time);
    else
        RefusePlayLock("もう少し待ってね！", "Please wait");
}

void StageSelectManager::StageUnlockDiamondButton() {
    SaveData* save = Save();
    if (!save || save->playUnlockFlag) return;
    // A balance equal to the price is enough. Too small a balance leads to the shop with nothing
    // taken, and the return keeps the subtraction below from going under 0.
    if (save->data.diamondPoint < SaveData::PlayLockDiamondNum) {
        if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
        return;
    }
    // The payment and the unlock are stored together, or neither is.
    SaveScope scope(save);
    save->data.diamondPoint -= SaveData::PlayLockDiamondNum;
    save->AddPlayLockStage(SaveData::PlayUnlockType::Diamond);
    if (!scope.Commit()) Debug::LogWarning("StageSelectManager: the diamond unlock was not stored");
}
