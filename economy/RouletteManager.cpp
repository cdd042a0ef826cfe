// The roulette: building the wheel, the draw, the spin and its slowing down, the prize and the
// re-spin offer.
#include "economy/RouletteManager.h"

#include <algorithm>
#include <cmath>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/Show.h"
#include "pets/CatManager.h"
#include "services/ads/AdmobManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Cat = BuyDiamondWindow::Category;
using engine::tween::Ease;

constexpr float kPi = 3.14159265358979f;
// The speed below which a slowing wheel counts as stopped; the float steps of the slowing down
// do not add up to exactly zero.
constexpr float kStopped = 1e-4f;

// A missing board reads as angle 0, so the spin arithmetic still runs without one.
float BoardZ(engine::GameObject* board) { return board ? board->transform().localEulerAngles().z : 0.0f; }

// Replaces z alone, so the tilt that the 3D view puts on the other axes survives the spin.
void SetBoardZ(engine::GameObject* board, float z) {
    if (!board) return;
    engine::Vector3 e = board->transform().localEulerAngles();
    e.z = z;
    board->transform().SetLocalEulerAngles(e);
}

}  // namespace

// ---- Lifecycle ----

void RouletteManager::OnFirstFrame() {
    if (engine::ui::Label* tweet = tweetButton.get()) {
        const std::string link = engine::Application::config(StoreLinkConfigKey);
        const std::string tail = "\n\nAndroid\n" + link + "\n\n#pawmoor_game";
        tweet->SetText((MainManager::Japanese(false) ? "ぽちタウンをいっしょにあそびませんか？"
                                                     : "Do not you play with paw moor?") +
                       tail);
    }
    // With pets off the cat's object is hidden.
    if (!MainManager::PetsOn()) Show(catIconSprite.get() ? catIconSprite->gameObject() : nullptr, false);
}

// Called on each frame, so a change of language shows without any further call.
void RouletteManager::SetTexts() {
    const bool japanese = MainManager::Japanese(false);
    if (engine::ui::Label* label = baloonLabel.get()) label->SetText(japanese ? "タップ！" : "Tap!");
    if (engine::ui::Label* label = rouletteButtonLabel.get()) label->SetText(japanese ? "1日1回！" : "Once a day");
    if (MessageWindow* window = loginWindow.get())
        window->SetText(japanese ? "Facebookにログインして\nルーレットに挑戦しよう！"
                                 : "Please login to Facebook.\nYou can challenge roulette.");
}

