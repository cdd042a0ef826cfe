// Game over, continue and retry: the continue offer's answers, the game-over animation and result,
// and the buttons that leave a result.
#include <string>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/SceneManager2.h"
#include "puzzle/BlockManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/StageData.h"
#include "stage/StageMapManager.h"
#include "stage/StageModeManager.h"
#include "stage/StageSelectManager.h"
#include "stage/StarManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using Analytics = Brivo::Android::Analytics::AnalyticsManager;

// Normal progress, the event map and the difficult mode keep what a play achieved.
bool RecordedMode() {
    // Recorded when progress is being updated at all, or when the play is on the event map or in
    // the difficult mode, even with NotUpdateFlag set.
    return !StageData::NotUpdateFlag || StageData::oldMapEventFlag ||
           WorldManager::worldMode == WorldManager::Mode::Difficult;
}

void LoadScene(const std::string& name) {
    if (SceneManager2* loader = SceneManager2::instance()) loader->Load(name);
}

}  // namespace

// A plain entry point that gives the common check a name in the message table.
void StageModeManager::CheckGameOver() { CheckGameOverCommon(); }

void StageModeManager::Stalemate() {
    // Must be raised first: GameOverAnimation returns at once without it.
    gameOverStartFalg = true;
    GameOverAnimation();
}

void StageModeManager::Continue() {
    // The offer exists only while play is stopped by a result. A second call after a successful
    // continue finds resultFlag down and takes no further payment.
    if (!resultFlag) return;
    SaveData* save = SaveData::instance.get();
    BuyDiamondButton* buy = buyContinuButton.get();
    if (!save || !buy) return;
    const int price = BuyDiamondButton::GetPrice(static_cast<int>(buy->itemType));
    // A ticket in stock is used before diamonds. With 0 tickets, 30 diamonds and a price of 50 the
    // shop opens instead and nothing else changes.
    if (save->data.continuePoint <= 0 && save->data.diamondPoint < price) {
        if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
        return;
    }
    HideTimeUp();
    if (!PayFromStock(save->data.continuePoint, *buy, price)) {
        // Nothing was taken, so nothing is given: the offer stays open.
        Debug::LogError("StageModeManager: the continue could not be stored; play stays stopped");
        return;
    }

    if (ResultWindow* w = resultWindow.get()) w->InitOpenAnimation();
    BlockManager* board = blockManager.get();
    if (board) board->stopFlag = false;
    // Everything from here on undoes the stop, and it comes after the payment, so that play never
    // resumes unpaid.
    resultFlag = false;
    if (board) {
        board->ResultAction(false);
        // Lets the board take swaps again; the clear sequence sets the same flag to lock them out.
        board->swapEndFlag = false;
    }
    ++continueCount;
    if (MessageWindow* w = continueWindow.get()) w->Close();
    // Remembers that this run has used its continue: PlusScoreAnimation then closes an endless run
    // with the time-up instead of going to ContinueAnimation again.
    eventContinueFlag = true;

    // Only a stage with a time limit has a positive maxTime; the others get no time added.
    if (TimeGauge* gauge = timeGauge.get(); gauge && gauge->maxTime > 0) gauge->AddTime(ContinueAddTime, true);
    // Set, not raised: a counter that ran below 0 comes back to exactly this many moves.
    if (restTouchTotal >= 1) restTouch(ContinueRestTouch);

    const bool eventPlay = StageData::endlessEventFlag || WorldManager::worldMode == WorldManager::Mode::Event1;
    const auto category =
        eventPlay ? BuyDiamondWindow::Category::EventContinueTicket : BuyDiamondWindow::Category::ContinueTicket;
    // continueSpecialCatFlag outranks specialCatFlag, so with both set the log carries 2.
    const int usage = continueSpecialCatFlag ? 2 : specialCatFlag ? 1 : 0;
    // Read after the payment, so the log's stock before is this plus one: 3 tickets become 2 and
    // are logged as 3 and 2.
    const int tickets = save->data.continuePoint;
    BuyDiamondWindow::SendUserItemsData(static_cast<int>(category), static_cast<int>(BuyDiamondWindow::ItemId::Use),
                                        WorldManager::GetStageNumberAsServer(), restTouchValue, tickets + 1, tickets,
                                        usage, 0, 0);
}

