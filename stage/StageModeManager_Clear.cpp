// The clear sequence: flowers, the dog, the moves-left bonus and the record count-up.
#include <algorithm>
#include <climits>
#include <string>

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/Show.h"
#include "pets/CageManager.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using engine::tween::Ease;
using Motion = CatManager::MotionType;

// The board runs again, so cascades and the dog's explosions resolve, but takes no swap.
void RunBoardLocked(BlockManager* board) {
    // Without a board there is nothing to run, so callers may hand over blockManager.get()
    // untested.
    if (!board) return;
    board->swapEndFlag = true;
    board->stopFlag = false;
}

// The motion's enum value doubles as its index into catMotion. A table too short for it gives
// nullptr, so every caller tests the row before writing to it.
CatManager::Motion* MotionOf(CatManager& cat, Motion m) {
    const size_t at = static_cast<size_t>(m);
    return at < cat.catMotion.size() ? &cat.catMotion[at] : nullptr;
}

// The sum is formed in long long and clamped before the cast back to int: 2,000,000,000 plus
// 500,000,000 is stored as INT_MAX, 2,147,483,647, instead of wrapping to a negative score.
void AddScore(Score* score, long long points) {
    if (!score) return;
    score->currentValue = static_cast<int>(std::clamp<long long>(score->currentValue + points, INT_MIN, INT_MAX));
}
}  // namespace

// ---- Flowers.

void StageModeManager::FlowerAnimation() {
    // This flag means "the next flower may start". UpdateClearFlower consumes it, and
    // FlowerScaleEnd raises it again once a flower has vanished into the box, so the flowers fly
    // one at a time.
    clearFlowerAnimeFlag = true;
    clearFlowerAnimeActive = true;
    BlockManager* board = blockManager.get();
    RunBoardLocked(board);
    if (engine::ui::Sprite* box = flowerBox.get()) box->SetSpriteName(FlowerBoxNonName);
    // Emptied before refilling, so that a second call does not queue the blocks of the first
    // again.
    flowerList.clear();
    if (board)
        for (Block* b : board->GetFlowerBlock()) flowerList.emplace_back(b);
}

// Polled while the result is up. The flag is lowered before CheckFlowerBlock runs because that
// call may raise it again for a flower with nothing to fly; lowering it afterwards would lose that
// signal and stall the sequence.
void StageModeManager::UpdateClearFlower() {
    if (!resultFlag || !clearFlowerAnimeFlag) return;
    clearFlowerAnimeFlag = false;
    CheckFlowerBlock();
}

