#pragma once
// The instance of a singleton found by type: the first loaded active object of T, looked up once
// and kept until it is destroyed.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"

namespace foundation {

template <class T>
class TypeInstance {
public:
    static T* Get() {
        (void)&reset_;
        if (!instance_) instance_ = engine::FindObjectOfType<T>();
        if (!instance_) Debug::Log(Brightvale::Basic::String::Append({ShortTypeName<T>(), "は存在しません。"}));
        return instance_.get();
    }

private:
    static inline engine::Ref<T> instance_;
    static inline const engine::detail::StaticResetRegistrar reset_{[] { instance_ = nullptr; }};
};

}  // namespace foundation