void StageModeManager::OpenGameOver() {
    MessageWindow* window = continueWindow.get();
    if (window) window->Close();
    // An endless run is not lost when its continue is declined: it ends with the clear result.
    if (StageData::endlessEventFlag) {
        OpenClear();
        return;
    }
    gameOverStartFalg = true;
    // The window's close-finish list starts the animation; without a window nothing would.
    if (!window) GameOverAnimation();
}

void StageModeManager::GameOverAnimation() {
    // Runs twice for one game over. The first call drops the logo and names this same method as
    // the tween's end; the second call, told apart by gameOverAnimationFlag, hides the logo and
    // opens the result.
    if (!gameOverStartFalg) return;
    if (!gameOverAnimationFlag) {
        gameOverAnimationFlag = true;
        if (engine::ui::Sprite* cover = continueFillter.get()) cover->gameObject()->SetActive(true);
        engine::ui::Sprite* logo = gameOverSprite.get();
        if (!logo) {
            // With no logo to animate, the second phase is entered directly; the flag raised above
            // keeps this from recursing further.
            GameOverAnimation();
            return;
        }
        // Starts at double size and falls to the default, both taken from the stored scale so that
        // a repeat looks the same.
        logo->transform().localScale = gameOverSpriteDefaultScale * 2.0f;
        logo->gameObject()->SetActive(true);
        engine::tween::Settings drop;
        drop.x = gameOverSpriteDefaultScale.x;
        drop.y = gameOverSpriteDefaultScale.y;
        drop.time = 1.5f;
        drop.ease = engine::tween::Ease::OutBounce;
        drop.onComplete = "GameOverAnimation";
        drop.onCompleteTarget = engine::Ref<engine::GameObject>(gameObject());
        engine::tween::ScaleTo(logo->gameObject(), drop);
        return;
    }
    // Both flags go down before the window opens: a late call returns at the top, and the next
    // game over begins with the first phase again.
    gameOverAnimationFlag = false;
    gameOverStartFalg = false;
    if (engine::ui::Sprite* logo = gameOverSprite.get()) logo->gameObject()->SetActive(false);
    OpenGameOverWindow();
}

void StageModeManager::OpenGameOverWindow() {
    // Puts the stage into its result state, which also blocks the hammer, the skill dog and the
    // shuffle and disarms a hammer still raised.
    resultFlag = true;
    BlockManager* board = blockManager.get();
    if (board) board->ResultAction(true);
    if (MainManager* main = MainManager::instance.get()) {
        main->SetHalfVolumeBGM();
        main->PlaySound(MainManager::SoundType::GameOver);
    }
    HideTimeUp();
    appButtonFlag = false;
    if (engine::GameObject* go = appButton.get()) go->SetActive(false);
    if (engine::GameObject* go = facebookButton.get(); go && !DiamondShop::FacebookFlag) go->SetActive(false);

    ResultWindow* result = resultWindow.get();
    if (result) {
        if (engine::ui::Sprite* logo = result->resultLogo.get()) logo->SetSpriteName("efect_5");
        // The window object is activated before Open is called on it further down.
        if (!result->gameObject()->activeSelf()) result->gameObject()->SetActive(true);
    }
    if (StarManager* stars = starManager.get()) stars->InitStar(0, 0);
    if (result) result->Open();

    SaveData* save = SaveData::instance.get();
    if (save && RecordedMode()) ++save->data.stageGameOverTotal;  // written by the next save
    // A forced game over sends no result log.
    if (!forcing) {
        Score* s = score.get();
        SendStageResultLog("5", 0, restTouchValue, s ? s->currentValue : 0);
    }
    // One chance in 100, only when no moves were left over and only under normal progress.
    if (restTouchValue <= 0 && !StageData::NotUpdateFlag && engine::Random::Range(0, 100) == 0) gameOverItemGet = true;
    if (!StageData::endlessEventFlag) {
        StageSelectManager::ReadyWindowStartOpen = true;
        // Makes UpdateRecord skip the skill bonus at the end of the count-up that InitRecord
        // starts. An endless event gets neither the flag nor the count-up here.
        gameOver = true;
        InitRecord();
    }
    SetResultEndButton(false);
    if (result)
        if (Window* w = result->window.get())
            w->openFinish = [self = engine::Ref<StageModeManager>(this)] {
                if (StageModeManager* stage = self.get()) stage->ShowAd();
            };
}

