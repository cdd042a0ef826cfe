/*
 * Shows the lives of the save record as a row of icons copied from one template and plays two
 * animations on them. PlayAnimation sends a copy of the last shown heart to a target, and tween
 * callbacks then carry it through PlayParticle to FlightEnd, which messages the waiting object.
 * Bought lives start from a static request that OnFrame consumes; HeartAnimeNum counts those still
 * falling so that the header can hold them back from its number.
 */
#include "app/Heart.h"

#include <algorithm>

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "engine/tween/tween.h"
#include "foundation/core/String.h"
#include "foundation/ui/Show.h"
#include "storage/SaveData.h"

namespace {

// A missing save counts as no lives, so the row is simply empty.
int ChancePoint() {
    const SaveData* save = SaveData::instance.get();
    return save ? save->data.chancePoint : 0;
}

// A copy with the template's parent, scale, rotation and local position.
engine::GameObject* CopyInPlace(engine::GameObject* source, const std::string& name) {
    engine::GameObject* copy = engine::Instantiate(source, source->parent());
    copy->name = name;
    copy->transform().localPosition = source->transform().localPosition;
    copy->transform().localScale = source->transform().localScale;
    copy->transform().SetLocalRotation(source->transform().localRotation());
    return copy;
}

void PlayHeatSound() {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::HeatSound);
}

}  // namespace

// Requests made outside the two scenes are dropped, not kept for later. Clearing the request works
// everywhere.
void Heart::BuyHeartAnimeFlag(bool value) {
    if (value && !app::ActiveSceneIs("Cage") && !app::ActiveSceneIs("StageSelect000")) return;
    buyHeartAnimeFlag = value;
}

void Heart::OnFirstFrame() {
    const int chance = ChancePoint();
    // Both templates are needed, otherwise heartList stays empty and the later methods have no
    // icon to work on. heartFrameTemp ends up holding the last frame copied.
    if (heartBase && heartFrame) {
        for (int n = 1; n <= IconTotal; ++n) {
            const std::string number = std::to_string(n);
            engine::GameObject* icon = CopyInPlace(heartBase->gameObject(), "heart_" + number);
            heartFrameTemp =
                CopyInPlace(heartFrame->gameObject(), "heart_frame_" + number)->GetComponent<engine::ui::Sprite>();
            heartList.push_back(icon->GetComponent<engine::ui::Sprite>());
            if (chance < n) icon->SetActive(false);
        }
    }
    // The templates are hidden once the copies exist, but heartBase is still used by BuyHeartAnime
    // for its position and height.
    Show(heartBase.get(), false);
    Show(heartFrame.get(), false);
    // The counter is static and would otherwise carry hearts from an earlier scene, whose landings
    // can no longer lower it.
    HeartAnimeNum = 0;
    for (auto& icon : buyHeartList) Show(icon.get(), false);
}

void Heart::OnFrame() {
    const int chance = ChancePoint();
    engine::ui::Sprite* freeHeart = heartFree.get();
    for (int i = 1; i <= static_cast<int>(heartList.size()); ++i) {
        engine::ui::Sprite* icon = heartList[static_cast<size_t>(i - 1)].get();
        if (!icon) continue;
        // With 3 lives, icons 1 to 3 are active, and the free heart takes the x of each in turn,
        // ending on the third. Above five lives the whole row is shown.
        const bool shown = chance >= i;
        icon->gameObject()->SetActive(shown);
        if (shown && freeHeart) freeHeart->transform().localPosition.x = icon->transform().localPosition.x;
    }
    // A free play shows the first icon even at zero lives.
    if (free) {
        if (!heartList.empty()) Show(heartList[0].get(), true);
        Show(freeHeart, true);
    } else {
        Show(freeHeart, false);
    }
    if (buyHeartAnimeFlag) {
        // Cleared before playing, so one request gives one animation.
        buyHeartAnimeFlag = false;
        BuyHeartAnime();
    }
}