// Sends off the front flower of the list, or moves on to the dog or the bonus when none is left.
// The flower stays in the list during its flight; FlowerMoveEnd removes it.
void StageModeManager::CheckFlowerBlock() {
    // A Ref tests false once its block is gone, so blocks that disappeared while waiting are
    // dropped before front() is used.
    std::erase_if(flowerList, [](const engine::Ref<Block>& b) { return !b; });
    if (flowerList.empty()) {
        CatOrNormalAnime();
        return;
    }
    Block* flower = flowerList.front().get();
    engine::GameObject* move = flower->moveObject.get();
    if (!move) {
        // Nothing to fly: counted as collected.
        flowerList.erase(flowerList.begin());
        // No tween will report back for this flower, so the flag is raised here and the next
        // update takes the following one.
        clearFlowerAnimeFlag = true;
        return;
    }
    if (engine::ui::Sprite* s = flower->sprite.get()) s->SetDepth(30);
    Show(flower->bonusParticle.get(), false);
    if (engine::GameObject* bg = flower->background.get()) bg->SetActive(false);
    engine::Vector3 boxPos;
    engine::GameObject* box = flowerBox ? flowerBox->gameObject() : nullptr;
    if (box) boxPos = box->transform().localPosition;
    const engine::Vector3 at = flower->transform().localPosition;
    // The target is the box's local position relative to the flower's block: a box at (0, 400) and
    // a block at (120, -80) give a move to (-120, 480). The completion is a call by name, so
    // "FlowerMoveEnd" must stay registered in RegisterClearMessages.
    engine::tween::MoveTo(move, {.x = boxPos.x - at.x,
                                 .y = boxPos.y - at.y,
                                 .time = FlowerMoveTime,
                                 .ease = Ease::InBack,
                                 .isLocal = true,
                                 .onComplete = "FlowerMoveEnd",
                                 .onCompleteTarget = gameObject()});
    // Runs beside the flight for the same time and reports nothing; the move alone drives the
    // sequence on.
    engine::tween::ScaleTo(move, engine::tween::Settings{.time = FlowerMoveTime, .ease = Ease::OutBounce}.Values(
                                     move->transform().localScale * FlowerScale));
    // True for the first flower that finds the box hidden. The box slides in from 200 units to the
    // left, for example from -150 to 50, in half the flight time, so it has settled before the
    // flower lands. boxPos was read before this shift, so the flower aims at the resting place.
    if (box && !box->activeSelf()) {
        const float x = box->transform().localPosition.x;
        // Shifted before it is activated, so that the box never shows at its resting place first.
        box->transform().localPosition.x = x - 200;
        box->SetActive(true);
        engine::tween::MoveTo(box, {.x = x, .time = FlowerMoveTime / 2, .ease = Ease::OutBack, .isLocal = true});
    }
}

// The flower has reached the box: it leaves the list here, and its picture then shrinks to nothing
// while turning.
void StageModeManager::FlowerMoveEnd() {
    std::erase_if(flowerList, [](const engine::Ref<Block>& b) { return !b; });
    if (flowerList.empty()) return;
    // Fetched before the erase, which drops the list's reference to the block.
    engine::GameObject* move = flowerList.front()->moveObject.get();
    flowerList.erase(flowerList.begin());
    engine::tween::ScaleTo(move, {.x = 0,
                                  .y = 0,
                                  .z = 0,
                                  .time = FlowerScaleTime,
                                  .ease = Ease::InBack,
                                  .onComplete = "FlowerScaleEnd",
                                  .onCompleteTarget = gameObject()});
    // The turn lasts as long as the shrinking, and only the shrinking reports its end, so
    // FlowerScaleEnd is called once per flower.
    engine::tween::RotateTo(move, {.z = 360, .time = FlowerScaleTime, .ease = Ease::Linear, .isLocal = true});
}

void StageModeManager::FlowerScaleEnd() {
    // Lets the next update send the following flower or, with the list now empty, go on to
    // CatOrNormalAnime.
    clearFlowerAnimeFlag = true;
    if (engine::media::ParticleSystem* p = flowerBoxParticle.get()) {
        // Stopped first, so that the burst starts afresh even if the previous flower's is still
        // playing.
        p->Stop();
        p->Play();
    }
    if (engine::ui::Sprite* box = flowerBox.get())
        box->SetSpriteName(ColorFlower ? ColorFlowerBoxFullName : FlowerBoxFullName);
}

// ---- The dog or the plain bonus.

void StageModeManager::CatOrNormalAnime() {
    // The dog performs only with pets switched on and outside an endless event; otherwise the
    // moves-left bonus starts directly.
    if (MainManager::PetsOn() && !StageData::endlessEventFlag) {
        CatAnimation();
        return;
    }
    // Five steps of one move each come first, then the remaining moves are paid in a single step;
    // see PlusScoreAnimation.
    plusNum = 5;
    PlusScoreAnimation();
}

void StageModeManager::CatAnimation() {
    RunBoardLocked(blockManager.get());
    // Read by UpdateClear, which starts the eating passes once the logo phase is over.
    clearAnimeFlag = true;
    // The dog stays hidden while the logo grows; CatClearLogoTweenEnd shows it again.
    Show(catIcon.get(), false);
    SetCatClearLogo();
}

