#pragma once
// A text input field: a value shown on a label (the default text while it is empty), a limit
// counted in characters, a validator for typed characters, and change and submit events.
#include <functional>
#include <string>

#include "engine/ui/event.h"
#include "engine/ui/label.h"

namespace engine::ui {

class InputField : public Behaviour {
    ENGINE_COMPONENT(InputField)
public:
    enum class Validation : int { None = 0, Integer = 1, Float = 2, Alphanumeric = 3, Username = 4, Name = 5 };

    // Gets the text so far, the position it goes to and the typed character; returns the character
    // to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

    Ref<Label> label;
    EventList onChange;
    EventList onSubmit;
    Validation validation = Validation::None;
    Validator onValidate;

    const std::string& value() const { return value_; }
    // Cut to the character limit; fires onChange when the value changes.
    void SetValue(std::string v);
    const std::string& defaultText() const { return defaultText_; }
    void SetDefaultText(std::string t);
    // Characters at most; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);

    bool isSelected() const { return selected_; }
    // At most one field is selected: selecting one lets go of the others.
    void SetIsSelected(bool on);

    // Typing: each character passes the validation and the limit.
    void Insert(std::string_view typed);
    // Removes the last character, as the back-space key does.
    void DeleteBackward();
    // Whether an active field is selected: the keyboard's Backspace then erases rather than goes back.
    static bool AnySelected();
    // Fires onSubmit, as the return key does.
    void Submit();

    // The input field whose event is firing, or null.
    static InputField* current() { return EventSender::currentAs<InputField>(); }

    static void RegisterMessages(MessageTable& t) { t.Add("OnClick", &InputField::OnClick); }
    void OnClick() { SetIsSelected(true); }

    void OnFirstFrame() override { UpdateLabel(); }
    // While selected, takes the text typed in the frame.
    void OnFrame() override;

    // Applies the built-in validation to a character typed at charIndex; 0 refuses it.
    char32_t Validate(const std::string& text, int charIndex, char32_t c) const;

private:
    void UpdateLabel();

    std::string value_;
    std::string defaultText_;
    int characterLimit_ = 0;
    bool selected_ = false;
};

}  // namespace engine::ui
