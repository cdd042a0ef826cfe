/*
 * Turns typed text into a field's value and keeps its label in step. OnFrame splits the frame's
 * input into insertions and erasures; Insert filters the characters, and both paths end in
 * SetValue, which stores the value, refreshes the label and fires onChange. Positions and limits
 * count characters, while the strings are UTF-8 bytes.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

// Validation is not applied here, only the limit. The value and label are updated before onChange
// fires, so handlers read the new state.
void InputField::SetValue(std::string v) {
    if (characterLimit_ > 0) v = TruncateCharacters(v, static_cast<size_t>(characterLimit_));
    if (v == value_) {
        UpdateLabel();
        return;
    }
    value_ = std::move(v);
    UpdateLabel();
    onChange.Fire(this);
}

void InputField::SetDefaultText(std::string t) {
    defaultText_ = std::move(t);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // SetValue does the cutting, so onChange fires when a lower limit shortens the value.
    if (characterLimit_ > 0 && CountCharacters(value_) > static_cast<size_t>(characterLimit_)) SetValue(value_);
}

// The nested call passes false, so it skips the search and goes no deeper. The label is refreshed
// because the default text shows only while the field is not selected.
void InputField::SetIsSelected(bool on) {
    // One field takes the typing: selecting one lets go of the one selected before.
    if (on)
        for (InputField* other : FindObjectsOfType<InputField>(true))
            if (other != this && other->selected_) other->SetIsSelected(false);
    selected_ = on;
    UpdateLabel();
}

char32_t InputField::Validate(const std::string& text, int charIndex, char32_t c) const {
    auto isDigit = [](char32_t ch) { return ch >= '0' && ch <= '9'; };
    auto isLetter = [](char32_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); };
    switch (validation) {
        case Validation::None: return c;
        case Validation::Integer:
            if (isDigit(c)) return c;
            // A minus is taken only as the first character, and only once: "-5" passes, while the
            // minus in "5-" is refused.
            if (c == '-' && charIndex == 0 && text.find('-') == std::string::npos) return c;
            return 0;
        case Validation::Float:
            if (isDigit(c)) return c;
            if (c == '-' && charIndex == 0 && text.find('-') == std::string::npos) return c;
            if (c == '.' && text.find('.') == std::string::npos) return c;
            return 0;
        case Validation::Alphanumeric: return isDigit(c) || isLetter(c) ? c : 0;
        case Validation::Username:
            if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
            return isDigit(c) || isLetter(c) ? c : 0;
        // Capitalises the first letter of each word and refuses leading or doubled spaces: "mary
        // ann" typed with two spaces becomes "Mary Ann". Letters inside a word keep their case.
        case Validation::Name: {
            if (!isLetter(c) && c != ' ' && c != '\'') return 0;
            char32_t prev = 0;
            if (charIndex > 0) {
                // charIndex counts characters, so the text is decoded before it is indexed.
                auto cps = utf8::Decode(text);
                if (charIndex <= static_cast<int>(cps.size())) prev = cps[charIndex - 1];
            }
            if (c == ' ' && (charIndex == 0 || prev == ' ')) return 0;
            if (isLetter(c) && (charIndex == 0 || prev == ' ')) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            return c;
        }
    }
    return c;
}

void InputField::Insert(std::string_view typed) {
    std::string v = value_;
    size_t count = CountCharacters(v);
    for (char32_t c : utf8::Decode(typed)) {
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        int index = static_cast<int>(count);
        // Checked against the text built so far, not the stored value: "1.2.3" typed into an empty
        // Float field gives "1.23", as the second point finds the first. Refused characters do not
        // use up the limit.
        c = Validate(v, index, c);
        // The custom validator sees only what the built-in one let through, possibly altered, and
        // its result is not checked again.
        if (c != 0 && onValidate) c = onValidate(v, index, c);
        if (c == 0) continue;
        utf8::Append(v, c);
        ++count;
    }
    SetValue(std::move(v));
}

void InputField::OnFrame() {
    if (!selected_) return;
    const std::string& typed = input::Input::inputString();
    // "\b" is an erase: the text before it goes in first, then one character goes.
    std::size_t from = 0;
    // From an empty value without validation, "ab\bc" inserts "ab", erases the "b" and inserts
    // "c", leaving "ac". Each step sets the value and fires onChange by itself.
    for (std::size_t at = typed.find('\b'); at != std::string::npos; at = typed.find('\b', from)) {
        if (at > from) Insert(std::string_view(typed).substr(from, at - from));
        DeleteBackward();
        from = at + 1;
    }
    if (from < typed.size()) Insert(std::string_view(typed).substr(from));
}

bool InputField::AnySelected() {
    for (InputField* field : FindObjectsOfType<InputField>())
        if (field->selected_ && field->enabled()) return true;
    return false;
}

void InputField::DeleteBackward() {
    size_t n = CountCharacters(value_);
    // n is unsigned, so n - 1 would wrap round on an empty value.
    if (n == 0) return;
    SetValue(TruncateCharacters(value_, n - 1));
}

void InputField::Submit() { onSubmit.Fire(this); }

void InputField::UpdateLabel() {
    Label* l = label.get();
    if (!l) return;
    l->SetText(value_.empty() && !selected_ ? defaultText_ : value_);
}

}  // namespace engine::ui