// Brings in the portraits of the caged dogs and the clear logo. It shares clearLogoFlag with
// SetClearLogo, so whichever comes first is the one logo entrance until that flag is lowered.
void StageModeManager::SetCatClearLogo() {
    if (clearLogoFlag) return;
    clearLogoFlag = true;
    clearLogoAnimeFlag = true;
    if (engine::GameObject* go = clearCatObject.get()) go->SetActive(true);
    Show(catClearLogo.get(), true);
    const std::vector<Tbl_User_Item> dogs = CageManager::GetCageCatsShuffle(0);
    for (size_t i = 0; i < clearCatIconList.size(); ++i) {
        CatManager* portrait = clearCatIconList[i].get();
        if (!portrait) continue;
        engine::GameObject* go = portrait->gameObject();
        // More portraits than dogs: the spare ones are hidden. With 3 dogs and 5 portraits,
        // indexes 3 and 4 are switched off.
        if (i >= dogs.size()) {
            go->SetActive(false);
            continue;
        }
        go->SetActive(true);
        portrait->ChangeCatCage(dogs[i]);
        portrait->SetDefaultScale();
        catExist = true;
        // Each portrait starts a tenth of a second after the one before it: index 0 at once, index
        // 3 after 0.3 s.
        const float delay = 0.1f * static_cast<float>(i);
        if (engine::ui::Sprite* picture = portrait->catSprite.get()) {
            engine::Vector3& scale = picture->transform().localScale;
            // ScaleTo starts from the current scale, so x and y are zeroed first to make the
            // picture grow out of nothing; z is kept.
            scale = engine::Vector3(0, 0, scale.z);
            engine::tween::ScaleTo(picture->gameObject(),
                                   {.x = 1, .y = 1, .time = 1.0f, .delay = delay, .ease = Ease::OutBounce});
        }
        // MoveFrom ends at the place the portrait already has, so the portraits spread from the
        // local origin to their laid-out positions.
        engine::tween::MoveFrom(go, {.x = 0, .y = 0, .time = 1.0f, .delay = delay, .ease = Ease::OutBack, .isLocal = true});
    }
    engine::ui::Sprite* logo = catClearLogo.get();
    // With no logo there is no tween to report its end, so the end is called directly; otherwise
    // the timer would never start and UpdateClear would wait for good.
    if (!logo) {
        CatClearLogoTweenEnd();
        return;
    }
    engine::Vector3& scale = logo->transform().localScale;
    scale = engine::Vector3(0, 0, scale.z);
    engine::tween::ScaleTo(logo->gameObject(), {.x = 1,
                                                .y = 1,
                                                .time = 0.8f,
                                                .delay = catExist ? 0.4f : 0.0f,
                                                .ease = Ease::OutBounce,
                                                .onComplete = "CatClearLogoTweenEnd",
                                                .onCompleteTarget = gameObject()});
}

void StageModeManager::CatClearLogoTweenEnd() {
    // A positive timer is what lets UpdateClear count the stay down. Without a dog to look at, the
    // logo stays a quarter as long.
    clearLogoAnimeTimer = catExist ? ClearLogoAnimeTime : ClearLogoAnimeTime / 4;
    Show(catIcon.get(), true);
}

// Runs in two phases: while clearLogoAnimeFlag is up it returns before the eating passes, and
// after that clearAnimeFlag decides whether they run.
void StageModeManager::UpdateClear() {
    if (!resultFlag) return;
    if (clearLogoAnimeFlag) {
        engine::GameObject* holder = catObject.get();
        if (!holder || holder->activeSelf()) {
            // The timer is 0 until the logo's tween has ended; the stay counts from there.
            if (clearLogoAnimeTimer > 0) {
                clearLogoAnimeTimer -= engine::Time::deltaTime();
                if (clearLogoAnimeTimer <= 0) {
                    clearLogoAnimeFlag = false;
                    if (engine::GameObject* go = clearCatObject.get()) go->SetActive(false);
                }
            }
        } else if (BlockManager* board = blockManager.get(); !board || board->CheckFree(true)) {
            // The holder is switched on only when the board has come to rest, and the logo's stay
            // is not counted before that. A missing holder counts as shown.
            holder->SetActive(true);
        }
        return;
    }
    if (clearAnimeFlag) CheckSpecialBlock();
}

