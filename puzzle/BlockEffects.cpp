// The pooled block effects: taking an object from a pool, placing it over a block, and each kind's
// animation and fade. A finished effect deactivates itself and is free again; none is destroyed.
#include <algorithm>
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/media/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "puzzle/DamageEffect.h"
#include "puzzle/FlowerEffect.h"
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"
#include "puzzle/TypeChangeEffect.h"

namespace {
using engine::GameObject;
using engine::Vector3;
namespace tween = engine::tween;
using Sound = MainManager::SoundType;

// The fade counter at which an effect frees itself.
constexpr float kFreeAt = -10.0f;

// What a walk does on a pool entry whose object is gone: the kinds whose objects may outlive
// their template start a fresh pool; the others only step over it.
enum class OnGone { EmptyPool, Skip };

// The first free object of the pool, or a new copy of `original` appended to it.
template <class E>
E* Take(std::vector<engine::Ref<E>>& pool, const E* original, OnGone onGone) {
    for (const engine::Ref<E>& entry : pool) {
        E* e = entry.get();
        if (!e) {
            if (onGone == OnGone::EmptyPool) {
                pool.clear();
                break;
            }
            continue;
        }
        if (!e->gameObject()->activeSelf()) return e;
    }
    if (!original) return nullptr;
    E* copy = engine::Instantiate(original, original->gameObject()->parent());
    if (!copy) return nullptr;
    copy->gameObject()->SetActive(false);
    pool.push_back(copy);
    return copy;
}

// A copy made by a template carries a copy of the template's list: the copy keeps no pool.
template <class E>
E* TakeFromTemplate(E* templ, OnGone onGone) {
    E* e = Take(templ->effectList, templ, onGone);
    if (e && e != templ) e->effectList.clear();
    return e;
}

// The first loaded object of the class, templates outside the scene included.
template <class E>
E* FirstLoaded() {
    std::vector<E*> all = engine::FindObjectsOfTypeAll<E>();
    return all.empty() ? nullptr : all.front();
}

// Parent, scale and place over `where` (world), `towardViewer` units nearer in local z.
void Place(GameObject* effect, GameObject* parent, Vector3 scale, Vector3 where, float towardViewer) {
    effect->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    effect->transform().localScale = scale;
    effect->transform().SetPosition(where);
    effect->transform().localPosition.z -= towardViewer;
}

GameObject* ObjectOf(const engine::Ref<engine::ui::Sprite>& s) { return s ? s.get()->gameObject() : nullptr; }

std::string SpriteNameOf(Block* block) {
    engine::ui::Sprite* s = block ? block->sprite.get() : nullptr;
    return s ? s->spriteName() : std::string();
}

void SetSpriteName(const engine::Ref<engine::ui::Sprite>& s, const std::string& name) {
    if (engine::ui::Sprite* sp = s.get()) sp->SetSpriteName(name);
}

void Play(Sound sound, bool unlessPlaying) {
    MainManager* main = MainManager::instance.get();
    if (!main) return;
    if (unlessPlaying)
        main->PlaySound(sound, true);
    else
        main->PlaySound(sound);
}

// Back to the centre, unturned; the scale only when asked.
void ResetSprite(GameObject* go, bool scaleToOne) {
    if (!go) return;
    tween::Stop(go);
    go->transform().localPosition = Vector3{0, 0, 0};
    go->transform().SetLocalEulerAngles({0, 0, 0});
    if (scaleToOne) go->transform().localScale = Vector3{1, 1, 1};
}

tween::Settings Local(float time, tween::Ease ease) {
    tween::Settings s;
    s.time = time;
    s.ease = ease;
    s.isLocal = true;
    return s;
}

// The counter's fall; the sprite shows it as its alpha (opaque above 1, clear below 0).
void Fade(float& alpha, float speed, const engine::Ref<engine::ui::Sprite>& sprite, bool writeColour) {
    alpha -= speed * engine::Time::deltaTime();
    if (!writeColour) return;
    if (engine::ui::Sprite* s = sprite.get()) s->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

// Frees an effect whose counter has run out; the caller's frame step still runs this frame.
void FreeWhenDone(engine::Behaviour* effect, float alpha) {
    if (alpha <= kFreeAt) effect->gameObject()->SetActive(false);
}

// The spin and fall of the rainbow, time bomb and flower effects.
void StartSpinFall(GameObject* sprite, Vector3 goal) {
    if (!sprite) return;
    ResetSprite(sprite, true);
    tween::Settings grow = Local(1.5f, tween::Ease::InCirc);
    grow.Values(goal);
    tween::ScaleTo(sprite, grow);
    tween::Settings fall = Local(1.0f, tween::Ease::InBack);
    fall.Values({0, -500, -1});
    tween::MoveTo(sprite, fall);
}

void Spin(GameObject* sprite) {
    if (!sprite) return;
    Vector3 e = sprite->transform().localEulerAngles();
    e.z += 720.0f * engine::Time::deltaTime();
    sprite->transform().SetLocalEulerAngles(e);
}

// The time bomb's and the flower's Create: at `where`, with `picture`'s image.
template <class E>
void CreateSpinFall(E* templ, Block* where, Block* picture) {
    if (!where) return;
    E* e = TakeFromTemplate(templ, OnGone::Skip);
    if (!e) return;
    Place(e->gameObject(), templ->gameObject()->parent(), templ->transform().localScale, where->transform().position(),
          10);
    SetSpriteName(e->sprite, SpriteNameOf(picture));
    e->gameObject()->SetActive(true);
    if (GameObject* s = ObjectOf(e->sprite)) s->SetActive(true);
    e->SetTWeen();
    Play(Sound::Damage, true);
}
}  // namespace

// ---- DamageEffect.

void DamageEffect::Create(Block* block) {
    if (!block) return;
    DamageEffect* e = TakeFromTemplate(this, OnGone::EmptyPool);
    if (!e) return;
    Place(e->gameObject(), gameObject()->parent(), transform().localScale, block->transform().position(), 10);
    SetSpriteName(e->sprite, SpriteNameOf(block));
    if (GameObject* own = ObjectOf(e->sprite))
        if (GameObject* shown = ObjectOf(block->sprite)) own->transform().localScale = shown->transform().localScale;
    e->gameObject()->SetActive(true);
    Play(Sound::Damage, true);
}

void DamageEffect::OnActivate() {
    alpha = alphaStart;
    GameObject* s = ObjectOf(sprite);
    if (!s) return;
    ResetSprite(s, false);
    const Vector3 scale = s->transform().localScale;
    tween::Settings shake = Local(0.3f, tween::Ease::OutBounce);
    shake.Values({scale.x * goalScale.x, scale.y * goalScale.y, scale.z});
    tween::ScaleFrom(s, shake);
}

void DamageEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    Fade(alpha, alphaMoveSpeed, sprite, true);
}

