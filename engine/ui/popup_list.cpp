/*
 * Keeps a chosen text and an open flag. Show fills the rows and opens the list; Select closes it
 * before storing the choice through SetValue, so onChange listeners already find it closed.
 */
#include "engine/ui/popup_list.h"

#include <algorithm>

namespace engine::ui {

void PopupList::SetValue(std::string v) {
    if (v == value_) return;
    value_ = std::move(v);
    if (Label* l = textLabel.get()) l->SetText(value_);
    onChange.Fire(this);
}

int PopupList::selectedIndex() const {
    // Matches by text: with duplicate items the first index is returned, and a value that is not
    // among the items gives -1.
    auto it = std::find(items.begin(), items.end(), value_);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void PopupList::Show() {
    if (!isActiveAndEnabled() || items.empty()) return;
    for (const Ref<PopupListItem>& ref : itemRows) {
        PopupListItem* row = ref.get();
        if (!row) continue;
        const bool shown = row->index >= 0 && row->index < static_cast<int>(items.size());
        if (Label* label = row->label.get(); label && shown) label->SetText(items[row->index]);
        row->gameObject()->SetActive(shown);
    }
    SetOpen(true);
}

void PopupList::Close() { SetOpen(false); }

void PopupList::SetOpen(bool open) {
    open_ = open;
    if (GameObject* root = itemsRoot.get()) root->SetActive(open);
}

bool PopupList::Select(int index) {
    if (!open_ || index < 0 || index >= static_cast<int>(items.size())) return false;
    SetOpen(false);
    SetValue(items[index]);
    return true;
}

void PopupList::RemoveItem(const std::string& item) {
    // Erases the first match alone and leaves value_ untouched, so selectedIndex may turn to -1
    // afterwards.
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) items.erase(it);
}

}  // namespace engine::ui
