/*
 * Gives small scene components their behaviour: clicks and switches arrive by message name, while
 * colliders, linked sizes and animations are kept up from frame hooks. The followers compare their
 * widget with the values last applied, or with the target's present size, and write only on a
 * difference. The two sprite animations gather frame time and move on by at most one step per
 * frame. Scene references may be unset, and the work that needs them is then skipped.
 */
#include "foundation/ui/WidgetAddOns.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/message/message.h"

namespace Brivo {

void WidgetButton::OnClick() {
    if (clickAction) clickAction();
    if (clickActionInt) clickActionInt(intValue);
    if (clickActionString) clickActionString(stringValue);
    if (clickCallMethod.target) clickCallMethod.Call();
}

void WidgetButton::Tint(engine::Color c) {
    if (background) background->SetColor(c);
    if (label) label->SetColor(c);
}

// Only the collider is switched off. OnClick has no check of its own, so a direct call or an
// "OnClick" message still runs the actions.
void WidgetButton::Off() {
    if (targetCollider) targetCollider->SetEnabled(false);
    Tint(engine::Color(0.5f, 0.5f, 0.5f, 1));
}

void WidgetButton::On() {
    if (targetCollider) targetCollider->SetEnabled(true);
    Tint(engine::Color::white());
}

void WidgetButton::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &WidgetButton::OnClick);
    t.Add("Off", &WidgetButton::Off);
    t.Add("On", &WidgetButton::On);
}

void WidgetToggleSprite::OnClick() {
    if (!target || on.empty() || off.empty()) return;
    const std::string& shown = target->spriteName();
    // The else matters: once the sprite has been set to `off`, a separate second test could see
    // the new name and swap it straight back.
    if (shown == on)
        target->SetSpriteName(off);
    else if (shown == off)
        target->SetSpriteName(on);
}

void WidgetLabelCollider::OnFrame() {
    if (targetLabel && (targetLabel->text() != oldText || targetLabel->pivot() != oldPivot)) Set();
}

void WidgetLabelCollider::Set() {
    if (!targetLabel || !targetCollider) return;
    oldText = targetLabel->text();
    oldPivot = targetLabel->pivot();
    engine::Vector2 printed = targetLabel->printedSize();
    float depth = targetCollider->size.z;
    targetCollider->size = engine::Vector3(printed.x, printed.y, depth);
    // The pivot counts row by row, three to a row, and the centre moves from the pivot towards the
    // text. For a printed size of 100 by 40, pivot 0 gives (50, -20); pivot 5 is column 2, row 1
    // and gives (-50, 0).
    int p = static_cast<int>(oldPivot);
    int column = p % 3, row = p / 3;  // 0 left / top, 1 middle, 2 right / bottom
    float x = column == 0 ? 0.5f * printed.x : column == 2 ? -0.5f * printed.x : 0;
    float y = row == 0 ? -0.5f * printed.y : row == 2 ? 0.5f * printed.y : 0;
    targetCollider->center = engine::Vector3(x, y, depth);
}

void WidgetLabelLocalization::Set(CountryCode c) {
    country = c;
    if (!label) return;
    label->SetText(c == CountryCode::US ? us : jp);
}

void WidgetSpriteCollider::Set() {
    if (!sprite || !collider) return;
    engine::Vector2 drawn = WidgetUtility::DrawingSize(sprite.get());
    // Exact float comparison works here because the size was stored from the same products.
    // Comparing the collider's own size also catches a change made to it elsewhere.
    bool same = !first && sprite->pivot() == oldPivot && rate == oldRate && collider->size.x == drawn.x * rate.x &&
                collider->size.y == drawn.y * rate.y;
    if (!same) {
        engine::ui::Vector4 d = sprite->drawingDimensions();
        // The centre is the midpoint of the drawn edges, so edges at -50 and 150 give 50. The rate
        // scales the size about that point and does not move it.
        collider->center = engine::Vector3((d.x + d.z) / 2, (d.y + d.w) / 2, 0);
        collider->size = engine::Vector3(rate.x * drawn.x, rate.y * drawn.y, collider->size.z);
    }
    oldRate = rate;
    oldPivot = sprite->pivot();
    first = false;
}

