/*
 * Reads a document in one forward pass into a tree of XmlElement, then offers look-ups and value
 * parsers over it. A single offset moves through the text: Document skips what surrounds the root,
 * and Element calls itself for each child. Malformed input ends the pass with an XmlError that
 * carries the byte offset, so no partial tree is returned. The record reader uses the look-ups to
 * find fields and the parsers to convert their text.
 */
#include "foundation/core/XmlReader.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/utf8.h"

namespace foundation {

namespace {

// Deeper documents are refused rather than read by ever deeper recursion.
constexpr int kMaxDepth = 256;

// "xsi:nil" gives "nil"; a name without a colon comes back whole.
std::string_view LocalName(std::string_view name) {
    auto pos = name.find(':');
    return pos == std::string_view::npos ? name : name.substr(pos + 1);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Holds only a view, so the document's characters must outlive the parser. No step may move pos_
// beyond s_.size(), since Starts calls substr, which throws std::out_of_range there.
class Parser {
public:
    // Steps over a UTF-8 byte order mark, which would otherwise count as text before the root.
    explicit Parser(std::string_view doc) : s_(doc) {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    XmlElement Document() {
        SkipMisc();
        if (!Peek('<')) Fail("no root element");
        XmlElement root = Element(0);
        SkipMisc();
        if (pos_ != s_.size()) Fail("text after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw XmlError("XML: " + what + " at offset " + std::to_string(pos_));
    }
    bool AtEnd() const { return pos_ >= s_.size(); }
    bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool Starts(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(s_[pos_])) ++pos_;
    }
    void SkipPast(std::string_view end, const char* what) {
        auto found = s_.find(end, pos_);
        if (found == std::string_view::npos) Fail(std::string("unclosed ") + what);
        pos_ = found + end.size();
    }
    // Declarations, comments, processing instructions and the document type outside the root.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Starts("<?")) {
                SkipPast("?>", "processing instruction");
            } else if (Starts("<!--")) {
                SkipPast("-->", "comment");
            } else if (Starts("<!DOCTYPE")) {
                // A '>' inside the bracketed internal subset does not end the declaration: in
                // <!DOCTYPE a [<!ELEMENT a ANY>]> only the last one, back at depth 0, does.
                int depth = 0;
                for (; !AtEnd(); ++pos_) {
                    if (s_[pos_] == '[') ++depth;
                    if (s_[pos_] == ']') --depth;
                    if (s_[pos_] == '>' && depth <= 0) break;
                }
                if (AtEnd()) Fail("unclosed document type");
                ++pos_;
            } else {
                return;
            }
        }
    }
    std::string Name() {
        size_t start = pos_;
        while (!AtEnd() && !IsSpace(s_[pos_]) && s_[pos_] != '/' && s_[pos_] != '>' && s_[pos_] != '=' &&
               s_[pos_] != '<')
            ++pos_;
        if (pos_ == start) Fail("a name is missing");
        return std::string(s_.substr(start, pos_ - start));
    }
    // Expects pos_ on the '&' and leaves it after the ';'. At most 11 characters may stand between
    // them.
    void Entity(std::string& out) {
        auto semi = s_.find(';', pos_);
        if (semi == std::string_view::npos || semi - pos_ > 12) Fail("unterminated entity");
        std::string_view ent = s_.substr(pos_ + 1, semi - pos_ - 1);
        if (ent == "lt")
            out += '<';
        else if (ent == "gt")
            out += '>';
        else if (ent == "amp")
            out += '&';
        else if (ent == "quot")
            out += '"';
        else if (ent == "apos")
            out += '\'';
        else if (ent.size() > 1 && ent[0] == '#') {
            bool hex = ent[1] == 'x' || ent[1] == 'X';
            std::string_view digits = ent.substr(hex ? 2 : 1);
            unsigned long cp = 0;
            // For "&#x41;" the digits are "41" in base 16, so cp is 65 and "A" is added. Leftover
            // characters, zero, surrogates and values above 0x10FFFF are refused.
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp == 0 ||
                cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                Fail("bad character reference");
            engine::utf8::Append(out, static_cast<char32_t>(cp));
        } else {
            // The document type is skipped unread, so entities declared there end up here too.
            Fail("unknown entity &" + std::string(ent) + ";");
        }
        pos_ = semi + 1;
    }
    std::string AttributeValue() {
        if (!Peek('"') && !Peek('\'')) Fail("an attribute value must be quoted");
        char quote = s_[pos_++];
        std::string v;
        while (!AtEnd() && s_[pos_] != quote) {
            if (s_[pos_] == '<') Fail("'<' inside an attribute value");
            if (s_[pos_] == '&') {
                Entity(v);
            } else {
                v += s_[pos_++];
            }
        }
        if (AtEnd()) Fail("unclosed attribute value");
        ++pos_;
        return v;
    }
    // Expects pos_ on the '<' and returns with it just after the element. The root has depth 0, so
    // 256 levels are accepted and the next one fails.
    XmlElement Element(int depth) {
        if (depth >= kMaxDepth) Fail("elements nested too deeply");
        ++pos_;  // '<'
        std::string qname = Name();
        XmlElement e;
        e.name = std::string(LocalName(qname));
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail("unclosed start tag <" + qname + ">");
            if (Starts("/>")) {
                pos_ += 2;
                return e;
            }
            if (Peek('>')) {
                ++pos_;
                break;
            }
            std::string an = Name();
            SkipSpace();
            if (!Peek('=')) Fail("attribute " + an + " has no value");
            ++pos_;
            SkipSpace();
            // The name keeps its prefix here, unlike the element's, because IsNil needs to see it.
            e.attributes.emplace_back(std::move(an), AttributeValue());
        }
        for (;;) {
            if (AtEnd()) Fail("unclosed element <" + qname + ">");
            char c = s_[pos_];
            if (c == '<') {
                if (Starts("</")) {
                    pos_ += 2;
                    std::string closing = Name();
                    // Compares the names with their prefixes, so </b:x> does not close <a:x>.
                    if (closing != qname) Fail("</" + closing + "> closes <" + qname + ">");
                    SkipSpace();
                    if (!Peek('>')) Fail("bad end tag");
                    ++pos_;
                    return e;
                }
                // Comments and character data must be tested before the plain "<!" below, which
                // matches their openings too.
                if (Starts("<!--")) {
                    SkipPast("-->", "comment");
                } else if (Starts("<![CDATA[")) {
                    // The opening mark has 9 characters and the closing one 3. For <![CDATA[a<b]]>
                    // at offset 0, start is 9 and pos_ ends at 15, so 15 - 3 - 9 = 3 characters
                    // are kept, with no entity decoding.
                    size_t start = pos_ + 9;
                    SkipPast("]]>", "character data section");
                    e.text.append(s_.substr(start, pos_ - 3 - start));
                } else if (Starts("<?")) {
                    SkipPast("?>", "processing instruction");
                } else if (Starts("<!")) {
                    Fail("unexpected declaration inside an element");
                } else {
                    // The child keeps its own text; the parent's pieces are joined, so a<b/>c
                    // leaves "ac" here.
                    e.children.push_back(Element(depth + 1));
                }
            } else if (c == '&') {
                Entity(e.text);
            } else {
                e.text += c;
                ++pos_;
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

// The first match wins when names repeat. The pointer refers into children, so it lasts only while
// this element and that list stay unchanged.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

const std::string* XmlElement::Attribute(std::string_view localName) const {
    for (const auto& [n, v] : attributes)
        if (LocalName(n) == localName) return &v;
    return nullptr;
}

// Only a prefixed nil attribute counts, whatever the prefix, and the first one found decides.
bool XmlElement::IsNil() const {
    for (const auto& [n, v] : attributes)
        if (n.size() > 4 && LocalName(n) == "nil" && n != "nil")
            return xml_detail::Trim(v) == "true" || xml_detail::Trim(v) == "1";
    return false;
}

XmlElement ParseXml(std::string_view document) { return Parser(document).Document(); }

namespace xml_detail {

// The result is a view into the caller's text, empty when the text is all white space.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Matching is exact after trimming, so "True" or an empty element throws.
bool ParseBool(std::string_view s, const std::string& where) {
    std::string_view t = Trim(s);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    throw XmlError("the element <" + where + "> does not hold true or false");
}

// The whole trimmed text must be one number in range: "1.5x", "+1.5" and "1e999" all throw.
// std::from_chars ignores the locale, so the decimal mark is always a dot.
double ParseDouble(std::string_view s, const std::string& where) {
    std::string_view t = Trim(s);
    if (t == "INF") return HUGE_VAL;
    if (t == "-INF") return -HUGE_VAL;
    if (t == "NaN") return std::nan("");
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw XmlError("the element <" + where + "> does not hold a number");
    return v;
}

}  // namespace xml_detail

}  // namespace foundation
