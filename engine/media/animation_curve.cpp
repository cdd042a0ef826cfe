/*
 * Keeps keys in one vector ordered by time with no two times equal, and turns a time into a value
 * by cubic Hermite blending between the two keys around it. The constructor and AddKey both uphold
 * that order, and Evaluate relies on it for its binary search and its division. For a time already
 * taken, the constructor lets the later key win, while AddKey refuses the new one.
 */
#include "engine/media/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine::media {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (auto& k : keys) {
        if (!std::isfinite(k.time) || !std::isfinite(k.value)) continue;
        if (!keys_.empty() && keys_.back().time == k.time)
            keys_.back() = k;
        else
            keys_.push_back(k);
    }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // When t0 equals t1 the slope is unused, because the constructor keeps just the second key:
    // Linear(1, 5, 1, 9) is 9 everywhere.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) { return AnimationCurve({{t0, v}, {t1, v}}); }

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The returns above leave t strictly between the first and last key, so it has a key before it
    // and dt is above zero.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    // A tangent of infinity holds the value until the next key (a stepped curve).
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s2 = s * s, s3 = s2 * s;
    // Flat keys (0, 0) and (1, 10) at t = 0.25 give h01 = 0.15625, so the value is 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return -1;
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float v) { return k.time < v; });
    if (it != keys_.end() && it->time == key.time) return -1;
    return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

}  // namespace engine::media
