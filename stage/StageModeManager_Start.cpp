// The stage start: creation, then the first frame's set-up of moves, time, stars, objectives, the
// stage's dogs, the share text, the skill dog and the coins, and the life it spends.
#include <string>

#include "app/DiamondShop.h"
#include "app/LevelMeter.h"
#include "app/LevelUpManager.h"
#include "app/MainManager.h"
#include "app/TalkEvent.h"
#include "app/Tutorial.h"
#include "engine/core/random.h"
#include "pets/CatSkillSelectWindow.h"
#include "puzzle/BlockManager.h"
#include "puzzle/MissionWindow.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "storage/ORMAccess.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"

namespace {
using Offset = StageData::DataOffset;

bool Japanese() { return MainManager::Japanese(false); }

// The master database, when the dogs of a stage can be looked up at all.
ORMAccessMst* MasterForStageDogs() {
    if (!MainManager::PetsOn()) return nullptr;
    // Outside Normal mode a stage has no dog looked up for it, except on the old event map, where
    // InitMstCat takes the dog from stageTreasureItem instead of the stage number.
    if (WorldManager::worldMode != WorldManager::Mode::Normal && !StageData::oldMapEventFlag) return nullptr;
    if (StageData::endlessEventFlag) return nullptr;
    SaveData* save = SaveData::instance.get();
    ORMAccessMst* mst = save ? save->oRMAccessMst.get() : nullptr;
    return mst && mst->dbManager ? mst : nullptr;
}

// A field of the current stage's record; a field outside the table or not decimal reads 0.
int Field(Offset offset) { return WorldManager::GetStageDataNumber(WorldManager::GetStageNumber() - 1, offset); }
}  // namespace

// The value is kept as given even when the label shows 0, since a stage with restTouchTotal at 0
// has no move count to display. restTouchTotal must therefore be set before this is called.
void StageModeManager::restTouch(int value) {
    restTouchValue = value;
    if (engine::ui::Label* label = restTouchLabel.get())
        label->SetText(restTouchTotal <= 0 ? std::string("0") : std::to_string(restTouchValue));
}

void StageModeManager::OnCreate() {
    if (!blockManager.get()) return;
    InitAnalytics();
    MainManager::AllSpriteTranslationInit();
    // Field reads the record at the stage number minus 1, so a number of 0 or below would ask for
    // a record before the first. Stage 19 is used when no stage was chosen.
    if (WorldManager::GetStageNumber() <= 0) WorldManager::SetStageNumber(19);
    if (MainManager* main = MainManager::instance.get()) main->SetBGM(MainManager::BgmType::BgmGame);
}

// Runs the set-up in an order that several steps rely on. InitRestTouch reads the score thresholds
// that InitStarGauge divides, stageNo is set before the dog and coin steps that use it, and
// InitMstCat goes before InitSpecialCat, which gives up when the stage already has a dog.
// InitSocial hides the social object until AllEnd decides whether to show it.
void StageModeManager::OnFirstFrame() {
    if (!blockManager.get()) return;
    Init();
    InitRestTouch();
    InitBackButton();
    InitStageNumber();
    InitResult();
    InitHammer();
    InitMission();
    InitStarGauge();
    InitAd();
    stageNo = WorldManager::GetStageNumber();
    InitMstCat(mst_cat, stageNo);
    InitSpecialCat();
    InitEventStage();
    if (TalkEvent* talk = talkEvent.get()) talk->gameObject()->SetActive(false);
    if (MissionWindow* mission = missionWindow.get()) mission->Open();
    if (Tutorial* t = tutorial.get()) t->Init();
    InitDebug();
    if (DiamondShop::AdUserCheck())
        if (MainManager* main = MainManager::instance.get()) main->PlaySpecialAd(Brivo::AdSetting::RewardInterstitial);
    InitSocial();
    SpendLife();
    InitSkillCat();
    InitShuffle();
    InitCoin();
}

void StageModeManager::InitAnalytics() {
    Brivo::Android::Analytics::AnalyticsManager::SendScreenView(
        StageData::endlessEventFlag ? std::string("EventStage") : WorldManager::GetStageName());
}

