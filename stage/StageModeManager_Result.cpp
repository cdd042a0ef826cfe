// The stage result: stars, records, rewards, the result log and the interstitial.
//
// Everything a result grants (the stage's stars, the refunded life, the clear count, a level-up,
// the new dog, the event map's treasure, the stage coins, the endless total) is stored in one save
// scope when OpenClear has scored the stars, so a result killed at any moment is stored whole or
// not at all. The count-up, the labels and the windows that follow only show what was stored.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Header.h"
#include "app/LevelMeter.h"
#include "app/LevelUpManager.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/UnlockManager.h"
#include "engine/core/main_thread.h"
#include "engine/tween/tween.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/Show.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "puzzle/BlockManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobManager.h"
#include "stage/StageData.h"
#include "stage/StageMapManager.h"
#include "stage/StageModeManager.h"
#include "stage/StarManager.h"
#include "stage/WorldManager.h"
#include "storage/ORMAccess.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using Offset = StageData::DataOffset;
using Sound = MainManager::SoundType;

// Text and button art ask for the language with different arguments, so a caller must pick the
// helper that matches what it draws.
bool TextJapanese() { return MainManager::Japanese(false); }
bool ButtonJapanese() { return MainManager::Japanese(true); }

void Play(Sound sound) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

// Normal progress: the normal mode's stages, which level the player up.
bool NormalProgress() { return !StageData::NotUpdateFlag; }

// The modes whose stars are recorded: normal progress, the event map and the difficult mode.
bool RecordedMode() {
    return NormalProgress() || StageData::oldMapEventFlag || WorldManager::worldMode == WorldManager::Mode::Difficult;
}

// A bonus: at least 10, cut down to tens. The product is taken in single precision.
int BonusPoint(float product) {
    // The cast drops the fraction before the floor of 10 applies, and the integer division then
    // drops the units: 7.3 gives 10, and 123.9 gives 123 and then 120.
    const int v = std::max(static_cast<int>(product), 10);
    return v / 10 * 10;
}

// Pads to two digits with a zero, so 3 becomes "03". Larger numbers keep all their digits, and 16
// bytes hold any 32-bit int with its sign.
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Stage numbers start at 1 and the list at 0. A missing list, or a number outside it, counts as no
// stars, so a stage not yet cleared loses to any result.
int StarsOf(const std::vector<int>* stars, int stageNumber) {
    if (!stars || stageNumber < 1 || stageNumber > static_cast<int>(stars->size())) return 0;
    return (*stars)[static_cast<size_t>(stageNumber - 1)];
}
}  // namespace

// ---- Scoring and storing the result ----

