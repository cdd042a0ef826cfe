#pragma once
// A scene singleton that finds, or makes, its instance on first use. The concrete class begins
// with ENGINE_COMPONENT(T) and may override Init, which runs on the instance found or made.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "foundation/core/TypeName.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    SceneSingleton() { (void)&resetInstance_; }

    static inline const std::string STR_TempInstanceOf = "Temp Instance of ";
    static inline const std::string STR_ProblemDuringTheCreationOf = "Problem during the creation of {0}";

    static T* instance() {
        if (m_Instance) return m_Instance.get();
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            auto* go = engine::GameObject::Create(STR_TempInstanceOf + foundation::ShortTypeName<T>());
            found = go ? go->template AddComponent<T>() : nullptr;
            if (!found) {
                engine::Log::Error("Problem during the creation of " + foundation::ShortTypeName<T>());
                return nullptr;
            }
            // Its creation moment may already have registered it and run Init.
            if (m_Instance.get() == found) return found;
        }
        m_Instance = found;
        found->Init();
        return found;
    }

    virtual void Init() {}

    void OnCreate() override {
        if (!m_Instance) {
            m_Instance = static_cast<T*>(this);
            Init();
        }
        engine::Log::Info("Awaking: " + gameObject()->name);
    }

    void OnAppQuit() override { m_Instance = nullptr; }

protected:
    static inline engine::Ref<T> m_Instance;

private:
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { m_Instance = nullptr; }};
};