void StageModeManager::InitRestTouch() {
    if (WorldManager::GetStageNumber() <= 0) {
        restTouchTotal = 0;
        restTouch(0);
        return;
    }
    // The new total has to be in place before restTouch runs, since restTouch reads it to choose
    // the label text.
    restTouchTotal = Field(Offset::TouchTotal);
    restTouch(restTouchTotal);
    // Bonus moves are added only to a stage that is limited by moves. With a total of 20 and 5
    // extra, the count shows 25 while restTouchTotal stays 20.
    if (restTouchTotal > 0 && restTouchPlus > 0) restTouch(restTouchPlus + restTouchValue);
    restTouchInit = true;
    // The thresholds are shifted against their column names: the first star comes from ScoreTotal,
    // the second from Star1 and the third from Star2.
    scoreStar1 = Field(Offset::ScoreTotal);
    scoreStar2 = Field(Offset::Star1);
    scoreStar3 = Field(Offset::Star2);
    if (TimeGauge* gauge = timeGauge.get()) {
        gauge->speed = 1;
        gauge->maxTime = static_cast<float>(Field(Offset::TimeTotal));
        gauge->Init();
        gauge->stageModeManager = this;
        // A stage without a time limit reads 0 here, and this step then does not switch its gauge
        // on.
        if (gauge->maxTime > 0) gauge->gameObject()->SetActive(true);
    }
    if (engine::ui::Label* l = plusScoreLabel.get()) defaultScale = l->transform().localScale;
    if (engine::ui::Label* l = bonusScoreLabel.get()) bonusDefaultScale = l->transform().localScale;
    if (engine::ui::Sprite* s = turnEndSprite.get()) turnEndSpriteDefaultScale = s->transform().localScale;
    if (engine::ui::Sprite* s = gameOverSprite.get()) gameOverSpriteDefaultScale = s->transform().localScale;
    const bool jp = Japanese();
    if (engine::ui::Sprite* s = turnEndSprite.get()) s->SetSpriteName(jp ? "efect_14" : "efect_13");
    if (engine::ui::Sprite* s = gameOverSprite.get()) s->SetSpriteName(jp ? "efect_16" : "efect_15");
}

void StageModeManager::InitBackButton() {
    if (WorldManager::GetStageNumber() == -1) WorldManager::SetStageNumber(1);
    for (const engine::Ref<TouchMessage>& button : backButtons)
        if (TouchMessage* b = button.get()) b->nextSceneName = "StageSelect000";
}

void StageModeManager::InitStageNumber() {
    if (engine::ui::Label* l = stageNumberText.get()) l->SetText(std::to_string(WorldManager::GetStageNumber()));
}

void StageModeManager::InitResult() {
    if (MessageWindow* w = continueWindow.get()) {
        w->SetOpenFlag(false);
        w->SetText(Japanese() ? Message1Jp() : Message1En());
    }
    if (!MainManager::PetsOn()) return;
    if (CatManager* cat = catIcon.get()) {
        cat->ChangeCatCage();
        cat->nonWall = true;
        cat->SetDefaultScale();
    }
    InitClearCat();
    if (engine::GameObject* go = catObject.get()) go->SetActive(false);
    if (engine::GameObject* go = clearCatObject.get()) go->SetActive(false);
}

void StageModeManager::InitHammer() {
    useHammerFlag(false);
    if (engine::ui::Sprite* s = hammerSprite.get()) {
        hammerSpriteDefaultScale = s->transform().localScale;
        hammerSpriteDefaultPos = s->transform().localPosition;
    }
    if (MessageWindow* w = hammerCheckWindow.get())
        if (BuyDiamondButton* icon = hammerIcon.get())
            w->SetText(BuyDiamondButton::GetDescriptionText(static_cast<int>(icon->itemType)));
}

