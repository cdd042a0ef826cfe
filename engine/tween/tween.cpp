/*
 * Runs tweens that move, scale, rotate or tint an object, or feed a changing number to a callback.
 * The public functions build a record through Start and TweenService::Add; in each Tween phase
 * OnPhase counts down its delay, fixes its start and end, and writes the eased value until it
 * completes. All records sit in one list in the engine's service. Stopping, replacing and
 * finishing only mark a record dead, and Compact erases it when no phase is running, so callbacks
 * may start and stop tweens freely.
 */
#include "engine/tween/tween.h"

#include <exception>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::tween {

namespace {

constexpr double kEndSlack = 1e-6;  // float frame times summed up may fall short of the end by a hair

// One tinted component with its own start and end, since the components of an object and its
// children may begin with different colours.
struct Tint {
    Ref<Component> target;
    Color start, end;
};

// The state of one tween. A From tween gets its start and end when it is added, a To tween when
// its delay has run out.
struct Record {
    TweenId id = 0;
    Kind kind = Kind::Move;
    bool from = false;
    Ref<GameObject> go;
    Settings s;
    uint64_t createdFrame = 0;
    double delayLeft = 0;
    double elapsed = 0;
    bool prepared = false;  // start and end values known
    bool dead = false;
    Vector3 start, end;
    std::vector<Vector3> points;  // a path: the start and then the given points
    // Runs parallel to points, beginning with 0: points at x = 0, 3 and 4 give 0, 3, 4.
    std::vector<float> lengths;   // cumulative length up to each point
    std::vector<Tint> tints;
};

ColorTarget* AsColorTarget(Component* c) { return dynamic_cast<ColorTarget*>(c); }

// Notes the current colour as both start and end; the caller then replaces the one that the
// settings decide. An object may contribute several components.
void CollectTints(GameObject* go, bool children, std::vector<Tint>& out) {
    for (auto& c : go->components())
        if (auto* t = AsColorTarget(c.get())) {
            Color now = t->tweenColor();
            out.push_back({Ref<Component>(c.get()), now, now});
        }
    if (!children) return;
    for (auto& ch : go->children()) CollectTints(ch.get(), true, out);
}

// A separate alpha wins over the colour's own: red with alpha 1 and a setting of 0.5 gives red at
// 0.5. With only alpha set, the current red, green and blue stay.
Color ColorGoal(const Settings& s, Color current) {
    Color c = s.color ? *s.color : current;
    if (s.alpha) c.a = *s.alpha;
    return c;
}

Vector3 Axes(const Settings& s, Vector3 keep) {
    return {s.x ? *s.x : keep.x, s.y ? *s.y : keep.y, s.z ? *s.z : keep.z};
}

// Must read in the same space that WriteValue writes, local or world by isLocal, as the start
// values and the unnamed axes come from here. Scale is local in either case.
Vector3 ReadValue(const Record& r) {
    const Transform& t = r.go->transform();
    switch (r.kind) {
        case Kind::Move: return r.s.isLocal ? t.localPosition : t.position();
        case Kind::Scale: return t.localScale;
        case Kind::Rotate: return r.s.isLocal ? t.localEulerAngles() : t.eulerAngles();
        default: return {};
    }
}

// Only the axes the settings name are written, so other code may drive the rest meanwhile.
void WriteValue(Record& r, Vector3 v) {
    Transform& t = r.go->transform();
    // A path gives whole points, so it writes all three axes even though the settings name none of
    // them.
    if (r.points.empty() && !(r.s.x && r.s.y && r.s.z)) {
        Vector3 now = ReadValue(r);
        if (!r.s.x) v.x = now.x;
        if (!r.s.y) v.y = now.y;
        if (!r.s.z) v.z = now.z;
    }
    switch (r.kind) {
        case Kind::Move:
            if (r.s.isLocal)
                t.localPosition = v;
            else
                t.SetPosition(v);
            break;
        case Kind::Scale: t.localScale = v; break;
        case Kind::Rotate:
            if (r.s.isLocal)
                t.SetLocalEulerAngles(v);
            else
                t.SetEulerAngles(v);
            break;
        default: break;
    }
}

// Turns eased progress into a distance along the path, so the pace does not depend on how the
// points are spaced. With lengths 0, 3, 4 and e = 0.875 the distance is 3.5, which falls halfway
// along the second leg. An e of 1.1 gives 4.4, and f = 1.4 carries the point past the end.
Vector3 PathPoint(const Record& r, float e) {
    const auto& p = r.points;
    float total = r.lengths.back();
    // When all points coincide there is no length to divide by.
    if (total <= 0) return p.back();
    float d = e * total;
    // Overshooting curves run on past the ends along the first or last leg.
    size_t seg = 1;
    while (seg + 1 < p.size() && d > r.lengths[seg]) ++seg;
    while (seg > 1 && r.lengths[seg] - r.lengths[seg - 1] <= 0) --seg;
    float a = r.lengths[seg - 1], b = r.lengths[seg];
    float f = b > a ? (d - a) / (b - a) : 1.0f;
    return Vector3::LerpUnclamped(p[seg - 1], p[seg], f);
}

class TweenService : public EngineService {
public:
    TweenId Add(Kind kind, bool from, GameObject* go, const Settings& s) {
        auto r = std::make_unique<Record>();
        r->id = nextId_++;
        r->kind = kind;
        r->from = from;
        r->go = go;
        r->s = s;
        r->createdFrame = Time::frameCount();
        r->delayLeft = s.delay > 0 ? s.delay : 0;
        // A new tween takes the place of a running one of the same kind on the same object, whose
        // completion is then not called. Value tweens are exempt and may run side by side. The old
        // record is only marked, because Add may be called from a callback while OnPhase walks the
        // list.
        if (kind != Kind::Value)
            for (auto& o : records_)
                if (!o->dead && o->kind == kind && o->go.get() == go) o->dead = true;
        // A From tween jumps to its start value right here, even if it has a delay, so the object
        // is not seen at its end value first.
        if (from) PrepareFrom(*r);
        TweenId id = r->id;
        records_.push_back(std::move(r));
        return id;
    }

