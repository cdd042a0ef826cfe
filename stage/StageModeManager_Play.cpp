// Moves, time and objectives in play: the frame step, the move counter, the clock, the objectives,
// the clear test, the run-out test with its logo and continue offer, the counters and the star gauge.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "engine/message/message.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "storage/SaveData.h"

namespace {
using engine::GameObject;
using IconList = std::vector<engine::Ref<GameObject>>;

// Messages pick their language through this one and button captions through ButtonJapanese, so a
// new text must use the one that fits its kind.
bool TextJapanese() { return MainManager::Japanese(false); }
bool ButtonJapanese() { return MainManager::Japanese(true); }

// The objectives are written every frame: only a changed text goes to the label (a new text
// lays the label out again).
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get(); l && l->text() != text) l->SetText(text);
}

// Touches the object only when its state differs, so frame steps can call this each frame without
// activating it again. Null is ignored.
void SetShown(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

bool Contains(const IconList& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const engine::Ref<GameObject>& r) { return r.get() == go; });
}

// Matches by identity, not by content. With a null go it drops the entries whose reference is
// empty.
void Remove(IconList& list, const GameObject* go) {
    std::erase_if(list, [go](const engine::Ref<GameObject>& r) { return r.get() == go; });
}

// Entry k of a per-colour list; an entry the list lacks reads 0.
int At(const std::vector<int>& list, size_t k) { return k < list.size() ? list[k] : 0; }
}  // namespace

void StageModeManager::OnFrame() {
    GameManager::OnFrame();
    // The steps below rely on this test: UpdateMission uses the board without checking it again.
    if (!blockManager.get()) return;
    // Runs before UpdateMission, so a clear test made when the time is up reads the objective
    // lists as the previous frame left them.
    UpdateTimer();
    UpdateMission();
    UpdateContinue();
    UpdateLife();
    UpdateHammer();
    UpdateRainbow();
    UpdateDiamond();
    UpdateRestTouch();
    UpdateClear();
    // The flag is lowered before the call, so each raising of it leads to one CheckFlowerBlock,
    // and only once a result stands.
    if (resultFlag && clearFlowerAnimeFlag) {
        clearFlowerAnimeFlag = false;
        CheckFlowerBlock();
    }
    UpdateRecord();
    UpdateStarGauge();
    UpdateSkillCat();
    UpdateShuffle();
}

// A gauge with a maxTime above 0 marks a timed stage; without a gauge the stage counts as untimed.
// True therefore also means that the gauge exists, which CheckClearTouchAndScore relies on.
bool StageModeManager::TimeLimited() const {
    const TimeGauge* gauge = timeGauge.get();
    return gauge && gauge->maxTime > 0;
}

bool StageModeManager::ResultWindowShown() const {
    const ResultWindow* w = resultWindow.get();
    return w && w->gameObject()->activeSelf();
}

std::string StageModeManager::Message1Jp() const {
    return TimeLimited() ? "時間がなくなったよ！！" : "移動回数がなくなったよ！！";
}

std::string StageModeManager::Message1En() const { return TimeLimited() ? "Time up!!" : "No more moves left!!"; }

// ---- Moves.

void StageModeManager::RestTouchDecrement() {
    BlockManager* board = blockManager.get();
    // Nothing in play slows time below 1; a slowed game spends no move.
    if (engine::Time::timeScale() > 0.9f) {
        restTouch(restTouchValue - 1);
        // Tests for equality, so the notice goes out on the move from 6 to 5 and not again at 4 or
        // 3.
        if (board && restTouchValue == 5) board->SetMoves5Left();
        // The cascade of the last move still runs; only new swaps are locked.
        if (board && restTouchValue <= 0 && restTouchTotal > 0) board->swapEndFlag = true;
    }
    // Set even when slowed time spared the move: the swap still lets UpdateTimer start the clock
    // and still counts as using the life.
    timeSwapStart = true;
    UseLife();
}

// Arrives as text and must be a whole number from first to last character. "3" takes three moves;
// "3x", an empty text or a number too large for int is logged and changes nothing.
void StageModeManager::RestTouchDamage(std::string damage) {
    int lost = 0;
    const char* end = damage.data() + damage.size();
    const auto [ptr, ec] = std::from_chars(damage.data(), end, lost);
    if (ec != std::errc() || ptr != end) {
        Debug::LogError("RestTouchDamage: not a whole number: \"" + damage + "\"");
        return;
    }
    restTouch(restTouchValue - lost);
    if (restTouchValue == 5)
        if (BlockManager* board = blockManager.get()) board->SetMoves5Left();
    // A loss larger than what is left ends at 0: 2 moves minus 5 would be -3. This comes after the
    // test for 5, which needs the plain difference.
    if (restTouchValue < 0) restTouch(0);
}

