/*
 * Runs the breeding pair's window from the question to the puppy's naming. Open resets what an
 * earlier birth changed, stores both parents' rows and shows the window; from then on OnFrame
 * picks the state to draw. StartBabyAnimation sets bornBabyAnimation, which turns the per-frame
 * drawing over to the birth, and starts a chain in which each tween names the next step as its
 * completion message: heart pulses, the growing puppy, the finish button. BornBaby begins the last
 * stretch, moving the puppy and then opening its name input. Missing scene objects are skipped, so
 * the chain still reaches its end.
 */
#include "pets/CouplingCheckWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/time.h"
#include "engine/message/message.h"
#include "engine/tween/tween.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "pets/PetWidgets.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

namespace {
using engine::Vector3;
using M = CatManager::MotionType;

using pets::Show;
using pets::Text;

// Called every frame for several labels, so the text is compared first and an unchanged label is
// left alone.
void SetText(engine::ui::Label* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

// A figure of the window takes a dog's breed, identity and size.
void ShowDog(CatManager* figure, int catNo, int identityNo, float scale) {
    if (!figure) return;
    figure->iconFlag = true;
    figure->ChangeAtlas(catNo, identityNo);
    figure->SetScale(scale);
}

// A missing icon or a missing label gives an empty name, which then clears the label it is written
// to.
std::string NameOf(const CatIcon* icon) {
    const engine::ui::Label* label = icon ? icon->nameLabel.get() : nullptr;
    return label ? label->text() : "";
}
}  // namespace

// The tweens below find their next step by these strings, so a renamed method needs its string
// changed both here and in the onComplete that uses it.
void CouplingCheckWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("HeartScaleTween", &CouplingCheckWindow::HeartScaleTween);
    t.Add("BabyScaleTween", &CouplingCheckWindow::BabyScaleTween);
    t.Add("SetFinishButton", &CouplingCheckWindow::SetFinishButton);
    t.Add("BornBaby", &CouplingCheckWindow::BornBaby);
    t.Add("OpenBabyCatNameInput", &CouplingCheckWindow::OpenBabyCatNameInput);
}

std::string CouplingCheckWindow::FormatRestTime(float seconds) {
    // NaN, infinity and negative times become 0, because converting a non-finite float to an
    // integer is undefined. Fractions are cut off, not rounded.
    const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    // For example 3725.9 seconds is cut to 3725, giving 1 hour, 62 % 60 = 2 minutes and 5 seconds:
    // "01:02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 60, (whole / 60) % 60, whole % 60);
    return text;
}

// Remembers the pair's position and the heart's scale and alpha as the scene sets them. Open puts
// these values back, so they have to be read before anything moves or scales the objects.
void CouplingCheckWindow::OnFirstFrame() {
    if (const engine::GameObject* pair = catObject.get()) defaultPos = pair->transform().localPosition;
    if (const engine::GameObject* heart = heartObject.get()) defaultScaleHeartObject = heart->transform().localScale;
    if (const engine::ui::Sprite* heart = heartSprite.get()) defaultAlpha = heart->alpha();
    if (BuyDiamondButton* shortening = buyShortButton.get())
        shortening->itemType = BuyDiamondButton::ItemType::CouplingShortening;
}

// ---- Opening ----