// Builds one icon per block sprite by copying colorIconOriginal. colorIcons, colorRestLabels and
// colorRestTotals grow together, so one index names the same colour in all three. They are
// appended to and not cleared here, so this step has to run once per stage.
void StageModeManager::InitMission() {
    BlockManager* board = blockManager.get();
    engine::GameObject* original = colorIconOriginal.get();
    if (!board || !original) return;
    const std::vector<std::string>& names = board->spriteNames();
    for (size_t k = 0; k < names.size(); ++k) {
        engine::GameObject* icon = engine::Instantiate(original, original->parent());
        icon->transform().localPosition = original->transform().localPosition;
        icon->transform().localScale = original->transform().localScale;
        colorIcons.emplace_back(icon);
        if (engine::Transform* child = icon->transform().Find("Sprite"))
            if (auto* s = child->gameObject()->GetComponent<engine::ui::Sprite>()) s->SetSpriteName(names[k]);
        engine::Transform* label = icon->transform().Find("Label");
        // A copy without a label still adds an empty entry; leaving it out would shift the later
        // labels against their colours.
        colorRestLabels.emplace_back(label ? label->gameObject()->GetComponent<engine::ui::Label>() : nullptr);
        // The colour goals are read from consecutive columns, so index 2 reads ReleaseColor1 + 2.
        // An index at or beyond blockColorTotal gets 0, because the column it would reach need not
        // hold a colour goal.
        colorRestTotals.push_back(static_cast<int>(k) < board->blockColorTotal
                                      ? Field(static_cast<Offset>(static_cast<int>(Offset::ReleaseColor1) + k))
                                      : 0);
    }
}

void StageModeManager::InitStarGauge() {
    engine::ui::Sprite* bar = starGaugeSprite.get();
    if (!starGauge || !bar || !star1 || !star2 || !star3) return;
    if (StageData::endlessEventFlag) {
        starGauge->SetActive(false);
        return;
    }
    starGauge->SetActive(true);
    bar->SetFillAmount(0);
    const float w = static_cast<float>(bar->width());
    // A record without a 3-star score (0 on widened weekday records) keeps the marks at the left end.
    star1Ratio = scoreStar3 > 0 ? static_cast<float>(scoreStar1) / static_cast<float>(scoreStar3) : 0.0f;
    star2Ratio = scoreStar3 > 0 ? static_cast<float>(scoreStar2) / static_cast<float>(scoreStar3) : 0.0f;
    const float ratios[] = {star1Ratio, star2Ratio, star3Ratio};
    engine::GameObject* marks[] = {star1.get(), star2.get(), star3.get()};
    // A ratio runs from 0 at the left end to 1 at the right, while positions count from the middle
    // of the bar, hence the 0.5. With scores of 3000 and 10000 for the first and third star and a
    // bar 200 wide, the first mark sits at (0.3 - 0.5) * 200 = -40.
    for (int i = 0; i < 3; ++i) marks[i]->transform().localPosition.x = (ratios[i] - 0.5f) * w;
}

void StageModeManager::InitAd() {
    adDispStage = DiamondShop::AdDispStage();
    SaveData* save = SaveData::instance.get();
    const int starred = save ? static_cast<int>(save->data.stageStars.size()) : 0;
    // The icons begin one starred stage before the configured number: with adDispStage at 10, nine
    // starred stages are enough. Without save data the count is 0.
    if (starred < adDispStage - 1) return;
    SetResultFooterIconAd(adIconRewardTopList, DiamondShop::ResultHeaderPercentage, DiamondShop::ResultHeaderNum);
    // The lower list takes its odds and count from one of two pairs. It draws separately from the
    // top list, so either list may show alone.
    if (DiamondShop::AdUserCheck())
        SetResultFooterIconAd(adIconRewardDownList, DiamondShop::ResultFooterAdPercentage,
                              DiamondShop::ResultFooterAdNum);
    else
        SetResultFooterIconAd(adIconRewardDownList, DiamondShop::ResultFooterNormalPercentage,
                              DiamondShop::ResultFooterNormalNum);
}

// Fills the given optional with the dog of this stage, or leaves it as it was when dogs cannot be
// looked up. The parameter hides the member of the same name, so the method writes to whatever the
// caller passes. On the old event map the dog comes from stageTreasureItem, which is used up by
// the lookup.
void StageModeManager::InitMstCat(std::optional<Mst_Cat>& mst_cat, int stageNumber) {
    ORMAccessMst* mst = MasterForStageDogs();
    if (!mst) return;
    if (StageData::oldMapEventFlag) {
        if (stageTreasureItem && stageTreasureItem->category == BuyDiamondWindow::Category::Cat) {
            mst_cat = mst->GetMstCat(stageTreasureItem->itemId);
            stageTreasureItem.reset();
        }
        return;
    }
    mst_cat = mst->GetMstCatStageCondition(stageNumber);
}

