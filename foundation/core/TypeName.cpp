/*
 * Demangles a type's name and strips it to the bare class name.
 */
#include "foundation/core/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace foundation::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence the std::free deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    // The raw name stands in when demangling fails.
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Cut the template arguments, then everything up to the last "::" outside them.
    std::string outer;
    // Brivo::Box<Foo::Bar> first becomes Brivo::Box, then Box; otherwise the "::" inside the
    // brackets would be found last.
    int depth = 0;
    for (char c : full) {
        if (c == '<') ++depth;
        if (depth == 0) outer += c;
        if (c == '>' && depth > 0) --depth;
    }
    auto pos = outer.rfind("::");
    return pos == std::string::npos ? outer : outer.substr(pos + 2);
}

}  // namespace foundation::detail
