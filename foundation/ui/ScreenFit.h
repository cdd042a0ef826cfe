#pragma once
// Fitting cameras to the screen: the largest rectangle of the design aspect (9:16 by default) that
// fits the device screen, centred, with bars on two sides. All forms share one letterbox routine.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"

namespace foundation {
// The viewport (fractions of the screen) for a screen of W x H pixels and a design of width x height.
engine::Rect LetterboxViewport(float W, float H, float width, float height);
// Applies it to the camera for the device screen; a missing camera or object logs and changes nothing.
void AdjustCameraAspect(engine::input::Camera* camera, float width, float height);
void AdjustObjectAspect(engine::GameObject* sceneObject, float width, float height);
}  // namespace foundation

namespace Brightvale::Basic::Camera {

class Aspect {
public:
    static constexpr float Width = 9.0f;
    static constexpr float Height = 16.0f;
    static void AdjustAspect(engine::input::Camera* camera, float width, float height) {
        foundation::AdjustCameraAspect(camera, width, height);
    }
    static void AdjustAspect(engine::input::Camera* camera) { AdjustAspect(camera, Width, Height); }
    static void AdjustAspect(engine::GameObject* sceneObject, float width, float height) {
        foundation::AdjustObjectAspect(sceneObject, width, height);
    }
    static void AdjustAspect(engine::GameObject* sceneObject) { AdjustAspect(sceneObject, Width, Height); }
};

}  // namespace Brightvale::Basic::Camera

namespace Brivo::CameraCustom {

class Aspect : public Brightvale::Basic::Camera::Aspect {
public:
    static constexpr float LoacalWidth = 450.0f;
    static constexpr float LoacalHeight = 800.0f;
};

}  // namespace Brivo::CameraCustom

namespace Brivo {

// Fits `target` (its own camera when empty) when activated and in its set-up step.
class AdjustAspect : public engine::Behaviour {
    ENGINE_COMPONENT(AdjustAspect)
public:
    static constexpr float Width = 9.0f;
    static constexpr float Height = 16.0f;
    engine::Ref<engine::input::Camera> target;
    float width = 9.0f;
    float height = 16.0f;

    void OnActivate() override { Reset(); }
    void OnFirstFrame() override { Reset(); }
    void Reset();

    static void Adjust(engine::input::Camera* camera, float width, float height) {
        foundation::AdjustCameraAspect(camera, width, height);
    }
    static void Adjust(engine::input::Camera* camera) { Adjust(camera, Width, Height); }
    static void Adjust(engine::GameObject* sceneObject, float width, float height) {
        foundation::AdjustObjectAspect(sceneObject, width, height);
    }
    static void Adjust(engine::GameObject* sceneObject) { Adjust(sceneObject, Width, Height); }
};

}  // namespace Brivo

namespace Brightvale::Runtime::Camera {

// Fits `target` when created and every frame.
class Aspect : public engine::Behaviour {
    ENGINE_COMPONENT(Aspect)
public:
    engine::Ref<engine::input::Camera> target;
    float width = 9.0f;
    float height = 16.0f;
    void OnCreate() override { Brightvale::Basic::Camera::Aspect::AdjustAspect(target.get(), width, height); }
    void OnFrame() override { Brightvale::Basic::Camera::Aspect::AdjustAspect(target.get(), width, height); }
};

}  // namespace Brightvale::Runtime::Camera

// Shows, through its own camera, the screen area between two corner objects seen by sourceCamera.
class UIViewportCustom : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewportCustom)
public:
    engine::Ref<engine::input::Camera> sourceCamera;  // the main camera when empty
    engine::Ref<engine::GameObject> topLeft;
    engine::Ref<engine::GameObject> bottomRight;
    float fullSize = 1.0f;

    void OnFirstFrame() override { mCam = gameObject()->GetComponent<engine::input::Camera>(); }
    void OnLateFrame() override;

private:
    engine::Ref<engine::input::Camera> mCam;
};

// Components without behaviour here.
class iOSBackground : public engine::Behaviour {
    ENGINE_COMPONENT(iOSBackground)
public:
    engine::Ref<engine::input::Camera> activeCheckCamera;
    engine::Ref<engine::GameObject> activeCheckObject;
    bool titleOkFlag = false;
};
class BackgroundColorIOS : public engine::Behaviour {
    ENGINE_COMPONENT(BackgroundColorIOS)
public:
    engine::Ref<engine::input::Camera> camera;
    engine::Color color;
};
class OldIphoneBalance : public engine::Behaviour {
    ENGINE_COMPONENT(OldIphoneBalance)
public:
    engine::Vector3 newPosition;
    engine::Ref<engine::GameObject> iPhoneBalanceObject;
    float balancePosY = 0;
};