void RouletteManager::OnFrame() {
    // An empty wheel never becomes ready: nothing to draw, nothing to grant.
    const bool ready = !RouletteFlag && rouletteOkFlag && !categoryList.empty();
    // Balloon and start collider follow the same condition that CatStart checks, so what the
    // player sees as tappable is what actually spins.
    Show(baloon.get(), ready);
    if (engine::input::BoxCollider* collider = startButtonCollider.get()) collider->SetEnabled(ready);
    Show(rouletteButtonObject.get(), RouletteBonusFlag);
    SetTexts();
    if (!RouletteFlag) return;

    engine::GameObject* wheel = board.get();
    // rotSpeed is in degrees per frame, not per second, so the frame rate changes how long a spin
    // takes but not where it ends. rotTotal adds up the same steps without wrapping at 360, which
    // lets it be compared with a distance of more than one turn.
    SetBoardZ(wheel, BoardZ(wheel) - rotSpeed);
    rotTotal += rotSpeed;

    float a = ToRoundDown(BoardZ(wheel), 1);
    // An angle of 0 is read as 360, which makes d 0 instead of 1, so an unturned wheel points at
    // the first slot and not the last.
    if (a == 0) a = 360;
    // The share of the wheel under the finger, from 0 to 1, on the scale of UpperBound. At 324
    // degrees d is 0.1, which with four equal slots lies in slot 0, whose share runs from 0 to
    // 0.25.
    const float d = 1 - a / 360;
    const int before = targetNo;
    // The normal size comes from the template rather than from the slot itself, otherwise the
    // enlargement would multiply from frame to frame.
    const engine::Vector3 baseScale = targetBase && targetBase->itemObject
                                          ? targetBase->itemObject->transform().localScale
                                          : engine::Vector3(1, 1, 1);
    float lower = 0;
    for (std::size_t i = 0; i < categoryList.size(); ++i) {
        const float upper = UpperBound(i, lower);
        RouletteTarget* slot = i < targetList.size() ? targetList[i].get() : nullptr;
        engine::GameObject* item = slot ? slot->itemObject.get() : nullptr;
        // Both ends are inclusive, so on a shared border both slots grow and the later one becomes
        // the target. No value between 0 and 1 falls between two slots.
        if (lower <= d && d <= upper) {
            if (item) item->transform().localScale = baseScale * 1.5f;
            targetNo = static_cast<int>(i);
        } else if (item) {
            item->transform().localScale = baseScale;
        }
        lower = upper;
    }

    // The wheel runs at full speed until it has covered rotPrizeZ degrees, then loses the same
    // amount of speed on each frame.
    if (rotTotal >= rotPrizeZ) {
        if (!minusStart) {
            minusStart = true;
            // Frames step past rotPrizeZ by a varying amount, and this one-time turn evens that
            // out. With speed 20, a goal of 610 and 620 covered, the overshoot is 10 and the wheel
            // turns 10 more, ending at 630; with exactly 610 covered it turns 20 more, again to
            // 630. Slowing down therefore always starts from the same place for a given draw.
            // minusStart keeps it from running twice.
            SetBoardZ(wheel, BoardZ(wheel) - (rotSpeed - (rotTotal - rotPrizeZ)));
        }
        rotSpeed += minusSpeed;
    }

    // The cat drops from running to walking once, when the speed is down to a third of the
    // starting speed, about 6.7 of 20.
    if (rotSpeed <= kStopped) {
        Stop(a);
    } else if (catRunning && rotSpeed <= rotSpeedBuff / 3) {
        catRunning = false;
        if (CatManager* cat = catIconSprite.get()) {
            cat->ChangeMotion(CatManager::MotionType::Walk);
            cat->SetDirection(1);
        }
    }
    // The finger flicks when the slot under it changes, and also on the first slot found, since a
    // spin starts with targetNo at -1.
    if (targetNo != before) TickFinger();
}

// Ends the spin and settles the prize. Clearing rouletteOkFlag means the wheel cannot be spun
// again until CreateTarget has let it fall in once more. The board is set to the rounded angle
// from which the target was read, so the picture and the prize agree.
void RouletteManager::Stop(float angle) {
    RouletteFlag = false;
    rouletteOkFlag = false;
    catRunning = false;
    SetBoardZ(board.get(), angle);
    if (CatManager* cat = catIconSprite.get()) cat->ChangeMotion(CatManager::MotionType::Sleep);
    if (targetNo < 0 || targetNo >= static_cast<int>(categoryList.size())) {
        granted = true;  // the wheel stopped on no slot: nothing to give
        return;
    }
    const Category& prize = categoryList[static_cast<std::size_t>(targetNo)];
    // The first wheel's prize can be traded for a second spin, so here it is only shown: granted
    // stays false until the player either takes it through EnterItem or watches the video. A prize
    // from a wheel with another r_id is given at once, which is why the re-spin offers no further
    // one.
    if (prize.r_id == 1 && DiamondShop::RouletteTwitterFlag) {
        BuyDiamondWindow::SetSpriteName(getItemSpritefirst.get(), static_cast<int>(prize.category), prize.itemId);
        if (engine::ui::Label* label = getItemNumLabelfirst.get()) label->SetText("x" + std::to_string(prize.itemNum));
        respinOffer = true;
        if (MessageWindow* offer = getItemWindowfirst.get()) {
            offer->SetText(MainManager::Japanese(false) ? "動画を見ると\nひきなおすことができるよ!"
                                                        : "After you watch Video,\nIt is possible to re-play!");
            offer->Open();
        }
        return;
    }
    EnterItem();
}

// ---- Controls ----

void RouletteManager::ShowPanel() {
    if (engine::GameObject* panel = activeFalseObject.get()) {
        // A closing animation may still be shrinking the panel. It is stopped and the scale
        // restored, otherwise the panel would come back flattened.
        engine::tween::Stop(panel, engine::tween::Kind::Scale);
        panel->transform().localScale = {1, 1, 1};
        panel->SetActive(true);
    }
    Show(fillterPanelObject.get(), true);
    // The wheel starts upright, and CatStart adds the angle it finds here to the distance of the
    // spin.
    SetBoardZ(board.get(), 0);
}

void RouletteManager::TouchStart() {
    // An open offer blocks this too, because a new wheel would replace the one whose prize is
    // still undecided.
    if (RouletteFlag || respinOffer) return;
    ShowPanel();
    CreateTarget(1);
}

