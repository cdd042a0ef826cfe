/*
 * Builds three sets of three copies (stars, new stars, frames) from templates and reveals them
 * over time. InitStar must come first: it clears the old copies, places the new ones and prepares
 * their tweens through StarBase. UpdateStar then shows the earned stars one at a time from a
 * timer, and StartNewStarTween shows the copies that were flagged as new.
 */
#include "stage/StarManager.h"

#include <algorithm>
#include <string>

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace {
void PlaySound(MainManager::SoundType type) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(type);
}
}  // namespace

// Position and rotation come from the members pos and rot, so the caller sets both before each
// call. The copy joins the original's parent, and the original must not be null.
engine::GameObject* StarManager::CopyAt(const engine::GameObject* original, const std::string& name) const {
    const engine::Transform& from = original->transform();
    engine::Transform* parent = from.parent();
    engine::GameObject* copy = engine::Instantiate(original, parent ? parent->gameObject() : nullptr);
    copy->name = name;
    copy->transform().localScale = from.localScale;
    copy->transform().localPosition = pos;
    copy->transform().SetLocalEulerAngles(rot);
    return copy;
}

// A second result in one scene would otherwise stack its copies on the first one's.
void StarManager::RemoveCopies() {
    for (auto& s : starList)
        if (s) engine::Destroy(s->gameObject());
    for (auto& s : newStarList)
        if (s) engine::Destroy(s->gameObject());
    for (auto& f : starLFrameist)
        if (f) engine::Destroy(f->gameObject());
    // The lists must be emptied as well as their objects destroyed: later code reads index 0 as
    // the left star, and new copies would otherwise be appended from index 3 on.
    starList.clear();
    newStarList.clear();
    starLFrameist.clear();
    newStarFlag = false;
}

void StarManager::InitStar(int starTotal_, int prevStarTotal_) {
    RemoveCopies();
    starTotal = starTotal_;
    prevStarTotal = prevStarTotal_;
    starCount = 0;
    starDiray = 1.0f;
    starTimer = 0;
    StarBase* starTemplate = starBase.get();
    StarBase* newTemplate = newStarBase.get();
    engine::ui::Sprite* frameTemplate = starFrameBase.get();
    if (starTemplate) starTemplate->gameObject()->SetActive(false);
    if (engine::GameObject* frames = starFrame.get()) frames->SetActive(false);

    // New stars and frames take their places from the star template too, so the three sets line
    // up.
    engine::Vector3 p, e;
    if (starTemplate) {
        p = starTemplate->transform().localPosition;
        e = starTemplate->transform().localEulerAngles();
    }
    for (int i = 0; i < 3; ++i) {
        // Left, centre, right: the side stars mirror each other, the centre one sits upright at 0, 0.
        const float n = static_cast<float>(1 - i);
        // With a template at x -100 turned by 15 degrees, n runs 1, 0, -1 and gives x -100, 0, 100
        // and angles 15, 0, -15.
        pos = {p.x * n, i == 1 ? 0.0f : p.y, p.z};
        rot = {e.x, e.y, e.z * n};
        const std::string number = std::to_string(i + 1);
        if (starTemplate)
            starList.emplace_back(CopyAt(starTemplate->gameObject(), "Star_" + number)->GetComponent<StarBase>());
        if (newTemplate)
            newStarList.emplace_back(CopyAt(newTemplate->gameObject(), "NewStar_" + number)->GetComponent<StarBase>());
        if (frameTemplate)
            starLFrameist.emplace_back(
                CopyAt(frameTemplate->gameObject(), "StarFrame_" + number)->GetComponent<engine::ui::Sprite>());
    }
    // Hidden after the loop, so the copies are made before the template is switched off here.
    if (frameTemplate) frameTemplate->gameObject()->SetActive(false);
    SetStarParticle();
}

void StarManager::SetStarParticle() {
    for (size_t i = 0; i < starList.size(); ++i) {
        StarBase* s = starList[i].get();
        if (!s) continue;
        // A total of 2 marks index 1. A total of 0 marks none, so no star carries the completion
        // message.
        if (static_cast<int>(i) + 1 == starTotal) s->last = true;
        s->SetParticle(i == 1);
    }
    for (size_t i = 0; i < newStarList.size(); ++i) {
        StarBase* s = newStarList[i].get();
        if (!s) continue;
        const int index = static_cast<int>(i);
        if (index + 1 == starTotal) s->last = true;
        // With a total of 3 and a previous total of 1, indexes 1 and 2 are new. When the total has
        // not risen none passes, and newStarFlag keeps the false that RemoveCopies gave it.
        if (index < starTotal && index + 1 > prevStarTotal) {
            s->newStar = true;
            if (engine::ui::Sprite* sprite = s->star.get()) sprite->SetColor(engine::Color(0, 1, 1, 1));
            newStarFlag = true;
        }
        // Copies that are not new get a flight as well, but StartNewStarTween does not activate
        // them.
        s->SetNewStartParticle();
    }
    SetStarWakuTween();
}

void StarManager::SetStarWakuTween() {
    engine::tween::ScaleTo(starFrame.get(),
                           {.x = 1, .y = 1, .time = 0.5f, .ease = engine::tween::Ease::OutBounce, .isLocal = true});
}

void StarManager::UpdateStar() {
    const float dt = engine::Time::deltaTime();
    // More stars than copies (a damaged total) shows the copies there are.
    const int shown = std::min(starTotal, static_cast<int>(starList.size()));
    // Shows at most one star per call. The timer restarts from 0 after each, so with a delay of 1
    // the stars appear a little over one second apart.
    if (starCount < shown) {
        starTimer += dt;
        if (starTimer > starDiray) {
            if (StarBase* s = starList[static_cast<size_t>(starCount)].get()) s->gameObject()->SetActive(true);
            // Sound and count advance even if the star object is gone, so one lost copy cannot
            // hold up the stars after it.
            PlaySound(MainManager::SoundType::Star);
            starTimer = 0;
            ++starCount;
        }
    }
    if (engine::GameObject* frames = starFrame.get(); frames && !frames->activeSelf()) {
        wakuTimer += dt;
        if (wakuTimer > starDiray) frames->SetActive(true);
    }
}

void StarManager::StartNewStarTween() {
    for (auto& s : newStarList)
        if (s && s->newStar) s->gameObject()->SetActive(true);
    // Plays whether or not a star was activated; newStarFlag tells a caller beforehand if there
    // are any.
    PlaySound(MainManager::SoundType::GetExp);
}