void StageModeManager::OpenClear() {
    // The clear sequence and its time-up tween may both end here; a result is scored once.
    if (resultOpened) return;
    // Set before any work, so a second OpenClear stops at the test above and cannot grant the
    // rewards again.
    resultOpened = true;

    if (MainManager* main = MainManager::instance.get()) main->SetHalfVolumeBGM();
    Play(Sound::StageClear);
    Show(catClearLogo.get(), false);
    HideTimeUp();

    const int stageStarsCount = WorldManager::GetStageStarsCount();
    const int stageNumber = WorldManager::GetStageNumber();
    const int stageTotal = WorldManager::GetStageTotal();
    const int world = WorldManager::GetWorldNumber();
    SaveData* save = SaveData::instance.get();

    // Everything the result grants is stored in this one transaction.
    SaveScope scope(save);

    // Counts repeat clears too: the test is on the mode, not on whether the stage is new.
    if (NormalProgress() && save) ++save->data.stageClearTotal;

    int resultScore = score ? score->currentValue : 0;
    // Must be set before GetSkillBonusPoint, which works from scoreOrigin. It keeps the score
    // without bonuses, so the pop-ups can raise score->currentValue later without changing the
    // size of either bonus.
    scoreOrigin = resultScore;
    if (mstSkillScore) resultScore += GetSkillBonusPoint();

    // The higher threshold is tested first. With star1 at 5000 and star2 at 9000, a score of 4999
    // gives one star, 5000 gives two and 9000 gives three. A clear never gives less than one. The
    // score compared includes the skill bonus but not the furniture bonus.
    const int star2 = WorldManager::GetStageDataNumber(stageNumber - 1, Offset::Star2);
    const int star1 = WorldManager::GetStageDataNumber(stageNumber - 1, Offset::Star1);
    if (resultScore >= star2)
        starTotal = 3;
    else if (resultScore < star1)
        starTotal = 1;
    else
        starTotal = 2;

    if (LevelMeter* meter = levelMeter.get()) {
        meter->notStart = true;
        meter->Init();
        meter->gameObject()->SetActive(true);
    }
    // Equal totals mean no stars gained, so EndLevelUpAnime adds 0 to the meter unless normal
    // progress replaces this value below.
    prevStarTotal = starTotal;

    if (stageNumber >= 0 && RecordedMode() && !StageData::endlessEventFlag) {
        const bool normal = NormalProgress();
        // Read before SaveStarData overwrites the stage's entry; afterwards the old total would be
        // lost and the gain would come out as 0.
        if (normal) prevStarTotal = GetPrevStarTotal(stageNumber, stageStarsCount);
        // Stars are written for a stage beyond the recorded ones or for a better result. Replaying
        // a three-star stage with two stars leaves the record alone, and a tie writes nothing.
        if (stageNumber > stageStarsCount || StarsOf(WorldManager::GetStageStars(), stageNumber) < starTotal) {
            SaveStarData(stageNumber, starTotal);
            SaveScope::AfterCommit([] { RankingManager::SetScoreNewVersion(); });
            if (normal)
                if (LevelUpManager* levelUp = levelUpManager.get()) levelUp->LevelUp();
        }
    }

    if (StageData::endlessEventFlag) {
        // In the endless event the record total replaces the stage score, so the log below carries
        // what SetRecord returns. The stars are hidden there.
        resultScore = SetRecord();
        Show(starManager.get(), false);
    } else if (StarManager* stars = starManager.get()) {
        stars->InitStar(starTotal, prevStarTotal);
    }

    if (!forcing) {
        // The log's values are collected here, before the stage number moves on further down, so
        // it names the stage just played. A forced result sends neither the log nor the old
        // event's star count.
        SendStageResultLog(StageData::endlessEventFlag ? "10" : "4", starTotal, restTouchClear, resultScore);
        if (StageData::oldMapEventFlag && !WeeklyEvent)
            SaveScope::AfterCommit([] { EventRankingManager::SaveUserOldEventStarsNum(); });
    }

    // The new dog.
    ORMAccessMst* mst = save ? save->oRMAccessMst.get() : nullptr;
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    // Ownership is by the breed's picture, the new row by the breed itself; shipped breeds have
    // the two equal.
    if (mst && mst->dbManager && orm && mst_cat && RecordedMode() &&
        !orm->GetDataItemOne(ORMAccess::CategoryType::Cat, mst_cat->image_id, 0) &&
        (StageData::oldMapEventFlag || specialCatFlag || CheckConditionAll(*mst_cat, GetComparedList()))) {
        // The insert counts as done when it returns the breed's own id; any other value leaves
        // newCat unset and nothing is sent to the server.
        if (orm->InsertDataItem(ORMAccess::CategoryType::Cat, mst_cat->id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                ORMAccess::UseFlagType::Waiting) == mst_cat->id) {
            // Copied by value because the lambda runs after the commit and should not depend on
            // mst_cat still being there. SaveData is looked up again at that time for the same
            // reason.
            const int catNo = mst_cat->id;
            SaveScope::AfterCommit(
                [catNo] {
                    if (SaveData* s = SaveData::instance.get())
                        s->SendGetCatData(catNo, 0, 0, ORMAccess::CategoryType::Cat);
                });
            save->LoadUserCat();
            newCat = true;
        }
    }

    // The event map's treasure, granted here without the scene reload that would restart the
    // stage; GetTreasure only shows it.
    if (stageTreasureItem) {
        // The item moves from stageTreasureItem to grantedTreasure before it is credited: the
        // first being empty means there is nothing left to grant, the second tells GetTreasure
        // what to show.
        grantedTreasure = stageTreasureItem;
        stageTreasureItem.reset();
        BuyDiamondWindow::GetItem(static_cast<int>(grantedTreasure->category), grantedTreasure->itemId,
                                  grantedTreasure->itemNum, 0, false);
    }

    // The stage coins; the count-up shows them when it ends.
    if (!StageData::endlessEventFlag && save) {
        // The amount depends on starTotal, so it has to come after the scoring above. The endless
        // event earns no stage coins here.
        stageCoinNum = SaveData::GetStageCoinNum(stageCoin, starTotal);
        SaveData::Credit(save->data.coinNum, stageCoinNum);
    }

    if (save) (void)save->Save();  // joins the scope: a failure makes the commit fail
    if (!scope.Commit()) {
        // Nothing was stored and the record is as before: show no grant either.
        newCat = false;
        grantedTreasure.reset();
        stageCoinNum = 0;
        firstClearFlag = false;
    }

    // Sent after the commit has been decided, so the receivers run when the save is settled either
    // way.
    for (const CallMethod& call : clearCallMethodList) call.Send();

    // On the last stage the number stays where it is, as there is no next stage to move to.
    if (stageNumber != stageTotal && RecordedMode()) {
        if (ResultWindow* window = resultWindow.get())
            if (engine::ui::Sprite* logo = window->retryLogo.get())
                logo->SetSpriteName(ButtonJapanese() ? "logo_20_jp" : "logo_20");
        // Without a known map, or one of no stages, the world stays.
        const StageMapManager::StageMap* map = StageMapManager::CurrentStageMap();
        // Clearing the last stage of a map opens the next world. With stageMax 20, stage 40 leaves
        // no remainder, so the world goes up by one and the stage becomes 41; stage 39 changes the
        // stage alone.
        if (map && map->stageMax > 0 && stageNumber % map->stageMax == 0) WorldManager::SetWorldNumber(world + 1);
        WorldManager::SetStageNumber(stageNumber + 1);
    }

    if (ResultWindow* window = resultWindow.get()) {
        if (!window->gameObject()->activeSelf()) window->gameObject()->SetActive(true);
        window->Open();
    }
    // Taken after the commit, which clears grantedTreasure on failure, so GetTreasure has no
    // window to open for an item that was not stored.
    getItem = grantedTreasure.has_value();
    // The endless event has already been through InitRecord inside SetRecord.
    if (!StageData::endlessEventFlag) InitRecord();
    SetResultEndButton(false);
}

