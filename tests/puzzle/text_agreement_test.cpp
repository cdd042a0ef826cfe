// The same bytes are the same characters in a label, the string helpers, a stage layout and a
// JSON record: each reads them through the one codec.
#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/json/json.h"
#include "engine/ui/text_layout.h"
#include "foundation/core/String.h"
#include "puzzle/BlockManager.h"
#include "tests/support/utf8_cases.h"

namespace {

using Brightvale::Basic::String;

struct Note {
    std::string text;
    ENGINE_JSON_FIELDS(text)
};

TEST(TextAgreement, LabelStringHelpersLayoutAndJsonReadTheSameCharacters) {
    for (const auto& c : testsupport::Utf8Cases()) {
        SCOPED_TRACE(c.name);
        const size_t n = c.chars.size();
        const int len = static_cast<int>(n);

        // A label: its character count and the characters it prints.
        EXPECT_EQ(engine::ui::CountCharacters(c.bytes), n);
        const auto styled = engine::ui::ParseMarkup(c.bytes, engine::Color::white(), false);
        std::u32string printed;
        for (const auto& s : styled) printed.push_back(s.ch);
        EXPECT_EQ(printed, c.chars);
        EXPECT_EQ(engine::ui::TruncateCharacters(c.bytes, n), c.bytes);

        // The string helpers cut at the same character boundaries.
        EXPECT_EQ(String::SubstringLeft(c.bytes, len), c.bytes);
        for (int k = 0; k < len; ++k) {
            const std::string left = String::SubstringLeft(c.bytes, k);
            EXPECT_EQ(left, engine::utf8::Substring(c.bytes, 0, static_cast<size_t>(k)));
            EXPECT_EQ(left + String::SubstringRight(c.bytes, len - k), c.bytes);
            EXPECT_EQ(String::SubstringMiddle(c.bytes, k + 1, 1), engine::utf8::Substring(c.bytes, k, 1));
        }

        // A stage layout: one cell per character, with the ill-formed ones counted for the error line.
        int invalid = -1;
        EXPECT_EQ(BlockManager::DecodeLayout(c.bytes, &invalid), c.chars);
        EXPECT_EQ(invalid, static_cast<int>(c.replaced));

        // A JSON record writes the characters the codec reads.
        Note back;
        const std::string written = engine::json::Write(Note{c.bytes});
        ASSERT_TRUE(engine::json::Read(written, back)) << written;
        EXPECT_EQ(engine::utf8::Decode(back.text), c.chars);
    }
}

}  // namespace
