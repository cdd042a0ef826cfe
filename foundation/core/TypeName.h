#pragma once
// The short name of a class, without its namespaces or template arguments ("Loading" for
// Brivo::Loading), as the log lines and the plug-in class names spell it.
#include <string>
#include <typeinfo>

namespace foundation {

namespace detail {
std::string ShortTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = detail::ShortTypeName(typeid(T));
    return name;
}

}  // namespace foundation
