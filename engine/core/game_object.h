#pragma once
// Scene objects, their transforms and their components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Scene;
class Engine;
class MessageTable;

class Transform : public Object {
public:
    explicit Transform(GameObject* owner) : go_(owner) {}
    Transform(const Transform& o, GameObject* owner)
        : Object(o),
          localPosition(o.localPosition),
          localScale(o.localScale),
          rot_(o.rot_),
          euler_(o.euler_),
          rotFromEuler_(o.rotFromEuler_),
          go_(owner) {}

    GameObject* gameObject() const { return go_; }
    Transform* parent() const;
    // Reparents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Quaternion localRotation() const { return rot_; }
    void SetLocalRotation(Quaternion q);
    // Read back in [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 e);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 d) { localPosition += d; }

private:
    Quaternion rot_;
    Vector3 euler_;
    bool rotFromEuler_ = false;  // rot_ is Quaternion::Euler(euler_)
    GameObject* go_;
};

// The per-frame moments a Behaviour may override. The engine keeps one list per moment of the
// behaviours whose class overrides it, so a frame calls no empty moment.
enum class FrameMoment : unsigned { Frame, LateFrame, FixedStep };
inline constexpr size_t kFrameMomentCount = 3;
// A set of FrameMoment, one bit each.
using FrameMoments = unsigned;
constexpr FrameMoments MomentBit(FrameMoment m) { return 1u << static_cast<unsigned>(m); }

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Supplied by ENGINE_COMPONENT.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual const MessageTable* Messages() const { return nullptr; }
    virtual const char* TypeName() const { return "Component"; }
    // The per-frame moments the class overrides (supplied by ENGINE_COMPONENT), so a frame calls
    // only those.
    virtual FrameMoments OverriddenMoments() const { return 0; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool destroyQueued_ = false;
};

// A component with the lifecycle moments. When each runs (Engine::Step gives the frame order):
//   OnCreate      once, when the object is first active in the hierarchy (at AddComponent, or at
//                 the end of the build scope it was added in, or when an inactive object is shown).
//   OnActivate    after OnCreate, and each time it becomes enabled and active again.
//   OnDeactivate  each time it stops being enabled and active (SetEnabled(false), its object or a
//                 parent deactivated, or just before OnRemoved). Routines it hosts end when its object
//                 is deactivated, not when it is only disabled.
//   OnFirstFrame  once, in the first step that reaches its first-frame point after its first
//                 OnActivate (the same step for a scene's objects, the next for one made in OnFrame).
//   OnFixedStep   after the first-frame moments, 0..kMaxFixedStepsPerFrame times a frame.
//   OnFrame, OnLateFrame  once a frame each while enabled and active, from the frame of
//                 OnFirstFrame on.
//   OnAppPause(true / false)  around Engine::Pause; OnAppQuit on Engine::Quit. They reach every
//                 created component whose object is active, enabled or not.
//   OnRemoved     once, when it is destroyed, if OnCreate ran. Destroying the engine runs none.
// A component disabled in OnCreate gets no later moment until it is enabled. An exception out of a
// moment is logged and the frame goes on.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle moments.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}
    virtual void OnRemoved() {}

    // Routines hosted here end when this component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine r);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool created() const { return created_; }

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool created_ = false;  // OnCreate ran
    bool active_ = false;   // OnActivate ran and no OnDeactivate since
    bool started_ = false;  // OnFirstFrame ran
    bool startQueued_ = false;
    bool pendingBuild_ = false;  // added inside a build scope: moments wait for its end
    bool removed_ = false;
    bool retiring_ = false;  // destroyed during a step: no further moment this frame
    size_t registryIndex_ = 0;
    // Which per-frame moments this class overrides, and where it stands in their lists.
    FrameMoments moments_ = 0;
    size_t momentIndex_[kFrameMomentCount] = {};
};

class GameObject : public Object {
public:
    // New objects go to the scene being built, else the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // An active object by name, or a path "A/B" from a root.
    static GameObject* Find(std::string_view nameOrPath);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    Scene* scene() const { return scene_; }
    bool isAsset() const;
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponentObject(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponentObject(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    struct CloneTag {};
    explicit GameObject(std::string name);
    GameObject(const GameObject& src, CloneTag);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void SetSceneRecursive(Scene* s);
    // The list this object is kept in: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& siblings();

    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

namespace detail {
// A moment counts as overridden when &T::Moment no longer names Behaviour's own; one this code
// cannot see (declared private) counts as overridden, so it is still called.
// &T::OnFrame has Behaviour's own member type until some class on the way to T declares it; one
// this code cannot see (declared private) counts as overridden.
using OwnMoment = void (Behaviour::*)();
#define ENGINE_DETAIL_MOMENT(T, Name, Moment)                              \
    if constexpr (!requires { &T::Name; }) {                               \
        m |= MomentBit(Moment);                                            \
    } else if constexpr (!std::is_same_v<decltype(&T::Name), OwnMoment>) { \
        m |= MomentBit(Moment);                                            \
    }

template <class T>
constexpr FrameMoments MomentsOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        FrameMoments m = 0;
        ENGINE_DETAIL_MOMENT(T, OnFrame, FrameMoment::Frame)
        ENGINE_DETAIL_MOMENT(T, OnLateFrame, FrameMoment::LateFrame)
        ENGINE_DETAIL_MOMENT(T, OnFixedStep, FrameMoment::FixedStep)
        return m;
    } else {
        return 0;
    }
}
#undef ENGINE_DETAIL_MOMENT
}  // namespace detail

// Every component class names itself with this: it supplies the copy used by Instantiate
// and the table of methods callable by name.
#define ENGINE_COMPONENT(T)                                                                                     \
public:                                                                                                         \
    std::unique_ptr<::engine::Component> CloneComponent() const override { return std::make_unique<T>(*this); } \
    const ::engine::MessageTable* Messages() const override { return ::engine::MessageTableFor<T>(); }          \
    const char* TypeName() const override { return #T; }                                                        \
    ::engine::FrameMoments OverriddenMoments() const override { return ::engine::detail::MomentsOf<T>(); }      \
                                                                                                                \
private:

}  // namespace engine

#include "engine/message/message.h"
