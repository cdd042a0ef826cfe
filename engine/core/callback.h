#pragma once
// Weak method references: a callback that skips a destroyed target and compares by identity.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class Sig>
class MethodRef;

template <class R, class... Args>
class MethodRef<R(Args...)> {
public:
    MethodRef() = default;
    // A member function of an engine object: skipped once the object is gone.
    template <class C>
    MethodRef(C* target, R (C::*method)(Args...)) : target_(target ? target->handle() : nullptr), hasTarget_(true) {
        Ref<C> ref(target);
        fn_ = [ref, method](Args... a) -> R {
            if (C* c = ref.get()) return (c->*method)(std::forward<Args>(a)...);
            return R();
        };
        std::memcpy(key_, &method, std::min(sizeof(method), sizeof(key_)));
        keySize_ = std::min(sizeof(method), sizeof(key_));
    }
    // A free function: compared by its address.
    MethodRef(R (*fn)(Args...)) : fn_(fn) {
        std::memcpy(key_, &fn, sizeof(fn));
        keySize_ = sizeof(fn);
    }
    // A lambda or other callable: equal only to its own copies.
    template <class F,
              class = std::enable_if_t<std::is_invocable_r_v<R, F, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
                                       !std::is_same_v<std::decay_t<F>, MethodRef>>>
    MethodRef(F f) : fn_(std::move(f)), identity_(std::make_shared<char>()) {}

    explicit operator bool() const { return static_cast<bool>(fn_) && alive(); }
    bool alive() const { return !hasTarget_ || (target_ && target_->ptr); }
    R operator()(Args... a) const {
        if (!fn_ || !alive()) return R();
        return fn_(std::forward<Args>(a)...);
    }
    bool operator==(const MethodRef& o) const {
        if (identity_ || o.identity_) return identity_ == o.identity_;
        return target_ == o.target_ && keySize_ == o.keySize_ && std::memcmp(key_, o.key_, keySize_) == 0;
    }

private:
    std::function<R(Args...)> fn_;
    HandlePtr target_;
    bool hasTarget_ = false;
    std::shared_ptr<char> identity_;
    unsigned char key_[16] = {};
    size_t keySize_ = 0;
};

// A multicast list of method references (+= and -= by identity).
template <class Sig>
class MethodList {
public:
    void Add(MethodRef<Sig> m) { items_.push_back(std::move(m)); }
    void Remove(const MethodRef<Sig>& m) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it == m) {
                items_.erase(it);
                return;
            }
    }
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    // Calls over a copy, so a receiver may change the list.
    template <class... A>
    void Invoke(A&&... a) const {
        auto copy = items_;
        for (auto& m : copy) m(a...);
    }
    const std::vector<MethodRef<Sig>>& items() const { return items_; }

private:
    std::vector<MethodRef<Sig>> items_;
};

}  // namespace engine
