#pragma once
// Send-message: calling a component's method by name, as the scenes' configured hooks do.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Component;

using MessageArg = std::variant<std::monostate, std::string, int, float, bool, Ref<GameObject>, Ref<Component>>;

enum class ArgKind { None = 0, Text, Int, Float, Bool, GameObjectRef, ComponentRef };

inline ArgKind KindOf(const MessageArg& a) { return static_cast<ArgKind>(a.index()); }

class MessageTable {
public:
    struct Entry {
        std::string name;
        ArgKind kind;
        // Returns false when the argument does not fit (a component of another type).
        std::function<bool(Component*, const MessageArg&)> call;
    };

    template <class C, class R>
    void Add(std::string name, R (C::*m)()) {
        entries_.push_back({std::move(name), ArgKind::None, [m](Component* c, const MessageArg&) {
                                (static_cast<C*>(c)->*m)();
                                return true;
                            }});
    }
    template <class C, class R, class A>
    void Add(std::string name, R (C::*m)(A)) {
        using D = std::remove_cvref_t<A>;
        entries_.push_back({std::move(name), KindFor<D>(), [m](Component* c, const MessageArg& a) {
                                return Invoke<C, R, A, D>(static_cast<C*>(c), m, a);
                            }});
    }
    const std::vector<Entry>& entries() const { return entries_; }
    // The receiver for this name and argument: the exact type first, then one without a parameter.
    const Entry* Find(std::string_view name, ArgKind kind) const;

private:
    template <class D>
    static constexpr ArgKind KindFor() {
        if constexpr (std::is_same_v<D, std::string>)
            return ArgKind::Text;
        else if constexpr (std::is_same_v<D, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_same_v<D, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<D, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Ref<GameObject>>)
            return ArgKind::GameObjectRef;
        else {
            static_assert(std::is_pointer_v<D>,
                          "message argument must be text, int, float, bool, an object or a component");
            return ArgKind::ComponentRef;
        }
    }
    template <class C, class R, class A, class D>
    static bool Invoke(C* c, R (C::*m)(A), const MessageArg& a) {
        if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                      std::is_same_v<D, bool> || std::is_same_v<D, Ref<GameObject>>) {
            (c->*m)(std::get<D>(a));
        } else if constexpr (std::is_same_v<D, GameObject*>) {
            (c->*m)(std::get<Ref<GameObject>>(a).get());
        } else {
            using P = std::remove_pointer_t<D>;
            Component* target = std::get<Ref<Component>>(a).get();
            P* p = dynamic_cast<P*>(target);
            if (target && !p) return false;
            (c->*m)(p);
        }
        return true;
    }
    std::vector<Entry> entries_;
};

// The table of a component class, built once from its static RegisterMessages(MessageTable&).
template <class T>
const MessageTable* MessageTableFor() {
    if constexpr (requires(MessageTable & t) { T::RegisterMessages(t); }) {
        static const MessageTable table = [] {
            MessageTable t;
            T::RegisterMessages(t);
            return t;
        }();
        return &table;
    } else {
        return nullptr;
    }
}

enum class SendOptions { DontRequireReceiver, RequireReceiver };

// Calls the method on every enabled component of an object active in the hierarchy.
// Returns whether any component received it. A receiver's exception reaches the caller.
bool SendMessage(GameObject* target, std::string_view method, const MessageArg& arg = {},
                 SendOptions options = SendOptions::DontRequireReceiver);
// The same, for the object and all its descendants.
bool BroadcastMessage(GameObject* target, std::string_view method, const MessageArg& arg = {},
                      SendOptions options = SendOptions::DontRequireReceiver);

}  // namespace engine
