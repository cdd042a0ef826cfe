/*
 * Moves a reader through paged picture books and keeps buttons, counter and tabs in step. The
 * handlers change statusIndex or the current book's paperNo; LoadPaper and RefreshPaper then
 * derive the picture name, the counter and the buttons from those two values. The page number
 * lives in each book, so a tab comes back at the page it was left on. InitPaper has to run before
 * pages are turned, since it alone sets paperName.
 */
#include "app/HelpManager.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class W>
void Show(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// The whole text (blanks around it aside) as a decimal integer.
std::optional<int> ParseIndex(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so "+2" has to lose its sign first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters fail as well: "3a" parses 3 but stops before the end, so the result is
    // empty.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

HelpManager::HelpStatus* HelpManager::HelpStatusNow() {
    if (statusIndex < 0 || statusIndex >= static_cast<int>(helpStatusList.size())) return nullptr;
    return &helpStatusList[static_cast<std::size_t>(statusIndex)];
}

std::string HelpManager::SpriteNameJp() {
    const HelpStatus* book = HelpStatusNow();
    return book ? book->spriteNameJp : std::string();
}

std::string HelpManager::SpriteNameEn() {
    const HelpStatus* book = HelpStatusNow();
    return book ? book->spriteNameEn : std::string();
}

int HelpManager::PaperMax() {
    const HelpStatus* book = HelpStatusNow();
    return book ? book->paperMax : 0;
}

int HelpManager::PaperNo() {
    const HelpStatus* book = HelpStatusNow();
    return book ? book->paperNo : 0;
}

void HelpManager::PaperNo(int value) {
    if (HelpStatus* book = HelpStatusNow()) book->paperNo = value;
}

bool HelpManager::HelpFlag() const { return engine::Settings::GetInt(HelpFlagKey, 0) == 1; }

void HelpManager::HelpFlag(bool value) {
    // Once read, always read.
    if (value) engine::Settings::SetInt(HelpFlagKey, 1);
}

void HelpManager::OpenHelp() {
    // Set before InitPaper, which already asks the loader for a page.
    if (resourcesBytesLoader) resourcesBytesLoader->uiPanel = endPanel;
    InitPaper();
    if (endLabel) endLabel->SetText(MainManager::Japanese(false) ? "閉じる" : "Close");
    Show(flagEndObject, HelpFlag());
}

void HelpManager::InitPaper() {
    Show(helpPaper, true);
    paperName = MainManager::Japanese(false) ? SpriteNameJp() : SpriteNameEn();
    // A book not shown yet goes from -1 to page 1; one left on page 3 stays there.
    if (HelpStatusNow() && PaperNo() <= 0) PaperNo(1);
    LoadPaper();
    RefreshPaper();
    RefreshTabs();
}

void HelpManager::NextPaper() {
    if (PaperNo() < PaperMax()) PaperNo(PaperNo() + 1);
    RefreshPaper();
    LoadPaper();
}

void HelpManager::PrevPaper() {
    if (PaperNo() > 1) PaperNo(PaperNo() - 1);
    RefreshPaper();
    LoadPaper();
}

void HelpManager::EndPaper() {
    HelpFlag(true);
    Show(helpPaper, false);
}

void HelpManager::ChangeHelp(std::string stringIndex) {
    const std::optional<int> index = ParseIndex(stringIndex);
    if (!index) {
        engine::Log::Warning("HelpManager: tab index \"" + stringIndex + "\" is not a number; the book stays");
        return;
    }
    if (*index == statusIndex) return;
    const int previous = statusIndex;
    statusIndex = *index;
    // The new index is tried in place and undone when it names no book: with two books, "5" puts
    // the old tab back.
    if (HelpStatusNow())
        InitPaper();
    else
        statusIndex = previous;
}

void HelpManager::LoadPaper() {
    if (!HelpStatusNow() || !resourcesBytesLoader) return;
    // Prefix "help_jp_" and page 3 ask for "help_jp_3".
    resourcesBytesLoader->Set(paperName + std::to_string(PaperNo()));
}

void HelpManager::RefreshPaper() {
    if (!HelpStatusNow()) return;
    const int page = PaperNo(), count = PaperMax();
    if (pageIndexLabel) pageIndexLabel->SetText(std::to_string(page) + "/" + std::to_string(count));
    // On page 1 of 8 only the next button shows, on page 8 the end object and the previous button;
    // a one-page book shows the end object alone.
    Show(endObject, page == count);
    Show(prevPaperButton, page > 1);
    Show(nextPaperButton, page < count);
}

void HelpManager::RefreshTabs() {
    // Captions ask for the button language with true, pages for the text language with false, so
    // the two may differ.
    const bool japanese = MainManager::Japanese(true);
    for (std::size_t i = 0; i < helpStatusList.size(); ++i) {
        const HelpStatus& book = helpStatusList[i];
        const engine::Color colour = static_cast<int>(i) == statusIndex ? tabColorOn : tabColorOff;
        for (const auto& sprite : book.tabSpriteList)
            if (sprite) sprite->SetColor(colour);
        for (const auto& label : book.tabLabelList) {
            if (!label) continue;
            label->SetColor(colour);
            label->SetText(japanese ? book.tabTextJp : book.tabTextEn);
        }
    }
}

void HelpManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenHelp", &HelpManager::OpenHelp);
    t.Add("NextPaper", &HelpManager::NextPaper);
    t.Add("PrevPaper", &HelpManager::PrevPaper);
    t.Add("EndPaper", &HelpManager::EndPaper);
    t.Add("ChangeHelp", &HelpManager::ChangeHelp);
}