// ---- NineReleaseEffect.

void NineReleaseEffect::Create(Block* block) {
    if (!block) return;
    NineReleaseEffect* e = TakeFromTemplate(this, OnGone::EmptyPool);
    if (!e) return;
    Place(e->gameObject(), gameObject()->parent(), transform().localScale, block->transform().position(), 10);
    SetSpriteName(e->sprite, SpriteNameOf(block));
    e->gameObject()->SetActive(true);
    Play(Sound::Bomb, false);
}

void NineReleaseEffect::OnActivate() {
    alpha = alphaStart;
    GameObject* s = ObjectOf(sprite);
    if (!s) return;
    ResetSprite(s, true);
    tween::Settings blast = Local(0.3f, tween::Ease::OutBounce);
    blast.Values(goalScale);
    tween::ScaleTo(s, blast);
}

void NineReleaseEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    Fade(alpha, alphaMoveSpeed, sprite, true);
}

// ---- LineReleaseEffect.

void LineReleaseEffect::Create(Block* block) {
    if (!block) return;
    LineReleaseEffect* e = TakeFromTemplate(this, OnGone::EmptyPool);
    if (!e) return;
    Place(e->gameObject(), gameObject()->parent(), transform().localScale, block->transform().position(), 10);
    e->gameObject()->SetActive(true);
    Play(Sound::LineRelease, true);
}

void LineReleaseEffect::OnActivate() {
    alpha = alphaStart;
    ResetSprite(ObjectOf(sprite), true);
    scaleX = 0.0001f;
    scaleMoveX = 0;
    transform().localScale = Vector3{scaleX, 1, 1};
}

void LineReleaseEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    // The beam stretches with growing speed: the speed grows with time, the length by the speed
    // once a frame.
    scaleMoveX += scaleMoveSpeed * engine::Time::deltaTime();
    scaleX += scaleMoveX;
    transform().localScale = Vector3{scaleX, 1, 1};
    Fade(alpha, alphaMoveSpeed, sprite, true);
}

// ---- RainbowBlockEffect.

void RainbowBlockEffect::Create(Block* block) {
    if (!block) return;
    RainbowBlockEffect* e = TakeFromTemplate(this, OnGone::Skip);
    if (!e) return;
    Place(e->gameObject(), gameObject()->parent(), transform().localScale, block->transform().position(), 10);
    SetSpriteName(e->sprite, SpriteNameOf(block));
    e->gameObject()->SetActive(true);
    Play(Sound::Rainbow, true);
}

void RainbowBlockEffect::OnActivate() {
    alpha = alphaStart;
    StartSpinFall(ObjectOf(sprite), goalScale);
}

void RainbowBlockEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    Spin(ObjectOf(sprite));
    Fade(alpha, alphaMoveSpeed, sprite, true);
}

// ---- TimeBombBlockEffect and FlowerEffect.

void TimeBombBlockEffect::Create(Block* block1, Block* block2) { CreateSpinFall(this, block1, block2); }

void TimeBombBlockEffect::CreateRestTouch(Block* block1) {
    BlockManager* board = block1 ? block1->blockManager.get() : nullptr;
    GameObject* restTouch = board ? board->restTouch.get() : nullptr;
    if (!restTouch) return;
    TimeBombBlockEffect* e = TakeFromTemplate(this, OnGone::Skip);
    if (!e) return;
    Place(e->gameObject(), gameObject()->parent(), transform().localScale, restTouch->transform().position(), 10);
    SetSpriteName(e->sprite, SpriteNameOf(block1));
    e->gameObject()->SetActive(true);
    // The picture stays hidden: only the spin and fall over the moves display play.
    e->SetTWeen();
    Play(Sound::Damage, true);
}

void TimeBombBlockEffect::SetTWeen() {
    alpha = alphaStart;
    StartSpinFall(ObjectOf(sprite), goalScale);
}

// Hidden until a Create shows it; done when the object is first shown, so that the first Create
// of each object shows its picture too.
void TimeBombBlockEffect::OnCreate() {
    if (GameObject* s = ObjectOf(sprite)) s->SetActive(false);
}

void TimeBombBlockEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    Spin(ObjectOf(sprite));
    Fade(alpha, alphaMoveSpeed, sprite, true);
}

void FlowerEffect::Create(Block* block1, Block* block2) { CreateSpinFall(this, block1, block2); }

void FlowerEffect::SetTWeen() {
    alpha = alphaStart;
    StartSpinFall(ObjectOf(sprite), goalScale);
}

void FlowerEffect::OnCreate() {
    if (GameObject* s = ObjectOf(sprite)) s->SetActive(false);
}

void FlowerEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    Spin(ObjectOf(sprite));
    Fade(alpha, alphaMoveSpeed, sprite, true);
}

// ---- ReleaseEffect.

void ReleaseEffect::RegisterMessages(engine::MessageTable& t) { t.Add("TweenEnd", &ReleaseEffect::TweenEnd); }

void ReleaseEffect::Create(Block* block) {
    if (!block) return;
    if (!original) original = FirstLoaded<ReleaseEffect>();
    // Without any object to show, neither action runs: a start action alone would leave a seed's
    // picture hidden for good.
    if (!original) return;
    const Block::Attribute* attr = block->attribute();
    if (attr && attr->releaseTweenStartMethodListBlock) {
        engine::MethodRef<void(Block*)> start = attr->releaseTweenStartMethodListBlock;
        start(block);
    }

    ReleaseEffect* e = Take(effectList, original.get(), OnGone::EmptyPool);
    if (!e) return;
    e->target = block;
    using T = BlockManager::Type;
    const auto kind = static_cast<T>(block->type);
    e->flower = kind == T::Seed || kind == T::Sprout || kind == T::Flower;
    Place(e->gameObject(), block->gameObject()->parent(), original->transform().localScale,
          block->transform().position(), 3);
    SetSpriteName(e->sprite, SpriteNameOf(block));
    if (engine::media::ParticleSystem* p = e->particle.get()) {
        if (engine::media::ParticleSystem* own = block->particle.get()) p->material = own->material;
        // A flower's particles start when its shrink has ended.
        p->gameObject()->SetActive(!e->flower);
    }
    e->gameObject()->SetActive(true);
}

