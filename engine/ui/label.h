#pragma once
// A label: text in the kit's font. The text is kept as set, colour markup included; the printed
// size is what the text takes once laid out by the label's overflow rule.
#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Label : public Widget {
    ENGINE_COMPONENT(Label)
public:
    enum class Overflow : int { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Alignment : int { Automatic = 0, Left = 1, Center = 2, Right = 3 };

    const std::string& text() const { return text_; }
    void SetText(std::string t);

    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    Overflow overflowMethod() const { return overflow_; }
    void SetOverflowMethod(Overflow o);
    // Lines shown at most; 0 for any number.
    int maxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int n);
    int spacingX() const { return spacingX_; }
    int spacingY() const { return spacingY_; }
    void SetSpacing(int x, int y);
    bool supportEncoding() const { return encoding_; }
    void SetSupportEncoding(bool on);
    bool multiLine() const { return multiLine_; }
    void SetMultiLine(bool on);
    Alignment alignment = Alignment::Automatic;

    void SetWidth(int w) override;
    void SetHeight(int h) override;

    // The size the laid-out text takes.
    Vector2 printedSize() const;
    // The text as shown: markup removed, wrapped into lines joined by "\n".
    std::string processedText() const;
    // The font size after shrinking to fit.
    int finalFontSize() const { return Layout().fontSize; }
    const TextLayout& Layout() const;
    // The horizontal alignment in effect (Automatic follows the pivot).
    Alignment effectiveAlignment() const;

    // Sizes a resizing label to its printed size.
    void MakePixelPerfect() override;

private:
    void Changed();
    void Refresh() const;

    std::string text_;
    int fontSize_ = 16;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLineCount_ = 0;
    int spacingX_ = 0, spacingY_ = 0;
    bool encoding_ = true;
    bool multiLine_ = true;
    mutable bool dirty_ = true;
    mutable TextLayout layout_;
    bool resizing_ = false;
};

}  // namespace engine::ui
