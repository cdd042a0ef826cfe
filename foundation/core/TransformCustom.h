/*
 * Turns number arguments into whole-vector writes on a transform. A macro stamps out the public
 * setters and adders for each property and ties them to a private getter and setter pair. The
 * calls then run through two templates: Apply for all three axes at once, and Axis, which reads
 * the current vector, changes one component and writes the whole vector back. Both leave the value
 * they wrote in the shared scratch vector until the next operation replaces it.
 */
#pragma once
// Setters and adders on five properties of a transform: Position (world), LocalPosition, LocalScale,
// EulerAngles (world, degrees) and LocalEulerAngles. The one-axis forms keep the other two axes.
#include "engine/core/game_object.h"

namespace Brivo {

class TransformCustom {
public:
    // The shared scratch vector every operation writes through (main thread only).
    static inline engine::Vector3 vector3;

// Each use yields eight methods: Set and Add for the whole vector and for X, Y and Z. GET and SET
// are names of the private functions below, passed on as function pointers. The three-axis Add
// reads the current value first, so it costs a read as well as a write.
#define BRIVO_TRANSFORM_PROPERTY(Name, GET, SET)                                                            \
    static void Set##Name(engine::Transform& t, float x, float y, float z) { Apply(t, x, y, z, GET, SET); } \
    static void Set##Name##X(engine::Transform& t, float x) { Axis(t, 0, x, false, GET, SET); }             \
    static void Set##Name##Y(engine::Transform& t, float y) { Axis(t, 1, y, false, GET, SET); }             \
    static void Set##Name##Z(engine::Transform& t, float z) { Axis(t, 2, z, false, GET, SET); }             \
    static void Add##Name(engine::Transform& t, float x, float y, float z) {                                \
        engine::Vector3 v = GET(t);                                                                         \
        Apply(t, v.x + x, v.y + y, v.z + z, GET, SET);                                                      \
    }                                                                                                       \
    static void Add##Name##X(engine::Transform& t, float x) { Axis(t, 0, x, true, GET, SET); }              \
    static void Add##Name##Y(engine::Transform& t, float y) { Axis(t, 1, y, true, GET, SET); }              \
    static void Add##Name##Z(engine::Transform& t, float z) { Axis(t, 2, z, true, GET, SET); }

    BRIVO_TRANSFORM_PROPERTY(Position, GetPosition, SetPositionValue)
    BRIVO_TRANSFORM_PROPERTY(LocalPosition, GetLocalPosition, SetLocalPositionValue)
    BRIVO_TRANSFORM_PROPERTY(LocalScale, GetLocalScale, SetLocalScaleValue)
    BRIVO_TRANSFORM_PROPERTY(EulerAngles, GetEulerAngles, SetEulerAnglesValue)
    BRIVO_TRANSFORM_PROPERTY(LocalEulerAngles, GetLocalEulerAngles, SetLocalEulerAnglesValue)
#undef BRIVO_TRANSFORM_PROPERTY

private:
    static engine::Vector3 GetPosition(engine::Transform& t) { return t.position(); }
    // The "Value" suffix keeps this name apart from the generated SetPosition. As one overload
    // set, the two could not be passed to Apply and Axis, because the compiler could not deduce
    // Set.
    static void SetPositionValue(engine::Transform& t, engine::Vector3 v) { t.SetPosition(v); }
    static engine::Vector3 GetLocalPosition(engine::Transform& t) { return t.localPosition; }
    static void SetLocalPositionValue(engine::Transform& t, engine::Vector3 v) { t.localPosition = v; }
    static engine::Vector3 GetLocalScale(engine::Transform& t) { return t.localScale; }
    static void SetLocalScaleValue(engine::Transform& t, engine::Vector3 v) { t.localScale = v; }
    static engine::Vector3 GetEulerAngles(engine::Transform& t) { return t.eulerAngles(); }
    static void SetEulerAnglesValue(engine::Transform& t, engine::Vector3 v) { t.SetEulerAngles(v); }
    static engine::Vector3 GetLocalEulerAngles(engine::Transform& t) { return t.localEulerAngles(); }
    static void SetLocalEulerAnglesValue(engine::Transform& t, engine::Vector3 v) { t.SetLocalEulerAngles(v); }

    template <class Get, class Set>
    static void Apply(engine::Transform& t, float x, float y, float z, Get, Set set) {
        vector3 = engine::Vector3(x, y, z);
        set(t, vector3);
    }
    // With localPosition (1, 2, 3), AddLocalPositionY(t, 5) writes (1, 7, 3), while
    // SetLocalPositionY(t, 5) writes (1, 5, 3).
    template <class Get, class Set>
    static void Axis(engine::Transform& t, int axis, float value, bool add, Get get, Set set) {
        vector3 = get(t);
        // Must stay a reference, so that the assignment changes vector3 itself before it is
        // written back. An axis other than 0 or 1 means z.
        float& c = axis == 0 ? vector3.x : axis == 1 ? vector3.y : vector3.z;
        c = add ? c + value : value;
        set(t, vector3);
    }
};

}  // namespace Brivo