void StageModeManager::Retry() {
    // retryFlag is shared with RetrySameStage, so of repeated or mixed presses only the first
    // loads a scene.
    if (retryFlag) return;
    retryFlag = true;
    // A clear of the normal or difficult mode, and anything on the event map, lead on to the next
    // stage's motion or back to the ready window; an endless run or a lost stage elsewhere sets
    // nothing more (the game-over result already asked for the ready window).
    const bool eventMap = StageData::oldMapEventFlag;
    if (eventMap || (!StageData::endlessEventFlag && !gameOver)) {
        // A first clear is consumed here, so the motion to the next stage is asked for once; a
        // stage cleared before reopens the ready window instead.
        if (firstClearFlag) {
            firstClearFlag = false;
            StageMapManager::SetNextStageMotion();
        } else {
            StageSelectManager::ReadyWindowStartOpen = true;
        }
    }
    Analytics::SendEvent("Stage", "Click", "Stage_StageSelect");
    LoadScene("StageSelect000");
}

void StageModeManager::RetrySameStage() {
    if (retryFlag) return;
    // Without a life the buy window opens and retryFlag stays down, so the button still works
    // after a purchase.
    if (SaveData* save = SaveData::instance.get(); save && save->data.chancePoint <= 0) {
        if (BuyDiamondButton* buy = lifeBuyButton.get()) buy->OpenBuyWindow();
        return;
    }
    retryFlag = true;
    Analytics::SendEvent("Stage", "Click", "Stage_Stage");
    WorldManager::SetStageNumber(stageNo);  // undoes a clear's advance
    LoadScene("Stage");
    // Together with the line below, this drops the pending advance to the next stage, since the
    // same stage is being played again.
    StageMapManager::autoNextStageOpen = false;
    firstClearFlag = false;
}

void StageModeManager::StageBack() {
    // Leaving still honours a first clear by asking for the next stage's motion, but the ready
    // window is kept shut, unlike in Retry.
    if (firstClearFlag) {
        firstClearFlag = false;
        StageMapManager::SetNextStageMotion();
    }
    StageSelectManager::ReadyWindowStartOpen = false;
    LoadScene("StageSelect000");
}

void StageModeManager::StopFinishWindowClose() {
    // While a result is showing it keeps the board stopped, so closing a window must not release
    // it.
    if (!resultFlag) StopFinish();
}

void StageModeManager::BuySccessContinueTicket() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    // One ticket per purchase, added to the same stock that Continue draws on through
    // PayFromStock.
    ++save->data.continuePoint;
    (void)save->Save();
}

void StageModeManager::BuySuccessLifePoint() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    // Five lives go to the counter that RetrySameStage tests before it replays a stage.
    SaveData::Credit(save->data.chancePoint, 5);
    (void)save->Save();
}

// Buttons and tweens reach these methods by name. "GameOverAnimation" in particular must match the
// string in its own tween, or the second phase never runs.
void StageModeManager::RegisterGameOverMessages(engine::MessageTable& t) {
    t.Add("Stalemate", &StageModeManager::Stalemate);
    t.Add("CheckGameOver", &StageModeManager::CheckGameOver);
    t.Add("Continue", &StageModeManager::Continue);
    t.Add("OpenGameOver", &StageModeManager::OpenGameOver);
    t.Add("GameOverAnimation", &StageModeManager::GameOverAnimation);
    t.Add("Retry", &StageModeManager::Retry);
    t.Add("RetrySameStage", &StageModeManager::RetrySameStage);
    t.Add("StageBack", &StageModeManager::StageBack);
    t.Add("StopFinishWindowClose", &StageModeManager::StopFinishWindowClose);
    t.Add("BuySccessContinueTicket", &StageModeManager::BuySccessContinueTicket);
    t.Add("BuySuccessLifePoint", &StageModeManager::BuySuccessLifePoint);
    t.Add("AllEnd", &StageModeManager::AllEnd);
    t.Add("ClearForcing", &StageModeManager::ClearForcing);
    t.Add("GameOverForcing", &StageModeManager::GameOverForcing);
}