// Offers at most one rare dog per stage start. Dogs are drawn at random until one turns up that
// the player does not own. Only then do the stage number and the percentage decide whether it
// appears, and a failed check does not move on to another candidate. continueCatFlag chooses
// whether the dog goes to mst_cat or to mst_catContinue, each with its own flag.
void StageModeManager::InitSpecialCat() {
    ORMAccessMst* mst = MasterForStageDogs();
    if (!mst || mst_cat) return;
    std::vector<SpecialCat> candidates;
    for (const Mst_Cat& row : mst->GetMstCatStageConditionAll(-4))
        candidates.emplace_back(row.id, false, row.condition_patterns1, row.condition_patterns1_value);
    for (const Mst_Cat& row : mst->GetMstCatStageConditionAll(-5))
        candidates.emplace_back(row.id, true, row.condition_patterns1, row.condition_patterns1_value);
    if (candidates.empty()) return;
    SaveData* save = SaveData::instance.get();
    ORMAccess* user = save ? save->oRMAccess.get() : nullptr;
    std::optional<SpecialCat> pick;
    while (!candidates.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        SpecialCat c = candidates[at];
        // Removing each drawn dog makes sure the loop ends: three candidates allow at most three
        // draws, and an owned dog is not drawn twice.
        candidates.erase(candidates.begin() + at);
        if (!user || !user->GetDataItemOne(ORMAccess::CategoryType::Cat, c.catNo, 0)) {
            pick = c;
            break;
        }
    }
    if (!pick) return;
    const int draw = engine::Random::Range(0, 100);
    // The draw runs from 0 to 99, so a percentage of 5 passes for 0 to 4, one start in twenty. Dog
    // numbers outside 1 to 31 are refused before ChangeAtlas is asked for their pictures.
    if (stageNo < pick->stageNo || draw >= pick->percentage || pick->catNo < 1 || pick->catNo > 31) return;
    if (CatManager* icon = specialCatIcon.get()) icon->ChangeAtlas(pick->catNo, 0);
    if (!pick->continueCatFlag) {
        specialCatFlag = true;
        mst_cat = mst->GetMstCat(pick->catNo);
    } else {
        continueSpecialCatFlag = true;
        mst_catContinue = mst->GetMstCat(pick->catNo);
    }
    const bool jp = Japanese();
    if (engine::ui::Label* l = specialCatTitle.get()) l->SetText(jp ? "レアわんこ発見" : "Rare dog found");
    if (engine::ui::Label* l = specialCatDes.get())
        l->SetText(jp ? "[000000]今回に限り、[FF0000]ステージクリア[000000]で\n[FF0000]レアわんこ[000000]ゲット！"
                      : "[000000]Only now, get [FF0000]rare dogs [000000]by [FF0000]clearing stages!");
}

void StageModeManager::InitEventStage() {
    if (!StageData::endlessEventFlag) return;
    // Cleared before the loop, since the same total is handed on from one furniture category to
    // the next and furnitureFlag is read from the result.
    furnitureBonus = 0;
    using C = ORMAccess::CategoryType;
    for (C c : {C::Bed, C::Bowl, C::Pool, C::Ground, C::Food, C::BackGround, C::Fence, C::Hurdle, C::Toy})
        CheckFurnitureBonus(c, furnitureBonus);
    furnitureFlag = furnitureBonus > 0;
}

void StageModeManager::InitDebug() {
    if (engine::GameObject* go = debug.get()) go->SetActive(WorldManager::DebugUser);
}

void StageModeManager::InitSocial() {
    if (engine::GameObject* go = social.get()) go->SetActive(false);
    // This has to come before the icons are chosen at the end of the method, because they depend
    // on ResultSocialLineFlag.
    DiamondShop::ResultSocialLineFlagRnadomShuffle();
    NormalTweetButton* button = snsButton.get();
    if (!button) return;
    button->gameObject()->SetActive(DiamondShop::ResultSocialFlag && !StageData::endlessEventFlag &&
                                    !StageData::oldMapEventFlag);
    const bool difficult = WorldManager::worldMode == WorldManager::Mode::Difficult;
    const std::string number = std::to_string(WorldManager::GetStageNumber());
    if (Japanese())
        button->text = std::string(difficult ? "裏" : "") + "ステージ" + number +
                       "をクリアしたよ！！\n\nいっしょにあそぼう！！\n\nAndroid\n" + DiamondShop::ResultSocialURL() +
                       "\n\n#pawmoor_game";
    else
        button->text = std::string(difficult ? "Difficult " : "") + "Stage " + number +
                       " I was clear.\nLet's play together.\n\nAndroid\n" + DiamondShop::ResultSocialURL() +
                       "\n\n#pawmoor_game";
    for (const engine::Ref<engine::ui::Sprite>& icon : button->socialIconList)
        if (engine::ui::Sprite* s = icon.get())
            s->SetSpriteName(DiamondShop::ResultSocialLineFlag ? "LINE_icon02" : "twitter_logo");
}