void RouletteManager::CatStart() {
    // Only a ready wheel at rest spins; a second tap while it turns or after it stopped does not.
    if (RouletteFlag || !rouletteOkFlag || categoryList.empty()) return;
    if (CatManager* cat = catIconSprite.get()) {
        cat->ChangeMotion(CatManager::MotionType::Run);
        cat->SetDirection(1);
        catRunning = true;
    }
    // The speed must be set before rouletteFlag(true), which derives the slowing step from it.
    rotSpeed = 20;
    rouletteFlag(true);
    RouletteBonusFlag = false;
    // Reopens EnterItem for this spin; it was closed when the previous prize was settled.
    granted = false;
    targetNo = -1;

    const float r = engine::Random::value() * 100;
    randomPercentage = r;
    // The draw happens before the wheel moves, by weight even when the slots are drawn equally
    // wide. It sets how far the wheel turns; what is given is targetNo, read from the wheel at
    // rest.
    prizeNo = DrawSlot(categoryList, r);
    const float u = engine::Random::value();
    const float t =
        prizeNo < 0 ? r : TargetPoint(static_cast<int>(categoryList.size()), prizeNo, DispPercentageEqualFlag, r, u);
    // One percent of the wheel is 3.6 degrees. For t = 25 and a board at 0 this gives 90 + 230 =
    // 320 degrees at full speed. The stopping point also depends on the starting speed and on
    // rotFrame, so changing any of these moves the slot that the same draw ends on.
    rotPrizeZ = t * 3.6f + BoardZ(board.get()) + 230;
    rotTotal = 0;
    minusStart = false;
}

void RouletteManager::WatchVideo() {
    if (!respinOffer) return;
    // The reference is checked again on the main thread, since the scene may be gone by the time
    // the ad has been watched.
    engine::Ref<RouletteManager> self = this;
    // The ad SDK answers on its own thread.
    AdmobManager::ShowAdReward([self] {
        engine::MainThread::Post([self] {
            if (RouletteManager* m = self.get()) m->TwitterSuccsess();
        });
    });
}

void RouletteManager::TwitterSuccsess() {
    // A repeated or late reward builds nothing more.
    if (!respinOffer) return;
    // Cleared first, as this flag is what turns a second reward away.
    respinOffer = false;
    granted = true;  // the daily prize was exchanged for the re-spin
    ShowPanel();
    // Without this CreateTarget would keep the slots of the first wheel and merely let them fall
    // again.
    createFlag = false;
    if (MessageWindow* offer = getItemWindowfirst.get()) offer->Close();
    CreateTarget(2);
}

bool RouletteManager::ReloadsScene(int category) const {
    // The second test is a range over the enum, so it depends on the order there: a category
    // placed between Cat and Hurdle reloads the scene as well.
    return category == static_cast<int>(Cat::StageUnlock) || category == static_cast<int>(Cat::DifficultStageUnlock) ||
           (category >= static_cast<int>(Cat::Cat) && category <= static_cast<int>(Cat::Hurdle));
}

void RouletteManager::EnterItem() {
    // Reached from Stop or from a button message. The granted flag is set before anything is
    // given, so a second tap gives nothing, and a tap during the spin is refused.
    if (granted || RouletteFlag) return;
    if (targetNo < 0 || targetNo >= static_cast<int>(categoryList.size())) return;
    granted = true;
    respinOffer = false;
    if (MessageWindow* offer = getItemWindowfirst.get(); offer && offer->openFlag()) offer->Close();
    const Category prize = categoryList[static_cast<std::size_t>(targetNo)];
    const int category = static_cast<int>(prize.category);
    BuyDiamondWindow::SetSpriteName(getItemSprite.get(), category, prize.itemId);
    if (engine::ui::Label* label = getItemNumLabel.get()) label->SetText("x" + std::to_string(prize.itemNum));
    if (MessageWindow* window = getItemWindow.get()) window->Open();

    SaveData* save = SaveData::instance.get();
    if (!save) return;
    // Every prize is stored at once, whatever the panel does next; its report leaves after the commit.
    SaveScope scope(save);
    // The report carries the total before and after the prize: a total of 12 after a prize of 5
    // goes out as 7 and 12.
    const int total = BuyDiamondWindow::GetItem(category, prize.itemId, prize.itemNum, 0, false);
    BuyDiamondWindow::SendUserItemsData(category, static_cast<int>(BuyDiamondWindow::ItemId::Roulette), prize.itemId,
                                        prize.itemNum, total - prize.itemNum, total, prize.id,
                                        static_cast<int>(prize.percentage), save->data.diamondPoint);
    // On a failed commit the function returns before a reload is noted, so closing the panel
    // leaves the scene running.
    if (!scope.Commit()) {
        engine::Log::Error("RouletteManager: the prize was not stored");
        return;
    }
    // Only noted here; the reload waits for EndFinish, so the player can see the prize window
    // first.
    if (ReloadsScene(category)) reloadCategory = category;
}