// Acts on the first call of a stage's play and returns at once while useLifeFlag is up. The flag
// is raised before the specialCatFlag test, so a special cat that turns up later is not offered
// from here.
void StageModeManager::UseLife() {
    if (useLifeFlag) return;
    useLifeFlag = true;
    if (!specialCatFlag) return;
    if (MessageWindow* w = specialCatWindow.get()) w->Open();
    Stop();
}

// Counterpart of the locks set by RestTouchDecrement and CheckGameOverCommon: once at least one
// move is there again, swapping reopens on the next frame. During the clear animations the lock is
// left as it is.
void StageModeManager::UpdateRestTouch() {
    if (restTouchValue < 1 || clearAnimeFlag || clearFlowerAnimeActive) return;
    if (BlockManager* board = blockManager.get()) board->swapEndFlag = false;
}

// ---- Time.

void StageModeManager::UpdateTimer() {
    TimeGauge* gauge = timeGauge.get();
    const BlockManager* board = blockManager.get();
    // The clock starts with the first spent move and, after any pause, runs again once the board does.
    if (gauge && gauge->maxTime > 0 && !resultFlag && gauge->stop && board && !board->stopFlag && timeSwapStart)
        gauge->stop = false;
    // Runs on while the gauge is stopped and after the result, so it measures more than the
    // limited time.
    playTime += engine::Time::deltaTime();
    // The clear is tested first because a timed stage can only be cleared once its time is used
    // up; the same moment is a game over only if objectives remain. If the game over is put off,
    // resultFlag stays down and the next frame tries again.
    if (!resultFlag && gauge && gauge->maxTime > 0 && gauge->restTime <= 0)
        if (!CheckClear()) CheckGameOverCommon();
}

// ---- Objectives.

void StageModeManager::UpdateMission() {
    const BlockManager* board = blockManager.get();
    // Shows or hides the icon to match, keeps the list in step and lays it out again.
    auto toggle = [this](GameObject* icon, bool pending, IconList& list) {
        // The icon's active state doubles as the record of whether it is in the list. Switching an
        // icon elsewhere would leave the list out of step, and CheckClear reads that list.
        if (!icon || icon->activeSelf() == pending) return;
        icon->SetActive(pending);
        if (pending)
            list.emplace_back(icon);
        else
            Remove(list, icon);
        UpdateMissionLayout(list);
    };
    // Writes the label from a and b through make, only when they differ from the ones it last showed.
    size_t slot = 0;
    // Each call takes the next slot, counted from 0 every frame, so the calls should keep their
    // order. If a slot meets another label, the pointer comparison fails and the text is simply
    // written anew.
    auto show = [&](const engine::Ref<engine::ui::Label>& label, long long a, long long b, auto make) {
        if (slot >= shownCounts.size()) shownCounts.resize(slot + 1);
        ShownCount& shown = shownCounts[slot++];
        const engine::ui::Label* l = label.get();
        if (!l || (shown.label == l && shown.a == a && shown.b == b)) return;
        SetText(label, make());
        shown = {l, a, b};
    };
    // For objectives that count down: the icon stays listed while n is above 0, so at 0 it
    // disappears and no longer holds back the clear.
    auto count = [&](const engine::Ref<GameObject>& icon, const engine::Ref<engine::ui::Label>& label, int n) {
        show(label, n, 0, [n] { return "x" + std::to_string(n); });
        toggle(icon.get(), n > 0, missionList);
    };
    count(clearBlockA, clearBlockARestLabel, board->clearBlockATotal);
    count(clearBlockB, clearBlockBRestLabel, board->clearBlockBTotal);
    count(clearBlockC, clearBlockCRestLabel, board->clearBlockCTotal);
    count(plateIcon, plateRestLabel, board->plateTotal);
    count(enemyIcon, enemyRestLabel, board->enemyTotal);
    show(flowerRestLabel, board->flowerCurrent, board->flowerNeed,
         [board] { return std::to_string(board->flowerCurrent) + "/" + std::to_string(board->flowerNeed); });
    // Flowers count up instead: 3 of 10 is pending, 10 of 10 is done, and a need of 0 is never
    // pending.
    toggle(flowerIcon.get(), board->flowerCurrent < board->flowerNeed, missionList);
    count(ribbonIcon, ribbonRestLabel, board->ribbonTotal);
    count(loopPlateIcon, loopPlateRestLabel, board->loopPlateTotal);

    // The colour row moves down to make room while the other list has entries. The score objective
    // joins that list further below, so it affects the row from the next frame on.
    if (GameObject* row = colorMission.get())
        row->transform().localPosition.y = missionList.empty() ? layoutTopPosY : layoutDownPosY;

    const size_t colours = board->spriteNames().size();
    for (size_t k = 0; k < colours; ++k) {
        // What is left is the wanted count minus the released one: 10 wanted and 4 released leave
        // 6. A colour missing from the wanted list reads 0 and so is not pending.
        const int rest = At(colorRestTotals, k) - At(board->colorReleaseCountsValue, k);
        if (k < colorRestLabels.size())
            show(colorRestLabels[k], rest, 0, [rest] { return "x" + std::to_string(rest); });
        if (k < colorIcons.size()) toggle(colorIcons[k].get(), rest > 0, colorMissionList);
    }

    const int current = score ? score->currentValue : 0;
    // A score objective exists only with a 1-star score above 0. Its root in missionList is what
    // makes CheckClear wait for the score.
    if (scoreStar1 > 0) {
        show(restScoreLabel, current, scoreStar1,
             [&] { return std::to_string(current) + "/" + std::to_string(scoreStar1); });
        if (current < scoreStar1) {
            // Listed only: the score objective is not laid out with the icons.
            if (GameObject* root = restScoreRoot.get(); root && !Contains(missionList, root))
                missionList.emplace_back(root);
            // Leaves before the switch to the large label, which appears once the 1-star score is
            // reached.
            return;
        }
        Remove(missionList, restScoreRoot.get());
    }
    if (engine::ui::Label* l = restScoreLabel.get()) SetShown(l->gameObject(), false);
    if (engine::ui::Label* l = restScoreLabelMax.get()) SetShown(l->gameObject(), false);
    if (engine::ui::Label* l = restScoreLabelBig.get()) {
        SetShown(l->gameObject(), true);
        show(restScoreLabelBig, current, 0, [current] { return std::to_string(current); });
    }
}