void WidgetSpriteLinkScale::OnLateFrame() {
    if (editor || !origin || !target) return;
    originSize = WidgetUtility::DrawingSize(origin.get());
    targetSize = WidgetUtility::DrawingSize(target.get());
    // The rates are divisors in the next test. With rate 2, an origin 100 wide and a target 200
    // wide agree, and nothing is set.
    if (rate.x == 0 || rate.y == 0) return;
    if (originSize.x == targetSize.x / rate.x && originSize.y == targetSize.y / rate.y) return;
    lastOrigin.Set(originSize.x, originSize.y);
    lastTarget.Set(rate.x * originSize.x, rate.y * originSize.y);
    target->SetDimensions(lastTarget.x, lastTarget.y);
}

void WidgetRenderFront::OnFrame() {
    if (!_renderer) return;
    engine::media::Material* m = _renderer->sharedMaterial.get();
    // Checked each frame, so a material put on the renderer later gets the queue too.
    if (m && m->renderQueue != RenderQueue) m->renderQueue = RenderQueue;
}

void WidgetSpriteAnimation::OnFirstFrame() {
    int found = ChangeAnimation(initAnimation);
    // An ordered sequence goes on from the initial pattern. An unknown name counts as 0 here but
    // selects nothing, and OnFrame idles while `current` is -1.
    orderCount = found < 0 ? 0 : found;
}

int WidgetSpriteAnimation::ChangeAnimation(const std::string& name) {
    for (size_t i = 0; i < patternList.size(); ++i) {
        if (patternList[i].patternName != name) continue;
        ChangeAnimation(static_cast<int>(i));
        return static_cast<int>(i);
    }
    return -1;
}

// An index out of range leaves the running pattern as it is. Neither `play` nor `orderCount`
// changes: after a finished sequence Play is needed as well, and an ordered one continues from its
// own count, not from this index.
void WidgetSpriteAnimation::ChangeAnimation(int index) {
    if (index < 0 || index >= static_cast<int>(patternList.size())) return;
    counter = 0;
    timer = 0;
    current = index;
    if (sprite) sprite->SetSpriteName(patternList[index].spriteName + "1");
}

// Starts part of the way into the current frame's time, so that equal animations fall out of step.
// Call it after ChangeAnimation, which sets the timer back to 0.
void WidgetSpriteAnimation::SetRandomAnimationSpeed() {
    if (current < 0) return;
    timer = engine::Random::Range(0.0f, patternList[current].animationSpeed);
}

void WidgetSpriteAnimation::ShowFrame() {
    if (sprite && current >= 0) sprite->SetSpriteName(patternList[current].spriteName + std::to_string(counter + 1));
}

void WidgetSpriteAnimation::EndSequence(const Pattern& p) {
    // Cleared before the callback, so a `finish` that calls Play keeps the animation running. The
    // counter arrives one past the end: with 4 frames it is 4, goes back to 3, and the name ending
    // in 4 is shown.
    play = false;
    counter = p.animationCount - 1;
    ShowFrame();
    if (finish) finish();
    if (finishSceneObject && !finishSendMessage.empty())
        engine::SendMessage(finishSceneObject.get(), finishSendMessage);
}

