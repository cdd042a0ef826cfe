#pragma once
// A small XML document reader and the record reader over it: a record's listed fields are filled
// from the child elements of the same names, as the library's XML object reader does.
#include <any>
#include <charconv>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/record.h"
#include "foundation/core/TypeName.h"

namespace foundation {

// A document that cannot be read: malformed XML, the wrong root element, or a value of the wrong form.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlElement {
    std::string name;  // the local name, without a namespace prefix
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  // the character data directly inside, entities decoded
    std::vector<XmlElement> children;

    const XmlElement* Child(std::string_view childName) const;
    const std::string* Attribute(std::string_view localName) const;
    // Marked xsi:nil="true": the reader gives nothing for it.
    bool IsNil() const;
};

// Parses a whole document and returns its root element; throws XmlError.
XmlElement ParseXml(std::string_view document);

namespace xml_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

std::string_view Trim(std::string_view s);
bool ParseBool(std::string_view s, const std::string& where);
double ParseDouble(std::string_view s, const std::string& where);

template <class F>
void ReadValue(const XmlElement& e, F& field);

struct FieldReader {
    const XmlElement& element;
    template <class F>
    void operator()(const char* name, F& field) {
        if (const XmlElement* c = element.Child(name); c && !c->IsNil()) ReadValue(*c, field);
    }
};

template <class F>
void ReadValue(const XmlElement& e, F& field) {
    if constexpr (std::is_same_v<F, std::string>) {
        field = e.text;
    } else if constexpr (std::is_same_v<F, bool>) {
        field = ParseBool(e.text, e.name);
    } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
        using I = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>, std::type_identity<F>>::type;
        std::string_view t = Trim(e.text);
        I v{};
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || end != t.data() + t.size() || t.empty())
            throw XmlError("the element <" + e.name + "> does not hold a whole number");
        field = static_cast<F>(v);
    } else if constexpr (std::is_floating_point_v<F>) {
        field = static_cast<F>(ParseDouble(e.text, e.name));
    } else if constexpr (IsVector<F>::value) {
        field.clear();
        for (const XmlElement& item : e.children) {
            typename F::value_type v{};
            if (!item.IsNil()) ReadValue(item, v);
            field.push_back(std::move(v));
        }
    } else if constexpr (engine::json::Record<F>) {
        FieldReader reader{e};
        F::JsonFields(reader, field);
    } else {
        static_assert(sizeof(F) == 0, "an XML field must be text, a number, a flag, a list or a record");
    }
}

}  // namespace xml_detail

// Reads a record of type T from a document whose root element is named after T; nothing for a nil root.
template <engine::json::Record T>
std::optional<T> ReadXmlRecord(std::string_view document) {
    XmlElement root = ParseXml(document);
    if (root.name != ShortTypeName<T>())
        throw XmlError("the document's root <" + root.name + "> is not " + ShortTypeName<T>());
    if (root.IsNil()) return std::nullopt;
    T record{};
    xml_detail::FieldReader reader{root};
    T::JsonFields(reader, record);
    return record;
}

// A record type chosen at run time, for readers that are handed the type as a value.
class XmlType {
public:
    template <engine::json::Record T>
    static XmlType Of() {
        return XmlType(ShortTypeName<T>(), [](std::string_view document) -> std::any {
            std::optional<T> r = ReadXmlRecord<T>(document);
            return r ? std::any(std::move(*r)) : std::any();
        });
    }
    const std::string& name() const { return name_; }
    // The record as a std::any holding a T, or an empty one for a nil root; throws XmlError.
    std::any Read(std::string_view document) const { return read_(document); }

private:
    XmlType(std::string name, std::function<std::any(std::string_view)> read)
        : name_(std::move(name)), read_(std::move(read)) {}
    std::string name_;
    std::function<std::any(std::string_view)> read_;
};

}  // namespace foundation