    ServiceRank rank() const override { return ServiceRank::Tweens; }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Tween) return;
        float dt = Time::deltaTime();
        uint64_t frame = Time::frameCount();
        // While this is above 0 Compact does nothing, so a callback that calls Stop cannot shift
        // the list under the loop.
        ++depth_;
        // Tweens made by completions are appended and wait for the next frame.
        for (size_t i = 0; i < records_.size(); ++i) {
            Record* r = records_[i].get();
            if (r->dead) continue;
            if (!r->go) {
                r->dead = true;
                continue;
            }
            // On an inactive object the tween pauses: neither its delay nor its elapsed time moves
            // on until the object is active again.
            if (r->createdFrame >= frame || !r->go->activeInHierarchy()) continue;
            Advance(*r, dt);
        }
        --depth_;
        Compact();
    }

    // The function passed in may mark or count records but must not add one, as growing the list
    // would break this loop.
    template <class F>
    void ForEachLive(F&& f) {
        for (auto& r : records_)
            if (!r->dead && r->go) f(*r);
    }

    void Compact() {
        if (depth_ > 0) return;
        // Tweens whose object is gone are dropped as well, without a completion call.
        std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return r->dead || !r->go; });
    }

private:
    void PrepareFrom(Record& r) {
        if (r.kind == Kind::Color) {
            CollectTints(r.go.get(), r.s.includeChildren, r.tints);
            for (auto& t : r.tints) {
                // The current colour has to move to the end first, because the goal is worked out
                // from it and then overwrites the start.
                t.end = t.start;
                t.start = ColorGoal(r.s, t.end);
                if (auto* c = AsColorTarget(t.target.get())) c->SetTweenColor(t.start);
            }
        } else if (r.kind == Kind::Value) {
            r.start = {r.s.from, 0, 0};
            r.end = {r.s.to, 0, 0};
        } else {
            // The current value becomes the end and the settings give the start; an axis that is
            // not named starts and ends at the same value.
            r.end = ReadValue(r);
            r.start = Axes(r.s, r.end);
            WriteValue(r, r.start);
        }
        r.prepared = true;
    }

    // Runs on the first step after the delay, so the start is whatever the object shows by then,
    // not what it showed when the tween was made.
    void PrepareTo(Record& r) {
        switch (r.kind) {
            case Kind::Color:
                CollectTints(r.go.get(), r.s.includeChildren, r.tints);
                for (auto& t : r.tints) t.end = ColorGoal(r.s, t.start);
                break;
            case Kind::Value:
                r.start = {r.s.from, 0, 0};
                r.end = {r.s.to, 0, 0};
                break;
            default:
                r.start = ReadValue(r);
                if (r.kind == Kind::Move && !r.s.path.empty()) {
                    // The object's current position is put before the given points, so a path has
                    // at least two points and one leg, which PathPoint relies on.
                    r.points.push_back(r.start);
                    r.points.insert(r.points.end(), r.s.path.begin(), r.s.path.end());
                    r.lengths.push_back(0);
                    for (size_t i = 1; i < r.points.size(); ++i)
                        r.lengths.push_back(r.lengths.back() + Vector3::Distance(r.points[i - 1], r.points[i]));
                    r.end = r.points.back();
                } else {
                    r.end = Axes(r.s, r.start);
                }
        }
        r.prepared = true;
    }

    // At the end (done) the exact end values are written, not the lerp's rounding of them.
    void Apply(Record& r, float e, bool done) {
        switch (r.kind) {
            case Kind::Color:
                for (auto& t : r.tints)
                    if (auto* c = AsColorTarget(t.target.get())) {
                        if (done) {
                            c->SetTweenColor(t.end);
                            continue;
                        }
                        // The progress is not clamped, so back and elastic curves can push a
                        // channel beyond the range between start and end.
                        Color v{t.start.r + (t.end.r - t.start.r) * e, t.start.g + (t.end.g - t.start.g) * e,
                                t.start.b + (t.end.b - t.start.b) * e, t.start.a + (t.end.a - t.start.a) * e};
                        c->SetTweenColor(v);
                    }
                break;
            case Kind::Value: {
                float v = done ? r.end.x : r.start.x + (r.end.x - r.start.x) * e;
                if (r.s.onUpdateCallback) r.s.onUpdateCallback(v);
                if (!r.s.onUpdate.empty()) {
                    // Looked up after the callback has run; without a target of its own the
                    // message goes to the tweened object, and it is skipped if no object is left.
                    GameObject* target = r.s.onUpdateTarget ? r.s.onUpdateTarget.get() : r.go.get();
                    if (target) SendMessage(target, r.s.onUpdate, v);
                }
                break;
            }
            default:
                if (done)
                    WriteValue(r, r.end);
                else if (!r.points.empty())
                    WriteValue(r, PathPoint(r, e));
                else
                    WriteValue(r, Vector3::LerpUnclamped(r.start, r.end, e));
        }
    }

    void Advance(Record& r, float dt) {
        double step = dt;
        if (r.delayLeft > 0) {
            r.delayLeft -= step;
            if (r.delayLeft > kEndSlack) return;
            // The part of the frame left after the delay counts towards the tween: with 0.1 s of
            // delay left and a 0.25 s frame, the tween starts 0.15 s in.
            step = -r.delayLeft;
            r.delayLeft = 0;
        }
        try {
            if (!r.prepared) PrepareTo(r);
            r.elapsed += step;
            // A time of 0 or less completes on the first step, which also keeps the division below
            // from seeing a zero.
            bool done = r.s.time <= 0 || r.elapsed + kEndSlack >= r.s.time;
            float t = done ? 1.0f : static_cast<float>(r.elapsed / r.s.time);
            Apply(r, done ? 1.0f : Evaluate(r.s.ease, t), done);
            // An update callback may have stopped this very tween, in which case it must not
            // report completion.
            if (!done || r.dead) return;
            // Marked before the completion runs, so code called from there already finds this
            // tween ended and can start the next one on the same object.
            r.dead = true;
            if (r.s.onCompleteCallback) r.s.onCompleteCallback();
            if (!r.s.onComplete.empty()) {
                GameObject* target = r.s.onCompleteTarget ? r.s.onCompleteTarget.get() : r.go.get();
                if (target) SendMessage(target, r.s.onComplete, r.s.onCompleteParams);
            }
        } catch (const std::exception& e) {
            r.dead = true;
            Log::Error(std::string("tween of ") + (r.go ? r.go->name : std::string("?")) + " failed: " + e.what());
        }
    }

    std::vector<std::unique_ptr<Record>> records_;
    // Ids begin at 1 because Start returns 0 when there is no object to tween.
    TweenId nextId_ = 1;
    int depth_ = 0;
};

