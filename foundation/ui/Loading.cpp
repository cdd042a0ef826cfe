/*
 * Shows and hides an overlay set up in the scene, reached through the singleton instance. Showing
 * stores the spinner picture and panel depth before replacing them, and hiding writes the stored
 * values back. The static calls test the instance and its root, so the private pair uses root
 * unchecked; the other scene fields are each tested and may be empty.
 */
#include "foundation/ui/Loading.h"

namespace {

// Whether the widget's object is shown; false without one.
bool Shown(const engine::Ref<engine::ui::Sprite>& sprite) { return sprite && sprite->gameObject()->activeSelf(); }

}  // namespace

void Loading::On(bool force, bool background, const std::string& spriteName) {
    if (Loading* l = Instance(); l && l->root) l->Show(force, background, spriteName);
}

void Loading::Off() {
    if (Loading* l = Instance(); l && l->root) l->Hide();
}

void Loading::Show(bool force, bool background, const std::string& spriteName) {
    if (!root->activeSelf()) root->SetActive(true);
    if (engine::ui::Tweener* t = tweener.get()) t->PlayForward();
    if (engine::ui::Sprite* s = loadingSprite.get()) {
        // A second On stores the picture the first one put in.
        loadingSpriteName = s->spriteName();
        if (!spriteName.empty()) s->SetSpriteName(spriteName);
    }
    if (engine::ui::Panel* p = panel.get()) {
        depth = p->depth();
        if (force) p->SetDepth(ForceDepth);
    }
    // The sprite is tested separately because Shown also answers false for a missing one, which a
    // background of true would take for a needed change.
    if (backgroundSprite && Shown(backgroundSprite) != background)
        backgroundSprite->gameObject()->SetActive(background);
}

void Loading::Hide() {
    if (root->activeSelf()) root->SetActive(false);
    if (engine::ui::Sprite* s = loadingSprite.get()) s->SetSpriteName(loadingSpriteName);
    if (engine::ui::Panel* p = panel.get()) p->SetDepth(depth);
    if (Shown(backgroundSprite)) backgroundSprite->gameObject()->SetActive(false);
}
