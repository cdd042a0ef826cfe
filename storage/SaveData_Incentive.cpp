// The reward digits of the server notices, kept in the record's text row 7.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

#include "storage/SaveData.h"

bool SaveData::HasString(const std::string& s, int i) { return !s.empty() && i < static_cast<int>(s.size()); }

bool SaveData::IsIncentiveParam(int i) const {
    if (i < 0) return true;
    const std::string param = data.incentiveParam.value_or("");
    if (!HasString(param, i)) return false;
    return param[param.size() - 1 - static_cast<std::size_t>(i)] == '1';
}

void SaveData::SetIncentiveParam(int i) {
    if (i < 0 || i >= IncentiveParamMax) return;
    const std::string old = data.incentiveParam.value_or("");
    const std::size_t length = std::max(old.size(), static_cast<std::size_t>(i) + 1);
    // Built from the right: position p from the right keeps the old character where there is one.
    std::string rebuilt(length, '0');
    for (std::size_t p = 0; p < old.size(); ++p) rebuilt[length - 1 - p] = old[old.size() - 1 - p];
    rebuilt[length - 1 - static_cast<std::size_t>(i)] = '1';
    data.incentiveParam = rebuilt;
}

int SaveData::Credit(int& counter, long long add) {
    const long long sum = static_cast<long long>(counter) + add;
    counter = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    return counter;
}
