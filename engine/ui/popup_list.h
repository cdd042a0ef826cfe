#pragma once
// A pop-up list: a choice among text items. A click opens it, picking an item closes it. While
// open, its item rows (when the layout gives them) show the items, one a row, and a click on a row
// picks that item.
#include <string>
#include <vector>

#include "engine/ui/event.h"
#include "engine/ui/label.h"

namespace engine::ui {

class PopupListItem;

class PopupList : public Behaviour {
    ENGINE_COMPONENT(PopupList)
public:
    std::vector<std::string> items;
    // Shows the chosen item.
    Ref<Label> textLabel;
    EventList onChange;
    // Shown while the list is open: the rows' parent, and the rows (row i shows item i; a row
    // without an item is hidden).
    Ref<GameObject> itemsRoot;
    std::vector<Ref<PopupListItem>> itemRows;

    const std::string& value() const { return value_; }
    // Fires onChange when the value changes.
    void SetValue(std::string v);
    int selectedIndex() const;

    bool isOpen() const { return open_; }
    void Show();
    void Close();
    // Picks an item of the open list: the value becomes that item and the list closes.
    bool Select(int index);

    void AddItem(std::string item) { items.push_back(std::move(item)); }
    void RemoveItem(const std::string& item);
    void Clear() { items.clear(); }

    static PopupList* current() { return EventSender::currentAs<PopupList>(); }

    static void RegisterMessages(MessageTable& t) { t.Add("OnClick", &PopupList::OnClick); }
    void OnClick() {
        if (open_)
            Close();
        else
            Show();
    }
    void OnDeactivate() override { SetOpen(false); }

private:
    void SetOpen(bool open);

    std::string value_;
    bool open_ = false;
};

// One row of an open pop-up list: its label shows item `index` of `list`, and a click picks it.
class PopupListItem : public Behaviour {
    ENGINE_COMPONENT(PopupListItem)
public:
    Ref<PopupList> list;
    Ref<Label> label;
    int index = 0;

    static void RegisterMessages(MessageTable& t) { t.Add("OnClick", &PopupListItem::OnClick); }
    void OnClick() {
        if (PopupList* l = list.get()) l->Select(index);
    }
};

}  // namespace engine::ui
