/*
 * Checks how a label turns its text into a printed size, line breaks, a final font size and its
 * own dimensions, and how markup and UTF-8 characters are read. The layout and alignment tests
 * create a label on a new game object, set its properties and read the results straight back, with
 * no frame step or render in between. The markup and character-counting tests call the free text
 * functions directly, without a label. The expected sizes are exact because they build on the
 * fixed character widths stated below.
 */
#include "engine/ui/label.h"
#include "engine/core/engine.h"
#include "engine/ui/text_layout.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector2;
using LabelTest = testsupport::EngineTest;

// Font size 16: ASCII characters 12 wide, others 16, lines 16 high.
TEST_F(LabelTest, PrintedSizeByOverflowRule) {
    struct Case {
        const char* what;
        std::string text;
        ui::Label::Overflow overflow;
        // The first two are the box set before layout; 0 for maxLines sets no limit, so "hello
        // world foo" still takes three lines.
        int width, height, maxLines;
        Vector2 printed;
        std::string shown;
        // The size after any shrinking. Ten letters in a width of 100 end at 13, as 10 × 12 ×
        // 13/16 = 97.5 fits while size 14 would need 105.
        int fontSize;
    };
    using O = ui::Label::Overflow;
    // In a width of 100, "hello world" needs 11 × 12 = 132, so it breaks at the space, and six
    // wide characters take 96 where a seventh would reach 112. A height of 40 holds two 16-high
    // lines; a third would need 48.
    const Case cases[] = {
        {"one line, resized", "ABCD", O::ResizeFreely, 10, 10, 0, {48, 16}, "ABCD", 16},
        {"markup takes no room", "[FF0000]AB[-]C", O::ResizeFreely, 10, 10, 0, {36, 16}, "ABC", 16},
        {"style tags too", "[b]A[/b][u]B[/u]", O::ResizeFreely, 10, 10, 0, {24, 16}, "AB", 16},
        {"not markup stays", "[x]", O::ResizeFreely, 10, 10, 0, {36, 16}, "[x]", 16},
        {"wide characters", "日本", O::ResizeFreely, 10, 10, 0, {32, 16}, "日本", 16},
        {"line breaks", "AB\nC", O::ResizeFreely, 10, 10, 0, {24, 32}, "AB\nC", 16},
        {"wraps at spaces", "hello world foo", O::ResizeHeight, 100, 10, 0, {60, 48}, "hello\nworld\nfoo", 16},
        {"wraps between characters without spaces",
         "あいうえおかきくけ",
         O::ResizeHeight,
         100,
         10,
         0,
         {96, 32},
         "あいうえおか\nきくけ",
         16},
        {"max lines", "hello world foo", O::ResizeHeight, 100, 10, 2, {60, 32}, "hello\nworld", 16},
        {"clamped to the height", "hello world foo", O::ClampContent, 100, 40, 0, {60, 32}, "hello\nworld", 16},
        {"shrinks to fit", "ABCDEFGHIJ", O::ShrinkContent, 100, 16, 0, {97.5f, 13}, "ABCDEFGHIJ", 13},
        {"shrinks to the line count", "AB CD", O::ShrinkContent, 40, 100, 1, {37.5f, 10}, "AB CD", 10},
        {"empty", "", O::ResizeFreely, 10, 10, 0, {0, 0}, "", 16},
    };
    for (auto& c : cases) {
        auto* l = GameObject::Create("label")->AddComponent<ui::Label>();
        l->SetOverflowMethod(c.overflow);
        l->SetDimensions(c.width, c.height);
        l->SetMaxLineCount(c.maxLines);
        l->SetText(c.text);
        // The text reads back with its markup intact; only the processed text has the tags
        // removed.
        EXPECT_EQ(l->text(), c.text) << c.what;
        EXPECT_FLOAT_EQ(l->printedSize().x, c.printed.x) << c.what;
        EXPECT_FLOAT_EQ(l->printedSize().y, c.printed.y) << c.what;
        EXPECT_EQ(l->processedText(), c.shown) << c.what;
        EXPECT_EQ(l->finalFontSize(), c.fontSize) << c.what;
        // Resizing freely replaces both given dimensions, while ResizeHeight keeps the width and
        // replaces only the height.
        if (c.overflow == O::ResizeFreely) {
            EXPECT_EQ(l->width(), static_cast<int>(std::ceil(c.printed.x))) << c.what;
        }
        if (c.overflow == O::ResizeFreely || c.overflow == O::ResizeHeight) {
            EXPECT_EQ(l->height(), static_cast<int>(std::ceil(c.printed.y))) << c.what;
        }
    }
}

