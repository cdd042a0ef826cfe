/*
 * Builds the member tables of one simulated class and looks members up in them. The chained
 * definition calls fill the tables, and the Find methods scan them for an exact match, with no
 * conversion between argument kinds and null when nothing fits. The pointers they return point
 * into the vectors, so adding or removing members afterwards can leave them dangling.
 */
#include "engine/android/class_def.h"

namespace engine::android {

// Parameters a and b with result r give "(a, b) -> r"; an empty list gives "() -> r".
std::string SignatureText(const std::vector<ValueKind>& params, ValueKind result) {
    std::string s = "(";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) s += ", ";
        s += JavaTypeName(params[i]);
    }
    s += ") -> ";
    s += JavaTypeName(result);
    return s;
}

ClassDef::ClassDef(std::string name) : name_(std::move(name)) {
    constructors_.push_back({"<init>", ValueKind::Void, {}, {}});
}

ClassDef& ClassDef::Constructor(std::vector<ValueKind> params, std::function<void(CallContext&)> body) {
    MemberBody wrapped;
    // An empty body must stay empty: a wrapper around it would count as set, then throw
    // bad_function_call when run.
    if (body)
        wrapped = [body = std::move(body)](CallContext& c) -> Value {
            body(c);
            return {};
        };
    // The same parameter list replaces the body instead of adding an overload. This is how
    // Constructor({}, body) takes over the no-argument entry that every ClassDef starts with.
    for (auto& c : constructors_)
        if (c.params == params) {
            c.body = std::move(wrapped);
            return *this;
        }
    constructors_.push_back({"<init>", ValueKind::Void, std::move(params), std::move(wrapped)});
    return *this;
}

ClassDef& ClassDef::NoDefaultConstructor() {
    // Also drops a no-argument constructor defined earlier in the chain; one defined after this
    // call stays.
    std::erase_if(constructors_, [](const MemberDef& m) { return m.params.empty(); });
    return *this;
}

ClassDef& ClassDef::StaticMethod(std::string name, ValueKind result, std::vector<ValueKind> params, MemberBody body) {
    // Duplicates are not replaced here: a second entry with the same name and parameters lands
    // behind the first, which Match returns.
    statics_.push_back({std::move(name), result, std::move(params), std::move(body)});
    return *this;
}

ClassDef& ClassDef::Method(std::string name, ValueKind result, std::vector<ValueKind> params, MemberBody body) {
    methods_.push_back({std::move(name), result, std::move(params), std::move(body)});
    return *this;
}

ClassDef& ClassDef::StaticField(std::string name, ValueKind kind, std::function<Value(AndroidBridge&)> read) {
    fields_.push_back({std::move(name), kind, std::move(read)});
    return *this;
}

const MemberDef* ClassDef::Match(const std::vector<MemberDef>& list, std::string_view name,
                                 const std::vector<ValueKind>& args) {
    for (auto& m : list)
        if (m.name == name && m.params == args) return &m;
    return nullptr;
}

const MemberDef* ClassDef::FindConstructor(const std::vector<ValueKind>& args) const {
    return Match(constructors_, "<init>", args);
}
const MemberDef* ClassDef::FindStatic(std::string_view name, const std::vector<ValueKind>& args) const {
    return Match(statics_, name, args);
}
const MemberDef* ClassDef::FindMethod(std::string_view name, const std::vector<ValueKind>& args) const {
    return Match(methods_, name, args);
}
const FieldDef* ClassDef::FindField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace engine::android