// A life is spent on entering the stage, not on losing it. The free case is the same test as in
// StageSelectManager::Play, which lets the player in without lives; if the two differed, a free
// entry could push chancePoint below 0.
void StageModeManager::SpendLife() {
    if (WorldManager::worldMode == WorldManager::Mode::Difficult && DiamondShop::DifficultStageFree) return;
    // Not saved here: the next save of the record writes it.
    if (SaveData* save = SaveData::instance.get()) --save->data.chancePoint;
}

// Sets up the dog chosen in CatSkillSelectWindow, or hides it when there is none. skillOK is
// raised only at the end of the full path, so a stage without a skill dog leaves it as it was.
void StageModeManager::InitSkillCat() {
    if (!skillCatObject || !skillCat) return;
    skillCatObject->SetActive(true);
    const std::optional<Tbl_User_Item>& use = CatSkillSelectWindow::UseCat;
    // A chosen dog whose state07 is below 1 is treated like no dog at all. The footer background
    // then becomes 170 wide and keeps its height.
    if (!use || use->state07 < 1) {
        if (engine::ui::Sprite* bg = footerBackground.get()) bg->SetDimensions(170, bg->height());
        skillCatObject->SetActive(false);
        skillCat->gameObject()->SetActive(false);
        return;
    }
    CatManager* cat = skillCat.get();
    cat->SetCat(*use, true);
    // The walk, the run and the dig onto the board.
    const std::pair<CatManager::MotionType, float> times[] = {{CatManager::MotionType::TouchRun, 0.8f},
                                                              {CatManager::MotionType::TouchWalk, 0.8f},
                                                              {CatManager::MotionType::Dig, 0.75f}};
    for (const auto& [motion, time] : times)
        if (static_cast<std::size_t>(motion) < cat->catMotion.size())
            cat->catMotion[static_cast<std::size_t>(motion)].motionTime = time;
    cat->nonWall = false;
    cat->InitWall(240, 400, 0, 0);
    cat->SetDefaultScale();
    if (engine::GameObject* s = skillCatScale.get()) cat->catScaleHalf *= s->transform().localScale.x;
    if (SaveData* save = SaveData::instance.get()) {
        for (const Mst_Cat& row : save->mst_catList) {
            if (row.id != use->item_id) continue;
            const int n = static_cast<int>(save->skillList.size());
            // Skill ids start at 1 and the list at 0, so skill 3 is skillList[2]. An id of 0 or
            // one past the end of the list leaves the skill as it was; with no skill set, the
            // description below becomes empty text.
            if (row.skill_id >= 1 && row.skill_id <= n) mstSkill = save->skillList[row.skill_id - 1];
            if (row.skill_score_id >= 1 && row.skill_score_id <= n)
                mstSkillScore = save->skillList[row.skill_score_id - 1];
            break;
        }
    }
    const bool jp = Japanese();
    if (engine::ui::Label* l = skillCheckTitle.get()) l->SetText(jp ? "スキルを使用しますか？" : "Use the skill?");
    if (engine::ui::Label* l = skillCheckDes.get())
        l->SetText(mstSkill ? (jp ? mstSkill->description : mstSkill->description_en) : std::string());
    if (mstSkill) {
        skillTargetRandom = mstSkill->type == 1;
        skillTypeChange = mstSkill->change == 1;
    }
    skillOK = true;
    cat->posStopFlag = true;
}

void StageModeManager::InitShuffle() {
    // The description follows the itemType of the buy button, so the window text changes with the
    // item that button sells.
    if (MessageWindow* w = shuffleCheckWindow.get())
        if (BuyDiamondButton* b = buyShuffleButton.get())
            w->SetText(BuyDiamondButton::GetDescriptionText(static_cast<int>(b->itemType)));
}

void StageModeManager::InitCoin() {
    if (SaveData* save = SaveData::instance.get()) stageCoin = save->GetStageCoin(stageNo);
    if (engine::GameObject* go = getCoinObject.get()) go->SetActive(false);
}