// The skill's power is a percentage of scoreOrigin. A score of 12000 with power 5 gives 600. No
// skill gives 0, but a skill with a tiny product still gives the minimum of 10.
int StageModeManager::GetSkillBonusPoint() {
    if (!mstSkillScore) return 0;
    return BonusPoint(static_cast<float>(scoreOrigin) * static_cast<float>(mstSkillScore->power) / 100.0f);
}

// Works in the endless event while furnitureFlag is set; BonusScoreAnimeFinish clears the flag,
// after which this returns 0. A furnitureBonus of 0.03 on a score of 12345 gives 370.35, cut to
// 370.
int StageModeManager::GetFurnitureBonusPoint() {
    if (!StageData::endlessEventFlag || !furnitureFlag) return 0;
    return BonusPoint(furnitureBonus * static_cast<float>(scoreOrigin));
}

// Adds one category's share to the caller's running sum, so it can be called for several
// categories in turn. The parameter hides the member of the same name: inside this method the name
// means the caller's variable.
void StageModeManager::CheckFurnitureBonus(ORMAccess::CategoryType categoryType, float& furnitureBonus) {
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!orm) return;
    int best = 0;
    // The highest item id owned decides the share, not the number of pieces.
    for (const Tbl_User_Item& row : orm->GetDataItemList(categoryType)) best = std::max(best, row.item_id);
    using C = ORMAccess::CategoryType;
    // Piece 1 of these is the one every player starts with: it earns nothing.
    if (categoryType != C::Pool && categoryType != C::Toy && categoryType != C::Fence && categoryType != C::Hurdle)
        --best;
    // Half a percent for each step. Item 7 of a category with a starter piece counts as 6 and adds
    // 0.03; item 7 of Pool, Toy, Fence or Hurdle adds 0.035. An empty list leaves best at 0 or -1
    // and adds nothing.
    if (best > 0) furnitureBonus += static_cast<float>(best) * 0.005f;
}