void ReleaseEffect::OnActivate() {
    alpha = alphaStart;
    GameObject* s = ObjectOf(sprite);
    if (!s) return;
    ResetSprite(s, true);
    if (flower) {
        if (engine::ui::Sprite* sp = sprite.get()) sp->SetColor(engine::Color(1, 1, 1, 1));
        tween::Settings shrink = Local(0.3f, tween::Ease::InBack);
        shrink.Values({0, 0, 0});
        shrink.onComplete = "TweenEnd";
        shrink.onCompleteTarget = gameObject();
        tween::ScaleTo(s, shrink);
        tween::Settings turn = Local(0.3f, tween::Ease::InCirc);
        turn.z = 360.0f;
        tween::RotateTo(s, turn);
        return;
    }
    tween::Settings turn = Local(0.3f, tween::Ease::InCirc);
    turn.z = static_cast<float>(engine::Random::Looks().Range(-90, 90));
    tween::RotateTo(s, turn);
    tween::Settings rise = Local(0.7f, tween::Ease::OutBack);
    rise.Values({0, 10, -1});
    rise.onComplete = "TweenEnd";
    rise.onCompleteTarget = gameObject();
    tween::MoveTo(s, rise);
}

void ReleaseEffect::TweenEnd() {
    // The finish action of the kind the target has now (a seed has become a sprout meanwhile).
    if (Block* b = target.get()) b->ReleaseTweenEnd();
    if (flower)
        if (engine::media::ParticleSystem* p = particle.get()) p->gameObject()->SetActive(true);
}

void ReleaseEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    // A flower's picture shrinks instead of fading.
    Fade(alpha, alphaMoveSpeed, sprite, !flower);
}

// ---- TypeChangeEffect.

std::string TypeChangeEffect::PictureFor(const std::vector<std::string>& spriteNames, int blockColor) {
    if (spriteNames.empty()) return {};
    if (spriteNames.size() < 4 || blockColor < 0 || static_cast<size_t>(blockColor) >= spriteNames.size())
        return spriteNames.front();
    return spriteNames[static_cast<size_t>(blockColor)];
}

void TypeChangeEffect::Create(Block* block) {
    BlockManager* board = block ? block->blockManager.get() : nullptr;
    const BlockAttribute* attr = board ? board->Attribute(block->changeType) : nullptr;
    if (!attr || attr->spriteNames.empty()) return;
    if (!original) original = FirstLoaded<TypeChangeEffect>();
    if (!original) return;
    TypeChangeEffect* e = Take(effectList, original.get(), OnGone::EmptyPool);
    if (!e) return;
    Place(e->gameObject(), block->gameObject()->parent(), original->transform().localScale,
          block->transform().position(), 10);
    SetSpriteName(e->sprite, PictureFor(attr->spriteNames, block->blockColor));
    if (engine::media::ParticleSystem* p = e->particle.get())
        if (engine::media::ParticleSystem* own = block->particle.get()) p->material = own->material;
    e->gameObject()->SetActive(true);
}

bool TypeChangeEffect::CheckActive() {
    for (const engine::Ref<TypeChangeEffect>& entry : effectList)
        if (TypeChangeEffect* e = entry.get(); e && e->gameObject()->activeSelf()) return true;
    return false;
}

void TypeChangeEffect::OnActivate() {
    alpha = alphaStart;
    GameObject* s = ObjectOf(sprite);
    if (!s) return;
    ResetSprite(s, true);
    tween::Settings pop = Local(0.3f, tween::Ease::InCirc);
    pop.Values({goalScale.x, goalScale.y, 1});
    tween::ScaleFrom(s, pop);
    tween::Settings turn = Local(0.3f, tween::Ease::OutCirc);
    turn.z = static_cast<float>(engine::Random::Looks().Range(-180, 180));
    tween::RotateFrom(s, turn);
}

void TypeChangeEffect::OnFrame() {
    FreeWhenDone(this, alpha);
    Fade(alpha, alphaMoveSpeed, sprite, true);
}