void RouletteManager::EndAnime() {
    // Repeated taps during the half-second animation would otherwise finish the panel more than
    // once.
    if (ending) return;
    ending = true;
    engine::GameObject* panel = activeFalseObject.get();
    if (!panel) {
        EndFinish();
        return;
    }
    engine::Ref<RouletteManager> self = this;
    // Only the height shrinks to zero; ShowPanel puts the scale back when the panel is next
    // opened.
    engine::tween::ScaleTo(panel, {.y = 0.0f, .time = 0.5f, .ease = Ease::InBack, .onCompleteCallback = [self] {
                                       if (RouletteManager* m = self.get()) m->EndFinish();
                                   }});
}

void RouletteManager::EndFinish() {
    ending = false;
    Show(activeFalseObject.get(), false);
    Show(fillterPanelObject.get(), false);
    if (MessageWindow* window = getItemWindow.get(); window && window->openFlag()) window->Close();
    if (reloadCategory < 0) return;
    // Cleared before loading, so one prize causes one reload. Loading the active scene by its own
    // name starts it afresh with the new item in place.
    reloadCategory = -1;
    if (SceneManager2* loader = SceneManager2::instance())
        if (engine::Scene* active = engine::SceneManager::GetActiveScene()) loader->Load(active->name);
}

void RouletteManager::Change3D() {
    board3DFlag = !board3DFlag;
    // The cat is moved through its parent, the same object that falls in with the wheel.
    engine::GameObject* catParent = catIconSprite ? catIconSprite->gameObject()->parent() : nullptr;
    if (board3DFlag) {
        // This sets the whole rotation, the spin angle included.
        if (board) board->transform().SetEulerAngles(board3DRot);
        if (finger) finger->transform().localPosition = finger3DPos;
        if (baloon) baloon->transform().localPosition = baloon3DPos;
        if (catParent) catParent->transform().localPosition = cat3DPos;
    } else {
        if (board) board->transform().SetEulerAngles({0, 0, 0});
        if (finger) finger->transform().localPosition = finger2DPos;
        if (baloon) baloon->transform().localPosition = baloon2DPos;
        if (catParent) catParent->transform().localPosition = cat2DPos;
    }
}

// ---- The wheel ----

float RouletteManager::UpperBound(std::size_t i, float lower) const {
    if (i + 1 >= categoryList.size()) return 1;
    const float width =
        DispPercentageEqualFlag ? 1.0f / static_cast<float>(categoryList.size()) : categoryList[i].percentage / 100;
    return lower + width;
}

