/*
 * Turns flat lists of alternating names and values into tables, and answers lookups in them. Both
 * Hashtable conversions run through one template and differ only in how a key becomes text, while
 * the dictionary conversion adds its pairs one by one through TextDictionary::Add, which keeps
 * names unique and in order. The overload returning a dictionary by value runs the merging
 * overload on a table that starts out missing.
 */
#include "foundation/net/Collection.h"

#include "foundation/core/Debug.h"
#include "foundation/net/WebRequest.h"

namespace Brightvale::Basic {
namespace {

constexpr std::string_view kOddPairs = "Hash requires an even number of arguments!";

// The key under which an object is filed: its text form, as a form field would carry it.
std::string KeyText(const std::any& key) { return foundation::net::ValueText(key); }

// Pairs (key, value) from a flat list; nothing for an empty list or, logged, an odd one.
template <class T, class Key>
std::optional<Hashtable> PairsToHashtable(const std::vector<T>& items, Key key) {
    if (items.empty()) return std::nullopt;
    if (items.size() % 2 != 0) {
        Debug::LogError(kOddPairs);
        return std::nullopt;
    }
    Hashtable table;
    // The even size checked above keeps i + 1 in range. emplace leaves an existing key alone, so
    // the list a, 1, a, 2 gives the single entry a = 1, with no log line.
    for (std::size_t i = 0; i < items.size(); i += 2) table.emplace(key(items[i]), std::any(items[i + 1]));
    return table;
}

}  // namespace

bool TextDictionary::Add(std::string name, std::string value) {
    if (ContainsKey(name)) return false;
    entries_.emplace_back(std::move(name), std::move(value));
    return true;
}

// The pointer leads into entries_, so a later Add, Remove or Clear may leave it dangling.
const std::string* TextDictionary::Find(std::string_view name) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return &value;
    return nullptr;
}

bool TextDictionary::Remove(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->first == name) {
            // Erasing invalidates the iterator, so the loop must end here; Add lets a name in only
            // once, so no second match is left behind.
            entries_.erase(it);
            return true;
        }
    return false;
}

bool Collection::IsNullOrEmpty(const std::optional<Hashtable>& collection, const std::any& index) {
    if (!collection) return true;
    auto it = collection->find(KeyText(index));
    return it == collection->end() || !it->second.has_value();
}

std::optional<Hashtable> Collection::CollectionToHashtable(const std::vector<std::any>& obj) {
    return PairsToHashtable(obj, KeyText);
}

std::optional<Hashtable> Collection::CollectionToHashtable(const std::vector<std::string>& text) {
    return PairsToHashtable(text, [](const std::string& key) { return key; });
}

std::optional<TextDictionary> Collection::CollectionToDictionary(const std::vector<std::string>& text) {
    std::optional<TextDictionary> table;
    if (!CollectionToDictionary(table, text)) return std::nullopt;
    return table;
}

TextDictionary* Collection::CollectionToDictionary(std::optional<TextDictionary>& table,
                                                   const std::vector<std::string>& text) {
    if (text.empty()) return nullptr;
    // From here on the caller's table exists, even when an odd length then returns nullptr; pairs
    // it already held stay.
    if (!table) table.emplace();
    if (text.size() % 2 != 0) {
        Debug::LogError(kOddPairs);
        return nullptr;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // A name given twice is the caller's mistake; the first value stays.
        if (!table->Add(text[i], text[i + 1]))
            Debug::LogError("An item with the same key has already been added. Key: " + text[i]);
    }
    return &*table;
}

}  // namespace Brightvale::Basic