// The place in the list decides the column: with a left edge of -100 and a width of 50, entry 2
// lands at x = 0. Only x changes, so each icon keeps its height.
void StageModeManager::UpdateMissionLayout(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (size_t k = 0; k < list.size(); ++k) {
        GameObject* icon = list[k].get();
        if (!icon || icon == restScoreRoot.get()) continue;
        vecTemp = icon->transform().localPosition;
        vecTemp.x = layoutLeftPos + layoutWidth * static_cast<float>(k);
        icon->transform().localPosition = vecTemp;
    }
}

// ---- The clear and the run-out.

bool StageModeManager::CheckClearTouchAndScore() const {
    const TimeGauge* gauge = timeGauge.get();
    // An untimed stage passes at once. A timed one passes only when the clock has run down, so
    // meeting the objectives early does not end it.
    return !TimeLimited() || gauge->restTime <= 0;
}

// Returns true only for the call that starts the clear; resultFlag turns later calls away. The
// objectives are judged by the two pending lists that UpdateMission keeps, not by the board's
// counters directly.
bool StageModeManager::CheckClear() {
    BlockManager* board = blockManager.get();
    if (!board) return false;
    if (!missionList.empty()) return false;
    // For flowers and loop plates empty lists are not enough: CheckFree must agree as well.
    if (board->flowerNeed >= 1 && !board->CheckFree(false)) return false;
    if (board->loopPlateExist && !board->CheckFree(false)) return false;
    if (!colorMissionList.empty()) return false;
    if (!CheckClearTouchAndScore()) return false;
    if (ResultWindowShown()) return false;
    if (resultFlag) return false;

    if (ResultWindow* w = resultWindow.get()) {
        w->rankingSendFlag = false;
        if (engine::ui::Sprite* logo = w->resultLogo.get()) logo->SetSpriteName("efect_6");
    }
    board->stopFlag = true;
    if (TimeGauge* gauge = timeGauge.get()) gauge->stop = true;
    // Keeps the number of moves left at the moment of clearing, taken before the clear sequence
    // starts.
    restTouchClear = restTouchValue;
    // The clear sequence may already reach the result inside this call, before resultFlag is set.
    engine::SendMessage(gameObject(), board->flowerNeed >= 1 ? "FlowerAnimation" : "CatOrNormalAnime");
    resultFlag = true;
    board->ResultAction(true);
    return true;
}