// A stage past the recorded count has no earlier stars, whatever the list holds.
int StageModeManager::GetPrevStarTotal(int stageNumber, int stageStarsCount) {
    if (stageStarsCount < stageNumber) return 0;
    return StarsOf(WorldManager::GetStageStars(), stageNumber);
}

// Stages are recorded in order, so the first clear is the one right after the recorded count: with
// 12 recorded, stage 13. It reads the current stage number, so it must run before OpenClear
// advances it.
bool StageModeManager::CheckFirstClear(int stageStarsCount) {
    return WorldManager::GetStageNumber() == stageStarsCount + 1;
}

// Runs inside OpenClear's save scope, so the returned life and the stars are stored together. The
// count is read before the new list is handed over, since the first-clear test needs the old one.
void StageModeManager::SaveStarData(int stageNumber, int starTotal) {
    firstClearFlag = false;
    const int count = WorldManager::GetStageStarsCount();
    const std::vector<int>* stars = WorldManager::GetStageStars();
    if (CheckFirstClear(count)) {
        // Stays false for the final stage: with 99 recorded of 100, 100 < 100 fails, as no further
        // stage opens.
        firstClearFlag = count + 1 < WorldManager::GetStageTotal();
        // The life spent on the stage comes back.
        if (SaveData* save = SaveData::instance.get()) ++save->data.chancePoint;
    }
    std::vector<int> list;
    // The bound grows with the list, so the loop runs until the break at the first index with
    // neither an old nor a new value. From {3, 1, 2}, a three-star result on stage 2 gives {3, 3,
    // 2}, and on stage 4 gives {3, 1, 2, 3}.
    for (int i = 0; i < static_cast<int>(list.size()) + 1; ++i) {
        if (i == stageNumber - 1)
            list.push_back(starTotal);
        else if (i < count && stars && i < static_cast<int>(stars->size()))
            list.push_back((*stars)[static_cast<size_t>(i)]);
        else
            break;
    }
    WorldManager::SaveStarData(std::move(list), stageNumber, starTotal);
}

// Must run before the bonus pop-ups: they add the same bonuses to score->currentValue, which would
// then be counted twice here.
int StageModeManager::SetRecord() {
    int total = GetFurnitureBonusPoint() + GetSkillBonusPoint() + (score ? score->currentValue : 0);
    SaveData* save = SaveData::instance.get();
    // An accumulating event adds this play to the saved sum and reports the sum. A sum of 5000 and
    // a play of 1200 send and show 6200. Other events report the single play.
    if (AccumulationEventFlag && save) {
        int& sum = WeeklyEvent ? save->data.weeklyEventScore : save->data.eventScore;
        sum += total;
        total = sum;
        (void)save->Save();  // inside the result's scope
    }
    if (WeeklyEvent) {
        // The total is captured by value and sent after the commit, so the ranking gets the figure
        // worked out here.
        SaveScope::AfterCommit([total] { WeeklyEventRankingManager::SaveUserEventData(total); });
        Header::WeeklyEventWindowStartOpen = true;
    } else {
        SaveScope::AfterCommit([total] { EventRankingManager::SaveUserEventData(total); });
        Header::EventWindowStartOpen = true;
    }
    InitRecord();
    if (engine::ui::Label* best = bestRecordLabel.get()) {
        // The best label takes the larger of this play and the known score: a play of 900 against
        // 1200 still reads "Best 1200".
        best->SetText(AccumulationEventFlag ? "Total " + std::to_string(total)
                                            : "Best " + std::to_string(std::max(total, EventCurrentScore())));
        best->gameObject()->SetActive(true);
    }
    if (ResultWindow* window = resultWindow.get()) {
        if (engine::ui::Sprite* logo = window->retryLogo.get())
            logo->SetSpriteName(ButtonJapanese() ? "logo_28_jp" : "logo_28");
        if (engine::ui::Sprite* logo = window->resultLogo.get())
            logo->SetSpriteName(TextJapanese() ? "efect_18" : "efect_17");
    }
    return total;
}

