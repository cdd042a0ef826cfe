#pragma once
// The older library's twin of the collection utilities: the same operations, plus RemoveAtNull.
#include <optional>
#include <vector>

#include "foundation/net/Collection.h"

namespace Brivo {

class CollectionsCustom : public Brightvale::Basic::Collection {
public:
    // Nothing for a missing or empty list; otherwise the list without its missing elements.
    template <class T>
    static std::optional<std::vector<T>> RemoveAtNull(std::optional<std::vector<T>> list) {
        if (!list || list->empty()) return std::nullopt;
        for (std::size_t i = list->size(); i-- > 0;)
            if (IsMissing((*list)[i])) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        return list;
    }
};

}  // namespace Brivo
