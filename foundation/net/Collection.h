#pragma once
// Collection utilities of the library: emptiness tests that treat a missing collection like an
// empty one, and the conversion of alternating name and value lists into tables.
//
// A collection that may be missing is a std::optional (or a pointer); an element is missing when
// it is a null pointer or handle, an empty std::optional or an empty std::any. Texts are never
// missing.
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Brightvale::Basic {

// A text-to-text dictionary that keeps its entries in insertion order, as the form fields need.
class TextDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    // false (and nothing changes) when the name is already held.
    bool Add(std::string name, std::string value);
    bool ContainsKey(std::string_view name) const { return Find(name) != nullptr; }
    // The value under the name, or nothing.
    const std::string* Find(std::string_view name) const;
    bool Remove(std::string_view name);
    void Clear() { entries_.clear(); }

    std::size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// A table of objects under text keys (keys that are not texts are keyed by their text form).
using Hashtable = std::map<std::string, std::any>;

class Collection {
public:
    // --- emptiness ---
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& collection) {
        return collection.empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* collection) {
        return !collection || collection->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& collection) {
        return !collection || collection->empty();
    }

    // Missing, `index` outside the list, or a missing element there.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& collection, int index) {
        return ElementMissing(&collection, index);
    }
    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& collection, int index) {
        return !collection || ElementMissing(&*collection, index);
    }
    template <class T>
    static bool IsNullOrExist(const std::vector<T>& collection, int index) {
        return ElementMissing(&collection, index);
    }
    template <class T>
    static bool IsNullOrExist(const std::optional<std::vector<T>>& collection, int index) {
        return !collection || ElementMissing(&*collection, index);
    }

    static bool IsNullOrEmpty(const std::optional<Hashtable>& collection) { return !collection || collection->empty(); }
    // Missing, or nothing (or a missing object) under `index`.
    static bool IsNullOrEmpty(const std::optional<Hashtable>& collection, const std::any& index);

    static bool IsNullOrEmpty(const std::optional<TextDictionary>& collection, std::string_view index) {
        return !collection || !collection->ContainsKey(index);
    }
    static bool IsNullOrEmpty(const TextDictionary& collection, std::string_view index) {
        return !collection.ContainsKey(index);
    }

    // --- building lists ---
    // `list` unchanged for an empty `collection`; otherwise `list` (a new one when missing) with every
    // element of `collection` that is not missing appended, in order.
    template <class T>
    static std::optional<std::vector<T>> AddCollection(std::optional<std::vector<T>> list,
                                                       const std::vector<T>& collection) {
        if (collection.empty()) return list;
        if (!list) list.emplace();
        for (const T& item : collection)
            if (!IsMissing(item)) list->push_back(item);
        return list;
    }

    template <class T>
    static const std::vector<T>& ToCollection(const std::vector<T>& type) {
        return type;
    }
    // Nothing for an empty array, else a new list of its elements.
    template <class T>
    static std::optional<std::vector<T>> ToList(const std::vector<T>& type) {
        if (type.empty()) return std::nullopt;
        return std::vector<T>(type);
    }

    // --- name and value lists ---
    // Elements at even positions are the keys, the following ones their values. Nothing for an
    // empty array; an odd length logs an error and gives nothing.
    static std::optional<Hashtable> CollectionToHashtable(const std::vector<std::any>& obj);
    static std::optional<Hashtable> CollectionToHashtable(const std::vector<std::string>& text);
    static std::optional<TextDictionary> CollectionToDictionary(const std::vector<std::string>& text);
    // Adds the pairs, in order, to `table` (made when missing) and returns it. Nothing, with `table`
    // untouched, for an empty array; an odd length logs an error and gives nothing.
    static TextDictionary* CollectionToDictionary(std::optional<TextDictionary>& table,
                                                  const std::vector<std::string>& text);

    // A null pointer or handle, an empty optional or any; values and texts are never missing.
    template <class T>
    static bool IsMissing(const T& item) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            return item == nullptr;
        } else if constexpr (IsHandle<T>::value) {
            return !item;
        } else if constexpr (requires { item.has_value(); }) {
            return !item.has_value();
        } else {
            return false;
        }
    }

private:
    template <class T>
    struct IsHandle : std::false_type {};
    template <class T>
    struct IsHandle<engine::Ref<T>> : std::true_type {};
    template <class T>
    struct IsHandle<std::shared_ptr<T>> : std::true_type {};
    template <class T, class D>
    struct IsHandle<std::unique_ptr<T, D>> : std::true_type {};

    template <class T>
    static bool ElementMissing(const std::vector<T>* collection, int index) {
        if (!collection || index < 0 || static_cast<std::size_t>(index) >= collection->size()) return true;
        return IsMissing((*collection)[static_cast<std::size_t>(index)]);
    }
};

}  // namespace Brightvale::Basic