void WidgetSpriteAnimation::OnFrame() {
    if (!play || pause || stop || current < 0) return;
    timer += engine::Time::deltaTime();
    const Pattern& p = patternList[current];
    if (timer < p.animationSpeed) return;
    // Time beyond the frame's length is dropped: at a speed of 0.1, a 0.25 second frame still
    // advances one picture.
    timer = 0;
    ++counter;
    if (counter < p.animationCount) {
        ShowFrame();
        return;
    }
    // A looping pattern is tested before `order`, so it never hands over to the next one by
    // itself.
    if (p.roop) {
        counter = 0;
        ShowFrame();
        return;
    }
    if (!order) {
        EndSequence(p);
        return;
    }
    auto sendFinished = [&p] {
        if (p.finishSceneObject && !p.finishSendMessage.empty())
            engine::SendMessage(p.finishSceneObject.get(), p.finishSendMessage);
    };
    // With three patterns the count goes 0, 1, 2; then 3 < 3 fails and the component's own `roop`
    // decides. If that is off, EndSequence sends the component's finish message instead of the
    // pattern's.
    if (orderCount + 1 < static_cast<int>(patternList.size())) {
        ++orderCount;
        sendFinished();
        ChangeAnimation(orderCount);
    } else if (roop) {
        orderCount = 0;
        sendFinished();
        ChangeAnimation(0);
    } else {
        EndSequence(p);
    }
}

void WidgetSpriteSimpleAnimation::Start() {
    currentIndex = statusList.empty() ? -1 : 0;
    Reset();
}

void WidgetSpriteSimpleAnimation::Reset() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(statusList.size()) || !sprite) return;
    Status& s = statusList[currentIndex];
    // The elapsed time is kept in the entry itself, so it must be cleared each time the entry is
    // shown, or a second round would skip through at once.
    s._time = 0;
    std::string shown = sprite->spriteName();
    sprite->SetSpriteName(shown);  // the kit refreshes the same name
    sprite->SetSpriteName(s.spriteName);
    if (makePixelPerfect) sprite->MakePixelPerfect();
}

void WidgetSpriteSimpleAnimation::OnFrame() {
    if (!play || !sprite || currentIndex < 0 || currentIndex >= static_cast<int>(statusList.size())) return;
    Status& s = statusList[currentIndex];
    s._time += engine::Time::deltaTime();
    if (s._time < s.time) return;
    int next = currentIndex + 1;
    if (next >= static_cast<int>(statusList.size())) {
        if (!roop) {
            play = false;  // stays on the last
            return;
        }
        next = 0;
    }
    currentIndex = next;
    Reset();
}

engine::Vector2 WidgetUtility::DrawingSize(const engine::ui::Widget* widget) {
    if (!widget) return {0, 0};
    // The edges come as left, bottom, right, top: (-50, -20, 50, 20) gives (100, 40).
    engine::ui::Vector4 d = widget->drawingDimensions();
    return {d.z - d.x, d.w - d.y};
}

}  // namespace Brivo

void WidgetEvent::RegisterMessages(engine::MessageTable& t) {
    t.Add("ActiveSwitch", &WidgetEvent::ActiveSwitch);
    t.Add("ActiveTrue", &WidgetEvent::ActiveTrue);
    t.Add("ActiveFalse", &WidgetEvent::ActiveFalse);
    t.Add("TweenPlayForward", &WidgetEvent::TweenPlayForward);
    t.Add("TweenPlayReverse", &WidgetEvent::TweenPlayReverse);
}

void LabelEraseNewLine::OnFrame() {
    if (!label) return;
    const std::string& text = label->text();
    if (text.find('\n') == std::string::npos) return;
    // Built apart from the label, because `text` refers to the label's own string until SetText is
    // called.
    std::string out;
    for (char c : text)
        if (c != '\n') out += c;
    label->SetText(out);
}

void UIInputCheckIllegal::CheckIllegal() {
    auto* field = engine::ui::InputField::current();
    if (!field) return;
    std::string text = field->value();
    CheckIllegalReflect(text);
    // Set only when something was removed. If setting the value raises the change event again, the
    // second pass finds nothing to filter and ends there.
    if (text != field->value()) field->SetValue(text);
}

// Edits the caller's string in place and also returns a copy: "a&b_c" becomes "abc" in both.
std::string UIInputCheckIllegal::CheckIllegalReflect(std::string& text) {
    if (text.empty()) return "";
    std::string out;
    for (char c : text) {
        bool illegal = false;
        for (char bad : IllegalList) illegal = illegal || c == bad;
        if (!illegal) out += c;
    }
    text = out;
    return text;
}