// Either limit can end the stage, whichever runs out first. A restTouchTotal of 0 means no move
// limit, so a count of 0 moves is then no run-out.
bool StageModeManager::CheckGameOverTouchAndTime() const {
    const TimeGauge* gauge = timeGauge.get();
    if (gauge && gauge->maxTime > 0 && gauge->restTime <= 0) return true;
    return restTouchTotal >= 1 && restTouchValue <= 0;
}

void StageModeManager::CheckGameOverCommon() {
    BlockManager* board = blockManager.get();
    if (!board) return;
    const Block* autoRelease = nullptr;
    // Dimension 0 holds the rows and dimension 1 the columns, hence blocks(y, x). Empty cells are
    // passed over, and the scan ends at the first auto-release block.
    const int h = board->blocks.GetLength(0);
    const int w = board->blocks.GetLength(1);
    for (int y = 0; y < h && !autoRelease; ++y)
        for (int x = 0; x < w && !autoRelease; ++x)
            if (const Block* b = board->blocks(y, x).get())
                if (const BlockAttribute* a = board->Attribute(b->type); a && a->autoRelease) autoRelease = b;
    // An auto-release block still goes off by itself; the board reports again once it has.
    if (!CheckGameOverTouchAndTime() || ResultWindowShown() || autoRelease || resultFlag) return;

    board->stopFlag = true;
    board->UpdateHint();
    // From here on CheckClear and this test both turn away, so a run-out cannot become a clear or
    // be reported twice.
    resultFlag = true;
    board->ResultAction(true);
    board->swapEndFlag = true;
    if (TimeGauge* gauge = timeGauge.get()) gauge->stop = true;
    // A board without moves ends through Stalemate, without an offer.
    if (!board->stalemateFlag) ContinueAnimation();
}

// methodName is the message sent back to this object when the logo has landed, so it must be a
// registered name.
void StageModeManager::SetTimeUp(std::string methodName) {
    if (engine::ui::Sprite* cover = continueFillter.get()) cover->gameObject()->SetActive(true);
    engine::ui::Sprite* logo = turnEndSprite.get();
    if (!logo) {
        // Without a logo there is no tween to report its end, so the message goes out at once and
        // the sequence still moves on.
        engine::SendMessage(gameObject(), methodName);
        return;
    }
    // Starts at twice the stored default size and bounces down to it over 1.5 seconds. Using the
    // stored scale keeps repeated showings from growing.
    logo->transform().localScale = turnEndSpriteDefaultScale * 2.0f;
    logo->gameObject()->SetActive(true);
    if (TimeLimited()) logo->SetSpriteName("efect_12");
    engine::tween::ScaleTo(logo->gameObject(), {.x = turnEndSpriteDefaultScale.x,
                                                .y = turnEndSpriteDefaultScale.y,
                                                .time = 1.5f,
                                                .ease = engine::tween::Ease::OutBounce,
                                                .onComplete = methodName,
                                                .onCompleteTarget = gameObject()});
}

// Runs twice per offer. The first call raises the flag and shows the logo, naming this method as
// what follows; the second lowers the flag, hides the logo and opens the offer.
void StageModeManager::ContinueAnimation() {
    if (!continueAnimationFlag) {
        // Must be raised before SetTimeUp: without a logo the message may come back inside that
        // call, and it has to find the second half.
        continueAnimationFlag = true;
        SetTimeUp("ContinueAnimation");
        return;
    }
    continueAnimationFlag = false;
    if (engine::ui::Sprite* logo = turnEndSprite.get()) logo->gameObject()->SetActive(false);
    MessageWindow* offer = continueWindow.get();
    if (offer) offer->SetText(TextJapanese() ? Message1Jp() : Message1En());
    SetText(continueNoLabel, ButtonJapanese() ? "あきらめる" : "Give up");
    if (StageData::endlessEventFlag)
        if (engine::ui::Label* once = onceLabel.get()) {
            once->SetText(TextJapanese() ? "一度だけ使用できます！" : "It can be used only once!");
            once->gameObject()->SetActive(true);
        }
    if (offer) offer->Open();
    // The rare dog held back for the continue is offered with the first offer only.
    if (continueSpecialCatFlag && !continueSpecialCatWindowFlag && mst_catContinue) {
        continueSpecialCatWindowFlag = true;
        specialCatFlag = true;
        // The held-back entry becomes the current one before the window opens.
        mst_cat = mst_catContinue;
        if (MessageWindow* w = specialCatWindow.get()) w->Open();
        Stop();
    }
}

// ---- Counters, the star gauge and the pause menu.

