/*
 * Collects reset callbacks in a list built on first use, since registrars run during static
 * initialization, and calls them in registration order.
 */
#include "engine/core/static_reset.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Registry() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void StaticReset::Register(std::function<void()> fn) { Registry().push_back(std::move(fn)); }

void StaticReset::ResetAll() {
    for (auto& fn : Registry()) fn();
}

}  // namespace engine
