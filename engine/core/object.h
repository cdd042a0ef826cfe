#pragma once
// Every engine object has a handle; Ref<T> is the weak reference the game stores.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Object;

struct Handle {
    Object* ptr = nullptr;
};
using HandlePtr = std::shared_ptr<Handle>;

namespace detail {
// While an object tree is being copied, handles of the original map to those of the copy.
struct RemapContext {
    std::unordered_map<const Handle*, HandlePtr> map;
    static thread_local RemapContext* current;
    HandlePtr Find(const Handle* h) const {
        auto it = map.find(h);
        return it == map.end() ? nullptr : it->second;
    }
};
}  // namespace detail

class Object {
public:
    Object();
    // A copy gets its own handle; during a tree copy it takes the one prepared for it.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const HandlePtr& handle() const { return handle_; }
    uint64_t instanceId() const { return id_; }

    // Destroy on something that is neither a scene object nor a component (a texture, a
    // material): the object frees itself here and answers true, or answers false to refuse.
    virtual bool OnDestroyRequested() { return false; }

private:
    HandlePtr handle_;
    uint64_t id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : h_(p ? p->handle() : nullptr) {}
    Ref(const Ref& o) : h_(o.h_) { Remap(); }
    Ref(Ref&& o) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : h_(o.handle()) {
        Remap();
    }
    Ref& operator=(const Ref& o) = default;
    Ref& operator=(Ref&& o) noexcept = default;
    Ref& operator=(T* p) {
        h_ = p ? p->handle() : nullptr;
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        h_.reset();
        return *this;
    }

    T* get() const { return h_ && h_->ptr ? static_cast<T*>(h_->ptr) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    // Identity: two refs to the same object, alive or not.
    bool Same(const Ref& o) const { return h_ == o.h_; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    const HandlePtr& handle() const { return h_; }
    // Down-cast with a check.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    void Reset() { h_.reset(); }

private:
    void Remap() {
        if (auto* ctx = detail::RemapContext::current; ctx && h_)
            if (auto n = ctx->Find(h_.get())) h_ = std::move(n);
    }
    HandlePtr h_;
};

template <class T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

}  // namespace engine