// ---- The result log ----

std::vector<std::string> StageModeManager::SetColorData() {
    // Stays empty without a board, or when no entry of colorRestTotals reaches 1, so the log then
    // has no colour fields at all.
    std::vector<std::string> pairs;
    BlockManager* board = blockManager.get();
    if (!board) return pairs;
    if (std::none_of(colorRestTotals.begin(), colorRestTotals.end(), [](int n) { return n >= 1; })) return pairs;
    const std::vector<int>& released = board->colorReleaseCountsValue;
    const int colours = static_cast<int>(board->spriteNames().size());
    for (int i = 0; i < colours; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Each colour takes two numbered fields, odd for colorRestTotals and even for the released
        // count: colour 0 fills state01 and state02, colour 1 state03 and state04. A colour
        // missing from either list is sent as 0, which keeps the numbering unbroken.
        pairs.push_back("state" + TwoDigits(2 * i + 1));
        pairs.push_back(std::to_string(k < colorRestTotals.size() ? colorRestTotals[k] : 0));
        pairs.push_back("state" + TwoDigits(2 * i + 2));
        pairs.push_back(std::to_string(k < released.size() ? released[k] : 0));
    }
    return pairs;
}

void StageModeManager::SendStageResultLog(const std::string& actionCategory, int stars, int restTouchNum,
                                          int resultScore) {
    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::URL;
    // The form is a flat list of alternating names and values, so anything added must come in
    // pairs or the fields after it shift.
    std::vector<std::string> form = SetColorData();
    const std::vector<std::string> rest{"device_id",      Global::deviceId,
                                        "action_category", actionCategory,
                                        "action_state01",  std::to_string(WorldManager::GetStageNumberAsServer()),
                                        "action_state02",  std::to_string(stars),
                                        "action_state03",  std::to_string(static_cast<int>(playTime)),
                                        "user_state01",    std::to_string(restTouchNum),
                                        "user_state02",    std::to_string(restTouchTotal),
                                        "user_state03",    std::to_string(resultScore),
                                        "user_state04",    std::to_string(continueCount),
                                        "app_ver",         "1"};
    form.insert(form.end(), rest.begin(), rest.end());
    // Inside the result's scope the log waits for the commit: the server hears of stored results.
    SaveScope::AfterCommit([form = std::move(form)] {
        if (auto operation = JsonManager::Create(URL::InsertUserAction2_2(), form)) operation->Start();
    });
}

// ---- The new dog's conditions ----

std::vector<int> StageModeManager::GetComparedList() {
    // The move counter has been spent on the moves-left bonus by now: the moves at the clear count.
    return {starTotal, restTouchClear};
}