TweenService& Service() { return Engine::Current().GetService<TweenService>(); }

TweenId Start(Kind kind, bool from, GameObject* go, const Settings& s) {
    if (!go) {
        Log::Error("tween: no object to tween");
        return 0;
    }
    return Service().Add(kind, from, go, s);
}

// Stopping and counting go through here, so with no engine or no tween service they do nothing or
// report 0.
TweenService* Existing() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindService<TweenService>() : nullptr;
}

}  // namespace

TweenId MoveTo(GameObject* go, const Settings& s) { return Start(Kind::Move, false, go, s); }
// The short forms set the goal and the time and leave every other setting at its default.
TweenId MoveTo(GameObject* go, Vector3 position, float time) {
    Settings s;
    s.Values(position);
    s.time = time;
    return MoveTo(go, s);
}
TweenId MoveFrom(GameObject* go, const Settings& s) { return Start(Kind::Move, true, go, s); }
TweenId ScaleTo(GameObject* go, const Settings& s) { return Start(Kind::Scale, false, go, s); }
TweenId ScaleTo(GameObject* go, Vector3 scale, float time) {
    Settings s;
    s.Values(scale);
    s.time = time;
    return ScaleTo(go, s);
}
TweenId ScaleFrom(GameObject* go, const Settings& s) { return Start(Kind::Scale, true, go, s); }
TweenId RotateTo(GameObject* go, const Settings& s) { return Start(Kind::Rotate, false, go, s); }
TweenId RotateTo(GameObject* go, Vector3 euler, float time) {
    Settings s;
    s.Values(euler);
    s.time = time;
    return RotateTo(go, s);
}
TweenId RotateFrom(GameObject* go, const Settings& s) { return Start(Kind::Rotate, true, go, s); }
TweenId ColorTo(GameObject* go, const Settings& s) { return Start(Kind::Color, false, go, s); }
TweenId ColorTo(GameObject* go, Color color, float time) {
    Settings s;
    s.color = color;
    s.time = time;
    return ColorTo(go, s);
}
TweenId ColorFrom(GameObject* go, const Settings& s) { return Start(Kind::Color, true, go, s); }
TweenId ValueTo(GameObject* go, const Settings& s) { return Start(Kind::Value, false, go, s); }