void CouplingCheckWindow::Open(int catNoLeft, int identityNoLeft, float scaleLeft, int catNoRight, int identityNoRight,
                               float scaleRight, bool selectFlag) {
    MessageWindow* w = window.get();
    // Emptied before the window is shown, so entries left from an earlier opening do not carry
    // over to this one.
    if (w) w->closeFinishMethodList.clear();
    // The question places the pair where the scene had it; the breeding state centres it at the
    // parent's origin.
    if (engine::GameObject* pair = catObject.get())
        pair->transform().localPosition = selectFlag ? defaultPos : Vector3(0, 0, 0);
    Show(textObject.get(), selectFlag);
    Show(parameterObject.get(), !selectFlag);
    // From here to the particle, everything a birth enlarges, recolours or reveals goes back to
    // its starting look; otherwise the next opening would show the heart still blown up and the
    // last puppy still there.
    if (engine::GameObject* heart = heartObject.get()) heart->transform().localScale = defaultScaleHeartObject;
    if (engine::ui::Sprite* heart = heartSprite.get()) heart->SetAlpha(defaultAlpha);
    // Opaque black makes the puppy a silhouette. The zero red value is also where the fade in
    // UpdateOpen starts counting.
    if (CatManager* baby = babyIconSprite.get())
        if (engine::ui::Sprite* picture = baby->catSprite.get()) picture->SetColor(engine::Color(0, 0, 0, 1));
    Show(babyCatObject.get(), false);
    Show(afterLeftCatObject.get(), false);
    Show(afterRightCatObject.get(), false);
    Show(finishButtonObject.get(), false);
    Show(bornLabel.get(), false);
    Show(flutteringParticle.get(), false);
    ShowDog(iconLeftSprite.get(), catNoLeft, identityNoLeft, scaleLeft);
    ShowDog(iconRightSprite.get(), catNoRight, identityNoRight, scaleRight);
    const SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    // Without storage, or without a matching row, the optional stays empty and UpdateStatus leaves
    // that name label untouched.
    catLeftData = orm ? orm->GetDataItemOne(ORMAccess::CategoryType::Cat, catNoLeft, identityNoLeft) : std::nullopt;
    catRightData = orm ? orm->GetDataItemOne(ORMAccess::CategoryType::Cat, catNoRight, identityNoRight) : std::nullopt;
    InitText();
    UpdateStatus();
    if (w) w->Open();
}

void CouplingCheckWindow::UpdateStatus() {
    if (catLeftData) SetText(catLeftNameLabel.get(), catLeftData->name);
    if (catRightData) SetText(catRightNameLabel.get(), catRightData->name);
}

void CouplingCheckWindow::InitText() { SetText(titleLabel.get(), Text("本当にミックスしますか？", "Are you sure?")); }

// ---- Every frame ----

void CouplingCheckWindow::OnFrame() {
    CatSelectWindow* list = catSelectWindow.get();
    const bool pair = list && list->CheckCoupling();
    const SaveData* save = SaveData::instance.get();
    // A missing save counts as ended, so the countdown code after this can rely on a save being
    // there.
    const bool ended = !save || save->couplingCatList.empty();
    UpdateIndicator(pair, ended);
    if (MessageWindow* w = window.get(); w && w->GetWindowActiveInHierarchy()) UpdateOpen(ended);
}

void CouplingCheckWindow::UpdateIndicator(bool pair, bool ended) {
    Show(babyFooterObject.get(), pair);
    Show(babyIconSpriteFooter.get(), ended);
    const SaveData* save = SaveData::instance.get();
    // The time is written only while a pair is breeding; in other cases the label is emptied, so
    // no old time stays on the room screen.
    SetText(restTimeLabelFooter.get(), !ended && pair && save ? FormatRestTime(save->CalcCouplingRestTime()) : "");
}

