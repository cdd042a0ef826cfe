/*
 * Keeps the object tree: an object is owned by one list, its parent's children_ or, for a root,
 * its scene's roots, and reparenting moves the unique_ptr from one list to the other. Transforms
 * store local values only, so world values are worked out on each read by recursing up through
 * parent(), and the world setters first convert their argument to the parent's space. Changes to
 * activity, enabling or components record the new state here and then notify Engine::Current().
 * The raw pointers parent_, go_ and owner_ own nothing.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// ---- Transform ----

Transform* Transform::parent() const { return go_->parent_ ? &go_->parent_->transform_ : nullptr; }

// The walk starts at this transform, so an object counts as its own child; SetParent relies on
// that to refuse an object as its own parent. A null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* g = go_;
    GameObject* np = newParent ? newParent->go_ : nullptr;
    if (np == g->parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: an object cannot become a child of its own descendant");
        return;
    }
    if (g->isAsset() || (np && np->isAsset())) {
        Log::Error("SetParent: prefab originals cannot be reparented");
        return;
    }
    // Read before the move, because world values depend on the current parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = g->activeInHierarchy_;

    // siblings() chooses the list from parent_, so it must be called before parent_ changes.
    auto& from = g->siblings();
    auto it = std::find_if(from.begin(), from.end(), [g](auto& p) { return p.get() == g; });
    if (it == from.end()) return;
    // Holds ownership between the two lists; erasing an entry that still owned the object would
    // destroy it.
    std::unique_ptr<GameObject> own = std::move(*it);
    from.erase(it);

    // An object detached to the top level stays in the scene it was in.
    Scene* scene = np ? np->scene_ : g->scene_;
    g->parent_ = np;
    if (np)
        np->children_.push_back(std::move(own));
    else
        scene->roots.push_back(std::move(own));
    g->SetSceneRecursive(scene);

    if (worldPositionStays) {
        // The setters convert through parent(), so they need parent_ to be np already.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = np ? np->transform_.lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 gives a localScale of 0.5; a zero parent
        // axis gives 0 instead of infinity.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Engine::Current().OnActiveChanged(g, wasActive);
}

int Transform::childCount() const { return static_cast<int>(go_->children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &go_->children_[index]->transform_;
}

// Takes the first child with a matching name at each level and does not go back to try a second
// one of that name. An empty path gives null, while "A/" gives the child A.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    if (path.empty()) return nullptr;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& ch : cur->go_->children_)
            if (ch->name == part) {
                next = &ch->transform_;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    auto& list = go_->siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go_) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted after the object is taken out: moving A to 2 in [A, B,
// C, D] leaves [B, C, D], then [B, C, A, D]. Out-of-range values are clamped, so -1 means first.
void Transform::SetSiblingIndex(int index) {
    auto& list = go_->siblings();
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (cur == index) return;
    auto own = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(own));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(go_->siblings().size()) - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return t;
}

void Transform::SetLocalRotation(Quaternion q) {
    rot_ = q;
    euler_ = q.eulerAngles();
    // rot_ now comes from q, so the next SetLocalEulerAngles must recompute it even when given
    // these same angles.
    rotFromEuler_ = false;
}

Vector3 Transform::localEulerAngles() const {
    return {NormalizeAngle(euler_.x), NormalizeAngle(euler_.y), NormalizeAngle(euler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    // The same angles bit for bit give the same rotation: pictures straightened every frame
    // (falling blocks) skip the trigonometry.
    if (rotFromEuler_ && std::memcmp(&e, &euler_, sizeof e) == 0) return;
    // Kept as given, not normalised, so a repeated 370 still matches the check above;
    // localEulerAngles() reads it back as 10.
    euler_ = e;
    rot_ = Quaternion::Euler(e);
    rotFromEuler_ = true;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = localPosition + rot_ * Vector3::Scale(localScale, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse order: ancestors first, then this offset, rotation and scale.
// An axis with zero scale cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    Vector3 v = p ? p->InverseTransformPoint(world) : world;
    v = rot_.Inverse() * (v - localPosition);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * rot_ : rot_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

// A root returns its stored angles. A child's are rebuilt from the quaternion and may be another
// triple for the same rotation: (100, 0, 0) comes back as about (80, 180, 180).
Vector3 Transform::eulerAngles() const {
    if (!parent()) return localEulerAngles();
    return rotation().eulerAngles();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

// ---- Component and Behaviour ----

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }

void Behaviour::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (gameObject()) Engine::Current().OnEnabledChanged(this);
}

// SetEnabled clears enabled_ before it notifies the engine, so this is already false during that
// call.
bool Behaviour::isActiveAndEnabled() const { return active_ && enabled_; }

RoutineId Behaviour::StartRoutine(Routine r) {
    // Only the object's activity is checked, so a disabled component on an active object can still
    // start a routine. An id of 0 means none was started.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("StartRoutine: the object " + (gameObject() ? gameObject()->name : std::string()) +
                     " is inactive, so the routine was not started");
        return 0;
    }
    return Engine::Current().routines().Start(this, std::move(r));
}

void Behaviour::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }
void Behaviour::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

// Copies the object's own fields only. Parent, children, components and scene stay empty and
// activeInHierarchy_ stays false, so the caller has to attach the copy and fill it.
GameObject::GameObject(const GameObject& src, CloneTag)
    : Object(src),
      name(src.name),
      tag(src.tag),
      layer(src.layer),
      transform_(src.transform_, this),
      activeSelf_(src.activeSelf_) {}

GameObject::~GameObject() {
    // Children first, then components, so no component outlives the object it points at.
    children_.clear();
    // Members are destroyed in reverse order of declaration, which would take components_ before
    // children_; the explicit clears turn that round.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    Engine::Current().ForEachObject([&](GameObject* g) {
        // The visit cannot be cut short from here, so once a match is found the remaining objects
        // are skipped one by one.
        if (found || !g->activeInHierarchy_) return;
        if (slash == std::string_view::npos) {
            if (g->name == nameOrPath) found = g;
            return;
        }
        // A path is resolved from roots only; if one root of that name lacks an active match, the
        // next is tried.
        if (g->parent_ || g->name != first) return;
        Transform* t = g->transform_.Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy_) found = t->gameObject();
    });
    return found;
}

void GameObject::SetActive(bool on) {
    if (on == activeSelf_) return;
    // The engine is given the state from before the change, so it has to be saved before
    // activeSelf_ is set.
    bool was = activeInHierarchy_;
    activeSelf_ = on;
    Engine::Current().OnActiveChanged(this, was);
}

bool GameObject::isAsset() const { return scene_ && scene_->isAssets; }

Component* GameObject::AddComponentObject(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the engine is notified, so code run from there can already reach
    // gameObject(). The returned pointer stays owned by components_.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAdded(raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

// A root must have a scene_ here, since its list lives in the scene.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots;
}

// Returns a snapshot of non-owning pointers, so changing roots does not disturb a loop over the
// result.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots) out.push_back(r.get());
    return out;
}

}  // namespace engine
