#pragma once
// A distance to cover in a time, with ranges the distance and the time may move in.
namespace Brivo {

class SpeedPerTime {
public:
    float time = 0, distance = 0, topDistance = 0, bottomDistance = 0, topTime = 0, bottomTime = 0;

    SpeedPerTime() = default;
    SpeedPerTime(float time_, float distance_);

    float Time() const { return time; }
    float Distance() const { return distance; }
    // The distance to move in this frame.
    float Speed() const;
    float Speed(float t) const { return time == 0 ? 0 : distance * t / time; }
    // While a range is empty, the first non-zero value sets it to plus and minus its size.
    bool RangeDistance(float d) { return RangeDistance(d, true); }
    bool RangeDistance(float d, bool includ);
    bool RangeTime(float t);
};

}  // namespace Brivo