// Draws one of three states, tested in this order: birth, ended, still breeding. The birth has to
// come first, since an empty breeding list would otherwise bring back the "Complete!" text that
// StartBabyAnimation has just cleared.
void CouplingCheckWindow::UpdateOpen(bool ended) {
    const SaveData* save = SaveData::instance.get();
    if (bornBabyAnimation) {
        Show(buyShortObject.get(), false);
        Show(nextObject.get(), false);
        if (CatManager* baby = babyIconSprite.get())
            if (engine::ui::Sprite* picture = baby->catSprite.get()) {
                // Red serves as the fade's progress: it gains the frame's seconds and is copied to
                // green, blue and alpha. From 0 the puppy takes one second to reach full colour,
                // for example 50 frames of 0.02 s, and is then held at 1.
                const float v = std::min(picture->color().r + engine::Time::deltaTime(), 1.0f);
                picture->SetColor(engine::Color(v, v, v, v));
            }
        // The names are separate objects, so each takes the x of its walking parent every frame.
        // Their height stays as it is, and a hidden side is skipped.
        const auto follow = [](engine::GameObject* side, engine::ui::Label* label) {
            if (!side || !label || !side->activeSelf()) return;
            label->transform().localPosition.x = side->transform().localPosition.x;
        };
        follow(afterLeftCatObject.get(), afterLeftNameLabel.get());
        follow(afterRightCatObject.get(), afterRightNameLabel.get());
        return;
    }
    if (ended) {
        // The way onward appears only once the save also reports couplingFinish; an empty list
        // alone is not enough.
        Show(nextObject.get(), save && save->couplingFinish);
        if (engine::ui::Sprite* gauge = gaugeSprite.get()) gauge->SetFillAmount(1);
        SetText(restTimeLabel.get(), Text("ミックス完了！", "Complete!"));
        Show(buyShortObject.get(), false);
        return;
    }
    const float rest = save ? save->CalcCouplingRestTime() : 0.0f;
    Show(nextObject.get(), false);
    if (engine::ui::Sprite* gauge = gaugeSprite.get()) {
        gauge->gameObject()->SetActive(true);
        // The gauge fills as time runs out: with a quarter of CouplingTime left it stands at 1 -
        // 0.25 = 0.75.
        gauge->SetFillAmount(1 - rest / static_cast<float>(SaveData::CouplingTime));
    }
    SetText(restTimeLabel.get(), FormatRestTime(rest));
    Show(buyShortObject.get(), true);
    SetText(buyShortTitleLabel.get(), Text("時間短縮", "Time\ncrunch"));
    // The price the purchase takes: the catalogue's.
    SetText(buyShortButtonLabel.get(), "x" + std::to_string(BuyDiamondButton::GetPrice(
                                                 static_cast<int>(BuyDiamondButton::ItemType::CouplingShortening))));
}

// ---- The birth ----

void CouplingCheckWindow::StartBabyAnimation(int catNo, int identityNo, float scale, CatIcon* parentLeftIcon,
                                             CatIcon* parentRightIcon, bool newCat) {
    // From the next frame UpdateOpen draws the birth and hides the shortening purchase and the
    // next button.
    bornBabyAnimation = true;
    babyCatNo = catNo;
    babyIdentityNo = identityNo;
    ShowDog(babyIconSprite.get(), catNo, identityNo, scale);
    if (engine::GameObject* heart = heartObject.get()) {
        // The breathing is switched off and its base scale restored, because the pulses multiply
        // whatever scale the heart has. Left running, it would write to the same scale as the
        // tweens and they would start from a random point of a breath.
        BreathMove* breath = heartBreathMove.get();
        if (breath) {
            heart->transform().localScale = breath->sclDef;
            breath->SetEnabled(false);
        }
    }
    Show(fillterObject.get(), true);
    // Has to be refilled before the first pulse; at 0 HeartScaleTween goes straight to the puppy.
    heartScaleNum = HeartScaleNum;
    SetText(bornLabel.get(), newCat ? Text("新種が生まれました！", "New cat was born!")
                                    : Text("こどもが生まれました！", "Infant was born!"));
    SetText(restTimeLabel.get(), "");
    // The sign is the side each parent is shifted to: -1 towards negative x, 1 towards positive x.
    SideWalk(afterLeftSprite.get(), afterLeftCatObject.get(), parentLeftIcon, -1);
    SideWalk(afterRightSprite.get(), afterRightCatObject.get(), parentRightIcon, 1);
    SetText(afterLeftNameLabel.get(), NameOf(parentLeftIcon));
    SetText(afterRightNameLabel.get(), NameOf(parentRightIcon));
    HeartScaleTween();
}