TEST_F(LabelTest, MarkupColoursTheText) {
    // Colours nest: each [-] returns to the one before, so d is green again and e white. The
    // eight-digit tag carries alpha in its last pair, 0x80 = 128.
    auto chars = ui::ParseMarkup("a[00FF00]b[0000FF80]c[-]d[-]e", engine::Color::white(), true);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, engine::Color::white());
    EXPECT_EQ(chars[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_NEAR(chars[2].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(chars[3].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(chars[4].color, engine::Color::white());
    // Without encoding the brackets are text.
    EXPECT_EQ(ui::ParseMarkup("[FF0000]", engine::Color::white(), false).size(), 8u);
    EXPECT_EQ(ui::StripMarkup("[FF0000]Score[-] 10"), "Score 10");
}

TEST_F(LabelTest, CharactersAreCountedNotBytes) {
    EXPECT_EQ(ui::CountCharacters("わんこ"), 3u);
    // The limit counts characters: three kana of three bytes each plus "a" make four characters in
    // ten bytes.
    EXPECT_EQ(ui::TruncateCharacters("わんこabc", 4), "わんこa");
    // A cut-short character counts as one and does not swallow the next.
    EXPECT_EQ(ui::CountCharacters("\xE3\x81"
                                  "A"),
              2u);
}

TEST_F(LabelTest, ChangingTheTextAgainResizesAgain) {
    auto* l = GameObject::Create("label")->AddComponent<ui::Label>();
    l->SetOverflowMethod(ui::Label::Overflow::ResizeFreely);
    l->SetText("+15");
    EXPECT_EQ(l->width(), 36);
    l->SetText("");
    EXPECT_EQ(l->width(), 0);
    // Doubling the size from 16 doubles the cell, so one "A" measures 24 by 32.
    l->SetFontSize(32);
    l->SetText("A");
    EXPECT_EQ(l->width(), 24);
    EXPECT_EQ(l->height(), 32);
    // Line breaks removed by game code give one line.
    l->SetText("A\nB");
    EXPECT_EQ(l->height(), 64);
    // No new text is set here, so changing this setting alone must bring the height from two lines
    // of 32 to one.
    l->SetMultiLine(false);
    EXPECT_EQ(l->height(), 32);
}

TEST_F(LabelTest, AlignmentFollowsThePivot) {
    auto* l = GameObject::Create("label")->AddComponent<ui::Label>();
    l->SetPivot(ui::Pivot::TopLeft);
    EXPECT_EQ(l->effectiveAlignment(), ui::Label::Alignment::Left);
    l->SetPivot(ui::Pivot::Bottom);
    EXPECT_EQ(l->effectiveAlignment(), ui::Label::Alignment::Center);
    l->SetPivot(ui::Pivot::Right);
    EXPECT_EQ(l->effectiveAlignment(), ui::Label::Alignment::Right);
    // The pivot is still Right, so this shows that an explicit alignment wins over the one taken
    // from the pivot.
    l->alignment = ui::Label::Alignment::Left;
    EXPECT_EQ(l->effectiveAlignment(), ui::Label::Alignment::Left);
}

}  // namespace