void Stop(TweenId id) {
    if (auto* svc = Existing()) {
        svc->ForEachLive([id](Record& r) {
            if (r.id == id) r.dead = true;
        });
        // When called from a tween callback this erases nothing yet; the marked record goes at the
        // end of the phase.
        svc->Compact();
    }
}

void Stop(GameObject* go) {
    if (auto* svc = Existing(); svc && go) {
        svc->ForEachLive([go](Record& r) {
            if (r.go.get() == go) r.dead = true;
        });
        svc->Compact();
    }
}

void Stop(GameObject* go, Kind kind) {
    if (auto* svc = Existing(); svc && go) {
        svc->ForEachLive([go, kind](Record& r) {
            if (r.go.get() == go && r.kind == kind) r.dead = true;
        });
        svc->Compact();
    }
}

// Walks the whole tree below the object and stops tweens of every kind on it.
void StopWithChildren(GameObject* go) {
    if (!go) return;
    Stop(go);
    for (auto& ch : go->children()) StopWithChildren(ch.get());
}

void StopAll() {
    if (auto* svc = Existing()) {
        svc->ForEachLive([](Record& r) { r.dead = true; });
        svc->Compact();
    }
}

// Tweens still waiting out their delay, or paused on an inactive object, are counted too.
int Count(GameObject* go) {
    int n = 0;
    if (auto* svc = Existing(); svc && go) svc->ForEachLive([&](Record& r) { n += r.go.get() == go; });
    return n;
}

int Count(GameObject* go, Kind kind) {
    int n = 0;
    if (auto* svc = Existing(); svc && go)
        svc->ForEachLive([&](Record& r) { n += r.go.get() == go && r.kind == kind; });
    return n;
}

bool IsRunning(GameObject* go) { return Count(go) > 0; }

// False for an id whose tween has finished, been stopped or been replaced, and for the 0 of a
// failed start, which no record carries.
bool IsRunning(TweenId id) {
    bool found = false;
    if (auto* svc = Existing()) svc->ForEachLive([&](Record& r) { found = found || r.id == id; });
    return found;
}

}  // namespace engine::tween