// The target and function name are kept for FlightEnd, which runs only after the flight and the
// start of the burst.
void Heart::PlayAnimation(engine::GameObject* target, const std::string& func, engine::GameObject* fall, bool isFree) {
    targetObject = target;
    targetFunc = func;
    fallTarget = fall;
    free = isFree;
    if (engine::GameObject* filter = animeFilter.get(); filter && !filter->activeSelf()) filter->SetActive(true);
    if (heartList.empty()) return;

    const int chance = ChancePoint();
    // Picks the last visible heart: 3 lives give index 2, 7 lives are capped at index 4, and zero
    // lives fall back to the first icon.
    const int index = chance <= 0 ? 0 : std::min(chance - 1, static_cast<int>(heartList.size()) - 1);
    engine::ui::Sprite* icon = heartList[static_cast<size_t>(index)].get();
    if (!icon) return;
    engine::GameObject* copy = CopyInPlace(
        icon->gameObject(), Brightvale::Basic::String::Append({"heart_", std::to_string(index + 1), "_copy"}));
    copy->SetActive(true);
    moveHeart = copy->GetComponent<engine::ui::Sprite>();
    if (moveHeart) moveHeart->SetDepth(30);
    // A free play costs no heart, so the icon stays visible and only the copy changes its sprite.
    // Otherwise the icon is made transparent; switching it off would be undone by OnFrame, which
    // sets its active state on every frame.
    if (free) {
        if (moveHeart) moveHeart->SetSpriteName("life_0");
    } else {
        icon->SetAlpha(0);
    }

    if (engine::media::ParticleSystem* trail = heartLoopParticle.get()) {
        const engine::Vector3 at = copy->transform().localPosition;
        trail->transform().SetParent(&copy->transform(), false);
        trail->transform().localPosition = {at.x, at.y, -500};
        trail->Play();
    }

    // World positions are used because the goal may have another parent. Without a goal the copy
    // grows on the spot.
    const engine::Vector3 goal = fall ? fall->transform().position() : copy->transform().position();
    engine::tween::MoveTo(copy, {.x = goal.x,
                                 .y = goal.y,
                                 .time = 1.25f,
                                 .ease = engine::tween::Ease::InOutCubic,
                                 .onCompleteCallback = [self = engine::Ref<Heart>(this)] {
                                     if (self) self->PlayParticle();
                                 }});
    const engine::Vector3 scale = copy->transform().localScale * 3.0f;
    engine::tween::ScaleTo(
        copy, {.x = scale.x, .y = scale.y, .z = scale.z, .time = 1.25f, .ease = engine::tween::Ease::InCubic});
}

// Runs when the flight ends or on a "PlayParticle" message; without a flying heart it does
// nothing.
void Heart::PlayParticle() {
    engine::ui::Sprite* flying = moveHeart.get();
    if (!flying) return;
    engine::GameObject* copy = flying->gameObject();
    if (engine::media::ParticleSystem* burst = heartParticle.get()) {
        const engine::Vector3 at = copy->transform().localPosition;
        // The burst is attached to the copy's parent, not to the copy, so it doesn't spin and
        // shrink along with it.
        burst->transform().SetParent(copy->transform().parent(), false);
        burst->transform().localPosition = {at.x, at.y, -500};
        burst->Play();
    }
    PlayHeatSound();
    // The short spin, not the longer shrink, triggers FlightEnd, so the target is told 0.3 seconds
    // after arrival while the heart is still shrinking.
    engine::tween::RotateTo(
        copy, {.z = 720, .time = 0.3f, .isLocal = true, .onCompleteCallback = [self = engine::Ref<Heart>(this)] {
                   if (self) self->FlightEnd();
               }});
    engine::tween::ScaleTo(copy, {.x = 0, .y = 0, .z = 0, .time = 1.5f});
}

// Nothing is sent if the target has gone or no function was named.
void Heart::FlightEnd() {
    if (engine::GameObject* target = targetObject.get(); target && !targetFunc.empty())
        engine::SendMessage(target, targetFunc);
}

// The number of hearts comes from the shop row for LifeUp; without that row none drop.
void Heart::BuyHeartAnime() {
    const BuyDiamondButton::Item* life = BuyDiamondButton::Row(static_cast<int>(BuyDiamondButton::ItemType::LifeUp));
    const int amount = life ? life->addNum : 0;
    engine::ui::Sprite* base = heartBase.get();
    // Only the icons that really drop count, so the header's number catches up with the record.
    int dropping = 0;
    // Stops at the shorter of amount and list: 5 bought lives with 3 icons drop 3 hearts. An empty
    // slot ends the loop.
    for (int j = 0; j < amount && j < static_cast<int>(buyHeartList.size()); ++j) {
        engine::ui::Sprite* icon = buyHeartList[static_cast<size_t>(j)].get();
        if (!icon) break;
        ++dropping;
        icon->gameObject()->SetActive(true);
        if (base) {
            const engine::Vector3 at = base->transform().localPosition;
            // Icons start stacked below the base: with a height of 40, the first begins 40 lower
            // and the second 80 lower.
            icon->transform().localPosition = {
                at.x, at.y - static_cast<float>(base->height()) * static_cast<float>(j + 1), at.z};
        }
        // Each heart starts 0.2 seconds after the one before, so they land at 0.5, 0.7 and 0.9
        // seconds.
        engine::tween::MoveTo(icon->gameObject(), {.y = 0,
                                                   .time = 0.5f,
                                                   .delay = 0.2f * static_cast<float>(j),
                                                   .ease = engine::tween::Ease::InCirc,
                                                   .isLocal = true,
                                                   .onCompleteCallback = [self = engine::Ref<Heart>(this)] {
                                                       if (self) self->BuyHeartLanded();
                                                   }});
    }
    HeartAnimeNum = dropping;
}

// Stopping the burst first restarts it for each heart, even if the last one is still playing.
void Heart::BuyHeartLanded() {
    PlayHeatSound();
    if (engine::media::ParticleSystem* burst = buyHeartParticle.get()) {
        burst->Stop(true);
        burst->Play();
    }
    // Held at zero because a negative count would make the header show more lives than the record
    // has.
    HeartAnimeNum = std::max(0, HeartAnimeNum - 1);
}

// "Free" only sets the flag, which the next PlayAnimation overwrites with its own argument.
void Heart::RegisterMessages(engine::MessageTable& t) {
    t.Add("Free", &Heart::Free);
    t.Add("PlayParticle", &Heart::PlayParticle);
}