void StageModeManager::UpdateContinue() {
    const SaveData* save = SaveData::instance.get();
    const int tickets = save ? save->data.continuePoint : 0;
    if (engine::ui::Label* l = restContinueLabel.get()) {
        l->SetText(tickets >= 1 ? "x" + std::to_string(tickets) : std::string());
        SetShown(l->gameObject(), tickets >= 1);
    }
    // The counterpart of the ticket count: with at least one ticket the count shows, with none the
    // diamond price object does.
    SetShown(diamondValueObject.get(), tickets < 1);
    MessageWindow* offer = continueWindow.get();
    // The texts below matter only while the offer is open, so the rest of the time they are left
    // alone.
    if (!offer || !offer->openFlag()) return;
    const bool timed = TimeLimited();
    const bool jp = ButtonJapanese();
    SetText(continueYesLabel, timed ? (jp ? "時間を15秒増やしますか？" : "Get 15 extra seconds?")
                                    : (jp ? "移動回数を5回増やしますか？" : "Get 5 extra moves?"));
    if (engine::ui::Sprite* s = ticketPlusNumSprite.get()) s->SetSpriteName(timed ? "tx_plus15sec" : "tx_plus5");
}

void StageModeManager::UpdateLife() {
    if (const SaveData* save = SaveData::instance.get())
        SetText(restLifeLabel, "x" + std::to_string(save->data.chancePoint));
}

// Lights a star once: flag belongs to the caller and stays up, so a star already lit is not
// switched off here if the gauge falls back.
void StageModeManager::SetStarTween(engine::GameObject* target, float dispRatio, float ratioStar, bool& flag) {
    if (!target || dispRatio < ratioStar || flag) return;
    target->SetActive(true);
    flag = true;
}

void StageModeManager::UpdateStarGauge() {
    engine::ui::Sprite* bar = starGaugeSprite.get();
    if (!starGauge || !bar || !star1 || !star2 || !star3 || !starParticle1 || !starParticle2 || !starParticle3) return;
    // Without a 3-star score the gauge has no scale to fill against.
    if (scoreStar3 <= 0) return;
    const int current = score ? score->currentValue : 0;
    // The 3-star score is the full bar: 1500 of 3000 gives 0.5, and anything beyond 3000 stays at
    // 1.
    const float target = std::clamp(static_cast<float>(current) / static_cast<float>(scoreStar3), 0.0f, 1.0f);
    if (current != prevScore) {
        // The step is fixed when the score changes, measured from what the bar shows now. A new
        // score during a rise therefore bends the movement instead of making it jump.
        ratioSpeed = (target - dispRatio) / RatioFrame;
        prevScore = current;
    }
    if (dispRatio != target) {
        dispRatio += ratioSpeed;
        // A rise takes RatioFrame steps (within half a step counts as there, so rounding never
        // adds a sixteenth); a fall lands at once.
        if (dispRatio >= target - std::abs(ratioSpeed) * 0.5f) dispRatio = target;
        // The stars follow the shown ratio, not the score, so each lights when the bar visibly
        // reaches its mark.
        SetStarTween(starParticle1->gameObject(), dispRatio, star1Ratio, star1Tween);
        SetStarTween(starParticle2->gameObject(), dispRatio, star2Ratio, star2Tween);
        SetStarTween(starParticle3->gameObject(), dispRatio, star3Ratio, star3Tween);
    }
    bar->SetFillAmount(dispRatio);
}

void StageModeManager::OpenMenuWindow() {
    // Once a clear or a result is under way the menu stays shut, so its Stop cannot interrupt the
    // sequence.
    if (clearAnimeFlag || resultFlag) return;
    if (MessageWindow* menu = menuWindow.get()) menu->Open();
    Stop();
}

// Messages are found by these texts. "ContinueAnimation" is also the text ContinueAnimation hands
// to SetTimeUp, so a renamed entry must be changed in both places.
void StageModeManager::RegisterPlayMessages(engine::MessageTable& t) {
    t.Add("RestTouchDecrement", &StageModeManager::RestTouchDecrement);
    t.Add("RestTouchDamage", &StageModeManager::RestTouchDamage);
    t.Add("CheckClear", &StageModeManager::CheckClear);
    t.Add("CheckGameOverCommon", &StageModeManager::CheckGameOverCommon);
    t.Add("SetTimeUp", &StageModeManager::SetTimeUp);
    t.Add("ContinueAnimation", &StageModeManager::ContinueAnimation);
    t.Add("OpenMenuWindow", &StageModeManager::OpenMenuWindow);
}