// Builds the slots once, then lets them fall in on each call. While createFlag is set, r_id has no
// effect and the existing slots are reused.
void RouletteManager::CreateTarget(int r_id) {
    RouletteTarget* base = targetBase.get();
    if (!createFlag) {
        createFlag = true;
        Show(base ? base->gameObject() : nullptr, true);
        fallCount = 0;
        // The finger's resting angle is recorded here, and the flicks are measured from it.
        fingerRotZ = finger ? finger->transform().localEulerAngles().z : 0;
        for (auto& slot : targetList)
            if (slot) engine::Destroy(slot->gameObject());
        targetList.clear();

        // Without a server list the categories already present are kept.
        if (!roulette_list.empty()) {
            categoryList.clear();
            for (const RouletteList& row : roulette_list) {
                // The share of a slot left off goes to the last one: if the middle of 50, 20 and
                // 30 is dropped, the two remaining slots get 50 percent each.
                if (row.r_id != r_id) continue;
                // A slot the wheel cannot give is left off rather than drawn and lost.
                if (row.weight < 0 || row.e_vol < 0 || !BuyDiamondWindow::Grantable(row.e_cat)) {
                    engine::Log::Warning("RouletteManager: slot " + std::to_string(row.id) + " left off (category " +
                                         std::to_string(row.e_cat) + ", weight " + std::to_string(row.weight) +
                                         ", count " + std::to_string(row.e_vol) + ")");
                    continue;
                }
                categoryList.push_back({row.id, row.r_id, static_cast<Cat>(row.e_cat), row.e_id, row.e_vol,
                                        static_cast<float>(row.weight)});
            }
        }

        if (base) {
            engine::GameObject* original = base->gameObject();
            const int baseDepth = base->frameSprite ? base->frameSprite->depth() : 0;
            float lower = 0;
            for (std::size_t i = 0; i < categoryList.size(); ++i) {
                const Category& slot = categoryList[i];
                const float upper = UpperBound(i, lower);
                engine::GameObject* copy = engine::Instantiate(original, original->parent());
                copy->name = "Target" + std::to_string(i);
                copy->transform().localPosition = original->transform().localPosition;
                copy->transform().localScale = original->transform().localScale;
                copy->transform().SetLocalRotation(original->transform().localRotation());
                auto* target = copy->GetComponent<RouletteTarget>();
                BuyDiamondWindow::SetSpriteName(target->itemSprite.get(), static_cast<int>(slot.category), slot.itemId);
                if (engine::ui::Sprite* sector = target->frameSprite.get()) {
                    // Sectors are filled from the start of the wheel up to their own upper bound
                    // and stacked with the earlier ones on top. With bounds 0.25 and 0.5 the
                    // second is filled to a half, and the first hides its first quarter. The
                    // descending depth is what makes each share visible.
                    sector->SetDepth(baseDepth - static_cast<int>(i + 1));
                    sector->SetFillAmount(upper);
                    if (i % 2 == 1) sector->SetColor(engine::Color(1, 0.843f, 0.5f, 1));
                }
                if (engine::ui::Label* count = target->itemNum.get())
                    count->SetText("x" + std::to_string(slot.itemNum));
                if (engine::GameObject* item = target->itemObject.get()) {
                    // The item sits in the middle of its sector, in radians and counted from the
                    // top of the wheel. Bounds 0 and 0.25 give 45 + 90 = 135 degrees, up and to
                    // the left.
                    const float theta = ((lower + upper) / 2 * 360 + 90) * kPi / 180;
                    item->transform().localPosition = {distance * std::cos(theta), distance * std::sin(theta), 0};
                    item->SetActive(true);
                }
                copy->SetActive(true);
                targetList.emplace_back(target);
                lower = upper;
            }
            Show(original, false);
        }
    }

    // Let everything fall in.
    rouletteOkFlag = false;
    const engine::Vector3 baseScale =
        base && base->itemObject ? base->itemObject->transform().localScale : engine::Vector3(1, 1, 1);
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        RouletteTarget* target = targetList[i].get();
        if (!target) continue;
        // The first slot waits one step and each later one a step more, after the board, finger
        // and cat, which start at once.
        const float delay = static_cast<float>(i + 1) * FallDelay;
        if (target->itemSprite) FallTween(target->itemSprite->gameObject(), delay, Ease::OutBounce);
        if (target->itemNum) FallTween(target->itemNum->gameObject(), delay, Ease::OutBounce);
        // Undoes the enlargement left on the winning slot by the last spin.
        if (target->itemObject) target->itemObject->transform().localScale = baseScale;
    }
    FallTween(board.get(), 0, Ease::OutBack);
    FallTween(finger.get(), 0, Ease::OutBack);
    if (CatManager* cat = catIconSprite.get()) {
        FallTween(cat->gameObject()->parent(), 0, Ease::OutBack);
        cat->ChangeMotion(CatManager::MotionType::Sleep);
    }
}

void RouletteManager::FallTween(engine::GameObject* target, float delay, Ease ease) {
    if (!target) return;
    // A fall already under way keeps its resting height.
    if (engine::tween::Count(target, engine::tween::Kind::Move) > 0) return;
    // Counted only once the fall is certain to start, because each counted fall must be matched by
    // one FallTweenEnd; an unmatched one would keep the wheel from becoming ready.
    ++fallCount;
    engine::Vector3& at = target->transform().localPosition;
    // The resting height has to be read before the object is lifted to the top.
    const float restY = at.y;
    at.y = FallTop;
    engine::Ref<RouletteManager> self = this;
    engine::tween::MoveTo(
        target,
        {.y = restY, .time = FallTime, .delay = delay, .ease = ease, .isLocal = true, .onCompleteCallback = [self] {
             if (RouletteManager* m = self.get()) m->FallTweenEnd();
         }});
}

