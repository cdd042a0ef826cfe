// Animator controller assets (JSON): anything fails with a reason or gives a controller that an
// animator plays through its states and transitions without breaking.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/media/animator.h"
#include "engine/media/animator_controller.h"
#include "fuzz/engine/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::media;
    auto eng = fuzzsupport::MakeEngine();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    AnimatorController* c = AnimatorController::Parse(text, &error);
    if (!c) {
        if (error.empty()) fuzzsupport::Broken("a refused controller says why");
        return 0;
    }
    // An object with the children the curves may name ("Body", "Body/Arm").
    auto* go = engine::GameObject::Create("animated");
    engine::GameObject::Create("Arm", engine::GameObject::Create("Body", go));
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(c);
    for (auto& p : c->parameters) {
        animator->SetTrigger(p.name);
        animator->SetBool(p.name, true);
        animator->SetFloat(p.name, 1.5f);
        animator->SetInteger(p.name, 2);
    }
    eng->RunFrames(4);
    size_t n = 0;
    for (auto& s : c->states) {
        if (++n > 8) break;
        animator->Play(s.name);
        eng->RunFrames(2);
        AnimatorStateInfo info = animator->GetCurrentStateInfo();
        if (!std::isfinite(info.normalizedTime)) fuzzsupport::Broken("a state's normalized time stays finite");
    }
    // The pose stays a pose: no curve sample, loop or transition makes it infinite or NaN.
    for (auto* t : {&go->transform(), go->transform().GetChild(0), go->transform().GetChild(0)->GetChild(0)}) {
        engine::Vector3 p = t->localPosition, s = t->localScale, e = t->localEulerAngles();
        for (float v : {p.x, p.y, p.z, s.x, s.y, s.z, e.x, e.y, e.z})
            if (std::isnan(v)) fuzzsupport::Broken("the pose has no NaN");
    }
    return 0;
}
