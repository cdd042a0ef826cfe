#pragma once
// Joining and cutting texts. Lengths and positions count characters (UTF-8 code points), not bytes,
// so Japanese texts cut where a reader expects.
#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/XmlReader.h"

namespace Brightvale::Basic {

class String {
public:
    // The texts in order; empty ones add nothing.
    static std::string Append(std::initializer_list<std::string_view> texts);
    static std::string Append(const std::vector<std::string>& texts);
    // Only the elements that hold a non-empty text (std::string, std::string_view or const char*) are joined.
    static std::string Append(const std::vector<std::any>& objects);

    // The first `length` characters, or the whole text when it is shorter.
    static std::string SubstringLeft(std::string_view text, int length);
    // The last `length` characters, or the whole text when it is shorter.
    static std::string SubstringRight(std::string_view text, int length);
    // From character `start` (counted from 1) on; "" when the text is shorter than `start`.
    static std::string SubstringMiddle(std::string_view text, int start);
    // `length` characters from character `start` (from 1), or the rest when fewer remain.
    static std::string SubstringMiddle(std::string_view text, int start, int length);

    // Equal ignoring the case of Latin letters.
    static bool CompareLikeSize(std::string_view a, std::string_view b);
    // false when either text is empty.
    static bool HasString(std::string_view target, std::string_view word);
};

}  // namespace Brightvale::Basic

namespace Brivo {

class StringCustom {
public:
    static std::string SubstringLeft(std::string_view text, int length);
    static std::string SubstringRight(std::string_view text, int length);
    static std::string SubstringMiddle(std::string_view text, int start);
    static std::string SubstringMiddle(std::string_view text, int start, int length);
    static bool CompareLikeSize(std::string_view a, std::string_view b);
    static bool HasString(std::string_view target, std::string_view word);

    static std::string Append(std::initializer_list<std::string_view> texts);
    static std::string Append(const std::vector<std::string>& texts);
    static std::string Append(const std::vector<std::any>& objects);
    // `top` followed by the texts; "" when `top` or the list is empty.
    static std::string Append(std::string_view top, const std::vector<std::string>& texts);

    // Every marker "#" + i (i in decimal) becomes after[i]. A marker takes the longest number that
    // names an entry, so "#10" is entry 10 whenever there are eleven entries or more. Markers of
    // empty entries, and markers that name no entry, stay as they are; the inserted texts are not
    // searched again.
    static std::string OrderReplace(std::string_view before, const std::vector<std::string>& after);

    // Reads an XML document whose root element is named after the record type; the record's listed
    // fields are filled from the child elements of the same names. A reading error throws
    // foundation::XmlError. An empty std::any (or nothing) when the root is marked nil.
    static std::any ToXmlObject(std::string_view objectData, const foundation::XmlType& type) {
        return type.Read(objectData);
    }
    template <engine::json::Record T>
    static std::optional<T> ToXmlObject(std::string_view objectData) {
        return foundation::ReadXmlRecord<T>(objectData);
    }
};

}  // namespace Brivo