void RouletteManager::FallTweenEnd() {
    // The last fall to end makes the wheel ready. Eight slots with icon and count, plus board,
    // finger and cat, make 19 falls.
    if (--fallCount <= 0) {
        fallCount = 0;
        rouletteOkFlag = !categoryList.empty();
    }
}

void RouletteManager::TickFinger() {
    engine::GameObject* pointer = finger.get();
    if (!pointer) return;
    // Speeds below 1 count as 1, which avoids dividing by almost nothing as the wheel stops. A
    // faster wheel gives a smaller and shorter flick, but not below moveMin and timeMin. The goal
    // is measured from the resting angle, so quick successive flicks do not add up.
    const float v = std::max(rotSpeed, 1.0f);
    engine::Ref<RouletteManager> self = this;
    engine::tween::RotateTo(pointer, {.z = fingerRotZ + std::max(fingerMove / v, moveMin),
                                      .time = std::max(fingerTime / v, timeMin),
                                      .ease = Ease::OutBack,
                                      .isLocal = true,
                                      .onCompleteCallback = [self] {
                                          if (RouletteManager* m = self.get()) m->ReturnFinger();
                                      }});
}

// The second half of a flick, started when the first ends, at the speed the wheel has by then.
void RouletteManager::ReturnFinger() {
    engine::GameObject* pointer = finger.get();
    if (!pointer) return;
    const float v = std::max(rotSpeed, 1.0f);
    engine::tween::RotateTo(
        pointer, {.z = fingerRotZ, .time = std::max(fingerTime / v, timeMin), .ease = Ease::OutBack, .isLocal = true});
}

// ---- Numbers ----

float RouletteManager::GetEqualPercentage(float defaultValue) const {
    // With equal display the value is shared out: 100 over 8 slots gives 12.5. An empty wheel
    // returns the value unchanged, which avoids a division by zero.
    if (DispPercentageEqualFlag && !categoryList.empty()) return defaultValue / static_cast<float>(categoryList.size());
    return defaultValue;
}

// Cuts towards zero instead of rounding: 123.47 with one digit gives 123.4.
float RouletteManager::ToRoundDown(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(static_cast<double>(value) * scale) / scale);
}

// Starting a spin fixes the slowing step so that the speed reaches zero after rotFrame steps, and
// remembers the starting speed for the cat's change of pace. Clearing the flag leaves both values
// alone.
void RouletteManager::rouletteFlag(bool value) {
    RouletteFlag = value;
    if (value) {
        rotSpeedBuff = rotSpeed;
        minusSpeed = -rotSpeed / rotFrame;
    }
}

// Adds up the weights until r falls below the sum: with 30, 30 and 40, r = 45 gives slot 1, and r
// = 30 does too, as a bound belongs to the next slot. The last bound is 100, so weights that add
// up to less favour the last slot. An empty wheel, or r of 100 or more, gives -1.
int RouletteManager::DrawSlot(const std::vector<Category>& slots, float r) {
    float bound = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        bound = i + 1 == slots.size() ? 100.0f : bound + slots[i].percentage;
        if (r < bound) return static_cast<int>(i);
    }
    return -1;
}

float RouletteManager::TargetPoint(int slotCount, int slot, bool equal, float r, float u) {
    // When widths follow the weights, r already lies inside the drawn slot and is used as it is.
    if (!equal || slotCount <= 0) return r;
    const float width = 100.0f / static_cast<float>(slotCount);
    // On an equal wheel r would point at the wrong slot, so a point inside the drawn one is made
    // from u: four slots, slot 2 and u = 0.5 give 50 + 12.5 = 62.5.
    return width * static_cast<float>(slot) + width * u;
}

// These strings are the names by which messages reach the methods, so renaming one means changing
// its senders too.
void RouletteManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("TouchStart", &RouletteManager::TouchStart);
    t.Add("CatStart", &RouletteManager::CatStart);
    t.Add("WatchVideo", &RouletteManager::WatchVideo);
    t.Add("EnterItem", &RouletteManager::EnterItem);
    t.Add("EndAnime", &RouletteManager::EndAnime);
    t.Add("Change3D", &RouletteManager::Change3D);
}
