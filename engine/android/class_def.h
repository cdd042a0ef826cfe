#pragma once
// A simulated Android class: constructors, static and instance methods with their signatures, static fields.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/value.h"

namespace engine::android {

class AndroidBridge;

// The state of one object made on the Android side; methods may keep their own values in `fields`.
struct ObjectState {
    std::string className;
    uint64_t id = 0;
    Args constructorArgs;
    std::map<std::string, Value> fields;
};

// What a simulated member receives. Arguments have already been matched to its signature.
struct CallContext {
    AndroidBridge& bridge;
    const Args& args;
    ObjectState* self;  // null in static members

    const std::string& Text(size_t i) const { return std::get<std::string>(args.at(i)); }
    int Int(size_t i) const { return std::get<int>(args.at(i)); }
    bool Bool(size_t i) const { return std::get<bool>(args.at(i)); }
};

using MemberBody = std::function<Value(CallContext&)>;

struct MemberDef {
    std::string name;  // "<init>" for a constructor
    ValueKind result = ValueKind::Void;
    std::vector<ValueKind> params;
    MemberBody body;  // may be empty: does nothing, returns the kind's default
};

struct FieldDef {
    std::string name;
    ValueKind kind = ValueKind::Int;
    std::function<Value(AndroidBridge&)> read;
};

// "(Ljava/lang/String;I)Z"-like text of a signature, for error messages.
std::string SignatureText(const std::vector<ValueKind>& params, ValueKind result);

class ClassDef {
public:
    explicit ClassDef(std::string name);

    const std::string& name() const { return name_; }

    // Like a Java class, every class has a no-argument constructor until told otherwise.
    ClassDef& Constructor(std::vector<ValueKind> params, std::function<void(CallContext&)> body = {});
    ClassDef& NoDefaultConstructor();
    ClassDef& StaticMethod(std::string name, ValueKind result, std::vector<ValueKind> params, MemberBody body = {});
    ClassDef& Method(std::string name, ValueKind result, std::vector<ValueKind> params, MemberBody body = {});
    ClassDef& StaticField(std::string name, ValueKind kind, std::function<Value(AndroidBridge&)> read);

    // The overload whose parameters match the argument kinds exactly; null when none does.
    const MemberDef* FindConstructor(const std::vector<ValueKind>& args) const;
    const MemberDef* FindStatic(std::string_view name, const std::vector<ValueKind>& args) const;
    const MemberDef* FindMethod(std::string_view name, const std::vector<ValueKind>& args) const;
    const FieldDef* FindField(std::string_view name) const;

private:
    static const MemberDef* Match(const std::vector<MemberDef>& list, std::string_view name,
                                  const std::vector<ValueKind>& args);
    std::string name_;
    std::vector<MemberDef> constructors_;
    std::vector<MemberDef> statics_;
    std::vector<MemberDef> methods_;
    std::vector<FieldDef> fields_;
};

}  // namespace engine::android
