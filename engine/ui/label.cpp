/*
 * Lays out a label's text on demand and fits the widget to it in the two resizing modes. Setters
 * that affect the layout go through Changed, which marks it stale; the next reader reaches Refresh
 * through Layout, and the result is kept until the next change. Resizing modes measure at once,
 * because the widget's size depends on the text.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/core/utf8.h"

namespace engine::ui {

void Label::SetText(std::string t) {
    text_ = std::move(t);
    Changed();
}

void Label::SetFontSize(int s) {
    // At least 1, because the shrinking loop in Refresh counts down from this size to 1 and would
    // not run at all from 0.
    fontSize_ = s < 1 ? 1 : s;
    Changed();
}

void Label::SetOverflowMethod(Overflow o) {
    overflow_ = o;
    Changed();
}

void Label::SetMaxLineCount(int n) {
    maxLineCount_ = n < 0 ? 0 : n;
    Changed();
}

void Label::SetSpacing(int x, int y) {
    spacingX_ = x;
    spacingY_ = y;
    Changed();
}

void Label::SetSupportEncoding(bool on) {
    encoding_ = on;
    Changed();
}

void Label::SetMultiLine(bool on) {
    multiLine_ = on;
    Changed();
}

void Label::SetWidth(int w) {
    Widget::SetWidth(w);
    if (!resizing_) Changed();
}

void Label::SetHeight(int h) {
    Widget::SetHeight(h);
    if (!resizing_) Changed();
}

void Label::Changed() {
    // Must come before printedSize() below, which would otherwise return the size of the old text.
    dirty_ = true;
    MarkAsChanged();
    if (resizing_) return;
    if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) {
        Vector2 s = printedSize();
        // While set, size changes only mark the layout stale and cannot start another resize.
        // Sizes are rounded up so that the box is never smaller than the text.
        resizing_ = true;
        if (overflow_ == Overflow::ResizeFreely) Widget::SetWidth(static_cast<int>(std::ceil(s.x)));
        Widget::SetHeight(static_cast<int>(std::ceil(s.y)));
        resizing_ = false;
        dirty_ = true;
    }
}

// Colours in the layout are the markup's over white; the label's own colour multiplies in when drawn.
void Label::Refresh() const {
    auto chars = ParseMarkup(text_, Color::white(), encoding_);
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    switch (overflow_) {
        case Overflow::ResizeFreely:
            // The width passed is 0 rather than the widget's own, since here the width follows the
            // text.
            layout_ = LayoutText(chars, fontSize_, spacingX_, spacingY_, 0, maxLineCount_, multiLine_);
            break;
        case Overflow::ResizeHeight:
            layout_ = LayoutText(chars, fontSize_, spacingX_, spacingY_, w, maxLineCount_, multiLine_);
            break;
        case Overflow::ClampContent: {
            layout_ = LayoutText(chars, fontSize_, spacingX_, spacingY_, w, maxLineCount_, multiLine_);
            // Counts the whole lines that fit. With font size 20, spacing 4 and height 70, three
            // lines take 68 and a fourth would need 92, so three stay. The 0.01 absorbs rounding.
            int n = 0;
            while (n < static_cast<int>(layout_.lines.size()) && (n + 1) * fontSize_ + n * spacingY_ <= h + 0.01f) ++n;
            if (n < static_cast<int>(layout_.lines.size())) {
                layout_.lines.resize(n);
                // The widest line may be among those cut, so the width is measured again.
                float mw = 0;
                for (auto& l : layout_.lines) mw = std::max(mw, l.width);
                layout_.size = {mw, n == 0 ? 0.0f : static_cast<float>(n * fontSize_ + (n - 1) * spacingY_)};
            }
            break;
        }
        case Overflow::ShrinkContent: {
            for (int s = fontSize_; s >= 1; --s) {
                // The line limit is passed as 0 so that surplus lines show up in the count and
                // make this size fail, instead of being cut unnoticed.
                layout_ = LayoutText(chars, s, spacingX_, spacingY_, w, 0, multiLine_);
                bool linesFit = maxLineCount_ == 0 || static_cast<int>(layout_.lines.size()) <= maxLineCount_;
                if (linesFit && layout_.size.y <= h + 0.01f && layout_.size.x <= w + 0.01f) break;
                // Nothing fitted even at size 1, so the line limit is now applied by cutting.
                if (s == 1) layout_ = LayoutText(chars, s, spacingX_, spacingY_, w, maxLineCount_, multiLine_);
            }
            break;
        }
    }
    dirty_ = false;
}

const TextLayout& Label::Layout() const {
    if (dirty_) Refresh();
    return layout_;
}

Vector2 Label::printedSize() const { return Layout().size; }

std::string Label::processedText() const {
    std::string out;
    const auto& lines = Layout().lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out.push_back('\n');
        for (auto& g : lines[i].glyphs) utf8::Append(out, g.ch);
    }
    return out;
}

Label::Alignment Label::effectiveAlignment() const {
    if (alignment != Alignment::Automatic) return alignment;
    // Relies on the pivot values running left, centre, right in rows of three: value 5 leaves 2,
    // which is Right.
    switch (static_cast<int>(pivot_) % 3) {
        case 0: return Alignment::Left;
        case 1: return Alignment::Center;
        default: return Alignment::Right;
    }
}

void Label::MakePixelPerfect() {
    // In the other modes the box is set from outside and the text adapts to it, so there is
    // nothing to size.
    if (overflow_ != Overflow::ResizeFreely && overflow_ != Overflow::ResizeHeight) return;
    Changed();
}

}  // namespace engine::ui