// All used conditions must hold. The first is always tested; a negative second or third pattern
// ends the list. Pattern 1 with value 3, then pattern 2 with value 5, then -1 asks for three stars
// and at least five moves left.
bool StageModeManager::CheckConditionAll(const Mst_Cat& mst, const std::vector<int>& comparedList) {
    if (!CheckCondition(mst.condition_patterns1, mst.condition_patterns1_value, comparedList)) return false;
    if (mst.condition_patterns2 < 0) return true;
    if (!CheckCondition(mst.condition_patterns2, mst.condition_patterns2_value, comparedList)) return false;
    if (mst.condition_patterns3 < 0) return true;
    return CheckCondition(mst.condition_patterns3, mst.condition_patterns3_value, comparedList);
}

bool StageModeManager::CheckCondition(int patterns, int patterns_value, const std::vector<int>& comparedList) {
    // Pattern 1 picks the stars and pattern 2 the moves, in the order GetComparedList builds them.
    // Any other pattern gets an index past the end and fails the condition.
    const size_t index = patterns == 1 ? 0 : patterns == 2 ? 1 : comparedList.size();
    return index < comparedList.size() && comparedList[index] >= patterns_value;
}

// ---- Count-up and bonus pop-ups ----

void StageModeManager::SetRecordChangeSpeed() {
    // The speed that covers the score in RecordTime, held to at least 1 so that a zero or small
    // score still counts forward.
    recordChangeSpeed = std::max(static_cast<float>(score ? score->currentValue : 0) / RecordTime, 1.0f);
}

int StageModeManager::EventCurrentScore() const {
    return WeeklyEvent ? WeeklyEventRankingManager::CurrentScore : EventRankingManager::CurrentScore;
}

void StageModeManager::EventCurrentScore(int value) {
    (WeeklyEvent ? WeeklyEventRankingManager::CurrentScore : EventRankingManager::CurrentScore) = value;
}

