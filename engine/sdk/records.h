#pragma once
// What the stand-ins record for tests is bounded, so a long headless run does not grow without end:
// past the bound the oldest quarter goes. Header-only; the Android bridge uses it too.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine::sdk {

inline constexpr size_t kMaxRecords = 10000;

template <class T>
void AppendRecord(std::vector<T>& list, std::type_identity_t<T> item) {
    if (list.size() >= kMaxRecords) list.erase(list.begin(), list.begin() + kMaxRecords / 4);
    list.push_back(std::move(item));
}

}  // namespace engine::sdk