// ---- The eating passes.

void StageModeManager::CheckSpecialBlock() {
    // Called on each update and works as a small state machine. With catEat down it picks targets
    // and sends the dog; with catEat up it waits for the dog, sets the targets off and pays for
    // the pass.
    BlockManager* board = blockManager.get();
    if (!board) return;
    // A pass costs one move and one explosion. With 4 moves and explosionNum 3, three passes leave
    // 1 move, which then goes to the bonus. Whichever runs out first ends the passes.
    if (restTouchValue >= 1 && explosionNum >= 1) {
        if (!board->CheckFree(true)) return;
        // Gathered anew each time, because a cascade may have used up or produced special blocks
        // since the last update.
        blockList.clear();
        for (Block* b : board->GetNotExplosionSpecialBlock()) blockList.emplace_back(b);
        if (!blockList.empty()) {
            if (catEat) {
                if (!CheckCatEatEnd()) return;
                // Every block sent to so far, this pass's and the earlier passes' objects alike.
                for (const engine::Ref<Block>& target : targetBlock)
                    if (Block* b = target.get()) b->ReleaseTweenStart();
                restTouch(restTouchValue - 1);
                --explosionNum;
                // Called after the decrement, so the dog's next trip already ends in the motion of
                // the new count.
                SetExplosionAnime();
                catEat = false;
                return;
            }
            engine::Vector3 scale(1, 1, 1);
            // Block positions are local to the scaled board holder, so they are multiplied by its
            // scale before the dog gets them: (100, 50) at scale 0.8 becomes (80, 40).
            if (engine::GameObject* holder = board->blockScale.get()) scale = holder->transform().localScale;
            // Two targets for a pass, or one if only one candidate is left. The chosen entry is
            // erased below, so the same block is not picked twice.
            for (int pick = 0; pick < 2 && !blockList.empty(); ++pick) {
                const int index = engine::Random::Range(0, static_cast<int>(blockList.size()));
                Block* b = blockList[static_cast<size_t>(index)].get();
                targetBlock.emplace_back(b);
                if (CatManager* cat = catIcon.get()) {
                    const engine::Vector3 p = b->transform().localPosition;
                    cat->SetTouchVelocity(engine::Vector3(p.x * scale.x, p.y * scale.y, p.z), false);
                }
                blockList.erase(blockList.begin() + index);
            }
            catEat = true;
            return;
        }
        bool made = false;
        // SetSpecialBlock stands on the left of the || so that it runs in every turn; the other
        // way round, the first success would skip the remaining calls.
        for (int k = 0; k < SpecialCreateNum; ++k) made = board->SetSpecialBlock() || made;
        // The new blocks are picked up by a later update. If none could be made, the passes end
        // here even with moves and explosions left.
        if (made) return;
    }
    if (!board->CheckFree(true)) return;
    // Lowered before the bonus starts, so that UpdateClear does not come back here and start it a
    // second time.
    clearAnimeFlag = false;
    PlusScoreAnimation();
}

// Chooses what the dog does on arrival: 3 explosions left give Eat, 2 Stroke, 1 Sleep. Any other
// count leaves the motion table as it is.
void StageModeManager::SetExplosionAnime() {
    CatManager* cat = catIcon.get();
    if (!cat) return;
    Motion next;
    switch (explosionNum) {
        case 3: next = Motion::Eat; break;
        case 2: next = Motion::Stroke; break;
        case 1: next = Motion::Sleep; break;
        default: return;
    }
    // Written to both gaits, since the dog may arrive walking or running.
    for (Motion m : {Motion::TouchWalk, Motion::TouchRun})
        if (CatManager::Motion* row = MotionOf(*cat, m)) row->nextMotionType = next;
    if (CatManager::Motion* row = MotionOf(*cat, next)) row->motionTime = 0.75f;
}