namespace {
// A bonus pop-up: the label grows to twice its size and bounces back, then calls finish by name.
void PopBonus(StageModeManager& stage, int bonus, const std::string& textJp, const std::string& textEn,
              const char* finish) {
    // The score rises at once, before the animation, so CheckEventNewRecord later compares a value
    // that includes the bonuses already shown.
    if (Score* s = stage.score.get()) s->currentValue += bonus;
    engine::ui::Label* label = stage.bonusScoreLabel.get();
    if (engine::media::ParticleSystem* p = stage.bonusScoreParticle.get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    Play(Sound::RestTouchBonus);
    if (!label) return;
    label->SetText(TextJapanese() ? textJp + std::to_string(bonus) : textEn + std::to_string(bonus));
    engine::GameObject* go = label->gameObject();
    const engine::Vector3 normal = stage.bonusDefaultScale;
    // The scale is set straight to double and the tween brings it back over 1.5 seconds. It starts
    // from the stored default rather than the label's current scale, so repeated pop-ups do not
    // build on each other.
    go->transform().localScale = {normal.x * 2, normal.y * 2, normal.z};
    go->SetActive(true);
    engine::tween::ScaleTo(go, {.x = normal.x,
                                .y = normal.y,
                                .time = 1.5f,
                                .ease = engine::tween::Ease::OutBounce,
                                .onComplete = finish,
                                .onCompleteTarget = stage.gameObject()});
}
}  // namespace

void StageModeManager::BonusScoreAnimation() {
    // The flag lets the bonus into the score once, however often the animation is asked for.
    if (bonusScoreAnime) return;
    bonusScoreAnime = true;
    PopBonus(*this, GetFurnitureBonusPoint(), "グッズボーナス！\n+", "Furniture Bonus!\n", "BonusScoreAnimeFinish");
}

void StageModeManager::SkillBonusScoreAnimation() {
    if (skillBonusScoreAnime) return;
    skillBonusScoreAnime = true;
    PopBonus(*this, GetSkillBonusPoint(), "スキルボーナス！\n+", "Skill Bonus!\n", "SkillBonusScoreAnimeFinish");
}

void StageModeManager::BonusScoreAnimeFinish() {
    Show(bonusScoreParticle.get(), false);
    Show(bonusScoreLabel.get(), false);
    // With the flag down GetFurnitureBonusPoint returns 0, so the bonus is spent. The skill's
    // finish does the same by dropping mstSkillScore.
    furnitureFlag = false;
}

void StageModeManager::SkillBonusScoreAnimeFinish() {
    Show(bonusScoreParticle.get(), false);
    Show(bonusScoreLabel.get(), false);
    mstSkillScore.reset();
}

// ---- Level-meter chain ----

void StageModeManager::StartLevelUpAnime() {
    // The meter's follow-up call is chosen before the star tween starts: the level-up window if a
    // level was gained, otherwise straight to CloseLevelUpAnime.
    if (LevelMeter* meter = levelMeter.get()) {
        LevelUpManager* levelUp = levelUpManager.get();
        if (levelUp && levelUp->levelUp)
            meter->callMethod = Brivo::CallMethod(levelUp->gameObject(), "Open");
        else
            meter->callMethod = Brivo::CallMethod(gameObject(), "CloseLevelUpAnime");
    }
    StarManager* stars = starManager.get();
    // Without a new star there is no tween to wait for, so the chain closes at once.
    if (stars && stars->newStarFlag)
        stars->StartNewStarTween();
    else
        CloseLevelUpAnime();
}

void StageModeManager::EndLevelUpAnime() {
    // Adds the stars gained, not the total: going from one star to three adds 2.
    if (LevelMeter* meter = levelMeter.get()) meter->AddHaveStar(starTotal - prevStarTotal);
}

void StageModeManager::CloseLevelUpAnime() {
    // LastStageCheck and CheckEventNewRecord do nothing until this is set. ShowAd then leads on to
    // AllEnd, with or without an ad.
    endFlag = true;
    if (LevelUpManager* levelUp = levelUpManager.get()) levelUp->Finish();
    ShowAd();
}

// ---- Interstitial ----

void StageModeManager::ShowAd() {
    mainthread = [](std::function<void()> fn) { engine::MainThread::Post(std::move(fn)); };
    SaveData* save = SaveData::instance.get();
    // Stages with stored stars stand for progress: an adDispStage of 10 needs at least 9 of them
    // before an ad can appear.
    const int starred = save ? static_cast<int>(save->data.stageStars.size()) : 0;
    if (starred < adDispStage - 1 || !AdmobManager::JudgeShow(Brivo::Android::Ad::AdManager::ResultInterStatialPercent) ||
        (save && save->data.isPurchase != 0)) {
        // With no ad to wait for, AllEnd is sent directly, so the result still ends.
        engine::SendMessage(gameObject(), "AllEnd");
        return;
    }
    // The close may come on the ad SDK's thread, and more than once: it touches no game state and
    // posts AllEnd to the main thread the first time only.
    struct Pending {
        engine::Ref<engine::GameObject> target;
        std::function<void(std::function<void()>)> post;
        std::atomic<bool> closed{false};
    };
    // Shared ownership keeps this state alive for as long as the ad callback or the posted task
    // holds a copy, even after ShowAd has returned.
    auto pending = std::make_shared<Pending>();
    pending->target = gameObject();
    pending->post = mainthread;
    AdmobManager::ShowAdInterstatial([pending] {
        // exchange returns the old value and sets the new one in one step, so two closes arriving
        // together on different threads cannot both get through.
        if (pending->closed.exchange(true)) return;
        pending->post([pending] {
            // Looked up on the main thread at the last moment, because the stage object may be
            // gone by the time the ad closes.
            if (engine::GameObject* go = pending->target.get()) engine::SendMessage(go, "AllEnd");
        });
    });
}

// ---- End of the result (called by AllEnd) ----

void StageModeManager::GetCat() {
    // Shows the dog once; the row itself was stored by OpenClear. The flag is dropped first, so a
    // repeated call does nothing.
    if (!newCat) return;
    newCat = false;
    Play(Sound::GetNewCat);
    if (UnlockManager* unlock = unlockManager.get())
        if (mst_cat) unlock->UnlockCat(mst_cat->id);
}

void StageModeManager::GetTreasure() {
    if (!getItem) return;
    getItem = false;
    if (!grantedTreasure) return;
    Play(Sound::GetDiamond);
    const bool jp = TextJapanese();
    OpenItemGetWindow("", jp ? "イベント報酬" : "Event reward", jp ? "アイテムゲット！" : "Get Item!",
                      grantedTreasure->itemNum);
    BuyDiamondWindow::SetSpriteName(getItemSprite.get(), static_cast<int>(grantedTreasure->category),
                                    grantedTreasure->itemId);
    // Cleared after its last use, since the window and the sprite above still read it.
    grantedTreasure.reset();
}

void StageModeManager::LastStageCheck() {
    const WorldManager::Mode mode = WorldManager::worldMode;
    if (!endFlag || stageNo != WorldManager::GetStageTotal()) return;
    if (mode != WorldManager::Mode::Normal && mode != WorldManager::Mode::Difficult) return;
    MessageWindow* w = lastStageClearWindow.get();
    if (!w) return;
    w->SetText(TextJapanese() ? "最終ステージをクリアしました。\nステージ追加のアップデートまで\nもうしばらくお待ちください。"
                              : "Last stage is cleared!\nPlease wait until \naddition of more stages.");
    w->Open();
}

void StageModeManager::CheckEventNewRecord() {
    // Accumulating events are left out because their score is a running sum, not a single best
    // play.
    if (!endFlag || !StageData::endlessEventFlag || AccumulationEventFlag) return;
    const int value = score ? score->currentValue : 0;
    // Equalling the old score is not a record. Once the new value is stored below, a second call
    // with the same score stops here.
    if (value <= EventCurrentScore()) return;
    EventCurrentScore(value);
    const bool jp = TextJapanese();
    if (engine::ui::Sprite* s = newRecordSprite.get()) s->SetSpriteName(jp ? "new_record_tx_jp" : "new_record_tx");
    if (engine::ui::Label* l = newRecordLabel.get()) l->SetText(std::to_string(value));
    if (MessageWindow* w = newRecordWindow.get()) w->Open();
}

void StageModeManager::SetResultEndButton(bool dispFlag) {
    for (const engine::Ref<engine::GameObject>& button : resultEndButtonList)
        if (engine::GameObject* go = button.get()) go->SetActive(dispFlag);
}

void StageModeManager::OpenResult() { SetResultEndButton(false); }

void StageModeManager::HideTimeUp() {
    Show(turnEndSprite.get(), false);
    Show(continueFillter.get(), false);
}

void StageModeManager::RegisterResultMessages(engine::MessageTable& t) {
    // These names are matched as text by the tweens and CallMethod objects above, such as
    // "BonusScoreAnimeFinish" and "CloseLevelUpAnime". Renaming a method means changing its string
    // here and wherever it is sent; the compiler will not notice a mismatch.
    t.Add("OpenClear", &StageModeManager::OpenClear);
    t.Add("SetRecordChangeSpeed", &StageModeManager::SetRecordChangeSpeed);
    t.Add("BonusScoreAnimeFinish", &StageModeManager::BonusScoreAnimeFinish);
    t.Add("SkillBonusScoreAnimeFinish", &StageModeManager::SkillBonusScoreAnimeFinish);
    t.Add("StartLevelUpAnime", &StageModeManager::StartLevelUpAnime);
    t.Add("EndLevelUpAnime", &StageModeManager::EndLevelUpAnime);
    t.Add("CloseLevelUpAnime", &StageModeManager::CloseLevelUpAnime);
    t.Add("ShowAd", &StageModeManager::ShowAd);
    t.Add("OpenResult", &StageModeManager::OpenResult);
    t.Add("HideTimeUp", &StageModeManager::HideTimeUp);
    t.Add("SetResultEndButton", &StageModeManager::SetResultEndButton);
}
