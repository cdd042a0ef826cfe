/*
 * Shows a pooled copy of an enemy's picture bursting where its block stood. Create finds or makes
 * an idle copy, dresses it from the block and activates it; OnActivate then resets the counters
 * and starts the tweens, and OnFrame moves and fades the copy until it deactivates itself, which
 * makes it free for reuse. The picture and its scale must be set before activation, because
 * OnActivate computes the tween's goal from them.
 */
#include "stage/EnemyExplosion.h"

#include <algorithm>

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "puzzle/Block.h"

void EnemyExplosion::Create(Block* block) {
    if (!block) return;
    if (!original) {
        std::vector<EnemyExplosion*> all = engine::FindObjectsOfTypeAll<EnemyExplosion>();
        if (!all.empty()) original = all.front();
    }
    EnemyExplosion* templ = original.get();
    if (!templ) {
        engine::Log::Error("EnemyExplosion: no template loaded, no effect shown");
        return;
    }
    EnemyExplosion* effect = nullptr;
    for (const engine::Ref<EnemyExplosion>& entry : effectList) {
        EnemyExplosion* e = entry.get();
        if (!e) {
            // One dead handle empties the whole pool and a new copy is made below. The loop must
            // stop right here, since clearing the list invalidates its iterators.
            effectList.clear();
            effect = nullptr;
            break;
        }
        if (!e->gameObject()->activeSelf()) {
            effect = e;
            break;
        }
    }
    if (!effect) {
        effect = engine::Instantiate(templ);
        effectList.emplace_back(effect);
    }

    engine::Transform& t = effect->transform();
    t.SetParent(block->transform().parent(), false);
    t.localScale = templ->transform().localScale;
    t.SetPosition(block->transform().position());
    // Applied after SetPosition, which would overwrite the offset.
    t.localPosition.z -= 10;

    if (engine::ui::Sprite* s = effect->sprite.get()) {
        if (engine::ui::Sprite* picture = block->sprite.get()) {
            s->SetSpriteName(picture->spriteName());
            // Also undoes the growth left by the copy's last run: a scale of 1.5 grows to 3 with a
            // goalScale of 2, and without this reset the next run would start at 3 and grow to 6.
            s->transform().localScale = picture->transform().localScale;
        }
    }
    if (engine::media::ParticleSystem* p = effect->particle.get())
        if (engine::media::ParticleSystem* source = block->particle.get()) p->material = source->material;

    effect->gameObject()->SetActive(true);
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::EnemyExplosion, true);
}

void EnemyExplosion::OnActivate() {
    alpha = 5;
    timer = 0;
    engine::ui::Sprite* s = sprite.get();
    if (!s) return;
    s->transform().localPosition = {};
    s->transform().SetLocalEulerAngles({});
    const engine::Vector3 scale = s->transform().localScale;
    engine::tween::ScaleTo(s->gameObject(), {.x = scale.x * goalScale.x,
                                             .y = scale.y * goalScale.y,
                                             .z = scale.z,
                                             .time = 0.3f,
                                             .ease = engine::tween::Ease::OutBounce});
    engine::tween::RotateTo(s->gameObject(), {.z = static_cast<float>(engine::Random::Range(-180, 180)),
                                              .time = 0.3f,
                                              .ease = engine::tween::Ease::OutBack,
                                              .isLocal = true});
}

void EnemyExplosion::OnFrame() {
    // Alpha falls from 5 by 1 a second, so it reaches 1 after four seconds, 0 after five and -10
    // after about fifteen; only then does the copy become free for Create.
    if (alpha <= -10) gameObject()->SetActive(false);
    const float dt = engine::Time::deltaTime();
    timer += dt;
    alpha -= dt * alphaMoveSpeed;
    engine::ui::Sprite* s = sprite.get();
    if (!s) return;
    s->transform().localPosition = engine::Vector3(0, 800 * positionYCurve.Evaluate(timer), 0);
    engine::Color c = s->color();
    c.a = alpha;
    s->SetColor(c);
}

// Takes the copy's own entry out, so that Create does not meet a dead handle and drop the other
// copies with it.
void EnemyExplosion::OnRemoved() {
    std::erase_if(effectList, [this](const engine::Ref<EnemyExplosion>& e) { return e.get() == this; });
}