void StageModeManager::InitClearCat() {
    SetExplosionAnime();
    if (CatManager* cat = catIcon.get())
        for (Motion m : {Motion::TouchRun, Motion::TouchWalk})
            if (CatManager::Motion* row = MotionOf(*cat, m)) row->motionTime = 0.8f;
}

// Tells whether the dog's trip is over. Arriving in Stroke or Sleep counts as over at once, while
// Eat is waited out. Without a dog the passes go on unhindered.
bool StageModeManager::CheckCatEatEnd() const {
    const CatManager* cat = catIcon.get();
    if (!cat) return true;
    const Motion m = cat->motionType;
    return m != Motion::Eat && m != Motion::TouchWalk && m != Motion::TouchRun;
}

// ---- The moves-left bonus.

void StageModeManager::PlusScoreAnimation() {
    // Each call pays one step and calls itself again by name when the label's tween ends. With 8
    // moves and plusNum 5, five steps pay PlusPoint each, the sixth pays 3 times PlusPoint, and
    // the seventh call finds no moves and leaves.
    engine::ui::Label* label = plusScoreLabel.get();
    if (restTouchValue <= 0) {
        Show(scoreParticle.get(), false);
        Show(label, false);
        // The way out depends on the mode: a normal stage opens its clear result, an endless run
        // that was already continued shows the time-up first, and one not yet continued goes to
        // ContinueAnimation.
        if (!StageData::endlessEventFlag)
            engine::SendMessage(gameObject(), "OpenClear");
        else if (eventContinueFlag)
            SetTimeUp("OpenClear");
        else
            engine::SendMessage(gameObject(), "ContinueAnimation");
        return;
    }
    long long bonus = PlusPoint;
    if (plusNum >= 1) {
        --plusNum;
        restTouch(restTouchValue - 1);
    } else {
        // Computed before the moves are set to 0, and widened first so that the product cannot
        // overflow an int.
        bonus = static_cast<long long>(restTouchValue) * PlusPoint;
        restTouch(0);
    }
    AddScore(score.get(), bonus);
    if (engine::media::ParticleSystem* p = scoreParticle.get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::RestTouchBonus);
    if (!label) {
        // Without the label the step still takes its half second.
        engine::tween::ValueTo(gameObject(), {.time = 0.5f, .ease = Ease::Linear, .onComplete = "PlusScoreAnimation"});
        return;
    }
    label->SetText("+" + std::to_string(bonus));
    // Based on defaultScale rather than the current scale, so repeated steps start at the same
    // size instead of growing.
    label->transform().localScale = defaultScale * 2.0f;
    label->gameObject()->SetActive(true);
    engine::tween::ScaleTo(label->gameObject(), {.x = defaultScale.x,
                                                 .y = defaultScale.y,
                                                 .time = 0.5f,
                                                 .ease = Ease::OutBounce,
                                                 .onComplete = "PlusScoreAnimation",
                                                 .onCompleteTarget = gameObject()});
}

void StageModeManager::SetClearLogo() {
    engine::ui::Sprite* logo = catClearLogo.get();
    if (clearLogoFlag || !logo) return;
    clearLogoFlag = true;
    logo->gameObject()->SetActive(true);
    engine::Vector3& scale = logo->transform().localScale;
    // scale is a reference, so the logo itself is halved here and the target below is taken from
    // the halved value: from 1 to 0.5, then up to 1.25.
    scale = scale * 0.5f;
    engine::tween::ScaleTo(logo->gameObject(), {.x = scale.x * 2.5f,
                                                .y = scale.y * 2.5f,
                                                .time = 0.8f,
                                                .ease = Ease::OutBounce,
                                                .onComplete = "ClearLogoTweenEnd",
                                                .onCompleteTarget = gameObject()});
}