// Copies the parent's look onto the figure, shifts its object outwards and sets it walking with
// its original place as the target. If the figure, its object or the parent's icon is missing,
// nothing changes and the side stays hidden as Open left it.
void CouplingCheckWindow::SideWalk(CatManager* figure, engine::GameObject* side, CatIcon* parent, float direction) {
    const CatManager* from = parent ? parent->catManager.get() : nullptr;
    if (!figure || !side || !from) return;
    // ShowDog turns iconFlag on, so it has to run before the flag is cleared below.
    ShowDog(figure, from->catNo, from->identityNo, from->Scale);
    // A walking figure, not an icon (an icon only turns its frames), and free of the room's box.
    figure->iconFlag = false;
    figure->nonWall = true;
    // A copy, taken before the shift: with direction -1 a side at x = -100 starts at -290, while
    // place still holds -100.
    const Vector3 place = side->transform().localPosition;
    side->transform().localPosition.x = place.x + direction * distanceAfterCatX;
    std::vector<CatManager::Motion>& motions = figure->CatMotion();
    const auto at = [](M m) { return static_cast<std::size_t>(m); };
    // The walk lasts AfterWalkTime and leads to None, and None leads to itself, so the parent
    // stays put instead of moving on to another motion. The size check keeps the None index inside
    // the list.
    if (motions.size() > at(M::None)) {
        motions[at(M::TouchWalk)].motionTime = AfterWalkTime;
        motions[at(M::TouchWalk)].nextMotionType = M::None;
        motions[at(M::None)].nextMotionType = M::None;
    }
    figure->moveIconFlag = true;
    figure->SetTouchVelocity(place, false);
    side->SetActive(true);
}

// One pulse per call, repeated through its own completion message. The counter goes 3, 2, 1, 0
// while the scale doubles each time, so a heart at 1 grows to 2, 4 and 8 in 0.6 seconds; the
// fourth call passes on to the puppy. Without a heart the pulses are skipped.
void CouplingCheckWindow::HeartScaleTween() {
    engine::GameObject* heart = heartObject.get();
    if (heartScaleNum > 0 && heart) {
        --heartScaleNum;
        // The counter is already lowered, so this matches at 1, the second pulse, when the heart
        // turns fully opaque.
        if (heartScaleNum == HeartScaleNum - 2)
            if (engine::ui::Sprite* sprite = heartSprite.get()) sprite->SetAlpha(1);
        engine::tween::ScaleTo(heart, {.x = heart->transform().localScale.x * MultipleScale,
                                       .y = heart->transform().localScale.y * MultipleScale,
                                       .time = HeartScaleTime,
                                       .ease = engine::tween::Ease::OutBack,
                                       .onComplete = "HeartScaleTween",
                                       .onCompleteTarget = gameObject()});
        return;
    }
    BabyScaleTween();
}

void CouplingCheckWindow::BabyScaleTween() {
    engine::GameObject* baby = babyCatObject.get();
    // With nothing to grow, the finish button is still shown, or the player would have no way on.
    if (!baby) {
        SetFinishButton();
        return;
    }
    // The scene's scale is read before it is set to zero, as it is the size the tween grows back
    // to.
    const Vector3 own = baby->transform().localScale;
    baby->SetActive(true);
    // The newborn appears under fluttering petals, which stay until it leaves for its name.
    Show(flutteringParticle.get(), true);
    baby->transform().localScale = Vector3(0, 0, own.z);
    engine::tween::ScaleTo(baby, {.x = own.x,
                                  .y = own.y,
                                  .time = BabyScaleTime,
                                  .ease = engine::tween::Ease::OutBounce,
                                  .onComplete = "SetFinishButton",
                                  .onCompleteTarget = gameObject()});
}

// Ends the automatic part of the birth; the chain goes on only when BornBaby is called.
void CouplingCheckWindow::SetFinishButton() {
    Show(finishButtonObject.get(), true);
    Show(bornLabel.get(), true);
}

void CouplingCheckWindow::BornBaby() {
    // Hidden before the move starts, so it cannot be pressed again while the puppy is on its way.
    Show(finishButtonObject.get(), false);
    Show(flutteringParticle.get(), false);
    CatManager* baby = babyIconSprite.get();
    if (!baby) {
        OpenBabyCatNameInput();
        return;
    }
    // BornMoveY is a local height to arrive at, not a distance to add.
    engine::tween::MoveTo(baby->gameObject(), {.y = BornMoveY,
                                               .time = BornMoveTime,
                                               .ease = engine::tween::Ease::OutBack,
                                               .isLocal = true,
                                               .onComplete = "OpenBabyCatNameInput",
                                               .onCompleteTarget = gameObject()});
}

// A completion message brings no arguments, so breed and identity come from the fields
// StartBabyAnimation filled.
void CouplingCheckWindow::OpenBabyCatNameInput() {
    if (NameInputWindow* name = babyCatNameInputWindow.get()) name->OpenCatName("", babyCatNo, babyIdentityNo);
}