void StageModeManager::ClearLogoTweenEnd() { Show(catClearLogo.get(), false); }

// ---- The record count-up and the stage coins.

void StageModeManager::InitRecord() {
    if (engine::ui::Label* label = recordLabel.get()) {
        label->SetText("0");
        label->gameObject()->SetActive(true);
    }
    newRecordDispTimer = 0;
    const float value = score ? static_cast<float>(score->currentValue) : 0.0f;
    // The step added on each update. The floor of 1 keeps a small or zero score from giving a step
    // too small to finish. A score of 6000 with a RecordTime of 60 would count up by 100.
    recordChangeSpeed = std::max(value / RecordTime, 1.0f);
    recordAnimeFlag = true;
}

// Moves the shown number towards the score. It does nothing until the label is really visible, so
// the count-up waits for the result window.
void StageModeManager::UpdateRecord() {
    engine::ui::Label* label = recordLabel.get();
    if (!label || !label->gameObject()->activeInHierarchy() || !recordAnimeFlag) return;
    const float target = score ? static_cast<float>(score->currentValue) : 0.0f;
    if (dispRecord < target)
        dispRecord = std::min(dispRecord + recordChangeSpeed, target);
    else if (dispRecord > target)
        dispRecord = std::max(dispRecord - recordChangeSpeed, target);
    if (dispRecord == target) {
        // Reaching the score does not end the count-up while a bonus is pending. The furniture
        // bonus comes first, then the skill bonus, which a lost stage skips.
        if (furnitureFlag) {
            BonusScoreAnimation();
        } else if (!mstSkillScore || gameOver) {
            newRecordDispTimer += engine::Time::deltaTime();
            // The final number stands for NewRecordDispDelay before the count-up closes; lowering
            // recordAnimeFlag makes this happen once.
            if (newRecordDispTimer >= NewRecordDispDelay) {
                if (StageData::endlessEventFlag) CloseLevelUpAnime();
                recordAnimeFlag = false;
                if (!StageData::endlessEventFlag) ShowStageCoins();
            }
        } else {
            SkillBonusScoreAnimation();
        }
    }
    label->SetText(std::to_string(static_cast<long long>(dispRecord)));
}

void StageModeManager::ShowStageCoins() {
    // Granted with the rest of the result, in its one transaction; here they are only shown.
    const int coins = stageCoinNum;
    if (coins <= 0) return;
    if (engine::ui::Label* l = getCoinLabel.get()) l->SetText("+" + std::to_string(coins));
    if (engine::GameObject* go = getCoinObject.get()) {
        // Activated before ScaleFrom, which grows the object from nothing to the scale it already
        // has.
        go->SetActive(true);
        engine::tween::ScaleFrom(go, {.x = 0, .y = 0, .z = 0, .time = 0.5f, .ease = Ease::OutBack});
    }
}

// The tweens above finish by calling these methods by name, so a renamed method needs its string
// changed here and at each onComplete.
void StageModeManager::RegisterClearMessages(engine::MessageTable& t) {
    t.Add("FlowerAnimation", &StageModeManager::FlowerAnimation);
    t.Add("FlowerMoveEnd", &StageModeManager::FlowerMoveEnd);
    t.Add("FlowerScaleEnd", &StageModeManager::FlowerScaleEnd);
    t.Add("CatOrNormalAnime", &StageModeManager::CatOrNormalAnime);
    t.Add("CatClearLogoTweenEnd", &StageModeManager::CatClearLogoTweenEnd);
    t.Add("PlusScoreAnimation", &StageModeManager::PlusScoreAnimation);
    t.Add("SetClearLogo", &StageModeManager::SetClearLogo);
    t.Add("ClearLogoTweenEnd", &StageModeManager::ClearLogoTweenEnd);
}
